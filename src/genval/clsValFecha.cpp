/*
 * Splits a date written as text into day, month and year, completes the century and checks the
 * result against the calendar. strValor drives the work: it hands the text to m_objValidacion,
 * resets the fields, runs Analizar and, only if the layout fits, booValidarValor. m_objValidacion
 * is the shared state that holds the text, the error number and the flags for format and value.
 * The getters for the parts of the date ask fmt() first, so pieces left by a failed reading do not
 * show. Changing the layout, the separators or the year limits reads the held text again.
 */
#include "genval/clsValFecha.h"

#include "genval/ErrorEjecucion.h"
#include "genval/TextoValidacion.h"

namespace genval {

namespace {

// One letter per month, January first: "S" for a month of 31 days.
const QString kMeses31 = QStringLiteral("SNSNSNSSNSNS");

// "7" becomes "07"; two characters, or an empty text, stay as they are.
QString dosDigitos(const QString& s) { return s.size() == 1 ? QLatin1Char('0') + s : s; }

}  // namespace

// The validation object is made in the initializer list because Iniciar_Propiedades may already
// need it to report a failure. The limits are assigned directly, since their setters compare each
// one with the other.
clsValFecha::clsValFecha() : m_objValidacion(std::make_unique<clsValidacion>()) {
    Iniciar_Propiedades();
    m_strSeparadores_Validos = QStringLiteral("/-.");
    m_intAno_Menor_Valido = 1500;
    m_intAno_Mayor_Valido = 2500;
    m_Formato = tipffDDMMAAAA;
}

clsValFecha::~clsValFecha() = default;

// This copy of the error box leaves 100 in intError.
void clsValFecha::MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const {
    mostrarErrorValidacion(p_strTitulo, p_Fallo);
    // A number above 0 also stops Analizar, which looks at intError after each field.
    m_objValidacion->intError(100);
}

// Builds the handler that the guarded steps call on a failure. The title is captured by value so
// that it outlives the temporary passed in. With an auto return type the definition has to stand
// above its first use in the file.
auto clsValFecha::mostrar(const QString& p_strTitulo) const {
    return [this, p_strTitulo](const platform::Failure& f) { MostrarErrorValidacion(p_strTitulo, f); };
}

bool clsValFecha::fmt() const { return m_objValidacion->booFormato_Correcto(); }

bool clsValFecha::booSeparadorValido(QChar c) const {
    // An empty list accepts whatever character reaches this test; digits do not, because
    // intLeerCampo takes them as part of the field first.
    return m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c, Qt::CaseSensitive);
}

// Tries three sources in order: the first character of the argument unless it is a space, then the
// separator read from the text, then "/". So "-x" gives "-", and without an argument "5-3-2004"
// keeps its own "-".
QString clsValFecha::separadorDeLayout(const QVariant& p_strSeparador) const {
    if (p_strSeparador.isValid()) {
        const QString dado = p_strSeparador.toString().left(1);
        if (!dado.isEmpty() && dado != QLatin1String(" ")) return dado;
    }
    if (m_booHay_Separador) return m_strSeparador;
    return QStringLiteral("/");
}

void clsValFecha::reanalizar() {
    if (!m_objValidacion->booValor_Iniciado()) return;
    // The text is the same as before, so the flag is raised by hand; without it strValor would
    // skip the reading and keep results made under the old settings.
    m_objValidacion->booValor_Cambiado(true);
    strValor(m_objValidacion->strValor());
}

qint16 clsValFecha::intDia() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intDia")),
                                         [&] { return fmt() ? m_intDia : qint16(0); });
}

