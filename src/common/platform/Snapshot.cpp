#include "common/platform/Snapshot.h"

#include "common/platform/Collection.h"
#include "common/platform/ValueText.h"

#include <sqlite3.h>

namespace platform {

int Snapshot::fieldIndex(const QString& name) const {
    const auto it = index_.constFind(Collection<int>::fold(name));
    return it == index_.constEnd() ? -1 : *it;
}

QString Snapshot::value(int index) const {
    if (eof() || index < 0 || index >= fieldCount()) return QString();
    const QString& v = values_[static_cast<std::size_t>(position_ * fieldCount() + index)];
    return v.isNull() ? QStringLiteral("") : v;
}

bool Snapshot::isNull(int index) const {
    if (eof() || index < 0 || index >= fieldCount()) return true;
    return nulls_[static_cast<std::size_t>(position_ * fieldCount() + index)];
}

Snapshot Snapshot::failed(DatabaseError error) {
    Snapshot s;
    s.error_ = std::move(error);
    return s;
}

bool Snapshot::load(sqlite3_stmt* statement, qsizetype maxRecords) {
    const int columns = sqlite3_column_count(statement);
    std::vector<ColumnKind> kinds(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, c));
        names_ << name;
        const QString key = Collection<int>::fold(name);
        if (!index_.contains(key)) index_.insert(key, c);  // the first of equal names wins
        kinds[static_cast<std::size_t>(c)] = columnKindOf(sqlite3_column_decltype(statement, c));
    }

    while (maxRecords <= 0 || rows_ < maxRecords) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3* db = sqlite3_db_handle(statement);
            error_ = DatabaseError::fromEngine(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                                               sqlite3_system_errno(db));
            values_.clear();
            nulls_.clear();
            rows_ = 0;
            return false;
        }
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(statement, c);
            if (type == SQLITE_NULL) {
                values_.emplace_back();
                nulls_.push_back(true);
                continue;
            }
            const char* text = nullptr;
            int bytes = 0;
            std::int64_t integer = 0;
            double real = 0;
            if (type == SQLITE_INTEGER) {
                integer = sqlite3_column_int64(statement, c);
            } else if (type == SQLITE_FLOAT) {
                real = sqlite3_column_double(statement, c);
            } else {
                text = reinterpret_cast<const char*>(
                    type == SQLITE_BLOB ? sqlite3_column_blob(statement, c) : sqlite3_column_text(statement, c));
                bytes = sqlite3_column_bytes(statement, c);
            }
            values_.push_back(valueText(type, integer, real, text, bytes, kinds[static_cast<std::size_t>(c)]));
            nulls_.push_back(false);
        }
        ++rows_;
    }
    open_ = true;
    position_ = 0;
    return true;
}

}  // namespace platform
