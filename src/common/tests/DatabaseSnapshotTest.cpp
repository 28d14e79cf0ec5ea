// Snapshots: the fixed text form of values, walking a result, saved
// queries (views and parameter queries), and that a snapshot holds no lock.
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>

using platform::Database;
using platform::DatabaseError;
using platform::Snapshot;
using platform::SqlParameters;

namespace {

// Reads query results back as text and checks their form, their order and their independence from
// the database and from each other. Before each test the fixture builds a new database with a
// table of typed columns, a small table of people, two views and two stored parameter queries.
// Tests write through execute, take a Snapshot from openSnapshot or openSavedQuery, then walk it
// with eof and moveNext while reading fields by place or name. Failures come back as a snapshot
// that is not open and carries an error, so isOpen has to be looked at before an empty result
// means anything. Tests that switch the regional settings set them back, because those belong to
// the whole process.
class DatabaseSnapshotTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        // The counts and texts expected below rest on these rows. Luis has no ALTA, so V_ALTAS
        // yields two of the three people. The declared column types of V matter too: they decide
        // how a stored value is written out as text.
        openDatabase(QStringLiteral("TD560W04.mdb"), QStringLiteral(R"(
            CREATE TABLE V (I INTEGER, R DOUBLE, C CURRENCY, D DATE, DT DATETIME, TM TIME, B BOOLEAN,
                            T TEXT COLLATE NOCASE);
            CREATE VIEW V_TODO AS SELECT * FROM V;
            CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY COLLATE NOCASE, NOMBRE TEXT COLLATE NOCASE, ALTA DATE);
            INSERT INTO PERSONAS VALUES ('1', 'Ana', '2004-02-29'), ('2', 'Luis', NULL), ('3', 'Íñigo', '2005-01-01');
            CREATE VIEW V_ALTAS AS SELECT NIF, NOMBRE, ALTA FROM PERSONAS WHERE ALTA IS NOT NULL;
            CREATE TABLE MSysParamQueries (NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL);
            INSERT INTO MSysParamQueries VALUES
                ('Q_PERSONA', 'SELECT NOMBRE, ALTA FROM PERSONAS WHERE NIF = :NIF'),
                ('Q_DESDE', 'SELECT NIF FROM PERSONAS WHERE NIF >= :Desde AND NOMBRE <> :EXCEPTO ORDER BY NIF');
        )"),
                     false);
    }
};

