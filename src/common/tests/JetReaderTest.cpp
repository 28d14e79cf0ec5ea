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
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};
FileState stateOf(const QString& path) { return {testsupport::fileBytes(path), QFileInfo(path).lastModified()}; }

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
}

// Every row of a table, its values joined by "|", Null as "<null>".
QStringList rowsOf(const JetReader& jet, const QString& table, DatabaseError* error = nullptr) {
    JetTable t = jet.openTable(table);
    EXPECT_TRUE(t.isOpen()) << t.error().description().toStdString();
    QStringList rows;
    while (t.next()) {
        QStringList values;
        for (int i = 0; i < int(t.columns().size()); ++i)
            values << (t.isNull(i) ? QStringLiteral("<null>") : t.value(i));
        rows << values.join(QLatin1Char('|'));
    }
    if (error)
        *error = t.error();
    else
        EXPECT_EQ(t.error().number(), 0) << t.error().description().toStdString();
    return rows;
}

// A Jet 4 file of one table over a dozen data pages.
QByteArray personsOverManyPages() {
    JetWriter w(JetVersion::Jet4);
    std::vector<JetRow> rows;
    for (int i = 0; i < 1500; ++i) rows.push_back({QStringLiteral("Persona %1").arg(i)});
    w.addTable(QStringLiteral("PERSONAS"), {{"NOMBRE", JetType::Text, 40}}, rows);
    QString why;
    const QByteArray bytes = w.bytes(&why);
    EXPECT_FALSE(bytes.isEmpty()) << why.toStdString();
    return bytes;
}

// A column of every type the reader maps.
const std::vector<JetColumn> kEveryType = {
    {"NOMBRE", JetType::Text, 40}, {"NUMERO", JetType::Long},      {"AÑO", JetType::Integer}, {"CLASE", JetType::Byte},
    {"ACTIVO", JetType::Boolean},  {"IMPORTE", JetType::Currency}, {"TIPO", JetType::Double}, {"ALTA", JetType::Date},
    {"NOTAS", JetType::Memo},      {"RATIO", JetType::Single}};

class JetReaderTest : public ::testing::TestWithParam<JetVersion> {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("ANTIGUA.MDB")) const { return dir.filePath(name); }
    void write(const JetWriter& w, const QString& file) {
        QString error;
        ASSERT_TRUE(w.write(file, &error)) << error.toStdString();
    }
};

TEST_P(JetReaderTest, ReadsEveryColumnTypeAndEdgeValue) {
    const QString memo = QString(4500, QLatin1Char('x')) + QStringLiteral("ñ fin");
    JetWriter w(GetParam());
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
    const FileState before = stateOf(path());

    JetReader jet(path());
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString() << " | " << jet.error().detail().toStdString();
    EXPECT_EQ(jet.format(), GetParam() == JetVersion::Jet3 ? JetFormat::Jet3 : JetFormat::Jet4);
    EXPECT_EQ(jet.tableNames(), QStringList{QStringLiteral("DECLARANTES")});

    JetTable t = jet.openTable(QStringLiteral("declarantes"));
    ASSERT_TRUE(t.isOpen());
    std::vector<std::pair<QString, JetColumnType>> columns;
    for (const auto& c : t.columns()) columns.emplace_back(c.name, c.type);
    const std::vector<std::pair<QString, JetColumnType>> expected = {
        {"NOMBRE", JetColumnType::Text}, {"NUMERO", JetColumnType::Long},    {"AÑO", JetColumnType::Integer},
        {"CLASE", JetColumnType::Byte},  {"ACTIVO", JetColumnType::Boolean}, {"IMPORTE", JetColumnType::Currency},
        {"TIPO", JetColumnType::Double}, {"ALTA", JetColumnType::Date},      {"NOTAS", JetColumnType::Memo},
        {"RATIO", JetColumnType::Single}};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(t.columnIndex(QStringLiteral("año")), 2);

    EXPECT_EQ(rowsOf(jet, QStringLiteral("DECLARANTES")),
              (QStringList{
                  QStringLiteral("Íñigo Ñúñez Güemes|2147483647|-32768|255|S|-12.3456|0.125|1850-03-01|") + memo +
                      QStringLiteral("|0.1"),
                  QStringLiteral("<null>|<null>|<null>|<null>|N|<null>|<null>|<null>|<null>|<null>"),
                  QStringLiteral("|-2147483648|2026|0|S|-500|-0.0000001|2023-12-31 10:30:15||-2.5"),
                  QStringLiteral("ab|0|0|0|N|123456789.0123|1000000000000000|1899-12-29|corto|3"),
              }));
    EXPECT_EQ(stateOf(path()), before);
}

