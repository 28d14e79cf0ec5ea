/*
 * Builds a small Jet 3 or Jet 4 database file in memory, page by page, and writes it out in one
 * go. Tables are only collected at first; bytes() then runs one Writer over them, whose page list
 * is the coming file, so an index in that list is the page number stored in pointers. Definition
 * pages are reserved first, then rows and long values are packed, and the definitions are filled
 * in last because they need row counts and map pointers. writeJetCopy feeds the same path from an
 * SQLite database. damagedJetFiles patches a finished file at offsets that must stay in step with
 * what Writer lays out.
 */
#include "common/testing/JetWriter.h"

#include "common/platform/Currency.h"
#include "common/platform/TextCodec.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

namespace testsupport {
namespace {

// Offsets of the two layouts (a Jet 4 data page has a four-byte write stamp
// after the owner's page, so everything after it moves by four).
struct Layout {
    bool jet4;
    int pageSize;
    int rowCountOffset;  // data page: number of rows, then their offsets
    // Bytes of page 0 that bytes() enciphers, counted from offset 0x18.
    int headerCryptLength;
};

Layout layoutOf(JetVersion v) {
    if (v == JetVersion::Jet3) return {false, 2048, 0x08, 126};
    return {true, 4096, 0x0C, 128};
}

// The put functions overwrite bytes that must already exist, low byte first, while the append
// functions grow the array. Both take the low bits of the value, so 0x1234 is stored as 34 12.
void put16(QByteArray& b, int at, std::uint32_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(QByteArray& b, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
void append16(QByteArray& b, std::uint32_t v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void append32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void append64(QByteArray& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// RC4, which hides the fixed part of the first page under a key every Jet
// file shares (the key is the one libmdb uses to read that part back).
void rc4(QByteArray& data, int from, int length, const unsigned char* key, int keyLength) {
    // The permutation starts as the identity and is then shuffled by the key, repeated as often as
    // needed to cover 256 steps. Since the result is XORed over the data, the same call applied
    // twice gives the original bytes back.
    unsigned char s[256];
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % keyLength]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[from + n] = char(static_cast<unsigned char>(data[from + n]) ^ s[(s[i] + s[j]) & 0xFF]);
    }
}

// Decides which half of a row a column goes to. packRow and tableDefinition both rely on it, so
// the stored bytes and the column descriptions agree.
bool isFixed(JetType t) { return t != JetType::Text && t != JetType::Memo && t != JetType::Ole; }

int fixedSize(JetType t) {
    switch (t) {
    case JetType::Boolean: return 0;  // the value is the null-mask bit
    case JetType::Byte: return 1;
    case JetType::Integer: return 2;
    case JetType::Long: return 4;
    case JetType::Single: return 4;
    case JetType::Currency:
    case JetType::Double:
    case JetType::Date: return 8;
    default: return 0;
    }
}

// Days since 1899-12-30; before it the whole part counts back and the
// fraction is still the time of that day.
double dateNumber(const QVariant& v) {
    // A plain date counts as midnight. For 1900-01-01 12:00 the result is 2 + 0.5 = 2.5; for
    // 1899-12-29 06:00 it is -1 - 0.25 = -1.25. Milliseconds are not taken into account.
    QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(dt.date());
    const double fraction = QTime(0, 0).secsTo(dt.time()) / 86400.0;
    return days < 0 ? double(days) - fraction : double(days) + fraction;
}

// The file under construction. A method that can fail returns an empty result and leaves the
// reason in `error`, which bytes() passes on to its caller.
struct Writer {
    Layout lay;
    std::vector<QByteArray> pages;
    QString error;

    // Appends a zeroed page and returns its number. Growing `pages` may move its elements, so a
    // reference into it must not be kept across this call.
    int newPage(char type, std::uint32_t owner, bool lval = false) {
        QByteArray p(lay.pageSize, '\0');
        p[0] = type;
        p[1] = 0x01;
        if (lval)
            p.replace(4, 4, "LVAL");
        else
            put32(p, 4, owner);
        // Free space starts as what lies behind the page header and the two-byte row count: 4096 -
        // 12 - 2 = 4082 bytes in Jet 4, 2048 - 8 - 2 = 2038 in Jet 3. putRow keeps this number
        // current and fits() trusts it.
        put16(p, 2, std::uint32_t(lay.pageSize - lay.rowCountOffset - 2));
        pages.push_back(p);
        return int(pages.size()) - 1;
    }

    int rowCount(int page) const {
        const QByteArray& p = pages[page];
        return static_cast<unsigned char>(p[lay.rowCountOffset]) |
               (static_cast<unsigned char>(p[lay.rowCountOffset + 1]) << 8);
    }
    int freeSpace(int page) const {
        const QByteArray& p = pages[page];
        return static_cast<unsigned char>(p[2]) | (static_cast<unsigned char>(p[3]) << 8);
    }
    int lowestRowStart(int page) const {
        const int n = rowCount(page);
        // Rows fill the page from its end downwards while their offsets grow upwards behind the
        // row count. An empty page therefore starts at the page size, and otherwise the last
        // offset belongs to the lowest row.
        if (n == 0) return lay.pageSize;
        const QByteArray& p = pages[page];
        const int at = lay.rowCountOffset + 2 + (n - 1) * 2;
        // The upper three bits of a row offset are flags in the Jet format; the 13 bits kept are
        // enough for a 4096-byte page.
        return (static_cast<unsigned char>(p[at]) | (static_cast<unsigned char>(p[at + 1]) << 8)) & 0x1FFF;
    }
    // The two extra bytes are the row's entry in the offset table. A page of -1 means that none
    // has been opened yet and never fits, which makes the caller open one.
    bool fits(int page, int length) const { return page >= 0 && freeSpace(page) >= length + 2; }

    // Puts `row` on `page` below the rows already there; its pointer
    // (page in the upper three bytes, row number in the low one).
    std::uint32_t putRow(int page, const QByteArray& row) {
        // The caller must have checked fits(), since nothing here stops a row from running into
        // the offset table. Row number and start are taken before the count changes, because
        // lowestRowStart() depends on it.
        const int n = rowCount(page);
        const int start = lowestRowStart(page) - int(row.size());
        QByteArray& p = pages[page];
        p.replace(start, row.size(), row);
        put16(p, lay.rowCountOffset + 2 + n * 2, std::uint32_t(start));
        put16(p, lay.rowCountOffset, std::uint32_t(n + 1));
        put16(p, 2, std::uint32_t(freeSpace(page) - row.size() - 2));
        // Row numbers start at 0, so the third row of page 5 gets the pointer 0x502.
        return (std::uint32_t(page) << 8) | std::uint32_t(n);
    }

    // Returns no value when a Jet 3 text has a character outside Windows-1252, which keeps that
    // failure apart from an empty text. Jet 4 writes each UTF-16 unit in two bytes and cannot fail
    // here.
    std::optional<QByteArray> encodeText(const QString& text) {
        if (lay.jet4) {
            QByteArray b;
            for (QChar c : text) append16(b, c.unicode());
            return b;
        }
        if (!platform::canEncode(text)) {
            error = QStringLiteral("el texto '%1' no cabe en Windows-1252").arg(text);
            return std::nullopt;
        }
        return platform::encode(text);
    }

    // The long-value page being filled, shared by the tables of the file. Once a value does not
    // fit, a new page replaces it and the older one is not tried again.
    int lvalPage = -1;
    // A memo's twelve-byte header, its text kept in long-value pages: one
    // row when it fits, else a chain of rows each starting with the
    // pointer to the next.
    QByteArray memoField(const QByteArray& text) {
        QByteArray field;
        // The longest row an empty page takes, the offset entry included: 4082 - 2 = 4080 bytes in
        // Jet 4, 2036 in Jet 3.
        const int single = lay.pageSize - lay.rowCountOffset - 4;
        // Short values stay in the row itself, right behind the header. The top bits of the length
        // say which form follows: 0x80000000 for inline, 0x40000000 for one long-value row,
        // neither for a chain. The limit is in bytes, so a Jet 4 memo is inline up to 32
        // characters.
        if (text.size() <= 64) {
            append32(field, std::uint32_t(text.size()) | 0x80000000u);
            append32(field, 0);
            append32(field, 0);
            field.append(text);
            return field;
        }
        if (text.size() <= single) {
            if (!fits(lvalPage, int(text.size()))) lvalPage = newPage(0x01, 0, true);
            const std::uint32_t at = putRow(lvalPage, text);
            append32(field, std::uint32_t(text.size()) | 0x40000000u);
            append32(field, at);
            append32(field, 0);
            return field;
        }
        // Four bytes of each chained row go to the pointer. A Jet 4 value of 10000 bytes is cut
        // into 4076, 4076 and 1848.
        const int chunk = single - 4;
        std::vector<QByteArray> pieces;
        for (qsizetype from = 0; from < text.size(); from += chunk) pieces.push_back(text.mid(from, chunk));
        // The chain is written from its last piece to its first, because a row needs the pointer
        // of the one after it. The last piece carries 0, which cannot be a real pointer as page 0
        // is the file header. After the loop `next` points at the first piece, which is what the
        // field stores.
        std::uint32_t next = 0;
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            QByteArray row;
            append32(row, next);
            row.append(*it);
            if (!fits(lvalPage, int(row.size()))) lvalPage = newPage(0x01, 0, true);
            next = putRow(lvalPage, row);
        }
        append32(field, std::uint32_t(text.size()));
        append32(field, next);
        append32(field, 0);
        return field;
    }

    // A text of property data: UCS-2 in Jet 4, Windows-1252 in Jet 3.
    QByteArray propertyText(const QString& text) {
        // Dereferencing is sound in this branch because encodeText() has no failure path for Jet
        // 4.
        if (lay.jet4) return *encodeText(text);
        return platform::encode(text);
    }

    // An object's property data as Access writes it ("MR2" in Jet 4, "KKD"
    // in Jet 3): a chunk of the property names, then a chunk of the table's
    // own properties and one of each column's, each entry its length, a
    // flag, its value type, its name's number, its value's length and the
    // value.
    QByteArray propertiesOf(const QString& table, const std::vector<JetColumn>& cols) {
        // Entries refer to these names by position, 0 for "GUID" up to 7 for "Description".
        // Reordering the list means changing the numbers passed to entry() below.
        const QStringList names = {QStringLiteral("GUID"),         QStringLiteral("DefaultView"),
                                   QStringLiteral("OrderByOn"),    QStringLiteral("Orientation"),
                                   QStringLiteral("ColumnWidth"),  QStringLiteral("ColumnOrder"),
                                   QStringLiteral("ColumnHidden"), QStringLiteral("Description")};
        const auto chunk = [](std::uint32_t type, const QByteArray& body) {
            QByteArray c;
            // A chunk's length counts its own six bytes of length and type, so a reader can step
            // from one chunk to the next by adding it.
            append32(c, std::uint32_t(6 + body.size()));
            append16(c, type);
            c.append(body);
            return c;
        };
        const auto entry = [](int type, int name, const QByteArray& value) {
            QByteArray e;
            // The eight bytes are the entry's own header: length 2, flag 1, type 1, name number 2,
            // value length 2. damagedJetFiles reaches into entries by these offsets.
            append16(e, std::uint32_t(8 + value.size()));
            e.append(char(0));
            e.append(char(type));
            append16(e, std::uint32_t(name));
            append16(e, std::uint32_t(value.size()));
            e.append(value);
            return e;
        };
        const auto block = [&](const QString& name, const QByteArray& entries) {
            const QByteArray n = name.isEmpty() ? QByteArray() : propertyText(name);
            QByteArray b;
            // This length covers itself, the name's length and the name, but not the entries
            // behind them. The table's own block has an empty name and so a length of 6.
            append32(b, std::uint32_t(6 + n.size()));
            append16(b, std::uint32_t(n.size()));
            b.append(n);
            b.append(entries);
            return b;
        };
        const auto number = [](std::uint32_t v, int bytes) {
            QByteArray b;
            for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
            return b;
        };
        QByteArray list;
        for (const QString& n : names) {
            const QByteArray t = propertyText(n);
            append16(list, std::uint32_t(t.size()));
            list.append(t);
        }
        // The letters and the zero byte appended next form a four-byte mark, which damagedJetFiles
        // searches for to find property data in a finished file.
        QByteArray data(lay.jet4 ? "MR2" : "KKD", 3);
        data.append(char(0));
        data.append(chunk(0x80, list));
        // A GUID of the table's own, from its name, so that files compare.
        QByteArray guid = QCryptographicHash::hash(table.toUtf8(), QCryptographicHash::Md5);
        const QByteArray tableEntries =
            entry(9, 0, guid) + entry(3, 1, number(2, 2)) + entry(1, 2, number(0, 1)) + entry(2, 3, number(0, 1));
        data.append(chunk(0x00, block(QString(), tableEntries)));
        for (int i = 0; i < int(cols.size()); ++i) {
            // Per column: name 4 is the width, with all 16 bits set; name 5 is the column's
            // position; name 6 is the hidden flag, off; name 7 is a description made from the
            // column's name.
            const QByteArray columnEntries = entry(3, 4, number(0xFFFF, 2)) + entry(3, 5, number(std::uint32_t(i), 2)) +
                                             entry(1, 6, number(0, 1)) +
                                             entry(10, 7, propertyText(QStringLiteral("Columna ") + cols[i].name));
            data.append(chunk(0x01, block(cols[i].name, columnEntries)));
        }
        return data;
    }

    // Turns one row of values into its stored bytes: column count, fixed values, variable values,
    // the offsets of the variable ones, null mask. Memos and OLE values are put on long-value
    // pages along the way, so a call can add pages to the file. Returns no value, with `error`
    // set, when a value cannot be stored.
    std::optional<QByteArray> packRow(const std::vector<JetColumn>& cols, const JetRow& values) {
        const int n = int(cols.size());
        QByteArray fixedPart;
        QByteArray nullMask((n + 7) / 8, '\0');
        std::vector<QByteArray> var;
        std::vector<bool> varPresent;
        for (int i = 0; i < n; ++i) {
            const JetColumn& c = cols[i];
            // A row may be shorter than the column list; the columns it lacks are stored as null.
            const QVariant v = i < values.size() ? values[i] : QVariant();
            const bool present = v.isValid() && !v.isNull();
            // A set bit means that the value is present. Column 9 is bit 1 of byte 1.
            if (present) nullMask[i / 8] = char(nullMask[i / 8] | (1 << (i % 8)));
            if (c.type == JetType::Boolean) {
                // A Boolean has no bytes of its own, so its bit is cleared for false. False and
                // null come out the same in the file.
                if (present && !v.toBool()) nullMask[i / 8] = char(nullMask[i / 8] & ~(1 << (i % 8)));
                continue;
            }
            // A null still takes its full width, filled with zeros. tableDefinition gives each
            // fixed column one offset for the whole table, so leaving the bytes out would shift
            // the columns behind it.
            if (isFixed(c.type)) {
                QByteArray b;
                switch (c.type) {
                case JetType::Byte: b.append(char(present ? v.toInt() : 0)); break;
                case JetType::Integer: append16(b, std::uint32_t(std::uint16_t(present ? v.toInt() : 0))); break;
                case JetType::Long: append32(b, std::uint32_t(present ? v.toInt() : 0)); break;
                // The number is stored as it comes, so the caller has to pass currency as scaled
                // whole units, as cellOf() does.
                case JetType::Currency: append64(b, std::uint64_t(present ? v.toLongLong() : 0)); break;
                case JetType::Single: {
                    const float f = present ? float(v.toDouble()) : 0.0f;
                    std::uint32_t u;
                    // The floating-point value's bit pattern is copied into an integer so that it
                    // can be written low byte first like the others.
                    std::memcpy(&u, &f, 4);
                    append32(b, u);
                    break;
                }
                case JetType::Double:
                case JetType::Date: {
                    const double d = present ? (c.type == JetType::Date ? dateNumber(v) : v.toDouble()) : 0.0;
                    std::uint64_t u;
                    std::memcpy(&u, &d, 8);
                    append64(b, u);
                    break;
                }
                default: break;
                }
                fixedPart.append(b);
                continue;
            }
            QByteArray data;
            if (present && c.type == JetType::Ole) {
                if (v.typeId() != QMetaType::QByteArray) {
                    error = QStringLiteral("'%1' takes bytes").arg(c.name);
                    return std::nullopt;
                }
                data = memoField(v.toByteArray());
            } else if (present) {
                const auto text = encodeText(v.toString());
                if (!text) return std::nullopt;
                // The limit counts characters, not stored bytes: a Jet 4 text of 10 characters
                // takes 20 bytes but is checked as 10. A longer text is an error and is not cut.
                if (c.type == JetType::Text && v.toString().size() > c.length) {
                    error = QStringLiteral("el texto de '%1' pasa de %2 caracteres").arg(c.name).arg(c.length);
                    return std::nullopt;
                }
                data = c.type == JetType::Memo ? memoField(*text) : *text;
            }
            // Null variable columns get an entry too, with no bytes, so that the slot numbers
            // match tableDefinition. A null and an empty text differ only in the null mask, while
            // an empty memo still has its twelve-byte header.
            var.push_back(data);
            varPresent.push_back(present);
        }
        QByteArray row;
        if (lay.jet4)
            append16(row, std::uint32_t(n));
        else
            row.append(char(n));
        row.append(fixedPart);
        // Offsets are measured from the start of the row, column count and fixed part included.
        std::vector<int> offsets;
        for (const QByteArray& d : var) {
            offsets.push_back(int(row.size()));
            row.append(d);
        }
        const int eod = int(row.size());
        if (!var.empty() && lay.jet4) {
            // The end of the data is written first and the offsets follow from last column to
            // first, so a reader working back from the row's end meets the first column first.
            append16(row, std::uint32_t(eod));
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) append16(row, std::uint32_t(*it));
            append16(row, std::uint32_t(var.size()));
        } else if (!var.empty()) {
            // Jet 3 keeps only each offset's low byte. The jump table says,
            // for every 256 bytes the offsets pass, the first column (the
            // end of the data counting as the last) at or past them; it
            // lies between the offsets and the column count, its first
            // entry nearest the count.
            row.append(char(eod & 0xFF));
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) row.append(char(*it & 0xFF));
            std::vector<int> ends = offsets;
            ends.push_back(eod);
            // With offsets 5 and 300 and the data ending at 600, jump 2 looks for 512 and finds
            // entry 2, the end; jump 1 looks for 256 and finds entry 1. The bytes written are 2,
            // then 1. The search always stops, since the end of the data is at or past the highest
            // jump.
            for (int jump = eod / 256; jump >= 1; --jump) {
                int column = 0;
                while (ends[std::size_t(column)] < jump * 256) ++column;
                row.append(char(column));
            }
            row.append(char(var.size()));
        }
        row.append(nullMask);
        // The reader counts the jumps from the row's length: what follows
        // the data must stay under 256 bytes for it to count them right.
        if (!lay.jet4 && row.size() - eod >= 256) {
            error = QStringLiteral("una fila de Jet 3 con %1 columnas de longitud variable").arg(var.size());
            return std::nullopt;
        }
        return row;
    }

