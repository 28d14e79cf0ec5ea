// The restore road: the choice, the check of the backup, the preview, the
// safety copies and the replacement.
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "backupmgr/ArchivosCopia.h"
#include "backupmgr/ClsLLamarInforme.h"
#include "common/platform/BusyCursor.h"
#include "backupmgr/F_ELEGIR.h"
#include "backupmgr/FalloCopia.h"
#include "backupmgr/TextosCopia.h"

#include "common/BFG_BAS.h"
#include "common/BFG_FIC.h"
#include "common/BFG_STR.h"
#include "common/FuncBaseDatos.h"
#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace backupmgr {
namespace {

// Highest number a safety copy may carry. The search in booCopiaSeguridadDe tries 1 up to and
// including 32767 and fails once n reaches 32768.
constexpr int kMaximoCopias = 32767;

}  // namespace

// The return value and p_booCancelado are two separate answers: false means the restore failed,
// while true with p_booCancelado set means the user backed out. This method itself only ever sets
// the flag to true, so the caller must pass it in as false; a stale true would empty the list of
// restored files at the end.
bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado) {
    const QString titulo = QStringLiteral("Restaurar");
    // Forgets the previous restore at once, so that booDeshacerRestauracion cannot put back files
    // of an older run after this one fails or is cancelled.
    m_colRestaurados.clear();
    QString copia;
    bool elegida = false;
    bool correcto = platform::guardedRun(titulo, [&] {
        auto dialogo = std::make_unique<F_ELEGIR>(QApplication::activeWindow());
        dialogo->strIdioma = strIdioma;
        dialogo->strPathDefecto = strRuta;
        dialogo->AddExtension(QStringLiteral("*") + QStringLiteral(".KVO"), QStringLiteral("Copia de seguridad"),
                              QStringLiteral("Segurtasun  kopia"));
        dialogo->exec();
        elegida = dialogo->booAceptar;
        if (elegida)
            copia = dialogo->strArchivoEscogido();
        else
            p_booCancelado = true;
    });
    if (!correcto) return false;
    // Cancelling the dialog is not a failure. Nothing has been touched yet, so there is nothing to
    // tidy up either.
    if (!elegida) return true;

    platform::BusyCursor espera;
    // The lambda reports a stop it has already explained by setting correcto to false and
    // returning; a thrown failure shows in the result of guardedRun. The call must stay on the
    // left of &&, because correcto may only be read after the lambda has run.
    correcto = platform::guardedRun(titulo,
                                    [&] {
                                        if (platform::trimBlanks(copia).isEmpty())
                                            throw FalloCopia(QStringLiteral("No se ha elegido ningún fichero."));
                                        // Headers of an earlier backup must not mix with this
                                        // one's. The name is stored before any image is expanded
                                        // because strNoDescomprimido puts it into the message
                                        // about a damaged image.
                                        m_colCabeceras.clear();
                                        m_strCopiaRestaurada = copia;
                                        // Refuses only a name that is taken by something other
                                        // than an ordinary file. A name that does not exist passes
                                        // this test and goes on to booRecuperarCabeceras.
                                        if (!archivos::esFicheroCorriente(copia) && archivos::existeNombre(copia)) {
                                            platform::showInformation(
                                                QStringLiteral("KVO"),
                                                strTextoCopia(TextoCopia::NoEsFicheroCorriente, strIdioma).arg(copia));
                                            correcto = false;
                                            return;
                                        }
                                        // All targets are checked before the leftovers beside them
                                        // are deleted and before the backup is read, so one
                                        // unsuitable target stops the restore while every file is
                                        // still as it was.
                                        if (!booDestinosCorrientes()) {
                                            correcto = false;
                                            return;
                                        }
                                        // What a killed restore left beside the files it replaces.
                                        for (const Fichero& f : m_colFicheros)
                                            archivos::borrarVecinosAbandonados(strRutaFichero(f.SUBRUTINA, f.NOMBRE));
                                        if (!booRecuperarCabeceras(copia)) {
                                            correcto = false;
                                            return;
                                        }
                                        if (!booRecomponerFicheros(copia, false, p_booCancelado)) correcto = false;
                                    }) &&
               correcto;
    // Reached on success, failure and cancellation alike, since guardedRun has returned by then.
    // An early return placed between the two would leave extracted images in the data folders.
    DescartarPreparados();
    BorrarTemporales();
    // Only a complete restore may be undone later. After a failure booReemplazarFicheros has
    // already tried to put the replaced files back itself.
    if (!correcto || p_booCancelado) m_colRestaurados.clear();
    return correcto;
}

