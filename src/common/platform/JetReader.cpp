#include "common/platform/JetReader.h"

#include "common/platform/Currency.h"
#include "common/platform/JetConversion.h"
#include "common/platform/ValueText.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <mdbtools.h>
}

namespace platform {

struct JetFile {
    MdbHandle* mdb = nullptr;
    ~JetFile() {
        if (mdb) mdb_close(mdb);
    }
};

namespace {

// The size of the buffer each text or memo column is read into: a longer
// value is a failure rather than a value cut short.
constexpr std::size_t kValueBuffer = std::size_t(1) << 20;

JetColumnType typeOf(int code) {
    switch (code) {
    case MDB_BOOL: return JetColumnType::Boolean;
    case MDB_BYTE: return JetColumnType::Byte;
    case MDB_INT: return JetColumnType::Integer;
    case MDB_LONGINT: return JetColumnType::Long;
    case MDB_MONEY: return JetColumnType::Currency;
    case MDB_FLOAT: return JetColumnType::Single;
    case MDB_DOUBLE: return JetColumnType::Double;
    case MDB_DATETIME: return JetColumnType::Date;
    case MDB_TEXT: return JetColumnType::Text;
    case MDB_MEMO: return JetColumnType::Memo;
    case MDB_OLE:
    case MDB_BINARY: return JetColumnType::Binary;
    default: return JetColumnType::Other;
    }
}

// The values the layer reads from the row's bytes itself, so that their
// text does not depend on libmdb's printf formats or the C locale.
bool readsRawBytes(JetColumnType t) {
    switch (t) {
    case JetColumnType::Boolean:
    case JetColumnType::Byte:
    case JetColumnType::Integer:
    case JetColumnType::Long:
    case JetColumnType::Currency:
    case JetColumnType::Single:
    case JetColumnType::Double:
    case JetColumnType::Date: return true;
    default: return false;
    }
}

template <typename T>
T little(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;  // the machines this runs on are little-endian, as the file
}

// A Jet date: days since 1899-12-30; before it the whole part counts back
// and the fraction is still the time of that day.
QString dateText(double number) {
    if (!std::isfinite(number) || std::fabs(number) > 3.0e6) return QString();
    const double whole = std::trunc(number);
    const QDate day = QDate(1899, 12, 30).addDays(qint64(whole));
    int seconds = int(std::lround(std::fabs(number - whole) * 86400.0));
    if (seconds >= 86400) seconds = 86399;
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    if (seconds == 0) return date;
    return date + QLatin1Char(' ') + QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

QString singleText(float f) {
    char digits[64];
    const auto r = std::to_chars(digits, digits + sizeof digits, f);
    return decimalText(std::strtod(std::string(digits, r.ptr).c_str(), nullptr));
}

DatabaseError damaged(const QString& path, const QString& detail) {
    return DatabaseError::make(DatabaseError::kCorrupt, path, detail);
}

// Texts arrive as UTF-8 from libmdb's converter, which takes its code pages
// from the environment: pinned, so that a setting meant for another program
// cannot turn "Bolívar" into "Bol?var".
void pinCodePages() {
    qputenv("MDBICONV", "UTF-8");
    qputenv("MDB_JET3_CHARSET", "CP1252");
}

std::uint32_t get32(const unsigned char* p) { return little<std::uint32_t>(p); }
std::uint16_t get16(const unsigned char* p) { return little<std::uint16_t>(p); }

// The bytes a property of each value type takes at least: libmdb reads
// that many whatever the entry says.
int propertySize(int type) {
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE: return 1;
    case MDB_INT: return 2;
    case MDB_LONGINT:
    case MDB_FLOAT: return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME: return 8;
    case MDB_REPID: return 16;
    case MDB_NUMERIC: return 17;
    default: return 0;
    }
}

// An object's property data ("KKD" in Jet 3, "MR2" in Jet 4): chunks, each
// a length (its own six header bytes included) and a type; a names chunk
// (0x80) of length-prefixed names; property chunks (0, 1, 2) of a block
// name and entries, each its length, a type, a name's number and a value.
// libmdb's parser moves on by each length it reads without checking it: a
// length of 0 makes it loop for ever, allocating at each turn, and a name
// number past the names, or a value past its entry, reads memory that is
// not there. What libmdb only warns of and passes over (a chunk of another
// type, properties before their names) is left to it. Empty when libmdb
// can walk it; otherwise what is wrong.
QString propertyFault(const unsigned char* b, std::size_t len) {
    if (len < 4 || b[3] != 0 || (std::memcmp(b, "KKD", 3) != 0 && std::memcmp(b, "MR2", 3) != 0))
        return QStringLiteral("no empiezan como tales");
    std::size_t pos = 4;
    std::size_t names = 0;
    bool haveNames = false;
    while (pos < len) {
        if (len - pos < 6) return QStringLiteral("un bloque está cortado");
        const std::uint32_t chunk = get32(b + pos);
        const std::uint16_t type = get16(b + pos + 4);
        if (chunk < 6 || chunk > len - pos) return QStringLiteral("un bloque tiene una longitud imposible");
        const unsigned char* c = b + pos + 6;
        const std::size_t clen = chunk - 6;
        if (type == 0x80) {
            names = 0;
            for (std::size_t at = 0; at < clen;) {
                if (clen - at < 2 || get16(c + at) > clen - at - 2) return QStringLiteral("un nombre está cortado");
                at += 2 + get16(c + at);
                ++names;
            }
            haveNames = true;
        } else if (type <= 0x02 && haveNames) {
            if (clen < 6 || get16(c + 4) > clen - 6) return QStringLiteral("un bloque está cortado");
            for (std::size_t at = 6 + get16(c + 4); at < clen;) {
                if (clen - at < 8) return QStringLiteral("una propiedad está cortada");
                const std::uint16_t entry = get16(c + at);
                const int valueType = c[at + 3];
                const std::uint16_t name = get16(c + at + 4);
                const std::uint16_t size = get16(c + at + 6);
                if (entry < 8 || entry > clen - at || std::size_t(size) + 8 > entry)
                    return QStringLiteral("una propiedad tiene una longitud imposible");
                if (name >= names) return QStringLiteral("una propiedad no tiene nombre");
                if (size < propertySize(valueType)) return QStringLiteral("una propiedad es más corta que su tipo");
                at += entry;
            }
        }
        // libmdb passes over a chunk of another type by its length.
        pos += chunk;
    }
    return QString();
}

// A long value (memo or long binary): its header's length, the 30 low bits
// of its first four bytes.
std::uint32_t longValueLength(const unsigned char* header) { return get32(header) & 0x3FFFFFFFu; }

// Walks the catalogue table itself, before libmdb's own reader: every row
// must be there (as many as its definition counts) and every object's
// property data sound. `rows` is how many it has. Empty when all is well;
// otherwise what is wrong.
QString catalogueFault(MdbHandle* mdb, unsigned& rows) {
    rows = 0;
    MdbCatalogEntry catalogue{};
    catalogue.mdb = mdb;
    std::strcpy(catalogue.object_name, "MSysObjects");
    catalogue.object_type = MDB_TABLE;
    catalogue.table_pg = 2;
    MdbTableDef* def = mdb_read_table(&catalogue);
    if (!def) return QStringLiteral("la definición del catálogo no se puede leer");
    struct Free {
        MdbTableDef* d;
        ~Free() { mdb_free_tabledef(d); }
    } freeDef{def};
    if (!mdb_read_columns(def)) return QStringLiteral("las columnas del catálogo no se pueden leer");
    MdbColumn* props = nullptr;
    int propsNumber = 0;
    for (unsigned i = 0; i < def->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        if (std::strcmp(col->name, "LvProp") == 0) {
            props = col;
            propsNumber = int(i) + 1;
        }
    }
    std::unique_ptr<char[]> buffer;
    int length = 0;
    if (props) {
        buffer.reset(new char[kValueBuffer]);
        mdb_bind_column(def, propsNumber, buffer.get(), &length);
    }
    mdb_rewind_table(def);
    for (;;) {
        length = 0;
        if (!mdb_fetch_row(def)) break;
        ++rows;
        if (!props || length <= 0) continue;
        // The read overwrites the bound header with the value.
        const std::uint32_t declared = longValueLength(reinterpret_cast<const unsigned char*>(buffer.get()));
        std::size_t size = 0;
        void* data = mdb_ole_read_full(mdb, props, &size);
        QString fault;
        if (!data || size != declared)
            fault = QStringLiteral("faltan páginas");
        else
            fault = propertyFault(static_cast<const unsigned char*>(data), size);
        std::free(data);
        if (!fault.isEmpty())
            return QStringLiteral("las propiedades del objeto %1 del catálogo están dañadas: %2").arg(rows).arg(fault);
    }
    if (rows != def->num_rows)
        return QStringLiteral("el catálogo tiene %1 objetos y solo se pueden leer %2").arg(def->num_rows).arg(rows);
    return QString();
}

}  // namespace

struct JetTable::Table {
    std::shared_ptr<JetFile> file;  // keeps the file open while the table is
    MdbHandle* mdb = nullptr;       // a handle of the table's own, for its page buffer
    MdbTableDef* def = nullptr;
    std::vector<std::unique_ptr<char[]>> buffers;  // bound text values, by column
    std::vector<int> lengths;
    std::vector<MdbField> fields;
    std::vector<QString> values;
    std::vector<QByteArray> binaries;
    std::vector<bool> nulls;
    unsigned rowsRead = 0;
    bool atEnd = false;
    QString path;
    QString name;