// The date in a fixed layout: day, month and year or year, month and day,
// the year with two digits or with its century, the fields joined by the
// separator of the layout (none when `p_strSeparador` is null).
QString clsValFecha::strComponer(const QString& p_strTitulo, bool p_booAnoPrimero, bool p_booConSiglo,
                                 const QVariant* p_strSeparador) const {
    return platform::guardedStepReported(QString(), mostrar(p_strTitulo), [&] {
        if (!fmt()) return QString();
        // A null pointer means no separator at all, while a pointer to an invalid QVariant means
        // the default one, chosen by separadorDeLayout.
        const QString s = p_strSeparador ? separadorDeLayout(*p_strSeparador) : QString();
        const QString ano = p_booConSiglo ? m_strAno_con_Siglo : strAno_aa();
        // For "5-3-98" the parts are "05", "03" and "98" or "1998": day first with the century and
        // the separator gives "05-03-1998", year first without either gives "980305".
        return p_booAnoPrimero ? ano + s + strMes_mm() + s + strDia_dd() : strDia_dd() + s + strMes_mm() + s + ano;
    });
}

QString clsValFecha::strFechaS_ddmmaa(const QVariant& p_strSeparador) const {
    return strComponer(QStringLiteral("Get_strFechaS_ddmmaa"), false, false, &p_strSeparador);
}

QString clsValFecha::strFechaS_ddmmaaaa(const QVariant& p_strSeparador) const {
    return strComponer(QStringLiteral("Get_strFechaS_ddmmaaaa"), false, true, &p_strSeparador);
}

QString clsValFecha::strFechaS_aammdd(const QVariant& p_strSeparador) const {
    return strComponer(QStringLiteral("Get_strFechaS_aammdd"), true, false, &p_strSeparador);
}

QString clsValFecha::strFechaS_aaaammdd(const QVariant& p_strSeparador) const {
    return strComponer(QStringLiteral("Get_strFechaS_aaaammdd"), true, true, &p_strSeparador);
}

QString clsValFecha::strFecha_ddmmaa() const {
    return strComponer(QStringLiteral("Get_strFecha_ddmmaa"), false, false, nullptr);
}

QString clsValFecha::strFecha_ddmmaaaa() const {
    return strComponer(QStringLiteral("Get_strFecha_ddmmaaaa"), false, true, nullptr);
}

QString clsValFecha::strFecha() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strFecha")), [&] {
        // Follows the layout in which the text is read, always with a four-digit year; a layout
        // other than these two gives "".
        if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
        return QString();
    });
}

QString clsValFecha::strFechaS() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strFechaS")), [&] {
        if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
        return QString();
    });
}

QVariant clsValFecha::strFecha_aammdd() const {
    // Answers an invalid QVariant, not "", when the format is wrong, so a caller can tell the lack
    // of a date by isValid().
    if (!fmt()) return QVariant();
    return QVariant(strAno_aa() + strMes_mm() + strDia_dd());
}

QString clsValFecha::strFecha_aaaammdd() const {
    return strComponer(QStringLiteral("Get_strFecha_aaaammdd"), true, true, nullptr);
}

qint16 clsValFecha::intNum_Digitos_Dia() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Digitos_Dia")),
                                         [&] { return fmt() ? m_intNum_Digitos_Dia : qint16(0); });
}

qint16 clsValFecha::intNum_Digitos_Mes() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Digitos_Mes")),
                                         [&] { return fmt() ? m_intNum_Digitos_Mes : qint16(0); });
}

qint16 clsValFecha::intNum_Digitos_Ano() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intNum_Digitos_Ano")),
                                         [&] { return fmt() ? m_intNum_Digitos_Ano : qint16(0); });
}

qint16 clsValFecha::intMes() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intMes")),
                                         [&] { return fmt() ? m_intMes : qint16(0); });
}

qint16 clsValFecha::intAno() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intAno")),
                                         [&] { return fmt() ? m_intAno : qint16(0); });
}

qint16 clsValFecha::intAno_con_siglo() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intAno_con_Siglo")),
                                         [&] { return fmt() ? m_intAno_con_siglo : qint16(0); });
}

