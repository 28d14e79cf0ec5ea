// Definitions: tables and saved queries by name without regard to case,
// their fields in order, and the lists of both.
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Database;
using platform::DatabaseError;

namespace {

class DatabaseDefinitionsTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        // The names mix upper and lower case on purpose, AUTOINCREMENT makes SQLite add its own
        // sqlite_sequence table, and saved queries come in two kinds: a view, and rows of
        // MSysParamQueries, whose text can hold named parameters as a view's cannot.
        openDatabase(QStringLiteral("TD560W04.mdb"), QStringLiteral(R"(
            CREATE TABLE DECLARANTES (Nif TEXT PRIMARY KEY, Ejercicio INTEGER, Nombre TEXT);
            CREATE TABLE personas (NIF TEXT, NOMBRE TEXT);
            CREATE TABLE T_VERSION (NUMERO INTEGER);
            CREATE TABLE CONTADORES (ID INTEGER PRIMARY KEY AUTOINCREMENT, VALOR INTEGER);
            INSERT INTO CONTADORES (VALOR) VALUES (1);
            CREATE VIEW LST03 AS SELECT d.Nif AS NIF, p.NOMBRE, d.Ejercicio AS EJERCICIO
                FROM DECLARANTES d JOIN personas p ON p.NIF = d.Nif;
            CREATE TABLE MSysParamQueries (NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL);
            INSERT INTO MSysParamQueries VALUES
                ('RESUMEN_DECLARANTES', 'SELECT Nif, Nombre FROM DECLARANTES WHERE Ejercicio = :EJERCICIO AND Nif <> :nif'),
                ('ABC_SIN_PARAMETROS', 'SELECT COUNT(*) AS CUANTOS FROM personas');
        )"),
                     true);
    }
};

TEST_F(DatabaseDefinitionsTest, ListsTablesAndSavedQueriesButNotTheDatabasesOwn) {
    // The order ignores case: by character codes personas would come after T_VERSION.
    // MSysParamQueries and sqlite_sequence exist but are left out.
    EXPECT_EQ(db_.tableNames(), (QStringList{"CONTADORES", "DECLARANTES", "personas", "T_VERSION"}));
    // Views and stored rows are merged into one sorted list, so LST03 falls between the two rows
    // although it is a view.
    EXPECT_EQ(db_.savedQueryNames(), (QStringList{"ABC_SIN_PARAMETROS", "LST03", "RESUMEN_DECLARANTES"}));
}

// A name is a table or a saved query, not both, and the database's own tables are neither, even
// when asked for by their exact name.
TEST_F(DatabaseDefinitionsTest, NamesAreFoundWithoutRegardToCase) {
    const struct {
        const char* name;
        bool table, query;
    } cases[] = {
        {"DECLARANTES", true, false},
        {"declarantes", true, false},
        {"PERSONAS", true, false},
        {"lst03", false, true},
        {"Resumen_Declarantes", false, true},
        {"MSysParamQueries", false, false},
        {"sqlite_sequence", false, false},
        {"NADA", false, false},
        {"[DECLARANTES]", false, false},  // brackets are SQL's, not part of a name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(db_.hasTable(QString::fromUtf8(c.name)), c.table);
        EXPECT_EQ(db_.hasSavedQuery(QString::fromUtf8(c.name)), c.query);
    }
}

// The lookup ignores case but the answer keeps the spelling of the definition: asking for
// declarantes gives Nif, not NIF. A query answers with its aliases, in the order of its SELECT.
TEST_F(DatabaseDefinitionsTest, FieldsComeInTheirOrder) {
    const struct {
        const char* name;
        QStringList fields;
    } cases[] = {
        {"declarantes", {"Nif", "Ejercicio", "Nombre"}},
        {"Personas", {"NIF", "NOMBRE"}},
        {"LST03", {"NIF", "NOMBRE", "EJERCICIO"}},
        {"resumen_declarantes", {"Nif", "Nombre"}},
        {"ABC_SIN_PARAMETROS", {"CUANTOS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fields = db_.fieldNames(QString::fromUtf8(c.name));
        ASSERT_TRUE(fields.has_value()) << db_.lastError().description().toStdString();
        EXPECT_EQ(*fields, c.fields);
    }
    // An unknown name gives an empty optional rather than an empty list, and the error quotes the
    // name asked for.
    EXPECT_FALSE(db_.fieldNames(QStringLiteral("NADA")).has_value());
    EXPECT_EQ(db_.lastError().number(), DatabaseError::kItemNotFound);
    EXPECT_TRUE(db_.lastError().description().contains(QStringLiteral("'NADA'")));
}

// Parameters come without their colon, spelled as in the query and in order of appearance. An
// empty list means a query that takes none; no value at all means there is no such query, as for
// DECLARANTES, which is a table.
TEST_F(DatabaseDefinitionsTest, SavedQueriesNameTheirParameters) {
    EXPECT_EQ(db_.savedQueryParameters(QStringLiteral("resumen_declarantes")), (QStringList{"EJERCICIO", "nif"}));
    EXPECT_EQ(db_.savedQueryParameters(QStringLiteral("LST03")), QStringList());
    EXPECT_EQ(db_.savedQueryParameters(QStringLiteral("ABC_SIN_PARAMETROS")), QStringList());
    EXPECT_FALSE(db_.savedQueryParameters(QStringLiteral("DECLARANTES")).has_value());
    EXPECT_EQ(db_.lastError().number(), DatabaseError::kItemNotFound);
}

}  // namespace
