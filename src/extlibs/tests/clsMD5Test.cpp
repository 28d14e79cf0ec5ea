// The digest against the values marks already carry, and against RFC 1321
// MD5 (QCryptographicHash) exactly where the two must agree.
#include "extlibs/clsMD5.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"
#include "common/testing/RaisedFailure.h"

namespace {

// Upper case, because clsMD5 gives its digits in upper case and the comparisons are of text.
QString rfc1321(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// Since 7 is odd, the sequence runs through all 256 byte values before it repeats, so neighbouring
// 64-byte blocks differ and zero and high bytes both occur. It starts 3, 10, 17.
QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return bytes;
}

// Texts of these lengths close as RFC 1321 does.
bool textAgrees(int n) { return !(n % 64 == 56 || (n % 64 >= 57 && n >= 64)); }

// One md5_ object serves a whole test, often for hundreds of digests, so state left over from an
// earlier digest or failure would show up as a wrong value.
class DigestFileTest : public ::testing::Test {
protected:
    // The default name is reused and truncated on each call, so a path from an earlier call then
    // refers to the new bytes; pass a name when two files must coexist. The QFile closes on
    // return, which puts the bytes on disk before the digest reads them.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("data.bin")) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    clsMD5 md5_;
};

}  // namespace

TEST(clsMD5Text, KnownValues) {
    // The lengths 56 and 121 are fixed at values that differ from RFC 1321, because existing marks
    // depend on them. Replacing the class with a standard MD5 would fail here.
    struct Case {
        QString text;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {QString(56, 'a'), "959729528C4D3149AAED8B0ACA8859BB"},   // RFC 1321: 3B0C8AC7...
        {QString(121, 'a'), "5F2AA09B083787F31CFC627C7902789C"},  // RFC 1321: F6ACFCA2...
        {QString(64, 'a'), "014842D480B571495A4A0363793F7367"},
    };
    clsMD5 md5;
    for (const Case& c : cases) EXPECT_EQ(md5.DigestStrToHexStr(c.text), QLatin1String(c.digest)) << c.text.size();
    // Confirms the standard values quoted beside the table, so the difference lies in clsMD5 and
    // not in the reference.
    EXPECT_EQ(rfc1321(QByteArray(56, 'a')), "3B0C8AC703F828B04C6C197006D17218");
    EXPECT_EQ(rfc1321(QByteArray(121, 'a')), "F6ACFCA2D47C87F2B14CA038234D3614");
}

TEST(clsMD5Text, AgreesWithRfc1321ExactlyWhereTheClosingIsTheSame) {
    clsMD5 md5;
    // 260 passes four block boundaries (64, 128, 192, 256), so each remainder is tried both in a
    // first block and after full ones.
    for (int n = 0; n <= 260; ++n) {
        const QString text(n, 'a');
        const QString digest = md5.DigestStrToHexStr(text);
        ASSERT_EQ(digest.size(), 32);
        // By textAgrees, a remainder of 56 differs at any length, while 57 to 63 differ only once
        // a full block came before: 57 agrees, 120 and 121 do not, 128 does. Asserting the
        // inequality as well pins the set of lengths from both sides.
        if (textAgrees(n))
            EXPECT_EQ(digest, rfc1321(QByteArray(n, 'a'))) << n;
        else
            EXPECT_NE(digest, rfc1321(QByteArray(n, 'a'))) << n;
    }
    // The lengths around 56 in the first block, written out because 56 alone differs there.
    for (int n : {55, 57, 63}) EXPECT_EQ(md5.DigestStrToHexStr(QString(n, 'a')), rfc1321(QByteArray(n, 'a'))) << n;
}

TEST(clsMD5Text, CharactersAreTheirWindows1252Bytes) {
    clsMD5 md5;
    // The ñ must become F1 and the euro sign 80. Digesting UTF-8 or the low bytes of the UTF-16
    // codes would give another value.
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("Año €")), rfc1321(QByteArray("A\xF1o \x80")));
    // The five bytes Windows-1252 leaves undefined stand for the C1
    // controls of the same number.
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("\u0081\u008D\u008F\u0090\u009D")),
              rfc1321(QByteArray("\x81\x8D\x8F\x90\x9D")));
}

