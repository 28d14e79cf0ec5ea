#pragma once
// File steps the backup manager's roads share: whole copies, replacement by
// renaming, block copies between open files, and the lock that keeps a file
// out of everyone else's hands while it is saved or replaced.

#include "common/platform/FileLock.h"
#include "common/platform/UserInterfaceThread.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QFileDevice;
class QIODevice;

namespace backupmgr::archivos {

// True when `ruta` names a plain file with one name, looked at without
// following a link: the only kind of file a backup or a restore reads,
// copies, compresses or replaces. A link (even one pointing nowhere), a
// second hard link, a folder or a device in a data file's place may have
// been planted by another user of a shared folder to have us read or
// overwrite a file of someone else's.
bool esFicheroCorriente(const QString& ruta);
// True when anything at all, a dangling link included, has the name `ruta`.
bool existeNombre(const QString& ruta);
// True when the disk of `carpeta` cannot take `bytes` more bytes: what a
// write that failed there is reported as.
bool sinEspacio(const QString& carpeta, std::int64_t bytes);

// Why a write into `fichero` failed, in the language `idioma`: its disk is
// full (said with the folder), or else the system's reason.
QString motivoNoEscrito(const QFileDevice& fichero, const QString& idioma);

// Copies the file whole into `destino` (created or replaced only once the
// copy is complete and on disk; never through a link in its place). The
// origin is opened without following a link and must be a plain file with
// one name. The empty text, or why it failed.
QString copiarEntero(const QString& origen, const QString& destino);
// The safety copy `destino` of a file that is about to be replaced by a
// rename (and so never written again under its name): a second name of the
// file itself where the folder allows it, which keeps its content without
// reading or writing it, else a whole copy as copiarEntero makes it. The
// empty text, or why it failed.
QString copiaDeSeguridad(const QString& origen, const QString& destino);
// Renames `origen` over `destino`, replacing it in one step. The empty
// text, or why it failed.
QString renombrarEncima(const QString& origen, const QString& destino);
// Copies `cantidad` bytes from the read position of `origen` to the write
// position of `destino`. False when fewer could be read or written.
bool copiarBloques(QIODevice& origen, QIODevice& destino, std::int64_t cantidad);
// A new empty file beside `destino` with a name of its own, for a file to
// be written before it replaces `destino`; empty when none can be made.
QString crearVecino(const QString& destino);
// Deletes what a killed backup or restore left beside `destino`: the
// files crearVecino made for it, when they are plain files of this user.
// Called only while no one else can be writing one (under the exclusive
// access a backup and a restore hold).
void borrarVecinosAbandonados(const QString& destino);
// The size of a file; -1 when it cannot be read.
std::int64_t tamano(const QString& ruta);

// Takes an exclusive lock on the lock file of a database file (the one
// every connection to it takes) into `cerrojo`, held while it lives. False,
// after a box in the language `idioma` that says why, while any connection,
// in this process or another, has the file open, and when the lock file is
// there but cannot be locked (another user's that we may not write, a link
// or no plain file): without the lock nothing keeps the others out. Where
// no lock file exists and none can be made (a folder nobody may write)
// nobody can hold one either: true, with nothing held.
bool bloquearExclusivo(const QString& ruta, std::unique_ptr<platform::FileLock>& cerrojo, const QString& idioma);

// Expands the backup image `imagen` into `destino`, forced to the disk
// unless it is a scratch copy (`borrador`: a work file read once and
// deleted): true when it expanded whole to exactly `tamano` bytes, the size
// the backup's header promises. Shows nothing.
bool expandirImagen(const QString& imagen, const QString& destino, std::int64_t tamano, bool borrador);

// A backup's image expanded into a new neighbour of its target (as
// crearVecino makes it, forced to the disk) on a thread of its own, so that
// the restore can extract, check and show the preview copy meanwhile. It
// starts only where the target's folder is already there: the restore
// creates no folder before the user has accepted the preview. A neighbour
// that is not taken is removed once the thread has ended, whatever ended
// the restore.
class ExpansionVecina {
public:
    ExpansionVecina(const QString& imagen, const QString& destino, std::int64_t tamano);
    ~ExpansionVecina();
    ExpansionVecina(const ExpansionVecina&) = delete;
    ExpansionVecina& operator=(const ExpansionVecina&) = delete;

    // False when nothing was started: the caller extracts the image itself.
    bool iniciada() const { return trabajo_.has_value(); }
    // Waits for the thread; the neighbour, now the caller's to replace the
    // target with or to delete, when the image expanded whole into it;
    // empty (and the neighbour removed) when it did not.
    QString tomar();

private:
    QString vecino_;
    std::optional<platform::BackgroundWork> trabajo_;
};

}  // namespace backupmgr::archivos
