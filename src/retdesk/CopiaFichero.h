#pragma once
// One file copied whole or not at all, silently: BFG_FIC::strCopiarFichero
// (a database a killed writer left half written is recovered first; the
// copy replaces the destination only when complete; a destination that is
// a link is refused). Folders are not created. The origin is found without
// regard to case. False, with the reason in `p_strError`, on failure.

#include <QString>

namespace retdesk {

bool booCopiarFicheroEntero(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strError = nullptr);

}  // namespace retdesk