    ~Table() {
        if (def) mdb_free_tabledef(def);
        if (mdb) mdb_close(mdb);
    }
};

JetTable::JetTable() = default;
JetTable::~JetTable() = default;
JetTable::JetTable(JetTable&&) noexcept = default;
JetTable& JetTable::operator=(JetTable&&) noexcept = default;

int JetTable::columnIndex(const QString& name) const {
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString JetTable::value(int column) const {
    if (!table_ || column < 0 || column >= int(table_->values.size())) return QString();
    return table_->values[column];
}

QByteArray JetTable::bytes(int column) const {
    if (!table_ || column < 0 || column >= int(table_->binaries.size())) return QByteArray();
    return table_->binaries[column];
}

bool JetTable::isNull(int column) const {
    if (!table_ || column < 0 || column >= int(table_->nulls.size())) return true;
    return table_->nulls[column];
}

bool JetTable::readBinary(int column, const unsigned char* field, int size) {
    Table& t = *table_;
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, column));
    if (col->col_type == MDB_BINARY) {
        t.binaries[column] = QByteArray(reinterpret_cast<const char*>(field), size);
        return true;
    }
    const std::uint32_t declared = size >= MDB_MEMO_OVERHEAD ? longValueLength(field) : 0;
    std::size_t length = 0;
    void* data = size >= MDB_MEMO_OVERHEAD ? mdb_ole_read_full(t.mdb, col, &length) : nullptr;
    const bool whole = size >= MDB_MEMO_OVERHEAD && (declared == 0 || data) && length == declared;
    if (whole) t.binaries[column] = QByteArray(static_cast<const char*>(data), qsizetype(length));
    std::free(data);
    if (whole) return true;
    t.atEnd = true;
    error_ = damaged(t.path, QStringLiteral("el valor de %1 en la fila %2 de la tabla %3 está dañado")
                                 .arg(columns_[column].name)
                                 .arg(t.rowsRead)
                                 .arg(t.name));
    return false;
}

