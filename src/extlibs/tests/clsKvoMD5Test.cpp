// Marking files and checking their marks, on real files.
#include "extlibs/clsKvoMD5.h"

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"
#include "extlibs/tests/TestFiles.h"

#include <functional>

namespace {

// Forty CRLF lines, so index 100, which a test below alters, falls well inside the content. The
// text has letters outside ASCII, which the digest must take as raw file bytes.
QByteArray document() {
    QByteArray bytes;
    for (int i = 0; i < 40; ++i) bytes += "<REG NAME='" + QByteArray::number(i) + "'>Peña & Cía</REG>\r\n";
    return bytes;
}

// Compared word for word with strError() after a failed check, so rewording the message in the
// class breaks the tests here.
const char* const kMismatch = "La clave del fichero no coincide con su contenido.";

// Source files live in dir_ and the program's temporary folder is pointed at temp_, so a path's
// prefix tells a marked copy from the caller's file. boxes_ records message requests, which lets a
// test assert that a box was shown or that none was.
class KvoMD5Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder is saved before it is replaced. TearDown runs before the members are
        // destroyed, so the setting no longer points at temp_ when that directory is removed.
        previousTemp_ = platform::tempFolder();
        platform::setTempFolder(temp_.path());
        file_ = dir_.filePath("body.txt");
        writeAll(file_, document());
    }
    void TearDown() override { platform::setTempFolder(previousTemp_); }

    // Marks file_ on a temporary copy and gives the copy's path.
    QString markedCopy(clsKvoMD5& mark) {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed marking therefore still returns whatever path the object
        // holds, and the caller has to look at it.
        EXPECT_TRUE(mark.booCodificarFichero(file_));
        return mark.strFicheroCodificado();
    }

    QTemporaryDir dir_;
    QTemporaryDir temp_;
    QString previousTemp_;
    QString file_;
    platform::ScopedMessageRecorder boxes_;
};

}  // namespace

