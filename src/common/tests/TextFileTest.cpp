#include "common/platform/TextFile.h"
#include "common/platform/TextLineReader.h"

#include "common/tests/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::CodePage;

namespace {

class TextFileTest : public ::testing::Test, protected ScratchFolder {};

}  // namespace

TEST(TextFileSplit, LineEndsOfEveryKind) {
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\n", {"one"}},
        {"one\r", {"one"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb", {"a", "", "b"}},  // CR then CRLF: two line ends
        {"a\n\rb", {"a", "", "b"}},    // LF then CR is not one line end
        {"a\n\nb\n", {"a", "", "b"}},
        {" pad \t\r\n", {" pad \t"}},  // nothing but the line end is removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(platform::splitLines(text), c.lines);
        QString joined;
        QStringList bodies;
        for (const platform::TextLine& line : platform::splitLinesKeepingEnds(text)) {
            joined += line.body + line.end;
            bodies.append(line.body);
        }
        EXPECT_EQ(joined, text);
        EXPECT_EQ(bodies, c.lines);
    }
    QStringList ends;
    for (const platform::TextLine& line : platform::splitLinesKeepingEnds("a\nb\rc\r\n\r\rd")) ends.append(line.end);
    EXPECT_EQ(ends, (QStringList{"\n", "\r", "\r\n", "\r", "\r", ""}));
}

TEST_F(TextFileTest, ReadsMixedLineEndsInWindows1252) {
    put("mixed.txt", "uno\r\ndos\nA\xF1o \x80\rcuatro\r\n\r\nfin");
    const auto lines = platform::readTextLines(path("mixed.txt"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{"uno", "dos", QString::fromUtf16(u"Año €"), "cuatro", "", "fin"}));

    const auto text = platform::readText(path("mixed.txt"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromUtf16(u"uno\r\ndos\nAño €\rcuatro\r\n\r\nfin"));
}

TEST_F(TextFileTest, ReadsInTheOemPage) {
    put("oem.txt", "\xA4\xA5\n\x82");
    EXPECT_EQ(platform::readTextLines(path("oem.txt"), CodePage::Oem850),
              (QStringList{QStringLiteral("ñÑ"), QStringLiteral("é")}));
}

TEST_F(TextFileTest, MissingOrUnreadableGivesNothing) {
    EXPECT_FALSE(platform::readTextLines(path("missing.txt")).has_value());
    EXPECT_FALSE(platform::readText(path("missing.txt")).has_value());
    ASSERT_TRUE(QDir(root()).mkdir("folder"));
    EXPECT_FALSE(platform::readTextLines(path("folder")).has_value());
    put("empty.txt", "");
    EXPECT_EQ(platform::readTextLines(path("empty.txt")), QStringList());
}

TEST_F(TextFileTest, WritesEachLineWithCrlf) {
    ASSERT_TRUE(platform::writeTextLines(path("out.txt"), {QStringLiteral("Año"), "", QStringLiteral("Ω and €")}));
    EXPECT_EQ(bytes("out.txt"), QByteArray("A\xF1o\r\n\r\n? and \x80\r\n"));
    // Replacing a longer file leaves nothing of it behind.
    ASSERT_TRUE(platform::writeTextLines(path("out.txt"), {"x"}));
    EXPECT_EQ(bytes("out.txt"), QByteArray("x\r\n"));
    ASSERT_TRUE(platform::writeTextLines(path("out.txt"), {}));
    EXPECT_EQ(bytes("out.txt"), QByteArray());
    ASSERT_TRUE(platform::writeTextLines(path("oem.txt"), {QStringLiteral("ñ€")}, CodePage::Oem850));
    EXPECT_EQ(bytes("oem.txt"), QByteArray("\xA4?\r\n"));
}

TEST_F(TextFileTest, AppendsAndCreates) {
    ASSERT_TRUE(platform::appendTextLines(path("log.txt"), {"first"}));
    ASSERT_TRUE(platform::appendTextLines(path("log.txt"), {QStringLiteral("señal"), "third"}));
    EXPECT_EQ(bytes("log.txt"), QByteArray("first\r\nse\xF1"
                                           "al\r\nthird\r\n"));
    EXPECT_EQ(platform::readTextLines(path("log.txt")), (QStringList{"first", QStringLiteral("señal"), "third"}));
}

TEST_F(TextFileTest, WriteTextKeepsLineEndsAsGiven) {
    ASSERT_TRUE(platform::writeText(path("raw.txt"), QStringLiteral("a\nb\rc\r\n€")));
    EXPECT_EQ(bytes("raw.txt"), QByteArray("a\nb\rc\r\n\x80"));
}

TEST_F(TextFileTest, WritingIntoAMissingFolderFails) {
    const QString nowhere = path("no/such/folder/file.txt");
    EXPECT_FALSE(platform::writeTextLines(nowhere, {"x"}));
    EXPECT_FALSE(platform::appendTextLines(nowhere, {"x"}));
    EXPECT_FALSE(platform::writeText(nowhere, "x"));
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The line reader ends and decodes lines as the whole text's split does,
// also where a line end falls across the reader's 64 KiB reads (a CRLF cut
// in two is one end) and for lines longer than a read.
TEST_F(TextFileTest, LineReaderGivesTheLinesOfTheWholeText) {
    const QByteArray largo(64 * 1024 - 1, 'x');
    const QByteArray casos[] = {
        "",
        "one",
        "one\r\n",
        "one\r",
        "\n",
        "\r\n\r\n",
        "a\nb\rc\r\nd",
        "a\r\r\nb",
        "a\n\rb",
        "a\n\nb\n",
        "A\xF1o \x80\r\nfin",
        largo + "\r\nb",       // the CR ends the first read, its LF starts the next
        largo + "\r",          // and a CR that ends the file
        largo + "x\r\nb",      // the CRLF starts a read
        largo + largo + "yz",  // a line over two reads, without an end
    };
    int n = 0;
    for (const QByteArray& bytes : casos) {
        SCOPED_TRACE(n);
        const QString nombre = QStringLiteral("lineas%1.txt").arg(n++);
        put(nombre, bytes);
        platform::TextLineReader lector(path(nombre));
        ASSERT_TRUE(lector.isOpen());
        QStringList leidas;
        while (const auto linea = lector.next()) leidas << *linea;
        EXPECT_FALSE(lector.failed());
        EXPECT_EQ(leidas, platform::splitLines(platform::decode(bytes)));
        EXPECT_EQ(platform::readTextLines(path(nombre)), leidas);
    }
    platform::TextLineReader ausente(path("missing.txt"));
    EXPECT_FALSE(ausente.isOpen());
    EXPECT_FALSE(ausente.next().has_value());
}

// A file that opens but cannot be read (the process's own memory at address
// 0 answers every read with an I/O error) is a failure, not an empty file.
TEST(TextLineReader, AFileThatFailsToReadIsAFailureNotAnEnd) {
    platform::TextLineReader lector(QStringLiteral("/proc/self/mem"));
    ASSERT_TRUE(lector.isOpen());
    EXPECT_FALSE(lector.next().has_value());
    EXPECT_TRUE(lector.failed());
    EXPECT_FALSE(platform::readTextLines(QStringLiteral("/proc/self/mem")).has_value());
}
