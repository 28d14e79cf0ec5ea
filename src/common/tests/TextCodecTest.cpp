/*
 * Checks the tables of Windows-1252 and OEM 850 in both directions. Known pairs come first, then
 * all 256 bytes are decoded and encoded back, and then each byte is compared with the system's
 * iconv as a second source. The remaining tests cover characters that a page lacks, which encode
 * to a question mark, and the oemToAnsi and ansiToOem pair, whose expected results are built with
 * decode.
 */
#include "common/platform/TextCodec.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <set>

using platform::CodePage;
using platform::decode;
using platform::encode;

#include "common/testing/QStringPrinter.h"

namespace {

// These are the names iconv_open knows the pages by; the traces show them too.
const char* pageName(CodePage page) { return page == CodePage::Oem850 ? "CP850" : "CP1252"; }

// The count of 1 makes byte 0 a text of one byte, not an empty one. Where char is signed, 0x80 is
// held as -128 with the same bits.
QByteArray oneByte(int b) { return QByteArray(1, static_cast<char>(b)); }

// glibc's converter, an independent reference for both pages: the UTF-16
// unit it gives for one byte, or nullopt when it calls the byte undefined.
std::optional<char16_t> referenceDecode(CodePage page, int b) {
    // Naming the byte order keeps iconv from writing a byte order mark first, so one character of
    // these pages fills exactly two bytes.
    iconv_t cd = iconv_open("UTF-16LE", pageName(page));
    // iconv_open reports failure as -1, not as null. The nullopt given here looks the same as an
    // undefined byte, so the table test asks referenceAvailable first.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in = static_cast<char>(b);
    unsigned char out[8] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv gives -1 for a byte it cannot convert. Otherwise the bytes written are 8 less outLeft,
    // and only 2, a single UTF-16 unit, is accepted.
    if (rc == static_cast<size_t>(-1) || sizeof out - outLeft != 2) return std::nullopt;
    // The low byte comes first: 0x80 in CP1252 gives AC 20, which is 0x20AC, the euro sign.
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

bool referenceAvailable(CodePage page) {
    iconv_t cd = iconv_open("UTF-16LE", pageName(page));
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

}  // namespace

TEST(TextCodec, KnownMappings) {
    struct Case {
        CodePage page;
        int byte;
        char16_t ch;
    };
    // Characters that cannot be seen in the source, such as the no-break space 0x00A0, are written
    // as numbers. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D decode to the control of the same number,
    // so they too survive the way back.
    const Case cases[] = {
        {CodePage::Ansi1252, 0x41, u'A'},   {CodePage::Ansi1252, 0x80, u'€'},   {CodePage::Ansi1252, 0x8A, u'Š'},
        {CodePage::Ansi1252, 0x96, u'–'},   {CodePage::Ansi1252, 0x9F, u'Ÿ'},   {CodePage::Ansi1252, 0xA0, 0x00A0},
        {CodePage::Ansi1252, 0xBA, u'º'},   {CodePage::Ansi1252, 0xD1, u'Ñ'},   {CodePage::Ansi1252, 0xF1, u'ñ'},
        {CodePage::Ansi1252, 0xFF, u'ÿ'},   {CodePage::Ansi1252, 0x81, 0x0081}, {CodePage::Ansi1252, 0x8D, 0x008D},
        {CodePage::Ansi1252, 0x8F, 0x008F}, {CodePage::Ansi1252, 0x90, 0x0090}, {CodePage::Ansi1252, 0x9D, 0x009D},
        {CodePage::Ansi1252, 0x00, 0x0000}, {CodePage::Oem850, 0x41, u'A'},     {CodePage::Oem850, 0x80, u'Ç'},
        {CodePage::Oem850, 0x82, u'é'},     {CodePage::Oem850, 0xA4, u'ñ'},     {CodePage::Oem850, 0xA5, u'Ñ'},
        {CodePage::Oem850, 0xA7, u'º'},     {CodePage::Oem850, 0xC4, u'─'},     {CodePage::Oem850, 0xD5, u'ı'},
        {CodePage::Oem850, 0xE1, u'ß'},     {CodePage::Oem850, 0xF0, 0x00AD},   {CodePage::Oem850, 0xFE, u'■'},
        {CodePage::Oem850, 0xFF, 0x00A0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << pageName(c.page) << " byte 0x" << std::hex << c.byte);
        const QString decoded = decode(oneByte(c.byte), c.page);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded[0].unicode(), c.ch);
        EXPECT_EQ(encode(QString(QChar(c.ch)), c.page), oneByte(c.byte));
    }
}

TEST(TextCodec, EveryByteRoundTripsToADistinctCharacter) {
    for (CodePage page : {CodePage::Ansi1252, CodePage::Oem850}) {
        SCOPED_TRACE(pageName(page));
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
        const QString text = decode(all, page);
        ASSERT_EQ(text.size(), 256);
        std::set<char16_t> seen;
        for (QChar c : text) seen.insert(c.unicode());
        // With 256 different characters no two bytes share one, so each character has a single
        // byte to go back to.
        EXPECT_EQ(seen.size(), 256u);
        EXPECT_TRUE(platform::canEncode(text, page));
        EXPECT_EQ(encode(text, page), all);
    }
}

TEST(TextCodec, TablesAgreeWithTheSystemConverter) {
    for (CodePage page : {CodePage::Ansi1252, CodePage::Oem850}) {
        SCOPED_TRACE(pageName(page));
        // A system without this converter has nothing to compare with; the skip leaves the whole
        // test, not just this page.
        if (!referenceAvailable(page)) GTEST_SKIP() << "iconv lacks " << pageName(page);
        int undefined = 0;
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            const char16_t ours = decode(oneByte(b), page)[0].unicode();
            if (const std::optional<char16_t> ref = referenceDecode(page, b)) {
                EXPECT_EQ(ours, *ref);
            } else {
                // glibc leaves the five undefined 1252 bytes unmapped; ours are their C1 twins.
                ++undefined;
                EXPECT_EQ(page, CodePage::Ansi1252);
                EXPECT_EQ(ours, char16_t(b));
            }
        }
        // An upper limit and not an exact count, because an iconv that does map those bytes takes
        // the branch above and is compared there. For 850 no byte may be undefined.
        EXPECT_LE(undefined, page == CodePage::Ansi1252 ? 5 : 0);
    }
}

