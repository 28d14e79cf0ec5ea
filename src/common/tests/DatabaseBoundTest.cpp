// Queries over a database from outside the program are bounded: a saved
// query that never ends (a recursive view) stops at the bound of rows or of
// time with its own error, instead of eating the memory.
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Database;
using platform::DatabaseError;

namespace {

class DatabaseBoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("ajena.mdb"));
        ASSERT_TRUE(testsupport::createDatabase(
            path_,
            QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT, NOMBRE TEXT);"
                           "INSERT INTO PERSONAS VALUES ('11111111H', 'UNO');"
                           // Rows without end.
                           "CREATE VIEW SIN_FIN AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                           "SELECT x, 'una fila más' AS T FROM c;"
                           // One row that is never computed to its end.
                           "CREATE VIEW SIN_RESPUESTA AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                           "FROM c) SELECT count(*) AS N FROM c;")));
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DatabaseBoundTest, AViewWithoutEndStopsAtTheRowBound) {
    Database db;
    db.setQueryBounds(1000, 0);
    ASSERT_TRUE(db.open(path_, false, true));
    for (const QString& sql : {QStringLiteral("SELECT * FROM SIN_FIN"), QStringLiteral("SELECT x FROM SIN_FIN")}) {
        const platform::Snapshot s = db.openSnapshot(sql);
        EXPECT_FALSE(s.isOpen()) << sql.toStdString();
        EXPECT_EQ(s.error().number(), DatabaseError::kQueryBound);
        EXPECT_TRUE(s.error().description().contains(QStringLiteral("No se ha cambiado nada")));
    }
    const platform::Snapshot saved = db.openSavedQuery(QStringLiteral("SIN_FIN"));
    EXPECT_EQ(saved.error().number(), DatabaseError::kQueryBound);
    // What fits the bound reads as ever, on the same connection.
    const platform::Snapshot personas = db.openSnapshot(QStringLiteral("SELECT * FROM PERSONAS"));
    ASSERT_TRUE(personas.isOpen());
    EXPECT_EQ(personas.recordCount(), 1);
    // A maximum below the bound is no error: the rest is not read.
    const platform::Snapshot first = db.openSnapshot(QStringLiteral("SELECT x FROM SIN_FIN"), {}, 10);
    ASSERT_TRUE(first.isOpen());
    EXPECT_EQ(first.recordCount(), 10);
}

TEST_F(DatabaseBoundTest, AQueryThatNeverAnswersStopsAtTheTimeBound) {
    Database db;
    db.setQueryBounds(0, 200);
    ASSERT_TRUE(db.open(path_, false, true));
    const platform::Snapshot s = db.openSavedQuery(QStringLiteral("SIN_RESPUESTA"));
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.error().number(), DatabaseError::kQueryBound);
    EXPECT_EQ(db.lastError().number(), DatabaseError::kQueryBound);
    const platform::Snapshot personas = db.openSnapshot(QStringLiteral("SELECT NOMBRE FROM PERSONAS"));
    ASSERT_TRUE(personas.isOpen());
    EXPECT_EQ(personas.value(0), QStringLiteral("UNO"));
}

TEST_F(DatabaseBoundTest, AnOutsideDatabasesBoundsAreTheProgramsOwn) {
    Database db;
    db.setOutsideQueryBounds();
    ASSERT_TRUE(db.open(path_, false, true));
    const platform::Snapshot s = db.openSavedQuery(QStringLiteral("SIN_FIN"));
    EXPECT_EQ(s.error().number(), DatabaseError::kQueryBound);
}

}  // namespace