TEST_F(DatabaseSnapshotTest, ValuesComeBackInOneFixedForm) {
    // The integer 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must not pass
    // through one. Reals come without exponent, trailing zeros or a negative zero. Date columns
    // drop a midnight time, a DATETIME with another time gets its seconds filled in, and TIME
    // keeps only the time part. A nonzero boolean reads "S" and zero "N", while text that is no
    // date comes back unchanged.
    const struct {
        const char* column;
        const char* stored;  // SQL literal
        const char* expected;
    } cases[] = {
        {"I", "NULL", ""},
        {"I", "42", "42"},
        {"I", "-7", "-7"},
        {"I", "9007199254740993", "9007199254740993"},
        {"R", "12.5", "12.5"},
        {"R", "0.1", "0.1"},
        {"R", "-1234567.891", "-1234567.891"},
        {"R", "1e-7", "0.0000001"},
        {"R", "1e20", "100000000000000000000"},
        {"R", "3.0", "3"},
        {"R", "-0.0", "0"},
        {"C", "'1234.5678'", "1234.5678"},
        {"C", "'12.50'", "12.5"},
        {"C", "'-0.01'", "-0.01"},
        {"D", "'2005-03-15'", "2005-03-15"},
        {"D", "'2005-03-15 00:00:00'", "2005-03-15"},
        {"D", "'no es fecha'", "no es fecha"},
        {"DT", "'2005-03-15 13:45:10'", "2005-03-15 13:45:10"},
        {"DT", "'2005-03-15T08:05'", "2005-03-15 08:05:00"},
        {"DT", "'2005-03-15 00:00:00'", "2005-03-15"},
        {"TM", "'09:05'", "09:05:00"},
        {"TM", "'2005-03-15 23:59:58'", "23:59:58"},
        {"B", "1", "S"},
        {"B", "-1", "S"},
        {"B", "0", "N"},
        {"B", "'S'", "S"},
        {"B", "NULL", ""},
        {"T", "'Ñandú, «ü» y €'", "Ñandú, «ü» y €"},
        {"T", "'  con blancos  '", "  con blancos  "},
        {"T", "''", ""},
    };
    // Regional settings with "," for decimals must not leak into the text.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Covers the C library's own number formatting, which QLocale does not touch. Where the system
    // lacks this locale, the call changes nothing.
    std::setlocale(LC_ALL, "es_ES.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " = " << c.stored);
        // V holds one row at a time, so the queries below need no condition to find it.
        ASSERT_TRUE(db_.execute(QStringLiteral("DELETE FROM V")));
        // The literal is pasted into the statement, not bound, so that its SQL type is the one
        // written in the case: quoted values arrive as text, bare ones as numbers.
        ASSERT_TRUE(db_.execute(QStringLiteral("INSERT INTO V (%1) VALUES (%2)")
                                    .arg(QString::fromUtf8(c.column), QString::fromUtf8(c.stored))));
        // Directly and through a view, which keeps the declared type.
        for (const QString& sql : {QStringLiteral("SELECT %1 FROM V"), QStringLiteral("SELECT %1 FROM V_TODO")}) {
            const Snapshot s = db_.openSnapshot(sql.arg(QString::fromUtf8(c.column)));
            ASSERT_TRUE(s.isOpen()) << s.error().description().toStdString();
            EXPECT_EQ(s.value(0), QString::fromUtf8(c.expected));
            // NULL and '' both read as empty text; only isNull tells them apart.
            EXPECT_EQ(s.isNull(0), QByteArray(c.stored) == "NULL");
        }
    }
    // Both settings are process-wide and would otherwise reach the tests that run after this one.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

// Every value of a result lives in one buffer: each must come back exactly,
// in any order and as often as it is read, whatever its neighbours hold
// (Nulls, empty texts, numbers written as text, multi-byte characters).
TEST_F(DatabaseSnapshotTest, EveryValueOfEveryRecordComesBackExactlyInAnyOrder) {
    ASSERT_TRUE(
        db_.execute(QStringLiteral("INSERT INTO V (I, R, D, B, T) VALUES "
                                   "(NULL, 12.5, '2005-03-15', 1, 'Núñez Peña'), "
                                   "(42, NULL, NULL, 0, ''), "
                                   "(-9007199254740993, -0.01, '2004-02-29 00:00:00', NULL, '  Íñigo «€»  '), "
                                   "(0, 1234.5678, '1999-12-31', -1, NULL)")));
    // In the order of insertion, which ORDER BY rowid repeats. The midnight time of the third
    // record is gone, and its missing boolean is empty, not "N".
    const QStringList expected[] = {
        {"", "12.5", "2005-03-15", "S", "Núñez Peña"},
        {"42", "", "", "N", ""},
        {"-9007199254740993", "-0.01", "2004-02-29", "", "  Íñigo «€»  "},
        {"0", "1234.5678", "1999-12-31", "S", ""},
    };
    // The empty text of the second record is not marked, while the missing text of the fourth is,
    // although both read as "".
    const bool nulls[][5] = {{true, false, false, false, false},
                             {false, true, true, false, false},
                             {false, false, false, true, false},
                             {false, false, false, false, true}};
    // Decimals keep their "." whatever the regional settings say.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT I, R, D, B, T FROM V ORDER BY rowid"));
    // The Spanish settings are in force only while the snapshot is opened; the values are read
    // after they have been put back.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(s.isOpen()) << s.error().description().toStdString();
    // Also guards the loop, which uses the record number as an index into arrays of four.
    ASSERT_EQ(s.recordCount(), 4);
    for (int r = 0; !s.eof(); s.moveNext(), ++r) {
        SCOPED_TRACE(r);
        // Goes from the last field to the first, so that a reader relying on forward order would
        // return wrong texts.
        for (int f = 4; f >= 0; --f) {
            EXPECT_EQ(s.value(f), expected[r][f]) << "field " << f;
            EXPECT_EQ(s.isNull(f), nulls[r][f]) << "field " << f;
        }
        EXPECT_EQ(s.value(QStringLiteral("t")), expected[r][4]) << "read again, by name";
        EXPECT_FALSE(s.value(0).isNull()) << "a Null reads as a text that is empty, not as a null one";
        // Taking a value leaves its neighbours as they were.
        EXPECT_EQ(s.takeValue(2), expected[r][2]);
        // A QString comparison treats null and empty as equal, so this says only that no text is
        // left.
        EXPECT_EQ(s.value(2), QString());
        EXPECT_EQ(s.value(1), expected[r][1]);
        EXPECT_EQ(s.value(3), expected[r][3]);
    }
    EXPECT_EQ(s.value(0), QString()) << "past the end";
}

// A record's values read together share one allocation: each must read as
// value() reads it, whatever its bytes (the decoder's own cases: invalid
// and truncated sequences, a byte order mark, a surrogate pair), and must
// stay itself when a neighbour changes or the snapshot goes.
TEST_F(DatabaseSnapshotTest, ValuesReadTogetherReadAsEachAloneAndStayIndependent) {
    // X'...' literals are blobs, which SQLite stores in a TEXT column byte for byte, so even
    // sequences that are not valid UTF-8 reach the reader. No expected text is listed: value() is
    // the measure for readValues().
    const char* texts[] = {
        "'Núñez Peña'", "''",          "NULL",        "'plain ascii'", "X'80'",     "X'C0AF'",
        "X'EFBBBF41'",  "X'41E282AC'", "X'F09F9880'", "X'C3'",         "X'41C3'",   "X'C3A9C3'",
        "X'E282'",      "X'EDA080'",   "X'F4908080'", "X'FF41FE'",     "'  «ü»  '", "'ß€日本'",
    };
    for (const char* t : texts)
        ASSERT_TRUE(db_.execute(QStringLiteral("INSERT INTO V (I, T) VALUES (7, %1)").arg(QLatin1String(t))));
    // T is selected twice, at places 0 and 3, so one record holds two copies of the same text. R
    // was never filled and is Null throughout.
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT T, I, R, T FROM V ORDER BY rowid"));
    ASSERT_TRUE(s.isOpen());
    // Asks out of order, for place 0 twice, and for -1 and 7, which do not exist among the four
    // fields. Those two must still take up a place in the answer, read just as value() reads them.
    const std::vector<int> fields = {3, 1, 2, -1, 0, 7, 0};
    std::vector<QString> together;
    std::vector<QString> kept;
    for (int r = 0; !s.eof(); s.moveNext(), ++r) {
        SCOPED_TRACE(texts[r]);
        // The same vector is used for every record, so leftovers of the previous one would show up
        // in the comparison.
        s.readValues(fields, together);
        ASSERT_EQ(together.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QString alone = s.value(fields[i]);
            EXPECT_EQ(together[i], alone) << "field " << fields[i];
            // Checked separately because == does not tell a null QString from an empty one.
            EXPECT_EQ(together[i].isNull(), alone.isNull()) << "field " << fields[i];
        }
        // Changing one text of the record leaves the others as they were.
        const QString first = together[0];
        // Entries 0, 4 and 6 all hold the text of T, from places 3, 0 and 0. Entry 4 is made
        // longer and then has its first character replaced; for an empty text the result is
        // "#más".
        together[4].append(QStringLiteral("+más"));
        together[4].replace(0, 1, QStringLiteral("#"));
        EXPECT_EQ(together[0], first);
        EXPECT_EQ(together[6], s.value(0));
        // Moved out so that it outlives both the next readValues() and the close of the snapshot.
        kept.push_back(std::move(together[0]));
    }
    // Closed before the kept texts are used, so they cannot depend on the snapshot's memory.
    s.close();
    // Alone in its block, a text grows and shrinks as any other.
    for (std::size_t r = 0; r < kept.size(); ++r) {
        const QString before = kept[r];
        kept[r].append(QStringLiteral("-fin"));
        EXPECT_EQ(kept[r], before + QStringLiteral("-fin"));
        kept[r].prepend(u'>');
        // Takes the four characters of "-fin" off again, leaving the added ">" and the text as it
        // was.
        kept[r].chop(4);
        EXPECT_EQ(kept[r], u'>' + before);
    }
}

// Records fill chunks that the walk gives back behind it: a copy taken
// before the walk still reads every record, over many chunks, and so does
// one taken halfway from there on.
TEST_F(DatabaseSnapshotTest, ACopyReadsEveryRecordWhateverTheOriginalWalkedPast) {
    ASSERT_TRUE(
        db_.execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                   "WHERE x < 6000) INSERT INTO V (I, T) "
                                   "SELECT x, 'Registro número ' || x || ' de la prueba' FROM n")));
    const auto expected = [](int i) { return QStringLiteral("Registro número %1 de la prueba").arg(i); };
    // Alone, it gives its chunks back as it goes; a copy taken halfway
    // reads on from there.
    Snapshot alone = db_.openSnapshot(QStringLiteral("SELECT I, T FROM V ORDER BY I"));
    Snapshot fromHalfway;
    for (int i = 1; !alone.eof(); alone.moveNext(), ++i) {
        ASSERT_EQ(alone.value(1), expected(i));
        // Copied while standing on record 3000, so the copy's own walk begins with that record,
        // not with the first.
        if (i == 3000) fromHalfway = alone;
    }
    // Runs after the original has reached its end, when it no longer needs the records the copy
    // still has to read.
    for (int i = 3000; !fromHalfway.eof(); fromHalfway.moveNext(), ++i) ASSERT_EQ(fromHalfway.value(1), expected(i));
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT I, T FROM V ORDER BY I"));
    ASSERT_EQ(s.recordCount(), 6000);
    // Keeps the position at the first record, and with it a claim on every record, during the
    // whole walk of s. In the walk above no such copy existed.
    const Snapshot before = s;
    Snapshot halfway;
    for (int i = 1; !s.eof(); s.moveNext(), ++i) {
        ASSERT_EQ(s.value(1), expected(i));
        if (i == 3000) halfway = s;
    }
    Snapshot copies[] = {before, halfway};
    const int firsts[] = {1, 3000};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        int i = firsts[c];
        for (; !copies[c].eof(); copies[c].moveNext(), ++i) {
            ASSERT_EQ(copies[c].value(0), QString::number(i));
            ASSERT_EQ(copies[c].value(1), expected(i));
        }
        // Shows that neither walk ended early: 1 plus 6000 records, and 3000 plus 3001, both come
        // to 6001.
        EXPECT_EQ(i, 6001);
    }
}

