#include "common/platform/Snapshot.h"

#include "common/platform/Collection.h"
#include "common/platform/ValueText.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

int Snapshot::fieldIndex(const QString& name) const {
    const auto it = index_.constFind(Collection<int>::fold(name));
    return it == index_.constEnd() ? -1 : *it;
}

namespace {

// Under the allocator's 64 KiB, above which every free makes it gather all
// its small free blocks.
constexpr std::size_t kChunkBytes = 32 * 1024 - 64;

std::size_t readSize(const char*& p) {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return n;
    }
}

// Writes the UTF-16 of `size` bytes of UTF-8 at `out`, which has room for
// `size` units; gives the number written. Texts of ASCII and two-byte
// sequences (the letters of Spanish and Basque) are decoded here; any other
// goes through Qt's decoder, so that every text reads exactly as
// QString::fromUtf8 reads it (its replacement of invalid bytes, a leading
// byte order mark).
qsizetype decodeInto(char16_t* out, const char* data, int size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    char16_t* o = out;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = b;
            ++p;
        } else if (b >= 0xc2 && b <= 0xdf && end - p >= 2 && (p[1] & 0xc0) == 0x80) {
            *o++ = static_cast<char16_t>(((b & 0x1f) << 6) | (p[1] & 0x3f));
            p += 2;
        } else {
            const QString text = QString::fromUtf8(data, size);
            std::memcpy(out, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
            return text.size();
        }
    }
    return o - out;
}

}  // namespace

void Snapshot::moveNext() {
    if (position_ >= rows_) return;
    ++position_;
    // The walk only goes forward: a chunk whose records are all behind is
    // given back at once, unless a copy of the snapshot still holds it, so
    // that a reader keeping what it reads reuses the memory the records
    // leave.
    while (passed_ + 1 < chunks_.size() && chunkFirst_[passed_ + 1] <= position_) {
        if (chunks_[passed_].use_count() == 1) chunks_[passed_].reset();
        ++passed_;
    }
    if (position_ < rows_) decodeRecord();
}

void Snapshot::decodeRecord() {
    const char* p = records_[static_cast<std::size_t>(position_)];
    for (Cell& c : current_) {
        // Nearly every size fits in its first byte.
        std::size_t n = static_cast<unsigned char>(*p);
        if (n < 0x80)
            ++p;
        else
            n = readSize(p);
        c.data = p;
        c.size = static_cast<int>(n) - 1;
        if (n) p += n - 1;
    }
}

QString Snapshot::value(int index) const {
    const Cell* c = cell(index);
    if (!c) return QString();
    if (c->size <= 0) return QStringLiteral("");  // Null reads as "", like an empty text
    return QString::fromUtf8(c->data, c->size);
}

QString Snapshot::takeValue(int index) {
    QString v = value(index);
    if (cell(index) && current_[static_cast<std::size_t>(index)].size > 0)
        current_[static_cast<std::size_t>(index)].size = 0;  // still not Null
    return v;
}

void Snapshot::readValues(const int* fields, std::size_t count, std::vector<QString>& out) const {
    out.resize(count);
    const auto field = [&](std::size_t i) { return fields ? fields[i] : static_cast<int>(i); };
    // Room for every text of the record with its terminator: a byte of
    // UTF-8 never gives more than one UTF-16 unit.
    qsizetype room = 0;
    int shared = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Cell* c = cell(field(i));
        if (c && c->size > 0) {
            room += c->size + 1;
            ++shared;
        }
    }
    QTypedArrayData<char16_t>* block = nullptr;
    char16_t* free = nullptr;
    if (shared) {
        auto [header, data] = QTypedArrayData<char16_t>::allocate(room);
        Q_CHECK_PTR(header);
        // One reference for every text that will hold the block: the last
        // of them to go frees it.
        header->ref_.storeRelaxed(shared);
        block = header;
        free = data;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Cell* c = cell(field(i));
        if (!c || c->size <= 0) {
            out[i] = value(field(i));
            continue;
        }
        const qsizetype n = decodeInto(free, c->data, c->size);
        free[n] = u'\0';  // every text of Qt's ends in one
        out[i] = QString(QStringPrivate(block, free, n));
        free += n + 1;
    }
}

bool Snapshot::isNull(int index) const {
    const Cell* c = cell(index);
    return !c || c->size < 0;
}

Snapshot Snapshot::failed(DatabaseError error) {
    Snapshot s;
    s.error_ = std::move(error);
    return s;
}

