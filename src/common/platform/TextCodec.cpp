#include "common/platform/TextCodec.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Both pages are ASCII below 0x80; the tables hold the upper half only.

// Windows-1252, 0x80..0xFF. The five bytes the page leaves undefined map to
// the C1 control of the same number, as Windows' own conversion does, so
// that a file read and written back keeps every byte.
constexpr char16_t kAnsiHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Code page 850 (DOS Latin-1), 0x80..0xFF.
constexpr char16_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

const char16_t* highHalf(CodePage page) { return page == CodePage::Oem850 ? kOemHigh : kAnsiHigh; }

// Every character either page knows lies below U+2600, so the reverse
// mapping is a flat array: the byte for a character, or -1.
constexpr char16_t kReverseLimit = 0x2600;
using ReverseTable = std::array<std::int16_t, kReverseLimit>;

ReverseTable buildReverse(const char16_t* high) {
    ReverseTable table;
    table.fill(-1);
    for (int b = 0; b < 0x80; ++b) table[b] = static_cast<std::int16_t>(b);
    for (int i = 0; i < 128; ++i) table[high[i]] = static_cast<std::int16_t>(0x80 + i);
    return table;
}

const ReverseTable& reverseTable(CodePage page) {
    static const ReverseTable ansi = buildReverse(kAnsiHigh);
    static const ReverseTable oem = buildReverse(kOemHigh);
    return page == CodePage::Oem850 ? oem : ansi;
}

// The byte of one UTF-16 unit, or -1. Surrogates are never in either page.
int byteOf(char16_t c, const ReverseTable& table) { return c < kReverseLimit ? table[c] : -1; }

}  // namespace

QString decode(const QByteArray& bytes, CodePage page) {
    const char16_t* high = highHalf(page);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b < 0x80 ? char16_t(b) : high[b - 0x80]);
    }
    return text;
}

QByteArray encode(const QString& text, CodePage page) {
    const ReverseTable& table = reverseTable(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A character beyond the BMP is one character: one "?", not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            bytes.append('?');
            continue;
        }
        const int b = byteOf(c, table);
        bytes.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return bytes;
}

bool canEncode(const QString& text, CodePage page) {
    const ReverseTable& table = reverseTable(page);
    for (QChar c : text) {
        if (byteOf(c.unicode(), table) < 0) return false;
    }
    return true;
}

// The system's strings are ANSI: an "OEM" text is OEM bytes carried as the
// characters those bytes have in Windows-1252. Converting means taking the
// bytes back out in one page and reading them in the other.
QString oemToAnsi(const QString& text) { return decode(encode(text, CodePage::Ansi1252), CodePage::Oem850); }

QString ansiToOem(const QString& text) { return decode(encode(text, CodePage::Oem850), CodePage::Ansi1252); }

}  // namespace platform