TEST_F(DatabaseSnapshotTest, ExpressionsReadByTheirValue) {
    // Computed columns have no declared type to go by, so the value itself decides: 3.0 is written
    // "3", and MAX over the dates stays the stored text. COUNT(*) includes the person without a
    // date.
    const Snapshot s = db_.openSnapshot(
        QStringLiteral("SELECT 1.5 * 2, 7 / 2.0, MAX(ALTA), COUNT(*), NULL, 'x' || NOMBRE FROM PERSONAS"));
    ASSERT_TRUE(s.isOpen());
    EXPECT_EQ(s.value(0), QStringLiteral("3"));
    EXPECT_EQ(s.value(1), QStringLiteral("3.5"));
    EXPECT_EQ(s.value(2), QStringLiteral("2005-01-01"));
    EXPECT_EQ(s.value(3), QStringLiteral("3"));
    EXPECT_EQ(s.value(4), QString());
    EXPECT_TRUE(s.isNull(4));
}

TEST_F(DatabaseSnapshotTest, WalksForwardWithFieldsByPlaceAndName) {
    // NIF is selected twice to see which one a lookup by name finds, and the alias differs from
    // the column in case to see which spelling is reported.
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT NIF, NOMBRE AS Nombre, ALTA, NIF FROM PERSONAS ORDER BY NIF"));
    ASSERT_TRUE(s.isOpen());
    EXPECT_EQ(s.fieldNames(), (QStringList{"NIF", "Nombre", "ALTA", "NIF"}));
    EXPECT_EQ(s.fieldCount(), 4);
    EXPECT_EQ(s.fieldName(1), QStringLiteral("Nombre"));
    // Lookup ignores case, while fieldNames() keeps the spelling of the query.
    EXPECT_EQ(s.fieldIndex(QStringLiteral("nombre")), 1);
    EXPECT_EQ(s.fieldIndex(QStringLiteral("nif")), 0);  // the first of two
    // An unknown name gives -1, not an error.
    EXPECT_EQ(s.fieldIndex(QStringLiteral("OTRO")), -1);
    EXPECT_EQ(s.recordCount(), 3);
    QStringList seen;
    // The Null date of Luis adds nothing after the slash, which gives "Luis/".
    for (; !s.eof(); s.moveNext()) seen << s.value(QStringLiteral("NOMBRE")) + QLatin1Char('/') + s.value(2);
    EXPECT_EQ(seen, (QStringList{"Ana/2004-02-29", "Luis/", "Íñigo/2005-01-01"}));
    // Past the end: empty values, moving on stays there.
    s.moveNext();
    EXPECT_TRUE(s.eof());
    EXPECT_EQ(s.value(0), QString());
    EXPECT_FALSE(s.hasField(QStringLiteral("OTRO")));

    // A query that finds nothing is still open and knows its fields; that is how it differs from
    // one that failed, which is also at its end.
    const Snapshot empty = db_.openSnapshot(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = 'nadie'"));
    EXPECT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.fieldNames(), QStringList{"NIF"});
}

