/*
 * Checks a nine-character Spanish tax identifier, works out its control character and tells what
 * kind of holder it names. The three value setters go through Asignar_Valor, which normalises the
 * text, hands it to a shared clsValidacion and, when that reports a change, runs Analizar and then
 * Validar. Analizar tries the natural-person reading and then the legal-entity one; the reading
 * that succeeds leaves the expected control characters and a mark in the type mask. The type
 * queries afterwards combine that mask with the holder flags and the format flag, so they describe
 * the last value analysed.
 */
#include "genval/clsValNIF.h"

#include "genval/ErrorEjecucion.h"
#include "genval/TextoValidacion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/TextCase.h"

namespace genval {

namespace {

// Holder kinds, compared as text in strLetrasTipo; another text gets an empty letter list there
// and so position 0.
const QString kPF = QStringLiteral("PF");
const QString kPJ = QStringLiteral("PJ");
// Control letter of a NIF by the remainder modulo 23, the remainder 0 taking
// the last one.
const QString kLetrasNif = QStringLiteral("RWAGMYFPDXBNJZSQVHLCKET");
// Control letter of a CIF by its control digit 0..9.
const QString kLetrasCif = QStringLiteral("JABCDEFGHI");

// Holds for '0' to '9' alone, so callers test the character with esDigito first.
int valorDigito(QChar c) { return c.unicode() - u'0'; }

}  // namespace

clsValNIF::clsValNIF() : m_objValidacion(std::make_unique<clsValidacion>()) { Iniciar_Resultado(); }

clsValNIF::~clsValNIF() = default;

// This copy of the error box leaves the failure's own number in intError.
void clsValNIF::MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) {
    const qint32 numero = mostrarErrorValidacion(p_strTitulo, p_Fallo);
    m_objValidacion->intError(static_cast<qint16>(numero));
}

// The return type is deduced, so this definition must stay above the methods that call it. The
// title is captured by copy, but the object by pointer: the handler must not outlive it.
auto clsValNIF::mostrar(const QString& p_strTitulo) {
    return [this, p_strTitulo](const platform::Failure& f) { MostrarErrorValidacion(p_strTitulo, f); };
}

// "0" is not a character of the value: AnalizarComoNif files an identifier that begins with a
// digit under it.
bool clsValNIF::booPFNormal() const { return booEsTipo(kPF, QStringLiteral("0")); }
bool clsValNIF::booPFMenorDeEdad() const { return booEsTipo(kPF, QStringLiteral("K")); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return booEsTipo(kPF, QStringLiteral("L")); }
bool clsValNIF::booPFExtranjeroConNie() const { return booEsTipo(kPF, QStringLiteral("X")); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return booEsTipo(kPF, QStringLiteral("M")); }
bool clsValNIF::booPFExtranjeroSinNie() const { return booEsTipo(kPF, QStringLiteral("T")); }
bool clsValNIF::booPFProvisionalKvo() const { return booEsTipo(kPF, QStringLiteral("W")); }
bool clsValNIF::booPJSociedadAnonima() const { return booEsTipo(kPJ, QStringLiteral("A")); }
bool clsValNIF::booPJSociedadLimitada() const { return booEsTipo(kPJ, QStringLiteral("B")); }
bool clsValNIF::booPJSociedadColectiva() const { return booEsTipo(kPJ, QStringLiteral("C")); }
bool clsValNIF::booPJSociedadComanditaria() const { return booEsTipo(kPJ, QStringLiteral("D")); }
bool clsValNIF::booPJComunidadDeBienes() const { return booEsTipo(kPJ, QStringLiteral("E")); }
bool clsValNIF::booPJSociedadCooperativa() const { return booEsTipo(kPJ, QStringLiteral("F")); }
bool clsValNIF::booPJAsociacion() const { return booEsTipo(kPJ, QStringLiteral("G")); }
bool clsValNIF::booPJComunidadDePropietarios() const { return booEsTipo(kPJ, QStringLiteral("H")); }
bool clsValNIF::booPJEntidadNoResidente() const { return booEsTipo(kPJ, QStringLiteral("N")); }
bool clsValNIF::booPJCorporacionLocal() const { return booEsTipo(kPJ, QStringLiteral("P")); }
bool clsValNIF::booPJOrganismoAutonomo() const { return booEsTipo(kPJ, QStringLiteral("Q")); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return booEsTipo(kPJ, QStringLiteral("S")); }

// Entity letters P, Q and S. Validar uses this to refuse the control digit for them and take the
// letter alone.
bool clsValNIF::booPJOrganismoEstatalLocal() const {
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}

bool clsValNIF::booPJProvisionalKvo() const { return booEsTipo(kPJ, QStringLiteral("W")); }

