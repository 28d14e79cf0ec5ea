#pragma once
// The print module's message manager: the texts of its findings and other
// messages, read from the message file "MENSAJES.TXT" of the "_PRN" folder
// and answered by code, type and language.
//
// The message file has one message a line, four items separated by "|":
// code, type ("MEN", "GRV", "AVI"), Castellano text, Euskera text. No item
// may hold "|"; the items are kept as they stand and only the answer is
// trimmed.

#include <QString>

#include <memory>

namespace printmodmgr {

class clsTablaMensajes;

class clsGestorMensajes {
public:
    clsGestorMensajes();
    ~clsGestorMensajes();
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    // The path of the message file (set only).
    void strFicheroMensajes(const QString& p_strFichero);
    // Adds the file's messages to the table, line by line, up to the end or
    // the first bad line (which fails the load; the messages read before it
    // stay). The table is not emptied first.
    bool booCargarTabla();
    // The text of the message in the language ("E" Euskera, anything else
    // Castellano), trimmed; code, type and language compare trimmed and
    // without regard to case. A message that is not there shows the warning
    // box "Mensaje" and gives the empty text.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma) const;

private:
    QString m_strFicheroMensajes;
    std::unique_ptr<clsTablaMensajes> m_objTabla;
};

}  // namespace printmodmgr
