#pragma once
// The key test the catalogue and the key list make before they add under a
// key.

#include "common/platform/Collection.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QString>

namespace errmgr {

// True when the collection holds the key, trimmed and upper-cased (keys
// compare without regard to case). A blank key is never held. The
// collection is not touched.
template <typename T>
bool booExisteClave(const QString& p_strClave, const platform::Collection<T>& p_col) {
    return p_col.contains(platform::upperCase(platform::trimBlanks(p_strClave)));
}

}  // namespace errmgr