TEST_P(JetReaderTest, ReadsRowsOverManyDataPagesAndSeveralTables) {
    std::vector<JetRow> people, returns;
    for (int i = 0; i < 2500; ++i) people.push_back({QStringLiteral("%1Z").arg(i, 8, 10, QLatin1Char('0')), i});
    for (int i = 0; i < 700; ++i) returns.push_back({i, qint64(i) * 10000 + 1});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("PERSONAS"), {{"NIF", JetType::Text, 9}, {"ID", JetType::Long}}, people);
    w.addTable(QStringLiteral("DECLARACIONES"), {{"ID", JetType::Long}, {"CUOTA", JetType::Currency}}, returns);
    write(w, path());

    JetReader jet(path());
    ASSERT_TRUE(jet.isOpen()) << jet.error().description().toStdString();
    EXPECT_EQ(jet.tableNames(), (QStringList{QStringLiteral("PERSONAS"), QStringLiteral("DECLARACIONES")}));
    // Two tables walked side by side do not disturb each other.
    JetTable a = jet.openTable(QStringLiteral("PERSONAS"));
    JetTable b = jet.openTable(QStringLiteral("DECLARACIONES"));
    int n = 0;
    for (; a.next(); ++n) {
        ASSERT_EQ(a.value(0), QStringLiteral("%1Z").arg(n, 8, 10, QLatin1Char('0')));
        ASSERT_EQ(a.value(1), QString::number(n));
        if (n < 700) {
            ASSERT_TRUE(b.next());
            ASSERT_EQ(b.value(1), QStringLiteral("%1.0001").arg(n));
        }
    }
    EXPECT_EQ(n, 2500);
    EXPECT_FALSE(b.next());
    EXPECT_EQ(a.error().number(), 0);
    EXPECT_EQ(b.error().number(), 0);
}

TEST_P(JetReaderTest, TellsAJetFileByItsHeaderNotItsName) {
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("T"), {{"A", JetType::Long}}, {{1}});
    write(w, path(QStringLiteral("datos.db")));
    ASSERT_TRUE(testsupport::createDatabase(path(QStringLiteral("NUESTRA.MDB")),
                                            QStringLiteral("CREATE TABLE T (A INTEGER);")));
    EXPECT_TRUE(platform::looksLikeJet(path(QStringLiteral("datos.db"))));
    EXPECT_FALSE(platform::looksLikeJet(path(QStringLiteral("NUESTRA.MDB"))));
    EXPECT_TRUE(JetReader(path(QStringLiteral("datos.db"))).isOpen());
}

