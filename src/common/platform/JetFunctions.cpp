/*
 * Gives a SQLite connection the scalar functions and the name collation that
 * registerJetFunctions() lists. A function callback looks at the SQLite type of its arguments,
 * works on their text or number, and leaves a value or an error in the context before it returns.
 * Count arguments go through countArg(), which has already set the error when it answers false, so
 * its caller just returns. The ordering half turns characters into integer weights: SQL reaches
 * them through compareSpanishUtf8(), C++ code through compareSpanish(), and the two must keep
 * giving the same order. The weight table, filled as it is needed, is the one piece of changing
 * state that calls and threads share.
 */
#include "common/platform/JetFunctions.h"

#include "common/platform/DatabaseError.h"
#include "common/platform/NumberText.h"
#include "common/platform/ValueText.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
namespace {

// ---- arguments and results ---------------------------------------------

QString argText(sqlite3_value* v) {
    // The type is taken before sqlite3_value_text() is called, since that call may convert the
    // value in place.
    const int type = sqlite3_value_type(v);
    const char* text = nullptr;
    int bytes = 0;
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        // The text is asked for before its size: sqlite3_value_text() may change the encoding, and
        // the byte count has to be that of the UTF-8 form. Null and numbers leave the pointer null
        // and the size 0.
        text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        bytes = sqlite3_value_bytes(v);
    }
    return valueText(type, sqlite3_value_int64(v), sqlite3_value_double(v), text, bytes, ColumnKind::Plain);
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the buffer they lie in is destroyed
    // when this function returns.
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* ctx, int number) {
    const QByteArray text = DatabaseError::standardMessage(number).toUtf8();
    // SQLite copies an error's text itself, so the local buffer may go. A callback that has set an
    // error must not set a result after it, as that would clear the error.
    sqlite3_result_error(ctx, text.constData(), static_cast<int>(text.size()));
}

// A count argument: rounded half to even; false (and the error set) when
// it is Null or negative, or below `minimum`.
bool countArg(sqlite3_context* ctx, sqlite3_value* v, std::int64_t minimum, std::int64_t* out) {
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        resultError(ctx, DatabaseError::kInvalidUseOfNull);
        return false;
    }
    // A text count is converted by SQLite, so one with no leading number counts as 0: valid for a
    // length, refused for a start. Ties go to the even side under the default rounding mode: 2.5
    // gives 2 and 3.5 gives 4.
    const double d = std::nearbyint(sqlite3_value_double(v));
    // Written as a negated >= so that a NaN is refused too. The upper limit, the largest 32-bit
    // signed integer, keeps the cast below within range.
    if (!(d >= static_cast<double>(minimum)) || d > 2147483647.0) {
        resultError(ctx, DatabaseError::kInvalidArgument);
        return false;
    }
    *out = static_cast<std::int64_t>(d);
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The value 0 to 15 of a hexadecimal digit, -1 for any other character; isNumericText() also uses
// it for octal by comparing the value with the radix.
int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ---- VAL -----------------------------------------------------------------

void jetVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER:
    // A number goes back as the same SQLite value, so an integer stays an integer and no digits
    // are lost by way of text.
    case SQLITE_FLOAT: sqlite3_result_value(ctx, v); return;
    default: break;
    }
    const char* raw = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const DecimalText number = leadingNumber(QString::fromUtf8(raw, sqlite3_value_bytes(v)));
    // A text without decimals is tried as an integer first. When toWholeNumber() gives nothing,
    // the same digits go on to the conversion to double below.
    if (number.fractionDigits.isEmpty()) {
        if (const auto whole = toWholeNumber(number, Rounding::HalfToEven)) {
            sqlite3_result_int64(ctx, *whole);
            return;
        }
    }
    // The number is spelled again from its parsed parts, so that from_chars sees nothing but a
    // sign, digits and a point. Missing whole digits become "0": a text that gave just the
    // decimals 5 is spelled "0.5".
    std::string text = number.negative ? "-" : "";
    text += number.integerDigits.isEmpty() ? std::string("0") : number.integerDigits.toStdString();
    if (!number.fractionDigits.isEmpty()) text += "." + number.fractionDigits.toStdString();
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    // from_chars ignores the locale, so "." is the point on every machine. It reports a value
    // outside the range of a double through ec, and that ends the statement with an error instead
    // of giving an infinity.
    if (r.ec != std::errc() || !std::isfinite(d)) {
        sqlite3_result_error(ctx, "Desbordamiento", -1);
        return;
    }
    sqlite3_result_double(ctx, d);
}