    // The table definition page, complete but for the usage-map pointers.
    QByteArray tableDefinition(const std::vector<JetColumn>& cols, int rows, bool system) {
        // Returns an empty array, with `error` set, when the columns do not fit one page;
        // definitions are not continued on a second one.
        QByteArray p(lay.pageSize, '\0');
        p[0] = 0x02;
        p[1] = 0x01;
        if (!lay.jet4) {
            p[2] = 'V';
            p[3] = 'C';
        }
        int numVar = 0;
        for (const JetColumn& c : cols)
            if (!isFixed(c.type)) ++numVar;
        // The fields up to the usage maps sit at fixed places that other functions patch or damage
        // by number: row count at page offset 16 in Jet 4 and 12 in Jet 3, column count at 45 and
        // 25, usage map at 55 and 35. A field added or resized here moves them, and those numbers
        // must follow.
        QByteArray block;    // from offset 8
        append32(block, 0);  // length, set below
        if (lay.jet4) append32(block, 1625);
        append32(block, std::uint32_t(rows));
        append32(block, 0);  // autonumber
        if (lay.jet4) {
            append32(block, 0);  // flag and three unknown bytes
            append32(block, 0);  // complex autonumber
            append64(block, 0);
        }
        block.append(char(system ? 0x53 : 0x4E));
        append16(block, std::uint32_t(cols.size()));  // max columns
        append16(block, std::uint32_t(numVar));
        append16(block, std::uint32_t(cols.size()));
        append32(block, 0);  // logical indexes
        append32(block, 0);  // index entries
        append32(block, 0);  // usage map, set later
        append32(block, 0);  // free-space map, set later
        // Both counters walk the columns in the order packRow does. A Boolean adds 0 to the fixed
        // offset, so the next fixed column has the same offset as the Boolean.
        int fixedOffset = 0, varNumber = 0;
        for (int i = 0; i < int(cols.size()); ++i) {
            const JetColumn& c = cols[i];
            const bool fixed = isFixed(c.type);
            const bool text = c.type == JetType::Text || c.type == JetType::Memo;
            // The declared length is in bytes, so a Jet 4 text of 50 characters is declared as
            // 100. A Boolean declares 1 although it takes no room in the row, and memo and OLE
            // columns declare 0.
            const int length = c.type == JetType::Text      ? c.length * (lay.jet4 ? 2 : 1)
                               : c.type == JetType::Boolean ? 1
                                                            : fixedSize(c.type);
            block.append(char(int(c.type)));
            if (lay.jet4) append32(block, 1625);
            append16(block, std::uint32_t(i));                      // number
            append16(block, std::uint32_t(fixed ? 0 : varNumber));  // variable slot
            append16(block, std::uint32_t(i));                      // id
            if (lay.jet4) {
                append16(block, text ? 0x409 : 0);  // sort order
                append16(block, 0);
                block.append(char(fixed ? 0x03 : 0x02));
                block.append(char(0));
                append32(block, 0);
            } else {
                append16(block, 0);
                append16(block, text ? 0x409 : 0);
                append16(block, text ? 0x4E4 : 0);  // code page
                block.append(char(fixed ? 0x03 : 0x02));
            }
            append16(block, std::uint32_t(fixed ? fixedOffset : 0));
            append16(block, std::uint32_t(length));
            if (fixed)
                fixedOffset += fixedSize(c.type);
            else
                ++varNumber;
        }
        // The names come after the last column description, in the same order. Their length is in
        // bytes and has a single byte in Jet 3, so a name there can have at most 255.
        for (const JetColumn& c : cols) {
            const QByteArray name = lay.jet4 ? *encodeText(c.name) : platform::encode(c.name);
            if (lay.jet4)
                append16(block, std::uint32_t(name.size()));
            else
                block.append(char(name.size()));
            block.append(name);
        }
        append16(block, 0xFFFF);
        // The length could not be known until the names were in; it counts the block from its own
        // first byte.
        put32(block, 0, std::uint32_t(block.size()));
        if (8 + block.size() > lay.pageSize) {
            error = QStringLiteral("la definición de la tabla no cabe en una página");
            return QByteArray();
        }
        p.replace(8, block.size(), block);
        if (lay.jet4) put16(p, 2, std::uint32_t(lay.pageSize - 8 - block.size() - 8));
        return p;
    }
};

}  // namespace

