/*
 * Answers a data request from plain text: the number of fields asked for picks one of two files,
 * whose lines are cut at "|" and appended to the caller's rows. The path setters only store what
 * they are given, so the path needed must be set before the read. A blank path or a file that
 * cannot be opened shows a box and gives false.
 */
#include "printmodmgr/clsInterfazAlmac.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextFile.h"
#include "common/platform/TextTrim.h"

#include <algorithm>
#include <limits>

namespace printmodmgr {

void clsInterfazAlmac::strFicheroObjetos(const QString& p_strFichero) { m_strFicheroObjetos = p_strFichero; }

void clsInterfazAlmac::strFicheroPropiedades(const QString& p_strFichero) { m_strFicheroPropiedades = p_strFichero; }

bool clsInterfazAlmac::booRecuperarDatos(platform::Collection<QString>& p_colCamposRecuperar,
                                         const platform::Collection<QString>& /*p_colOrigen_Campos*/,
                                         const platform::Collection<OpcionFiltro>& /*p_colOpciones*/,
                                         const platform::Collection<QString>& /*p_colOrden_Campos*/,
                                         ColeccionFilas& x_colValores) {
    const QString titulo = QStringLiteral("Recuperar Datos");
    return platform::guardedStep(titulo, false, [&] {
        const int campos = p_colCamposRecuperar.count();
        // Zero fields choose no file and end in the same box as a path that was never set.
        const QString fichero = campos == 1 ? m_strFicheroObjetos : campos >= 2 ? m_strFicheroPropiedades : QString();
        if (platform::isBlankText(fichero)) {
            platform::showInformation(titulo, QStringLiteral("No se ha indicado el fichero que se debe leer."));
            return false;
        }
        const QString ruta = platform::resolvePath(fichero);
        const auto lineas = platform::readTextLines(ruta);
        if (!lineas) {
            platform::showInformation(titulo, QStringLiteral("No se puede abrir el fichero '%1'.").arg(fichero));
            return false;
        }
        // The cutter takes a 16-bit field count, so a larger number is held at 32767 instead of
        // wrapping round.
        const auto esperados =
            static_cast<std::int16_t>(std::min(campos, int(std::numeric_limits<std::int16_t>::max())));
        // Every line is a row, a blank one too: the files hold exactly the
        // rows wanted.
        for (const QString& linea : *lineas) {
            FilaDatos fila;
            const bool cortada =
                filemgr::clsProcesadorFicheros::booFSP_COL(linea, fila, QStringLiteral("|"), esperados);
            // The row is added before the result is tested, so after a false the caller still
            // holds the earlier rows and the one that failed.
            x_colValores.add(fila);
            if (!cortada) return false;
        }
        return true;
    });
}

}  // namespace printmodmgr
