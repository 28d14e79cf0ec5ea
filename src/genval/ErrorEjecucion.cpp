#include "genval/ErrorEjecucion.h"

#include "common/platform/Currency.h"
#include "common/platform/MessageService.h"

#include <exception>
#include <new>

namespace genval {

ErrorEjecucion errorPendiente() {
    try {
        throw;
    } catch (const platform::OverflowError&) {
        return {6, QStringLiteral("Desbordamiento")};
    } catch (const std::bad_alloc&) {
        return {7, QStringLiteral("Memoria insuficiente")};
    } catch (const std::out_of_range&) {
        return {9, QStringLiteral("El subíndice está fuera del intervalo")};
    } catch (const std::domain_error&) {
        return {11, QStringLiteral("División por cero")};
    } catch (const std::invalid_argument&) {
        return {13, QStringLiteral("No coinciden los tipos")};
    } catch (const std::exception& e) {
        return {5, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {5, QStringLiteral("Llamada a procedimiento o argumento no válidos")};
    }
}

qint32 mostrarErrorValidacion(const QString& titulo) noexcept {
    try {
        const ErrorEjecucion e = errorPendiente();
        try {
            platform::showMessage(platform::MessageKind::Information, titulo,
                                  QStringLiteral("[%1]:%2").arg(e.intNumero).arg(e.strDescripcion));
        } catch (...) {
        }
        return e.intNumero;
    } catch (...) {
        return 5;
    }
}

}  // namespace genval
