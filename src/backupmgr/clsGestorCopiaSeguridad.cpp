// The manager's public members and the save road.
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "backupmgr/ArchivosCopia.h"
#include "common/platform/BusyCursor.h"
#include "backupmgr/F_GUARDAR.h"
#include "backupmgr/FalloCopia.h"
#include "backupmgr/TextosCopia.h"

#include "extlibs/clsCompresorPkware.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextTrim.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace backupmgr {
namespace {

// A save asks for the target, compresses each registered file into its own work file and appends
// that image to one body file, while m_colCabeceras gathers the sizes for the header. Header and
// body then go to a neighbour of the target, which is read back and compared with the sources
// before it is renamed into place. The flag correcto carries a failure from stage to stage, and
// work files are removed on each way out. The limit below is the largest number that fits a
// nine-character size field: strAjustar would cut 1000000000 to 100000000.
constexpr std::int64_t kMaximoTamano = 999'999'999;

// What the header can hold of a file: a sub-folder of 30 characters and a
// name of 15, each character one Windows-1252 byte.
bool booCabeEnCabecera(const QString& p_strSubRuta, const QString& p_strNombre) {
    // Trimmed as strAjustar trims, so the lengths tested are the lengths written. Without this
    // test a 16-character name would lose its last character in the header and the entry would
    // name another file.
    const QString sub = platform::trimBlanks(p_strSubRuta);
    const QString nombre = platform::trimBlanks(p_strNombre);
    return sub.size() <= 30 && nombre.size() <= 15 && platform::canEncode(sub) && platform::canEncode(nombre);
}

}  // namespace

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad() = default;

clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() {
    // booSalvar empties the list of work files on its own returns, but the images
    // booRecomponerFicheros cuts out for a restore are still listed when it returns.
    DescartarPreparados();
    BorrarTemporales();
}

bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) {
    return platform::guardedRun(QStringLiteral("Agregar fichero"), [&] {
        // The order of the calls becomes the order of the header lines and of the images. Names
        // are kept as given, and adding the same file twice makes two entries.
        m_colFicheros.push_back({p_strSubRuta, p_strArchivo});
    });
}

bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado) {
    const QString titulo = QStringLiteral("Salvar fichero");
    bool correcto = true;
    QString cuerpo;
    correcto = platform::guardedRun(titulo, [&] {
        // The images collect in a body file of their own because the header that precedes them
        // holds sizes known only after compression.
        cuerpo = strCrearTemporal();
        if (cuerpo.isEmpty())
            throw FalloCopia(QStringLiteral("No se puede crear un fichero temporal en ") + platform::tempFolder());
        // Set only once the body file exists, so after a false result the caller must not read a
        // meaning into this flag.
        p_booCancelado = false;
        auto dialogo = std::make_unique<F_GUARDAR>(QApplication::activeWindow());
        dialogo->strIdioma = strIdioma;
        dialogo->strPathDefecto = strRuta;
        dialogo->strArchivoDefecto =
            QStringLiteral("Copia Seguridad ") + strModelo + QStringLiteral(" ") + QString::number(intEjercicio);
        dialogo->exec();
        if (!dialogo->booAceptar) {
            p_booCancelado = true;
        } else {
            p_strFichero = dialogo->strArchivoEscogido();
            if (QFileInfo(p_strFichero).isFile() &&
                platform::showMessage(platform::MessageKind::Question, QStringLiteral("KVO"),
                                      strTextoCopia(TextoCopia::Sobreescribir, strIdioma),
                                      platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
                p_booCancelado = true;
        }
    });
    // Failure and cancellation leave through the same cleanup; the result tells them apart, false
    // for the first and true for the second.
    if (!correcto || p_booCancelado) {
        BorrarTemporales();
        return correcto;
    }

    platform::BusyCursor espera;
    // Every file stays locked until the backup is verified: one that
    // changed under the compression would make a backup that restores
    // something that never was.
    std::vector<std::unique_ptr<platform::FileLock>> cerrojos;
    // booRellenarCabecera only appends, so entries left by an earlier operation would end up in
    // this header.
    m_colCabeceras.clear();
    for (const Fichero& f : m_colFicheros) {
        if (!correcto) break;
        // The lambda ends in two ways: a throw makes guardedRun false, while a failure already
        // told to the user sets correcto and returns normally. The test of correcto must stay to
        // the right of the call, or the assignment would lose the second kind.
        correcto = platform::guardedRun(
                       titulo,
                       [&] {
                           const QString fuente = strRutaFichero(f.SUBRUTINA, f.NOMBRE);
                           // A negative size, for a file that cannot be read, passes this test and
                           // is caught after the compression.
                           if (!booCabeEnCabecera(f.SUBRUTINA, f.NOMBRE) || archivos::tamano(fuente) > kMaximoTamano) {
                               platform::showInformation(
                                   QStringLiteral("KVO"),
                                   strTextoCopia(TextoCopia::FicheroDemasiadoGrande, strIdioma).arg(fuente));
                               correcto = false;
                               return;
                           }
                           // Whatever a link in its place names is not this file to save.
                           if (archivos::existeNombre(fuente) && !archivos::esFicheroCorriente(fuente)) {
                               platform::showInformation(
                                   QStringLiteral("KVO"),
                                   strTextoCopia(TextoCopia::NoEsFicheroCorriente, strIdioma).arg(fuente));
                               correcto = false;
                               return;
                           }
                           // Kept here until the entry and the image are both stored, so an
                           // earlier return destroys it. It stays null when there is no file to
                           // lock.
                           std::unique_ptr<platform::FileLock> cerrojo;
                           if (QFileInfo(fuente).isFile()) {
                               // The lock comes before the recovery, which changes the file, and
                               // before the compression, which reads it.
                               if (!archivos::bloquearExclusivo(fuente, cerrojo, strIdioma)) {
                                   correcto = false;
                                   return;
                               }
                               // A database a writer left half written is saved as it was
                               // before that write.
                               const platform::DatabaseError recuperacion =
                                   platform::Database::recoverInterruptedWrite(fuente);
                               if (recuperacion.isError()) throw FalloCopia(recuperacion.description());
                           }
                           // Each image stays on disk until BorrarTemporales although the body
                           // holds a copy, so the temporary folder needs room for about twice the
                           // compressed total.
                           const QString imagen = strCrearTemporal();
                           if (imagen.isEmpty())
                               throw FalloCopia(QStringLiteral("No se puede crear un fichero temporal en ") +
                                                platform::tempFolder());
                           if (!clsCompresorPkware().bPKWCompress(fuente, imagen)) {
                               // The image is never bigger than the file by much: a temporary
                               // folder that cannot take the file has no room left.
                               platform::showInformation(
                                   QStringLiteral("KVO"),
                                   archivos::sinEspacio(platform::tempFolder(), archivos::tamano(fuente))
                                       ? strTextoCopia(TextoCopia::DiscoLleno, strIdioma).arg(platform::tempFolder())
                                       : strTextoCopia(TextoCopia::NoComprimido, strIdioma));
                               correcto = false;
                               return;
                           }
                           const std::int64_t tamComp = archivos::tamano(imagen);
                           const std::int64_t tamOrig = archivos::tamano(fuente);
                           if (tamComp < 0 || tamOrig < 0)
                               throw FalloCopia(QStringLiteral("No se puede leer el tamaño de ") + fuente);
                           // The image is tested apart from the source because data that does not
                           // compress can grow a little, taking a file just under the limit over
                           // it.
                           if (tamComp > kMaximoTamano) {
                               platform::showInformation(
                                   QStringLiteral("KVO"),
                                   strTextoCopia(TextoCopia::FicheroDemasiadoGrande, strIdioma).arg(fuente));
                               correcto = false;
                               return;
                           }
                           // Entry and image must be added in the same order: the header stores no
                           // offsets, and the reader finds an image by adding up the compressed
                           // sizes before it.
                           if (!booRellenarCabecera(f.SUBRUTINA, f.NOMBRE, tamComp, tamOrig) ||
                               !booAgregarFicheroBinario(cuerpo, imagen)) {
                               correcto = false;
                               return;
                           }
                           if (cerrojo) cerrojos.push_back(std::move(cerrojo));
                       }) &&
                   correcto;
    }

    // The backup is written beside the chosen file and renamed over it only
    // once verified, so a file the user agreed to replace is never lost to a
    // backup that failed. What a killed backup left there goes first.
    if (correcto) {
        archivos::borrarVecinosAbandonados(p_strFichero);
        const QString nueva = archivos::crearVecino(p_strFichero);
        // The header must be written before the verification, which empties m_colCabeceras and
        // fills it again from the new file.
        if (nueva.isEmpty() || !booCrearFicheroCopia(cuerpo, nueva)) {
            if (nueva.isEmpty())
                platform::showInformation(QStringLiteral("Crear fichero"),
                                          QStringLiteral("No se puede crear el fichero ") + p_strFichero);
            correcto = false;
            p_strFichero.clear();
        } else if (!booComprobarCopiaSeguridad(nueva)) {
            // p_strFichero keeps the chosen path here, unlike after a failed write or rename,
            // where it is emptied.
            correcto = false;
        } else {
            const QString motivo = archivos::renombrarEncima(nueva, p_strFichero);
            if (!motivo.isEmpty()) {
                platform::showInformation(QStringLiteral("Crear fichero"),
                                          p_strFichero + QStringLiteral(": ") + motivo);
                correcto = false;
                p_strFichero.clear();
            }
        }
        // After a successful rename nothing has this name any more and the call does nothing;
        // otherwise it removes the rejected backup.
        if (!nueva.isEmpty()) QFile::remove(nueva);
    }
    BorrarTemporales();
    return correcto;
}

}  // namespace backupmgr
