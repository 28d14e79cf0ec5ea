/*
 * Stores and finds texts by key behind the templates booAgregarClave and strValorClave. The
 * templates pass in copies of the caller's texts, which are normalised here in place and then
 * handed back, on failure as well.
 */
#include "errmgr/clsIdentificacion.h"

#include "errmgr/FuncClaves.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace errmgr {

bool clsIdentificacion::booAgregarNormalizando(QString& p_strCampo, QString& p_strValorCampo) {
    const QString strTitulo = QStringLiteral("Agregar Clave");
    return platform::guardedStep(strTitulo, false, [&] {
        p_strCampo = platform::upperCase(platform::trimBlanks(p_strCampo));
        p_strValorCampo = platform::upperCase(platform::trimBlanks(p_strValorCampo));
        // Tested on the normalised key, so " nif " collides with a stored "NIF". The first value
        // is kept and the new one is dropped.
        if (booExisteClave(p_strCampo, colClaves)) {
            platform::showInformation(strTitulo, QStringLiteral("La clave ") + p_strCampo +
                                                     QStringLiteral(" ya existe en la lista de claves"));
            return false;
        }
        return colClaves.add(p_strValorCampo, p_strCampo);
    });
}

QString clsIdentificacion::strValorNormalizando(QString& p_strCampo) const {
    const QString strTitulo = QStringLiteral("Valor Clave");
    QString strValor;
    platform::guardedRun(strTitulo, [&] {
        p_strCampo = platform::upperCase(platform::trimBlanks(p_strCampo));
        if (const QString* strGuardado = colClaves.find(p_strCampo)) {
            strValor = *strGuardado;
            return;
        }
        platform::showInformation(
            strTitulo, QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" no existe en la lista de claves"));
    });
    // An empty result does not prove that the key is missing, because a blank value can be stored
    // too; only the box tells the cases apart.
    return strValor;
}

}  // namespace errmgr
