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
    void moveNext() {
        if (position_ < rows_) ++position_;
    }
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
    // value(index), moved out of the snapshot, which then holds "" there:
    // for a reader that copies every value elsewhere once.
    QString takeValue(int index);

    void close() { *this = Snapshot(); }

private:
    friend class Database;
    static Snapshot failed(DatabaseError error);
    // Steps `statement` to its end, or through `maxRecords` records when
    // that is above 0, keeping every value; false (and error_ set) when a
    // step failed. The statement is neither reset nor finalized here.
    bool load(sqlite3_stmt* statement, qsizetype maxRecords);

    bool open_ = false;
    DatabaseError error_;
    QStringList names_;
    QHash<QString, int> index_;  // folded name -> first position
    // rows_ * fieldCount(), row by row; Null is the null QString, every
    // other value a non-null one. (QList moves its items as raw memory
    // when it grows.)
    QList<QString> values_;
    qsizetype rows_ = 0;
    qsizetype position_ = 0;
};

}  // namespace platform
