// Transactions: several statements stored all or nothing through the
// transaction object, and never through statement text.
#include "common/platform/Database.h"
#include "common/platform/Transaction.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

#include <utility>

using platform::Database;
using platform::DatabaseError;
using platform::Transaction;

namespace {

// Rows are written through db_ under a Transaction object built on it, then counted through a
// second connection, which sees only what has been committed. SetUp leaves one declarant and no
// returns, so counts() starts at "1|0", and a store() that takes effect adds one to both sides. A
// Transaction keeps an error of its own beside db_.lastError(), and the tests read both to tell
// why a statement, a start or a commit was refused.
class DatabaseTransactionTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        // NIF '1' is seeded so that a later insert of the same key hits the primary key.
        openDatabase(QStringLiteral("TD560W04.mdb"), QStringLiteral(R"(
            CREATE TABLE DECLARANTES (NIF TEXT PRIMARY KEY, NOMBRE TEXT NOT NULL);
            CREATE TABLE DECLARACIONES (NIF TEXT NOT NULL REFERENCES DECLARANTES (NIF), EJERCICIO INTEGER);
            INSERT INTO DECLARANTES VALUES ('1', 'Ana');
        )"),
                     false);
    }
    // "declarants|returns" as another connection sees them.
    QString counts() {
        // Opened shared and read-only, because db_ still has the file open. Being local, it is
        // gone again when the count returns.
        Database other;
        EXPECT_TRUE(other.open(path_, false, true));
        // One statement takes both counts, so they belong to the same moment.
        const platform::Snapshot s = other.openSnapshot(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM DECLARANTES), (SELECT COUNT(*) FROM DECLARACIONES)"));
        return s.value(0) + QLatin1Char('|') + s.value(1);
    }
    // The declarant goes first because the return's NIF refers to it. If that insert fails, &&
    // skips the second one.
    bool store(const char* nif) {
        return db_.execute(QStringLiteral("INSERT INTO DECLARANTES VALUES (?, 'X')"), {nif}) &&
               db_.execute(QStringLiteral("INSERT INTO DECLARACIONES VALUES (?, 2004)"), {nif});
    }
};