// Expands one image to a temporary file, checks it and lets the user judge the preview. A false
// result has two meanings, told apart by p_booFallo: true for an image that cannot be expanded or
// an unexpected failure, false for content that was refused, by the user or by one of the checks
// below.
bool clsGestorCopiaSeguridad::booAceptarContenido(const QString& p_strCopia, const QString& p_strImagen,
                                                  std::int64_t p_lngTamOrig, bool& p_booFallo) {
    p_booFallo = false;
    bool respuesta = false;
    const bool hecho = platform::guardedRun(QStringLiteral("Aceptar Contenido"), [&] {
        QString previa = strCrearTemporal();
        if (previa.isEmpty())
            throw FalloCopia(QStringLiteral("No se puede crear un fichero temporal en ") + platform::tempFolder());
        // An image that does not expand whole is a damaged backup: nothing
        // of it may be restored. The preview's copy is only read, then
        // deleted: it is not forced to the disk.
        if (!booExtraerImagen(p_strImagen, previa, p_lngTamOrig, true)) {
            platform::showInformation(QStringLiteral("KVO"), strNoDescomprimido(platform::tempFolder(), p_lngTamOrig));
            p_booFallo = true;
            return;
        }
        // A Jet image is previewed through its conversion into our form. One
        // that cannot be converted is damaged, which the box says, naming
        // the backup the user chose (not the image's temporary copy).
        if (platform::looksLikeJet(previa)) {
            {
                const platform::ConvertedJetCopy prueba(previa, platform::tempFolder(), p_strCopia);
                // Its box is the one word of it: the restore then stops as
                // after a preview turned down.
                if (prueba.path().isEmpty()) {
                    platform::showInformation(QStringLiteral("KVO"), prueba.error().description());
                    return;
                }
            }
            const QString convertida = strCrearTemporal();
            // The conversion function may be unset, so it is tested before the call; without one,
            // a Jet image is refused with the same message as one that fails to convert.
            if (convertida.isEmpty() || !convertirImagenJet || !convertirImagenJet(previa, convertida)) {
                platform::showInformation(QStringLiteral("KVO"),
                                          strTextoCopia(TextoCopia::NoEsDeEsteEjercicio, strIdioma));
                return;
            }
            // From here on the check and the preview read the converted file, not the Jet image.
            previa = convertida;
        }
        // Type 2 looks for a stored query of that name, not a table. A file that cannot be opened
        // ends here as well, because booComprobarBaseDatos then returns false.
        if (!booComprobarBaseDatos(previa, 2, QStringLiteral("RESUMEN_DECLARANTES"))) {
            platform::showInformation(QStringLiteral("KVO"), strTextoCopia(TextoCopia::NoEsDeEsteEjercicio, strIdioma));
            return;
        }
        // Without queries there is nothing to preview, so the content is accepted without asking
        // the user.
        if (colConsultas.isEmpty()) {
            respuesta = true;
            return;
        }
        ClsLLamarInforme informe;
        informe.strBDL = strBDLectura;
        informe.strConfiguracion = strFIni;
        informe.strRutaCs(p_strCopia);
        informe.strIdioma = strIdioma;
        informe.strBDE = previa;
        for (const QString& consulta : colConsultas) informe.booAgregarConsultas(consulta);
        // The normal pointer while the user reads the preview.
        const bool conEspera = QApplication::overrideCursor() != nullptr;
        if (conEspera) QApplication::restoreOverrideCursor();
        informe.MostrarFormularioInforme();
        if (conEspera) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        respuesta = informe.booAceptar;
    });
    // An exception inside the lambda counts as a failure, not as a refusal by the user.
    if (!hecho) p_booFallo = true;
    return hecho && respuesta;
}

