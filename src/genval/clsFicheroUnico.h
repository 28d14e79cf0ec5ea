#pragma once
// Claims a numbered file in a folder: prefix, the number right-aligned with
// zeros in the width left by the prefix, extension. The first number whose
// file can be opened for writing with every other opener shut out is
// claimed, emptied and held open until closed; releasing the object deletes
// it. A number another process holds is skipped; the file of a number
// nobody holds (one left behind by a process that ended) is claimed again.
// On Linux "held" is an exclusive open-file-description lock taken with
// the open (platform::FileLock), since Linux lets anyone open or delete a
// file that another process holds open; the kernel drops the lock when the
// holder ends in any way. Shows no message box.

#include "common/platform/FileLock.h"

#include <QString>
#include <QVariant>

namespace genval {

class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    QString strPrefijo;      // the start of every name
    qint16 intLongitud = 0;  // prefix and number together, the extension not counted

    bool booAbierto() const;
    // "TXT" is stored as ".TXT"; a blank value, "." alone or a value with a
    // second "." leaves the extension as it was.
    void strFileExt(const QString& p_strFileExt);
    QString strFileExt() const;
    // Trimmed and ending with "/"; a blank value leaves the folder as it was.
    void strPath(const QString& p_strPath);
    QString strPath() const;
    QString strFileName() const;
    QString strCodigo() const;
    // Applies the arguments given, then claims the first free number from
    // the start number (0 by default) and gives the file's full name; "" while
    // a file is held, for a blank, missing or non-folder path, for a length
    // that leaves no digits, or when no number up to the largest is free.
    QString strCrear(const QVariant& p_strPath = QVariant(), const QVariant& p_strPrefijo = QVariant(),
                     const QVariant& p_intLongitud = QVariant(), const QVariant& p_strFileExt = QVariant(),
                     const QVariant& p_intCodigoInicio = QVariant());
    // True when a held file was closed (it stays on disk).
    bool booCerrar();
    // Closes, then deletes the last claimed file; True when it was deleted.
    bool booBorrar();

private:
    QString carpetaExistente() const;

    platform::FileLock m_objFichero;  // the claimed file, open and locked
    QString m_strFileExt;
    QString m_strPath;
    QString m_strCodigo;
    QString m_strFileName;
    bool m_booAbierto = false;
};

}  // namespace genval
