#pragma once
// One value bound to a statement parameter. It holds what SQLite stores:
// Null, a 64-bit integer, a double or text. The system's own types map onto
// those: a truth value is 1 or 0 (a BOOLEAN column reads it back as "S" or
// "N"), a currency amount a whole number when it has no fraction and a
// double otherwise (so that it compares with numeric columns and with the
// results of VAL), a date its "YYYY-MM-DD" text, an object value by its
// memory type.

#include "common/platform/Currency.h"
#include "common/platform/Value.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>

namespace platform {

class SqlValue {
public:
    enum class Type { Null, Integer, Real, Text };

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) SqlValue(T v)
        : type_(Type::Integer),
          integer_(static_cast<std::int64_t>(v)) {}
    SqlValue(bool v) : type_(Type::Integer), integer_(v ? 1 : 0) {}
    SqlValue(double v) : type_(Type::Real), real_(v) {}
    SqlValue(const QString& v) : type_(Type::Text), text_(v) {}
    SqlValue(const char* utf8) : type_(Type::Text), text_(QString::fromUtf8(utf8)) {}
    SqlValue(Currency v);
    SqlValue(const QDate& v);  // a null or invalid date is Null
    SqlValue(const Value& v);

    // Null, bool, integers, double, text and dates of a QVariant; any other
    // type is bound as its text (QVariant::toString).
    static SqlValue fromVariant(const QVariant& v);
    // A number of plain form ("-12", "+3.50": a sign, digits, a point and
    // digits) as SQLite reads the same digits written into a statement: a
    // whole number while it has no point and fits in 64 bits, a double
    // otherwise; so a column stores what it stored when the digits were
    // part of the text. Null for any other text.
    static SqlValue fromNumberText(const QString& text);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    std::int64_t integer() const { return integer_; }
    double real() const { return real_; }
    const QString& text() const { return text_; }

private:
    Type type_ = Type::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    QString text_;
};

}  // namespace platform
