#pragma once
// The messages of one owner object in memory: the Castilian and the Basque
// text of every message number.

#include "common/platform/Collection.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace msgmgr {

class clsTablaMensajes {
public:
    // The owner object whose messages the table holds ("" when empty).
    QString strNombre;

    // Empties the table and its name. The result is empty.
    QVariant Inicializar();
    // Adds both texts of a message, untrimmed; false after an "Agregar
    // Mensaje" box for each language whose number the table already holds.
    bool booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS, const QString& p_strMensaje_EUS);
    // The text in the language ("E" Basque, anything else Castilian); ""
    // after a "Mensaje" warning when the table lacks it.
    QString strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const;

    // "000012": the number as the format "000000" writes it.
    static QString strNumeroMensaje(std::int32_t p_lngIndice);
    // "K_000012_C": the number zero-filled to six digits and the language.
    static QString strClaveMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma);
    // "E" for Basque, "C" for every other language code.
    static QString strIdiomaTabla(const QString& p_strIdioma);

private:
    platform::Collection<QString> m_colMensajes;
};

}  // namespace msgmgr