// Nothing is checked here; a value or name that cannot be stored makes bytes() fail later. The
// order of the calls decides the definition pages: the first table gets page 3, the next one page
// 4.
void JetWriter::addTable(const QString& name, std::vector<JetColumn> columns, std::vector<JetRow> rows) {
    tables_.push_back({name, std::move(columns), std::move(rows)});
}

// Starts from a fresh Writer on each call and leaves the collected tables as they are. A failure
// gives an empty array, with the reason in `error` if the caller passed one.
QByteArray JetWriter::bytes(QString* error) const {
    Writer w{layoutOf(version_), {}, {}};
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QByteArray();
    };

    // Page 0: the file's header; page 1: the usage maps of every table;
    // pages 2, 3, ...: the definitions of the catalogue and each table.
    w.newPage(0x00, 0);
    const int mapPage = w.newPage(0x01, 0);
    const std::vector<JetColumn> catalogColumns = {{"Id", JetType::Long},        {"ParentId", JetType::Long},
                                                   {"Name", JetType::Text, 128}, {"Type", JetType::Integer},
                                                   {"Flags", JetType::Long},     {"LvProp", JetType::Ole}};
    // A table on its way into the file. `columns` points at a list that must outlive it, either
    // the local catalogue columns or those held in `tables_`; the rows are copied.
    struct Placed {
        const std::vector<JetColumn>* columns;
        std::vector<JetRow> rows;
        int definition;
        bool system;
        std::vector<int> dataPages;
    };
    std::vector<Placed> placed;
    placed.push_back({&catalogColumns, {}, 0, true, {}});
    for (const Table& t : tables_) placed.push_back({&t.columns, t.rows, 0, false, {}});
    // Definition pages are numbered before a single row is packed, because the catalogue stores
    // each number as the object's Id. The empty placeholders are replaced by full pages in the
    // last loop; one left empty would shift the pages after it in the file.
    for (Placed& p : placed) {
        p.definition = int(w.pages.size());
        w.pages.push_back(QByteArray());
    }
    const std::uint32_t tablesParent = 0x0F000001;
    // The catalogue lists itself with five values, so its property column is null. `placed` is one
    // ahead of `tables_` because the catalogue comes first.
    placed[0].rows.push_back({placed[0].definition, tablesParent, QStringLiteral("MSysObjects"), 1, 0x80000002u});
    for (std::size_t i = 0; i < tables_.size(); ++i)
        placed[0].rows.push_back({placed[i + 1].definition, tablesParent, tables_[i].name, 1, 0,
                                  w.propertiesOf(tables_[i].name, tables_[i].columns)});

    for (Placed& p : placed) {
        // Each table starts on a page of its own, and a row goes to the table's last page or to a
        // new one, which keeps the rows in their given order.
        int page = -1;
        for (const JetRow& r : p.rows) {
            // Packing comes before the page is chosen, and it may open long-value pages. A table's
            // data pages can therefore have pages of another kind between them, which its usage
            // map leaves unmarked.
            const auto row = w.packRow(*p.columns, r);
            if (!row) return fail(w.error);
            // Checked ahead of fits(), because a row too long for an empty page would also be too
            // long for the new page opened next. The limit is 4080 bytes in Jet 4 and 2036 in Jet
            // 3.
            if (row->size() + 2 > w.lay.pageSize - w.lay.rowCountOffset - 2)
                return fail(QStringLiteral("una fila de %1 bytes no cabe en una página").arg(row->size()));
            if (!w.fits(page, int(row->size()))) {
                page = w.newPage(0x01, std::uint32_t(p.definition));
                p.dataPages.push_back(page);
            }
            w.putRow(page, *row);
        }
    }
    // Each usage map is of type 0: its first page, then one bit a page from
    // there to the table's last data page, so that a large table's map
    // stays small. No page has free space a writer could use: the free-space
    // maps are empty. Maps that do not fit the map page go on further ones.
    int mapsPage = mapPage;
    for (Placed& p : placed) {
        QByteArray def = w.tableDefinition(*p.columns, int(p.rows.size()), p.system);
        if (def.isEmpty()) return fail(w.error);
        // Pages are appended in rising order, so the front and back of the list are the lowest and
        // highest. Data pages 10 and 19 need 5 + 9 / 8 + 1 = 7 bytes, and page 19 is bit 1 of byte
        // 6. A table without rows gets a six-byte map with no bit set.
        const int first = p.dataPages.empty() ? 0 : p.dataPages.front();
        const int last = p.dataPages.empty() ? 0 : p.dataPages.back();
        QByteArray used(5 + (last - first) / 8 + 1, '\0');
        put32(used, 1, std::uint32_t(first));
        for (int d : p.dataPages)
            used[5 + (d - first) / 8] = char(used[5 + (d - first) / 8] | (1 << ((d - first) % 8)));
        const QByteArray freeMap(6, '\0');
        // Both maps of a table go on the same page, so room for the two rows and their two offset
        // entries is asked for at once.
        const int size = int(used.size() + freeMap.size()) + 4;
        if (size > w.lay.pageSize - w.lay.rowCountOffset - 8)
            return fail(QStringLiteral("el mapa de páginas de una tabla no cabe en una página"));
        if (!w.fits(mapsPage, size)) mapsPage = w.newPage(0x01, 0);
        const int usageAt = w.lay.jet4 ? 8 + 47 : 8 + 27;
        // The catalogue comes first and takes rows 0 and 1 of page 1, pointers 0x100 and 0x101;
        // the first table then has 0x102 and 0x103 while the page lasts.
        put32(def, usageAt, w.putRow(mapsPage, used));
        put32(def, usageAt + 4, w.putRow(mapsPage, freeMap));
        w.pages[p.definition] = def;
    }

    // The reference is taken after the last page has been added, as growing the list could leave
    // it dangling.
    QByteArray& header = w.pages[0];
    header[1] = 0x01;
    header.replace(4, 15, "Standard Jet DB");
    // The version lies before the hidden part, so a reader can tell the layout, and with it the
    // length to decipher, beforehand.
    put32(header, 0x14, version_ == JetVersion::Jet3 ? 0 : 1);
    // The hidden part: sort order, code page 1252, no database key.
    if (w.lay.jet4)
        put16(header, 0x6E, 0x409);
    else
        put16(header, 0x3A, 0x409);
    put16(header, 0x3C, 1252);
    static const unsigned char kHeaderKey[] = {0xC7, 0xDA, 0x39, 0x6B};
    // This has to be the last change to page 0: a value written into the hidden range afterwards
    // would be scrambled when read back.
    rc4(header, 0x18, w.lay.headerCryptLength, kHeaderKey, 4);

    QByteArray file;
    file.reserve(qsizetype(w.pages.size()) * w.lay.pageSize);
    for (const QByteArray& p : w.pages) file.append(p);
    return file;
}

