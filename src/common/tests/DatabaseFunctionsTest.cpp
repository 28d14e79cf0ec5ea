// The original's SQL functions, the Spanish collation and the dialect
// rewrite, run through SQL on a real connection.
#include "common/platform/Database.h"
#include "common/platform/JetDialect.h"
#include "common/platform/JetFunctions.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

using platform::Database;
using platform::DatabaseError;
using platform::Snapshot;

namespace {

// One row of a table of checks: an SQL expression and the text its value must have. The comparison
// is of text, so a number is expected in the form it prints in, such as "0.5" for VAL('.5').
struct Case {
    const char* expression;
    const char* expected;
};

// Gives each test a database with period codes and names. The codes mix digits and letters so that
// VAL and ISNUMERIC disagree on some: '1T' has the value 1 yet is not numeric, and '0A' has the
// value 0 and is not numeric either.
class DatabaseFunctionsTest : public testsupport::DatabaseTest {
protected:
    // ORDEN gives the codes a fixed order for the tests to sort by. The names pair accented and
    // plain initials in both cases, and their column declares NOCASE, so a query gets Spanish
    // order only where it asks for ESNOCASE.
    void SetUp() override {
        openDatabase(QStringLiteral("TD560R04.MDB"), QStringLiteral(R"(
            CREATE TABLE LISTA_PERIODOS (VALOR TEXT COLLATE NOCASE, ORDEN INTEGER);
            INSERT INTO LISTA_PERIODOS VALUES ('01', 1), ('1T', 2), ('12', 3), ('4T', 4), ('0A', 5);
            CREATE TABLE NOMBRES (N TEXT COLLATE NOCASE);
            INSERT INTO NOMBRES VALUES ('Ñu'), ('nube'), ('Óscar'), ('oso'), ('Álvaro'), ('abad'), ('Zoe'), ('ñandú');
            CREATE VIEW V_INICIALES AS SELECT [LEFT](N, 1) AS INICIAL FROM NOMBRES ORDER BY N COLLATE ESNOCASE;
        )"),
                     true);
    }

    // The one value of "SELECT <expression>"; "<error n>" when it fails,
    // "<null>" for Null.
    QString eval(const char* expression) {
        // The expression becomes part of the statement instead of a bound value, so a case may
        // hold any SQL, comparisons and COLLATE included.
        const Snapshot s = db_.openSnapshot(QStringLiteral("SELECT ") + QString::fromUtf8(expression));
        // The failure is turned into text before any value is read, which lets a table expect an
        // error like any other result: MID('abc', 0) gives "<error 5>".
        if (!s.isOpen()) return QStringLiteral("<error %1>").arg(s.error().number());
        // Null is asked for apart from the value so that it can't pass for an empty text:
        // LEFT('abc', 0) must give "", while UCASE(NULL) must give "<null>".
        return s.isNull(0) ? QStringLiteral("<null>") : s.value(0);
    }

    // Taking the array by reference keeps its length N, which the loop needs; as a pointer it
    // could not be walked.
    template <std::size_t N>
    void expectAll(const Case (&cases)[N]) {
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the
        // expression printed with it tells which row failed.
        for (const Case& c : cases) EXPECT_EQ(eval(c.expression), QString::fromUtf8(c.expected)) << c.expression;
    }