bool JetTable::next() {
    if (!table_ || table_->atEnd) return false;
    Table& t = *table_;
    MdbHandle* mdb = t.mdb;
    if (!mdb_fetch_row(t.def)) {
        t.atEnd = true;
        // libmdb ends a walk where a page cannot be read as it ends one at
        // the last row: the table's own count tells the two apart.
        if (t.rowsRead != t.def->num_rows)
            error_ = damaged(t.path, QStringLiteral("la tabla %1 tiene %2 filas y solo se pueden leer %3")
                                         .arg(t.name)
                                         .arg(t.def->num_rows)
                                         .arg(t.rowsRead));
        return false;
    }
    ++t.rowsRead;
    int start = 0;
    size_t length = 0;
    if (t.def->cur_row == 0 || mdb_find_row(mdb, int(t.def->cur_row) - 1, &start, &length) != 0 ||
        mdb_crack_row(t.def, start & 0x1FFF, length, t.fields.data()) < 0) {
        t.atEnd = true;
        error_ =
            damaged(t.path, QStringLiteral("la fila %1 de la tabla %2 no se puede leer").arg(t.rowsRead).arg(t.name));
        return false;
    }
    const unsigned char* page = mdb->pg_buf;
    const int pageSize = int(mdb->fmt->pg_size);
    for (int i = 0; i < int(columns_.size()); ++i) {
        const MdbField& f = t.fields[i];
        const JetColumnType type = columns_[i].type;
        t.binaries[i].clear();
        if (type == JetColumnType::Boolean) {
            t.nulls[i] = false;
            t.values[i] = f.is_null ? QStringLiteral("N") : QStringLiteral("S");
            continue;
        }
        if (f.is_null) {
            t.nulls[i] = true;
            t.values[i] = QString();
            continue;
        }
        t.nulls[i] = false;
        if (f.start < 0 || f.siz < 0 || f.start + f.siz > pageSize) {
            t.atEnd = true;
            error_ = damaged(
                t.path, QStringLiteral("la fila %1 de la tabla %2 se sale de su página").arg(t.rowsRead).arg(t.name));
            return false;
        }
        if (type == JetColumnType::Binary) {
            if (!readBinary(i, page + f.start, f.siz)) return false;
            continue;
        }
        if (!readsRawBytes(type)) {
            const char* text = t.buffers[i].get();
            const std::size_t n = strnlen(text, kValueBuffer);
            if (n >= kValueBuffer - 1) {
                t.atEnd = true;
                error_ = damaged(t.path, QStringLiteral("un valor de %1 es demasiado largo").arg(columns_[i].name));
                return false;
            }
            // libmdb gives an empty text for a memo whose pages it cannot
            // follow: a memo that says it holds something must give it.
            if (type == JetColumnType::Memo && n == 0 &&
                (f.siz < MDB_MEMO_OVERHEAD || longValueLength(page + f.start) != 0)) {
                t.atEnd = true;
                error_ = damaged(t.path, QStringLiteral("el texto de %1 en la fila %2 de la tabla %3 está dañado")
                                             .arg(columns_[i].name)
                                             .arg(t.rowsRead)
                                             .arg(t.name));
                return false;
            }
            t.values[i] = QString::fromUtf8(text, qsizetype(n));
            continue;
        }
        const unsigned char* p = page + f.start;
        switch (type) {
        case JetColumnType::Byte: t.values[i] = QString::number(*p); break;
        case JetColumnType::Integer: t.values[i] = QString::number(little<std::int16_t>(p)); break;
        case JetColumnType::Long: t.values[i] = QString::number(little<std::int32_t>(p)); break;
        case JetColumnType::Currency: t.values[i] = Currency::fromUnits(little<std::int64_t>(p)).toPlainText(); break;
        case JetColumnType::Single: t.values[i] = singleText(little<float>(p)); break;
        case JetColumnType::Double: t.values[i] = decimalText(little<double>(p)); break;
        case JetColumnType::Date: t.values[i] = dateText(little<double>(p)); break;
        default: break;
        }
    }
    return true;
}

