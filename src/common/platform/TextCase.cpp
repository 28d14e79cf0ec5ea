#include "common/platform/TextCase.h"

#include "common/platform/TextCodec.h"

namespace platform {
namespace {

bool inAnsi(QChar c) { return canEncode(QString(c), CodePage::Ansi1252); }

}  // namespace

// The capital a character turns into, or the character itself.
static QChar capitalOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= u'a' && u <= u'z' ? QChar(char16_t(u - (u'a' - u'A'))) : c;
    // QChar::toUpper is the one-to-one mapping: "ß" has none and stays.
    const QChar capital = c.toUpper();
    return capital != c && inAnsi(c) && inAnsi(capital) ? capital : c;
}

QString upperCase(const QString& text) {
    // A text already in capitals (most keys and names) is handed back as
    // it is, shared, without a copy.
    qsizetype first = 0;
    while (first < text.size() && capitalOf(text[first]) == text[first]) ++first;
    if (first == text.size()) return text;
    QString out = text;
    for (qsizetype i = first; i < out.size(); ++i) out[i] = capitalOf(out[i]);
    return out;
}

}  // namespace platform
