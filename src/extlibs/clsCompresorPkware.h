#pragma once
// Compresses one file into another with the PKWARE implode stream, and
// expands such a file again. The stream always uses the ASCII literal table
// and a 4096-byte dictionary: the barcodes and the backup files carry it,
// and whatever reads them expects exactly these settings.
// Keeps no state between calls.

#include <QString>

class clsCompresorPkware {
public:
    // Expands the compressed file sSource into sDestiny (created or
    // replaced). True when the whole stream expanded.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny);
    // Compresses sSource into sDestiny (created or replaced). True when the
    // library compressed it.
    bool bPKWCompress(const QString& sSource, const QString& sDestiny);
};