TEST_F(DatabaseSnapshotTest, SavedQueriesAreViewsAndParameterQueries) {
    Snapshot view = db_.openSavedQuery(QStringLiteral("v_altas"));
    ASSERT_TRUE(view.isOpen()) << view.error().description().toStdString();
    EXPECT_EQ(view.recordCount(), 2);
    EXPECT_EQ(view.fieldNames(), (QStringList{"NIF", "NOMBRE", "ALTA"}));

    // The parameter is set as "nif" while the stored query says :NIF; both query and parameter
    // names match whatever their case.
    Snapshot one = db_.openSavedQuery(QStringLiteral("q_persona"), SqlParameters().set(QStringLiteral("nif"), "3"));
    ASSERT_TRUE(one.isOpen()) << one.error().description().toStdString();
    EXPECT_EQ(one.value(QStringLiteral("NOMBRE")), QStringLiteral("Íñigo"));
    EXPECT_EQ(one.value(QStringLiteral("ALTA")), QStringLiteral("2005-01-01"));

    // Parameters are given in another order than the query uses them, so they must be matched by
    // name. DESDE "1" admits all three people and EXCEPTO "luis" takes out the second.
    Snapshot range =
        db_.openSavedQuery(QStringLiteral("Q_DESDE"),
                           SqlParameters().set(QStringLiteral("EXCEPTO"), "luis").set(QStringLiteral("DESDE"), "1"));
    QStringList nifs;
    for (; !range.eof(); range.moveNext()) nifs << range.value(0);
    EXPECT_EQ(nifs, (QStringList{"1", "3"}));  // "luis" equals "Luis" in a NOCASE column

    // Parameters must fit the query exactly: one too few and one too many are both refused, with
    // different numbers. A view takes none, so any given to it counts as not found.
    const struct {
        const char* what;
        const char* name;
        SqlParameters parameters;
        int number;
    } failing[] = {
        {"no such query", "Q_NADA", SqlParameters(), DatabaseError::kItemNotFound},
        {"a parameter missing", "Q_DESDE", SqlParameters().set(QStringLiteral("DESDE"), 1),
         DatabaseError::kTooFewParameters},
        {"a parameter the query lacks", "Q_PERSONA",
         SqlParameters().set(QStringLiteral("NIF"), 1).set(QStringLiteral("EJERCICIO"), 2004),
         DatabaseError::kItemNotFound},
        {"a parameter given to a view", "V_ALTAS", SqlParameters().set(QStringLiteral("NIF"), 1),
         DatabaseError::kItemNotFound},
        {"a table is no saved query", "PERSONAS", SqlParameters(), DatabaseError::kItemNotFound},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(c.what);
        const Snapshot s = db_.openSavedQuery(QString::fromUtf8(c.name), c.parameters);
        EXPECT_FALSE(s.isOpen());
        EXPECT_TRUE(s.eof());
        // The error is kept in the snapshot as well as in the database, so a caller can look at
        // either.
        EXPECT_EQ(s.error().number(), c.number);
        EXPECT_EQ(db_.lastError().number(), c.number);
    }
}

