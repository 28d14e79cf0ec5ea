#pragma once
// The message table behind the print module's message manager: entries of
// the four texts of one line of the message file ("CODIGO", "TIPO",
// "DES_CAS", "DES_EUS", as the line holds them), in file order, keyed by
// code and type. Private to the library.

#include "common/platform/Collection.h"

#include <QString>

namespace printmodmgr {

using EntradaMensaje = platform::Collection<QString>;

class clsTablaMensajes {
public:
    // "K_" + the code trimmed and upper-cased + "_" + the type trimmed and
    // upper-cased: one code may hold several types.
    static QString strClaveMensaje(const QString& p_strCodigo, const QString& p_strTipo);

    void Inicializar();
    // Adds the entry under its key; a key already held is a failure (the
    // box "Agregar Mensaje", false).
    bool booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo, const EntradaMensaje& p_Entrada);
    // "DES_CAS" for the language "C", "DES_EUS" for "E". A message that is
    // not held shows the warning box "Mensaje" and answers the empty text.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma) const;

    int intNumeroMensajes() const { return m_colMensajes.count(); }

private:
    platform::Collection<EntradaMensaje> m_colMensajes;
};

}  // namespace printmodmgr
