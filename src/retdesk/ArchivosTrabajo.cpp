/*
 * Clears out abandoned temporary files at start and then takes other users' access away from the
 * data files. The removal runs for local and network installations alike, while the permission
 * pass stops early when a network work folder is set, so that setting must be in place before the
 * call.
 */
#include "retdesk/ArchivosTrabajo.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Paths.h"
#include "common/platform/TempFileName.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace retdesk {
namespace {

// Owner-only, through the file itself: never a link's target, nor a file
// of another user's.
void SoloPropietario(const QString& p_strFichero) {
    const int fd = ::open(QFile::encodeName(p_strFichero).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st = {};
    // The checks run on the open descriptor, so the file examined is the one changed. Mode 0644
    // has group and other bits and is changed; 0600 has none and is left alone.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        (void)platform::applyDataFileMode(fd);
    ::close(fd);
}

}  // namespace

void SanearArchivosTrabajo(const QString& p_strCarpetaTrabajo) {
    const QString carpeta = platform::resolvePath(p_strCarpetaTrabajo);
    platform::removeAbandonedFiles(platform::tempFolder(),
                                   {QStringLiteral("KVO????.TMP"), QStringLiteral("_$$????.TMP")}, kSegundosAbandono);
    platform::removeAbandonedFiles(carpeta, {QStringLiteral(".TD560W04.mdb.??????")}, kSegundosAbandono);
    if (!platform::networkWorkFolder().isEmpty()) return;
    const QString base = platform::findExisting(platform::joinPath(carpeta, QStringLiteral("TD560W04.mdb")));
    if (!base.isEmpty()) SoloPropietario(base);
    const QString copias = platform::findExisting(platform::joinPath(carpeta, QStringLiteral("_bak")));
    if (copias.isEmpty()) return;
    for (const QString& nombre : QDir(copias).entryList({QStringLiteral("*.BAK")}, QDir::Files | QDir::Hidden))
        SoloPropietario(platform::joinPath(copias, nombre));
}

}  // namespace retdesk
