// Jet files of the Windows editions, read through the platform's reader:
// files written by the test Jet writer (itself checked by mdbtools' tools).

#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"
#include "common/platform/JetDatabaseCopy.h"
#include "common/platform/JetReader.h"
#include "common/platform/Snapshot.h"
#include "common/testing/JetWriter.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::DatabaseError;
using platform::JetColumnType;
using platform::JetFormat;
using platform::JetReader;
using platform::JetTable;
using testsupport::JetColumn;
using testsupport::JetRow;
using testsupport::JetType;
using testsupport::JetVersion;
using testsupport::JetWriter;

namespace {

// The bytes and modification time of a file, to show a read changed nothing.
struct FileState {
    // Bytes and time are both kept because a rewrite with the same content would still move the
    // modification time.
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};
// Reads the whole file as well as its time, so call it while no writer holds the file half
// written.
FileState stateOf(const QString& path) { return {testsupport::fileBytes(path), QFileInfo(path).lastModified()}; }

// The ASSERTs leave only this function: a caller goes on after a failed write, with the test
// already marked as failed. Truncate matters where one path is written again, since a shorter
// content would otherwise keep the tail of the longer one before it. The file is closed on return.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
}

// Every row of a table, its values joined by "|", Null as "<null>".
QStringList rowsOf(const JetReader& jet, const QString& table, DatabaseError* error = nullptr) {
    // A table that does not open is reported, but the walk still goes on, so the caller gets
    // whatever rows and error come out of it.
    JetTable t = jet.openTable(table);
    EXPECT_TRUE(t.isOpen()) << t.error().description().toStdString();
    QStringList rows;
    // The walk ends both after the last row and at a damaged one; the two are told apart by the
    // error looked at below, not by the count of rows.
    while (t.next()) {
        QStringList values;
        // The size is cast to int because the column index of isNull and value is compared and
        // passed as one.
        for (int i = 0; i < int(t.columns().size()); ++i)
            values << (t.isNull(i) ? QStringLiteral("<null>") : t.value(i));
        rows << values.join(QLatin1Char('|'));
    }
    // A caller that passes an error expects damage and judges it itself; without one, an error
    // here fails the test, so that a list cut short is not taken for a whole table.
    if (error)
        *error = t.error();
    else
        EXPECT_EQ(t.error().number(), 0) << t.error().description().toStdString();
    // On an error these are the rows read before it.
    return rows;
}

// A Jet 4 file of one table over a dozen data pages.
QByteArray personsOverManyPages() {
    // The length is what the callers need: they cut two or three 4096-byte pages off the end and
    // still have the front of the file, header included.
    JetWriter w(JetVersion::Jet4);
    std::vector<JetRow> rows;
    for (int i = 0; i < 1500; ++i) rows.push_back({QStringLiteral("Persona %1").arg(i)});
    w.addTable(QStringLiteral("PERSONAS"), {{"NOMBRE", JetType::Text, 40}}, rows);
    QString why;
    const QByteArray bytes = w.bytes(&why);
    // On a failure the empty array is returned all the same, so a caller that indexes into it must
    // check it first.
    EXPECT_FALSE(bytes.isEmpty()) << why.toStdString();
    return bytes;
}

// A column of every type the reader maps.
const std::vector<JetColumn> kEveryType = {
    {"NOMBRE", JetType::Text, 40}, {"NUMERO", JetType::Long},      {"AÑO", JetType::Integer}, {"CLASE", JetType::Byte},
    {"ACTIVO", JetType::Boolean},  {"IMPORTE", JetType::Currency}, {"TIPO", JetType::Double}, {"ALTA", JetType::Date},
    {"NOTAS", JetType::Memo},      {"RATIO", JetType::Single}};

// Runs each TEST_P once per Jet version, taken from GetParam(). A fixture is built anew for each
// run, so files of one test or version are not seen by another.
class JetReaderTest : public ::testing::TestWithParam<JetVersion> {
protected:
    // Removed with its content when the fixture goes.
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("ANTIGUA.MDB")) const { return dir.filePath(name); }
    // As in writeFile, the ASSERT leaves this helper and not the test; a failed write shows again
    // when the test opens the file.
    void write(const JetWriter& w, const QString& file) {
        QString error;
        ASSERT_TRUE(w.write(file, &error)) << error.toStdString();
    }
};

