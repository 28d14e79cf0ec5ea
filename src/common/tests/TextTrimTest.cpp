// The runtime's Trim family removes blanks (U+0020) and nothing else.
#include "common/platform/TextTrim.h"

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"

namespace {

// Runs one table of texts through the trimming functions and compares each result with the column
// written for it: both ends, left only or right only. The both-ends column also decides the blank
// check, since a text counts as blank exactly when nothing is left in that column. A second test
// looks at what comparing texts cannot show: whether a null text stays null, and whether an
// untouched text keeps its buffer.
struct Caso {
    const char16_t* texto;
    const char16_t* ambos;
    const char16_t* izquierda;
    const char16_t* derecha;
};

const Caso kCasos[] = {
    {u"", u"", u"", u""},
    {u"   ", u"", u"", u""},
    {u"  a b  ", u"a b", u"a b  ", u"  a b"},
    {u"4801\t", u"4801\t", u"4801\t", u"4801\t"},
    {u"\t 1 \t", u"\t 1 \t", u"\t 1 \t", u"\t 1 \t"},
    {u" \u00A0 ", u"\u00A0", u"\u00A0 ", u" \u00A0"},
    {u"\v\f", u"\v\f", u"\v\f", u"\v\f"},
    {u" x\r\n", u"x\r\n", u"x\r\n", u" x\r\n"},
    {u"\u3000x\u3000", u"\u3000x\u3000", u"\u3000x\u3000", u"\u3000x\u3000"},
};

}  // namespace

TEST(TextTrim, BlanksOnly) {
    for (const Caso& c : kCasos) {
        const QString t = QString::fromUtf16(c.texto);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(platform::trimBlanks(t), QString::fromUtf16(c.ambos));
        EXPECT_EQ(platform::trimBlanks(QStringView(t)), QString::fromUtf16(c.ambos));
        EXPECT_EQ(platform::trimLeftBlanks(t), QString::fromUtf16(c.izquierda));
        EXPECT_EQ(platform::trimRightBlanks(t), QString::fromUtf16(c.derecha));
        EXPECT_EQ(platform::isBlankText(t), QString::fromUtf16(c.ambos).isEmpty());
    }
}

// A text with nothing to trim comes back as it was, a null text too.
TEST(TextTrim, NothingToTrimKeepsTheTextAsItWas) {
    EXPECT_TRUE(platform::trimBlanks(QString()).isNull());
    EXPECT_FALSE(platform::trimBlanks(QStringLiteral("")).isNull());
    EXPECT_FALSE(platform::trimBlanks(QStringLiteral("   ")).isNull());
    const QString nombre = QStringLiteral("Ibáñez Declarante 7");
    const QString recortado = platform::trimBlanks(nombre);
    EXPECT_EQ(recortado, nombre);
    // Equal pointers mean the result still shares the buffer of nombre through QString's implicit
    // sharing, with no copy made. constData() does not detach, so asking for the pointers does not
    // disturb the sharing.
    EXPECT_EQ(recortado.constData(), nombre.constData());
}
