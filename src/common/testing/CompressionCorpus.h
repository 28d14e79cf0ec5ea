/*
 * Builds byte sequences of known character for compression code, in memory except for the database
 * image, which passes through a temporary file. Each generator owns a Random started from a seed,
 * and no state outlives a call, so the bytes depend on the arguments alone. spanishText is the
 * base of the richer inputs: filingDocument, paddedRecord and sqliteImage embed its output under
 * seeds drawn from their own generator. Adding, removing or reordering a single draw shifts
 * everything generated after it, so sizes or ratios measured on earlier output no longer compare.
 */
#pragma once
// Inputs for the compression tests and the benchmark, generated the same way
// on every run: Spanish-like text in Windows-1252, random bytes, an internet
// filing document, fixed-width records padded with blanks, a real SQLite
// database file, and data built to need every copy length and far
// distances. No Qt, so the sanitizer build can use it too.

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace dcltest {

using Bytes = std::vector<std::uint8_t>;

// splitmix64: small, fast, and the same numbers on every platform (the
// standard distributions are not).
class Random {
public:
    // Zero is as good a seed as another: next() advances the state before mixing it.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state steps by an odd constant and wraps at 64 bits, so it visits all 2^64 values before
    // repeating; the shifts and multiplications then scatter each step over the whole word.
    // below() takes this modulo n, so n must not be 0.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // below(100) gives 0 to 99, so chance(8) holds for 0 to 7, chance(0) never and chance(100)
    // always. A draw is used up whatever the answer.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

private:
    std::uint64_t state_;
};

// One draw per byte, of which the top eight bits are kept.
inline Bytes randomBytes(std::size_t n, std::uint64_t seed) {
    Random r(seed);
    Bytes out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(r.next() >> 56);
    return out;
}

// UTF-8 source text to Windows-1252 bytes, for the characters the
// vocabulary uses (Latin-1 letters, and the euro sign and typographic
// quotes, which sit in 1252's own range).
inline void appendAnsi(Bytes& out, std::string_view utf8) {
    // Each branch consumes the rest of its own sequence and leaves the loop's ++i to step over the
    // last byte.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Joins the low five bits of the lead byte to the low six of the next: "é" is C3 A9,
            // and 3 << 6 | 0x29 gives 0xE9, its Latin-1 code. Only leads up to 0xC3 give a result
            // that fits in one byte, so new vocabulary has to stay within Latin-1.
            out.push_back(
                static_cast<std::uint8_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F)));
        } else if (utf8.substr(i, 3) == "\xE2\x82\xAC") {  // euro sign
            // The euro sign has no Latin-1 code; the bytes of this branch and the next three are
            // fixed by the Windows-1252 table.
            out.push_back(0x80);
            i += 2;
        } else if (utf8.substr(i, 3) == "\xE2\x80\x9C") {  // left double quote
            out.push_back(0x93);
            i += 2;
        } else if (utf8.substr(i, 3) == "\xE2\x80\x9D") {  // right double quote
            out.push_back(0x94);
            i += 2;
        } else if (utf8.substr(i, 3) == "\xE2\x80\x93") {  // en dash
            out.push_back(0x96);
            i += 2;
        } else {
            // Reached by other three-byte characters, longer ones, and a sequence cut short at the
            // end of the text. Stopping here makes a bad new word show at once instead of putting
            // wrong bytes in the corpus.
            throw std::logic_error("character outside the corpus alphabet");
        }
    }
}

