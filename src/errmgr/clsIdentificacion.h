#pragma once
// A small list of texts keyed by a field name, both stored trimmed and
// upper-cased.

#include "errmgr/FalloErrores.h"
#include "common/platform/Collection.h"

#include <QString>

namespace errmgr {

class clsIdentificacion {
public:
    // Adds the value under the key; false after the "Agregar Clave" box when
    // the key is already there. Caller's QString variables are normalised.
    template <typename TCampo, typename TValor>
    bool booAgregarClave(TCampo&& p_strCampo, TValor&& p_strValorCampo) {
        QString strCampo = strTextoDe(p_strCampo);
        QString strValor = strTextoDe(p_strValorCampo);
        const bool booAgregada = booAgregarNormalizando(strCampo, strValor);
        DevolverTexto<TCampo>(p_strCampo, strCampo);
        DevolverTexto<TValor>(p_strValorCampo, strValor);
        return booAgregada;
    }

    // The value under the key; empty after the "Valor Clave" box when the
    // key is not there.
    template <typename TCampo>
    QString strValorClave(TCampo&& p_strCampo) const {
        QString strCampo = strTextoDe(p_strCampo);
        QString strValor = strValorNormalizando(strCampo);
        DevolverTexto<TCampo>(p_strCampo, strCampo);
        return strValor;
    }

private:
    bool booAgregarNormalizando(QString& p_strCampo, QString& p_strValorCampo);
    QString strValorNormalizando(QString& p_strCampo) const;

    platform::Collection<QString> colClaves;
};

}  // namespace errmgr
