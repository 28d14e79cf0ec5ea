#include "extlibs/clsMD5.h"

#include "extlibs/RuntimeError.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace extlibs;

namespace {

constexpr qint64 kLargestFinishedCount = (qint64(1) << 28) - 1;  // 8 * count must fit a signed 32-bit value
constexpr int kKeyBlock = 64;
constexpr int kLongestMark = 64;

inline std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

}  // namespace

QString clsMD5::strMarcaFichero() const { return m_strMarcaFichero; }
qint16 clsMD5::intError() const { return m_intError; }
QString clsMD5::strError() const { return m_intError == 0 ? QString() : QStringLiteral("Error %1").arg(m_intError); }
bool clsMD5::booProcesoOK() const { return m_intError == 0; }
QString clsMD5::RegisterA() const { return QString::number(static_cast<qint32>(m_lngA)); }
QString clsMD5::RegisterB() const { return QString::number(static_cast<qint32>(m_lngB)); }
QString clsMD5::RegisterC() const { return QString::number(static_cast<qint32>(m_lngC)); }
QString clsMD5::RegisterD() const { return QString::number(static_cast<qint32>(m_lngD)); }

QString clsMD5::DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave) {
    // Every failure is kept in m_intError and the next step still runs, so a
    // file that cannot be read still gives the digest of what was absorbed.
    m_intError = 0;
    m_strMarcaFichero.clear();
    QFile file(FileName);
    bool open = false;
    if (const qint16 failure = openForReadingError(FileName)) {
        m_intError = failure;
    } else if (file.open(QIODevice::ReadOnly)) {
        open = true;
    } else {
        m_intError = kErrPathFileAccess;
    }

    MD5Init();

    if (p_strClave) {
        std::uint8_t key[kKeyBlock];
        std::memset(key, ' ', sizeof key);
        const int length = std::min<int>(kKeyBlock, static_cast<int>(p_strClave->size()));
        for (int i = 0; i < length; ++i) key[i] = static_cast<std::uint8_t>(p_strClave->at(i).unicode() & 0xFF);
        m_lngContador += kKeyBlock;
        MD5Transform(key);
    }

    qint64 content = 0;
    qint64 mark = p_lngLongitudMarca;
    if (open) {
        if (mark < 0) {
            m_intError = kErrInvalidCall;
            mark = 0;
        }
        content = file.size() - mark;
        if (content < 0) {  // the file is shorter than its mark
            m_intError = kErrPastEndOfFile;
            content = 0;
            mark = 0;
        }
    }

    // Blocks of 64 bytes, a partial last block counting as one. Each block
    // but the last is counted and compressed; the last is counted and left in
    // the buffer for the final step, which digests only count mod 64 pending
    // bytes of it: a full last block is therefore counted but not digested.
    qint64 fullBlocks = content / 64;
    int last = static_cast<int>(content % 64);
    if (last == 0 && content > 0) {
        --fullBlocks;
        last = 64;
    }
    bool reading = open && content > 0;
    std::uint8_t block[64];
    for (qint64 i = 0; reading && i < fullBlocks; ++i) {
        if (file.read(reinterpret_cast<char*>(block), 64) != 64) {
            m_intError = kErrPastEndOfFile;
            reading = false;
        } else if (qint64(m_lngContador) + 64 > std::numeric_limits<qint32>::max()) {
            m_intError = kErrOverflow;
            reading = false;
        } else {
            m_lngContador += 64;
            MD5Transform(block);
        }
    }
    if (reading) {
        if (file.read(reinterpret_cast<char*>(m_bytBuffer), last) != last) {
            m_intError = kErrPastEndOfFile;
        } else if (qint64(m_lngContador) + last > std::numeric_limits<qint32>::max()) {
            m_intError = kErrOverflow;
        } else {
            m_lngContador += last;
        }
    }
    if (const int failure = finish()) m_intError = static_cast<qint16>(failure);

    if (open && mark > 0) {
        if (mark > kLongestMark) {
            m_intError = kErrSubscript;
        } else if (!file.seek(content)) {
            m_intError = kErrPastEndOfFile;
        } else {
            const QByteArray bytes = file.read(mark);
            if (bytes.size() != mark) {
                m_intError = kErrPastEndOfFile;
            } else {
                // "Z", the digits, CR LF: the digits are all but the first
                // character and the last two.
                const QString text = platform::decode(bytes);
                if (text.size() < 3)
                    m_intError = kErrInvalidCall;
                else
                    m_strMarcaFichero = text.mid(1, text.size() - 3);
            }
        }
    }
    file.close();
    return GetValues();
}