// A character with no Windows-1252 byte is not digested as a stand-in: the
// failure reaches the caller, with the character named, and a text of the
// same length without it still digests.
TEST(clsMD5Text, ACharacterOutsideWindows1252ReachesTheCallerAsAFailure) {
    // The failure names a code point, not a UTF-16 unit: the surrogate pair in the second case is
    // reported as one U+1F600, while an unpaired surrogate is reported under its own number. With
    // two unsupported letters, as in the last case, the first is named.
    const struct {
        const char* what;
        QString text;
        const char* named;
    } cases[] = {
        {"CJK", QStringLiteral("Nombre \u4E00"), "U+4E00"},
        {"beyond the BMP", QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b"), "U+1F600"},
        {"a lone surrogate", QString(QChar(0xD800)), "U+D800"},
        {"Cyrillic", QStringLiteral("\u0416"), "U+0416"},
        {"Latin Extended-A", QStringLiteral("\u0141\u00F3d\u017A"), "U+0141"},
    };
    clsMD5 md5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The digest is discarded; what matters is that the call ends in a failure instead of
        // returning 32 digits that look valid.
        const auto failure = testsupport::raisedBy([&] { md5.DigestStrToHexStr(c.text); });
        ASSERT_TRUE(failure) << "no failure";
        EXPECT_TRUE(failure->text.startsWith(QStringLiteral("Desbordamiento"))) << failure->text.toStdString();
        EXPECT_TRUE(failure->text.contains(QLatin1String(c.named))) << failure->text.toStdString();
    }
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("abc")), "900150983CD24FB0D6963F7D28E17F72")
        << "the object still works";
}

TEST(clsMD5Steps, DrivenByHandInAnyPiecesGivesTheSameDigest) {
    clsMD5 whole;
    const QString expected = whole.DigestStrToHexStr(QString::fromLatin1(QByteArray(300, 'x')));
    // Sizes on both sides of the 64-byte block and of the 56-byte closing position, so pending
    // bytes are carried over, filled exactly and overrun.
    for (int piece : {1, 7, 56, 63, 64, 65, 299}) {
        clsMD5 md5;
        // The order for use by hand is MD5Init, any number of MD5Update calls, MD5Final, then
        // GetValues.
        md5.MD5Init();
        for (int at = 0; at < 300; at += piece) {
            // mid() shortens the last piece: in steps of 7 it has 6 bytes, in steps of 299 it has
            // 1. The length passed is therefore part.size(), since a length beyond the buffer is
            // refused.
            const QByteArray part = QByteArray(300, 'x').mid(at, piece);
            ASSERT_TRUE(md5.MD5Update(static_cast<qint32>(part.size()), part));
        }
        ASSERT_TRUE(md5.MD5Final());
        EXPECT_EQ(md5.GetValues(), expected) << piece;
    }
    clsMD5 md5;
    md5.MD5Init();
    // The refused call absorbs nothing. The steps below rely on that, as they count from zero on
    // the same object.
    EXPECT_FALSE(md5.MD5Update(5, QByteArray("abc"))) << "more bytes than the buffer holds";
    // A negative length absorbs nothing and takes its size off the count:
    // 3 bytes counted as 1 finish as the byte count 1 with 3 bytes pending.
    ASSERT_TRUE(md5.MD5Update(3, QByteArray("abc")));
    ASSERT_TRUE(md5.MD5Update(-2, QByteArray()));
    ASSERT_TRUE(md5.MD5Final());
    EXPECT_EQ(md5.GetValues(), rfc1321("a")) << "the closing overwrites what the count no longer covers";
}

TEST(clsMD5Steps, RegistersAndRotation) {
    clsMD5 md5;
    EXPECT_EQ(md5.RegisterB(), "0") << "zero before the first initialisation";
    EXPECT_EQ(md5.GetValues(), QString(32, '0'));
    md5.MD5Init();
    // Registers read as signed 32-bit decimals: EFCDAB89 is above 2^31 and so prints as
    // -271733879. GetValues() writes each register with its lowest byte first, which turns
    // 67452301 into 01234567.
    EXPECT_EQ(md5.RegisterA(), "1732584193");
    EXPECT_EQ(md5.RegisterB(), "-271733879");
    EXPECT_EQ(md5.RegisterC(), "-1732584194");
    EXPECT_EQ(md5.RegisterD(), "271733878");
    EXPECT_EQ(md5.GetValues(), "0123456789ABCDEFFEDCBA9876543210");

    // Counts are reduced modulo 32 with the sign kept: 33 becomes 1, 32 becomes 0, -33 becomes -1.
    // A count of zero or below leaves the value alone, so -3 is not a rotation to the right. Bits
    // pushed out at the top return at the bottom: 80000001 by 1 gives 3.
    struct Case {
        qint32 value, bits, result, bitsAfter;
    } cases[] = {
        {1, 33, 2, 1},
        {5, -3, 5, -3},
        {5, 32, 5, 0},
        {5, 0, 5, 0},
        {static_cast<qint32>(0x80000001u), 1, 3, 1},
        {0x12345678, 8, 0x34567812, 8},
        {-1, 31, -1, 31},
        {1, -33, 1, -1},
    };
    for (const Case& c : cases) {
        // Copies, because the call writes the rotated value and the reduced count back into its
        // arguments.
        qint32 value = c.value;
        qint32 bits = c.bits;
        EXPECT_EQ(md5.LongLeftRotate(value, bits), c.result) << c.value << " by " << c.bits;
        EXPECT_EQ(value, c.result);
        EXPECT_EQ(bits, c.bitsAfter);
    }
}