void clsValFecha::strSeparadores_Validos(const QString& p_strSeparadores) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strSeparadores_Validos")), [&] {
        if (p_strSeparadores == m_strSeparadores_Validos) return;
        // Stored before reanalizar, because the new reading tests characters against this member.
        m_strSeparadores_Validos = p_strSeparadores;
        reanalizar();
    });
}

void clsValFecha::Formato(tipFormatoFecha p_Formato) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_Formato")), [&] {
        if (p_Formato == m_Formato) return;
        m_Formato = p_Formato;
        // The same text can change its meaning: "05031998", read day first as 5 March 1998,
        // becomes year 0503, month 19 and day 98 once the year goes first, which ends in error 10.
        reanalizar();
    });
}

QString clsValFecha::strSeparadores_Validos() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strSeparadores_Validos")),
                                         [&] { return m_strSeparadores_Validos; });
}

tipFormatoFecha clsValFecha::Formato() const {
    return platform::guardedStepReported(tipffDDMMAAAA, mostrar(QStringLiteral("Get_Formato")),
                                         [&] { return m_Formato; });
}

qint16 clsValFecha::intAno_Menor_Valido() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intAno_Menor_Valido")),
                                         [&] { return m_intAno_Menor_Valido; });
}

qint16 clsValFecha::intAno_Mayor_Valido() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intAno_Mayor_Valido")),
                                         [&] { return m_intAno_Mayor_Valido; });
}

void clsValFecha::intAno_Mayor_Valido(qint16 p_intAno) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_intAno_Mayor_Valido")), [&] {
        // A limit out of range, or one that would not stay above the lower limit, is ignored
        // without notice. The order of calls matters when both move up: from 1900-1950 to
        // 2000-2050 the upper limit has to go first, since 2000 as the lower one is refused while
        // the upper is 1950.
        if (p_intAno < 1500 || p_intAno > 2500 || p_intAno <= m_intAno_Menor_Valido) return;
        if (p_intAno == m_intAno_Mayor_Valido) return;
        m_intAno_Mayor_Valido = p_intAno;
        reanalizar();
    });
}

void clsValFecha::intAno_Menor_Valido(qint16 p_intAno) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_intAno_Menor_Valido")), [&] {
        // The mirror of the upper limit's test: to move both limits down, this one has to be set
        // first.
        if (p_intAno < 1500 || p_intAno > 2500 || p_intAno >= m_intAno_Mayor_Valido) return;
        if (p_intAno == m_intAno_Menor_Valido) return;
        m_intAno_Menor_Valido = p_intAno;
        reanalizar();
    });
}

QString clsValFecha::strDia() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strDia")),
                                         [&] { return fmt() ? m_strDia : QString(); });
}

bool clsValFecha::booFmt_Correcto() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booFmt_Correcto")), [&] { return fmt(); });
}

bool clsValFecha::booVal_Correcto() const {
    // Needs no fmt() test, because booValidarValor raises this flag only after it has seen the
    // format flag.
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booVal_Correcto")),
                                         [&] { return m_objValidacion->booValor_Correcto(); });
}

bool clsValFecha::booHay_Separador() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booHay_Separador")),
                                         [&] { return fmt() && m_booHay_Separador; });
}

QString clsValFecha::strMes() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strMes")),
                                         [&] { return fmt() ? m_strMes : QString(); });
}

QString clsValFecha::strSeparador() const {
    // A correct date written without separators gives the "0" set by Iniciar_Propiedades, so
    // booHay_Separador is what tells whether one was read.
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strSeparador")),
                                         [&] { return fmt() ? m_strSeparador : QString(); });
}

QString clsValFecha::strAno() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strAno")),
                                         [&] { return fmt() ? m_strAno : QString(); });
}

QString clsValFecha::strMes_mm() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strMes_mm")),
                                         [&] { return fmt() ? dosDigitos(m_strMes) : QString(); });
}