// Writes four rows of chosen edge values, then checks format, table list, columns and the text of
// each value, and last that the file did not change.
TEST_P(JetReaderTest, ReadsEveryColumnTypeAndEdgeValue) {
    // 4505 characters do not fit in one page of either version, even at one byte each, so the memo
    // has to be put together from several; the ñ near the end shows that the last piece is decoded
    // too.
    const QString memo = QString(4500, QLatin1Char('x')) + QStringLiteral("ñ fin");
    JetWriter w(GetParam());
    // Currency is given in ten-thousandths: -123456 reads back as -12.3456 and -5000000 as -500.
    // The least Long is written as a subtraction because 2147483648 does not fit an int. The
    // second row is Null throughout except for the Boolean, which is false; the third has empty
    // texts, which must stay apart from Null.
    w.addTable(QStringLiteral("DECLARANTES"), kEveryType,
               {
                   {QStringLiteral("Íñigo Ñúñez Güemes"), 2147483647, -32768, 255, true, qint64(-123456), 0.125,
                    QDate(1850, 3, 1), memo, 0.1},
                   {QVariant(), QVariant(), QVariant(), QVariant(), false, QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant()},
                   {QStringLiteral(""), -2147483647 - 1, 2026, 0, true, qint64(-5000000), -0.0000001,
                    QDateTime(QDate(2023, 12, 31), QTime(10, 30, 15)), QStringLiteral(""), -2.5},
                   {QStringLiteral("ab"), 0, 0, 0, false, qint64(1234567890123), 1e15, QDate(1899, 12, 29),
                    QStringLiteral("corto"), 3.0},
               });
    write(w, path());
    // Taken before the reader exists, so that opening the file is covered as well as reading it.
    const FileState before = stateOf(path());

    JetReader jet(path());
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString() << " | " << jet.error().detail().toStdString();
    EXPECT_EQ(jet.format(), GetParam() == JetVersion::Jet3 ? JetFormat::Jet3 : JetFormat::Jet4);
    EXPECT_EQ(jet.tableNames(), QStringList{QStringLiteral("DECLARANTES")});

    // The table was added in capitals: finding it by a lower-case name shows that the lookup
    // ignores case.
    JetTable t = jet.openTable(QStringLiteral("declarantes"));
    ASSERT_TRUE(t.isOpen());
    // Names and types are copied into pairs so that one comparison covers both, and the order and
    // number of columns with them.
    std::vector<std::pair<QString, JetColumnType>> columns;
    for (const auto& c : t.columns()) columns.emplace_back(c.name, c.type);
    const std::vector<std::pair<QString, JetColumnType>> expected = {
        {"NOMBRE", JetColumnType::Text}, {"NUMERO", JetColumnType::Long},    {"AÑO", JetColumnType::Integer},
        {"CLASE", JetColumnType::Byte},  {"ACTIVO", JetColumnType::Boolean}, {"IMPORTE", JetColumnType::Currency},
        {"TIPO", JetColumnType::Double}, {"ALTA", JetColumnType::Date},      {"NOTAS", JetColumnType::Memo},
        {"RATIO", JetColumnType::Single}};
    EXPECT_EQ(columns, expected);
    // The same for columns, and beyond ASCII: ñ must match Ñ. The index counts from zero, so the
    // third column is 2.
    EXPECT_EQ(t.columnIndex(QStringLiteral("año")), 2);

    // Fixes the text form of values: Booleans are S or N, doubles have no exponent (1e15 is
    // written out, as is -0.0000001), a date at midnight has no time, and a Single of 0.1 is "0.1"
    // without the digits that widening it to a double would add. Two bars with nothing between
    // them are an empty text.
    EXPECT_EQ(rowsOf(jet, QStringLiteral("DECLARANTES")),
              (QStringList{
                  QStringLiteral("Íñigo Ñúñez Güemes|2147483647|-32768|255|S|-12.3456|0.125|1850-03-01|") + memo +
                      QStringLiteral("|0.1"),
                  QStringLiteral("<null>|<null>|<null>|<null>|N|<null>|<null>|<null>|<null>|<null>"),
                  QStringLiteral("|-2147483648|2026|0|S|-500|-0.0000001|2023-12-31 10:30:15||-2.5"),
                  QStringLiteral("ab|0|0|0|N|123456789.0123|1000000000000000|1899-12-29|corto|3"),
              }));
    // Compared while the reader is still open, so a change made by opening or reading shows here.
    EXPECT_EQ(stateOf(path()), before);
}

