/*
 * File primitives for making and restoring backups. New content is written under another name and
 * takes its final place by a rename, so a failure midway leaves the old file as it was. Functions
 * that return text answer empty on success and the reason otherwise. ExpansionVecina joins
 * crearVecino and expandirImagen on a background thread and owns the resulting file until tomar
 * hands it over.
 */
#include "backupmgr/ArchivosCopia.h"

#include "backupmgr/TextosCopia.h"

#include "extlibs/clsCompresorPkwareLibrary.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace backupmgr::archivos {
namespace {

constexpr qint64 kBloque = 1 << 16;

}  // namespace

bool esFicheroCorriente(const QString& ruta) {
    struct stat st = {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

bool existeNombre(const QString& ruta) {
    struct stat st = {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0;
}

bool sinEspacio(const QString& carpeta, std::int64_t bytes) {
    const QStorageInfo disco(carpeta);
    // An invalid volume or an unknown (negative) free size counts as having room. The minimum of 1
    // makes a full disk answer true even when bytes is 0.
    return disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < std::max<std::int64_t>(bytes, 1);
}

QString motivoNoEscrito(const QFileDevice& fichero, const QString& idioma) {
    const QString carpeta = QFileInfo(fichero.fileName()).absolutePath();
    // Asks for room for one copy block, not for zero free bytes: with 40000 bytes left a
    // 65536-byte write fails, yet the disk is not quite full.
    if (sinEspacio(carpeta, kBloque)) return strTextoCopia(TextoCopia::DiscoLleno, idioma).arg(carpeta);
    return fichero.errorString();
}

QString copiarEntero(const QString& origen, const QString& destino) {
    const int fd = ::open(QFile::encodeName(origen).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st = {};
    // The check is made on the open descriptor, not on the path, so the file examined is the very
    // one read below even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return QStringLiteral("El origen es un enlace o no es un archivo corriente");
    }
    QFile entrada;
    // From a successful open on, entrada closes the descriptor; when the open fails it is still
    // ours to close.
    if (!entrada.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return entrada.errorString();
    }
    // The save file would write wherever a link in the destination's place
    // (one pointing nowhere included) points.
    if (QFileInfo(destino).isSymLink()) return QStringLiteral("El destino es un enlace a otro archivo");
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly)) return salida.errorString();
    if (!platform::keepDataFileMode(salida, destino)) return salida.errorString();
    // The length is fixed here: an origin that shrinks during the copy gives a short read and
    // fails, and bytes appended later are not copied.
    if (!copiarBloques(entrada, salida, entrada.size())) {
        salida.cancelWriting();
        return entrada.error() != QFileDevice::NoError ? entrada.errorString() : salida.errorString();
    }
    if (!salida.commit()) return salida.errorString();
    return QString();
}

QString copiaDeSeguridad(const QString& origen, const QString& destino) {
    const QByteArray de = QFile::encodeName(origen);
    const QByteArray a = QFile::encodeName(destino);
    struct stat st = {};
    // Only a plain file gets a second name: a link would name the link, not
    // the data. link() never replaces what is already at `destino`.
    if (::lstat(de.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::link(de.constData(), a.constData()) == 0) {
        // A local installation's copies are the owner's alone, whatever the
        // old file allowed; the file is leaving its place, so it may change.
        if (platform::networkWorkFolder().isEmpty()) {
            // The mode belongs to the file, not to the name, so changing it through the new name
            // changes it under the old one too. A failure here does not undo the copy.
            const int fd = ::open(a.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) {
                (void)platform::applyDataFileMode(fd);
                ::close(fd);
            }
        }
        return QString();
    }
    // Reached also when `destino` already exists, since link() fails then; the whole copy replaces
    // it.
    return copiarEntero(origen, destino);
}

QString renombrarEncima(const QString& origen, const QString& destino) {
    if (std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Works in blocks of 65536 bytes: 150000 go as 65536, 65536 and 18928. Zero or less copies nothing
// and answers true. After a failure the blocks already written stay in `destino`, so the caller
// must discard it.
bool copiarBloques(QIODevice& origen, QIODevice& destino, std::int64_t cantidad) {
    std::vector<char> bloque(static_cast<std::size_t>(kBloque));
    while (cantidad > 0) {
        const qint64 k = std::min<qint64>(cantidad, kBloque);
        const qint64 leidos = origen.read(bloque.data(), k);
        if (leidos != k) return false;
        if (destino.write(bloque.data(), k) != k) return false;
        cantidad -= k;
    }
    return true;
}

QString crearVecino(const QString& destino) {
    const QFileInfo info(destino);
    // The same folder means the same file system, which a replacing rename needs. For "datos.mdb"
    // the name is ".datos.mdb." plus six characters.
    QTemporaryFile vecino(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // The file must outlive this object, so from here on the caller has to rename it or delete it.
    vecino.setAutoRemove(false);
    if (!vecino.open()) return QString();
    // Made with the mode and group of the file it is to replace, so that
    // whoever could open that file can open what takes its place.
    if (!platform::keepDataFileMode(vecino, destino)) {
        vecino.remove();
        return QString();
    }
    return vecino.fileName();
}

void borrarVecinosAbandonados(const QString& destino) {
    const QFileInfo info(destino);
    QDir carpeta(info.absolutePath());
    // The pattern crearVecino's names follow: ".<name>." and six characters.
    const QString prefijo = QStringLiteral(".") + info.fileName() + QStringLiteral(".");
    // The names begin with a dot, so without Hidden none would be listed.
    carpeta.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nombre : carpeta.entryList({prefijo + QStringLiteral("??????")})) {
        const QByteArray ruta = QFile::encodeName(carpeta.filePath(nombre));
        struct stat st = {};
        if (::lstat(ruta.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            (void)::unlink(ruta.constData());
    }
}

std::int64_t tamano(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.isFile() ? info.size() : -1;
}

bool expandirImagen(const QString& imagen, const QString& destino, std::int64_t tamano, bool borrador) {
    // The expansion may write the size the header promises and no more,
    // and must write all of it.
    if (tamano < 0) return false;
    // The count is 32 bits wide, so a promised size above 2147483647 can never match and answers
    // false.
    std::int32_t escritos = 0;
    // Both the reported count and the size found on disk must match. The parameter hides the
    // function of the same name, hence the qualified call.
    return dcl::extractFileToFile(imagen, destino, escritos, static_cast<std::size_t>(tamano),
                                  borrador ? dcl::Target::Scratch : dcl::Target::Durable) == 0 &&
           escritos == tamano && archivos::tamano(destino) == tamano;
}

ExpansionVecina::ExpansionVecina(const QString& imagen, const QString& destino, std::int64_t tamano) {
    // Each early return leaves trabajo_ empty, which is what iniciada() reports.
    if (tamano < 0 || !QFileInfo(QFileInfo(destino).absolutePath()).isDir()) return;
    vecino_ = crearVecino(destino);
    if (vecino_.isEmpty()) return;
    // The lambda holds copies of the paths and the size, so the thread never touches this object's
    // members.
    trabajo_.emplace([imagen, vecino = vecino_, tamano] { return expandirImagen(imagen, vecino, tamano, false); });
}

ExpansionVecina::~ExpansionVecina() {
    // The work goes first, so that nothing is still writing the neighbour when it is removed.
    trabajo_.reset();
    if (!vecino_.isEmpty()) QFile::remove(vecino_);
}

QString ExpansionVecina::tomar() {
    // result() is what waits for the thread, and it is asked before the neighbour is removed or
    // handed over.
    if (!trabajo_ || !trabajo_->result()) {
        if (!vecino_.isEmpty()) QFile::remove(vecino_);
        vecino_.clear();
        return QString();
    }
    // Emptying vecino_ passes ownership to the caller; otherwise the destructor would delete the
    // file just handed over.
    return std::exchange(vecino_, QString());
}

bool bloquearExclusivo(const QString& ruta, std::unique_ptr<platform::FileLock>& cerrojo, const QString& idioma) {
    cerrojo = std::make_unique<platform::FileLock>();
    const QString bloqueo = platform::Database::lockFilePath(ruta);
    if (cerrojo->acquire(bloqueo, platform::FileLock::Mode::Exclusive)) return true;
    // The reason and the system error are read before the reset, which destroys the object that
    // holds them. From there on `cerrojo` is null, including on the one path below that answers
    // true.
    const platform::FileLock::Failure fallo = cerrojo->failure();
    const int error = cerrojo->systemError();
    cerrojo.reset();
    if (fallo == platform::FileLock::Failure::Conflict) {
        platform::showInformation(QStringLiteral("KVO"), strTextoCopia(TextoCopia::FicheroEnUso, idioma).arg(ruta));
        return false;
    }
    struct stat info = {};
    // lstat makes a dangling link at the lock path count as existing, so it is refused and not
    // taken for a missing lock file.
    const bool existe = ::lstat(QFile::encodeName(bloqueo).constData(), &info) == 0;
    // A read-only folder or disk with no lock file passes; any other error, such as too many open
    // files, is refused.
    if (!existe && fallo == platform::FileLock::Failure::CannotOpen && (error == EACCES || error == EROFS)) return true;
    platform::showInformation(QStringLiteral("KVO"),
                              strTextoCopia(TextoCopia::FicheroNoBloqueable, idioma).arg(ruta, bloqueo));
    return false;
}

}  // namespace backupmgr::archivos
