// Zip archives: listing and extracting one into a scratch folder, as the
// program extracts an archive a user hands it.
#include "FuzzSupport.h"

#include "extlibs/ZipReader.h"

void fuzzsupport::prepare() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("archivo.zip"));
    QDir destino(fuzzsupport::scratch().filePath(QStringLiteral("zip")));
    destino.removeRecursively();
    QDir().mkpath(destino.path());
    platform::ZipReader z;
    z.zipFile = file;
    z.maxExtractedSize = 1 << 20;
    qint32 n = 0;
    if (z.count(n) == 0)
        for (qint32 i = 1; i <= n && i <= 16; ++i) {
            QString nombre;
            z.entryName(i, nombre);
        }
    z.extractAll(destino.path());
    return 0;
}
