/*
 * Copies a file through BFG_FIC::strCopiarFichero and turns the reason it returns, empty on
 * success, into a yes-or-no answer.
 */
#include "retdesk/CopiaFichero.h"

#include "common/BFG_FIC.h"

namespace retdesk {

bool booCopiarFicheroEntero(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strError) {
    const QString motivo = BFG_FIC::strCopiarFichero(p_strOrigen, p_strDestino);
    if (p_strError) *p_strError = motivo;
    return motivo.isEmpty();
}

}  // namespace retdesk
