/*
 * Decides whether a VAT number has the shape its member state uses. The two setters store the code
 * and the number, then booValidarNifIntracomunitario trims copies of both, finds the code's row in
 * a fixed table and hands that row's lengths to booComprobarLongitud. Set both values before
 * validating: without a call the code is DK and the number is empty. Method bodies run in guarded
 * steps that have false or an empty text as fallback and report through mostrarFallo.
 */
#include "genval/ClsValNifIntra.h"

#include "genval/ErrorEjecucion.h"
#include "genval/TextoValidacion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"

#include <QList>

namespace genval {

namespace {

// One rule shared by several codes. The lengths are alternatives, so one match is enough; with
// soloDigitos false the characters are not looked at.
struct FilaPais {
    QStringList codigos;
    QList<int> longitudes;
    bool soloDigitos;
};

// The member states: codes (compared exactly, Greece is "EL"), the lengths
// their national part may have, and whether it is digits only.
const QList<FilaPais>& tablaPaises() {
    // Built on the first call and shared afterwards. Keep each code in a single row, because the
    // search stops at the first row that holds it.
    static const QList<FilaPais> tabla = {
        {{"DK", "FI", "LU", "SI", "HU", "MT"}, {8}, true},
        {{"CZ"}, {8, 9, 10}, true},
        {{"IE"}, {8}, false},
        {{"AT", "CY"}, {9}, false},
        {{"DE", "BE", "EL", "PT", "EE"}, {9}, true},
        {{"SK"}, {9, 10}, true},
        {{"LT"}, {9, 12}, true},
        {{"PL"}, {10}, true},
        {{"FR"}, {11}, false},
        {{"IT", "LV"}, {11}, true},
        {{"NL"}, {12}, false},
        {{"SE"}, {12}, true},
        {{"GB"}, {5, 9, 12}, false},
    };
    return tabla;
}

// This class's boxes show the failure's description alone, in an
// information box.
auto mostrarFallo(const QString& titulo) {
    // The title is captured by copy because the returned lambda outlives the reference parameter.
    return [titulo](const platform::Failure& f) { platform::showInformation(titulo, f.text); };
}

}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    return platform::guardedStepReported(false, mostrarFallo(QStringLiteral("Validar nif intracomunitario")), [&] {
        const QString nif = FuncionesBasicas::strQuitarBlancos(m_strNifIntraComunitario);
        const QString codigo = FuncionesBasicas::strQuitarBlancos(m_strCodPais);
        // Code EL with 123456789 reaches the row of length 9, digits only, and gives true; "el"
        // matches no row.
        for (const FilaPais& fila : tablaPaises())
            if (fila.codigos.contains(codigo, Qt::CaseSensitive))
                return booComprobarLongitud(nif, fila.soloDigitos, fila.longitudes);
        // A code without a row counts as not valid, and no box is shown for it.
        return false;
    });
}

void ClsValNifIntra::strCodPais(const QString& p_strCodPais) {
    platform::guardedRunReported(mostrarFallo(QStringLiteral("strCodPais")), [&] { m_strCodPais = p_strCodPais; });
}

QString ClsValNifIntra::strCodPais() const {
    return platform::guardedStepReported(QString(), mostrarFallo(QStringLiteral("strCodPais")),
                                         [&] { return m_strCodPais; });
}

void ClsValNifIntra::strNifIntraComunitario(const QString& p_strNifIntraComunitario) {
    platform::guardedRunReported(mostrarFallo(QStringLiteral("strNifIntracomunitario ")),
                                 [&] { m_strNifIntraComunitario = p_strNifIntraComunitario; });
}

QString ClsValNifIntra::strNifIntraComunitario() const {
    return platform::guardedStepReported(QString(), mostrarFallo(QStringLiteral("strNifIntraComunitario ")),
                                         [&] { return m_strNifIntraComunitario; });
}

bool ClsValNifIntra::booComprobarLongitud(const QString& p_strNif, bool p_booSoloDigitos,
                                          const QList<int>& p_intLongitudes) {
    return platform::guardedStepReported(false, mostrarFallo(QString()), [&] {
        for (int longitud : p_intLongitudes) {
            // For SK a text of ten digits fails length 9, then passes with 10.
            const bool encaja = p_booSoloDigitos ? ComprobarNumeroNif(p_strNif, longitud) : p_strNif.size() == longitud;
            if (encaja) return true;
        }
        return false;
    });
}

bool ClsValNifIntra::ComprobarNumeroNif(const QString& p_strNif, int p_intLongitud) {
    return platform::guardedStepReported(false, mostrarFallo(QStringLiteral("ComprobarNumeroNif")), [&] {
        // An empty text passes this loop and is refused by the length, as no row lists 0.
        for (QChar c : p_strNif)
            if (!esDigito(c)) return false;
        return p_strNif.size() == p_intLongitud;
    });
}

}  // namespace genval
