/*
 * Reads a number from text in one pass from left to right and keeps its parts as texts, counts and
 * doubles. Assigning strValor stores the text in the clsValidacion object; if it is started and
 * changed, the parts are reset and Analizar fills them again. The format flag is raised only at
 * the end of a full reading, and the getters of the parts test it first, answering False, 0 or an
 * empty text while it is down. Parts left half filled by a finding therefore stay hidden. Failures
 * go to the error box and leave 100 in intError.
 */
#include "genval/clsValNumero.h"

#include "genval/ErrorEjecucion.h"
#include "genval/TextoValidacion.h"

#include "common/platform/Currency.h"

#include <cmath>
#include <limits>

namespace genval {

namespace {

// The value of a text of digits; a number beyond a double fails.
double valorDigitos(const QString& digitos) {
    if (digitos.isEmpty()) return 0;
    bool ok = false;
    const double v = digitos.toDouble(&ok);
    // A text of 400 nines consists of digits only but exceeds a double, so it ends as a failure
    // and not as a finding.
    if (!ok || !std::isfinite(v)) throw platform::OverflowError();
    return v;
}

// The counters are 16-bit, as callers read them.
void contar(qint16& contador) {
    // Fails at 32767 instead of wrapping to a negative count. Leading zeros, integer digits and
    // decimals each have their own counter.
    if (contador == std::numeric_limits<qint16>::max()) throw platform::OverflowError();
    ++contador;
}

}  // namespace

clsValNumero::clsValNumero()
    : m_objValidacion(std::make_unique<clsValidacion>()),
      m_strSeparadores_Decimales_Validos(QStringLiteral(".,")) {
    // Gives the sign and separator fields their blank " ", which the member initialisers do not.
    // It must come after m_objValidacion exists, because the failure handler writes to it.
    Iniciar_Propiedades();
}

clsValNumero::~clsValNumero() = default;

// This copy of the error box leaves 100 in intError.
void clsValNumero::MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const {
    mostrarErrorValidacion(p_strTitulo, p_Fallo);
    intErrorValidacion(100);
}

// Builds the failure handler for one member, with its title. The return type is deduced, so this
// definition has to stay above the members that call it.
auto clsValNumero::mostrar(const QString& p_strTitulo) const {
    return [this, p_strTitulo](const platform::Failure& f) { MostrarErrorValidacion(p_strTitulo, f); };
}

bool clsValNumero::booIniciado() const { return m_objValidacion->booValor_Iniciado(); }

// Can be const because the state lies behind a pointer; this lets a getter that fails record its
// 100 too.
void clsValNumero::intErrorValidacion(qint16 p_intError) const { m_objValidacion->intError(p_intError); }

bool clsValNumero::fmt() const { return m_objValidacion->booFormato_Correcto(); }

// Works on the integer digits alone, without sign or decimals: "-1234567,5" gives "1.234.567". A
// separator goes in only when a further digit follows a group of three, so "123" gets none. A
// separator passed as an empty text gives ungrouped digits, while an invalid QVariant means ".".
QString clsValNumero::strEntero_con_miles(const QVariant& p_strSeparador_de_miles) const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("[ValNumero]strEntero_con_miles")), [&] {
        if (!fmt()) return QString();
        const QString separador =
            p_strSeparador_de_miles.isValid() ? p_strSeparador_de_miles.toString().left(1) : QStringLiteral(".");
        QString resultado;
        int tomados = 0;
        for (qsizetype i = m_strValor_Entero.size() - 1; i >= 0; --i) {
            if (tomados == 3) {
                resultado.prepend(separador);
                tomados = 0;
            }
            resultado.prepend(m_strValor_Entero.at(i));
            ++tomados;
        }
        return resultado;
    });
}

qint16 clsValNumero::intError() const { return m_objValidacion->intError(); }

bool clsValNumero::booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }

bool clsValNumero::booFmt_Correcto() const { return fmt(); }

QString clsValNumero::strValor() const { return m_objValidacion->strValor(); }

bool clsValNumero::booEs_Cero() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booEs_Cero")),
                                         [&] { return fmt() && m_booEs_Cero; });
}