QString clsMD5::DigestStrToHexStr(const QString& SourceString) {
    MD5Init();
    // Each character is one byte, its Windows-1252 code. A character with
    // no such code (one beyond the Basic Multilingual Plane included) has no
    // byte to digest: the digest of a "?" in its place would be a value no
    // one else computes, so the caller gets the failure instead.
    for (qsizetype i = 0; i < SourceString.size(); ++i) {
        const QChar c = SourceString.at(i);
        if (platform::canEncode(QString(c))) continue;
        const char32_t code =
            c.isHighSurrogate() && i + 1 < SourceString.size() && SourceString.at(i + 1).isLowSurrogate()
                ? QChar::surrogateToUcs4(c, SourceString.at(i + 1))
                : c.unicode();
        const QString hex = QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
        throw platform::RuntimeFailure(runtimeErrorDescription(kErrOverflow) + QStringLiteral(": el carácter U+") +
                                       hex + QStringLiteral(" del texto no tiene código en Windows-1252"));
    }
    const QByteArray bytes = platform::encode(SourceString);
    int failure =
        bytes.size() > std::numeric_limits<qint32>::max()
            ? kErrOverflow
            : update(static_cast<qint32>(bytes.size()), reinterpret_cast<const std::uint8_t*>(bytes.constData()));
    if (failure == 0) failure = finish();
    if (failure != 0) throw platform::RuntimeFailure(runtimeErrorDescription(failure));
    return GetValues();
}

QString clsMD5::GetValues() const {
    QString out;
    out.reserve(32);
    for (std::uint32_t word : {m_lngA, m_lngB, m_lngC, m_lngD})
        for (int i = 0; i < 4; ++i)
            out += QStringLiteral("%1").arg((word >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

void clsMD5::MD5Init() {
    m_lngA = 0x67452301;
    m_lngB = 0xEFCDAB89;
    m_lngC = 0x98BADCFE;
    m_lngD = 0x10325476;
    m_lngContador = 0;
}

bool clsMD5::MD5Final() { return finish() == 0; }

bool clsMD5::MD5Update(qint32 InputLen, const QByteArray& InputBuffer) {
    if (InputLen > InputBuffer.size()) return false;
    return update(InputLen, reinterpret_cast<const std::uint8_t*>(InputBuffer.constData())) == 0;
}

qint32 clsMD5::LongLeftRotate(qint32& value, qint32& bits) {
    bits %= 32;
    if (bits <= 0) return value;
    auto v = static_cast<std::uint32_t>(value);
    for (qint32 i = 0; i < bits; ++i) v = (v << 1) | (v >> 31);
    value = static_cast<qint32>(v);
    return value;
}

int clsMD5::pendingBytes() const { return ((m_lngContador % 64) + 64) % 64; }

int clsMD5::update(qint32 length, const std::uint8_t* bytes) {
    const qint64 count = qint64(m_lngContador) + length;
    if (count > std::numeric_limits<qint32>::max() || count < std::numeric_limits<qint32>::min()) return kErrOverflow;
    if (length < 0) {
        m_lngContador = static_cast<qint32>(count);
        return 0;
    }
    const int pending = pendingBytes();
    m_lngContador = static_cast<qint32>(count);
    qint32 used = 0;
    if (length >= 64 - pending) {
        std::memcpy(m_bytBuffer + pending, bytes, 64 - pending);
        MD5Transform(m_bytBuffer);
        used = 64 - pending;
        for (; used + 64 <= length; used += 64) MD5Transform(bytes + used);
        std::memcpy(m_bytBuffer, bytes + used, length - used);
    } else {
        std::memcpy(m_bytBuffer + pending, bytes, length);
    }
    return 0;
}

int clsMD5::finish() {
    // The closing as it has always been computed: the padding is absorbed
    // with a length taken from the whole count once a block has been filled,
    // so at 56 pending bytes no 80 byte is added, and at 57 to 63 pending
    // bytes after the first block the count is pulled back to 120 and the
    // bit length overwrites the last pending bytes.
    const qint64 count = m_lngContador;
    if (count > kLargestFinishedCount || count < -kLargestFinishedCount - 1) return kErrOverflow;
    const auto bitLength = static_cast<std::uint32_t>(static_cast<qint32>(count * 8));
    std::uint8_t padding[128] = {0x80};
    const qint64 remainder = count % 64;
    const qint64 padLength = remainder <= 56 ? 56 - remainder : 120 - count;
    if (const int failure = update(static_cast<qint32>(padLength), padding)) return failure;
    const std::uint8_t length[8] = {static_cast<std::uint8_t>(bitLength),
                                    static_cast<std::uint8_t>(bitLength >> 8),
                                    static_cast<std::uint8_t>(bitLength >> 16),
                                    static_cast<std::uint8_t>(bitLength >> 24),
                                    0,
                                    0,
                                    0,
                                    0};
    return update(8, length);
}

void clsMD5::MD5Transform(const std::uint8_t* block) {
    static constexpr std::uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(block[4 * i]) | (std::uint32_t(block[4 * i + 1]) << 8) |
               (std::uint32_t(block[4 * i + 2]) << 16) | (std::uint32_t(block[4 * i + 3]) << 24);
    std::uint32_t a = m_lngA, b = m_lngB, c = m_lngC, d = m_lngD;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + rotl(a + f + K[i] + x[g], S[i]);
        a = next;
    }
    m_lngA += a;
    m_lngB += b;
    m_lngC += c;
    m_lngD += d;
}
