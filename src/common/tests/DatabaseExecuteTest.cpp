// Executing statements: all or nothing, the original's error numbers, one
// statement at a time, rows changed, bound parameters.
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Currency;
using platform::Database;
using platform::DatabaseError;
using platform::SqlParameters;
using platform::SqlValue;

namespace {

class DatabaseExecuteTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        // The tests count on these rows. Keys, names and codes compare without regard to case, so
        // 11111111h in NUEVAS collides with 11111111H here, but only as the second row copied. The
        // balances 10, 5 and 20 decide which rows the later updates touch and which one breaks the
        // CHECK.
        openDatabase(QStringLiteral("TD560W04.mdb"), QStringLiteral(R"(
            CREATE TABLE PERSONAS (
                NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
                NOMBRE TEXT NOT NULL COLLATE NOCASE,
                CODIGO TEXT COLLATE NOCASE UNIQUE,
                SALDO CURRENCY CHECK (SALDO >= 0),
                ALTA DATE,
                ACTIVO BOOLEAN);
            INSERT INTO PERSONAS VALUES ('11111111H', 'Ana', 'a1', 10, '2004-01-31', 1);
            INSERT INTO PERSONAS VALUES ('22222222J', 'Luis', 'b2', 5, NULL, 0);
            INSERT INTO PERSONAS VALUES ('33333333P', 'Íñigo', NULL, 20, NULL, NULL);
            CREATE TABLE NUEVAS (NIF TEXT, NOMBRE TEXT);
            INSERT INTO NUEVAS VALUES ('44444444A', 'Eva');
            INSERT INTO NUEVAS VALUES ('11111111h', 'Otra Ana');
        )"),
                     false);
    }

    // Every row of PERSONAS, in key order, in one text.
    QString dump() {
        QString out;
        platform::Snapshot s = db_.openSnapshot(QStringLiteral("SELECT * FROM PERSONAS ORDER BY NIF"));
        // ASSERT_TRUE cannot be used here, because it returns without a value and this method
        // returns a text.
        EXPECT_TRUE(s.isOpen());
        for (; !s.eof(); s.moveNext()) {
            // A NULL leaves nothing between two bars, and the bars keep the columns apart, so a
            // value that moved to its neighbour would show.
            for (int i = 0; i < s.fieldCount(); ++i) out += s.value(i) + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        return out;
    }
};

struct FailingCase {
    const char* what;
    const char* sql;
    // Read only by the test of the various failures. The duplicate key test expects one number for
    // all its cases and leaves 0 here.
    int number;
};

// Covers the ways to hit a key: the primary key, the same key in another case, a unique column,
// and an update. The case that copies NUEVAS matters most for all or nothing: 44444444A goes in
// first and must be taken out again when 11111111h collides.
TEST_F(DatabaseExecuteTest, DuplicateKeyGives3022AndChangesNothing) {
    const FailingCase cases[] = {
        {"primary key", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'Otro')", 0},
        {"primary key in another case", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222j', 'Otro')", 0},
        {"unique column", "INSERT INTO PERSONAS (NIF, NOMBRE, CODIGO) VALUES ('55555555K', 'Otro', 'A1')", 0},
        {"second of two rows", "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT NIF, NOMBRE FROM NUEVAS", 0},
        {"update onto a key", "UPDATE PERSONAS SET NIF = '11111111H' WHERE NIF = '22222222J'", 0},
    };
    // One picture serves all the cases, since none of them may change a row; a case that did would
    // make the later ones fail too.
    const QString before = dump();
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(db_.execute(QString::fromUtf8(c.sql)));
        EXPECT_EQ(db_.lastError().number(), DatabaseError::kDuplicateKey);
        EXPECT_TRUE(db_.lastError().isDuplicateKey());
        EXPECT_FALSE(db_.lastError().description().isEmpty());
        // The count is reset by a failure, so a caller cannot take the count of an earlier
        // statement, or of the rows undone, for this one's.
        EXPECT_EQ(db_.rowsChanged(), 0);
        EXPECT_EQ(dump(), before);
    }
    // The next success forgets the duplicate.
    EXPECT_TRUE(db_.execute(QStringLiteral("UPDATE PERSONAS SET SALDO = 6 WHERE NIF = '22222222J'")));
    EXPECT_FALSE(db_.lastError().isDuplicateKey());
    EXPECT_EQ(db_.lastError().number(), DatabaseError::kNone);
}

