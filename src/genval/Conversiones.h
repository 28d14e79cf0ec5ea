#pragma once
// Conversions of values of any type (QVariant) as the system's callers
// expect them: an invalid QVariant is the empty value (left-out argument,
// missing entry) and reads as "" or 0; a QVariant holding nullptr is the
// null value, which converts to nothing. Texts read numbers in the user's
// regional form first and in the plain form ("." decimal point) second;
// numbers go to whole types by the nearest integer, halves to the even
// neighbour; True counts as -1. A value that does not convert, or does not
// fit, gives nullopt.

#include "common/platform/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace genval {

bool esVacio(const QVariant& v);
bool esNulo(const QVariant& v);

std::optional<QString> aTexto(const QVariant& v);
std::optional<double> aDoble(const QVariant& v);
std::optional<qint32> aEntero32(const QVariant& v);
std::optional<qint16> aEntero16(const QVariant& v);
std::optional<platform::Currency> aMoneda(const QVariant& v);

}  // namespace genval
