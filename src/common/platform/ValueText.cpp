/*
 * Turns a stored database value into text, steered by its storage type and by the kind of its
 * column. columnKindOf derives that kind from the declared type, and valueText takes it with the
 * value. Numbers are formatted there or in decimalText, while texts of date and time columns go
 * through dateText, which checks their shape with the small helpers before cutting them. No state
 * is kept between calls.
 */
#include "common/platform/ValueText.h"

#include <QLocale>

#include <sqlite3.h>

#include <cstring>

namespace platform {
namespace {

// A text too short for the run gives false before any character is read. Only the shape counts, so
// "99" passes as a month.
bool digitsAt(const QString& s, qsizetype pos, qsizetype count) {
    if (pos + count > s.size()) return false;
    for (qsizetype i = pos; i < pos + count; ++i)
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9')) return false;
    return true;
}

// "YYYY-MM-DD" at the start of s.
bool startsWithDate(const QString& s) {
    return digitsAt(s, 0, 4) && s.size() >= 10 && s[4] == QLatin1Char('-') && digitsAt(s, 5, 2) &&
           s[7] == QLatin1Char('-') && digitsAt(s, 8, 2);
}

// "HH:MM" or "HH:MM:SS" at pos; the time as "HH:MM:SS", or empty.
QString timeAt(const QString& s, qsizetype pos) {
    if (!(digitsAt(s, pos, 2) && pos + 5 <= s.size() && s[pos + 2] == QLatin1Char(':') && digitsAt(s, pos + 3, 2)))
        return QString();
    // Anything after the seconds is cut: "14:30:15.250" gives "14:30:15", and "14:30" gives
    // "14:30:00".
    if (pos + 8 <= s.size() && s[pos + 5] == QLatin1Char(':') && digitsAt(s, pos + 6, 2)) return s.mid(pos, 8);
    return s.mid(pos, 5) + QLatin1String(":00");
}

QString dateText(const QString& stored, ColumnKind kind) {
    const bool hasDate = startsWithDate(stored);
    const bool hasTime =
        hasDate && stored.size() > 10 && (stored[10] == QLatin1Char(' ') || stored[10] == QLatin1Char('T'));
    // With a date the time starts at 11, after the separator; without one the whole text is tried
    // as a time. So a TIME column holding "2024-03-05 08:15" gives "08:15:00".
    const QString time = hasTime ? timeAt(stored, 11) : (hasDate ? QString() : timeAt(stored, 0));
    switch (kind) {
    case ColumnKind::Date:
        if (hasDate) return stored.left(10);
        break;
    case ColumnKind::DateTime:
        if (hasDate) {
            // Midnight is left out: "2024-03-05T00:00" gives "2024-03-05", while
            // "2024-03-05T14:30" gives "2024-03-05 14:30:00".
            if (time.isEmpty() || time == QLatin1String("00:00:00")) return stored.left(10);
            return stored.left(10) + QLatin1Char(' ') + time;
        }
        break;
    case ColumnKind::Time:
        if (!time.isEmpty()) return time;
        break;
    default: break;
    }
    return stored;
}

}  // namespace

ColumnKind columnKindOf(const char* declaredType) {
    if (!declaredType) return ColumnKind::Plain;
    // The first word of the declaration, upper-cased: "date", "Boolean(1)".
    char word[16];
    std::size_t n = 0;
    // The bound leaves room for the closing zero. A word cut at 15 letters still matches no name,
    // since the longest in the table has nine.
    for (const char* p = declaredType; *p && n + 1 < sizeof word; ++p) {
        const char c = *p;
        if (c >= 'a' && c <= 'z')
            word[n++] = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            word[n++] = c;
        else if (n > 0 || c != ' ')
            break;
    }
    word[n] = '\0';
    static constexpr struct {
        const char* name;
        ColumnKind kind;
    } kKinds[] = {
        {"DATE", ColumnKind::Date},     {"DATETIME", ColumnKind::DateTime}, {"TIMESTAMP", ColumnKind::DateTime},
        {"TIME", ColumnKind::Time},     {"BOOLEAN", ColumnKind::Boolean},   {"BOOL", ColumnKind::Boolean},
        {"YESNO", ColumnKind::Boolean}, {"BIT", ColumnKind::Boolean},       {"LOGICAL", ColumnKind::Boolean},
    };
    for (const auto& k : kKinds)
        if (std::strcmp(word, k.name) == 0) return k.kind;
    return ColumnKind::Plain;
}

QString decimalText(double value) {
    if (value == 0) return QStringLiteral("0");  // also -0.0
    // Format 'f' rules out an exponent, and the shortest precision still reads back as the same
    // double.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString valueText(int sqliteType, std::int64_t integer, double real, const char* text, int bytes, ColumnKind kind) {
    // The value's own storage type decides first, so an integer in a DATE column comes out as
    // plain digits.
    switch (sqliteType) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Boolean) return integer != 0 ? QStringLiteral("S") : QStringLiteral("N");
        return QString::number(integer);
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Boolean) return real != 0 ? QStringLiteral("S") : QStringLiteral("N");
        return decimalText(real);
    default: {
        // The explicit length keeps zero bytes inside the content from ending the text early.
        const QString stored = QString::fromUtf8(text, bytes);
        if (kind == ColumnKind::Date || kind == ColumnKind::DateTime || kind == ColumnKind::Time)
            return dateText(stored, kind);
        return stored;
    }
    }
}

}  // namespace platform
