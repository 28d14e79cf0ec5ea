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
    const QString& v = values_[position_ * fieldCount() + index];
    return v.isNull() ? QStringLiteral("") : v;
}

QString Snapshot::takeValue(int index) {
    if (eof() || index < 0 || index >= fieldCount()) return QString();
    QString& slot = values_[position_ * fieldCount() + index];
    if (slot.isNull()) return QStringLiteral("");
    QString v = std::move(slot);
    slot = QStringLiteral("");  // still not Null
    return v;
}

bool Snapshot::isNull(int index) const {
    if (eof() || index < 0 || index >= fieldCount()) return true;
    return values_[position_ * fieldCount() + index].isNull();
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
            rows_ = 0;
            return false;
        }
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(statement, c);
            const ColumnKind kind = kinds[static_cast<std::size_t>(c)];
            if (type == SQLITE_NULL) {
                values_.emplace_back();  // the null text is Null, and only Null
                continue;
            }
            QString v;
            if (type == SQLITE_TEXT && kind == ColumnKind::Plain) {
                // Most values: text as stored.
                const int bytes = sqlite3_column_bytes(statement, c);
                v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)), bytes);
            } else if (type == SQLITE_INTEGER) {
                v = valueText(type, sqlite3_column_int64(statement, c), 0, nullptr, 0, kind);
            } else if (type == SQLITE_FLOAT) {
                v = valueText(type, 0, sqlite3_column_double(statement, c), nullptr, 0, kind);
            } else {
                const char* text = reinterpret_cast<const char*>(
                    type == SQLITE_BLOB ? sqlite3_column_blob(statement, c) : sqlite3_column_text(statement, c));
                v = valueText(type, 0, 0, text, sqlite3_column_bytes(statement, c), kind);
            }
            if (v.isNull()) v = QStringLiteral("");
            values_.push_back(std::move(v));
        }
        ++rows_;
    }
    open_ = true;
    position_ = 0;
    return true;
}

}  // namespace platform