TEST_P(JetReaderTest, ReadsRowsOverManyDataPagesAndSeveralTables) {
    std::vector<JetRow> people, returns;
    // The number is padded with zeros to eight digits: 42 gives "00000042Z", nine characters, the
    // full width of the column. Each row differs, so a page skipped or read twice is noticed.
    for (int i = 0; i < 2500; ++i) people.push_back({QStringLiteral("%1Z").arg(i, 8, 10, QLatin1Char('0')), i});
    // The added 1 is the last decimal of a Currency: row 5 holds 50001 and reads as 5.0001, row 0
    // as 0.0001.
    for (int i = 0; i < 700; ++i) returns.push_back({i, qint64(i) * 10000 + 1});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("PERSONAS"), {{"NIF", JetType::Text, 9}, {"ID", JetType::Long}}, people);
    w.addTable(QStringLiteral("DECLARACIONES"), {{"ID", JetType::Long}, {"CUOTA", JetType::Currency}}, returns);
    write(w, path());

    JetReader jet(path());
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString();
    // The tables come in the order they were added.
    EXPECT_EQ(jet.tableNames(), (QStringList{QStringLiteral("PERSONAS"), QStringLiteral("DECLARACIONES")}));
    // Two tables walked side by side do not disturb each other.
    JetTable a = jet.openTable(QStringLiteral("PERSONAS"));
    // Both tables come from the same reader and are open at once, so a position shared between
    // them would give wrong rows below.
    JetTable b = jet.openTable(QStringLiteral("DECLARACIONES"));
    int n = 0;
    // n is both the row expected and the count, and outlives the loop so that the total can be
    // checked.
    for (; a.next(); ++n) {
        ASSERT_EQ(a.value(0), QStringLiteral("%1Z").arg(n, 8, 10, QLatin1Char('0')));
        ASSERT_EQ(a.value(1), QString::number(n));
        // The second table has 700 rows, so it moves along for the first 700 steps and then stays
        // on its last row while the first goes on.
        if (n < 700) {
            ASSERT_TRUE(b.next());
            ASSERT_EQ(b.value(1), QStringLiteral("%1.0001").arg(n));
        }
    }
    // next() is false on damage too; the full count, the exhausted second table and the two zero
    // errors together show that both walks reached their real end.
    EXPECT_EQ(n, 2500);
    EXPECT_FALSE(b.next());
    EXPECT_EQ(a.error().number(), 0);
    EXPECT_EQ(b.error().number(), 0);
}

// The names are crossed on purpose: the Jet file ends in .db and the one in our own form in .MDB,
// so a check by extension would get both wrong.
TEST_P(JetReaderTest, TellsAJetFileByItsHeaderNotItsName) {
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("T"), {{"A", JetType::Long}}, {{1}});
    write(w, path(QStringLiteral("datos.db")));
    ASSERT_TRUE(testsupport::createDatabase(path(QStringLiteral("NUESTRA.MDB")),
                                            QStringLiteral("CREATE TABLE T (A INTEGER);")));
    EXPECT_TRUE(platform::looksLikeJet(path(QStringLiteral("datos.db"))));
    EXPECT_FALSE(platform::looksLikeJet(path(QStringLiteral("NUESTRA.MDB"))));
    // The reader must agree with looksLikeJet and open the file under its odd name.
    EXPECT_TRUE(JetReader(path(QStringLiteral("datos.db"))).isOpen());
}