inline void Snapshot::appendValue(const char*& record, const char* data, std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - free_) < bytes + 10) makeRoom(record, bytes + 10);
    std::size_t n = bytes + 1;
    while (n >= 0x80) {
        *free_++ = static_cast<char>(n | 0x80);
        n >>= 7;
    }
    *free_++ = static_cast<char>(n);
    if (bytes) std::memcpy(free_, data, bytes);
    free_ += bytes;
}

void Snapshot::keepRecord(sqlite3_stmt* statement, const std::vector<int>& kinds) {
    const char* record = free_;
    const int columns = static_cast<int>(kinds.size());
    for (int c = 0; c < columns; ++c) {
        // One call into the statement a value: the value object it gives is
        // read at once, on the connection's one thread (which is what makes
        // reading it without the statement's help safe).
        sqlite3_value* value = sqlite3_column_value(statement, c);
        const int type = sqlite3_value_type(value);
        const auto kind = static_cast<ColumnKind>(kinds[static_cast<std::size_t>(c)]);
        if (type == SQLITE_NULL) {
            makeRoom(record, 1);
            *free_++ = '\0';  // the null text is Null, and only Null
        } else if ((type == SQLITE_TEXT || type == SQLITE_BLOB) && kind == ColumnKind::Plain) {
            // Most values: the stored bytes as they are (a blob read as
            // UTF-8 text, as the conversion does).
            const char* text = reinterpret_cast<const char*>(type == SQLITE_BLOB ? sqlite3_value_blob(value)
                                                                                 : sqlite3_value_text(value));
            appendValue(record, text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
        } else if (type == SQLITE_INTEGER && kind != ColumnKind::Boolean) {
            char digits[24];
            const char* end = std::to_chars(digits, digits + sizeof digits, sqlite3_value_int64(value)).ptr;
            appendValue(record, digits, static_cast<std::size_t>(end - digits));
        } else {
            QString v;
            if (type == SQLITE_INTEGER) {
                v = valueText(type, sqlite3_value_int64(value), 0, nullptr, 0, kind);
            } else if (type == SQLITE_FLOAT) {
                v = valueText(type, 0, sqlite3_value_double(value), nullptr, 0, kind);
            } else {
                const char* text = reinterpret_cast<const char*>(type == SQLITE_BLOB ? sqlite3_value_blob(value)
                                                                                     : sqlite3_value_text(value));
                v = valueText(type, 0, 0, text, sqlite3_value_bytes(value), kind);
            }
            const QByteArray utf8 = v.toUtf8();
            appendValue(record, utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
    }
    records_.push_back(record);
}

void Snapshot::makeRoom(const char*& record, std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - free_) >= bytes) return;
    const auto begun = static_cast<std::size_t>(free_ - record);
    const std::size_t size = std::max(kChunkBytes, 2 * (begun + bytes));
    std::shared_ptr<char[]> chunk(new char[size]);
    if (begun) std::memcpy(chunk.get(), record, begun);
    record = chunk.get();
    free_ = chunk.get() + begun;
    limit_ = chunk.get() + size;
    chunks_.push_back(std::move(chunk));
    chunkFirst_.push_back(static_cast<qsizetype>(records_.size()));
}

bool Snapshot::load(sqlite3_stmt* statement, qsizetype maxRecords) {
    const int columns = sqlite3_column_count(statement);
    std::vector<int> kinds(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, c));
        names_ << name;
        const QString key = Collection<int>::fold(name);
        if (!index_.contains(key)) index_.insert(key, c);  // the first of equal names wins
        kinds[static_cast<std::size_t>(c)] = static_cast<int>(columnKindOf(sqlite3_column_decltype(statement, c)));
    }
    current_.assign(static_cast<std::size_t>(columns), Cell{nullptr, -1});

    while (maxRecords <= 0 || rows_ < maxRecords) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3* db = sqlite3_db_handle(statement);
            error_ = DatabaseError::fromEngine(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                                               sqlite3_system_errno(db));
            chunks_.clear();
            chunkFirst_.clear();
            records_.clear();
            free_ = limit_ = nullptr;
            rows_ = 0;
            return false;
        }
        keepRecord(statement, kinds);
        ++rows_;
    }
    open_ = true;
    position_ = 0;
    if (rows_ > 0) decodeRecord();
    return true;
}

}  // namespace platform
