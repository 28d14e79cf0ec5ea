// The test Jet writer, checked by mdbtools' own command-line tools, so that
// a fault of the writer cannot hide one of the reader it feeds.

#include "common/testing/JetWriter.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::JetColumn;
using testsupport::JetRow;
using testsupport::JetType;
using testsupport::JetVersion;
using testsupport::JetWriter;

namespace {

// What the tool printed; a test failure when it did not finish cleanly.
QString run(const QString& program, const QStringList& arguments) {
    // Waits without a limit. A program that cannot be started also ends in the failure branch, so
    // the tests fail, and are not skipped, where mdbtools is not installed. The caller then gets
    // an empty text and goes on.
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return QString();
    }
    // The tools' output is taken as UTF-8, which the accented names and values compared below
    // depend on.
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Both formats are given, for dates and for dates with a time, so the output does not hang on the
// tool's defaults.
QString exportOf(const QString& file, const QString& table) {
    return run(QStringLiteral("mdb-export"), {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d"), QStringLiteral("-T"),
                                              QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table});
}

// The order is part of the tests: the header line and the comma-separated fields of the export are
// checked by position.
const std::vector<JetColumn> kTypes = {
    {"NOMBRE", JetType::Text, 40}, {"NUMERO", JetType::Long},    {"ORDEN", JetType::Integer},
    {"CLASE", JetType::Byte},      {"ACTIVO", JetType::Boolean}, {"IMPORTE", JetType::Currency},
    {"TIPO", JetType::Double},     {"ALTA", JetType::Date},      {"NOTAS", JetType::Memo},
};

class JetWriterTest : public ::testing::TestWithParam<JetVersion> {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("prueba.mdb")); }
    // The ASSERT leaves this helper and not the test; the tools then fail on the missing file.
    void write(const JetWriter& w) {
        QString error;
        ASSERT_TRUE(w.write(path(), &error)) << error.toStdString();
    }
};

TEST_P(JetWriterTest, ToolsListTheTablesAndTheirColumns) {
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("PERSONAS"), kTypes, {});
    w.addTable(QStringLiteral("DECLARACIÓN"), {{"NIF", JetType::Text, 9}}, {});
    write(w);
    // With -1 the tool prints one name a line, in the order in which the tables were added.
    EXPECT_EQ(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path()}),
              QStringLiteral("PERSONAS\nDECLARACIÓN\n"));
    const QString ver = run(QStringLiteral("mdb-ver"), {path()}).trimmed();
    EXPECT_EQ(ver, GetParam() == JetVersion::Jet3 ? QStringLiteral("JET3") : QStringLiteral("JET4"));
    const QString schema = run(QStringLiteral("mdb-schema"), {path(), QStringLiteral("access")});
    // Each piece is looked for anywhere in the schema, so order is not checked here. Text sizes
    // must be in characters for both versions: 40, not the 80 bytes of a Jet 4 text.
    for (const char* expected :
         {"[NOMBRE]\t\t\tText (40)", "[NUMERO]\t\t\tLong Integer", "[ORDEN]\t\t\tInteger", "[CLASE]\t\t\tByte",
          "[ACTIVO]\t\t\tBoolean", "[IMPORTE]\t\t\tCurrency", "[TIPO]\t\t\tDouble", "[ALTA]\t\t\tDateTime",
          "[NOTAS]\t\t\tMemo/Hyperlink", "[NIF]\t\t\tText (9)"})
        EXPECT_TRUE(schema.contains(QString::fromUtf8(expected))) << expected << "\n" << schema.toStdString();
}

TEST_P(JetWriterTest, ToolsReadEveryTypeAndEdgeValueBack) {
    // 5001 characters, more than a page in either version, with the ñ last to show that the end is
    // not lost.
    const QString memo = QString(5000, QLatin1Char('m')) + QStringLiteral("ñ");
    JetWriter w(GetParam());
    w.addTable(
        QStringLiteral("PERSONAS"), kTypes,
        {
            {QStringLiteral("Íñigo Ñúñez"), 2147483647, -32768, 255, true, qint64(-123456), 0.125, QDate(1850, 3, 1),
             QStringLiteral("corto")},
            {QVariant(), QVariant(), QVariant(), QVariant(), false, QVariant(), QVariant(), QVariant(), QVariant()},
            {QStringLiteral(""), -1, 7, 0, true, qint64(10000), -2.5, QDate(2023, 12, 31), memo},
        });
    write(w);
    const QStringList lines = exportOf(path(), QStringLiteral("PERSONAS")).split(QLatin1Char('\n'));
    // The header and three rows; the newline at the end adds an empty piece, hence "at least". No
    // value holds a newline, so a line is a row.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("NOMBRE,NUMERO,ORDEN,CLASE,ACTIVO,IMPORTE,TIPO,ALTA,NOTAS"));
    // libmdb prints a date before 1900 wrongly: that one is checked in the
    // file's bytes, as the number of days before 1899-12-30 it must be.
    EXPECT_EQ(lines[1].section(QLatin1Char(','), 0, 6),
              QStringLiteral("\"Íñigo Ñúñez\",2147483647,-32768,255,1,-12.3456,0.125"));
    EXPECT_EQ(lines[1].section(QLatin1Char(','), 8), QStringLiteral("\"corto\""));
    // From 1850-03-01 to 1900-03-01 there are 50 * 365 + 12 = 18262 days, 1900 not being a leap
    // year; 61 fewer reach 1899-12-30, so 18201, negative as it lies before. The eight bytes are
    // searched for in the whole file.
    const double days = -18201.0;
    EXPECT_TRUE(testsupport::fileBytes(path()).contains(QByteArray(reinterpret_cast<const char*>(&days), 8)));
    // Null fields are printed as nothing, and the Boolean as 0.
    EXPECT_EQ(lines[2], QStringLiteral(",,,,0,,,,"));
    // The empty name also prints as nothing, so the export cannot tell it from Null; the reader's
    // own tests do that.
    EXPECT_EQ(lines[3],
              QStringLiteral(",-1,7,0,1,1.0000,-2.5,\"2023-12-31 00:00:00\",\"") + memo + QStringLiteral("\""));
}