// ---- ISNUMERIC -----------------------------------------------------------

bool isNumericText(const QByteArray& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    if (b == e) return false;
    const QByteArray s = text.mid(b, e - b);
    const qsizetype n = s.size();
    qsizetype p = 0;
    if (s[0] == '&') {
        p = 1;
        // "&" without a letter, or with O, means octal; H means hexadecimal. "&H1F" is accepted,
        // "&18" is not because 8 is no octal digit, and a prefix with no digits after it is
        // refused.
        int radix = 8;
        if (p < n && (s[p] == 'H' || s[p] == 'h'))
            radix = 16, ++p;
        else if (p < n && (s[p] == 'O' || s[p] == 'o'))
            ++p;
        if (p == n) return false;
        for (; p < n; ++p) {
            const int d = hexDigit(s[p]);
            if (d < 0 || d >= radix) return false;
        }
        return true;
    }
    // One sign, and blanks may stand between it and the digits: "- 12" is numeric.
    if (s[p] == '+' || s[p] == '-') {
        ++p;
        while (p < n && isBlank(s[p])) ++p;
    }
    // Counts of digits before and after the comma. Their values are not needed, only that there is
    // at least one digit in all: "1," and ",5" pass, "," does not.
    int whole = 0, fraction = 0;
    while (p < n) {
        if (isDigit(s[p]))
            ++whole;
        else if (s[p] != '.' || whole == 0)
            break;  // "." groups thousands, after a digit only
        ++p;
    }
    if (p < n && s[p] == ',') {
        ++p;
        while (p < n && isDigit(s[p])) ++fraction, ++p;
    }
    if (whole + fraction == 0) return false;
    // An exponent needs at least one digit after its optional sign, so "1E5" and "1D-3" pass while
    // "1E" and "1E+" do not.
    if (p < n && (s[p] == 'E' || s[p] == 'e' || s[p] == 'D' || s[p] == 'd')) {
        ++p;
        if (p < n && (s[p] == '+' || s[p] == '-')) ++p;
        if (p == n || !isDigit(s[p])) return false;
        while (p < n && isDigit(s[p])) ++p;
    }
    return p == n;
}

void jetIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    int result = 0;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: result = 1; break;
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        // fromRawData() wraps SQLite's own bytes without copying them; they stay valid for this
        // call, and nothing keeps the array after it.
        result = isNumericText(QByteArray::fromRawData(text, sqlite3_value_bytes(v))) ? 1 : 0;
        break;
    }
    default: break;
    }
    sqlite3_result_int(ctx, result);
}

// ---- text functions --------------------------------------------------------

void jetUCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // argText() puts a number in its fixed text form first, so the result is text even when the
    // argument was a number. Qt's case mapping does not depend on the locale.
    resultText(ctx, argText(argv[0]).toUpper());
}

void jetLCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toLower());
}

void jetLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::int64_t n = 0;
    // The count is checked before the text, so a Null or negative count is an error even when the
    // text is Null.
    if (!countArg(ctx, argv[1], 0, &n)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // A count beyond the length gives the whole text, as QString::left() does; RIGHT behaves
    // alike.
    resultText(ctx, argText(argv[0]).left(n));
}

void jetRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::int64_t n = 0;
    if (!countArg(ctx, argv[1], 0, &n)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).right(n));
}

void jetMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The length stays -1 when there is no third argument, which QString::mid() takes as "to the
    // end". countArg() refuses negative lengths, so a caller's own value cannot be mistaken for
    // it.
    std::int64_t start = 0, length = -1;
    if (!countArg(ctx, argv[1], 1, &start)) return;
    if (argc > 2 && !countArg(ctx, argv[2], 0, &length)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString s = argText(argv[0]);
    // SQL counts from 1 and QString from 0: MID('abcdef', 2, 3) becomes mid(1, 3) and gives 'bcd'.
    // A start past the end gives an empty text, not an error.
    resultText(ctx, start > s.size() ? QString() : s.mid(start - 1, length));
}

void jetLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // QString counts UTF-16 units, so a character above U+FFFF counts as two. LEFT, RIGHT and MID
    // count in the same units.
    sqlite3_result_int64(ctx, argText(argv[0]).size());
}

void jetNz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Values are handed on with their own type, so a number stays a number. A Null second argument
    // comes back as Null.
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
    if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

// ---- FORMAT ----------------------------------------------------------------

// `digits` (decimal digits of a non-negative number, "." optional) rounded
// half away from zero to `decimals` places.
QString roundDecimal(const QString& digits, int decimals) {
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = digits.section(QLatin1Char('.'), 1);
    if (fraction.size() <= decimals)
        return whole + QLatin1Char('.') + fraction.leftJustified(decimals, QLatin1Char('0'));
    const bool up = fraction[decimals] >= QLatin1Char('5');
    // Whole part and kept decimals are joined into one run of digits so that a carry crosses the
    // point by itself; the point goes back in at the end, counted from the right.
    QString kept = whole + fraction.left(decimals);
    if (up) {
        qsizetype i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        // The carry ran off the front, every kept digit having been 9: "9.96" to one place goes
        // from "99" to "00" and then "100", which is cut as "10.0".
        if (i < 0) kept.prepend(QLatin1Char('1'));
    }
    return kept.left(kept.size() - decimals) + QLatin1Char('.') + kept.right(decimals);
}

// Reads the mask into digit counts, rounds, then trims and pads. Returns false, with `out`
// untouched, for a mask with a second point or any character other than "0", "#" and ".", which
// lets jetFormat() try it as a date mask.
bool formatNumber(double value, const QString& mask, QString* out) {
    int minWhole = 0, minDecimals = 0, maxDecimals = 0;
    bool point = false;
    for (QChar c : mask) {
        if (c == QLatin1Char('.')) {
            if (point) return false;
            point = true;
        } else if (c == QLatin1Char('0')) {
            point ? (++minDecimals, ++maxDecimals) : ++minWhole;
        } else if (c == QLatin1Char('#')) {
            // Before the point "#" asks for nothing, since whole digits are never cut off; after
            // it, it allows one more decimal without requiring it.
            if (point) ++maxDecimals;
        } else {
            return false;
        }
    }
    const bool negative = value < 0;
    // Rounding goes to the most decimals the mask allows; the loop below then drops trailing zeros
    // down to the number it requires. With "0.0#", 1.5 becomes "1.50" and then "1.5".
    const QString rounded = roundDecimal(decimalText(std::fabs(value)), maxDecimals);
    QString whole = rounded.section(QLatin1Char('.'), 0, 0);
    QString fraction = rounded.section(QLatin1Char('.'), 1);
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    // Without a "0" before the point a zero whole part is not written: 0.5 under "#.##" gives
    // ".5". If that leaves nothing at all, as with 0 itself, the text falls back to "0" below.
    if (whole == QLatin1String("0") && minWhole == 0) whole.clear();
    whole = whole.rightJustified(minWhole, QLatin1Char('0'));
    QString text = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    if (text.isEmpty()) text = QStringLiteral("0");
    // The sign is decided on the rounded text, so -0.004 under "0.00" gives "0.00" and not
    // "-0.00".
    bool allZero = true;
    for (QChar c : text)
        if (c != QLatin1Char('0') && c != QLatin1Char('.')) allZero = false;
    *out = (negative && !allZero) ? QLatin1Char('-') + text : text;
    return true;
}

