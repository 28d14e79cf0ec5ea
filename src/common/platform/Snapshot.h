#pragma once
// A forward-only, read-only result: every record of a statement, read at
// once when the snapshot is opened (Database::openSnapshot,
// Database::openSavedQuery), so that nothing of the database stays locked
// while the caller walks it and other connections may write meanwhile.
// Values come back as texts in the fixed form of ValueText.h (Null as "").
// Fields are numbered from 0 in the statement's order; a name finds the
// first field of that name, without regard to case.
//
//     Snapshot s = db.openSnapshot("SELECT NIF, NOMBRE FROM PERSONAS");
//     if (!s.isOpen()) return report(s.error());
//     for (; !s.eof(); s.moveNext()) use(s.value(0), s.value("NOMBRE"));

#include "common/platform/DatabaseError.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace platform {

class Snapshot {
public:
    Snapshot() = default;  // not open, at its end

    // True when the statement ran; false with error() saying why.
    bool isOpen() const { return open_; }
    const DatabaseError& error() const { return error_; }

    // True past the last record (at once for an empty result).
    bool eof() const { return position_ >= rows_; }
    void moveNext();
    // The number of records (the original's RecordCount after reading all).
    qsizetype recordCount() const { return rows_; }

    int fieldCount() const { return static_cast<int>(names_.size()); }
    const QStringList& fieldNames() const { return names_; }
    QString fieldName(int index) const { return index >= 0 && index < fieldCount() ? names_[index] : QString(); }
    // The position of the first field named so; -1 when none.
    int fieldIndex(const QString& name) const;

    // The current record's value; "" at the end or for a field that is not
    // there (hasField tells the two apart).
    QString value(int index) const;
    QString value(const QString& name) const { return value(fieldIndex(name)); }
    bool isNull(int index) const;
    bool isNull(const QString& name) const { return isNull(fieldIndex(name)); }
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // value(index), taken out of the snapshot, which then holds "" there
    // (not Null).
    QString takeValue(int index);
    // The current record's values at `fields`, each as value() gives it,
    // into `out` (resized to match). The texts of one record share one
    // allocation, freed when the last of them goes: the quick way to keep
    // every value of many records.
    void readValues(const std::vector<int>& fields, std::vector<QString>& out) const {
        readValues(fields.data(), fields.size(), out);
    }
    // Every value of the current record, in the fields' order, likewise.
    void readValues(std::vector<QString>& out) const {
        readValues(nullptr, static_cast<std::size_t>(fieldCount()), out);
    }

    void close() { *this = Snapshot(); }

private:
    friend class Database;
    static Snapshot failed(DatabaseError error);
    // Steps `statement` to its end, or through `maxRecords` records when
    // that is above 0, keeping every value; false (and error_ set) when a
    // step failed. The statement is neither reset nor finalized here.
    bool load(sqlite3_stmt* statement, qsizetype maxRecords);

    // The current record's values: where each one's UTF-8 lies, its size
    // in bytes, -1 for Null.
    struct Cell {
        const char* data;
        int size;
    };
    const Cell* cell(int index) const {
        if (eof() || index < 0 || index >= fieldCount()) return nullptr;
        return &current_[static_cast<std::size_t>(index)];
    }
    // Appends the record the statement stands on to the chunks.
    void keepRecord(sqlite3_stmt* statement, const std::vector<int>& kinds);
    // Room for `bytes` more at free_, the record begun at `record` moved
    // along to a new chunk when the last one is full.
    void makeRoom(const char*& record, std::size_t bytes);
    void appendValue(const char*& record, const char* data, std::size_t bytes);
    // readValues of `count` fields: those at `fields`, or the first ones
    // when it is null.
    void readValues(const int* fields, std::size_t count, std::vector<QString>& out) const;
    // current_ from the record at position_.
    void decodeRecord();

    bool open_ = false;
    DatabaseError error_;
    QStringList names_;
    QHash<QString, int> index_;  // folded name -> first position
    // Every record as one run of bytes: each value its size plus one as a
    // variable-length number (0 for Null), then its UTF-8. A value becomes a
    // QString only when it is read, and the records fill chunks of a fixed
    // size: where a QString per value, or one buffer that keeps doubling,
    // would cost an allocation a value or fresh pages again and again.
    std::vector<std::shared_ptr<char[]>> chunks_;  // shared by copies, never written after loading
    std::vector<qsizetype> chunkFirst_;            // each chunk's first record
    std::size_t passed_ = 0;                       // chunks before it hold only records walked past
    char* free_ = nullptr;                         // the room left in the last chunk
    char* limit_ = nullptr;
    std::vector<const char*> records_;  // where each record starts
    std::vector<Cell> current_;
    qsizetype rows_ = 0;
    qsizetype position_ = 0;
};

}  // namespace platform
