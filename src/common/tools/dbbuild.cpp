// Build tool: runs one SQL file of data/ on a database being built, on a
// connection that knows the program's SQL functions and its ESNOCASE
// collation, so that the tables may declare their name columns with it.
//   dbbuild <database> <file.sql>
// The database is created when missing. Journal and syncing are off while
// building, foreign keys on; the first statement that fails stops the
// build (exit 1) with SQLite's message.
//
// A line of the file that begins with "." is a directive, run between the
// statements before and after it. The one directive is
//   .import --csv <file.csv> <table>
// which creates <table> with one text column per field of the CSV's header
// row and inserts every other row into it. The CSV (beside the SQL file,
// UTF-8, comma separated, a field quoted when it holds a comma, a quote or
// a line break, a quote in it doubled) is read strictly: text that is not
// UTF-8, a row with too few or too many fields, or a quote out of place
// stops the build naming the file and line, so that no row of a shipped
// list is left out unseen.
#include "common/platform/JetFunctions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "dbbuild: %s\n", qPrintable(message));
    return 1;
}

QString quoted(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

struct Record {
    int line = 0;  // where the record begins
    QStringList fields;
};

// The records of a CSV text, or the reason it is not one.
std::optional<std::vector<Record>> parseCsv(const QString& text, const QString& file, QString& error) {
    std::vector<Record> records;
    Record record;
    QString field;
    int line = 1;
    record.line = 1;
    bool quotedField = false;  // inside quotes
    bool afterQuote = false;   // a quoted field just closed
    bool any = false;          // the record has begun
    const auto endField = [&] {
        record.fields << field;
        field.clear();
        afterQuote = false;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(record);
        record = Record();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!any) {
            record.line = line;
            any = true;
        }
        if (quotedField) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += c;
                    ++i;
                } else {
                    quotedField = false;
                    afterQuote = true;
                }
            } else {
                if (c == u'\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == u',') {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            endRecord();
            ++line;
        } else if (afterQuote) {
            error = QStringLiteral("%1:%2: text after a closing quote").arg(file).arg(line);
            return std::nullopt;
        } else if (c == u'"') {
            if (!field.isEmpty()) {
                error = QStringLiteral("%1:%2: a quote inside an unquoted field").arg(file).arg(line);
                return std::nullopt;
            }
            quotedField = true;
        } else {
            field += c;
        }
    }
    if (quotedField) {
        error = QStringLiteral("%1:%2: a quoted field is not closed").arg(file).arg(record.line);
        return std::nullopt;
    }
    if (any) endRecord();
    return records;
}

bool importCsv(sqlite3* db, const QString& path, const QString& table, QString& error) {
    const QString file = QFileInfo(path).fileName();
    QFile csv(path);
    if (!csv.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + csv.errorString();
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(csv.readAll());
    if (utf8.hasError()) {
        error = file + QStringLiteral(": not UTF-8 text");
        return false;
    }
    const auto records = parseCsv(text, file, error);
    if (!records) return false;
    if (records->empty()) {
        error = file + QStringLiteral(": no header row");
        return false;
    }
    const QStringList header = records->front().fields;
    QStringList columns, marks;
    for (const QString& name : header) {
        if (name.isEmpty() || header.count(name) > 1) {
            error = QStringLiteral("%1:1: the header's column \"%2\" is empty or repeated").arg(file, name);
            return false;
        }
        columns << quoted(name) + QStringLiteral(" TEXT NOT NULL");
        marks << QStringLiteral("?");
    }
    const QByteArray create = (QStringLiteral("CREATE TABLE ") + quoted(table) + QStringLiteral(" (") +
                               columns.join(QStringLiteral(", ")) + QStringLiteral(")"))
                                  .toUtf8();
    char* message = nullptr;
    if (sqlite3_exec(db, create.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = file + QStringLiteral(": ") + QString::fromUtf8(message);
        sqlite3_free(message);
        return false;
    }
    const QByteArray insert = (QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" VALUES (") +
                               marks.join(QStringLiteral(", ")) + QStringLiteral(")"))
                                  .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        error = file + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (std::size_t r = 1; ok && r < records->size(); ++r) {
        const Record& record = (*records)[r];
        if (record.fields.size() != header.size()) {
            error = QStringLiteral("%1:%2: %3 fields where the header has %4")
                        .arg(file)
                        .arg(record.line)
                        .arg(record.fields.size())
                        .arg(header.size());
            ok = false;
            break;
        }
        sqlite3_reset(statement);
        for (int f = 0; f < record.fields.size(); ++f) {
            const QByteArray value = record.fields[f].toUtf8();
            sqlite3_bind_text(statement, f + 1, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            error = QStringLiteral("%1:%2: %3").arg(file).arg(record.line).arg(QString::fromUtf8(sqlite3_errmsg(db)));
            ok = false;
        }
    }
    sqlite3_finalize(statement);
    return ok;
}

// One directive line; false with `error` set when it is not one this tool
// knows or it fails.
bool runDirective(sqlite3* db, const QString& directive, const QString& folder, const QString& where, QString& error) {
    const QStringList words = directive.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 4 && words[0] == QLatin1String(".import") && words[1] == QLatin1String("--csv"))
        return importCsv(db, QDir(folder).filePath(words[2]), words[3], error);
    error = where + QStringLiteral(": unknown directive ") + directive;
    return false;
}

bool runStatements(sqlite3* db, const QString& sql, const QString& file, QString& error) {
    if (sql.trimmed().isEmpty()) return true;
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = file + QStringLiteral(": ") + QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(QStringLiteral("usage: dbbuild <database> <file.sql>"));
    QFile script(QFile::decodeName(argv[2]));
    if (!script.open(QIODevice::ReadOnly)) return fail(script.fileName() + QStringLiteral(": ") + script.errorString());
    const QString sql = QString::fromUtf8(script.readAll());
    const QString folder = QFileInfo(script.fileName()).absolutePath();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return fail(message);
    }
    // A double-quoted name is a name, never a text: a column a CSV's header
    // lost must fail the build, not be read as its own name in every row.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    QString error;
    bool ok = platform::registerJetFunctions(db);
    if (!ok) error = QStringLiteral("the program's SQL functions could not be registered");
    if (ok)
        ok = runStatements(db,
                           QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA foreign_keys=ON;"),
                           script.fileName(), error);
    // The statements between directives run together, as one text.
    QString pending;
    int number = 0;
    for (const QString& line : sql.split(QLatin1Char('\n'))) {
        ++number;
        if (!ok) break;
        if (line.startsWith(QLatin1Char('.'))) {
            ok = runStatements(db, pending, script.fileName(), error) &&
                 runDirective(db, line.trimmed(), folder, QStringLiteral("%1:%2").arg(script.fileName()).arg(number),
                              error);
            pending.clear();
        } else {
            pending += line + QLatin1Char('\n');
        }
    }
    if (ok) ok = runStatements(db, pending, script.fileName(), error);
    sqlite3_close(db);
    return ok ? 0 : fail(error);
}
