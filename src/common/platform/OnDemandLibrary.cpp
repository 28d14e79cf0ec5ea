/*
 * Lookups, which load the library if needed, and error reads take turns on one mutex.
 */
#include "common/platform/OnDemandLibrary.h"

namespace platform {

OnDemandLibrary::OnDemandLibrary(const QString& name, int majorVersion) : library_(name, majorVersion) {}

QFunctionPointer OnDemandLibrary::resolve(const char* symbol) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return library_.resolve(symbol);
}

QString OnDemandLibrary::errorString() const {
    // A lookup on another thread could be replacing this text.
    const std::lock_guard<std::mutex> lock(mutex_);
    return library_.errorString();
}

}  // namespace platform
