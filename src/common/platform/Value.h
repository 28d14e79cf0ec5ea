#pragma once
// A typed object value: one of the four memory types of the object
// dictionary. "LNG" 32-bit integer, "CUR" currency, "BOO" truth value,
// "STR" text.

#include "common/platform/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace platform {

enum class MemoryType { LNG, CUR, BOO, STR };

using Value = std::variant<std::int32_t, Currency, bool, QString>;

inline MemoryType memoryTypeOf(const Value& v) { return static_cast<MemoryType>(v.index()); }

inline QString memoryTypeName(MemoryType t) {
    switch (t) {
    case MemoryType::LNG: return QStringLiteral("LNG");
    case MemoryType::CUR: return QStringLiteral("CUR");
    case MemoryType::BOO: return QStringLiteral("BOO");
    case MemoryType::STR: return QStringLiteral("STR");
    }
    return QString();
}
inline QString memoryTypeName(const Value& v) { return memoryTypeName(memoryTypeOf(v)); }

// "LNG", "CUR", "BOO", "STR" (any case, trimmed); nullopt otherwise.
inline std::optional<MemoryType> memoryTypeFromName(const QString& name) {
    const QString n = name.trimmed().toUpper();
    if (n == QLatin1String("LNG")) return MemoryType::LNG;
    if (n == QLatin1String("CUR")) return MemoryType::CUR;
    if (n == QLatin1String("BOO")) return MemoryType::BOO;
    if (n == QLatin1String("STR")) return MemoryType::STR;
    return std::nullopt;
}

// The zero value of a memory type: 0, 0, false, "".
inline Value zeroValue(MemoryType t) {
    switch (t) {
    case MemoryType::LNG: return std::int32_t{0};
    case MemoryType::CUR: return Currency();
    case MemoryType::BOO: return false;
    case MemoryType::STR: return QString();
    }
    return QString();
}

}  // namespace platform
