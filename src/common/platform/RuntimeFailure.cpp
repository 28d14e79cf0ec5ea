/*
 * Words failures for the user as a number and a Spanish text. A caught exception goes through
 * failureOf, which sorts it by its type and takes the text from the number table or from the
 * exception itself. currentFailure finds the exception being handled and passes it there, and the
 * two functions that return a text alone drop the number from the same result.
 */
#include "common/platform/RuntimeFailure.h"

#include <new>

namespace platform {

QString runtimeErrorText(int number) {
    switch (number) {
    case kErrInvalidCall: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case kErrOverflow: return QStringLiteral("Desbordamiento");
    case kErrOutOfMemory: return QStringLiteral("Memoria insuficiente");
    case kErrSubscript: return QStringLiteral("El subíndice está fuera del intervalo");
    case kErrDivisionByZero: return QStringLiteral("División por cero");
    case kErrTypeMismatch: return QStringLiteral("No coinciden los tipos");
    case kErrBadFileName: return QStringLiteral("Nombre o número de archivo incorrecto");
    case kErrFileNotFound: return QStringLiteral("No se encontró el archivo");
    case kErrPastEndOfFile: return QStringLiteral("La entrada ha sobrepasado el final del archivo");
    case kErrPathFileAccess: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case kErrObjectNotSet: return QStringLiteral("Variable de objeto o bloque With no establecida");
    case kErrObjectRequired: return QStringLiteral("Se requiere un objeto");
    case kErrNoSuchMember: return QStringLiteral("El objeto no acepta esta propiedad o método");
    // A number without a row still shows itself: 70 reads "Error 70".
    default: return QStringLiteral("Error %1").arg(number);
    }
}

QString unexpectedFailureText() { return QStringLiteral("Error inesperado"); }

Failure failureOf(const std::exception& e) {
    // The standard library's own texts are its implementer's English: the
    // failures it raises for the runtime's cases read as the runtime's.
    auto table = [](int number) { return Failure{number, runtimeErrorText(number)}; };
    // The failure's own number and text are kept, even where the text differs from the table's row
    // for that number.
    if (const auto* ours = dynamic_cast<const RuntimeFailure*>(&e)) return {ours->number(), ours->text()};
    // The casts also match derived types, so std::bad_array_new_length reads as out of memory too.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return table(kErrOutOfMemory);
    if (dynamic_cast<const std::overflow_error*>(&e)) return table(kErrOverflow);
    if (dynamic_cast<const std::out_of_range*>(&e)) return table(kErrSubscript);
    if (dynamic_cast<const std::domain_error*>(&e)) return table(kErrDivisionByZero);
    if (dynamic_cast<const std::invalid_argument*>(&e)) return table(kErrTypeMismatch);
    // Whatever matched no row, such as a std::length_error, keeps its what() text, read as UTF-8,
    // under number 5.
    return {kErrInvalidCall, QString::fromUtf8(e.what())};
}

Failure currentFailure() {
    try {
        // Rethrowing lets the handlers below see the exception's type. With none being handled,
        // this throw would call std::terminate.
        throw;
    } catch (const std::exception& e) {
        return failureOf(e);
    } catch (...) {
        // A thrown int, for example, has no what() to read.
        return {kErrInvalidCall, unexpectedFailureText()};
    }
}

QString failureText(const std::exception& e) { return failureOf(e).text; }

QString currentFailureText() { return currentFailure().text; }

}  // namespace platform