// Extracts the image beside its target, under a name of its own; the
// target itself is replaced only once every image of the backup is there.
bool clsGestorCopiaSeguridad::booDescomprimirFichero(const QString& p_strDestino, const QString& p_strImagen,
                                                     std::int64_t p_lngTamOrig,
                                                     archivos::ExpansionVecina* p_Expansion) {
    QString preparado;
    const bool hecho = platform::guardedStep(QStringLiteral("Descomprimir fichero"), false, [&] {
        if (p_Expansion && p_Expansion->iniciada()) {
            preparado = p_Expansion->tomar();
            if (preparado.isEmpty()) {
                platform::showInformation(QStringLiteral("KVO"),
                                          strNoDescomprimido(QFileInfo(p_strDestino).absolutePath(), p_lngTamOrig));
                return false;
            }
            m_colPreparados.push_back({p_strDestino, preparado});
            return true;
        }
        const QString carpeta = QFileInfo(p_strDestino).absolutePath();
        // The target's folder may not exist yet; it has to be there before a neighbour can be
        // created in it.
        if (!QFileInfo(carpeta).isDir() && !BFG_FIC::booCrearRuta(carpeta))
            throw FalloCopia(QStringLiteral("No se puede crear la carpeta ") + carpeta);
        preparado = archivos::crearVecino(p_strDestino);
        if (preparado.isEmpty()) throw FalloCopia(QStringLiteral("No se puede escribir en la carpeta ") + carpeta);
        if (!booExtraerImagen(p_strImagen, preparado, p_lngTamOrig)) {
            // The message is composed before the partial file is removed below, so the check for
            // free space sees the disk as the failed expansion left it.
            platform::showInformation(QStringLiteral("KVO"), strNoDescomprimido(carpeta, p_lngTamOrig));
            return false;
        }
        m_colPreparados.push_back({p_strDestino, preparado});
        return true;
    });
    // A file that failed before reaching m_colPreparados is known to nobody else, so it has to be
    // deleted here or it would stay beside the target.
    if (!hecho && !preparado.isEmpty()) QFile::remove(preparado);
    return hecho;
}

// Picks the likelier cause of a failed expansion: if the folder lacks room for p_lngTamOrig, the
// message names the folder as full, otherwise it names the backup as damaged.
QString clsGestorCopiaSeguridad::strNoDescomprimido(const QString& p_strCarpeta, std::int64_t p_lngTamOrig) const {
    if (archivos::sinEspacio(p_strCarpeta, p_lngTamOrig))
        return strTextoCopia(TextoCopia::DiscoLleno, strIdioma).arg(p_strCarpeta);
    return strTextoCopia(TextoCopia::ImagenDanada, strIdioma).arg(m_strCopiaRestaurada);
}

// A target that does not exist yet is acceptable, as the restore will create it. The first
// unsuitable one is shown and ends the check, so the user sees one box at most.
bool clsGestorCopiaSeguridad::booDestinosCorrientes() const {
    for (const Fichero& f : m_colFicheros) {
        const QString destino = strRutaFichero(f.SUBRUTINA, f.NOMBRE);
        if (!archivos::existeNombre(destino) || archivos::esFicheroCorriente(destino)) continue;
        platform::showInformation(QStringLiteral("KVO"),
                                  strTextoCopia(TextoCopia::NoEsFicheroCorriente, strIdioma).arg(destino));
        return false;
    }
    return true;
}

// Replaces every target by its extracted image, each after its safety
// copy. A failure puts back the targets already replaced.
bool clsGestorCopiaSeguridad::booReemplazarFicheros() {
    const QString titulo = QStringLiteral("Descomprimir fichero");
    std::vector<std::unique_ptr<platform::FileLock>> cerrojos;
    std::vector<FicheroRestaurado> hechos;
    bool correcto = true;
    for (const Preparado& p : m_colPreparados) {
        correcto =
            platform::guardedRun(
                titulo,
                [&] {
                    std::unique_ptr<platform::FileLock> cerrojo;
                    if (!archivos::bloquearExclusivo(p.strDestino, cerrojo, strIdioma)) {
                        correcto = false;
                        return;
                    }
                    // The call can succeed without handing back a lock, so only a real one is
                    // kept.
                    if (cerrojo) cerrojos.push_back(std::move(cerrojo));
                    // Looked at again under the lock: what the preview took its time
                    // over may have been replaced by a link meanwhile.
                    if (archivos::existeNombre(p.strDestino) && !archivos::esFicheroCorriente(p.strDestino)) {
                        platform::showInformation(
                            QStringLiteral("KVO"),
                            strTextoCopia(TextoCopia::NoEsFicheroCorriente, strIdioma).arg(p.strDestino));
                        correcto = false;
                        return;
                    }
                    // An empty strCopiaSeguridad means that the target did not exist before.
                    // booDevolver relies on this to decide between deleting the file and bringing
                    // back its old content.
                    FicheroRestaurado hecho{p.strDestino, QString()};
                    if (booExisteArchivo(p.strDestino)) {
                        // A write a dead writer left half done in the old file is
                        // undone first: its journal must not outlive the file and be
                        // played into the restored one.
                        const platform::DatabaseError recuperacion =
                            platform::Database::recoverInterruptedWrite(p.strDestino);
                        if (recuperacion.isError()) throw FalloCopia(recuperacion.description());
                        // A journal that still has content after the recovery means the file
                        // cannot be replaced now; going on would leave that journal beside the
                        // restored file.
                        if (archivos::tamano(p.strDestino + QStringLiteral("-journal")) > 0)
                            throw FalloCopia(strTextoCopia(TextoCopia::FicheroEnUso, strIdioma).arg(p.strDestino));
                        if (!booCopiaSeguridadDe(p.strDestino, hecho.strCopiaSeguridad)) {
                            correcto = false;
                            return;
                        }
                    }
                    // An empty string means success; anything else is the reason for the failure.
                    // The prepared file takes the target's name in a single rename, so the target
                    // is not written piece by piece.
                    const QString motivo = archivos::renombrarEncima(p.strPreparado, p.strDestino);
                    if (!motivo.isEmpty()) {
                        // The file stays as it was, and its safety copy may
                        // be a second name of it: it must not follow the
                        // file's later changes as if it were a copy.
                        if (!hecho.strCopiaSeguridad.isEmpty()) QFile::remove(hecho.strCopiaSeguridad);
                        throw FalloCopia(p.strDestino + QStringLiteral(": ") + motivo);
                    }
                    // Recorded only after the rename, so the rollback touches nothing that was not
                    // replaced. If the third of three targets fails, hechos holds two entries, and
                    // the second is put back before the first.
                    hechos.push_back(hecho);
                }) &&
            correcto;
        if (!correcto) break;
    }
    if (correcto) {
        // Handing the list over is what makes a later booDeshacerRestauracion possible.
        m_colRestaurados = std::move(hechos);
        return true;
    }
    for (auto i = hechos.rbegin(); i != hechos.rend(); ++i) booDevolver(*i);
    return false;
}