bool formatDate(const QString& date, const QString& mask, QString* out) {
    // Only the length and the two hyphens are checked. Anything after the tenth character, such as
    // a time, is left out of the result.
    if (!(date.size() >= 10 && date[4] == QLatin1Char('-') && date[7] == QLatin1Char('-'))) return false;
    const QString year = date.left(4), month = date.mid(5, 2), day = date.mid(8, 2);
    QString text;
    bool any = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask[i].toLower();
        // The mask is taken in runs of the same letter, upper and lower case alike: for
        // 2024-03-05, "dd/mm/yyyy" gives "05/03/2024" and "d/m/yy" gives "5/3/24".
        qsizetype run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == c) ++run;
        if (c == QLatin1Char('d') && run <= 2) {
            text += run == 2 ? day : QString::number(day.toInt());
        } else if (c == QLatin1Char('m') && run <= 2) {
            text += run == 2 ? month : QString::number(month.toInt());
        } else if (c == QLatin1Char('y') && (run == 2 || run == 4)) {
            // A run length that has no meaning here, such as "ddd" or "yyy", falls through to the
            // letter test below and refuses the whole mask.
            text += run == 4 ? year : year.right(2);
        } else if (c.isLetterOrNumber()) {
            return false;
        } else {
            text += mask.mid(i, run);
            i += run;
            continue;
        }
        any = true;
        i += run;
    }
    // A mask of separators alone names no part of the date, so it is refused and the caller gives
    // the fixed form.
    if (!any) return false;
    *out = text;
    return true;
}

void jetFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString text = argText(v);
    const QString mask = argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL ? argText(argv[1]) : QString();
    QString out;
    if (!mask.isEmpty()) {
        bool isNumber = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
        double number = sqlite3_value_double(v);
        // A text counts as a number when all of it, blanks at the ends aside, reads as one: "12.5"
        // does, while "12,5" and "2024-03-05" do not. The date goes on to formatDate().
        if (!isNumber) {
            bool ok = false;
            number = text.trimmed().toDouble(&ok);  // the C form: "." as the point
            isNumber = ok;
        }
        // The number reading comes before the date reading. When neither accepts the value and
        // mask, or the mask is empty or Null, the fixed text below is the result.
        if (isNumber && formatNumber(number, mask, &out)) return resultText(ctx, out);
        if (formatDate(text, mask, &out)) return resultText(ctx, out);
    }
    resultText(ctx, text);
}

// ---- ESNOCASE ----------------------------------------------------------------

// Weight of each UTF-16 code unit: twice the base letter after case folding
// and removing accents; "ñ" one more than "n", so it sorts between n and o.
std::uint32_t weightFromUnicode(std::uint32_t cp) {
    QChar c(static_cast<char16_t>(cp));
    // Half of a surrogate pair has no letter to reduce to, so it keeps its own doubled value.
    if (c.isSurrogate()) return cp * 2;
    // Tested before the accents are removed, which would turn it into a plain "n". Doubling leaves
    // the odd numbers free for it: n is 220, ñ is 221 and o is 222.
    if (cp == 0x00F1 || cp == 0x00D1) return 'n' * 2 + 1;
    // Repeated because a letter with two marks comes apart one mark at a time: "ế" gives "ê", then
    // "e". Compatibility forms such as ligatures are not taken apart.
    while (c.decompositionTag() == QChar::Canonical) {
        const QString d = c.decomposition();
        if (d.isEmpty() || d[0] == c) break;
        c = d[0];
    }
    return static_cast<std::uint32_t>(c.toCaseFolded().unicode()) * 2;
}

