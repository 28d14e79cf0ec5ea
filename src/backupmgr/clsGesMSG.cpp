/*
 * Keeps a table of messages in two languages and puts them on a window's title and controls.
 * booCargar fills colMensajes by code; strMensaje reads it in the language of strIdioma at the
 * moment of the call, and CargarMensajes calls that for the title and for each tagged control. The
 * table must therefore be loaded and the language set before a window is captioned.
 */
#include "backupmgr/clsGesMSG.h"

#include "common/FuncColecciones.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"

#include <QVariant>
#include <QWidget>

namespace backupmgr {

bool clsGesMSG::booCargar(platform::Database& p_Dtb) {
    bool correcto = true;
    // Emptied first, so a second load replaces the messages instead of meeting its own codes as
    // duplicates.
    colMensajes.clear();
    FuncColecciones::ColeccionRegistros filas;
    // A failed read marks the result false but does not return: the rows that did arrive are still
    // stored.
    if (!FuncColecciones::booBAS_CargarColeccion(
            p_Dtb, filas, QStringLiteral("SELECT ") + strCampoCas + QStringLiteral(",") + strCampoEus +
                              QStringLiteral(",") + strCampoCodigo + QStringLiteral(" FROM ") + strTabla, 0))
        correcto = false;
    for (const auto& fila : filas) {
        const QString* codigo = fila.value.find(strCampoCodigo);
        const QString* cas = fila.value.find(strCampoCas);
        const QString* eus = fila.value.find(strCampoEus);
        QString fallo;
        if (!codigo || !cas || !eus)
            fallo = QStringLiteral("Elemento no encontrado.");
        else if (!colMensajes.add({*cas, *eus}, *codigo))
            fallo = FuncColecciones::strTextoClaveDuplicada();
        // A failed row is shown in a box with an empty title, and the load
        // goes on with the next one.
        if (!fallo.isEmpty()) {
            correcto = false;
            platform::showInformation(QString(), fallo);
        }
    }
    return correcto;
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo) {
    const std::pair<QString, QString>* textos = colMensajes.find(p_strCodigo);
    const QString idioma = strIdioma;
    // Only "C" and "E", in either case, are accepted. Any other language code ends in the box
    // below with an empty result, even when the message exists.
    if (textos && idioma.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) return textos->first;
    if (textos && idioma.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0) return textos->second;
    platform::showInformation(QString(), QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                                             QStringLiteral("' en el idioma '") + idioma + QStringLiteral("'."));
    return QString();
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) {
    if (!p_Form) return;
    platform::guardedRunSilent([&] {
        if (!p_strCodigoCaption.isEmpty()) p_Form->setWindowTitle(strMensaje(p_strCodigoCaption));
    });
    for (QObject* control : platform::ControlAdapter::controls(p_Form)) {
        // Each control has its own guarded run, so a failure in one does not keep the rest from
        // getting their captions.
        platform::guardedRunSilent([&] {
            const QString tag = control->property("Tag").toString();
            // Tag holds the message code. Both checks come before strMensaje because it opens a
            // box for an unknown code, which an untagged or captionless control must not cause.
            if (tag.isEmpty()) return;
            // A control without a caption is passed over.
            if (!platform::ControlAdapter::caption(control)) return;
            platform::ControlAdapter::setCaption(control, strMensaje(tag));
        });
    }
}

}  // namespace backupmgr