TEST_F(DatabaseExecuteTest, FailingStatementChangesNothingAndSaysWhy) {
    // Some numbers depend on small differences. An unknown column counts as a parameter nobody
    // gave, hence kTooFewParameters. A second statement after a semicolon is kTextAfterStatement,
    // but a stray word without one is a plain syntax error, kEngine. In the first case 10 - 8
    // leaves 2, then 5 - 8 gives -3 and breaks the CHECK.
    const FailingCase cases[] = {
        // SALDO of the second row goes below 0 after the first row changed.
        {"check on a later row", "UPDATE PERSONAS SET SALDO = SALDO - 8", DatabaseError::kValidationRule},
        {"required field", "UPDATE PERSONAS SET NOMBRE = NULL WHERE NIF > '2'", DatabaseError::kRequiredField},
        {"missing table", "DELETE FROM DECLARANTES", DatabaseError::kTableNotFound},
        {"missing column", "UPDATE PERSONAS SET NOMBRE = 'x' WHERE NUMERO = 1", DatabaseError::kTooFewParameters},
        {"undefined function", "UPDATE PERSONAS SET NOMBRE = NOEXISTE(NOMBRE)", DatabaseError::kUndefinedFunction},
        {"syntax", "UPDATE PERSONAS SET = 1", DatabaseError::kEngine},
        {"empty", "   ", DatabaseError::kInvalidStatement},
        {"only a separator", " ; ", DatabaseError::kInvalidStatement},
        {"a select", "SELECT * FROM PERSONAS", DatabaseError::kCannotExecuteSelect},
        {"two statements", "DELETE FROM PERSONAS WHERE NIF = '11111111H'; DELETE FROM PERSONAS",
         DatabaseError::kTextAfterStatement},
        {"trailing text", "DELETE FROM PERSONAS WHERE NIF = '11111111H' garbage", DatabaseError::kEngine},
    };
    const QString before = dump();
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(db_.execute(QString::fromUtf8(c.sql)));
        EXPECT_EQ(db_.lastError().number(), c.number) << db_.lastError().description().toStdString();
        EXPECT_FALSE(db_.lastError().description().isEmpty());
        // For the two statements this also shows that the first DELETE did not run: the text is
        // refused as a whole, not carried out up to the semicolon.
        EXPECT_EQ(dump(), before);
    }
    // The descriptions name what they are about.
    EXPECT_FALSE(db_.execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = NULL")));
    EXPECT_TRUE(db_.lastError().description().contains(QStringLiteral("'NOMBRE'")));
    EXPECT_FALSE(db_.execute(QStringLiteral("DELETE FROM DECLARANTES")));
    EXPECT_TRUE(db_.lastError().description().contains(QStringLiteral("'DECLARANTES'")));
    // An error made from its number alone carries the standard message for that number.
    EXPECT_EQ(DatabaseError::standardMessage(DatabaseError::kDuplicateKey),
              DatabaseError::make(DatabaseError::kDuplicateKey).description());
}

// After the first semicolon only more separators and comments may follow; real text there is
// refused, as the two statements case above shows. Each update writes a different balance, so the
// 3 read at the end proves that the last form ran.
TEST_F(DatabaseExecuteTest, StatementEndsMayCarrySeparatorsAndComments) {
    EXPECT_TRUE(db_.execute(QStringLiteral("UPDATE PERSONAS SET SALDO = 1 WHERE NIF = '11111111H';")));
    EXPECT_TRUE(db_.execute(QStringLiteral("UPDATE PERSONAS SET SALDO = 2 WHERE NIF = '11111111H'; -- fin\n;")));
    EXPECT_TRUE(
        db_.execute(QStringLiteral("/* uno */ UPDATE PERSONAS SET SALDO = 3 WHERE NIF = '11111111H' /* fin */")));
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT SALDO FROM PERSONAS WHERE NIF = '11111111H'")).value(0),
              QStringLiteral("3"));
}