QString clsValFecha::strDia_dd() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strDia_dd")),
                                         [&] { return fmt() ? dosDigitos(m_strDia) : QString(); });
}

QString clsValFecha::strAno_aaaa() const { return strAno_con_Siglo(); }

QString clsValFecha::strAno_aa() const {
    const QString siglo = strAno_con_Siglo();
    // Cut from the completed year, not from the digits as written: a year given as "4" is
    // completed to "2004" and gives "04".
    return siglo.isEmpty() ? QString() : siglo.right(2);
}

QString clsValFecha::strAno_con_Siglo() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strAno_con_Siglo")),
                                         [&] { return fmt() ? m_strAno_con_Siglo : QString(); });
}

void clsValFecha::strValor(const QString& p_strValor) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strValor")), [&] {
        m_objValidacion->strValor(p_strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            // The reset has to come first, since intLeerCampo appends to the field texts and goes
            // on counting from the stored digit counts.
            Iniciar_Propiedades();
            if (Analizar()) booValidarValor();
            // Lowered only after the reading, so that the result counts as up to date until the
            // text or a setting changes.
            m_objValidacion->booValor_Cambiado(false);
        }
    });
}

QString clsValFecha::strValor() const { return m_objValidacion->strValor(); }

qint16 clsValFecha::intError() const { return m_objValidacion->intError(); }

void clsValFecha::Iniciar_Propiedades() {
    platform::guardedRunReported(mostrar(QStringLiteral("Iniciar_Propiedades")), [&] {
        // Clears the failure mark of the previous reading; intLeerCampo only ever raises it, and a
        // mark left over would make the next text fail at its first field.
        m_booFallo = false;
        m_strDia.clear();
        m_intNum_Digitos_Dia = 0;
        m_intDia = 0;
        m_strMes.clear();
        m_intNum_Digitos_Mes = 0;
        m_intMes = 0;
        m_strAno.clear();
        m_intNum_Digitos_Ano = 0;
        m_intAno = 0;
        m_booHay_Separador = false;
        // A digit can't be read as a separator, so "0" never collides with a real one.
        m_strSeparador = QStringLiteral("0");
        m_intAno_con_siglo = 0;
        m_strAno_con_Siglo.clear();
    });
}

bool clsValFecha::Analizar() {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("[ValFecha]Analizar")), [&] {
        if (!m_objValidacion->booValor_Iniciado()) return false;
        // Two signs end the reading: an error number already set, by a field or by a reported
        // failure, and the position 0 that a refused field gives.
        const auto parar = [&](int p) { return m_objValidacion->intError() > 0 || p == 0; };
        int p = 0;
        if (m_Formato == tipffDDMMAAAA) {
            // Each call gets the position at which the one before it stopped. In "5/3/98" the day
            // returns 3, the month 5 and the year 7, which is past the 6 characters, so the whole
            // text was used.
            if (parar(p = Analizar_Dia(1, true))) return false;
            if (parar(p = Analizar_Mes(p))) return false;
            if (parar(p = Analizar_Ano(p, false))) return false;
        } else if (m_Formato == tipffaaaammdd) {
            // In "1998/03/05" the year takes four digits, steps over the separator and returns 6;
            // the month returns 9 and the day 11, past the 10 characters.
            if (parar(p = Analizar_Ano(1, true))) return false;
            if (parar(p = Analizar_Mes(p))) return false;
            if (parar(p = Analizar_Dia(p, false))) return false;
        } else {
            return false;
        }
        // Characters left over make the format wrong: in "05/03/19981" the year stops after four
        // digits at position 11, which is not past the length of 11, so the error is 4.
        if (p > m_objValidacion->strValor().size()) {
            // This flag has to be raised before Asignar_Siglo_Ano, which returns at once without
            // it.
            m_objValidacion->booFormato_Correcto(true);
            Asignar_Siglo_Ano();
            return true;
        }
        m_objValidacion->intError(4);
        return false;
    });
}