// Takes no lock itself: both callers hold one on the target. The safety copy is copied to a
// neighbour which is then renamed over the target, so the copy itself stays in place and the
// target is not left half written if the copying fails.
bool clsGestorCopiaSeguridad::booDevolver(const FicheroRestaurado& p_Fichero) {
    QString motivo;
    if (p_Fichero.strCopiaSeguridad.isEmpty()) {
        // A failed removal matters only if the file is still there; one that is already gone is
        // the wanted state.
        if (!QFile::remove(p_Fichero.strDestino) && QFileInfo::exists(p_Fichero.strDestino))
            motivo = QStringLiteral("No se puede borrar");
    } else {
        const QString vecino = archivos::crearVecino(p_Fichero.strDestino);
        motivo = vecino.isEmpty() ? QStringLiteral("No se puede escribir en la carpeta")
                                  : archivos::copiarEntero(p_Fichero.strCopiaSeguridad, vecino);
        if (motivo.isEmpty()) motivo = archivos::renombrarEncima(vecino, p_Fichero.strDestino);
        // Whichever step failed, the neighbour must not remain in the data folder.
        if (!motivo.isEmpty() && !vecino.isEmpty()) QFile::remove(vecino);
    }
    if (motivo.isEmpty()) return true;
    platform::showCritical(
        QStringLiteral("KVO"),
        strTextoCopia(TextoCopia::NoDevuelto, strIdioma).arg(p_Fichero.strDestino, p_Fichero.strCopiaSeguridad) +
            QStringLiteral("\r\n") + motivo);
    return false;
}

// Carries on after a target that cannot be locked or put back, so one failure does not hold up the
// others. Each lock lasts for one turn of the loop.
bool clsGestorCopiaSeguridad::booDeshacerRestauracion() {
    bool correcto = true;
    for (auto i = m_colRestaurados.rbegin(); i != m_colRestaurados.rend(); ++i) {
        std::unique_ptr<platform::FileLock> cerrojo;
        if (!archivos::bloquearExclusivo(i->strDestino, cerrojo, strIdioma)) {
            correcto = false;
            continue;
        }
        if (!booDevolver(*i)) correcto = false;
    }
    // After a partial failure the whole list is kept and another call repeats every entry. That
    // works for entries already put back: a file deleted earlier counts as done, and one with a
    // safety copy is written from it again.
    if (correcto) m_colRestaurados.clear();
    return correcto;
}