// The weights are worked out a block of 256 code units at a time, the first
// time a text of that block is compared: the program's texts touch a few
// blocks, and working out all 65,536 weights cost a millisecond of every
// start. A block is published whole; two threads that work out the same
// block at once keep the first and drop the second, which is the same.
using WeightBlock = std::array<std::uint32_t, 256>;

// Owns the blocks it has published. A slot goes from null to a filled block once and does not
// change again before destruction, so a reader may use a block without a lock. of() takes values
// below 0x10000, since the high byte is the index of the slot.
class Weights {
public:
    ~Weights() {
        for (std::atomic<const WeightBlock*>& b : blocks_) delete b.load(std::memory_order_acquire);
    }
    std::uint32_t of(std::uint32_t cp) {
        std::atomic<const WeightBlock*>& slot = blocks_[cp >> 8];
        // Pairs with the exchange below: a thread that sees the pointer also sees all 256 weights
        // written before it was published.
        const WeightBlock* block = slot.load(std::memory_order_acquire);
        if (!block) {
            auto made = std::make_unique<WeightBlock>();
            for (std::uint32_t i = 0; i < 256; ++i) (*made)[i] = weightFromUnicode((cp & 0xFF00u) | i);
            const WeightBlock* expected = nullptr;
            // On success the array takes ownership, hence the release(). On failure the exchange
            // has put the other thread's block in `expected`, and the unique_ptr deletes this one.
            if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
                block = made.release();
            else
                block = expected;
        }
        return (*block)[cp & 0xFFu];
    }

private:
    std::array<std::atomic<const WeightBlock*>, 256> blocks_{};
};

std::uint32_t weightOf(std::uint32_t cp) {
    // Built on first use, under the language's guarantee that one thread initialises it while
    // others wait. Code points above U+FFFF do not touch the table: they weigh twice their value,
    // with no folding.
    static Weights weights;
    return cp < 0x10000 ? weights.of(cp) : cp * 2;
}

// The code points of UTF-8 text; a malformed byte stands for itself.
class Utf8CodePoints {
public:
    Utf8CodePoints(const void* text, int length) : p_(static_cast<const unsigned char*>(text)), end_(p_ + length) {}
    bool atEnd() const { return p_ >= end_; }
    const unsigned char* position() const { return p_; }
    // Must not be called at the end. It moves past a whole sequence only once each continuation
    // byte has been checked; otherwise it moves one byte, so a walk always advances and never
    // reads beyond end_.
    std::uint32_t next() {
        const unsigned char b = *p_++;
        if (b < 0x80) return b;
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra == 0 || end_ - p_ < extra) return b;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three bytes to follow. "ñ" is C3 B1: 0xC3 leaves 3, and 3 shifted by 6 with 0x31 added
        // is 0xF1.
        std::uint32_t cp = b & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            if ((p_[i] & 0xC0) != 0x80) return b;
            cp = (cp << 6) | (p_[i] & 0x3F);
        }
        p_ += extra;
        return cp;
    }

private:
    const unsigned char* p_;
    const unsigned char* end_;
};

// The code points of a QString; a lone surrogate stands for itself.
class Utf16CodePoints {
public:
    explicit Utf16CodePoints(const QString& text) : text_(text) {}
    bool atEnd() const { return i_ >= text_.size(); }
    std::uint32_t next() {
        const QChar c = text_[i_++];
        if (c.isHighSurrogate() && i_ < text_.size() && text_[i_].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text_[i_++]);
        return c.unicode();
    }

private:
    // A reference, not a copy: the text has to outlive the walk, as the arguments of
    // compareSpanish() do.
    const QString& text_;
    qsizetype i_ = 0;
};