TEST_F(DatabaseSnapshotTest, ActionStatementsAreNoSnapshots) {
    const Snapshot s = db_.openSnapshot(QStringLiteral("DELETE FROM PERSONAS"));
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.error().number(), DatabaseError::kInvalidOperation);
    // The count is still 3, so the DELETE was refused before it ran, not merely left without a
    // result.
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0), QStringLiteral("3"));
    // The first statement alone would be valid; the text after it makes the call fail, and the
    // count below shows that the DELETE did not run.
    const Snapshot two = db_.openSnapshot(QStringLiteral("SELECT 1; DELETE FROM PERSONAS"));
    EXPECT_EQ(two.error().number(), DatabaseError::kTextAfterStatement);
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0), QStringLiteral("3"));
}

TEST_F(DatabaseSnapshotTest, AnOpenSnapshotLocksNothing) {
    // The snapshot stays on its first record, not walked to the end, while the other connection
    // writes.
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT NOMBRE FROM PERSONAS ORDER BY NIF"));
    ASSERT_TRUE(s.isOpen());
    // A second connection to the same file, since a connection is not held up by its own read
    // locks.
    Database other;
    ASSERT_TRUE(other.open(path_, false, false));
    // Would wait the whole busy timeout and fail if the snapshot held a read lock.
    EXPECT_TRUE(other.execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'Ana María' WHERE NIF = '1'")));
    EXPECT_EQ(s.value(0), QStringLiteral("Ana"));  // a snapshot: what it read
    // A new snapshot on the first connection sees the change at once, so the old text above comes
    // from the snapshot, not from a stale connection.
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '1'")).value(0),
              QStringLiteral("Ana María"));
}

