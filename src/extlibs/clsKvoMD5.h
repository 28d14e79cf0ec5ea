#pragma once
// Marks a file with a keyed digest and checks such a mark. Marking takes the
// digest (clsMD5) of the file's content behind a 64-byte key block and
// appends the mark line "Z", its 32 digits, CR LF (35 bytes) to a temporary
// copy of the file or to the file itself; checking recomputes the digest of
// everything before the last 35 bytes and compares it with the mark's
// digits.
//
// The key is an integrity constant shared with every writer and checker of
// marks, the receiving service included: built in, with no setting that
// could change it; it is never logged or shown.

#include "extlibs/clsMD5.h"

#include <QString>

class clsKvoMD5 {
public:
    clsKvoMD5();

    // Mark a temporary copy instead of the file itself.
    bool booUtilizarTemporal = true;

    // The 32 digits read from the mark line by the last check.
    QString strMarcaFichero() const;
    // The digest computed by the last mark or check.
    QString strMD5() const;
    // Sets the key: longer than 64 characters is refused with a box (the key
    // stays); empty means no key block; shorter is padded with blanks to 64.
    void setStrClave(const QString& value);
    // The marked file after a successful mark; empty otherwise.
    QString strFicheroCodificado() const;
    // 0, -2 (the mark does not match) or the number of a run-time failure.
    qint16 intError() const;
    bool booClaveIncorrecta() const;
    QString strError() const;
    // Shows strError in a box titled "MD5" when intError is not 0.
    void MsgBoxError() const;
    bool booCodificarFichero(const QString& p_strFichero);
    bool booDeCodificarFichero(const QString& p_strFichero);
    // Deletes the marked temporary copy (only when booUtilizarTemporal).
    void DestruirFicheroTemporal();

private:
    std::optional<QString> clave() const;

    clsMD5 m_objMD5;
    QString m_strClave;  // exactly 64 characters, or empty
    QString m_strMarcaFichero;
    QString m_strMD5;
    QString m_strFicheroCodificado;
    qint16 m_intError = 0;
};
