#pragma once
// The bilingual message table of a window: texts by code in Castellano
// ("C") and Euskera ("E"), loaded from a table of a database, and the
// captions of a window set from it by the controls' tags (the dynamic
// property "Tag").

#include "common/platform/Collection.h"

#include <QString>

#include <utility>

class QWidget;

namespace platform {
class Database;
}

namespace backupmgr {

class clsGesMSG {
public:
    QString strTabla = QStringLiteral("MENSAJES");
    QString strIdioma = QStringLiteral("C");
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");
    // Code -> the Castellano and the Euskera text.
    platform::Collection<std::pair<QString, QString>> colMensajes;

    // Empties the table and loads every row of strTabla. False when a step
    // failed (the table missing, a code twice), after a box with an empty
    // title; the rows loaded before stay.
    bool booCargar(platform::Database& p_Dtb);
    // The text of the code in strIdioma; the empty text, after a box, when
    // the code or the language is not there.
    QString strMensaje(const QString& p_strCodigo);
    // The window's caption from p_strCodigoCaption (when not empty), then
    // the caption of every control whose tag is not empty from its tag.
    // Failures are passed over.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption);
};

}  // namespace backupmgr