    // Collects the first column of every row as text, in the order the query returns them. A query
    // that matches no row gives an empty list.
    QStringList column(const QString& sql) {
        QStringList out;
        for (Snapshot s = db_.openSnapshot(sql); !s.eof(); s.moveNext()) out << s.value(0);
        return out;
    }
};

TEST_F(DatabaseFunctionsTest, ValReadsTheLeadingNumberAsTheOriginalDid) {
    // Blanks are skipped even between digits, so '  -  4 5 x' gives -45. Only the point is a
    // decimal sign, and reading stops at a comma, a second point or an exponent letter: '1,5'
    // gives 1 and '-3.5e2' gives -3.5. Text with no leading number gives 0, but Null stays Null.
    const Case cases[] = {
        {"VAL('12abc')", "12"},
        {"VAL(' 1 2')", "12"},
        {"VAL('  -  4 5 x')", "-45"},
        {"VAL('1,5')", "1"},
        {"VAL('1.5.3')", "1.5"},
        {"VAL('abc')", "0"},
        {"VAL('')", "0"},
        {"VAL('.5')", "0.5"},
        {"VAL('-3.5e2')", "-3.5"},
        {"VAL('1D2')", "1"},
        {"VAL('1e')", "1"},
        {"VAL('+7')", "7"},
        {"VAL('1E3')", "1"},
        {"VAL('&H1F')", "0"},
        {"VAL('&O17')", "0"},
        {"VAL('0012')", "12"},
        {"VAL(NULL)", "<null>"},
        {"VAL(12.5)", "12.5"},
        {"VAL(-3)", "-3"},
        {"TYPEOF(VAL('12'))", "integer"},
        {"TYPEOF(VAL('1.5'))", "real"},
        // A number, so it compares as one: this is how VAL(x) > 0 is written.
        {"VAL('12') > 5", "1"},
        {"VAL('4T') > 0", "1"},
        {"VAL('0A') > 0", "0"},
    };
    expectAll(cases);
}

TEST_F(DatabaseFunctionsTest, IsNumericFollowsTheSpanishRegionalSettings) {
    // Here the comma is the decimal sign and a point may only follow a digit, so '1.5' passes and
    // '.5' does not. Exponents need digits after the letter, and '&O8' fails because 8 is no octal
    // digit. Null gives 0 instead of Null, so NOT ISNUMERIC is true for it.
    const Case cases[] = {
        {"ISNUMERIC('1,5')", "1"},   {"ISNUMERIC('1.234,5')", "1"}, {"ISNUMERIC('1.5')", "1"},
        {"ISNUMERIC(' -12 ')", "1"}, {"ISNUMERIC('- 12')", "1"},    {"ISNUMERIC('+0,25')", "1"},
        {"ISNUMERIC(',5')", "1"},    {"ISNUMERIC('1E5')", "1"},     {"ISNUMERIC('2,5d-3')", "1"},
        {"ISNUMERIC('&H1F')", "1"},  {"ISNUMERIC('01')", "1"},      {"ISNUMERIC(5)", "1"},
        {"ISNUMERIC(2.5)", "1"},     {"ISNUMERIC('12abc')", "0"},   {"ISNUMERIC('')", "0"},
        {"ISNUMERIC('   ')", "0"},   {"ISNUMERIC('-')", "0"},       {"ISNUMERIC(',')", "0"},
        {"ISNUMERIC('.5')", "0"},    {"ISNUMERIC('1,5,0')", "0"},   {"ISNUMERIC('1E')", "0"},
        {"ISNUMERIC('1T')", "0"},    {"ISNUMERIC('&H')", "0"},      {"ISNUMERIC('&O8')", "0"},
        {"ISNUMERIC(NULL)", "0"},    {"NOT ISNUMERIC('1T')", "1"},
    };
    expectAll(cases);
    // As the period lists use them.
    EXPECT_EQ(column(QStringLiteral("SELECT VALOR FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN")),
              (QStringList{"1T", "4T", "0A"}));
    // The values are 1, 1, 12, 4 and 0 in the order of ORDEN, so only '0A' drops out. '1T' and
    // '4T' appear in both lists: they start with a number without being one.
    EXPECT_EQ(column(QStringLiteral("SELECT VALOR FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN")),
              (QStringList{"01", "1T", "12", "4T"}));
}

TEST_F(DatabaseFunctionsTest, TextFunctionsCountCharactersAndKnowAccents) {
    // Lengths are in characters: 'Ñandú' is 5 long although it takes 7 bytes in UTF-8. A
    // fractional count rounds half to even, so 2.5 takes 2 characters and 3.5 takes 4. MID counts
    // from 1: a start past the end gives empty text, a start of 0 is error 5. A Null text gives
    // Null, but a Null count is error 94.
    const Case cases[] = {
        {"UCASE('ñandú çé')", "ÑANDÚ ÇÉ"},
        {"LCASE('ÁRBOL Ñ')", "árbol ñ"},
        {"UCASE(NULL)", "<null>"},
        {"UCASE(12.5)", "12.5"},
        {"TRIM('  a b  ')", "a b"},
        {"LTRIM('  a ')", "a "},
        {"RTRIM(' a  ')", " a"},
        {"LEFT('Ñandú', 2)", "Ña"},
        {"left('abc', 5)", "abc"},
        {"LEFT('abc', 0)", ""},
        {"LEFT('abcd', 2.5)", "ab"},
        {"LEFT('abcd', 3.5)", "abcd"},
        {"RIGHT('Ñandú', 3)", "ndú"},
        {"RIGHT (NULL, 1)", "<null>"},
        {"MID('abcdef', 2, 3)", "bcd"},
        {"MID('abcdef', 3)", "cdef"},
        {"MID('abc', 5)", ""},
        {"MID('abc', 2, 0)", ""},
        {"LEN('Ñandú')", "5"},
        {"LEN('')", "0"},
        {"LEN(NULL)", "<null>"},
        {"LEN(123)", "3"},
        {"LEN(0.5)", "3"},
        {"NZ(NULL)", ""},
        {"NZ(NULL, 'x')", "x"},
        {"NZ('a', 'x')", "a"},
        {"IIF(1 = 1, 'sí', 'no')", "sí"},
        {"IIF(NULL, 'sí', 'no')", "no"},
        {"iif(LEN('ab') > 1, 5, 6)", "5"},
        // Errors of the original's functions keep their numbers.
        {"MID('abc', 0)", "<error 5>"},
        {"LEFT('abc', -1)", "<error 5>"},
        {"MID('abc', 1, -2)", "<error 5>"},
        {"LEFT('abc', NULL)", "<error 94>"},
    };
    expectAll(cases);
}

TEST_F(DatabaseFunctionsTest, FormatLaysOutNumbersAndDates) {
    // Halves round away from zero, unlike the counts of LEFT: 2.5 gives 3 and -2.5 gives -3. 1.005
    // must give 1.01 even though the nearest double lies slightly below it. A result that rounds
    // to zero loses its minus sign, '#' omits a digit that '0' would fill, and text that is
    // neither number nor date comes back unchanged.
    const Case cases[] = {
        {"FORMAT(5, '000')", "005"},
        {"FORMAT(2.5, '0')", "3"},
        {"FORMAT(-2.5, '0')", "-3"},
        {"FORMAT(1234.5, '0.00')", "1234.50"},
        {"FORMAT(0.5, '#.00')", ".50"},
        {"FORMAT(1.005, '0.00')", "1.01"},
        {"FORMAT(9.996, '0.00')", "10.00"},
        {"FORMAT(12.3, '0.##')", "12.3"},
        {"FORMAT(-0.001, '0.00')", "0.00"},
        {"FORMAT('7', '00')", "07"},
        {"FORMAT('2005-03-15', 'dd/mm/yyyy')", "15/03/2005"},
        {"FORMAT('2005-03-05', 'd-m-yy')", "5-3-05"},
        {"FORMAT('2005-03-05', 'yyyymmdd')", "20050305"},
        {"FORMAT(12.5)", "12.5"},
        {"FORMAT(NULL, '0')", "<null>"},
        {"FORMAT('abc', '000')", "abc"},
        {"FORMAT(3, 'Currency')", "3"},
    };
    expectAll(cases);
}

TEST_F(DatabaseFunctionsTest, TheGridsComparisonIsTheCollation) {
    // compareSpanish (the grids' sort) and ESNOCASE order every pair of
    // names alike, characters outside the Basic Multilingual Plane included.
    const QStringList nombres = {QStringLiteral("Ñu"),     QStringLiteral("nube"),   QStringLiteral("Óscar"),
                                 QStringLiteral("oso"),    QStringLiteral("Álvaro"), QStringLiteral("abad"),
                                 QStringLiteral("Zoe"),    QStringLiteral("ñandú"),  QStringLiteral("ÑU"),
                                 QStringLiteral("Úrsula"), QStringLiteral("Ybarra"), QStringLiteral("a\U0001F600"),
                                 QStringLiteral("aß"),     QStringLiteral("Çela"),   QString()};
    // Each name meets every other in both orders, and itself, so a comparison that is not
    // symmetric shows up too.
    for (const QString& a : nombres)
        for (const QString& b : nombres) {
            // The difference of the two tests folds the order into one number: 1 when the first
            // text comes before, -1 when it comes after, 0 when they are equal. The plain question
            // marks are separate parameters, hence each text is bound twice.
            const QString sql = QStringLiteral("SELECT (? < ? COLLATE ESNOCASE) - (? > ? COLLATE ESNOCASE)");
            Snapshot s = db_.openSnapshot(sql, {a, b, a, b});
            ASSERT_TRUE(s.isOpen());
            const int enSql = s.value(0).toInt();
            const int enGrid = platform::compareSpanish(a, b);
            // The signs run opposite ways: a negative result of compareSpanish means "before",
            // which the query reports as 1.
            EXPECT_EQ(enSql, enGrid < 0 ? 1 : enGrid > 0 ? -1 : 0) << a.toStdString() << " / " << b.toStdString();
        }
}

TEST_F(DatabaseFunctionsTest, SpanishCollationIgnoresCaseAndAccentsButKnowsEnye) {
    // 'Ñu' and 'ñandú' follow 'nube' because ñ is a letter of its own after n. 'Óscar' precedes
    // 'oso' because the accent does not count and c comes before o in the third place.
    EXPECT_EQ(column(QStringLiteral("SELECT N FROM NOMBRES ORDER BY N COLLATE ESNOCASE")),
              (QStringList{"abad", "Álvaro", "nube", "ñandú", "Ñu", "Óscar", "oso", "Zoe"}));
    const Case cases[] = {
        {"'JOSÉ' = 'jose' COLLATE ESNOCASE", "1"},
        {"'Peña' = 'PEÑA' COLLATE ESNOCASE", "1"},
        {"'año' = 'ano' COLLATE ESNOCASE", "0"},
        {"'Müller' = 'muller' COLLATE ESNOCASE", "1"},
        {"'n' < 'ñ' COLLATE ESNOCASE", "1"},
        {"'ñ' < 'o' COLLATE ESNOCASE", "1"},
        {"'ab' < 'abc' COLLATE ESNOCASE", "1"},
        // NOCASE, which text columns declare, folds unaccented letters only.
        {"'abc' = 'ABC' COLLATE NOCASE", "1"},
        {"'Ñ' = 'ñ' COLLATE NOCASE", "0"},
    };
    expectAll(cases);
    // Without COLLATE the column's own NOCASE applies. It does not match ñ with Ñ, so 'ñU' fails
    // to find 'Ñu', whereas 'ZOE' finds 'Zoe' in the next check.
    EXPECT_EQ(column(QStringLiteral("SELECT N FROM NOMBRES WHERE N = 'ñU'")), QStringList());
    EXPECT_EQ(column(QStringLiteral("SELECT N FROM NOMBRES WHERE N = 'ZOE'")), QStringList{"Zoe"});
    // Views stored in the database use the functions and the collation too.
    EXPECT_EQ(column(QStringLiteral("SELECT INICIAL FROM V_INICIALES")),
              (QStringList{"a", "Á", "n", "ñ", "Ñ", "Ó", "o", "Z"}));
}

TEST_F(DatabaseFunctionsTest, DialectRewritesOnlyOutsideLiteralsAndNames) {
    // LEFT and RIGHT get brackets only when a parenthesis follows, with or without a blank
    // between, and keep their case; before JOIN the word stays as it is. For DELETE only the star
    // goes, so the blanks on both sides of it remain and "DELETE * FROM" ends up with two.
    const struct {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT LEFT(A, 2), Right (B,1) FROM T", "SELECT [LEFT](A, 2), [Right] (B,1) FROM T"},
        {"SELECT * FROM T LEFT JOIN U ON T.A = U.A", "SELECT * FROM T LEFT JOIN U ON T.A = U.A"},
        {"SELECT 'LEFT(x)', [LEFT](y), \"RIGHT(\" FROM T -- LEFT(z)",
         "SELECT 'LEFT(x)', [LEFT](y), \"RIGHT(\" FROM T -- LEFT(z)"},
        {"SELECT 'it''s', LEFT(a,1) /* RIGHT( */", "SELECT 'it''s', [LEFT](a,1) /* RIGHT( */"},
        {"DELETE * FROM [T]", "DELETE  FROM [T]"},
        {"delete *from T", "delete from T"},
        {"SELECT * FROM T", "SELECT * FROM T"},
        {"SELECT LEFTOVER(a), A.LEFT FROM T", "SELECT LEFTOVER(a), A.LEFT FROM T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::toSqliteDialect(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite)) << c.jet;
    // And the rewritten statements run.
    EXPECT_EQ(column(QStringLiteral("SELECT LEFT(N, 2) FROM NOMBRES n LEFT JOIN LISTA_PERIODOS p ON p.VALOR = n.N "
                                    "WHERE RIGHT(N, 1) = 'u' ORDER BY N COLLATE ESNOCASE")),
              (QStringList{"Ñu"}));
}

}  // namespace

// The weights of a block of characters are worked out the first time a text
// of that block is compared; threads that compare texts of a block nobody
// has touched yet all see the same weights.
TEST(SpanishOrder, ThreadsComparingANewBlockAtOnceAgree) {
    // The tests above compare no Greek or Cyrillic, so when the tests run in file order these
    // blocks are still untouched as the threads start.
    const QString omegaAcento = QStringLiteral("Ωμέγα"), omega = QStringLiteral("ωμεγα");
    const QString cirilicoA = QStringLiteral("Ёлка"), cirilicoB = QStringLiteral("ёж");
    std::vector<std::thread> hilos;
    // Each thread writes only its own slot of the two arrays, so they need no lock.
    std::array<int, 8> iguales{}, orden{};
    for (std::size_t i = 0; i < 8; ++i) {
        // The index is captured by value because the loop changes it while the threads run; the
        // arrays and texts are shared by reference and outlive them.
        hilos.emplace_back([&, i] {
            iguales[i] = platform::compareSpanish(omegaAcento, omega);
            orden[i] = platform::compareSpanish(cirilicoA, cirilicoB);
        });
    }
    // All threads must end before the results are read, and destroying a thread that was not
    // joined would terminate the program.
    for (std::thread& h : hilos) h.join();
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(iguales[i], 0) << i;  // accent and case do not count
        EXPECT_EQ(orden[i], 1) << i;    // "Ё" weighs as "е", and "л" comes after "ж"
    }
}

namespace {

// The texts of a UTF-8 byte string as the collation reads them, character by
// character: a malformed byte stands for the character of its own value.
QString comoLeeLaColacion(const std::string& bytes) {
    QString texto;
    // The loop header does not advance the index; each branch below moves it by the bytes it used
    // up.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The first byte tells how many more belong to the character: 0xC3 announces one, 0xF0
        // three. A continuation byte such as 0x80 announces none.
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // A wider character must have all its bytes inside the text. In "x\xC3" the last byte
        // announces one more that is not there, so it does not fit; a stray 0x80 fails because it
        // announces nothing.
        const bool cabe = b < 0x80 || (extra > 0 && i + extra < bytes.size());
        const QString uno = cabe ? QString::fromUtf8(bytes.data() + i, extra + 1) : QString();
        // The bytes may be enough and still not form a character: in "x\xC3(" the parenthesis is
        // no continuation byte, and decoding yields the replacement character. Then 0xC3 alone is
        // taken as "Ã", and the parenthesis is read on the next round.
        if (!cabe || uno.contains(QChar::ReplacementCharacter)) {
            texto += QChar(b);
            ++i;
        } else {
            texto += uno;
            i += extra + 1;
        }
    }
    return texto;
}

}  // namespace