// The safety copy "<folder>/_bak/<base name><n>.BAK", n the smallest number
// not taken.
bool clsGestorCopiaSeguridad::booCopiaSeguridadDe(const QString& p_strDestino, QString& p_strCopia) {
    return platform::guardedRun(QStringLiteral("Descomprimir fichero"), [&] {
        const QString carpeta =
            platform::resolvePath(platform::joinPath(BFG_FIC::strExtraerRuta(p_strDestino), QStringLiteral("_bak")));
        CrearCarpeta(carpeta);
        // A link in the folder's place could send the copy of the taxpayers'
        // data anywhere another user chose.
        const QFileInfo infoCarpeta(carpeta);
        // QFileInfo::isDir follows links and is true for a link to a folder, so the link has to be
        // tested for separately. This is also where a folder that CrearCarpeta could not create is
        // noticed, since that call returns nothing.
        if (infoCarpeta.isSymLink() || !infoCarpeta.isDir())
            throw FalloCopia(QStringLiteral("No se puede usar la carpeta de las copias ") + carpeta +
                             QStringLiteral(": es un enlace o no es una carpeta."));
        const QString base = strExtraerNombreBase(p_strDestino);
        int n = 1;
        // Reads n by reference, so each call gives the name for the current number, and after the
        // loop the free one. For DATOS.KVO with DATOS1.BAK and DATOS3.BAK taken, the result is
        // DATOS2.BAK.
        auto nombre = [&] { return platform::joinPath(carpeta, base + QString::number(n) + QStringLiteral(".BAK")); };
        // A name taken by anything, a link pointing nowhere included.
        while (n <= kMaximoCopias && (archivos::existeNombre(nombre()) || !platform::findExisting(nombre()).isEmpty()))
            ++n;
        if (n > kMaximoCopias)
            throw FalloCopia(QStringLiteral("No queda ningún número libre para la copia de ") + p_strDestino +
                             QStringLiteral(" en ") + carpeta);
        const QString motivo = archivos::copiaDeSeguridad(p_strDestino, nombre());
        if (!motivo.isEmpty()) throw FalloCopia(nombre() + QStringLiteral(": ") + motivo);
        p_strCopia = nombre();
    });
}

// A blank path counts as missing. QFileInfo::exists follows links, so a link pointing nowhere
// counts as missing here too.
bool clsGestorCopiaSeguridad::booExisteArchivo(const QString& p_strRuta) {
    if (platform::trimBlanks(p_strRuta).isEmpty()) return false;
    return QFileInfo::exists(p_strRuta);
}

// Cuts the name at its last dot. The position counts from 1 and 0 means no dot: in DATOS.KVO it is
// 6, and left(5) gives DATOS. A name such as .KVO gives an empty base, so its first safety copy
// would be called 1.BAK.
QString clsGestorCopiaSeguridad::strExtraerNombreBase(const QString& p_strRuta) {
    QString base;
    platform::guardedRun(QStringLiteral("Extraer nombre base"), [&] {
        const QString nombre = BFG_FIC::strExtraerNombreFichero(platform::trimBlanks(p_strRuta));
        const std::int32_t punto = BFG_STR::strBurcarCaracterDesdeElFinal(nombre, QStringLiteral("."));
        if (punto == 0)
            base = nombre;
        else if (punto == 1)
            base.clear();
        else
            base = platform::trimBlanks(nombre.left(punto - 1));
    });
    return base;
}

void clsGestorCopiaSeguridad::CrearCarpeta(const QString& p_strCarpeta) { BFG_FIC::booCrearCarpeta(p_strCarpeta); }

// Type 1 looks for a table and type 2 for a query; with another type the answer is false. False
// also comes back when the database cannot be opened, so it does not prove that the name is
// absent.
bool clsGestorCopiaSeguridad::booComprobarBaseDatos(const QString& p_strBaseDatos, std::int32_t p_intTipo,
                                                    const QString& p_strNombre) {
    const QString titulo = QStringLiteral("Comprobar Base de Datos");
    return platform::guardedStep(titulo, false, [&] {
        platform::Database base;
        if (!base.open(p_strBaseDatos, true, true)) throw FalloCopia(base.lastError().description());
        bool existe = false;
        if (p_intTipo == 1)
            existe = FuncBaseDatos::booExisteTabla(base, p_strNombre);
        else if (p_intTipo == 2)
            existe = BFG_BAS::booExisteConsulta(base, p_strNombre);
        base.close();
        return existe;
    });
}

// Deletes the neighbours still waiting under their temporary names. Those already renamed over
// their targets no longer exist under that name, so the call does no harm after a successful
// replacement, but made before booReemplazarFicheros it would leave nothing to put in place.
void clsGestorCopiaSeguridad::DescartarPreparados() {
    for (const Preparado& p : m_colPreparados) QFile::remove(p.strPreparado);
    m_colPreparados.clear();
}

}  // namespace backupmgr
