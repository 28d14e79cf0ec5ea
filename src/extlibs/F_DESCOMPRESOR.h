#pragma once
// The extracting side of the zip archives: lists the entries of
// strArchivoZip and extracts them into strCarpetaDestino. One object serves
// one operation. (Originally a hidden window hosting the unzip control; it
// is never shown, so it is not a widget here.)

#include "extlibs/ZipReader.h"

#include "common/platform/Collection.h"

#include <QString>

class F_DESCOMPRESOR {
public:
    QString strArchivoZip;
    QString strPassword;
    QString strCarpetaDestino;

    // Fills p_colFiles with the entry names in archive order and extracts
    // every entry; true when no step failed. An archive without entries
    // extracts nothing and succeeds. An archive with an entry that would land
    // outside the destination extracts nothing and fails.
    bool booDescomprimir(platform::Collection<QString>& p_colFiles);

private:
    // The count step: the number of entries, or -1.
    qint32 lngNumeroArchivos();
    // The entry step for the zero-based index.
    bool booInformacionArchivo(qint32 p_lngIndice, QString& p_strNombre);
    // The extraction step.
    bool booExtraerArchivos();
    // The archive and the password, as every step sets them first.
    void PrepararControl();

    platform::ZipReader unzipctrl;
};
