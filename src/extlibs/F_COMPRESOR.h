#pragma once
// The compressing side of the zip archives: gathers the names to compress,
// builds the name list the zip engine takes and runs one compression. One
// object serves one operation. (Originally a hidden window hosting the zip
// control; it is never shown, so it is not a widget here.)

#include "extlibs/ZipWriter.h"

#include <QString>
#include <QStringList>

class F_COMPRESOR {
public:
    QString strPassword;
    QString strArchivoZip;

    // Trims the name; a name that is then empty is dropped. The name is not
    // upper-cased: on this platform that would name another file.
    void AddFile(const QString& p_strFile);
    // Every name trimmed and in double quotes, separated by one blank.
    QString strListaFiles() const;
    // Writes strArchivoZip (an existing file there is deleted first); true
    // when the engine answered success and no step failed.
    bool booComprimir();

private:
    QStringList m_colFiles;
    platform::ZipWriter Compresor;
};