TEST_P(JetWriterTest, ManyRowsSpreadOverSeveralDataPages) {
    std::vector<JetRow> rows;
    for (int i = 0; i < 3000; ++i) rows.push_back({QStringLiteral("Persona %1").arg(i), i});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("PERSONAS"), {{"NOMBRE", JetType::Text, 40}, {"NUMERO", JetType::Long}}, rows);
    write(w);
    QFile f(path());
    // Makes sure that the rows really fill many pages, measured in the page size of the version
    // under test.
    EXPECT_GT(f.size(), 20 * w.pageSize());
    const QStringList lines = exportOf(path(), QStringLiteral("PERSONAS")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3001);
    // Both %1 take the same number, so row 42 is "Persona 42",42. The first wrong line ends the
    // test, as thousands could follow it.
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(lines[i + 1], QStringLiteral("\"Persona %1\",%1").arg(i));
}

// Rows longer than 256 bytes: Jet 3 keeps their offsets in one byte each
// and a jump table for each 256 bytes passed. The cases (13 bytes before
// the first text): only the end of the data past 256, a column starting at
// 256 exactly, boundaries passed inside columns, three passed, a short row.
TEST_P(JetWriterTest, LongRowsReadBackWhole) {
    const std::vector<JetColumn> columns = {{"NUMERO", JetType::Long},      {"A", JetType::Text, 255},
                                            {"B", JetType::Text, 255},      {"C", JetType::Text, 255},
                                            {"IMPORTE", JetType::Currency}, {"D", JetType::Text, 20}};
    // In Jet 3, with a byte a character, the 13 bytes are the column count, the Long and the
    // Currency. So 240 ends A at 253 and "fin 0" ends at 258; 243 makes B start at 256; three
    // texts of 255 end at 268, 523 and 778, passing 256, 512 and 768; and 3, 4, 5 stays short.
    const struct {
        int a, b, c;
    } longitudes[] = {{240, 0, 0}, {243, 10, 0},    {200, 200, 200}, {10, 255, 255},
                      {0, 0, 255}, {255, 255, 255}, {3, 4, 5}};
    std::vector<JetRow> rows;
    QStringList expected;
    int n = 0;
    for (const auto& l : longitudes) {
        const QString a(l.a, QLatin1Char('a')), b(l.b, QLatin1Char('b')), c(l.c, QLatin1Char('c'));
        // Each text is one repeated letter of its column, so bytes taken from a neighbour show at
        // once.
        rows.push_back({n, a, b, c, qint64(10000) * n, QStringLiteral("fin %1").arg(n)});
        // mdb-export writes an empty text as nothing at all.
        const auto cell = [](const QString& t) { return t.isEmpty() ? t : QLatin1Char('"') + t + QLatin1Char('"'); };
        // The three texts are filled in by one call. Row 1 gives 1, then 243 a's and 10 b's in
        // quotes, nothing for C, 1.0000 and "fin 1".
        expected << QStringLiteral("%1,%2,%3,%4,%5.0000,\"fin %1\"").arg(n).arg(cell(a), cell(b), cell(c)).arg(n);
        ++n;
    }
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("LARGAS"), columns, rows);
    write(w);
    const QStringList lines = exportOf(path(), QStringLiteral("LARGAS")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(std::size(longitudes)) + 1);
    // An EXPECT, so that every wrong row is listed: which lengths fail tells which boundary is at
    // fault.
    for (int i = 0; i < n; ++i) EXPECT_EQ(lines[i + 1].toStdString(), expected[i].toStdString()) << i;
}

// The euro sign is in Windows-1252 and ł is not, so the second row is the one refused. One such
// text is enough for the whole file: no bytes come back, and the reason is in the error.
TEST(JetWriter, AJet3TextOutsideWindows1252IsRefused) {
    JetWriter w(JetVersion::Jet3);
    w.addTable(QStringLiteral("T"), {{"A", JetType::Text, 10}}, {{QStringLiteral("€ ok")}, {QStringLiteral("ł")}});
    QString error;
    EXPECT_TRUE(w.bytes(&error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// Runs the tests of the fixture for both versions; the refusal above is a plain TEST, tied to Jet
// 3, and runs once.
INSTANTIATE_TEST_SUITE_P(Versions, JetWriterTest, ::testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                         [](const auto& info) { return info.param == JetVersion::Jet3 ? "Jet3" : "Jet4"; });

}  // namespace
