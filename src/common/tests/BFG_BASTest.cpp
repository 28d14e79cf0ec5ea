// The saved-query look-up on a real database file.
#include "common/BFG_BAS.h"
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ExisteConsulta, FindsViewsAndParameterQueriesWithoutRegardToCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("TD560W04.mdb"));
    // SQLite views cannot carry parameters, so a query such as CONSULTA_NIF is a row of
    // MSysParamQueries, with its name and its text, while LST03 is a real view. The look-up has to
    // search both places.
    ASSERT_TRUE(testsupport::createDatabase(
        ruta, QStringLiteral("CREATE TABLE DECLARANTES (NIF TEXT);"
                             "CREATE VIEW LST03 AS SELECT NIF FROM DECLARANTES;"
                             "CREATE TABLE MSysParamQueries (NAME TEXT, SQL TEXT);"
                             "INSERT INTO MSysParamQueries VALUES "
                             "('CONSULTA_NIF', 'SELECT NIF FROM DECLARANTES WHERE NIF = :NIF');")));

    platform::Database base;
    EXPECT_FALSE(BFG_BAS::booExisteConsulta(base, QStringLiteral("LST03")));  // nothing open
    ASSERT_TRUE(base.open(ruta, false, true));
    // Consulta_Nif must match the row stored as CONSULTA_NIF. DECLARANTES exists, but as a table,
    // and so is no query; an unknown name and an empty one give false as well.
    const struct {
        const char* nombre;
        bool existe;
    } casos[] = {{"LST03", true},
                 {"lst03", true},
                 {"Consulta_Nif", true},
                 {"DECLARANTES", false},
                 {"RESUMEN_DECLARANTES", false},
                 {"", false}};
    for (const auto& c : casos)
        EXPECT_EQ(BFG_BAS::booExisteConsulta(base, QString::fromLatin1(c.nombre)), c.existe) << c.nombre;
}

}  // namespace
