// Upper-casing of names and constants: one character at a time, within
// Windows-1252, never changing a text's length.
#include "common/platform/TextCase.h"
#include "common/platform/TextCodec.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

#include "common/testing/QStringPrinter.h"

TEST(TextCase, CharacterByCharacterWithinAnsi) {
    struct C {
        const char16_t* texto;
        const char16_t* esperado;
    };
    const C casos[] = {
        {u"", u""},
        {u"abc xyz 09_-|", u"ABC XYZ 09_-|"},
        {u"muñoz ibáñez", u"MUÑOZ IBÁÑEZ"},
        {u"straße", u"STRAßE"},          // no "SS": the text keeps its length
        {u"5µm", u"5µM"},                // the Greek capital is not in the page
        {u"œuvre šž ÿ", u"ŒUVRE ŠŽ Ÿ"},  // capitals the page holds above 0x80
        {u"ǆ", u"ǆ"},                    // outside the page: left alone
        {u"\U0001D41A", u"\U0001D41A"},  // a surrogate pair stays as it is
    };
    for (const C& c : casos) {
        const QString t = QString::fromUtf16(c.texto);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(platform::upperCase(t), QString::fromUtf16(c.esperado));
    }
}

// Every character of the page against glibc's one-to-one towupper, an
// independent table: the capital when the page holds it, else the
// character itself; one character in, one character out, always encodable.
TEST(TextCase, EveryAnsiCharacterAgainstTheCLibrary) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int b = 0; b < 256; ++b) {
        const QString c = platform::decode(QByteArray(1, static_cast<char>(b)));
        ASSERT_EQ(c.size(), 1);
        const QString capital(QChar(static_cast<char16_t>(std::towupper(c[0].unicode()))));
        const QString esperado = platform::canEncode(capital) ? capital : c;
        const QString u = platform::upperCase(c);
        EXPECT_EQ(u, esperado) << "byte " << b;
        EXPECT_TRUE(platform::canEncode(u)) << "byte " << b;
    }
}