// One field from a 1-based position: up to `p_intMaxDigitos` digits (a
// further digit belongs to the next field), and at the first other
// character what `p_regla` says. Gives the position after the field, or 0
// with `p_intError` when no digit was read or a character was refused.
int clsValFecha::intLeerCampo(int p_intPosicion, qint16 p_intMaxDigitos, QString& p_strCampo, qint16& p_intNumDigitos,
                              qint16& p_intValor, qint16 p_intError, const std::function<Paso(QChar)>& p_regla) {
    const QString s = m_objValidacion->strValor();
    int i = p_intPosicion;
    while (i <= s.size()) {
        const QChar c = s.at(i - 1);
        if (esDigito(c)) {
            // The digit limit is what splits a text without separators: "05031998" falls into 05,
            // 03 and 1998.
            if (p_intNumDigitos == p_intMaxDigitos) break;
            p_strCampo += c;
            ++p_intNumDigitos;
            ++i;
            continue;
        }
        // The rule sees only characters that are not digits, and it may record the separator in
        // the members before it answers.
        const Paso paso = p_regla(c);
        if (paso == Paso::Fallar) {
            m_booFallo = true;
            break;
        }
        ++i;  // the separator is stepped over
        if (paso == Paso::Terminar) break;
    }
    // Covers a text that ends too early as well as a separator with no digit before it, as at the
    // start of "/3/98".
    if (p_intNumDigitos == 0) m_booFallo = true;
    if (m_booFallo) {
        m_objValidacion->intError(p_intError);
        return 0;
    }
    // Only digits were collected, four at most, so the largest value is 9999 and fits in 16 bits.
    p_intValor = p_strCampo.toShort();
    return i;
}

int clsValFecha::Analizar_Dia(int p_intPosicion, bool p_booSeparadorPosible) {
    return platform::guardedStepReported(0, mostrar(QStringLiteral("[ValFecha]Analizar_Dia")), [&] {
        return intLeerCampo(p_intPosicion, 2, m_strDia, m_intNum_Digitos_Dia, m_intDia, 1, [&](QChar c) {
            // As the last field the day allows nothing after its digits: the final "/" of
            // "1998/03/05/" gives error 1. As the first field it fixes the separator that the
            // month will demand.
            if (!p_booSeparadorPosible || !booSeparadorValido(c)) return Paso::Fallar;
            m_booHay_Separador = true;
            m_strSeparador = c;
            return Paso::Terminar;
        });
    });
}

int clsValFecha::Analizar_Mes(int p_intPosicion) {
    return platform::guardedStepReported(0, mostrar(QStringLiteral("[ValFecha]Analizar_Mes")), [&] {
        // Both "05/03-1998", with two different separators, and "0503/1998", where none followed
        // the day, end in error 2.
        return intLeerCampo(p_intPosicion, 2, m_strMes, m_intNum_Digitos_Mes, m_intMes, 2, [&](QChar c) {
            // Only the separator met after the first field may follow the month.
            return m_booHay_Separador && QString(c) == m_strSeparador ? Paso::Terminar : Paso::Fallar;
        });
    });
}

int clsValFecha::Analizar_Ano(int p_intPosicion, bool p_booSeparadorPosible) {
    return platform::guardedStepReported(0, mostrar(QStringLiteral("[ValFecha]Analizar_Ano")), [&] {
        return intLeerCampo(p_intPosicion, 4, m_strAno, m_intNum_Digitos_Ano, m_intAno, 3, [&](QChar c) {
            // In the day-first layout the year comes last, so a character after it, as in
            // "05/03/1998/", is refused with error 3.
            if (!p_booSeparadorPosible || !booSeparadorValido(c)) return Paso::Fallar;
            // The year goes on past the separator until it has four digits.
            m_booHay_Separador = true;
            m_strSeparador = c;
            return Paso::Seguir;
        });
    });
}