// The conversion into our own form: every table, and every value reading
// back through our database layer exactly as the Jet reader gave it.
TEST_P(JetReaderTest, AConvertedCopyReadsBackAsTheJetFileDoes) {
    // The values sweep ranges instead of edges: i - 600 runs from -600 to 599, i % 256 over each
    // value of a byte, and the dates pass 1899-12-30, the day Jet counts from, between i = 214 and
    // i = 215. Eighths and quarters are exact in binary, so no rounding enters. Row 7 alone has a
    // long memo.
    std::vector<JetRow> rows;
    for (int i = 0; i < 1200; ++i)
        rows.push_back({QStringLiteral("Ñandú %1").arg(i), i - 600, i % 300, i % 256, i % 2 == 0, qint64(i) * -137,
                        i / 8.0, QDate(1890, 1, 1).addDays(i * 17),
                        i == 7 ? QString(5000, QLatin1Char('m')) : QString(), i / 4.0});
    // A row given no values at all. It needs no expected text here, because the copy is compared
    // with what the reader makes of it.
    rows.push_back({});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("DECLARANTES"), kEveryType, rows);
    // A table without rows must still be created in the copy, with its column; the field names at
    // the end of the test show it.
    w.addTable(QStringLiteral("VACÍA"), {{"A", JetType::Integer}}, {});
    write(w, path());
    const FileState before = stateOf(path());
    const QString copy = path(QStringLiteral("NUESTRA.MDB"));
    const DatabaseError error = platform::convertJetToNewDatabase(path(), copy);
    ASSERT_EQ(error.number(), 0) << error.description().toStdString();
    EXPECT_EQ(stateOf(path()), before);

    JetReader jet(path());
    // The expectation comes from the reader itself, whose values ReadsEveryColumnTypeAndEdgeValue
    // checks against fixed texts; this test shows only that the conversion adds no difference.
    const QStringList expected = rowsOf(jet, QStringLiteral("DECLARANTES"));
    platform::Database db;
    ASSERT_TRUE(db.open(copy, false, true)) << db.lastError().description().toStdString();
    // There is no ORDER BY and the lists are compared by position, so the copy must give back
    // columns and rows in the order of the Jet file.
    platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT * FROM DECLARANTES"));
    ASSERT_TRUE(s.isOpen()) << s.error().description().toStdString();
    QStringList read;
    for (; !s.eof(); s.moveNext()) {
        QStringList values;
        // Null and the separator are written as rowsOf writes them; change one and the other must
        // follow.
        for (int i = 0; i < s.fieldCount(); ++i) values << (s.isNull(i) ? QStringLiteral("<null>") : s.value(i));
        read << values.join(QLatin1Char('|'));
    }
    EXPECT_EQ(read, expected);
    EXPECT_EQ(db.fieldNames(QStringLiteral("VACÍA")), std::optional<QStringList>(QStringList{QStringLiteral("A")}));
}

