/*
 * Compares the object dictionary, read once into memory, with the other data that must agree with
 * it, and gathers each disagreement as one sentence. checkData opens both databases, reads the
 * dictionary and the connections, and stops early if one of these steps fails. After that a broken
 * rule does not stop the later checks, so one run reports as many problems as it can. The helpers
 * append to the same findings list. The checks rely on the column order of the dictionary query,
 * and the comparison with the text files also on its row order.
 */
#include "DataCheck.h"

#include "common/platform/Database.h"
#include "common/platform/TextFile.h"
#include "querymgr/clsGestorConexSQL.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace e2e {

namespace {

// The columns of "OBJETOS" in the order the object manager asks for them.
const QStringList& dictionaryColumns() {
    // The positions matter: checkData picks columns out of a row by fixed index, and the rows of
    // the properties file are compared piece by piece in this order.
    static const QStringList columns = {
        "OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
        "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
        "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
        "MODALIDAD"};
    return columns;
}

// Makes names comparable whatever their case or outer spaces: " dec560" and "Total " give
// "DEC560.TOTAL".
QString key(const QString& object, const QString& property) {
    return object.trimmed().toUpper() + QLatin1Char('.') + property.trimmed().toUpper();
}

// Every row of a statement, each value trimmed (Null read as ""), or
// nullopt with a finding when the statement cannot be read.
std::optional<std::vector<QStringList>> readRows(platform::Database& db, const QString& sql, QStringList& findings) {
    platform::Snapshot s = db.openSnapshot(sql);
    if (!s.isOpen()) {
        // The three values go into one arg() call, so a percent sign inside the SQL or the error
        // text is not taken for a placeholder.
        findings << QStringLiteral("%1: cannot read \"%2\": %3").arg(db.path(), sql, db.lastError().description());
        return std::nullopt;
    }
    // A statement without rows gives an empty vector, which callers must keep apart from nullopt.
    std::vector<QStringList> rows;
    for (; !s.eof(); s.moveNext()) {
        QStringList row;
        for (int i = 0; i < s.fieldCount(); ++i) row << s.value(i).trimmed();
        rows.push_back(row);
    }
    return rows;
}

// A line of the print module's properties or objects file cut as its
// text-file storage cuts it: at every "|", tabs, CR and LF dropped, each
// piece trimmed, an empty last piece not counted, padded to `count`.
QStringList cutLine(QString line, int count) {
    line.remove(QLatin1Char('\t')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QStringList pieces = line.split(QLatin1Char('|'));
    for (QString& p : pieces) p = p.trimmed();
    // Just one empty piece goes: with a count of 4, "A| B||" splits into A, B and two empty
    // pieces, loses the last and is padded back to four. A line with more pieces than the count
    // keeps them and so differs from the expected row.
    if (!pieces.isEmpty() && pieces.last().isEmpty()) pieces.removeLast();
    while (pieces.size() < count) pieces << QString();
    return pieces;
}

void checkObjectFile(const QString& path, const std::vector<QStringList>& expected, int count, QStringList& findings) {
    const auto lines = platform::readTextLines(path);
    if (!lines) {
        findings << QStringLiteral("%1 cannot be read").arg(path);
        return;
    }
    const int n = static_cast<int>(expected.size());
    if (lines->size() != n)
        findings << QStringLiteral("%1 has %2 lines, \"OBJETOS\" gives %3").arg(path).arg(lines->size()).arg(n);
    // A differing line count does not end the comparison; the lines both sides have are still
    // compared by position. One line inserted near the top can therefore report many of those
    // after it.
    for (int i = 0; i < std::min<int>(n, lines->size()); ++i) {
        const QStringList got = cutLine(lines->at(i), count);
        // This comparison is exact, in case as well as in the number of pieces.
        if (got != expected[i]) {
            findings << QStringLiteral("%1 line %2 is \"%3\", \"OBJETOS\" gives \"%4\"")
                            .arg(path)
                            .arg(i + 1)
                            .arg(got.join(QLatin1Char('|')), expected[i].join(QLatin1Char('|')));
        }
    }
}

}  // namespace

// The values fill the struct by position, so they must follow the order of its members; since all
// are QString, a swap would still compile.
DataFiles DataFiles::inMainFolder(const QString& mainFolder) {
    return {mainFolder + QStringLiteral("/TD560R04.MDB"), mainFolder + QStringLiteral("/TD560W04.mdb"),
            mainFolder + QStringLiteral("/ModImp/_PRN/OBJ_OBJ.TXT"),
            mainFolder + QStringLiteral("/ModImp/_PRN/OBJ_PRO.TXT")};
}

// Order within a set shows only in the text of a finding. Objects that stand in both sets are
// checked in each, so a clash between them is reported once per set.
QList<QStringList> mergedObjectSets() {
    return {{"DEC560", "DECLARANTE", "OTROS"},             // the main program's data file
            {"DECLARANTE", "DEC560", "OTROS", "XMLIMP"}};  // the print module's maps
}

QStringList checkData(const DataFiles& files) {
    QStringList findings;
    platform::Database reference;
    if (!reference.open(files.reference, false, true))
        return {QStringLiteral("%1: %2").arg(files.reference, reference.lastError().description())};
    platform::Database working;
    if (!working.open(files.working, false, true))
        return {QStringLiteral("%1: %2").arg(files.working, working.lastError().description())};

    const QString columns = QLatin1Char('"') + dictionaryColumns().join(QStringLiteral("\", \"")) + QLatin1Char('"');
    // The sort order is needed below: the properties file is compared with these rows by position,
    // and the list of object names expects the rows of an object to be adjacent.
    const auto dictionary = readRows(
        reference, QStringLiteral("SELECT %1 FROM \"OBJETOS\" ORDER BY \"OBJETO\", \"ORDEN\"").arg(columns), findings);
    const auto connections = readRows(
        reference,
        QStringLiteral("SELECT \"CONEXION\", \"TABLA\", \"CAMPO\", \"OBJETO\", \"PROPIEDAD\" FROM \"INTERFACES_BAS\" "
                       "ORDER BY \"CONEXION\", \"TABLA\", \"CAMPO\""),
        findings);
    // Tested after both reads, so that a failure of each one is reported.
    if (!dictionary || !connections) return findings;

    // Indexes into dictionaryColumns(); they must move with it when a column is added or
    // reordered.
    const int iObject = 0, iProperty = 2, iCounter = 10, iBox = 11, iAlternative = 20;
    QSet<QString> properties;
    for (const QStringList& row : *dictionary) properties.insert(key(row[iObject], row[iProperty]));

    // Properties that connections map.
    for (const QStringList& c : *connections) {
        if (!properties.contains(key(c[3], c[4])))
            findings << QStringLiteral("connection %1 maps %2, which \"OBJETOS\" lacks").arg(c[0], key(c[3], c[4]));
    }

    // Box numbers over the whole dictionary.
    QHash<qlonglong, QString> boxes;
    for (const QStringList& row : *dictionary) {
        bool ok = false;
        const qlonglong box = row[iBox].toLongLong(&ok);
        // Empty or non-numeric text, zero and negative values mean no box. The first owner stays
        // in the map, so a third property with the same box is reported against the first.
        if (!ok || box <= 0) continue;
        const QString owner = key(row[iObject], row[iProperty]);
        if (boxes.contains(box))
            findings << QStringLiteral("box %1 belongs to %2 and to %3").arg(box).arg(boxes[box], owner);
        else
            boxes.insert(box, owner);
    }

    // Counters within every merged set and every single object.
    QList<QStringList> sets = mergedObjectSets();
    QSet<QString> objects;
    // Upper case makes spellings that differ only in case one object, which is then checked once
    // as a set of its own.
    for (const QStringList& row : *dictionary) objects.insert(row[iObject].toUpper());
    for (const QString& o : objects) sets << QStringList{o};
    for (const QStringList& set : sets) {
        for (const int column : {iCounter, iAlternative}) {
            // Starts afresh for each set and column, so a value in "CONTADOR" never clashes with
            // the same value in "CONTADOR_ALTERNATIVO".
            QHash<QString, QString> seen;
            for (const QStringList& row : *dictionary) {
                if (!set.contains(row[iObject], Qt::CaseInsensitive)) continue;
                const QString counter = row[column];
                // Counters are compared as text, unlike the box numbers; empty and "0" mean that
                // the property has none.
                if (counter.isEmpty() || counter == QLatin1String("0")) continue;
                const QString owner = key(row[iObject], row[iProperty]);
                if (seen.contains(counter))
                    findings << QStringLiteral("%1 %2 belongs to %3 and to %4 in the map of %5")
                                    .arg(dictionaryColumns()[column], counter, seen[counter], owner,
                                         set.join(QStringLiteral(", ")));
                else
                    seen.insert(counter, owner);
            }
        }
    }

    // Tables and columns of the connections in the working database (the
    // import connections map the source programs' databases instead).
    QHash<QString, std::optional<QStringList>> fields;
    for (const QStringList& c : *connections) {
        if (querymgr::clsGestorConexSQL::booConexionImportacion(c[0])) continue;
        const QString table = c[1].toUpper();
        // Each table is looked up once, and a failed lookup is kept as nullopt too. A missing
        // table still gives one finding for each connection row that names it.
        if (!fields.contains(table)) fields.insert(table, working.fieldNames(c[1]));
        const std::optional<QStringList>& names = fields[table];
        if (!names)
            findings << QStringLiteral("connection %1: the working database has no table or query %2").arg(c[0], c[1]);
        else if (!names->contains(c[2], Qt::CaseInsensitive))
            findings << QStringLiteral("connection %1: the working database has no column %2.%3").arg(c[0], c[1], c[2]);
    }

    // The print module's object files.
    std::vector<QStringList> names;
    for (const QStringList& row : *dictionary) {
        // Keeps the first row of each run of equal names: A, A, B gives A, B. The empty test must
        // come first because back() needs an element.
        if (names.empty() || names.back().first().compare(row[iObject], Qt::CaseInsensitive) != 0)
            names.push_back({row[iObject]});
    }
    checkObjectFile(files.objects, names, 1, findings);
    checkObjectFile(files.properties, *dictionary, dictionaryColumns().size(), findings);

    // Message texts.
    const struct {
        const char* table;
        // An SQL expression put into the SELECT as it stands; its value names the message in a
        // finding.
        const char* keys;
        const char* texts[2];
    } messageTables[] = {{"MENSAJES", "\"OBJETO\" || ' ' || \"CODIGO\"", {"TXT_CAS", "TXT_EUS"}},
                         {"LISTA_ERRORES", "\"CODIGO\"", {"TXT_CAS", "TXT_EUS"}},
                         {"PRESENTACION_MENSAJES", "\"CODIGO\"", {"DES_CAS", "DES_EUS"}},
                         {"COPIASEGURIDAD_MENSAJES", "\"CODIGO\"", {"DES_CAS", "DES_EUS"}}};
    for (const auto& t : messageTables) {
        for (const char* text : t.texts) {
            // The column name fills both "%3" places. The Null test is separate because TRIM of
            // Null is Null, which never equals ''.
            const auto blank =
                readRows(reference,
                         QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" IS NULL OR TRIM(\"%3\") = ''")
                             .arg(QLatin1String(t.keys), QLatin1String(t.table), QLatin1String(text)),
                         findings);
            // readRows has already added the finding, and the remaining texts and tables are still
            // checked.
            if (!blank) continue;
            for (const QStringList& row : *blank)
                findings << QStringLiteral("%1 %2 has no %3").arg(QLatin1String(t.table), row[0], QLatin1String(text));
        }
    }
    return findings;
}

}  // namespace e2e