JetReader::JetReader(const QString& path) : path_(path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        error_ = DatabaseError::make(DatabaseError::kFileNotFound, path);
        return;
    }
    if (info.size() == 0) {
        error_ = DatabaseError::make(DatabaseError::kUnrecognizedFormat, path);
        return;
    }
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            error_ = DatabaseError::make(DatabaseError::kCannotOpen, path, probe.errorString());
            return;
        }
    }
    const JetHeader header = readJetHeader(path);
    if (!header.jet) {
        error_ = DatabaseError::make(DatabaseError::kUnrecognizedFormat, path);
        return;
    }
    format_ = header.jet4 ? JetFormat::Jet4 : JetFormat::Jet3;
    // Page 2 holds the catalogue's definition: a shorter file, or one that
    // ends inside a page, lost its end.
    if (info.size() < 3 * header.pageSize || info.size() % header.pageSize != 0) {
        error_ = damaged(path, QStringLiteral("tiene %1 bytes, que no son páginas enteras").arg(info.size()));
        return;
    }
    pinCodePages();
    auto file = std::make_shared<JetFile>();
    file->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!file->mdb) {
        error_ = damaged(path, QStringLiteral("su cabecera no se puede leer"));
        return;
    }
    if (file->mdb->f->db_key != 0) {
        error_ = DatabaseError::make(DatabaseError::kEncrypted, path);
        return;
    }
    // A catalogue read in part lists fewer tables with no word of it: the
    // objects libmdb found must be the catalogue's own rows, all of them,
    // and every user table's definition must be there.
    mdb_set_bind_size(file->mdb, kValueBuffer);
    unsigned rows = 0;
    const QString fault = catalogueFault(file->mdb, rows);
    if (!fault.isEmpty()) {
        error_ = damaged(path, fault);
        return;
    }
    if (!mdb_read_catalog(file->mdb, MDB_ANY) || file->mdb->num_catalog != rows) {
        error_ = damaged(path, QStringLiteral("el catálogo no se puede leer entero"));
        return;
    }
    for (unsigned i = 0; i < file->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file->mdb->catalog, i));
        if (!mdb_is_user_table(entry)) continue;
        const QString name = QString::fromUtf8(entry->object_name);
        MdbTableDef* def = entry->table_pg > 2 && qint64(entry->table_pg) < info.size() / header.pageSize
                               ? mdb_read_table(entry)
                               : nullptr;
        const bool readable = def && mdb_read_columns(def) && def->num_cols > 0;
        if (def) mdb_free_tabledef(def);
        if (!readable) {
            error_ = damaged(path, QStringLiteral("la definición de la tabla %1 no se puede leer").arg(name));
            return;
        }
        tables_ << name;
    }
    file_ = std::move(file);
}