bool clsValNIF::booDesconocido() const { return m_booDesconocido; }

void clsValNIF::booDesconocido(bool p_booDesconocido) {
    if (p_booDesconocido == m_booDesconocido) return;
    m_booDesconocido = p_booDesconocido;
    if (m_objValidacion->booValor_Iniciado()) {
        // Marked as changed by hand because the text is the same, and Asignar_Valor skips the
        // analysis of an unchanged value.
        m_objValidacion->booValor_Cambiado(true);
        Asignar_Valor(m_objValidacion->strValor(), Tipo::Automatico);
    }
}

qint16 clsValNIF::intError() const { return m_objValidacion->intError(); }

QString clsValNIF::strValor() const { return m_objValidacion->strValor(); }

bool clsValNIF::booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }

bool clsValNIF::booAutoFormato() const { return m_booAutoFormato; }

// Unlike booDesconocido, this does not analyse the current value again; the setting counts from
// the next assignment.
void clsValNIF::booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }

bool clsValNIF::booPJ() const { return m_objValidacion->booFormato_Correcto() && m_booPJ; }

// The letter the value ought to end in, not the one typed, so it can be read when booVal_Correcto
// is False. Empty when an unknown identifier is accepted without either reading succeeding.
QString clsValNIF::strLetra_Control() const {
    return m_objValidacion->booFormato_Correcto() ? m_strLetra_Control : QString();
}

// Also empty for a natural person and for entity letter N, which have no control digit.
QString clsValNIF::strDigito_Control() const {
    return m_objValidacion->booFormato_Correcto() ? m_strDigito_Control : QString();
}

bool clsValNIF::booPF() const { return m_objValidacion->booFormato_Correcto() && m_booPF; }

void clsValNIF::strValor(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::Automatico); }

void clsValNIF::strValorNIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::SoloPF); }

void clsValNIF::strValorCIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::SoloPJ); }

QString clsValNIF::strLetrasTipo(const QString& p_strTipo) {
    if (p_strTipo == kPF) return QStringLiteral("0KLXTMW");
    if (p_strTipo == kPJ) return QStringLiteral("ABCDEFGHNPQSW");
    return QString();
}

qint16 clsValNIF::intPosicionTipo(const QString& p_strTipo, const QString& p_strLetra) {
    // Searching for an empty text would match at index 0 and pass for the first type of the list.
    if (p_strLetra.isEmpty()) return 0;
    return static_cast<qint16>(strLetrasTipo(p_strTipo).indexOf(p_strLetra, 0, Qt::CaseSensitive) + 1);
}

// The mask does not say which list its mark belongs to: position 7 is W for a natural person and G
// for an entity. Hence the holder flag is asked as well. The size test covers the time before the
// first analysis, when the mask is still empty.
bool clsValNIF::booEsTipo(const QString& p_strTipo, const QString& p_strLetra) const {
    const qint16 p = intPosicionTipo(p_strTipo, p_strLetra);
    if (p <= 0 || p > m_strMascaraTipo.size() || m_strMascaraTipo.at(p - 1) != QLatin1Char('X')) return false;
    return p_strTipo == kPF ? booPF() : booPJ();
}

// Wipes the mask before searching, so an unlisted letter leaves no mark and gives 0. The mask must
// be at least as long as the longest list, now 13 letters.
qint16 clsValNIF::intMarcarTipo(const QString& p_strTipo, const QString& p_strLetra) {
    m_strMascaraTipo = QString(15, QLatin1Char(' '));
    const qint16 p = intPosicionTipo(p_strTipo, p_strLetra);
    if (p > 0) m_strMascaraTipo[p - 1] = QLatin1Char('X');
    return p;
}

// The mask is not cleared here; a mark from an earlier value goes unreported because booEsTipo
// also needs booPF or booPJ.
void clsValNIF::Iniciar_Resultado() {
    m_booPJ = false;
    m_booPF = false;
    m_strLetra_Control.clear();
    m_strDigito_Control.clear();
}

void clsValNIF::Asignar_Valor(const QString& p_strValor, Tipo p_tipo) {
    platform::guardedRunReported(mostrar(QStringLiteral("[ValNif] Asignar_Valor")), [&] {
        QString v = platform::upperCase(FuncionesBasicas::strQuitarBlancos(p_strValor));
        if (!m_booDesconocido && m_booAutoFormato) v = strRellenarConCeros(v, 8);
        m_objValidacion->strValor(v);
        if (m_objValidacion->booValor_Cambiado() && m_objValidacion->booValor_Iniciado()) {
            Iniciar_Resultado();
            if (Analizar(p_tipo)) Validar(p_tipo);
            m_objValidacion->booValor_Cambiado(false);
        }
    });
}