// A source that fails while it is being converted must be reported as corrupt and leave nothing at
// the destination, where half a database could be taken for a whole one.
TEST(JetConversion, AnUnreadableJetFileLeavesNoCopy) {
    QTemporaryDir dir;
    const QByteArray good = personsOverManyPages();
    const QString source = dir.filePath(QStringLiteral("ROTA.MDB"));
    // Whole pages are dropped, so the length is still a multiple of the page size and cannot by
    // itself give the damage away.
    writeFile(source, good.left(good.size() - 2 * 4096));
    const QString copy = dir.filePath(QStringLiteral("NUESTRA.MDB"));
    const DatabaseError error = platform::convertJetToNewDatabase(source, copy);
    EXPECT_EQ(error.number(), DatabaseError::kCorrupt);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// Long binary values come through as their bytes, whatever their size; a
// Jet 4 text's size is in characters, as a Jet 3 one's; texts do not
// depend on the code page the environment names.
TEST_P(JetReaderTest, LongBinaryValuesAreTheirBytesAndTextsKeepTheirCodePage) {
    // The length is given because the value starts with a zero byte: without it the array would
    // end there and be empty.
    QByteArray small("\x00\x01\xFFOLE", 6);
    QByteArray large;
    // 21511 bytes, more than five pages of 4096. Since 7 is odd, the pattern goes through all 256
    // byte values before it repeats, so zeros and high bytes are covered and a misplaced piece is
    // likely to show.
    for (int i = 0; i < 21 * 1024 + 7; ++i) large.append(char((i * 7) & 0xFF));
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("ADJUNTOS"),
               {{"NOMBRE", JetType::Text, 255}, {"DATOS", JetType::Ole}, {"NOTAS", JetType::Memo}},
               {{QStringLiteral("Bolívar"), small, QStringLiteral("Ñ")},
                {QStringLiteral("Ibáñez"), large, QVariant()},
                {QStringLiteral("vacío"), QVariant(), QString(300, QLatin1Char('z'))}});
    write(w, path());
    // libmdb takes its character sets from these two variables. They name wrong ones while the
    // reader is being built and are removed before the first ASSERT, which could otherwise leave
    // the test with them still set for those that follow.
    qputenv("MDBICONV", "ISO-8859-1");
    qputenv("MDB_JET3_CHARSET", "UTF-8");
    JetReader jet(path());
    qunsetenv("MDBICONV");
    qunsetenv("MDB_JET3_CHARSET");
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString();
    JetTable t = jet.openTable(QStringLiteral("ADJUNTOS"));
    ASSERT_TRUE(t.isOpen());
    ASSERT_EQ(t.columns().size(), 3u);
    // 255 for both versions, though a Jet 4 text can take two bytes a character, 510 in all.
    EXPECT_EQ(t.columns()[0].size, 255);
    EXPECT_EQ(t.columns()[1].type, JetColumnType::Binary);
    struct Row {
        QString name;
        QByteArray bytes;
        // Kept beside the bytes, since an empty array alone would not tell Null from an empty
        // value.
        bool null;
    };
    std::vector<Row> read;
    while (t.next()) read.push_back({t.value(0), t.bytes(1), t.isNull(1)});
    EXPECT_EQ(t.error().number(), 0) << t.error().description().toStdString();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, QStringLiteral("Bolívar"));
    EXPECT_EQ(read[0].bytes, small);
    EXPECT_EQ(read[1].name, QStringLiteral("Ibáñez"));
    // The size is checked apart from the content, so a value cut short is told from one with wrong
    // bytes.
    EXPECT_EQ(read[1].bytes.size(), large.size());
    EXPECT_EQ(read[1].bytes, large);
    EXPECT_TRUE(read[2].null);
}

// A memo whose pages are gone is an error, not an empty text.
TEST_P(JetReaderTest, AMemoWhosePagesAreGoneIsAnError) {
    // One memo is written, its pointer is then broken in the bytes, and the damage must come out
    // as an error when the row is read.
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("NOTAS"), {{"TEXTO", JetType::Memo}}, {{QString(900, QLatin1Char('n'))}});
    QString why;
    QByteArray bytes = w.bytes(&why);
    ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
    // The memo's header in its row: its length (kept in one long-value
    // page), then where that page is: made a page the file does not have.
    const std::uint32_t length = (GetParam() == JetVersion::Jet3 ? 900u : 1800u) | 0x40000000u;
    const QByteArray header(reinterpret_cast<const char*>(&length), 4);
    const qsizetype at = bytes.indexOf(header);
    // Without a match the replacement below would write at a wrong place, so the test stops here.
    ASSERT_GE(at, 0);
    const std::uint32_t nowhere = 0x00FFFF00u;
    // Four bytes replace four, so nothing else in the file moves and the pointer is the one thing
    // damaged.
    bytes.replace(at + 4, 4, QByteArray(reinterpret_cast<const char*>(&nowhere), 4));
    writeFile(path(), bytes);
    JetReader jet(path());
    // The file still opens: a memo is followed when its row is read, not before.
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString();
    DatabaseError error;
    rowsOf(jet, QStringLiteral("NOTAS"), &error);
    EXPECT_EQ(error.number(), DatabaseError::kCorrupt);
    // The detail has to name the column, so that the damage can be found.
    EXPECT_TRUE(error.detail().contains(QStringLiteral("TEXTO"))) << error.detail().toStdString();
}

