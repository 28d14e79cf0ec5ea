#pragma once
// Several statements of one connection stored all or nothing. Creating the
// object begins the transaction (taking the file's write lock, waiting for
// it as a statement would); commit() stores everything at once; rollback(),
// or destroying the object without a commit, stores nothing.
//
//     platform::Transaction t(db);
//     if (!t.isActive()) return report(t.error());
//     for (const Row& r : rows)
//         if (!db.execute(insert, r.values())) return report(db.lastError());  // t undoes it all
//     if (!t.commit()) return report(t.error());
//
// All or nothing holds whatever the caller does with a failure: once a
// statement inside the transaction fails, every later statement is refused
// unrun (3991) and commit() undoes the whole transaction and gives that
// first failure. So a failure that made SQLite end the transaction on its
// own (a full disk, an I/O error) can never leave the statements after it
// committing one by one.
//
// One transaction at a time per connection; a second is refused (3219), as
// is one on a closed (3420) or read-only (3027) connection. Closing the
// connection ends its transaction with nothing stored. The object may be
// moved; it may outlive its connection, and then does nothing.

#include "common/platform/Database.h"
#include "common/platform/DatabaseError.h"

#include <cstdint>
#include <memory>

namespace platform {

class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction() { rollback(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) noexcept;

    // True from a successful begin until it is committed or rolled back.
    bool isActive() const;
    // Stores everything; false (and error() saying why) when anything in it
    // failed, when the commit itself failed, or when it is not active, and
    // then nothing is stored.
    bool commit();
    // Stores nothing; harmless when not active.
    void rollback();
    // Why the begin or the commit failed (kNone otherwise).
    const DatabaseError& error() const { return error_; }

private:
    std::shared_ptr<Database::TransactionState> state_;
    std::uint64_t serial_ = 0;
    DatabaseError error_;
};

}  // namespace platform