// About `size` bytes of prose as a tax office writes it: sentences of
// common words with accents, amounts in euros, dates, tax ids, lines of at
// most 72 characters ending in CRLF, blank lines between paragraphs.
inline Bytes spanishText(std::size_t size, std::uint64_t seed = 560) {
    // The order counts: words are picked with a strong bias to the front, so the short common ones
    // come first. Inserting a word or moving one changes all the text generated from the list.
    static const char* const kWords[] = {
        "de",
        "la",
        "que",
        "el",
        "en",
        "y",
        "a",
        "los",
        "se",
        "del",
        "las",
        "un",
        "por",
        "con",
        "no",
        "una",
        "su",
        "para",
        "es",
        "al",
        "lo",
        "como",
        "más",
        "o",
        "pero",
        "sus",
        "le",
        "ha",
        "me",
        "declaración",
        "retención",
        "retenciones",
        "ingreso",
        "ingresos",
        "cuenta",
        "período",
        "ejercicio",
        "trimestre",
        "contribuyente",
        "administración",
        "régimen",
        "tributación",
        "liquidación",
        "número",
        "importe",
        "según",
        "también",
        "información",
        "días",
        "año",
        "años",
        "señor",
        "señora",
        "España",
        "compañía",
        "pequeña",
        "mañana",
        "niño",
        "diseño",
        "pingüino",
        "vergüenza",
        "averigüe",
        "acción",
        "gestión",
        "operación",
        "situación",
        "módulo",
        "público",
        "jurídica",
        "física",
        "económica",
        "artículo",
        "código",
        "válido",
        "después",
        "además",
        "través",
        "está",
        "están",
        "será",
        "podrá",
        "deberá",
        "último",
        "rendimientos",
        "trabajo",
        "personal",
        "actividades",
        "profesionales",
        "premios",
        "ganancias",
        "patrimoniales",
        "arrendamientos",
        "inmuebles",
        "urbanos",
        "capital",
        "mobiliario",
        "entidad",
        "sucursal",
        "domiciliación",
        "bancaria",
        "pago",
        "documento",
        "ingresar",
        "devolver",
        "resultado",
        "anterior",
        "complementaria",
        "sustitutiva",
        "presentación",
        "telemática",
        "plazo",
        "vencimiento",
        "recargo",
        "intereses",
        "demora",
        "sanción",
        "requerimiento",
        "rectificación",
        "recurso",
        "reposición",
        "notificación",
        "expediente",
        "oficina",
        "hacienda",
        "foral",
        "territorio",
        "histórico",
        "municipio",
        "provincia",
        "calle",
        "número",
        "piso",
        "escalera",
        "puerta",
        "teléfono",
        "correo",
        "firma",
        "fecha",
        "lugar",
        "interesado",
        "representante",
        "declarante",
        "perceptor",
        "perceptores",
        "base",
        "tipo",
        "cuota",
        "total",
        "suma",
        "casilla",
        "casillas",
        "modelo",
        "hoja",
        "página",
        "ejemplar",
        "copia",
        "original",
        "sello",
        "registro",
    };
    // An amount is emitted as one word although it contains a space, so a line never breaks
    // between the figure and its euro sign.
    static const char* const kAmounts[] = {"1.234,56 €", "987,00 €", "12.500,00 €", "0,45 €", "3.210,75 €"};
    constexpr std::size_t kWordCount = std::size(kWords);

    Random r(seed);
    Bytes out;
    // The loop below stops only between sentences, so the text runs past size before it is cut.
    // The margin is capacity alone; a longer overrun just reallocates.
    out.reserve(size + 128);
    // Bytes since the last line break, which equal characters because the text is already one byte
    // each.
    std::size_t column = 0;
    auto emitWord = [&](const Bytes& w, bool spaceBefore) {
        // The 1 is the space that would come first: at column 65 a word of 6 fills the line to 72,
        // and one of 7 would make 73 and goes to the next line. With column 0 there is no break,
        // so a new line cannot turn into an empty one.
        if (column > 0 && column + w.size() + 1 > 72) {
            out.push_back('\r');
            out.push_back('\n');
            column = 0;
        } else if (spaceBefore && column > 0) {
            out.push_back(' ');
            ++column;
        }
        out.insert(out.end(), w.begin(), w.end());
        column += w.size();
    };
    while (out.size() < size) {
        const bool question = r.chance(8);
        // 6 to 18 words a sentence.
        const std::size_t words = 6 + r.below(13);
        for (std::size_t k = 0; k < words; ++k) {
            Bytes w;
            // The tests are chained, so each percentage applies to what the earlier ones left: 2
            // in 100 of the remaining 96 are dates, for example. Every failed test has also spent
            // a draw.
            if (r.chance(4)) {
                appendAnsi(w, kAmounts[r.below(std::size(kAmounts))]);
            } else if (r.chance(2)) {
                // Days stop at 28 so that the date exists in whichever month is drawn.
                const std::string date =
                    std::to_string(1 + r.below(28)) + "/" + std::to_string(1 + r.below(12)) + "/2004";
                appendAnsi(w, date);
            } else if (r.chance(1)) {
                // Eight digits, from 10000000 to 99999998, and one of the 23 letters. The letter
                // is drawn apart from the digits, not computed from them, so these ids are not fit
                // for testing a check letter.
                appendAnsi(w, std::to_string(10000000 + r.below(89999999)) +
                                  std::string(1, "TRWAGMYFPDXBNJZSQVHLCKE"[r.below(23)]));
            } else {
                // Skewed towards the first words, as real prose is.
                const double u = static_cast<double>(r.next() >> 11) / 9007199254740992.0;
                // The top 53 bits make u a fraction from 0 to just under 1, which keeps the index
                // inside the table. Cubing pulls it to the front: u = 0.5 gives 0.125, so half of
                // the picks fall in the first eighth of the list.
                appendAnsi(w, kWords[static_cast<std::size_t>(u * u * u * kWordCount)]);
            }
            // Has to come before any mark is put in front of the word, since it looks at w[0].
            // "último" starts with 0xFA and becomes 0xDA; digits and "España" stay as they are.
            if (k == 0) {
                // Capital first letter, accented ones too (Latin-1 keeps
                // lower and upper case 0x20 apart).
                if (w[0] >= 'a' && w[0] <= 'z')
                    w[0] = static_cast<std::uint8_t>(w[0] - 0x20);
                else if (w[0] >= 0xE0 && w[0] != 0xF7)
                    w[0] = static_cast<std::uint8_t>(w[0] - 0x20);
                if (question) w.insert(w.begin(), 0xBF);  // inverted question mark
            }
            // The last word takes no comma, and no draw is made for it, so a comma never stands
            // next to the closing mark.
            if (k + 1 < words && r.chance(10)) w.push_back(',');
            if (k + 1 == words) w.push_back(question ? '?' : '.');
            // The quotes go round the word together with its punctuation, and before emitWord, so
            // that the line width counts them too.
            if (r.chance(2)) {
                w.insert(w.begin(), 0x93);
                w.push_back(0x94);
            }
            emitWord(w, true);
        }
        // The column goes back to 0 with the blank line, or the next paragraph would start with a
        // space.
        if (r.chance(15)) {
            out.insert(out.end(), {'\r', '\n', '\r', '\n'});
            column = 0;
        }
    }
    // The loop ended with at least size bytes, so this only cuts, to exactly size. The cut can
    // fall inside a word or between CR and LF, and callers that join texts must allow for it.
    out.resize(size);
    return out;
}

