/*
 * Turns currency amounts, dates, variants and number texts into one of the four kinds SQLite
 * stores. A conversion sets the type and its matching member, or leaves the default Null when the
 * input holds nothing it can use. The conversions from Value and QVariant only pick a simpler
 * constructor by the type held, so each kind's rule stays in one place.
 */
#include "common/platform/SqlValue.h"

#include <QDateTime>
#include <QMetaType>
#include <QRegularExpression>

namespace platform {

SqlValue::SqlValue(Currency v) {
    // The test runs on the integer units, so it is exact: an amount of 12 becomes Integer 12, 12.5
    // becomes Real 12.5.
    if (v.units() % Currency::kScale == 0) {
        type_ = Type::Integer;
        integer_ = v.units() / Currency::kScale;
    } else {
        type_ = Type::Real;
        real_ = static_cast<double>(v.units()) / static_cast<double>(Currency::kScale);
    }
}

SqlValue::SqlValue(const QDate& v) {
    if (!v.isValid()) return;
    type_ = Type::Text;
    text_ = v.toString(QStringLiteral("yyyy-MM-dd"));
}

SqlValue::SqlValue(const Value& v) {
    switch (memoryTypeOf(v)) {
    case MemoryType::LNG: *this = SqlValue(std::get<std::int32_t>(v)); break;
    case MemoryType::CUR: *this = SqlValue(std::get<Currency>(v)); break;
    case MemoryType::BOO: *this = SqlValue(std::get<bool>(v)); break;
    case MemoryType::STR: *this = SqlValue(std::get<QString>(v)); break;
    }
}

SqlValue SqlValue::fromNumberText(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(text).hasMatch()) return SqlValue();
    // "12" becomes Integer 12. "9223372036854775808" is one past the 64-bit maximum, so toLongLong
    // fails and it becomes a double, as "3.0" does for its point.
    if (!text.contains(u'.')) {
        bool whole = false;
        const qlonglong n = text.toLongLong(&whole);
        if (whole) return SqlValue(static_cast<std::int64_t>(n));
    }
    return SqlValue(text.toDouble());
}

SqlValue SqlValue::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return SqlValue();
    switch (v.metaType().id()) {
    case QMetaType::Bool: return SqlValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong: return SqlValue(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return SqlValue(v.toDouble());
    case QMetaType::QDate: return SqlValue(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid()) return SqlValue();
        // Fixed width with the largest unit first, so comparing the texts follows time order;
        // fractions of a second are dropped.
        return SqlValue(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    default: return SqlValue(v.toString());
    }
}

}  // namespace platform