bool clsValNIF::Analizar(Tipo p_tipo) {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("[ValNif] Analizar")), [&] {
        // W is in both lists, so in the automatic kind W followed by seven digits is always read
        // as a natural person. W12345674 fits the entity rule, yet is accepted only through
        // strValorCIF, since the first reading expects L.
        if (p_tipo != Tipo::SoloPJ && AnalizarComoNif()) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPF = true;
        } else if (p_tipo != Tipo::SoloPF && AnalizarComoCif()) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPJ = true;
        }
        // An unknown identifier passes even if both readings failed; booPF and booPJ then stay
        // False.
        if (m_booDesconocido) m_objValidacion->booFormato_Correcto(true);
        return m_objValidacion->booFormato_Correcto();
    });
}

bool clsValNIF::Validar(Tipo p_tipo) {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("[ValNif] Validar")), [&] {
        const QString valor = m_objValidacion->strValor();
        const QString z = valor.right(1);
        const bool comoPF = p_tipo != Tipo::SoloPJ;
        const bool comoPJ = p_tipo != Tipo::SoloPF;
        bool aceptado = false;
        if (comoPF && booPF() && z == m_strLetra_Control) aceptado = true;
        // For letter N the stored digit is empty and never equals the last character, which leaves
        // the letter as its one valid control.
        if (comoPJ && booPJ() && !booPJOrganismoEstatalLocal() && z == m_strDigito_Control) aceptado = true;
        if (comoPJ && booPJ() && z == m_strLetra_Control) aceptado = true;
        if (m_booDesconocido) aceptado = true;
        if (aceptado) m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    });
}

bool clsValNIF::AnalizarComoNif() {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("[ValNif] AnalizarComoNif")), [&] {
        const auto hallazgo = [&](qint16 n) {
            m_objValidacion->intError(n);
            return false;
        };
        const QString s = m_objValidacion->strValor();
        // Must come before front(), which needs a text that is not empty.
        if (s.size() != 9) return hallazgo(s.size() > 9 ? 1 : 2);
        const QString c = esDigito(s.front()) ? QStringLiteral("0") : s.left(1);
        if (intMarcarTipo(kPF, c) == 0) return hallazgo(4);
        // The type letter takes no part in the number.
        const int inicio = c == QLatin1String("0") ? 0 : 1;
        qint64 n = 0;
        // Stops before the ninth character, which is left to Validar: 123456789 has a correct
        // format but not a correct value.
        for (int i = inicio; i < 8; ++i) {
            if (!esDigito(s.at(i))) return hallazgo(5);
            n = n * 10 + valorDigito(s.at(i));
        }
        // The published rule has no exception: the number 1 takes "R".
        const qint64 r = n % 23;
        // The table begins at remainder 1, hence the shift. 12345678 leaves 14, index 13, letter
        // Z.
        m_strLetra_Control = kLetrasNif.at(r == 0 ? 22 : r - 1);
        return true;
    });
}

bool clsValNIF::AnalizarComoCif() {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("[ValNif] AnalizarComoCif")), [&] {
        const auto hallazgo = [&](qint16 n) {
            m_objValidacion->intError(n);
            return false;
        };
        const QString s = m_objValidacion->strValor();
        // As in the other reading, the length is settled before front() and the fixed positions
        // are used.
        if (s.size() != 9) return hallazgo(s.size() > 9 ? 1 : 2);
        if (esDigito(s.front())) return hallazgo(3);
        if (intMarcarTipo(kPJ, s.left(1)) == 0) return hallazgo(4);
        for (int i = 1; i < 8; ++i)
            if (!esDigito(s.at(i))) return hallazgo(5);
        // d2, d4, d6 as they are; d1, d3, d5, d7 by the digits of twice the digit.
        int suma = 0;
        // Position 0 holds the entity letter, so k is also the digit's place. For 1234567 the
        // terms are 2, 2, 6, 4, 1, 6 and 5 (7 doubles to 14, and 1 + 4 = 5); they add up to 26,
        // which gives control 4 and letter D.
        for (int k = 1; k <= 7; ++k) {
            const int d = valorDigito(s.at(k));
            suma += (k % 2 == 0) ? d : (2 * d) / 10 + (2 * d) % 10;
        }
        int control = 10 - suma % 10;
        // A sum that is a multiple of 10 gives 10, which is neither a single digit nor an index of
        // the ten-letter table.
        if (control == 10) control = 0;
        if (s.front() != QLatin1Char('N')) m_strDigito_Control = QString::number(control);
        m_strLetra_Control = kLetrasCif.at(control);
        return true;
    });
}

}  // namespace genval
