#include "common/platform/JetReader.h"

#include "common/platform/Currency.h"
#include "common/platform/ValueText.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <charconv>
#include <cmath>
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

constexpr char kJetSignature[] = "Standard Jet DB";

struct Header {
    bool jet = false;
    JetFormat format = JetFormat::Jet4;
    int pageSize = 4096;
};

Header readHeader(const QString& path) {
    Header h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return h;
    const QByteArray b = f.read(0x18);
    if (b.size() < 0x18 || b[0] != 0 || std::memcmp(b.constData() + 4, kJetSignature, 15) != 0) return h;
    const unsigned char version = static_cast<unsigned char>(b[0x14]);
    if (version == MDB_VER_JET3) {
        h.jet = true;
        h.format = JetFormat::Jet3;
        h.pageSize = 2048;
    } else if (version == MDB_VER_JET4) {
        h.jet = true;
    }
    return h;
}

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

}  // namespace

struct JetTable::Table {
    std::shared_ptr<JetFile> file;  // keeps the file open while the table is
    MdbHandle* mdb = nullptr;       // a handle of the table's own, for its page buffer
    MdbTableDef* def = nullptr;
    std::vector<std::unique_ptr<char[]>> buffers;  // bound text values, by column
    std::vector<int> lengths;
    std::vector<MdbField> fields;
    std::vector<QString> values;
    std::vector<bool> nulls;
    unsigned rowsRead = 0;
    bool atEnd = false;
    QString path;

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

bool JetTable::isNull(int column) const {
    if (!table_ || column < 0 || column >= int(table_->nulls.size())) return true;
    return table_->nulls[column];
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
            error_ = damaged(t.path, QStringLiteral("%1 rows of %2 read").arg(t.rowsRead).arg(t.def->num_rows));
        return false;
    }
    ++t.rowsRead;
    int start = 0;
    size_t length = 0;
    if (t.def->cur_row == 0 || mdb_find_row(mdb, int(t.def->cur_row) - 1, &start, &length) != 0 ||
        mdb_crack_row(t.def, start & 0x1FFF, length, t.fields.data()) < 0) {
        t.atEnd = true;
        error_ = damaged(t.path, QStringLiteral("row %1 cannot be read").arg(t.rowsRead));
        return false;
    }
    const unsigned char* page = mdb->pg_buf;
    const int pageSize = int(mdb->fmt->pg_size);
    for (int i = 0; i < int(columns_.size()); ++i) {
        const MdbField& f = t.fields[i];
        const JetColumnType type = columns_[i].type;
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
        if (!readsRawBytes(type)) {
            const char* text = t.buffers[i].get();
            const std::size_t n = strnlen(text, kValueBuffer);
            if (n >= kValueBuffer - 1) {
                t.atEnd = true;
                error_ = damaged(t.path, QStringLiteral("a value of %1 is too long").arg(columns_[i].name));
                return false;
            }
            t.values[i] = QString::fromUtf8(text, qsizetype(n));
            continue;
        }
        if (f.start < 0 || f.start + f.siz > pageSize) {
            t.atEnd = true;
            error_ = damaged(t.path, QStringLiteral("row %1 runs off its page").arg(t.rowsRead));
            return false;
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

bool JetReader::looksLikeJet(const QString& path) { return readHeader(path).jet; }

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
    const Header header = readHeader(path);
    if (!header.jet) {
        error_ = DatabaseError::make(DatabaseError::kUnrecognizedFormat, path);
        return;
    }
    format_ = header.format;
    // Page 2 holds the catalogue's definition: a shorter file, or one that
    // ends inside a page, lost its end.
    if (info.size() < 3 * header.pageSize || info.size() % header.pageSize != 0) {
        error_ = damaged(path, QStringLiteral("%1 bytes, not whole pages").arg(info.size()));
        return;
    }
    auto file = std::make_shared<JetFile>();
    file->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!file->mdb) {
        error_ = damaged(path, QStringLiteral("libmdb cannot open it"));
        return;
    }
    if (file->mdb->f->db_key != 0) {
        error_ = DatabaseError::make(DatabaseError::kEncrypted, path);
        return;
    }
    if (!mdb_read_catalog(file->mdb, MDB_TABLE)) {
        error_ = damaged(path, QStringLiteral("the catalogue cannot be read"));
        return;
    }
    for (unsigned i = 0; i < file->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file->mdb->catalog, i));
        if (mdb_is_user_table(entry)) tables_ << QString::fromUtf8(entry->object_name);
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
    t->mdb = mdb_clone_handle(file_->mdb);
    if (!t->mdb) {
        result.error_ = damaged(path_, QStringLiteral("no handle"));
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
        result.error_ = damaged(path_, QStringLiteral("the definition of %1 cannot be read").arg(name));
        return result;
    }
    mdb_set_bind_size(t->mdb, kValueBuffer);
    const int count = int(t->def->num_cols);
    t->buffers.resize(count);
    t->lengths.assign(count, 0);
    t->fields.resize(std::max(count, 256));
    t->values.assign(count, QString());
    t->nulls.assign(count, true);
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->def->columns, i));
        const JetColumnType type = typeOf(col->col_type);
        result.columns_.push_back({QString::fromUtf8(col->name), type, col->col_size});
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