TEST_F(DatabaseExecuteTest, RowsChangedAreReported) {
    // The cases run in order on the same data and build on each other. NUEVAS starts with 2 rows
    // and gets 3 from PERSONAS, so the later DELETE reports 5. Balances 10 and 20 meet the
    // condition of the first UPDATE, hence 2.
    const struct {
        const char* sql;
        int rows;
    } cases[] = {
        {"INSERT INTO NUEVAS SELECT NIF, NOMBRE FROM PERSONAS", 3},
        {"UPDATE PERSONAS SET SALDO = SALDO + 1 WHERE SALDO >= 10", 2},
        {"UPDATE PERSONAS SET SALDO = 0 WHERE NIF = 'nadie'", 0},
        {"DELETE * FROM NUEVAS", 5},  // the original's spelling of DELETE
        {"DELETE FROM PERSONAS WHERE NIF = '22222222J'", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // A statement that matches no row is still a success, with 0 rows changed.
        EXPECT_TRUE(db_.execute(QString::fromUtf8(c.sql))) << db_.lastError().description().toStdString();
        EXPECT_EQ(db_.rowsChanged(), c.rows);
    }
}

// Adds three rows to the two already in NUEVAS, so that each refused DELETE further down must
// still find 5.
TEST_F(DatabaseExecuteTest, ParametersBindByPlaceAndByNameWithoutRegardToCase) {
    EXPECT_TRUE(db_.execute(QStringLiteral("INSERT INTO NUEVAS (NIF, NOMBRE) VALUES (?, ?)"),
                            {QStringLiteral("1"), QStringLiteral("uno")}));
    // Names match whatever their case, and may be given with or without the leading colon.
    EXPECT_TRUE(db_.execute(QStringLiteral("INSERT INTO NUEVAS (NIF, NOMBRE) VALUES (:Nif, :NOMBRE)"),
                            SqlParameters().set(QStringLiteral("nif"), "2").set(QStringLiteral(":nombre"), "dos")));
    // A name used twice takes one value; a named parameter can be set by place.
    EXPECT_TRUE(db_.execute(QStringLiteral("INSERT INTO NUEVAS (NIF, NOMBRE) VALUES (:X, :X || @Y)"),
                            SqlParameters{"3", "-tres"}));
    // The last insert had two places for three marks, because :X counts once: X took 3 and Y took
    // -tres, which makes the name 3-tres.
    platform::Snapshot s = db_.openSnapshot(
        QStringLiteral("SELECT NOMBRE FROM NUEVAS WHERE NIF IN (?, ?, ?) ORDER BY NIF"), {"1", "2", "3"});
    ASSERT_EQ(s.recordCount(), 3);
    EXPECT_EQ(s.value(0), QStringLiteral("uno"));
    s.moveNext();
    EXPECT_EQ(s.value(0), QStringLiteral("dos"));
    s.moveNext();
    EXPECT_EQ(s.value(0), QStringLiteral("3-tres"));

    // Every mark needs a value and every value needs a mark. A value left over is refused with
    // kItemNotFound, not ignored, so a misspelt name cannot pass unnoticed. Where a mark lacks its
    // value and a value lacks its mark, as in the second case, the missing one is reported.
    const struct {
        const char* what;
        const char* sql;
        SqlParameters parameters;
        int number;
    } failing[] = {
        {"one missing", "DELETE FROM NUEVAS WHERE NIF = ? AND NOMBRE = ?", SqlParameters{"1"},
         DatabaseError::kTooFewParameters},
        {"named missing", "DELETE FROM NUEVAS WHERE NIF = :NIF", SqlParameters().set(QStringLiteral("OTRO"), 1),
         DatabaseError::kTooFewParameters},
        {"named unknown", "DELETE FROM NUEVAS WHERE NIF = :NIF",
         SqlParameters().set(QStringLiteral("NIF"), 1).set(QStringLiteral("OTRO"), 2), DatabaseError::kItemNotFound},
        {"too many", "DELETE FROM NUEVAS WHERE NIF = ?", SqlParameters{"1", "2"}, DatabaseError::kItemNotFound},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(db_.execute(QString::fromUtf8(c.sql), c.parameters));
        EXPECT_EQ(db_.lastError().number(), c.number);
        EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM NUEVAS")).value(0), QStringLiteral("5"));
    }
    EXPECT_FALSE(db_.execute(QStringLiteral("DELETE FROM NUEVAS WHERE NIF = ? AND NOMBRE = ?"), {"1"}));
    // The number in the message counts the values still missing, not those the statement takes:
    // two marks, one value given, one expected.
    EXPECT_EQ(db_.lastError().description(), QStringLiteral("Pocos parámetros. Se esperaba 1."));
}

TEST_F(DatabaseExecuteTest, ApostrophesAndAccentsRoundTrip) {
    // Texts that would break a statement if spliced into it, or change if treated as SQL: quotes,
    // a semicolon with a DELETE, brackets like those around names. The three spaces must come back
    // untrimmed.
    const QString names[] = {
        QStringLiteral("O'Donnell"),
        QStringLiteral("''; DELETE FROM PERSONAS; --"),
        QStringLiteral("Ñúñez Güell «€»"),
        QStringLiteral("a\"b[c]d"),
        QStringLiteral("   "),
    };
    int n = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString nif = QStringLiteral("X%1").arg(n++);
        // The brackets around the names belong to the SQL and are accepted there, while the ones
        // inside a bound text stay as they are.
        ASSERT_TRUE(db_.execute(QStringLiteral("INSERT INTO [PERSONAS] ([NIF], [NOMBRE]) VALUES (?, ?)"), {nif, name}));
        EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT [PERSONAS].[NOMBRE] FROM [PERSONAS] WHERE [NIF] = ?"), {nif})
                      .value(0),
                  name);
        // The same text found by a bound value, not by splicing it in.
        EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NOMBRE = ?"), {name}).value(0), nif);
    }
    // Literal text with doubled quotes, as the generated SQL writes it.
    ASSERT_TRUE(db_.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('L1', 'D''Ors Ñ')")));
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'L1'")).value(0),
              QStringLiteral("D'Ors Ñ"));
    // 3 rows from the start, 5 from the loop and 1 from the literal make 9, so the DELETE inside
    // one of the names was stored and not run.
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0), QStringLiteral("9"));
}

