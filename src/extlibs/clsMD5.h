#pragma once
// A 128-bit digest of a text or a file, as 32 upper-case hexadecimal digits.
// The compression function is RFC 1321's MD5, unchanged; the closing of the
// message is this class's own and differs from RFC 1321 when the byte count
// mod 64 is 56, or 57 to 63 with at least 64 bytes, and the file form leaves
// the last 64 bytes of a content whose length is a non-zero multiple of 64
// out of the digest. Marks already stored in files and the receiving service
// depend on these values: a general-purpose MD5 must not replace this class.
//
// The file form can put a 64-byte key block in front of the content and can
// leave a trailing mark of the given length out of the digest, reading it
// back into strMarcaFichero.
//
// Failures: DigestFileToHexStr keeps the number of its last failure in
// intError and goes on; MD5Update and MD5Final answer false (absorbing or
// finishing nothing); DigestStrToHexStr traps nothing and raises a
// platform::RuntimeFailure to its caller.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class clsMD5 {
public:
    QString strMarcaFichero() const;
    qint16 intError() const;
    // Empty when intError is 0, otherwise "Error" and the number.
    QString strError() const;
    bool booProcesoOK() const;
    // The chaining words as signed decimal texts.
    QString RegisterA() const;
    QString RegisterB() const;
    QString RegisterC() const;
    QString RegisterD() const;
    // The digest of the first (length - p_lngLongitudMarca) bytes of the
    // file, behind the key block when a key is given (an empty key too).
    QString DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca,
                               const std::optional<QString>& p_strClave = std::nullopt);
    // The digest of the text's Windows-1252 bytes. Raises a RuntimeFailure
    // ("Desbordamiento" and the character) for a character Windows-1252
    // lacks, one beyond the Basic Multilingual Plane too, instead of
    // digesting a stand-in for it, and for a text of 2^28 bytes or more.
    QString DigestStrToHexStr(const QString& SourceString);
    // The current state as 32 hexadecimal digits.
    QString GetValues() const;
    void MD5Init();
    // False (state unchanged) when the byte count no longer fits the bit
    // length: 2^28 bytes or more.
    bool MD5Final();
    // Absorbs the first InputLen bytes of InputBuffer. A negative InputLen
    // absorbs nothing and lowers the byte count by its size. False, nothing
    // absorbed, when InputLen exceeds the buffer or the count would overflow.
    bool MD5Update(qint32 InputLen, const QByteArray& InputBuffer);
    // Rotates value left by bits mod 32 positions (no rotation when that is
    // zero or less), writing both back; returns the new value.
    qint32 LongLeftRotate(qint32& value, qint32& bits);

private:
    // 0 or the failure's number.
    int update(qint32 length, const std::uint8_t* bytes);
    int finish();
    void MD5Transform(const std::uint8_t* block);
    int pendingBytes() const;

    std::uint32_t m_lngA = 0;
    std::uint32_t m_lngB = 0;
    std::uint32_t m_lngC = 0;
    std::uint32_t m_lngD = 0;
    qint32 m_lngContador = 0;
    std::uint8_t m_bytBuffer[64] = {};
    qint16 m_intError = 0;
    QString m_strMarcaFichero;
};
