#include "common/platform/NumberText.h"

namespace platform {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The blanks the runtime's Val passes over wherever they stand.
bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

QString asPlainText(const DecimalText& n) {
    QString t = n.negative ? QStringLiteral("-") : QString();
    t += n.integerDigits.isEmpty() ? QStringLiteral("0") : n.integerDigits;
    if (!n.fractionDigits.isEmpty()) t += u'.' + n.fractionDigits;
    return t;
}

}  // namespace

DecimalText leadingNumber(const QString& text) {
    DecimalText out;
    bool signSeen = false, pointSeen = false, digitSeen = false;
    for (const QChar c : text) {
        if (isValBlank(c)) continue;
        if (!signSeen && !digitSeen && !pointSeen && (c == u'-' || c == u'+')) {
            signSeen = true;
            out.negative = c == u'-';
            continue;
        }
        if (isAsciiDigit(c)) {
            digitSeen = true;
            (pointSeen ? out.fractionDigits : out.integerDigits) += c;
            continue;
        }
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            signSeen = true;
            continue;
        }
        break;
    }
    if (!digitSeen) out = DecimalText();
    return out;
}

std::optional<DecimalText> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    DecimalText out;
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        out.negative = t[i] == u'-';
        ++i;
    }
    for (; i < t.size() && isAsciiDigit(t[i]); ++i) out.integerDigits += t[i];
    if (i < t.size() && t[i] == u'.') {
        ++i;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) out.fractionDigits += t[i];
    }
    if (i != t.size() || (out.integerDigits.isEmpty() && out.fractionDigits.isEmpty())) return std::nullopt;
    return out;
}

std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding) {
    // Leading zeros carry no magnitude; strip them so that long zero runs
    // do not look like an overflow.
    QString digits = number.integerDigits;
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    std::int64_t whole = 0;
    for (const QChar c : digits) {
        if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, c.unicode() - u'0', &whole))
            return std::nullopt;
    }
    // Compare the fraction with one half, digit by digit.
    int vsHalf = 0;  // -1 below, 0 exactly, +1 above
    const QString& f = number.fractionDigits;
    if (f.isEmpty()) {
        vsHalf = -1;
    } else if (f[0] != u'5') {
        vsHalf = f[0] > u'5' ? 1 : -1;
    } else {
        for (int i = 1; i < f.size(); ++i)
            if (f[i] != u'0') {
                vsHalf = 1;
                break;
            }
    }
    const bool fractionZero = [&] {
        for (const QChar c : f)
            if (c != u'0') return false;
        return true;
    }();
    bool up = false;
    if (!fractionZero) {
        if (vsHalf > 0)
            up = true;
        else if (vsHalf == 0)
            up = rounding == Rounding::HalfAwayFromZero || (whole % 2 != 0);
    }
    if (up && __builtin_add_overflow(whole, 1, &whole)) return std::nullopt;
    return number.negative ? -whole : whole;
}

std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding, std::int64_t minimum,
                                          std::int64_t maximum) {
    const auto v = toWholeNumber(number, rounding);
    if (!v || *v < minimum || *v > maximum) return std::nullopt;
    return v;
}

std::optional<Currency> toCurrency(const DecimalText& number, Rounding rounding) {
    return Currency::parse(asPlainText(number), rounding);
}

}  // namespace platform