TEST_F(DatabaseExecuteTest, NulCharacterIsRefusedWithItsOwnMessage) {
    // SQLite would end the statement's text at the NUL, and store a bound
    // text holding one as something no comparison can find again.
    const QString nul = QStringLiteral("Ana") + QChar(u'\0') + QStringLiteral("Mar");
    // The statements are QString and not const char*, which would itself end at the NUL. Cut
    // there, the DELETE would still be valid, since SQLite lets an open comment run to the end of
    // the text, so the refusal must come before the engine sees it.
    const struct {
        const char* what;
        QString sql;
        SqlParameters parameters;
    } cases[] = {
        {"in a literal", QStringLiteral("UPDATE PERSONAS SET NOMBRE = '%1'").arg(nul), {}},
        {"in a comment", QStringLiteral("DELETE FROM NUEVAS /* %1 */").arg(nul), {}},
        {"bound by place", QStringLiteral("UPDATE PERSONAS SET NOMBRE = ?"), {nul}},
        {"bound by name", QStringLiteral("UPDATE PERSONAS SET NOMBRE = :N"), SqlParameters().set("N", nul)},
    };
    const QString before = dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(db_.execute(c.sql, c.parameters));
        EXPECT_EQ(db_.lastError().number(), DatabaseError::kNulCharacter);
        EXPECT_EQ(db_.lastError().description(), DatabaseError::standardMessage(DatabaseError::kNulCharacter));
        // Reading refuses the NUL as executing does, and the snapshot carries its own error.
        // Without the refusal the query would merely find no row, which looks like a proper
        // answer.
        const platform::Snapshot s =
            db_.openSnapshot(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NOMBRE = ?"), {nul});
        EXPECT_FALSE(s.isOpen());
        EXPECT_EQ(s.error().number(), DatabaseError::kNulCharacter);
        EXPECT_EQ(dump(), before);
    }
    EXPECT_TRUE(DatabaseError::standardMessage(DatabaseError::kNulCharacter).contains(QStringLiteral("nulo")));
}

// Each case overwrites the same row, binding through a different C++ type, and reads it back as
// text. 123456789 units come back as 12345.6789, and a null QDate as nothing. A false or 0 in
// ACTIVO reads N, but a null variant reads empty, so NULL and false stay apart.
TEST_F(DatabaseExecuteTest, SystemTypesBindAsTheColumnsExpect) {
    const struct {
        const char* what;
        SqlValue saldo, alta, activo;
        const char* expected;  // SALDO|ALTA|ACTIVO as read back
    } cases[] = {
        {"currency with decimals", Currency::fromUnits(123456789), QDate(2005, 3, 15), true, "12345.6789|2005-03-15|S"},
        {"whole currency", Currency::fromInteger(15), QDate(), false, "15||N"},
        {"object values", platform::Value(Currency::fromUnits(5000)), platform::Value(QStringLiteral("2004-12-31")),
         platform::Value(true), "0.5|2004-12-31|S"},
        {"variants", SqlValue::fromVariant(QVariant(7)), SqlValue::fromVariant(QVariant(QDate(2005, 1, 2))),
         SqlValue::fromVariant(QVariant()), "7|2005-01-02|"},
        {"literal date", SqlValue(2.25), SqlValue(QStringLiteral("2005-06-30")), SqlValue(0), "2.25|2005-06-30|N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is bound in the same list as the three values, so one list may mix types.
        ASSERT_TRUE(db_.execute(QStringLiteral("UPDATE PERSONAS SET SALDO = ?, ALTA = ?, ACTIVO = ? WHERE NIF = ?"),
                                {c.saldo, c.alta, c.activo, "11111111H"}))
            << db_.lastError().description().toStdString();
        const platform::Snapshot s =
            db_.openSnapshot(QStringLiteral("SELECT SALDO, ALTA, ACTIVO FROM PERSONAS WHERE NIF = '11111111H'"));
        EXPECT_EQ(s.value(0) + QLatin1Char('|') + s.value(1) + QLatin1Char('|') + s.value(2),
                  QString::fromUtf8(c.expected));
    }
    // A bound amount compares with numbers, also with the results of VAL.
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT VAL('2.25') = ?, ? > 2"),
                               {SqlValue(Currency::fromUnits(22500)), SqlValue(Currency::fromUnits(22500))})
                  .value(0),
              QStringLiteral("1"));
}

}  // namespace

