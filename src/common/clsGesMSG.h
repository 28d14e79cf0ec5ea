#pragma once
// The bilingual message table of a window: the texts of one table of a
// database by code, in Castellano ("C") and Euskera ("E"), loaded in one
// pass, answered by code in the current language, and put into the captions
// of a window's controls. The filing library and the backup library's
// restore preview share it (each under its own name).
//
// A control takes a message as its caption when its "Tag" (a dynamic
// property of that name, see kPropiedadTag) holds the message's code; a
// window's own caption code is passed explicitly. The texts are kept as
// read (not trimmed), Null as "". The table and column names are names
// only: each is put between brackets, and one that could close them is
// refused, so that a name never becomes SQL of its own.
//
//     clsGesMSG mensajes;
//     mensajes.strTabla = "PRESENTACION_MENSAJES";
//     if (mensajes.booCargar(referencia)) mensajes.CargarMensajes(ventana, "M_FORM_ORDEN");

#include "common/platform/Collection.h"

#include <QString>

namespace platform {
class Database;
}

class QWidget;

class clsGesMSG {
public:
    // The property of a control that holds its caption's message code.
    static constexpr char kPropiedadTag[] = "Tag";

    clsGesMSG() = default;
    ~clsGesMSG();
    clsGesMSG(const clsGesMSG&) = delete;
    clsGesMSG& operator=(const clsGesMSG&) = delete;

    QString strIdioma = QStringLiteral("C");  // "C" Castellano, "E" Euskera
    QString strTabla = QStringLiteral("MENSAJES");
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");
    // One entry per message, keyed by its code: texts keyed "C" and "E".
    platform::Collection<platform::Collection<QString>> colMensajes;

    // Replaces the loaded messages with the rows of strTabla. False when a
    // name is refused (a box with an empty title), the table could not be
    // read (the loader's box) or a code occurs twice: a box with an empty
    // title, and the load stops there, so the messages before it stay and
    // the ones after it are not loaded.
    bool booCargar(platform::Database& p_Dtb);
    // The message's text in strIdioma; a code or language that the table
    // lacks shows "No se pudo encontrar el mensaje ..." and gives "".
    QString strMensaje(const QString& p_strCodigo) const;
    // The window's caption from p_strCodigoCaption (unless ""), and the
    // caption of every control whose Tag holds a code; a control without a
    // caption keeps what it shows (its Tag is still looked up). Reports
    // nothing of its own.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const;
};
