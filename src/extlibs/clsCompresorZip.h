#pragma once
// Puts files into a ZIP archive and takes an archive apart again. Each
// operation has an engine object of its own (F_COMPRESOR, F_DESCOMPRESOR)
// for its whole run; nothing carries over between operations but colFiles,
// strPassword and the extraction folder.
//
// Archives are standard ZIP files: deflate, one entry per added file under
// the file's own name, encrypted (AES-256) only when a password is set. The
// system sets none.

#include "common/platform/Collection.h"

#include <QString>

#include <memory>

class clsCompresorZip {
public:
    using Names = platform::Collection<QString>;

    clsCompresorZip();

    // The password for both directions; empty (the default) = no encryption.
    QString strPassword;
    // Held for the caller; the operations neither set nor read it.
    qint32 lngFiles = 0;

    // Before a compression: the names added, in order, duplicates kept; a
    // compression empties it. After a successful extraction: the entry names
    // in archive order.
    std::shared_ptr<Names> colFiles() const;
    void setColFiles(std::shared_ptr<Names> value);

    // Appends the name unchanged (no trimming, no check, no key).
    void AddFile(const QString& p_strFile);
    // Compresses every file of colFiles into a new archive at p_strFile,
    // replacing any file there; true when the archive was written. The added
    // files stay where they are.
    bool booComprimir(const QString& p_strFile);
    // Extracts every entry of the archive into the folder and lists the entry
    // names in colFiles; an archive with an entry that would land outside the
    // folder is refused whole.
    bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);
    // The extraction folder joined with name number p_lngNumArchivo (from 1)
    // of colFiles; empty outside 1..count.
    QString strArchivo(qint32 p_lngNumArchivo);

private:
    std::shared_ptr<Names> m_colFiles;
    QString m_strCarpetaExtraccion;
};