TEST_F(DatabaseSnapshotTest, ASnapshotOfAtMostSomeRecordsReadsNoFurther) {
    // The third record cannot be computed; reading two never meets it.
    const QString sql = QStringLiteral(
        "SELECT N, CASE WHEN N < 3 THEN N ELSE abs(-9223372036854775807 - (N - 2)) END FROM "
        "(SELECT 1 AS N UNION ALL SELECT 2 UNION ALL SELECT 3)");
    // For N = 3 the inner value is -9223372036854775807 - 1, the smallest 64-bit integer; its
    // abs() overflows and SQLite raises an error. Limits 1 and 2 stop before it. Limit 3 meets it,
    // and so do -1 and 0, which set no limit. A failure partway leaves no records, not the two
    // already read.
    const struct {
        qsizetype most;
        bool open;
        qsizetype records;
    } cases[] = {{1, true, 1}, {2, true, 2}, {3, false, 0}, {-1, false, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.most);
        const Snapshot s = db_.openSnapshot(sql, {}, c.most);
        EXPECT_EQ(s.isOpen(), c.open) << s.error().description().toStdString();
        EXPECT_EQ(s.recordCount(), c.records);
    }
    // A limit above what the query finds is no error: with NIF > '1' two records remain, and 5
    // allows both.
    const Snapshot two =
        db_.openSnapshot(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF > ? ORDER BY NIF"), {"1"}, 5);
    EXPECT_EQ(two.recordCount(), 2);
    EXPECT_EQ(two.value(0), QStringLiteral("2"));
}

TEST_F(DatabaseSnapshotTest, TakingAValueLeavesAnEmptyTextThatIsNotNull) {
    Snapshot s = db_.openSnapshot(QStringLiteral("SELECT NOMBRE, ALTA FROM PERSONAS WHERE NIF = '2'"));
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.takeValue(0), QStringLiteral("Luis"));
    EXPECT_EQ(s.value(0), QString());
    // Taking moves the text out but does not turn the field into a Null.
    EXPECT_FALSE(s.isNull(0));
    // Taking a Null gives an empty text, and the field still counts as Null afterwards.
    EXPECT_EQ(s.takeValue(1), QString());
    EXPECT_TRUE(s.isNull(1));
    EXPECT_EQ(s.takeValue(2), QString()) << "no such field";
}

}  // namespace