// Every damaged copy, converted through the child program as the programs
// convert: refused within its bound with an error naming the file the
// user knows, the file as it was, nothing of the conversion left behind.
TEST_P(JetReaderTest, EveryDamagedCopyIsRefusedByTheChildWithinItsBound) {
    std::vector<JetRow> rows;
    for (int i = 0; i < 300; ++i) rows.push_back({QStringLiteral("Persona %1").arg(i), QString(80, QLatin1Char('m'))});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("PERSONAS"), {{"NOMBRE", JetType::Text, 40}, {"NOTAS", JetType::Memo}}, rows);
    w.addTable(QStringLiteral("DECLARANTES"), {{"NIF", JetType::Text, 9}}, {{QStringLiteral("B48000001")}});
    QString why;
    const QByteArray good = w.bytes(&why);
    ASSERT_FALSE(good.isEmpty()) << why.toStdString();
    // The list is derived from a good file of the same version, which is itself converted at the
    // end: a refusal is thus due to the damage and not to what the writer made.
    const std::vector<testsupport::DamagedJet> damaged = testsupport::damagedJetFiles(good, GetParam(), true);
    // Guards the loop: with an empty list it would pass without testing anything.
    ASSERT_GT(damaged.size(), 12u);
    // One folder serves all the cases, so it must be empty again after each.
    QTemporaryDir work;
    QElapsedTimer all;
    all.start();
    for (const testsupport::DamagedJet& d : damaged) {
        SCOPED_TRACE(d.name.toStdString());
        writeFile(path(), d.bytes);
        const FileState before = stateOf(path());
        QElapsedTimer one;
        one.start();
        // The third argument is the name to show the user. The checks below want it, in quotes, in
        // the description, and the real path nowhere in it.
        const platform::ConvertedJetCopy copy(path(), work.path(), QStringLiteral("/datos/del/usuario.mdb"));
        // The bound depends on the size of the file; 2000 ms are added for what surrounds the
        // conversion itself, such as starting and ending the child.
        EXPECT_LT(one.elapsed(), platform::jetConversionBounds(d.bytes.size()).milliseconds + 2000);
        EXPECT_TRUE(copy.path().isEmpty());
        // An empty file has no header to be recognised by, so for that one case "unrecognized
        // format" is accepted as well as "corrupt".
        EXPECT_TRUE(copy.error().number() == DatabaseError::kCorrupt ||
                    (d.bytes.isEmpty() && copy.error().number() == DatabaseError::kUnrecognizedFormat))
            << copy.error().number() << " " << copy.error().description().toStdString();
        EXPECT_TRUE(copy.error().description().contains(QStringLiteral("'/datos/del/usuario.mdb'")))
            << copy.error().description().toStdString();
        EXPECT_FALSE(copy.error().description().contains(path()));
        EXPECT_EQ(stateOf(path()), before);
        // The failed copy is still in scope here, so the folder must have been cleaned by the
        // constructor and not left to the destructor.
        EXPECT_TRUE(QDir(work.path()).isEmpty()) << QDir(work.path()).entryList().join(' ').toStdString();
    }
    // Each answers in well under a second: the reader refuses what libmdb
    // would loop on before libmdb sees it.
    EXPECT_LT(all.elapsed(), qint64(damaged.size()) * 1000);

    // The good file converts, its copy in an owner-only folder.
    writeFile(path(), good);
    const platform::ConvertedJetCopy copy(path(), work.path());
    ASSERT_FALSE(copy.path().isEmpty()) << copy.error().description().toStdString();
    // Looks at the folder that holds the copy: the group's and others' read and write bits must
    // all be off. The owner's bits are masked out and not judged.
    EXPECT_EQ(QFileInfo(QFileInfo(copy.path()).path()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    platform::Database db;
    ASSERT_TRUE(db.open(copy.path(), false, true));
    platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"));
    // The count is compared as text, as value() gives it; 300 is the number of rows written.
    EXPECT_EQ(s.value(0), QStringLiteral("300"));
}

// A Jet file without a table converts into a database without one, which
// opens as any other.
TEST_P(JetReaderTest, AFileWithoutTablesGivesADatabaseThatOpens) {
    // A writer to which no table was added still gives a valid file.
    write(JetWriter(GetParam()), path());
    QTemporaryDir work;
    const platform::ConvertedJetCopy copy(path(), work.path());
    ASSERT_FALSE(copy.path().isEmpty()) << copy.error().description().toStdString();
    platform::Database db;
    ASSERT_TRUE(db.open(copy.path(), true, true)) << db.lastError().description().toStdString();
    EXPECT_TRUE(db.tableNames().isEmpty());
}

// A child that crashes, is killed or passes its time is a damaged file;
// its standard error never reaches the caller's.
TEST(JetConversion, AChildThatCrashesOrHangsIsADamagedFile) {
    // Small shell scripts take the converter's place, one for each way a child can end; then
    // runBounded is tried directly against its time and memory bounds.
    QTemporaryDir dir;
    const QString jet = dir.filePath(QStringLiteral("ANTIGUA.MDB"));
    writeFile(jet, personsOverManyPages());
    // A script that reports a failure prints an error number on the first line and the text after
    // it, then exits with a code other than 0. "why" is what must reach the description: that
    // text, the signal (11 for SEGV, 6 for ABRT), or a phrase for a child that said nothing or
    // left no copy.
    const struct {
        const char* name;
        const char* script;
        const char* why;
    } cases[] = {
        {"crash", "#!/bin/sh\necho ruido >&2\nkill -SEGV $$\n", "señal 11"},
        {"abort", "#!/bin/sh\nkill -ABRT $$\n", "señal 6"},
        {"silent failure", "#!/bin/sh\nexit 3\n", "sin decir por qué"},
        {"says why", "#!/bin/sh\nprintf '3049\\nla tabla X no se puede leer\\n'\nexit 1\n",
         "la tabla X no se puede leer"},
        {"no copy", "#!/bin/sh\nexit 0\n", "no dejó ninguna copia"},
        {"engine refusal", "#!/bin/sh\nprintf '3000\\nduplicate column name: A\\n'\nexit 1\n",
         "duplicate column name: A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString program = dir.filePath(QStringLiteral("conversor"));
        // The script is written and closed before it is run; Linux refuses to execute a file still
        // open for writing.
        writeFile(program, QByteArray(c.script));
        // Write permission stays on because the next case writes its script over this one.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Holds beyond this object and this test, so it is set back after the loop.
        platform::setJetConverterProgram(program);
        QTemporaryDir work;
        const platform::ConvertedJetCopy copy(jet, work.path());
        EXPECT_TRUE(copy.path().isEmpty());
        EXPECT_NE(copy.error().number(), DatabaseError::kNone);
        // No name to show was given, so the description quotes the path of the source itself.
        EXPECT_TRUE(copy.error().description().contains(QStringLiteral("'") + jet + QStringLiteral("'")))
            << copy.error().description().toStdString();
        EXPECT_TRUE(copy.error().description().contains(QString::fromUtf8(c.why)))
            << copy.error().description().toStdString();
        EXPECT_TRUE(QDir(work.path()).isEmpty());
    }
    // Tests run later convert through the real program. The checks in the loop are EXPECTs, which
    // go on after a failure, so this line is still reached.
    platform::setJetConverterProgram(QStringLiteral(RD_PROGRAM_DIR "/jetconvert"));
    // The bound: a child that never ends is killed when it passes it.
    QByteArray output;
    // The child would sleep 30 seconds and is allowed 300 ms; 5 seconds leave room for a slow
    // machine and are still far from a full run.
    QElapsedTimer t;
    t.start();
    const platform::ProcessResult r =
        platform::runBounded(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, QString(), {300, 0}, &output);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(r.timedOut);
    // A child killed for its time counts as crashed as well as timed out.
    EXPECT_TRUE(r.crashed);
#if !defined(__SANITIZE_ADDRESS__)
    // The address-space bound: a child that asks for more fails.
    const platform::ProcessResult big =
        platform::runBounded(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QStringLiteral("b = bytearray(400 * 1024 * 1024); print(len(b))")},
                             QString(), {20000, 256ull << 20}, &output);
    // Shows that the failure comes from the bound and not from a program that could not be run.
    EXPECT_TRUE(big.started);
    EXPECT_FALSE(big.succeeded());
    // 400 * 1024 * 1024, the length the child would print had it got its memory; the bound is 256
    // MiB.
    EXPECT_FALSE(output.contains("419430400"));
#endif
}

// The names give tests ending in /Jet3 and /Jet4 where plain numbers would stand otherwise. Tests
// declared with TEST are not part of this and run once.
INSTANTIATE_TEST_SUITE_P(Versions, JetReaderTest, ::testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                         [](const auto& info) { return info.param == JetVersion::Jet3 ? "Jet3" : "Jet4"; });

// A file that cannot be read is refused with a text a box can show, and
// is left exactly as it was.
TEST(JetReaderRefusal, UnreadableFilesAreRefusedAndLeftAsTheyWere) {
    // Each case is a file with the error number it must give and whether the reader opens it at
    // all; one loop then checks number, text and unchanged state for all of them.
    QTemporaryDir dir;
    const QByteArray good = personsOverManyPages();
    ASSERT_FALSE(good.isEmpty());
    // More than eight pages, so the case that loses three keeps over five, the header among them.
    ASSERT_GT(good.size(), 8 * 4096);

    QByteArray encrypted = good;
    encrypted[0x3E] = char(encrypted[0x3E] ^ 0x5A);  // the hidden database key, no longer zero
    QByteArray ace = good;
    // Fifteen characters over fifteen, so the rest of the header stays where it was and the name
    // alone differs.
    ace.replace(4, 15, "Standard ACE DB");
    ASSERT_TRUE(
        testsupport::createDatabase(dir.filePath(QStringLiteral("ours.mdb")), QStringLiteral("CREATE TABLE T (A);")));

    struct Case {
        const char* name;
        // What counts is a null array, not an empty one: QByteArray("") writes a file of no bytes,
        // while QByteArray() leaves the file already there alone.
        QByteArray content;  // empty: the file is already there
        int number;
        bool opens;  // damage found only when the rows are read
    };
    // The cuts differ in what they leave. 32 bytes still hold the name at offset 4, so the file is
    // known as Jet but corrupt; 1000 bytes less is no whole number of pages and is refused on
    // opening; three whole pages less opens, and fails when the rows are read.
    const std::vector<Case> cases = {
        {"empty.mdb", QByteArray(""), DatabaseError::kUnrecognizedFormat, false},
        {"text.mdb", QByteArray("Esto no es una base de datos.\n"), DatabaseError::kUnrecognizedFormat, false},
        {"ours.mdb", QByteArray(), DatabaseError::kUnrecognizedFormat, false},
        {"ace.mdb", ace, DatabaseError::kUnrecognizedFormat, false},
        {"halfpage.mdb", good.left(good.size() - 1000), DatabaseError::kCorrupt, false},
        {"header.mdb", good.left(0x20), DatabaseError::kCorrupt, false},
        {"encrypted.mdb", encrypted, DatabaseError::kEncrypted, false},
        {"lostpages.mdb", good.left(good.size() - 3 * 4096), DatabaseError::kCorrupt, true},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        if (!c.content.isNull()) writeFile(file, c.content);
        const FileState before = stateOf(file);
        DatabaseError error;
        {
            // The reader has a scope of its own, so it is closed before the file's state is
            // compared and a change made on closing would show too.
            JetReader jet(file);
            EXPECT_EQ(jet.isOpen(), c.opens) << c.name;
            error = jet.error();
            // Replaces the error of opening with that of the walk through the rows, where the lost
            // pages come to light.
            if (jet.isOpen()) rowsOf(jet, QStringLiteral("PERSONAS"), &error);
        }
        EXPECT_EQ(error.number(), c.number) << c.name;
        EXPECT_TRUE(error.description().contains(file)) << c.name << ": " << error.description().toStdString();
        EXPECT_EQ(stateOf(file), before) << c.name;
    }
    // The error is copied out, because the reader is a temporary that is gone after this
    // statement.
    const DatabaseError missing = JetReader(dir.filePath(QStringLiteral("no.mdb"))).error();
    EXPECT_EQ(missing.number(), DatabaseError::kFileNotFound);
}

}  // namespace