TEST(TextCodec, CharactersOutsideThePageBecomeQuestionMarks) {
    struct Case {
        CodePage page;
        const char16_t* text;
        const char* bytes;
        bool encodable;
    };
    // A hex escape runs on while hex digits follow; the o after \xF1 and the x after \xD800 are
    // none, so both end where they should.
    const Case cases[] = {
        {CodePage::Ansi1252, u"año", "a\xF1o", true},
        {CodePage::Ansi1252, u"Ωmega", "?mega", false},
        {CodePage::Ansi1252, u"ı", "?", false},       // in 850, not in 1252
        {CodePage::Ansi1252, u"\u0080", "?", false},  // 0x80 is the euro sign, not this control
        {CodePage::Ansi1252, u"\u0081\u009D", "\x81\x9D", true},
        {CodePage::Ansi1252, u"a😀b", "a?b", false},     // one character beyond the BMP, one "?"
        {CodePage::Ansi1252, u"\xD800x", "?x", false},  // a lone surrogate
        {CodePage::Oem850, u"€5", "?5", false},
        {CodePage::Oem850, u"Ÿ", "?", false},
        {CodePage::Oem850, u"ñÑ", "\xA4\xA5", true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(encode(text, c.page), QByteArray(c.bytes));
        // The bytes alone cannot tell a replaced character from a real question mark; canEncode
        // can.
        EXPECT_EQ(platform::canEncode(text, c.page), c.encodable);
    }
}

TEST(TextCodec, OemAnsiConversionsRereadTheBytes) {
    // A text holds OEM bytes as the characters those bytes are in 1252.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QString asAnsi = decode(oneByte(b), CodePage::Ansi1252);
        const QString asOem = decode(oneByte(b), CodePage::Oem850);
        // Byte 0xA4 is "¤" in 1252 and "ñ" in 850, so oemToAnsi turns "¤" into "ñ" and ansiToOem
        // turns it back. This holds for all 256 bytes because neither page gives two bytes the
        // same character.
        EXPECT_EQ(platform::oemToAnsi(asAnsi), asOem);
        EXPECT_EQ(platform::ansiToOem(asOem), asAnsi);
    }
    struct Case {
        const char16_t* in;
        const char16_t* oemToAnsi;
        const char16_t* ansiToOem;
    };
    // A character with no byte in the page it is encoded in becomes "?", and that byte is "?" in
    // both pages, so it stays one.
    const Case cases[] = {
        {u"", u"", u""},    {u"Plain 123", u"Plain 123", u"Plain 123"},
        {u"¤", u"ñ", u"Ï"},  // 1252 0xA4 is 850 ñ; "¤" is 850 0xCF, which is 1252 "Ï"
        {u"ñ", u"±", u"¤"},  // 1252 0xF1 is 850 ±; 850 ñ is 0xA4, which is 1252 "¤"
        {u"€", u"Ç", u"?"},  // no euro sign in 850
        {u"ı", u"?", u"Õ"},  // dotless i: 850 only
        {u"Ω", u"?", u"?"},  // in neither page
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(platform::oemToAnsi(in), QString::fromUtf16(c.oemToAnsi));
        EXPECT_EQ(platform::ansiToOem(in), QString::fromUtf16(c.ansiToOem));
    }
}