TEST_F(DatabaseTransactionTest, CommitStoresEveryStatementAtOnce) {
    Transaction t(db_);
    ASSERT_TRUE(t.isActive()) << t.error().description().toStdString();
    EXPECT_TRUE(db_.inTransaction());
    EXPECT_TRUE(store("2"));
    EXPECT_TRUE(store("3"));
    // Counts the last statement alone, not the four rows inserted so far.
    EXPECT_EQ(db_.rowsChanged(), 1);
    EXPECT_EQ(db_.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM DECLARACIONES")).value(0), QStringLiteral("2"))
        << "the transaction reads its own writes";
    EXPECT_TRUE(t.commit()) << t.error().description().toStdString();
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(db_.inTransaction());
    // The seeded declarant plus "2" and "3" make three, with one return for each of the two new
    // ones.
    EXPECT_EQ(counts(), QStringLiteral("3|2"));
    EXPECT_FALSE(t.commit()) << "committed once";
}

TEST_F(DatabaseTransactionTest, RollbackOrDestructionStoresNothing) {
    const struct {
        const char* what;
        bool explicitRollback;
    } cases[] = {{"rolled back", true}, {"destroyed", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the transaction's life before the checks below. In the
            // "destroyed" case the destructor alone has to undo the rows.
            Transaction t(db_);
            ASSERT_TRUE(t.isActive());
            // Both rounds use the same key, so a row left behind by the first would make this
            // insert fail in the second.
            EXPECT_TRUE(store("2"));
            if (c.explicitRollback) {
                t.rollback();
                EXPECT_FALSE(t.isActive());
                EXPECT_FALSE(t.commit());
            }
        }
        EXPECT_FALSE(db_.inTransaction());
        EXPECT_EQ(counts(), QStringLiteral("1|0"));
        // The connection writes on its own again.
        EXPECT_TRUE(db_.execute(QStringLiteral("UPDATE DECLARANTES SET NOMBRE = 'Ana'")));
    }
}

TEST_F(DatabaseTransactionTest, AFailedStatementUndoesTheWholeTransaction) {
    Transaction t(db_);
    ASSERT_TRUE(t.isActive());
    EXPECT_TRUE(store("2"));
    EXPECT_FALSE(db_.execute(QStringLiteral("INSERT INTO DECLARANTES VALUES ('1', 'Otra')")));
    // Read before the next execute, which replaces the connection's last error.
    EXPECT_EQ(db_.lastError().number(), DatabaseError::kDuplicateKey);
    // What follows is not run: it could only be undone with the rest.
    EXPECT_FALSE(store("3"));
    EXPECT_EQ(db_.lastError().number(), DatabaseError::kTransactionFailed);
    EXPECT_FALSE(t.commit());
    // The transaction keeps the first cause, although db_.lastError() has since moved on to
    // kTransactionFailed.
    EXPECT_EQ(t.error().number(), DatabaseError::kDuplicateKey) << "the failure that undid it";
    EXPECT_FALSE(db_.inTransaction());
    EXPECT_EQ(counts(), QStringLiteral("1|0"));
}

TEST_F(DatabaseTransactionTest, TransactionsAreNeverStatementText) {
    // Case, leading blanks and both comment styles vary, so the refusal cannot rest on comparing
    // the start of the raw text.
    const char* statements[] = {
        "BEGIN",
        "begin transaction",
        "BEGIN IMMEDIATE",
        "  /* then */ COMMIT",
        "END",
        "end transaction",
        "ROLLBACK",
        "SAVEPOINT a",
        "RELEASE a",
        "ROLLBACK TO a",
        "-- a comment\nCOMMIT TRANSACTION",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(db_.execute(QString::fromUtf8(sql)));
        EXPECT_EQ(db_.lastError().number(), DatabaseError::kInvalidOperation);
        EXPECT_FALSE(db_.inTransaction());
        // The reading path refuses them too, not only execute().
        EXPECT_FALSE(db_.openSnapshot(QString::fromUtf8(sql)).isOpen());
    }
    // Nothing was left open: a write is at once visible to others.
    EXPECT_TRUE(db_.execute(QStringLiteral("INSERT INTO DECLARANTES VALUES ('2', 'Luis')")));
    // With a transaction still open the other connection would count "1|0".
    EXPECT_EQ(counts(), QStringLiteral("2|0"));
    // Names that merely begin like those words are plain statements.
    EXPECT_TRUE(db_.execute(QStringLiteral("UPDATE DECLARANTES SET NOMBRE = 'BEGIN' WHERE NIF = '2'")));
}

TEST_F(DatabaseTransactionTest, OneTransactionAtATimeAndNoneWithoutADatabase) {
    Transaction first(db_);
    ASSERT_TRUE(first.isActive());
    // Refused because db_ already has one running. The refusal shows in the object's own state and
    // error.
    Transaction second(db_);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(second.error().number(), DatabaseError::kInvalidOperation);
    EXPECT_TRUE(first.isActive()) << "the refused one leaves the first alone";
    EXPECT_TRUE(store("2"));

    // Moving hands the transaction over.
    Transaction moved = std::move(first);
    // The moved-from object has to be inactive, or its destructor would still have a claim on a
    // transaction that now belongs to moved.
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(moved.isActive());
    EXPECT_TRUE(moved.commit());
    EXPECT_EQ(counts(), QStringLiteral("2|1"));

    // Closing the database ends the transaction with nothing stored.
    Transaction open(db_);
    ASSERT_TRUE(open.isActive());
    EXPECT_TRUE(store("3"));
    // Taken before closing, so that reopening does not depend on what path() gives afterwards.
    const QString path = db_.path();
    db_.close();
    EXPECT_FALSE(open.isActive());
    EXPECT_FALSE(open.commit());
    EXPECT_EQ(open.error().number(), DatabaseError::kNotOpen);
    ASSERT_TRUE(db_.open(path, false, false));
    // Declarant "3" and its return went with the close; "2|1" is what moved committed.
    EXPECT_EQ(counts(), QStringLiteral("2|1"));
    open.rollback();  // harmless on the reopened database
    EXPECT_TRUE(db_.execute(QStringLiteral("DELETE FROM DECLARACIONES")));
    EXPECT_EQ(counts(), QStringLiteral("2|0"));

    Database closed;
    Transaction none(closed);
    EXPECT_FALSE(none.isActive());
    EXPECT_EQ(none.error().number(), DatabaseError::kNotOpen);
}

TEST_F(DatabaseTransactionTest, ReadOnlyDatabaseHasNoTransaction) {
    Database reader;
    ASSERT_TRUE(reader.open(path_, false, true));
    // The refusal comes when the transaction starts, not at its first write.
    Transaction t(reader);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.error().number(), DatabaseError::kReadOnly);
}

}  // namespace