bool clsValNumero::booEs_Decimal() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booEs_Decimal")),
                                         [&] { return fmt() && m_booEs_Decimal; });
}

// A well-formed integer gives a blank " " here, while a wrong format gives an empty text.
QString clsValNumero::strSeparador_Decimal() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strSeparador_Decimal")),
                                         [&] { return fmt() ? m_strSeparador_Decimal : QString(); });
}

double clsValNumero::dblValor_Entero() const {
    return platform::guardedStepReported(0.0, mostrar(QStringLiteral("Get_dblValor_Entero")),
                                         [&] { return fmt() ? m_dblValor_Entero : 0.0; });
}

double clsValNumero::dblValor_Numerico() const {
    return platform::guardedStepReported(0.0, mostrar(QStringLiteral("Get_dblValor_Numerico")),
                                         [&] { return fmt() ? m_dblValor_Numerico : 0.0; });
}

// The decimal digits read as a whole number, not as a fraction: "12,50" gives 50 and "1,05" gives
// 5.
double clsValNumero::dblValor_Decimal() const {
    return platform::guardedStepReported(0.0, mostrar(QStringLiteral("Get_dblValor_Decimal")),
                                         [&] { return fmt() ? m_dblValor_Decimal : 0.0; });
}

QString clsValNumero::strValor_Entero() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strValor_Entero")),
                                         [&] { return fmt() ? m_strValor_Entero : QString(); });
}

QString clsValNumero::strValor_Decimal() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strValor_Decimal")),
                                         [&] { return fmt() && m_booEs_Decimal ? m_strValor_Decimal : QString(); });
}

qint16 clsValNumero::intNum_Enteros() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Enteros")),
                                         [&] { return fmt() ? m_intNum_Enteros : qint16(0); });
}

qint16 clsValNumero::intNum_Decimales() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Decimales")),
                                         [&] { return fmt() ? m_intNum_Decimales : qint16(0); });
}

// An unsigned number gives an empty text, which sets it apart from one written with a leading
// blank, whose sign is " ".
QString clsValNumero::strSigno() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strSigno")),
                                         [&] { return fmt() && m_booTiene_Signo ? m_strSigno : QString(); });
}

bool clsValNumero::booNegativo() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booNegativo")),
                                         [&] { return fmt() && m_booNegativo; });
}

bool clsValNumero::booPositivo() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booPositivo")),
                                         [&] { return fmt() && m_booPositivo; });
}

qint16 clsValNumero::intNum_Ceros_Izquierda() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Ceros_Izquierda")),
                                         [&] { return fmt() ? m_intNum_Ceros_Izquierda : qint16(0); });
}

bool clsValNumero::booTiene_Signo() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booTiene_Signo")),
                                         [&] { return fmt() && m_booTiene_Signo; });
}

void clsValNumero::strValor(const QString& p_strValor) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strValor")), [&] {
        m_objValidacion->strValor(p_strValor);
        if (m_objValidacion->booValor_Cambiado() && m_objValidacion->booValor_Iniciado()) {
            // Needed before each analysis, because Analizar appends to the texts and increments
            // the counters it finds.
            Iniciar_Propiedades();
            Analizar();
            // Cleared after a finding as well, so that assigning the same text again keeps the
            // result without another analysis.
            m_objValidacion->booValor_Cambiado(false);
        }
    });
}

void clsValNumero::strSeparadores_Decimales_Validos(const QString& p_strSeparadores) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strSeparadores_Decimales_Validos")), [&] {
        if (p_strSeparadores == m_strSeparadores_Decimales_Validos) return;
        m_strSeparadores_Decimales_Validos = p_strSeparadores;
        if (booIniciado()) {
            // The text is the same, so without this mark clsValidacion would ignore the assignment
            // and the result would still follow the old list. For example, "1,5" gives finding 2
            // with the list "." and becomes correct once the list is ",".
            m_objValidacion->booValor_Cambiado(true);
            strValor(m_objValidacion->strValor());
        }
    });
}

QString clsValNumero::strSeparadores_Decimales_Validos() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strSeparadores_Decimales_Validos")),
                                         [&] { return m_strSeparadores_Decimales_Validos; });
}

