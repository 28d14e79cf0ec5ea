#pragma once
// Jet database files for tests (never shipped): the catalogue, tables of the
// common column types and their rows, in Jet 3 (2 KB pages, Windows-1252
// texts) or Jet 4 (4 KB pages, UCS-2 texts), laid out as the public
// description of the format (mdbtools' HACKING.md) gives it: the catalogue
// with each table's property data as Access writes it (the names, the
// table's own properties and each column's), so that a reader parses them
// as it parses a real file's. No indexes, no free space maps beyond empty
// ones: what a reader needs to find every table, column and row, and
// nothing it could lean on by luck.
// Its own tests read every file it writes with mdbtools' command-line tools.
//
//     testsupport::JetWriter w(testsupport::JetVersion::Jet4);
//     w.addTable("PERSONAS", {{"NIF", JetType::Text, 9}, {"ALTA", JetType::Date}},
//                {{QString("12345678Z"), QDate(1950, 1, 2)}});
//     QString error;
//     ASSERT_TRUE(w.write(path, &error)) << error.toStdString();

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace testsupport {

enum class JetVersion { Jet3, Jet4 };

// Column types by their codes in a table definition.
enum class JetType : int {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,   // 16 bits
    Long = 0x04,      // 32 bits
    Currency = 0x05,  // 64 bits, ten-thousandths
    Single = 0x06,
    Double = 0x07,
    Date = 0x08,
    Text = 0x0A,  // `length` characters at most
    Ole = 0x0B,   // long binary: a QByteArray
    Memo = 0x0C,
};

struct JetColumn {
    QString name;
    JetType type;
    int length = 0;  // texts only: the declared number of characters
};

// One row: a value per column, in the columns' order. An invalid QVariant is
// Null. Booleans take bool; Byte/Integer/Long int; Currency a qint64 of
// ten-thousandths; Single/Double double; Date a QDate or QDateTime; Text and
// Memo a QString; Ole a QByteArray.
using JetRow = QList<QVariant>;

class JetWriter {
public:
    explicit JetWriter(JetVersion version) : version_(version) {}

    void addTable(const QString& name, std::vector<JetColumn> columns, std::vector<JetRow> rows);

    // Writes the whole file (replacing any file there). False, with `error`
    // saying why, when a value cannot be laid out (a row too long for a
    // page, a text its encoding cannot hold, a value of the wrong kind).
    bool write(const QString& path, QString* error) const;
    // The same file in memory; empty, with `error` set, on failure.
    QByteArray bytes(QString* error) const;

    int pageSize() const { return version_ == JetVersion::Jet3 ? 2048 : 4096; }

private:
    struct Table {
        QString name;
        std::vector<JetColumn> columns;
        std::vector<JetRow> rows;
    };
    JetVersion version_;
    std::vector<Table> tables_;
};

// A Jet file as an interrupted copy or a failing disk leaves it: `name`
// says how (in English, for a test's trace).
struct DamagedJet {
    QString name;
    QByteArray bytes;
};

// Damaged copies of `good`, a file this writer wrote in `version`: cut at
// every page boundary short of its end (when `cuts`), then bytes changed
// in its catalogue, in the property data of its first table and in that
// table's definition, each where a reader that trusts them hangs, eats
// memory or reads what is not there. Every one is damaged beyond reading
// whole: none reads as the file it came from.
std::vector<DamagedJet> damagedJetFiles(const QByteArray& good, JetVersion version, bool cuts);

// A Jet copy of the SQLite database `database`: every table, its columns
// typed from their declared types (TEXT(n), INTEGER, SMALLINT, BYTE,
// CURRENCY, DOUBLE/REAL, DATE/DATETIME, BOOLEAN, MEMO; a text longer than
// 255 characters a memo), and every row. For fixtures that must exist in
// both forms. False, with `error` saying why, on failure.
bool writeJetCopy(const QString& database, const QString& jetFile, JetVersion version, QString* error);

}  // namespace testsupport