// Random blocks followed by copies of earlier bytes, for every copy length
// from 2 to 518 and distances up to `window`: the coder must then use every
// length class and the far distance codes.
inline Bytes repeatsForEveryLength(std::size_t window, std::uint64_t seed = 12104) {
    Random r(seed);
    // Starting material for the copies: with window bytes already there, even the first far copy
    // has something to reach back to.
    Bytes out = randomBytes(window, seed);
    for (std::size_t len = 2; len <= 518; ++len) {
        // Length 2 stays within 256 bytes, the other lengths within window. window must therefore
        // be at least 256, or the first copy could reach back before the start of out.
        const std::size_t distance = 1 + r.below(len == 2 ? 256 : window);
        const std::size_t from = out.size() - distance;
        // Byte by byte, because a copy may overlap itself: at distance 1 and length 5 the last
        // byte is repeated five times, reading bytes this same loop has just added. A range insert
        // from out into itself could not do that.
        for (std::size_t i = 0; i < len; ++i) out.push_back(out[from + i]);
        // 1 to 8 random bytes part each copy from the next, so neighbouring copies do not merge
        // into one. The 517 copies add 134420 bytes and the gaps 517 to 4136, so a window of 4096
        // gives between 139033 and 142652 bytes.
        const Bytes gap = randomBytes(1 + r.below(8), r.next());
        out.insert(out.end(), gap.begin(), gap.end());
    }
    return out;
}

