#pragma once
// One file copied whole or not at all: the copy is written beside the
// destination under a temporary name and renamed over it only when
// complete, so an interrupted copy never leaves a partial file under the
// destination's name. Folders are not created, and a destination that is a link is refused. The origin is found without
// regard to case. False, with the reason in `p_strError`, on failure.

#include <QString>

namespace retdesk {

bool booCopiarFicheroEntero(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strError = nullptr);

}  // namespace retdesk