TEST(clsMD5Steps, CountOf2To28BytesCannotBeFinished) {
    clsMD5 md5;
    md5.MD5Init();
    // 2^28 bytes are 2^31 bits, one more than a signed 32-bit number can hold; one byte less is
    // 2^31 - 8 bits and fits. The buffer takes about 256 MB.
    const QByteArray big((1 << 28) - 1, 'a');
    ASSERT_TRUE(md5.MD5Update(static_cast<qint32>(big.size()), big));
    // Reaching the limit is accepted here and refused later by MD5Final, so a caller has to check
    // the result of both.
    ASSERT_TRUE(md5.MD5Update(1, QByteArray("a")));
    const QString before = md5.GetValues();
    EXPECT_FALSE(md5.MD5Final());
    EXPECT_EQ(md5.GetValues(), before) << "nothing finished";
    // A negative length lowers the count by one. That the digest can then be finished shows that
    // the refused MD5Final left the object usable.
    ASSERT_TRUE(md5.MD5Update(-1, QByteArray()));
    EXPECT_TRUE(md5.MD5Final()) << "one byte less can be finished";
}

TEST_F(DigestFileTest, KnownFileValues) {
    // At 56 bytes file and text share the same digest, but at 64 they part: the text form gives
    // the RFC 1321 value and the file form does not.
    EXPECT_EQ(md5_.DigestFileToHexStr(write(QByteArray(56, 'a')), 0), "959729528C4D3149AAED8B0ACA8859BB");
    EXPECT_TRUE(md5_.booProcesoOK());
    EXPECT_EQ(md5_.DigestFileToHexStr(write(QByteArray(64, 'a')), 0), "E03F5782CD04D3C197C9945FCD973CE3");
    EXPECT_EQ(md5_.DigestFileToHexStr(write(QByteArray()), 0), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST_F(DigestFileTest, AgreesWithRfc1321ExactlyWhereTheClosingIsTheSame) {
    for (int n = 0; n <= 260; ++n) {
        const QByteArray bytes = pattern(n);
        const QString digest = md5_.DigestFileToHexStr(write(bytes), 0);
        ASSERT_TRUE(md5_.booProcesoOK());
        // The file form adds one exception to the text rule, a length that is a non-zero multiple
        // of 64. So 0 and 100 agree, while 64 and 128 do not.
        const bool agrees = textAgrees(n) && !(n > 0 && n % 64 == 0);
        if (agrees)
            EXPECT_EQ(digest, rfc1321(bytes)) << n;
        else
            EXPECT_NE(digest, rfc1321(bytes)) << n;
        // Whatever the closing, a file digests as the same bytes as a text...
        // except where the file form drops a full last block.
        if (!(n > 0 && n % 64 == 0)) {
            // Decoding gives the text whose Windows-1252 bytes are the file's bytes, so both forms
            // digest the same input. A separate object keeps md5_ for files.
            clsMD5 text;
            EXPECT_EQ(digest, text.DigestStrToHexStr(platform::decode(bytes))) << n;
        }
    }
}

TEST_F(DigestFileTest, AFullLastBlockIsCountedButNotDigested) {
    // 128 bytes: the first block is digested, the second only counted, so any
    // second block gives the same digest.
    QByteArray one = pattern(128);
    QByteArray other = one;
    // Index 100 lies in the second block (64 to 127) and index 10, changed further down, in the
    // first. Neither byte was 'X' before, so both are real changes.
    other[100] = 'X';
    const QString a = md5_.DigestFileToHexStr(write(one, "one"), 0);
    EXPECT_EQ(md5_.DigestFileToHexStr(write(other, "other"), 0), a);
    other[10] = 'X';
    EXPECT_NE(md5_.DigestFileToHexStr(write(other, "other"), 0), a);
}

TEST_F(DigestFileTest, KeyBlockPrecedesTheContent) {
    const QString key = QStringLiteral("clave de prueba");
    // The 15 characters of the key are followed by 49 blanks. The expected digest treats this
    // block as 64 ordinary bytes placed before the content.
    QByteArray block = key.toLatin1();
    block += QByteArray(64 - block.size(), ' ');
    for (int n = 0; n <= 200; ++n) {
        const QByteArray bytes = pattern(n);
        const QString digest = md5_.DigestFileToHexStr(write(bytes), 0, key);
        ASSERT_TRUE(md5_.booProcesoOK());
        // The key block counts as a full block before the content, so remainders 57 to 63 differ
        // from the start: 57 bytes of content make 121 in all. Zero bytes of content still agree,
        // because the key block itself is digested in full.
        const bool differs = (n % 64 >= 56) || (n > 0 && n % 64 == 0);
        if (differs)
            EXPECT_NE(digest, rfc1321(block + bytes)) << n;
        else
            EXPECT_EQ(digest, rfc1321(block + bytes)) << n;
    }
    const QString content = write(pattern(10));
    // Leaving the key argument out means no key block, which is not the same as passing an empty
    // or null key.
    const QString noKey = md5_.DigestFileToHexStr(content, 0);
    // An empty key is still a key block: 64 blanks.
    EXPECT_EQ(md5_.DigestFileToHexStr(content, 0, QString()), rfc1321(QByteArray(64, ' ') + pattern(10)));
    EXPECT_NE(md5_.DigestFileToHexStr(content, 0, QString()), noKey);
    // Keys are cut at 64 characters; each character gives the low byte of
    // its 16-bit code.
    EXPECT_EQ(md5_.DigestFileToHexStr(content, 0, QString(64, 'k') + "tail"),
              md5_.DigestFileToHexStr(content, 0, QString(64, 'k')));
    // The euro sign is 20AC, so in a key it counts as AC, the same as U+00AC. In a digested text
    // the same character counts as 80; the two conversions must not be merged.
    EXPECT_EQ(md5_.DigestFileToHexStr(content, 0, QStringLiteral("\u20AC")),
              md5_.DigestFileToHexStr(content, 0, QStringLiteral("\u00AC")));
}

TEST_F(DigestFileTest, TrailingMarkIsLeftOutAndReadBack) {
    const QByteArray content = pattern(150);
    const QString digits = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString marked = write(content + "Z" + digits.toLatin1() + "\r\n", "marked");
    // With a mark length of 35 the last 35 bytes of the file stay out of the digest and the 32
    // digits between Z and CR LF are kept. The digest must then equal that of the 150 bytes alone.
    const QString digest = md5_.DigestFileToHexStr(marked, 35, QStringLiteral("k"));
    EXPECT_TRUE(md5_.booProcesoOK());
    EXPECT_EQ(md5_.strMarcaFichero(), digits);
    EXPECT_EQ(digest, md5_.DigestFileToHexStr(write(content, "plain"), 0, QStringLiteral("k")));
    EXPECT_EQ(md5_.strMarcaFichero(), "") << "cleared by the next digest";
}

TEST_F(DigestFileTest, FailuresAreKeptByNumber) {
    // The mark length has its own limits: 65 and -1 are refused although the file has 100 bytes,
    // and 35 is refused for a file of 5. The files are written while the table is built, before
    // the first digest.
    struct Case {
        const char* what;
        QString path;
        qint32 mark;
        qint16 error;
    } cases[] = {
        {"missing file", dir_.filePath("missing"), 0, 53},
        {"empty name", QString(), 0, 52},
        {"a folder", dir_.path(), 0, 75},
        {"file shorter than its mark", write("short", "short"), 35, 62},
        {"mark longer than 64 bytes", write(pattern(100), "long"), 65, 9},
        {"negative mark length", write(pattern(100), "neg"), -1, 5},
    };
    for (const Case& c : cases) {
        // A failure still returns 32 digits, so the returned text cannot be used to detect it;
        // booProcesoOK() has to be asked.
        const QString digest = md5_.DigestFileToHexStr(c.path, c.mark);
        EXPECT_FALSE(md5_.booProcesoOK()) << c.what;
        EXPECT_EQ(md5_.intError(), c.error) << c.what;
        EXPECT_EQ(md5_.strError(), QStringLiteral("Error %1").arg(c.error)) << c.what;
        EXPECT_EQ(digest.size(), 32) << c.what;
    }
    // What was absorbed is still digested: nothing, or the key block alone.
    EXPECT_EQ(md5_.DigestFileToHexStr(dir_.filePath("missing"), 0), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5_.DigestFileToHexStr(dir_.filePath("missing"), 0, QStringLiteral("k")),
              rfc1321("k" + QByteArray(63, ' ')));
    // A good digest after a failed one resets both the flag and the error text.
    md5_.DigestFileToHexStr(write("ok", "ok"), 0);
    EXPECT_TRUE(md5_.booProcesoOK());
    EXPECT_EQ(md5_.strError(), "");
}
