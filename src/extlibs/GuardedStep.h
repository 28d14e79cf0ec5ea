#pragma once
// One step of a procedure that reports an unexpected failure and goes on:
// the failure's description is shown in an information box with the
// procedure's title, the step answers false, and the caller marks itself
// failed and runs its next step. Nothing is thrown past it.

#include "common/platform/MessageService.h"

#include <QString>

#include <exception>
#include <new>

namespace extlibs {

template <typename Step>
bool guardedStep(const QString& title, Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        platform::showInformation(title, QStringLiteral("Memoria insuficiente"));
    } catch (const std::exception& e) {
        platform::showInformation(title, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform::showInformation(title, QStringLiteral("Error inesperado"));
    }
    return false;
}

}  // namespace extlibs