JetReader::~JetReader() = default;

bool JetReader::hasTable(const QString& name) const { return tables_.contains(name, Qt::CaseInsensitive); }

JetTable JetReader::openTable(const QString& name) const {
    JetTable result;
    if (!file_) {
        result.error_ = error_;
        return result;
    }
    auto t = std::make_unique<JetTable::Table>();
    t->file = file_;
    t->path = path_;
    t->name = name;
    t->mdb = mdb_clone_handle(file_->mdb);
    if (!t->mdb) {
        result.error_ = damaged(path_, QStringLiteral("no se puede abrir la tabla %1").arg(name));
        return result;
    }
    MdbCatalogEntry* entry = nullptr;
    for (unsigned i = 0; i < t->mdb->num_catalog && !entry; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(t->mdb->catalog, i));
        if (mdb_is_user_table(e) && QString::fromUtf8(e->object_name).compare(name, Qt::CaseInsensitive) == 0)
            entry = e;
    }
    if (!entry) {
        result.error_ = DatabaseError::make(DatabaseError::kTableNotFound, name);
        return result;
    }
    t->def = mdb_read_table(entry);
    if (!t->def || !mdb_read_columns(t->def)) {
        result.error_ = damaged(path_, QStringLiteral("la definición de la tabla %1 no se puede leer").arg(name));
        return result;
    }
    mdb_set_bind_size(t->mdb, kValueBuffer);
    const int count = int(t->def->num_cols);
    t->buffers.resize(count);
    t->lengths.assign(count, 0);
    t->fields.resize(std::max(count, 256));
    t->values.assign(count, QString());
    t->binaries.assign(count, QByteArray());
    t->nulls.assign(count, true);
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->def->columns, i));
        const JetColumnType type = typeOf(col->col_type);
        // Jet 4 declares a text's size in bytes of UCS-2.
        const int size = type == JetColumnType::Text && format_ == JetFormat::Jet4 ? col->col_size / 2 : col->col_size;
        result.columns_.push_back({QString::fromUtf8(col->name), type, size});
        if (!readsRawBytes(type)) {
            t->buffers[i].reset(new char[kValueBuffer]);
            t->buffers[i][0] = '\0';
            mdb_bind_column(t->def, i + 1, t->buffers[i].get(), &t->lengths[i]);
        }
    }
    mdb_rewind_table(t->def);
    result.table_ = std::move(t);
    return result;
}

}  // namespace platform
