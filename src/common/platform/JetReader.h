#pragma once
// Read-only access to Jet database files (.mdb of Jet 3 and Jet 4), such as
// the Windows editions and their sibling programs wrote, on libmdb. It lists
// the user tables and their columns and walks a table's rows forward, giving
// each value in the fixed text form of ValueText.h: integers plain,
// decimals with "." and no exponent, currency as the decimal it is, dates
// "YYYY-MM-DD" (followed by " HH:MM:SS" when the time is not midnight),
// truth values "S"/"N", Null as "". Jet 3 texts are Windows-1252, Jet 4 texts
// UCS-2, whatever the environment says: both come back as they were. Long
// binary (OLE) and binary values come back as their bytes (bytes()).
//
// libmdb is not robust against damaged files: on some it hangs, allocates
// without end or crashes. This reader therefore runs only in the
// conversion's child program (JetConversion.h), never in the programs
// themselves; it also refuses what it can tell is damaged before libmdb
// trips on it: property data that libmdb's parser would loop on, a
// catalogue that cannot be read whole, a table definition that cannot be
// read, a memo or long binary value whose pages are not there.
//
// The file is opened read-only and never written. Whether it is a Jet file
// is told by its header bytes, never by its name. A file that is not Jet,
// is empty, truncated, damaged or encrypted gives an error() the caller can
// show as it stands.
//
//     JetReader jet(path);
//     if (!jet.isOpen()) return report(jet.error());
//     JetTable t = jet.openTable("PERSONAS");
//     if (!t.isOpen()) return report(t.error());
//     while (t.next()) use(t.value(t.columnIndex("NIF")));
//     if (t.error().number() != 0) return report(t.error());

#include "common/platform/DatabaseError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

enum class JetFormat { Jet3, Jet4 };

// The column types, as the layer's values read them.
enum class JetColumnType { Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Text, Memo, Binary, Other };

struct JetColumn {
    QString name;
    JetColumnType type;
    int size;  // the declared size: texts in characters, the rest in bytes
};

struct JetFile;

// One table's rows, forward only; before the first next() there is no row.
class JetTable {
public:
    JetTable();
    ~JetTable();
    JetTable(JetTable&&) noexcept;
    JetTable& operator=(JetTable&&) noexcept;

    bool isOpen() const { return table_ != nullptr; }
    // Why it did not open, or why the walk stopped early (none after a
    // walk that reached the end).
    const DatabaseError& error() const { return error_; }

    const std::vector<JetColumn>& columns() const { return columns_; }
    // The position of the column named so, without regard to case; -1 when none.
    int columnIndex(const QString& name) const;

    // Moves to the next row; false at the end or on a failure (error() set).
    bool next();
    QString value(int column) const;
    // A Binary column's bytes (value() is empty for it).
    QByteArray bytes(int column) const;
    bool isNull(int column) const;

private:
    friend class JetReader;
    struct Table;
    bool readBinary(int column, const unsigned char* field, int size);
    std::unique_ptr<Table> table_;
    std::vector<JetColumn> columns_;
    DatabaseError error_;
};

class JetReader {
public:
    // Opens `path` read-only; isOpen() false with error() saying why.
    explicit JetReader(const QString& path);
    ~JetReader();
    JetReader(const JetReader&) = delete;
    JetReader& operator=(const JetReader&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    const DatabaseError& error() const { return error_; }
    JetFormat format() const { return format_; }

    // The user tables, in the catalogue's order (system tables left out).
    QStringList tableNames() const { return tables_; }
    bool hasTable(const QString& name) const;
    // The table of that name (without regard to case); not open, with
    // error() set, when it is not there or cannot be read.
    JetTable openTable(const QString& name) const;

private:
    std::shared_ptr<JetFile> file_;
    DatabaseError error_;
    JetFormat format_ = JetFormat::Jet4;
    QStringList tables_;
    QString path_;
};

}  // namespace platform