namespace {

// A number bound from its text is stored as the same digits written into
// the statement were: same type, same value, in a column of every affinity.
TEST_F(DatabaseExecuteTest, ANumberTextBindsAsItsDigitsWrittenIntoTheStatementWould) {
    // SQLite converts a value by the column's declared type. CURRENCY matches none of its type
    // names and so behaves as NUMERIC, and B, with no type, keeps whatever type it is given, which
    // makes it the strictest witness.
    ASSERT_TRUE(
        db_.execute(QStringLiteral("CREATE TABLE NUMEROS (K INTEGER, T TEXT, C CURRENCY, I INTEGER, "
                                   "R REAL, N NUMERIC, B)")));
    // Written as a literal, 007 is the number 7, so column T must hold 7 and not 007, as binding
    // the bare text would leave it. 9223372036854775807 is the last whole number of 64 bits; the
    // next one becomes a REAL.
    const char* const numeros[] = {
        "12",
        "-0",
        "007",
        "1234.50",
        "-1234.5000",
        "+3",
        "0.1",
        "123456789012345.6789",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-99999999999999999999.25",
    };
    const QString columnas = QStringLiteral("T, C, I, R, N, B");
    // The storage type is glued to the value, so that an integer 12 and a text 12 do not pass for
    // the same.
    const QString leer = QStringLiteral(
        "SELECT typeof(T) || T, typeof(C) || C, typeof(I) || I, typeof(R) || R, typeof(N) || N, typeof(B) || B "
        "FROM NUMEROS WHERE K = ?");
    int k = 0;
    for (const char* numero : numeros) {
        SCOPED_TRACE(numero);
        const QString digitos = QString::fromLatin1(numero);
        const SqlValue valor = SqlValue::fromNumberText(digitos);
        ASSERT_FALSE(valor.isNull());
        // Each number takes two keys in turn, 1 and 2, then 3 and 4: the odd one for the row with
        // written digits, the even one for the bound row.
        const int escrito = ++k;
        const int ligado = ++k;
        // Each arg fills the lowest mark left, everywhere it occurs, so the digits go into all six
        // columns at once. Splicing is the point here: this row is the model the bound one is held
        // to.
        ASSERT_TRUE(db_.execute(QStringLiteral("INSERT INTO NUMEROS (K, %1) VALUES (%2, %3, %3, %3, %3, %3, %3)")
                                    .arg(columnas)
                                    .arg(escrito)
                                    .arg(digitos)))
            << db_.lastError().description().toStdString();
        ASSERT_TRUE(
            db_.execute(QStringLiteral("INSERT INTO NUMEROS (K, %1) VALUES (?, ?, ?, ?, ?, ?, ?)").arg(columnas),
                        {ligado, valor, valor, valor, valor, valor, valor}));
        const platform::Snapshot a = db_.openSnapshot(leer, {escrito});
        const platform::Snapshot b = db_.openSnapshot(leer, {ligado});
        // Both rows must exist before they are compared, or two missing rows could pass as equal.
        ASSERT_FALSE(a.eof());
        ASSERT_FALSE(b.eof());
        for (int i = 0; i < a.fieldCount(); ++i) EXPECT_EQ(b.value(i), a.value(i)) << "column " << i;
    }
    // Anything but a sign, digits, a point and digits is no number.
    for (const char* texto : {"", " 1", "1 ", "1.", ".5", "1,5", "1e3", "0x10", "--1", "1; DELETE FROM NUMEROS"}) {
        SCOPED_TRACE(texto);
        // Stricter than Currency::parse, which takes .25 and outer spaces. What is refused gives a
        // null value, so a caller has to test for it before binding, or NULL would be stored.
        EXPECT_TRUE(SqlValue::fromNumberText(QString::fromLatin1(texto)).isNull());
    }
}

}  // namespace
