#pragma once
// The one text form in which values leave the database, whatever the
// user's regional settings:
//   - Null: the empty text;
//   - integers: plain digits with a leading "-" ("-12");
//   - decimals: "." as the point, never an exponent, as few digits as give
//     the stored number back ("12.5", "0.0000001", "3" for 3.0);
//   - a column declared DATE: "YYYY-MM-DD"; DATETIME or TIMESTAMP:
//     "YYYY-MM-DD", followed by " HH:MM:SS" when the time is not midnight;
//     TIME: "HH:MM:SS" (dates are stored as such texts; a stored text of
//     another shape comes back as it is);
//   - a column declared BOOLEAN (also BOOL, YESNO, BIT, LOGICAL): "S" for
//     a number other than 0, "N" for 0; a stored text comes back as it is;
//   - text: as stored.
// A column is known by the type its CREATE TABLE declares (through views
// too); an expression has no declared type and reads by its value alone.

#include <QString>

#include <cstdint>

namespace platform {

enum class ColumnKind { Plain, Date, DateTime, Time, Boolean };

// The kind for a declared column type (nullptr or "" for an expression).
ColumnKind columnKindOf(const char* declaredType);

// The text of a decimal number in the form above.
QString decimalText(double value);

// The text of one stored value. `sqliteType` is SQLITE_NULL, SQLITE_INTEGER,
// SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB; `text`/`bytes` is its UTF-8 (or
// blob) content, used for the last two.
QString valueText(int sqliteType, std::int64_t integer, double real, const char* text, int bytes, ColumnKind kind);

}  // namespace platform
