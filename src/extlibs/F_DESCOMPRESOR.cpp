/*
 * Counts an archive's entries, reads their names one by one, then extracts everything in one call.
 * The steps share one reader, set up again by PrepararControl each time, and turn a thrown failure
 * or a code other than kOk into -1 or false. booDescomprimir stops at the first of these, so
 * extraction starts only after every name was read.
 */
#include "extlibs/F_DESCOMPRESOR.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/BusyCursor.h"

void F_DESCOMPRESOR::PrepararControl() {
    unzipctrl.zipFile = strArchivoZip;
    unzipctrl.decrypt = false;
    unzipctrl.password.clear();
    if (!strPassword.isEmpty()) {
        unzipctrl.decrypt = true;
        unzipctrl.password = strPassword;
    }
}

qint32 F_DESCOMPRESOR::lngNumeroArchivos() {
    // Stays -1 unless the engine answers kOk, which keeps an empty archive's 0 apart from a
    // failure.
    qint32 count = -1;
    const bool ran = platform::guardedRun(QStringLiteral("Obtener número de Archivos"), [&] {
        PrepararControl();
        qint32 entries = 0;
        platform::BusyCursor busy;
        if (unzipctrl.count(entries) == platform::ZipReader::kOk) count = entries;
    });
    return ran ? count : -1;
}

bool F_DESCOMPRESOR::booInformacionArchivo(qint32 p_lngIndice, QString& p_strNombre) {
    bool ok = false;
    const bool ran = platform::guardedRun(QStringLiteral("Información Archivo"), [&] {
        PrepararControl();
        platform::BusyCursor busy;
        ok = unzipctrl.entryName(p_lngIndice, p_strNombre) == platform::ZipReader::kOk;
    });
    return ran && ok;
}

bool F_DESCOMPRESOR::booExtraerArchivos() {
    bool ok = false;
    const bool ran = platform::guardedRun(QStringLiteral("Descomprimir"), [&] {
        PrepararControl();
        platform::BusyCursor busy;
        ok = unzipctrl.extractAll(strCarpetaDestino) == platform::ZipReader::kOk;
    });
    return ran && ok;
}

bool F_DESCOMPRESOR::booDescomprimir(platform::Collection<QString>& p_colFiles) {
    p_colFiles.clear();
    const qint32 count = lngNumeroArchivos();
    if (count == -1) return false;
    // Three entries are asked for as 0, 1 and 2. If index 2 fails, the first two names remain in
    // p_colFiles.
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        if (!booInformacionArchivo(i, name)) return false;
        if (!platform::guardedRun(QStringLiteral("Descomprimir"), [&] { p_colFiles.add(name); })) return false;
    }
    if (p_colFiles.count() > 0) return booExtraerArchivos();
    return true;
}