// ESNOCASE weighs ASCII bytes from a table and decodes only wider
// characters: over texts that mix the two, non-Latin scripts and malformed
// bytes, it orders every pair as the character-by-character comparison of
// the grids does.
TEST(SpanishOrder, TheCollationOrdersMixedTextsAsTheCharacterComparison) {
    // The text with the emoji is written as two literals because b is a hexadecimal digit and
    // would be taken into the escape before it. In "x\xE9y" the lone byte reads as "é", so it must
    // compare equal to "xey".
    const std::vector<std::string> muestra = {
        "",
        "a",
        "A",
        "ab",
        "abc",
        "ABD",
        "Nuñez",
        "NUNEZ",
        "nuñez",
        "Núñez Ibáñez",
        "Nunez",
        "Ñandú",
        "o",
        "Óscar",
        "oscar",
        "Zubiaurre",
        "zz",
        "a\xF0\x9F\x98\x80"
        "b",
        "Ωμέγα",
        "ωμεγα",
        "Ёлка",
        "ёж",
        "日本",
        "aß",
        "Çela",
        "cela",
        "x\xE9y",
        "xey",
        "x\xC3",
        "x\xC3(",
        "\xFF",
        "\x80z",
        "Peña 12",
        "PENA 12",
        "pena 1",
        "123",
        "12-A",
        "a b",
        "a_b",
        "a~b",
        "Müller",
        "muller",
        "MULLERS",
    };
    // The SQLite interface is used directly so that malformed bytes reach the collation as they
    // are; passing them through QString would replace them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Functions and collations belong to one connection, and ESNOCASE must exist before the
    // statement that names it is prepared.
    ASSERT_TRUE(platform::registerJetFunctions(db));
    sqlite3_stmt* s = nullptr;
    // The numbered parameters let each text be bound once and used twice.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT (?1 < ?2 COLLATE ESNOCASE) - (?1 > ?2 COLLATE ESNOCASE)", -1, &s, nullptr),
              SQLITE_OK);
    for (const std::string& a : muestra)
        for (const std::string& b : muestra) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because the
            // sample outlives the statement. The length is given explicitly, and the empty string
            // is bound as empty text, not as Null.
            sqlite3_bind_text(s, 1, a.data(), static_cast<int>(a.size()), SQLITE_STATIC);
            sqlite3_bind_text(s, 2, b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
            const int enSql = sqlite3_column_int(s, 0);
            // The reset comes after the result is read and before the next pair, since parameters
            // can't be bound while a statement is still under way.
            sqlite3_reset(s);
            const int caracter = platform::compareSpanish(comoLeeLaColacion(a), comoLeeLaColacion(b));
            EXPECT_EQ(enSql, caracter < 0 ? 1 : caracter > 0 ? -1 : 0) << a << " / " << b;
        }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(s);
    sqlite3_close(db);
}