void clsValFecha::Asignar_Siglo_Ano() {
    platform::guardedRunReported(mostrar(QStringLiteral("Asignar_Siglo_Ano")), [&] {
        if (!m_objValidacion->booValor_Iniciado() || !m_objValidacion->booFormato_Correcto()) return;
        // The number of digits written decides, not the value: "4" and "04" become 2004, while
        // "0004" is taken as the year 4. The number and the text are completed side by side and
        // have to stay equal.
        switch (m_intNum_Digitos_Ano) {
        case 1:
            m_intAno_con_siglo = static_cast<qint16>(2000 + m_intAno);
            m_strAno_con_Siglo = QStringLiteral("200") + m_strAno;
            break;
        case 2:
            // Two digits up to "04" belong to 2000 and the rest to 1900: "04" gives 2004, "05"
            // gives 1905.
            if (m_intAno <= 4) {
                m_intAno_con_siglo = static_cast<qint16>(2000 + m_intAno);
                m_strAno_con_Siglo = QStringLiteral("20") + m_strAno;
            } else {
                m_intAno_con_siglo = static_cast<qint16>(1900 + m_intAno);
                m_strAno_con_Siglo = QStringLiteral("19") + m_strAno;
            }
            break;
        case 3:
            // "004" gives 2004 and "998" gives 1998. The cut at 499 keeps the results between 1500
            // and 2499, within the limits set by the constructor.
            if (m_intAno <= 499) {
                m_intAno_con_siglo = static_cast<qint16>(2000 + m_intAno);
                m_strAno_con_Siglo = QStringLiteral("2") + m_strAno;
            } else {
                m_intAno_con_siglo = static_cast<qint16>(1000 + m_intAno);
                m_strAno_con_Siglo = QStringLiteral("1") + m_strAno;
            }
            break;
        default:
            m_intAno_con_siglo = m_intAno;
            m_strAno_con_Siglo = m_strAno;
            break;
        }
    });
}

bool clsValFecha::booValidarValor() {
    return platform::guardedStepSilent(false, [&] {
        if (!m_objValidacion->booValor_Iniciado() || !m_objValidacion->booFormato_Correcto()) return false;
        qint16 error = 0;
        // The first test that fails gives the error, and the order matters: the month must be
        // known to lie in 1 to 12 before it indexes kMeses31. 31 April finds "N" at index 3 and
        // gives 14; 31 February also gives 14, because that test precedes the one for February; 30
        // February gives 15, and 29 February 1900 gives 16.
        if (m_intDia < 1 || m_intDia > 31)
            error = 10;
        else if (m_intMes < 1 || m_intMes > 12)
            error = 11;
        else if (m_intAno_con_siglo > m_intAno_Mayor_Valido)
            error = 12;
        else if (m_intAno_con_siglo < m_intAno_Menor_Valido)
            error = 13;
        else if (m_intDia == 31 && kMeses31.at(m_intMes - 1) != QLatin1Char('S'))
            error = 14;
        else if (m_intMes == 2 && m_intDia > 29)
            error = 15;
        else if (m_intMes == 2 && m_intDia == 29 && !booBisiesto(m_intAno_con_siglo))
            error = 16;
        if (error != 0) {
            m_objValidacion->intError(error);
            return false;
        }
        // Reached only when no test failed; Analizar itself never raises this flag, so a text can
        // have a correct format and a wrong value.
        m_objValidacion->booValor_Correcto(true);
        return true;
    });
}

// Gregorian rule, with the year 0 counted as common: 2004 is divisible by 4 and is a leap year;
// 1900 is a century year with 19 % 4 = 3 and is not; 2000 has 20 % 4 = 0 and is.
bool clsValFecha::booBisiesto(qint32 p_intAno) {
    if (p_intAno == 0) return false;
    if (p_intAno % 100 != 0) return p_intAno % 4 == 0;
    return (p_intAno / 100) % 4 == 0;
}

}  // namespace genval
