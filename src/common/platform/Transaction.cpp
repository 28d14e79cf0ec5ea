/*
 * Ties one database transaction to an object's life, through the state shared with the connection
 * and the serial the begin returned. Serial 0 means there is nothing to end. Commit and rollback
 * both reset it, so the destructor's rollback then does nothing.
 */
#include "common/platform/Transaction.h"

#include <utility>

namespace platform {

Transaction::Transaction(Database& db) : state_(db.transaction_), serial_(db.beginTransaction()) {
    if (serial_ == 0) error_ = db.lastError();
}

// The source's serial becomes 0, so its destructor cannot end the transaction now held here.
Transaction::Transaction(Transaction&& other) noexcept
    : state_(std::move(other.state_)),
      serial_(std::exchange(other.serial_, 0)),
      error_(std::move(other.error_)) {}

Transaction& Transaction::operator=(Transaction&& other) noexcept {
    if (this != &other) {
        rollback();
        state_ = std::move(other.state_);
        serial_ = std::exchange(other.serial_, 0);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool Transaction::isActive() const { return state_ && state_->db && serial_ != 0 && state_->current == serial_; }

bool Transaction::commit() {
    if (!state_ || !state_->db) {
        error_ = DatabaseError::make(DatabaseError::kNotOpen);
        serial_ = 0;
        return false;
    }
    // Returning here keeps the begin's own error for the caller.
    if (serial_ == 0 && error_.isError()) return false;  // it never began
    const bool committed = state_->db->endTransaction(serial_, true, error_);
    serial_ = 0;
    return committed;
}

void Transaction::rollback() {
    if (!isActive()) {
        serial_ = 0;
        return;
    }
    // A separate error object leaves error_ as it was.
    DatabaseError ignored;
    state_->db->endTransaction(serial_, false, ignored);
    serial_ = 0;
}

}  // namespace platform