// The one comparison behind the collation and compareSpanish(): weight by
// weight, and a text that is a prefix of the other first.
template <typename A, typename B>
int compareWeights(A a, B b) {
    while (!a.atEnd() && !b.atEnd()) {
        const std::uint32_t wa = weightOf(a.next()), wb = weightOf(b.next());
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (!a.atEnd()) return 1;
    if (!b.atEnd()) return -1;
    return 0;
}

// The weight of each ASCII byte, the same as weightFromUnicode() gives it:
// twice the lower-case letter.
constexpr std::array<std::uint32_t, 128> kAsciiWeights = [] {
    std::array<std::uint32_t, 128> w{};
    // Has to match weightFromUnicode(), or a letter would weigh differently beside an ASCII
    // character than beside an accented one. "N" is 78, lowered to 110 and doubled to 220.
    for (std::uint32_t c = 0; c < 128; ++c) w[c] = (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) * 2;
    return w;
}();

// The collation is most of a sorted query's time, and the program's texts
// are nearly all ASCII: two ASCII bytes are weighed straight from the
// table, and only where either text has a wider character is a code point
// decoded and weighed. Both roads give every character the same weight.
int compareSpanishUtf8(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    const unsigned char* const endA = pa + lengthA;
    const unsigned char* const endB = pb + lengthB;
    while (pa < endA && pb < endB) {
        const unsigned ca = *pa, cb = *pb;
        std::uint32_t wa, wb;
        // The OR is below 0x80 just when both bytes are ASCII. Equal bytes have equal weights, so
        // they are passed over without a look at the table.
        if ((ca | cb) < 0x80) {
            ++pa;
            ++pb;
            if (ca == cb) continue;
            wa = kAsciiWeights[ca];
            wb = kAsciiWeights[cb];
        } else {
            Utf8CodePoints ua(pa, static_cast<int>(endA - pa)), ub(pb, static_cast<int>(endB - pb));
            wa = weightOf(ua.next());
            wb = weightOf(ub.next());
            // The two sides may advance by different amounts: "Á" takes two bytes and "a" one, yet
            // both weigh 194 and the walk goes on.
            pa = ua.position();
            pb = ub.position();
        }
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // All weights matched as far as the shorter text goes, so the one with characters left sorts
    // after. Texts that end together are equal to SQLite, even if case or accents differ.
    if (pa < endA) return 1;
    if (pb < endB) return -1;
    return 0;
}

}  // namespace

bool registerJetFunctions(sqlite3* db) {
    struct Function {
        const char* name;
        int args;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    // One row for each accepted argument count: SQLite picks the row by the number of arguments,
    // and a call with another count fails when the statement is prepared. That is why the
    // callbacks read argv[1] or argv[2] only after their count allows it.
    static constexpr Function kFunctions[] = {
        {"VAL", 1, jetVal},       {"ISNUMERIC", 1, jetIsNumeric},
        {"UCASE", 1, jetUCase},   {"LCASE", 1, jetLCase},
        {"LEFT", 2, jetLeft},     {"RIGHT", 2, jetRight},
        {"MID", 2, jetMid},       {"MID", 3, jetMid},
        {"LEN", 1, jetLen},       {"NZ", 1, jetNz},
        {"NZ", 2, jetNz},         {"FORMAT", 1, jetFormat},
        {"FORMAT", 2, jetFormat},
    };
    // Deterministic lets SQLite reuse a result for the same arguments and use the function in an
    // index, so a callback must depend on nothing but its arguments. Innocuous lets views and
    // triggers call it even where the schema is not trusted.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const Function& f : kFunctions)
        if (sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.call, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            return false;
    // Reached only when every function was accepted. A refusal midway returns false and leaves the
    // functions registered so far on the connection.
    return sqlite3_create_collation_v2(db, kSpanishCollation, SQLITE_UTF8, nullptr, compareSpanishUtf8, nullptr) ==
           SQLITE_OK;
}

int compareSpanish(const QString& a, const QString& b) {
    // Walks UTF-16 directly, with no conversion to UTF-8. It gives the collation's order because
    // both take the same weights and put a prefix first; a change to either rule belongs in both.
    return compareWeights(Utf16CodePoints(a), Utf16CodePoints(b));
}

}  // namespace platform