bool JetWriter::write(const QString& path, QString* error) const {
    // The content is built before the file is opened, so a table that cannot be stored leaves an
    // existing file at `path` untouched.
    const QByteArray content = bytes(error);
    if (content.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

// Makes broken copies of a file that bytes() has built, each with one fault and a name for it.
// `version` must be the one the file was written with, and the file needs at least one table, as
// page 3 is taken as a table's definition. With `cuts`, the copies shortened to 0 up to one less
// than the full number of pages come first.
std::vector<DamagedJet> damagedJetFiles(const QByteArray& good, JetVersion version, bool cuts) {
    const Layout lay = layoutOf(version);
    const int pages = int(good.size() / lay.pageSize);
    std::vector<DamagedJet> out;
    if (cuts)
        for (int k = 0; k < pages; ++k)
            out.push_back(
                {QStringLiteral("cut after %1 of %2 pages").arg(k).arg(pages), good.left(qsizetype(k) * lay.pageSize)});
    const auto changed = [&](const QString& name, const std::function<void(QByteArray&)>& change) {
        // Each change works on its own copy of the good file, so faults do not add up.
        QByteArray b = good;
        change(b);
        out.push_back({name, b});
    };
    const auto get16 = [](const QByteArray& b, qsizetype at) {
        return int(static_cast<unsigned char>(b[at])) | (int(static_cast<unsigned char>(b[at + 1])) << 8);
    };
    // The catalogue's definition (page 2) and its first data page.
    const int catalogue = 2 * lay.pageSize;
    const int rowsAt = catalogue + (lay.jet4 ? 16 : 12);
    int catalogueData = -1;
    // Page 2 is the catalogue's definition, so its data pages are those of type 1 whose owner is
    // 2. A long-value page has letters in that place and does not match.
    for (int p = 3; p < pages && catalogueData < 0; ++p) {
        const qsizetype at = qsizetype(p) * lay.pageSize;
        if (good[at] == 0x01 && get16(good, at + 4) == 2) catalogueData = int(at);
    }
    changed(QStringLiteral("catalogue counts more objects than it holds"),
            [&](QByteArray& b) { put32(b, rowsAt, std::uint32_t(get16(b, rowsAt) + 5)); });
    if (catalogueData >= 0) {
        changed(QStringLiteral("catalogue's data page holds no row"),
                [&](QByteArray& b) { put16(b, catalogueData + lay.rowCountOffset, 0); });
        changed(QStringLiteral("catalogue's last row points off its page"), [&](QByteArray& b) {
            // The offsets start two bytes behind the row count's own position, so the last of n
            // rows has its entry at 2 + 2 * (n - 1) = 2 * n from there.
            const int n = get16(b, catalogueData + lay.rowCountOffset);
            put16(b, catalogueData + lay.rowCountOffset + 2 * n, 0x0FFF);
        });
    }
    // The first table's property data: the catalogue's long value.
    const qsizetype props = good.indexOf(QByteArray(lay.jet4 ? "MR2" : "KKD", 4));
    if (props >= 0) {
        const qsizetype names = props + 4;                                   // the names chunk
        const qsizetype block = names + get16(good, names);                  // the table's own block
        // The first 6 skips the chunk's length and type, the second the block's length and name
        // length, and the value read is the size of the block's name. With an empty name the entry
        // begins 12 bytes into the chunk.
        const qsizetype entry = block + 6 + 6 + get16(good, block + 6 + 4);  // its first property
        changed(QStringLiteral("property chunk of length 0"), [&](QByteArray& b) { put32(b, int(names), 0); });
        changed(QStringLiteral("property names chunk longer than the data"),
                [&](QByteArray& b) { put32(b, int(names), 0x7FFFFFFF); });
        changed(QStringLiteral("property entry of length 0"), [&](QByteArray& b) { put16(b, int(entry), 0); });
        // Within an entry the name's number is at offset 4 and the value's length at offset 6.
        changed(QStringLiteral("property named past the names"),
                [&](QByteArray& b) { put16(b, int(entry + 4), 0x7FFF); });
        changed(QStringLiteral("property value longer than its entry"),
                [&](QByteArray& b) { put16(b, int(entry + 6), 0x7FFF); });
    }
    // The first table's definition (page 3).
    const int definition = 3 * lay.pageSize;
    changed(QStringLiteral("table definition not marked as one"), [&](QByteArray& b) { b[definition] = 0x01; });
    changed(QStringLiteral("table definition with no column"),
            [&](QByteArray& b) { put16(b, definition + (lay.jet4 ? 45 : 25), 0); });
    // Read as a pointer, the value means row 7 of page 0xFFFF.
    changed(QStringLiteral("table's usage map points past the file"),
            [&](QByteArray& b) { put32(b, definition + (lay.jet4 ? 8 + 47 : 8 + 27), 0x00FFFF07u); });
    changed(QStringLiteral("table counts more rows than it holds"),
            [&](QByteArray& b) { put32(b, definition + (lay.jet4 ? 16 : 12), 0x00100000u); });
    return out;
}

namespace {

// Closes the connection on whichever return is taken. SQLite refuses to close while statements are
// open, so writeJetCopy finalises each of them first.
struct Sqlite {
    sqlite3* db = nullptr;
    ~Sqlite() {
        if (db) sqlite3_close(db);
    }
};

QString columnText(sqlite3_stmt* s, int i) {
    // Passing the byte count keeps a text that has a zero character in the middle whole.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

// Maps a declared SQLite type to a Jet column, ignoring case. "varchar(40)" becomes a text of 40;
// a type with no match, such as a plain TEXT or BIGINT, ends as a text of 255.
JetColumn columnOf(const QString& name, const QString& declared) {
    const QString t = declared.trimmed().toUpper();
    static const QRegularExpression sized(QStringLiteral("^(?:TEXT|VARCHAR|CHAR)\\s*\\((\\d+)\\)"));
    const auto m = sized.match(t);
    if (m.hasMatch()) return {name, JetType::Text, m.captured(1).toInt()};
    if (t.startsWith(QLatin1String("INT")) || t == QLatin1String("LONG")) return {name, JetType::Long};
    if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT")) return {name, JetType::Integer};
    if (t == QLatin1String("BYTE") || t == QLatin1String("TINYINT")) return {name, JetType::Byte};
    if (t == QLatin1String("CURRENCY") || t == QLatin1String("MONEY")) return {name, JetType::Currency};
    if (t == QLatin1String("DOUBLE") || t == QLatin1String("REAL") || t == QLatin1String("FLOAT"))
        return {name, JetType::Double};
    if (t.startsWith(QLatin1String("DATE"))) return {name, JetType::Date};
    if (t.startsWith(QLatin1String("BOOL")) || t == QLatin1String("YESNO")) return {name, JetType::Boolean};
    if (t == QLatin1String("MEMO") || t == QLatin1String("LONGTEXT")) return {name, JetType::Memo};
    return {name, JetType::Text, 255};
}

// Produces the kind of value packRow expects for the column. An SQLite null becomes an invalid
// QVariant, which is stored as null.
QVariant cellOf(sqlite3_stmt* s, int i, const JetColumn& c) {
    if (sqlite3_column_type(s, i) == SQLITE_NULL) return QVariant();
    const QString text = columnText(s, i);
    switch (c.type) {
    // Anything but "0", "N" or "n" counts as true, an empty text included.
    case JetType::Boolean: return text != QLatin1String("0") && text.toUpper() != QLatin1String("N");
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long: return int(sqlite3_column_int64(s, i));
    case JetType::Currency: {
        // An amount that cannot be parsed is stored as null and does not stop the copy.
        const auto v = platform::Currency::parse(text);
        return v ? QVariant(qint64(v->units())) : QVariant();
    }
    case JetType::Double: return sqlite3_column_double(s, i);
    case JetType::Date: {
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant(QDate::fromString(text, Qt::ISODate));
    }
    default: return text;
    }
}

}  // namespace

bool writeJetCopy(const QString& database, const QString& jetFile, JetVersion version, QString* error) {
    Sqlite src;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &src.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (error) *error = QStringLiteral("cannot open %1").arg(database);
        return false;
    }
    // A statement that cannot be prepared comes back null. The loops below then read no rows from
    // it, and finalising a null statement does nothing.
    auto prepare = [&](const QString& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(src.db, sql.toUtf8().constData(), -1, &s, nullptr);
        return s;
    };
    QStringList tables;
    sqlite3_stmt* list = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (list && sqlite3_step(list) == SQLITE_ROW) tables << columnText(list, 0);
    sqlite3_finalize(list);
    JetWriter w(version);
    for (const QString& table : tables) {
        // Quotes inside a name are doubled, so a"b is written as "a""b" and stays one identifier.
        const QString quotedName =
            QLatin1Char('"') + QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        std::vector<JetColumn> columns;
        // Field 1 of each result row is the column's name and field 2 its declared type. The order
        // is that of SELECT *, so the cells below can be matched by index.
        sqlite3_stmt* info = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName));
        while (info && sqlite3_step(info) == SQLITE_ROW)
            columns.push_back(columnOf(columnText(info, 1), columnText(info, 2)));
        sqlite3_finalize(info);
        std::vector<JetRow> rows;
        sqlite3_stmt* all = prepare(QStringLiteral("SELECT * FROM %1").arg(quotedName));
        while (all && sqlite3_step(all) == SQLITE_ROW) {
            JetRow row;
            for (int i = 0; i < int(columns.size()); ++i) {
                row << cellOf(all, i, columns[i]);
                // SQLite does not enforce declared lengths, and packRow would reject a longer
                // text, so the column is widened when one turns up. In a VARCHAR(10), a value of
                // 40 characters raises the length to 255 and one of 300 makes the column a memo.
                // Rows read earlier stay valid, because text and memo cells hold the same kind of
                // value.
                if (columns[i].type == JetType::Text && row.last().toString().size() > columns[i].length) {
                    if (row.last().toString().size() > 255)
                        columns[i] = {columns[i].name, JetType::Memo};
                    else
                        columns[i].length = 255;
                }
            }
            rows.push_back(row);
        }
        sqlite3_finalize(all);
        // Added only after the last row has been read, when the column types are final.
        w.addTable(table, columns, rows);
    }
    return w.write(jetFile, error);
}

}  // namespace testsupport
