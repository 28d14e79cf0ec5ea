#include "common/platform/RuntimeFailure.h"

#include <new>

namespace platform {

QString failureText(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("Memoria insuficiente");
    return QString::fromStdString(e.what());
}

QString currentFailureText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return failureText(e);
    } catch (...) {
        return QStringLiteral("Error inesperado");
    }
}

}  // namespace platform