TEST_F(KvoMD5Test, MarkThenCheckPasses) {
    clsKvoMD5 mark;
    const QString copy = markedCopy(mark);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(copy.startsWith(temp_.path())) << "a temporary copy";
    EXPECT_EQ(mark.intError(), 0);
    EXPECT_EQ(readAll(file_), document()) << "the caller's file is untouched";
    const QByteArray marked = readAll(copy);
    // The mark line is 35 bytes: the letter Z, 32 hexadecimal digits, then CR and LF. It is
    // appended after the content, whose bytes stay as they were.
    ASSERT_EQ(marked.size(), document().size() + 35);
    EXPECT_EQ(marked.left(document().size()), document());
    EXPECT_EQ(marked.mid(document().size()), "Z" + mark.strMD5().toLatin1() + "\r\n");
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(mark.strMD5()).hasMatch());

    // A second object does the checking, so nothing remembered from the marking can help: the
    // result depends on the file's bytes and the key. strMD5() is the digest computed now,
    // strMarcaFichero() the one read from the file, and a pass needs both to be equal.
    clsKvoMD5 check;
    EXPECT_TRUE(check.booDeCodificarFichero(copy));
    EXPECT_EQ(check.strMD5(), mark.strMD5());
    EXPECT_EQ(check.strMarcaFichero(), mark.strMD5());
    EXPECT_FALSE(check.booClaveIncorrecta());
    EXPECT_EQ(check.strError(), "");
    EXPECT_EQ(readAll(copy), marked) << "checking changes nothing";

    // The marking object knows which copy it made and deletes it on request; the tests call this
    // explicitly after each temporary copy.
    mark.DestruirFicheroTemporal();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(KvoMD5Test, AnyChangeFailsWithTheMismatchCode) {
    // Each case alters either the marked bytes or the checking object's key. The replacements are
    // chosen to differ from what was there: XOR with 1 flips one bit, and the document starts with
    // '<', not 'x'.
    struct Case {
        const char* what;
        std::function<void(QByteArray&, clsKvoMD5&)> change;
    } cases[] = {
        {"one content byte", [](QByteArray& b, clsKvoMD5&) { b[100] = static_cast<char>(b[100] ^ 1); }},
        {"the first content byte", [](QByteArray& b, clsKvoMD5&) { b[0] = 'x'; }},
        {"one digit of the mark",
         [](QByteArray& b, clsKvoMD5&) {
             // The file ends in digit, CR, LF, so size - 3 is the last digit of the mark. Swapping
             // to '0' or '1' keeps it a valid hexadecimal digit, so the failure comes from its
             // value and not from its form.
             char& d = b[b.size() - 3];
             d = d == '0' ? '1' : '0';
         }},
        {"the mark in lower case",
         [](QByteArray& b, clsKvoMD5&) {
             // 34 bytes from the end is the first digit: 32 digits plus CR and LF.
             const QByteArray digits = b.mid(b.size() - 34, 32);
             // With a digest made of decimal digits alone, lower case would change nothing and the
             // case would prove nothing. The assertion leaves the lambda, not the whole test.
             ASSERT_NE(digits, digits.toLower()) << "a digest with letters";
             b.replace(b.size() - 34, 32, digits.toLower());
         }},
        {"the key", [](QByteArray&, clsKvoMD5& check) { check.setStrClave(QStringLiteral("otra clave")); }},
        {"no key", [](QByteArray&, clsKvoMD5& check) { check.setStrClave(QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy is marked for each case, so one alteration cannot carry over into the next.
        clsKvoMD5 mark;
        const QString copy = markedCopy(mark);
        QByteArray bytes = readAll(copy);
        clsKvoMD5 check;
        // The key has to be set before the check runs. The mark was made with the default key, so
        // another key or none gives a different digest over unchanged bytes.
        c.change(bytes, check);
        writeAll(copy, bytes);
        EXPECT_FALSE(check.booDeCodificarFichero(copy));
        // A mismatch has a negative code of its own and sets booClaveIncorrecta(); failures to
        // open or read give positive codes and leave that flag false.
        EXPECT_EQ(check.intError(), -2);
        EXPECT_TRUE(check.booClaveIncorrecta());
        EXPECT_EQ(check.strError(), kMismatch);
        EXPECT_NE(check.strMD5(), check.strMarcaFichero());
        mark.DestruirFicheroTemporal();
    }
}

TEST_F(KvoMD5Test, FailuresToOpen) {
    clsKvoMD5 mark;
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    // Kept to show that a marking which fails to open its file does not disturb the last digest.
    // strMD5() alone therefore does not tell whether the latest call worked.
    const QString digest = mark.strMD5();
    mark.DestruirFicheroTemporal();
    EXPECT_FALSE(mark.booCodificarFichero(dir_.filePath("missing.txt")));
    EXPECT_EQ(mark.intError(), 53);
    EXPECT_EQ(mark.strError(), "Error 53");
    EXPECT_EQ(mark.strMD5(), digest) << "left as it was";
    EXPECT_EQ(mark.strFicheroCodificado(), "");
    EXPECT_FALSE(mark.booDeCodificarFichero(dir_.filePath("missing.txt")));
    EXPECT_EQ(mark.intError(), 53);
    // Three bytes cannot hold a 35-byte mark line. The test asks for a positive code, which
    // separates a read failure from a mismatch.
    writeAll(dir_.filePath("tiny"), "Z12");
    EXPECT_FALSE(mark.booDeCodificarFichero(dir_.filePath("tiny")));
    EXPECT_GT(mark.intError(), 0) << "shorter than a mark line";
    EXPECT_FALSE(mark.booClaveIncorrecta());

    mark.MsgBoxError();
    ASSERT_EQ(boxes_.requests().size(), 1u);
    EXPECT_EQ(boxes_.requests()[0].title, "MD5");
    EXPECT_EQ(boxes_.requests()[0].text, mark.strError());
    // A successful marking clears the error left by the previous call, so the following
    // MsgBoxError() has nothing to show and the count of boxes stays at one.
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    mark.MsgBoxError();
    EXPECT_EQ(boxes_.requests().size(), 1u) << "no box without an error";
    mark.DestruirFicheroTemporal();
}

TEST_F(KvoMD5Test, WithoutTemporaryTheFileItselfIsMarked) {
    clsKvoMD5 mark;
    // Must be set before marking. The file then grows by 35 bytes in place, and
    // strFicheroCodificado() gives the caller's own path.
    mark.booUtilizarTemporal = false;
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    EXPECT_EQ(mark.strFicheroCodificado(), file_);
    EXPECT_EQ(readAll(file_).size(), document().size() + 35);
    // In this mode the same call has to spare the file, since it is the caller's data, and it does
    // so without showing a box.
    mark.DestruirFicheroTemporal();
    EXPECT_TRUE(QFile::exists(file_)) << "nothing deleted";
    clsKvoMD5 check;
    EXPECT_TRUE(check.booDeCodificarFichero(file_));
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(KvoMD5Test, KeyLengthRules) {
    const QString key64(64, QLatin1Char('k'));
    clsKvoMD5 mark;
    // 64 characters is the longest key accepted and fills the key block without padding.
    mark.setStrClave(key64);
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    mark.DestruirFicheroTemporal();
    clsMD5 md5;
    // The copy received the mark, so file_ still holds the bare content and can be digested with a
    // mark length of 0. The digest stays readable after the copy is deleted.
    EXPECT_EQ(mark.strMD5(), md5.DigestFileToHexStr(file_, 0, key64)) << "64 characters used unchanged";

    // One character over the limit. The setter returns nothing, so the refusal shows as a box and
    // as the earlier key still being in force.
    mark.setStrClave(key64 + "x");
    ASSERT_EQ(boxes_.requests().size(), 1u);
    EXPECT_EQ(boxes_.requests()[0].title, "KVO");
    EXPECT_EQ(boxes_.requests()[0].text, "La longitud de la clave no puede ser superior a 64 caracteres.");
    const QString before = mark.strMD5();
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    mark.DestruirFicheroTemporal();
    EXPECT_EQ(mark.strMD5(), before) << "the refused key leaves the previous one";

    mark.setStrClave(QStringLiteral("corta"));
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    mark.DestruirFicheroTemporal();
    // A short key is filled with blanks on the right: 5 characters plus 59 blanks make 64.
    EXPECT_EQ(mark.strMD5(), md5.DigestFileToHexStr(file_, 0, QStringLiteral("corta") + QString(59, ' ')));

    // No key: no key block, so RFC 1321 MD5 where the closings agree.
    writeAll(file_, QByteArray(100, 'q'));
    // 100 bytes leave 36 after one full block, a length at which the class closes its digest as
    // RFC 1321 does. The earlier document would not make the comparison as plain.
    mark.setStrClave(QString());
    ASSERT_TRUE(mark.booCodificarFichero(file_));
    mark.DestruirFicheroTemporal();
    EXPECT_EQ(mark.strMD5(), QCryptographicHash::hash(QByteArray(100, 'q'), QCryptographicHash::Md5).toHex().toUpper());
}

TEST_F(KvoMD5Test, EveryMarkUsesTheBuiltInKey) {
    // Setting a null key removes the key block, which gives a digest to compare with objects whose
    // key is never set.
    clsKvoMD5 unkeyed;
    unkeyed.setStrClave(QString());
    ASSERT_TRUE(unkeyed.booCodificarFichero(file_));
    unkeyed.DestruirFicheroTemporal();

    clsKvoMD5 builtIn;
    ASSERT_TRUE(builtIn.booCodificarFichero(file_));
    builtIn.DestruirFicheroTemporal();
    EXPECT_NE(builtIn.strMD5(), unkeyed.strMD5()) << "a key block by default";
    clsKvoMD5 again;
    ASSERT_TRUE(again.booCodificarFichero(file_));
    again.DestruirFicheroTemporal();
    EXPECT_EQ(again.strMD5(), builtIn.strMD5()) << "one constant for every mark";

    // The constant the receiving service checks with, blank-padded to 64.
    clsMD5 md5;
    EXPECT_EQ(builtIn.strMD5(),
              md5.DigestFileToHexStr(file_, 0, QStringLiteral("Ret560Kvo-MarcaFichero").leftJustified(64, ' ')));

    // Nothing in the environment changes it: a mark the service could not
    // check would still be reported as written.
    qputenv("RETDESK_MARK_KEY", "clave de la instalación");
    // Built after the variable is set, so a read in the constructor would be noticed as well as
    // one during marking.
    clsKvoMD5 withVariable;
    ASSERT_TRUE(withVariable.booCodificarFichero(file_));
    withVariable.DestruirFicheroTemporal();
    qunsetenv("RETDESK_MARK_KEY");
    EXPECT_EQ(withVariable.strMD5(), builtIn.strMD5());
    EXPECT_TRUE(boxes_.requests().empty());
}

// Here there was no marking at all, which differs from marking in place: the call reports through
// a box with an empty title and a text that is not fixed here.
TEST_F(KvoMD5Test, DestroyingWithoutAMarkedCopyShowsTheFailure) {
    clsKvoMD5 mark;
    mark.DestruirFicheroTemporal();
    ASSERT_EQ(boxes_.requests().size(), 1u);
    EXPECT_EQ(boxes_.requests()[0].title, "");
    EXPECT_FALSE(boxes_.requests()[0].text.isEmpty());
}