// An internet filing document: a header, returns with their elements, and
// each return's barcode record.
inline Bytes filingDocument(std::size_t returns = 25) {
    static const char* const kElements[] = {"NIF",          "EJERCICIO", "PERIODO",   "APELLIDOS", "NOMBRE",
                                            "VIA",          "NUMERO",    "CPOSTAL",   "MUNICIPIO", "TELEFONO",
                                            "PERCEPTORES",  "BASE",      "RETENCION", "INGRESO",   "COMPLEMENTARIA",
                                            "JUSTIFICANTE", "FECHA",     "ENTIDAD",   "SUCURSAL",  "CUENTA"};
    // A fixed seed: the document depends on the number of returns alone.
    Random r(13106);
    std::string s = "<ENVIO>\r\n<RC>\r\n<HASH>0123456789ABCDEF0123456789ABCDEF</HASH>\r\n</RC>\r\n<R0>\r\n";
    s += "<PRESENTADOR>12345678Z</PRESENTADOR>\r\n<FECHA>15/04/2004</FECHA>\r\n</R0>\r\n";
    s += "<RD NUMERO='" + std::to_string(returns) + "'>\r\n";
    for (std::size_t k = 1; k <= returns; ++k) {
        s += "<DECLAR NAME='" + std::to_string(k) + "'>\r\n<RI>\r\n";
        for (const char* e : kElements) {
            std::string value;
            // The kind of value is drawn without regard to the element's name, so a NIF may hold a
            // street. The default case leaves about half of its elements empty, which gives
            // adjacent opening and closing tags.
            switch (r.below(4)) {
            case 0: value = std::to_string(r.below(100000000)); break;
            case 1: value = std::to_string(r.below(1000000)) + "," + std::to_string(10 + r.below(90)); break;
            case 2: value = "CALLE MAYOR " + std::to_string(r.below(300)); break;
            default: value = r.chance(50) ? "S" : ""; break;
            }
            s += std::string("<") + e + ">" + value + "</" + e + ">\r\n";
        }
        s += "</RI>\r\n<RP>\r\n";
        // Long runs of nearly equal tags around short numbers: the highly repetitive part of the
        // document.
        for (int c = 1; c <= 40; ++c)
            s += "<CASILLA NUM='" + std::to_string(c) + "'>" + std::to_string(r.below(10000000)) + "</CASILLA>\r\n";
        s += "</RP>\r\n</DECLAR>\r\n";
    }
    s += "</RD>\r\n<DATOS>\r\n";
    // Up to here all is ASCII, so characters and bytes agree. The rest is appended to out directly
    // because spanishText already returns Windows-1252 bytes.
    Bytes out(s.begin(), s.end());
    // NAME runs from 1 as in the first loop, so record k belongs to return k.
    for (std::size_t k = 1; k <= returns; ++k) {
        const std::string open = "<REG NAME='" + std::to_string(k) + "'>\r\n<SUBREG ORDEN='1'>\r\n";
        out.insert(out.end(), open.begin(), open.end());
        const Bytes text = spanishText(600, r.next());
        out.insert(out.end(), text.begin(), text.end());
        // Opens with CRLF because the text before it is cut at 600 bytes and may end in the middle
        // of a line.
        const std::string close = "\r\n</SUBREG>\r\n</REG>\r\n";
        out.insert(out.end(), close.begin(), close.end());
    }
    const std::string end = "</DATOS>\r\n</ENVIO>\r\n";
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

// One record of 2048 characters of fixed-width fields: texts left-justified
// and padded with blanks, amounts right-justified with zeros, and many
// fields left blank, as a return's record is.
inline Bytes paddedRecord(std::uint64_t seed) {
    Random r(seed);
    Bytes out;
    // A fixed start of 18 characters: 3 + 4 + 2 + 8 + 1.
    const std::string head = "560" + std::to_string(2004) + "1T" + std::to_string(10000000 + r.below(89999999)) + "Z";
    out.insert(out.end(), head.begin(), head.end());
    while (out.size() < 2048) {
        const std::size_t width = 1 + r.below(40);
        std::string field;
        // Of ten values, 0 to 3 give a blank field, 4 to 6 a number and 7 to 9 a text.
        const std::size_t kind = r.below(10);
        if (kind < 4) {
            field.assign(width, ' ');
        } else if (kind < 7) {
            std::string digits = std::to_string(r.below(100000000));
            // Keeps the leading digits when the field is narrower than the number. Without this
            // the subtraction on the next line would wrap round to a huge count. With 12345678,
            // width 5 gives "12345" and width 10 gives "0012345678".
            if (digits.size() > width) digits = digits.substr(0, width);
            field = std::string(width - digits.size(), '0') + digits;
        } else {
            const Bytes words = spanishText(width, r.next());
            field.assign(words.begin(), words.end());
            // Line breaks inside the text become blanks, so that CRLF occurs only where
            // paddedRecords ends a record.
            for (char& c : field)
                if (c == '\r' || c == '\n') c = ' ';
            // cut runs from 0, a wholly blank field, to width, a full one; at width 10 and cut 4,
            // four characters stay and six blanks follow.
            const std::size_t cut = r.below(width + 1);
            std::fill(field.begin() + static_cast<std::ptrdiff_t>(cut), field.end(), ' ');
        }
        out.insert(out.end(), field.begin(), field.end());
    }
    // The last field may pass the end by up to 39 characters; this trims it to the fixed length.
    out.resize(2048);
    return out;
}

// Record i takes seed 560 + i, so a longer corpus begins with exactly the bytes of a shorter one.
// Each record is 2050 bytes with its CRLF: 3 records make 6150.
inline Bytes paddedRecords(std::size_t count) {
    Bytes out;
    for (std::size_t i = 0; i < count; ++i) {
        const Bytes record = paddedRecord(560 + i);
        out.insert(out.end(), record.begin(), record.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}

// A real SQLite database file of a few hundred kilobytes: tables of
// declarants and returns with text, numbers, an index and free pages,
// closed (rollback journal, so the file is the whole database).
inline Bytes sqliteImage(std::uint64_t seed = 561) {
    // The process number keeps test programs that run at once off each other's file. Within one
    // process, two calls with the same seed must not overlap in time.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("dcl-corpus-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + ".db");
    // A file left by an earlier process with the same number would make CREATE TABLE fail.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    // On failure the message is copied before SQLite frees it, and the connection is closed before
    // the throw, so db must not be used after an exception from here.
    auto exec = [&](const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "sqlite3_exec";
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error(message);
        }
    };
    exec("PRAGMA journal_mode=DELETE");
    exec("CREATE TABLE DECLARANTES (NIF TEXT PRIMARY KEY, NOMBRE TEXT, VIA TEXT, CPO TEXT, TELEFONO TEXT)");
    exec(
        "CREATE TABLE DECLARACION560 (NIF TEXT, EJERCICIO INTEGER, PERIODO TEXT, CONTADOR INTEGER,"
        " PARTIDA01 INTEGER, PARTIDA02 INTEGER, PARTIDA39 INTEGER, FECHA TEXT, DESTINO TEXT,"
        " PRIMARY KEY (NIF, EJERCICIO, PERIODO, CONTADOR))");
    exec("CREATE INDEX IX_FECHA ON DECLARACION560 (FECHA)");
    Random r(seed);
    // One transaction for the 7500 inserts; otherwise each would commit to disk by itself and be
    // far slower.
    exec("BEGIN");
    sqlite3_stmt* dec = nullptr;
    sqlite3_stmt* ret = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES VALUES (?,?,?,?,?)", -1, &dec, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO DECLARACION560 VALUES (?,?,?,?,?,?,?,?,?)", -1, &ret, nullptr);
    for (int i = 0; i < 1500; ++i) {
        // Different for every i, as the primary key needs, and always eight digits: the last is
        // 10000000 + 1499 * 7919 = 21870581.
        const std::string nif = std::to_string(10000000 + i * 7919) + "Z";
        const Bytes nameBytes = spanishText(20 + r.below(30), r.next());
        const std::string name(nameBytes.begin(), nameBytes.end());
        sqlite3_bind_text(dec, 1, nif.c_str(), -1, SQLITE_TRANSIENT);
        // Bound as a blob because the bytes are Windows-1252, not the UTF-8 a text binding
        // expects. A TEXT column stores a blob unchanged.
        sqlite3_bind_blob(dec, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        // SQLITE_TRANSIENT makes SQLite take its own copy; the string built here is gone by the
        // time sqlite3_step runs.
        sqlite3_bind_text(dec, 3, ("Calle " + std::to_string(r.below(200))).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(dec, 4, std::to_string(48000 + r.below(999)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(dec, 5, std::to_string(944000000 + r.below(999999)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(dec);
        // A statement must be reset before it can be bound and run again. The old bindings survive
        // a reset, but each round sets all of them anew.
        sqlite3_reset(dec);
        // Four returns per declarant, told apart in the primary key by the period, "1T" to "4T".
        for (int q = 1; q <= 4; ++q) {
            sqlite3_bind_text(ret, 1, nif.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(ret, 2, 2004);
            sqlite3_bind_text(ret, 3, (std::to_string(q) + "T").c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(ret, 4, 1);
            sqlite3_bind_int64(ret, 5, static_cast<sqlite3_int64>(r.below(10000000)));
            sqlite3_bind_int64(ret, 6, static_cast<sqlite3_int64>(r.below(1000000)));
            sqlite3_bind_int64(ret, 7, static_cast<sqlite3_int64>(r.below(100000)));
            // Months 02, 04, 06 and 08: q * 2 stays at one digit, which the fixed zero relies on.
            sqlite3_bind_text(ret, 8, ("2004-0" + std::to_string(q * 2) + "-15").c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ret, 9, r.chance(50) ? "I" : "P", -1, SQLITE_TRANSIENT);
            sqlite3_step(ret);
            sqlite3_reset(ret);
        }
    }
    // Both must be finalized before the close below, since sqlite3_close refuses a connection with
    // statements still open.
    sqlite3_finalize(dec);
    sqlite3_finalize(ret);
    exec("COMMIT");
    // Free pages, as a working database has after deletions.
    exec("DELETE FROM DECLARACION560 WHERE PERIODO = '3T'");
    // Closed before the file is read, so that everything is on disk and no journal is pending.
    sqlite3_close(db);

    // Stream buffer iterators take every byte, where formatted reading would skip blanks. The
    // extra parentheses keep the line from being parsed as a function declaration.
    std::ifstream file(path, std::ios::binary);
    Bytes out((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // A file that could not be opened also ends up here, since the stream itself does not throw.
    // The removal comes first so that it happens in this case too.
    if (out.empty()) throw std::runtime_error("empty database file");
    return out;
}

}  // namespace dcltest