// Resets the parts only; the list of separators is a setting and outlives the value.
void clsValNumero::Iniciar_Propiedades() {
    platform::guardedRunReported(mostrar(QStringLiteral("Iniciar_Propiedades")), [&] {
        m_booTiene_Signo = false;
        m_strSigno = QStringLiteral(" ");
        m_booPositivo = false;
        m_booNegativo = false;
        m_intNum_Ceros_Izquierda = 0;
        m_intNum_Enteros = 0;
        m_dblValor_Entero = 0;
        m_strValor_Entero.clear();
        m_booEs_Decimal = false;
        m_strSeparador_Decimal = QStringLiteral(" ");
        m_intNum_Decimales = 0;
        m_dblValor_Decimal = 0;
        m_strValor_Decimal.clear();
        m_booEs_Cero = false;
        m_dblValor_Numerico = 0;
    });
}

bool clsValNumero::Analizar() {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Analizar")), [&] {
        const auto hallazgo = [&](qint16 n) {
            intErrorValidacion(n);
            return false;
        };
        const QString s = m_objValidacion->strValor();
        // A number without a sign counts as positive, though booTiene_Signo stays False.
        m_booPositivo = true;
        m_booNegativo = false;
        qsizetype i = 0;

        const QChar primero = s.front();
        if (!esDigito(primero)) {
            // A single leading blank is accepted as a positive sign. Only the first character is
            // tried as a sign: with the default separators, a second blank or a second "-" gives
            // finding 2.
            if (primero != QLatin1Char('+') && primero != QLatin1Char('-') && primero != QLatin1Char(' '))
                return hallazgo(1);
            m_booTiene_Signo = true;
            m_strSigno = primero;
            i = 1;
            if (primero == QLatin1Char('-')) {
                m_booPositivo = false;
                m_booNegativo = true;
            }
        }

        bool haySignificativo = false;
        for (; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (esDigito(c)) {
                // Zeros are leading only until the first other digit: "00700" counts two leading
                // zeros and keeps "700" with three integer digits.
                if (c == QLatin1Char('0') && !haySignificativo) {
                    contar(m_intNum_Ceros_Izquierda);
                } else {
                    haySignificativo = true;
                    contar(m_intNum_Enteros);
                    m_strValor_Entero += c;
                }
                continue;
            }
            // An empty list lets any character that is not a digit act as the separator, so "5x2"
            // reads as 5.2. The first separator ends the integer part, so grouped text is not
            // understood: in "1.234,5" the point starts the decimals and the comma then gives
            // finding 3.
            if (m_strSeparadores_Decimales_Validos.isEmpty() ||
                m_strSeparadores_Decimales_Validos.contains(c, Qt::CaseSensitive)) {
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = c;
                ++i;
                break;
            }
            return hallazgo(2);
        }

        // An integer part of zeros alone keeps one of them.
        if (m_intNum_Ceros_Izquierda > 0 && m_intNum_Enteros == 0) {
            // "000" becomes "0" with one integer digit and two leading zeros.
            m_strValor_Entero = QStringLiteral("0");
            m_intNum_Enteros = 1;
            --m_intNum_Ceros_Izquierda;
        }
        m_dblValor_Entero = valorDigitos(m_strValor_Entero);

        for (; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (!esDigito(c)) return hallazgo(3);
            contar(m_intNum_Decimales);
            m_strValor_Decimal += c;
        }
        m_dblValor_Decimal = valorDigitos(m_strValor_Decimal);

        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        // The digit count places the decimals, so their own leading zeros matter: "1,05" is 5 /
        // 100 + 1 = 1.05. The sign comes last because both parts are held unsigned: "-12,50" is 50
        // / 100 + 12, then turned into -12.5.
        m_dblValor_Numerico = m_dblValor_Decimal / std::pow(10.0, m_intNum_Decimales) + m_dblValor_Entero;
        if (m_booNegativo) m_dblValor_Numerico *= -1;

        // Must follow the last step that can fail, since this flag opens the getters. No further
        // check exists for a readable number, so both flags rise together.
        m_objValidacion->booFormato_Correcto(true);
        m_objValidacion->booValor_Correcto(true);
        return true;
    });
}

}  // namespace genval
