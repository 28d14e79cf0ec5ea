/*
 * Copies each message box to the standard error as text and leaves the answer to the recorder it
 * derives from, choosing this behaviour by the name of the Qt platform.
 */
#include "printmod/MensajesDesatendidos.h"

#include <QGuiApplication>

#include <cstdio>

namespace printmod {

platform::MessageAnswer MensajesDesatendidos::show(const platform::MessageBoxRequest& request) {
    QString texto = request.text;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray linea =
        (QStringLiteral("[printmod] ") + request.title + QStringLiteral(": ") + texto + u'\n').toUtf8();
    std::fwrite(linea.constData(), 1, static_cast<std::size_t>(linea.size()), stderr);
    // Flushed at once so the text is out before the run continues.
    std::fflush(stderr);
    return platform::MessageRecorder::show(request);
}

bool booPlataformaSinPantalla() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == u"offscreen" || plataforma == u"minimal";
}

}  // namespace printmod