// The conversion into our own form: every table, and every value reading
// back through our database layer exactly as the Jet reader gave it.
TEST_P(JetReaderTest, AConvertedCopyReadsBackAsTheJetFileDoes) {
    std::vector<JetRow> rows;
    for (int i = 0; i < 1200; ++i)
        rows.push_back({QStringLiteral("Ñandú %1").arg(i), i - 600, i % 300, i % 256, i % 2 == 0, qint64(i) * -137,
                        i / 8.0, QDate(1890, 1, 1).addDays(i * 17),
                        i == 7 ? QString(5000, QLatin1Char('m')) : QString(), i / 4.0});
    rows.push_back({});
    JetWriter w(GetParam());
    w.addTable(QStringLiteral("DECLARANTES"), kEveryType, rows);
    w.addTable(QStringLiteral("VACÍA"), {{"A", JetType::Integer}}, {});
    write(w, path());
    const FileState before = stateOf(path());
    const QString copy = path(QStringLiteral("NUESTRA.MDB"));
    const DatabaseError error = platform::convertJetToNewDatabase(path(), copy);
    ASSERT_EQ(error.number(), 0) << error.description().toStdString();
    EXPECT_EQ(stateOf(path()), before);

    JetReader jet(path());
    const QStringList expected = rowsOf(jet, QStringLiteral("DECLARANTES"));
    platform::Database db;
    ASSERT_TRUE(db.open(copy, false, true)) << db.lastError().description().toStdString();
    platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT * FROM DECLARANTES"));
    ASSERT_TRUE(s.isOpen()) << s.error().description().toStdString();
    QStringList read;
    for (; !s.eof(); s.moveNext()) {
        QStringList values;
        for (int i = 0; i < s.fieldCount(); ++i) values << (s.isNull(i) ? QStringLiteral("<null>") : s.value(i));
        read << values.join(QLatin1Char('|'));
    }
    EXPECT_EQ(read, expected);
    EXPECT_EQ(db.fieldNames(QStringLiteral("VACÍA")), std::optional<QStringList>(QStringList{QStringLiteral("A")}));
}

TEST(JetConversion, AnUnreadableJetFileLeavesNoCopy) {
    QTemporaryDir dir;
    const QByteArray good = personsOverManyPages();
    const QString source = dir.filePath(QStringLiteral("ROTA.MDB"));
    writeFile(source, good.left(good.size() - 2 * 4096));
    const QString copy = dir.filePath(QStringLiteral("NUESTRA.MDB"));
    const DatabaseError error = platform::convertJetToNewDatabase(source, copy);
    EXPECT_EQ(error.number(), DatabaseError::kCorrupt);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

INSTANTIATE_TEST_SUITE_P(Versions, JetReaderTest, ::testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                         [](const auto& info) { return info.param == JetVersion::Jet3 ? "Jet3" : "Jet4"; });

// A file that cannot be read is refused with a text a box can show, and
// is left exactly as it was.
TEST(JetReaderRefusal, UnreadableFilesAreRefusedAndLeftAsTheyWere) {
    QTemporaryDir dir;
    const QByteArray good = personsOverManyPages();
    ASSERT_FALSE(good.isEmpty());
    ASSERT_GT(good.size(), 8 * 4096);

    QByteArray encrypted = good;
    encrypted[0x3E] = char(encrypted[0x3E] ^ 0x5A);  // the hidden database key, no longer zero
    QByteArray ace = good;
    ace.replace(4, 15, "Standard ACE DB");
    ASSERT_TRUE(
        testsupport::createDatabase(dir.filePath(QStringLiteral("ours.mdb")), QStringLiteral("CREATE TABLE T (A);")));

    struct Case {
        const char* name;
        QByteArray content;  // empty: the file is already there
        int number;
        bool opens;  // damage found only when the rows are read
    };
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
            JetReader jet(file);
            EXPECT_EQ(jet.isOpen(), c.opens) << c.name;
            error = jet.error();
            if (jet.isOpen()) rowsOf(jet, QStringLiteral("PERSONAS"), &error);
        }
        EXPECT_EQ(error.number(), c.number) << c.name;
        EXPECT_TRUE(error.description().contains(file)) << c.name << ": " << error.description().toStdString();
        EXPECT_EQ(stateOf(file), before) << c.name;
    }
    const DatabaseError missing = JetReader(dir.filePath(QStringLiteral("no.mdb"))).error();
    EXPECT_EQ(missing.number(), DatabaseError::kFileNotFound);
}

}  // namespace
