#pragma once
// What a procedure cannot go on without, reached without a crash: the object
// behind a pointer its caller must have set, and the item of a keyed
// collection that must be there. Either missing is a RuntimeFailure, which
// the procedure's guarded edge turns into its box and its failure result.

#include "common/platform/Collection.h"
#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace platform {

// The object behind any pointer (raw, shared, unique, QPointer); the
// runtime's "object not set" failure when it is null.
template <typename P>
auto& required(const P& pointer) {
    if (!pointer) throw RuntimeFailure(kErrObjectNotSet);
    return *pointer;
}

// The item under the key; a failure naming the key when the collection
// holds none.
template <typename T>
T& requiredItem(Collection<T>& items, const QString& key) {
    T* item = items.find(key);
    if (!item) throw RuntimeFailure(QStringLiteral("El elemento no existe en la colección: ") + key);
    return *item;
}
template <typename T>
const T& requiredItem(const Collection<T>& items, const QString& key) {
    const T* item = items.find(key);
    if (!item) throw RuntimeFailure(QStringLiteral("El elemento no existe en la colección: ") + key);
    return *item;
}

}  // namespace platform
