/*
 * Asks in one of two languages whether to open the folder of the printed documents, and opens it
 * on a yes. The question and the opening share one guard, under the box's own title.
 */
#include "common/DocumentosPdf.h"

#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QDesktopServices>
#include <QUrl>

namespace DocumentosPdf {

void MostrarDocumentos(const QString& p_strIdioma, const QString& p_strTexto, const QString& p_strCarpeta) {
    if (p_strCarpeta.isEmpty()) return;
    const QString titulo = QStringLiteral("Documentos PDF");
    platform::guardedRun(titulo, [&] {
        // Blanks and case are evened out first, so " e" also selects Euskera.
        const bool euskera = platform::upperCase(platform::trimBlanks(p_strIdioma)) == QLatin1String("E");
        const QString pregunta =
            euskera ? QStringLiteral("Karpeta ireki nahi duzu?") : QStringLiteral("¿Desea abrir la carpeta?");
        // The folder is opened only when asked for: Enter leaves it closed.
        if (platform::showMessage(platform::MessageKind::Question, titulo,
                                  p_strTexto + QStringLiteral("\r\n\r\n") + pregunta, platform::MessageButtons::YesNo,
                                  2) != platform::MessageAnswer::Yes)
            return;
        // Built from a local path, so a "#" in a folder name stays part of it.
        QDesktopServices::openUrl(QUrl::fromLocalFile(p_strCarpeta));
    });
}

}  // namespace DocumentosPdf
