#include "common/platform/TextCase.h"

#include "common/platform/TextCodec.h"

namespace platform {
namespace {

bool inAnsi(QChar c) { return canEncode(QString(c), CodePage::Ansi1252); }

}  // namespace

QString upperCase(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u >= u'a' && u <= u'z') c = QChar(char16_t(u - (u'a' - u'A')));
            continue;
        }
        // QChar::toUpper is the one-to-one mapping: "ß" has none and stays.
        const QChar capital = c.toUpper();
        if (capital != c && inAnsi(c) && inAnsi(capital)) c = capital;
    }
    return out;
}

}  // namespace platform
