/*
 * Cuts texts at a single separator character. DescomponerCadena calls DividirCadena in a loop,
 * passing the rest of one cut as the text of the next until no text remains, and collects the
 * heads. The work runs inside platform::guardedRun under a title from strTitulo that names the
 * procedure.
 */
#include "formval/BFG_STR.h"

#include "common/FuncColecciones.h"
#include "errmgr/FalloErrores.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

namespace BFG_STR {

namespace {

QString strTitulo(const char* p_strProcedimiento) {
    return QStringLiteral("Funciones generales de cadenas de caracteres:") + QLatin1String(p_strProcedimiento);
}

}  // namespace

// The text is taken by value, so a caller may pass the same variable as text and as rest, as the
// loop in DescomponerCadena does.
bool DividirCadena(QString p_strCadena, QString p_strSeparador, QString& p_strCabeza, QString& p_strResto,
                   bool p_booTrim) {
    bool booResultado = false;
    platform::guardedRun(strTitulo("DividirCadena"), [&] {
        if (p_strSeparador.isEmpty()) p_strSeparador = QStringLiteral("|");
        const QChar separador = p_strSeparador.at(0);
        const qsizetype posicion = p_strCadena.indexOf(separador);
        if (posicion >= 0) {
            p_strCabeza = p_strCadena.left(posicion);
            // A separator at the end leaves an empty rest, so "a|" yields the single part "a",
            // while "a||b" yields "a", an empty part and "b".
            p_strResto = p_strCadena.mid(posicion + 1);
            booResultado = true;
        } else {
            p_strCabeza = p_strCadena;
            p_strResto.clear();
            booResultado = !p_strCadena.isEmpty();
        }
        if (p_booTrim) {
            p_strCabeza = platform::trimBlanks(p_strCabeza);
            p_strResto = platform::trimBlanks(p_strResto);
        }
    });
    return booResultado;
}

void DescomponerCadena(QString p_strCadena, QString p_strSeparador, platform::Collection<QString>& p_colPartes,
                       std::int16_t p_intMinimo, bool p_booTrim, bool p_booClave) {
    const QString titulo = strTitulo("DescomponerCadena");
    FuncColecciones::VaciarColeccion(p_colPartes);
    auto agregar = [&](const QString& p_strParte) {
        // Guarded part by part, so a duplicate key costs only that part and the splitting goes on.
        platform::guardedRun(titulo, [&] {
            if (!p_colPartes.add(p_strParte, p_booClave ? p_strParte : QString()))
                throw errmgr::FalloErrores(FuncColecciones::strTextoClaveDuplicada());
        });
    };
    QString strResto = p_strCadena;
    QString strParte;
    while (DividirCadena(strResto, p_strSeparador, strParte, strResto)) {
        if (p_booTrim) {
            strParte = platform::trimBlanks(strParte);
            strResto = platform::trimBlanks(strResto);
        }
        agregar(strParte);
    }
    while (p_colPartes.count() < p_intMinimo) {
        const int antes = p_colPartes.count();
        agregar(QString());
        // A failed add leaves the count as it was, and without this exit the loop would never end.
        if (p_colPartes.count() == antes) break;  // nothing more can go in
    }
}

}  // namespace BFG_STR
