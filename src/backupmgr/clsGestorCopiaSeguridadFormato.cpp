// The backup file: writing it, reading its header back, cutting its images
// out and verifying it.
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "backupmgr/ArchivosCopia.h"
#include "backupmgr/FalloCopia.h"
#include "backupmgr/TextosCopia.h"

#include "extlibs/clsCompresorPkwareDcl.h"
#include "extlibs/clsFicTemporal.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TempFileName.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextTrim.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace backupmgr {
namespace {

// Writes the backup file, reads its header back and walks its images, either to compare them with
// the sources or to restore them. booCrearFicheroCopia turns m_colCabeceras into the header and
// appends the body. The way back starts with booRecuperarCabeceras, which refills that list with
// checked entries and resolved targets, and goes on with booRecomponerFicheros, which depends on
// those targets and on the order of the entries. Work files made on the way are listed in
// m_colTemporales until BorrarTemporales removes them.
constexpr int kLongitudLinea1 = 118;
constexpr int kLongitudEntrada = 63;
// The six-character count field could say 999999; this cap refuses such a count before any entry
// line is read.
constexpr int kMaximoFicheros = 32767;
// Two files are compared in blocks of 65536 bytes, so memory use does not grow with their size.
constexpr qint64 kBloqueComparacion = 1 << 16;

const QByteArray kFinLinea("\r\n");

// A field's number: digits only once the blanks are off; nullopt otherwise.
std::optional<std::int64_t> numero(const QString& p_strCampo) {
    const QString cifras = platform::trimBlanks(p_strCampo);
    // Ten digits is the widest numeric field, the header length, and fits easily in 64 bits. Signs
    // are refused below, so the sizes and offsets built from these numbers cannot be negative.
    if (cifras.isEmpty() || cifras.size() > 10) return std::nullopt;
    for (const QChar c : cifras)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return cifras.toLongLong();
}

// One name of a header: no separators beyond the sub-folder's own levels,
// no level "." or "..", nothing absolute, no control character.
bool booNombreSeguro(const QString& p_strSubRuta, const QString& p_strNombre) {
    for (const QString& texto : {p_strSubRuta, p_strNombre})
        for (const QChar c : texto)
            if (c.unicode() < 0x20 || c == QLatin1Char(':')) return false;
    const QString nombre = platform::trimBlanks(p_strNombre);
    // Trimmed first, so a name field of 15 blanks counts as empty and is refused.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    // Separators are made uniform before the split, so that a level ".." is found whichever slash
    // surrounds it. Empty levels are skipped: "a//b" is judged as "a" and "b".
    const QString sub = platform::toSlashes(platform::trimBlanks(p_strSubRuta));
    if (sub.startsWith(QLatin1Char('/'))) return false;
    for (const QString& nivel : sub.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (nivel == QLatin1String(".") || nivel == QLatin1String("..")) return false;
    return true;
}

// A sub-folder as the list of files compares it: slashes, no blanks or
// separators around.
QString subRutaNormal(const QString& p_strSubRuta) {
    // Applied to both sides of a comparison, so "/Datos/" and "Datos" followed by padding are the
    // same sub-folder.
    QString sub = platform::toSlashes(platform::trimBlanks(p_strSubRuta));
    while (sub.startsWith(QLatin1Char('/'))) sub.remove(0, 1);
    while (sub.endsWith(QLatin1Char('/'))) sub.chop(1);
    return sub;
}

bool booDentroDe(const QString& p_strRuta, const QString& p_strCarpeta) {
    // The canonical path is empty when the folder does not exist, so a missing base folder refuses
    // every target.
    const QString carpeta = QFileInfo(p_strCarpeta).canonicalFilePath();
    if (carpeta.isEmpty()) return false;
    // The target's nearest existing folder decides, links resolved.
    QString nivel = QFileInfo(p_strRuta).absolutePath();
    // Climbs until a folder exists: with only /w present, /w/a/b/f.dat is judged by /w. The root
    // is its own parent, and the test inside the loop stops there.
    while (!QFileInfo::exists(nivel)) {
        const QString arriba = QFileInfo(nivel).absolutePath();
        if (arriba == nivel) return false;
        nivel = arriba;
    }
    const QString real = QFileInfo(nivel).canonicalFilePath();
    // The slash added to the folder keeps /w/datos2 from passing as part of /w/datos; a folder
    // that already ends in one, such as the root, gets no second.
    return real == carpeta ||
           real.startsWith(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
}

}  // namespace

// Gives exactly p_lngAncho characters, which the fixed columns of the header depend on: with a
// width of 5, "abc" gains two blanks and "abcdef" becomes "abcde". The cut is silent, so lengths
// must be checked beforehand, as booSalvar does for names and sizes. A negative width gives an
// empty text.
QString clsGestorCopiaSeguridad::strAjustar(const QString& p_strTexto, std::int32_t p_lngAncho) {
    QString resultado;
    platform::guardedRun(QStringLiteral("Ajustar"), [&] {
        resultado = platform::trimBlanks(p_strTexto);
        if (resultado.size() < p_lngAncho)
            resultado += QString(p_lngAncho - resultado.size(), QLatin1Char(' '));
        else
            resultado.truncate(std::max<std::int32_t>(p_lngAncho, 0));
    });
    return resultado;
}

// Joins two parts with one "/" between them. The original upper-cased
// both; on this platform that would name another file, so the parts keep
// their spelling and the existing file is found without regard to case.
QString clsGestorCopiaSeguridad::strComponerRutaCopia(const QString& p_strPrimera, const QString& p_strSegunda) {
    QString ruta;
    platform::guardedRun(QStringLiteral("Componer Ruta"), [&] {
        QString a = platform::toSlashes(platform::trimBlanks(p_strPrimera));
        // An empty first part becomes "/", so joining it with "datos.mdb" gives "/datos.mdb".
        // Callers either join that again, which drops the slash, or remove it themselves.
        if (!a.endsWith(QLatin1Char('/'))) a += QLatin1Char('/');
        QString b = platform::toSlashes(platform::trimBlanks(p_strSegunda));
        if (b.startsWith(QLatin1Char('/'))) b.remove(0, 1);
        ruta = a + b;
    });
    return ruta;
}

QString clsGestorCopiaSeguridad::strRutaFichero(const QString& p_strSubRuta, const QString& p_strNombre) const {
    // The inner join may start with a slash when the sub-folder is empty; the outer join removes
    // it, which keeps the result below strRuta.
    return platform::resolvePath(strComponerRutaCopia(strRuta, strComponerRutaCopia(p_strSubRuta, p_strNombre)));
}

bool clsGestorCopiaSeguridad::booRellenarCabecera(const QString& p_strSubRuta, const QString& p_strNombre,
                                                  std::int64_t p_lngTamComp, std::int64_t p_lngTamOrig) {
    return platform::guardedRun(QStringLiteral("Rellenar cabeceras"), [&] {
        Cabecera c;
        // strDestino stays empty in an entry made here. Only booRecuperarCabeceras fills it, so
        // the header has to be read back before booRecomponerFicheros can use the list.
        c.SUBRUTINA = p_strSubRuta;
        c.NOMBRE = p_strNombre;
        c.TAMCOMP = QString::number(p_lngTamComp);
        c.TAMORIG = QString::number(p_lngTamOrig);
        c.lngTamComp = p_lngTamComp;
        c.lngTamOrig = p_lngTamOrig;
        m_colCabeceras.push_back(std::move(c));
    });
}

bool clsGestorCopiaSeguridad::booAgregarFicheroBinario(const QString& p_strCuerpo, const QString& p_strImagen) {
    return platform::guardedRun(QStringLiteral("Agregar fichero binario"), [&] {
        QFile imagen(p_strImagen);
        QFile cuerpo(p_strCuerpo);
        if (!imagen.open(QIODevice::ReadOnly)) throw FalloCopia(imagen.errorString());
        if (!cuerpo.open(QIODevice::WriteOnly | QIODevice::Append)) throw FalloCopia(cuerpo.errorString());
        // The flush is part of the test because a write still in the buffer can fail only then. An
        // error on the body side picks the message; without one the image is taken as the side
        // that failed.
        if (!archivos::copiarBloques(imagen, cuerpo, imagen.size()) || !cuerpo.flush())
            throw FalloCopia(cuerpo.error() != QFileDevice::NoError ? archivos::motivoNoEscrito(cuerpo, strIdioma)
                                                                    : imagen.errorString());
    });
}

bool clsGestorCopiaSeguridad::booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen) {
    return platform::guardedRun(QStringLiteral("Concatenar Ficheros"), [&] {
        QFile origen(p_strOrigen);
        QFile destino(p_strDestino);
        if (!origen.open(QIODevice::ReadOnly)) throw FalloCopia(origen.errorString());
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Append)) throw FalloCopia(destino.errorString());
        // The flush must come before the fsync below, which can only push out what has already
        // left the program's own buffer.
        if (!archivos::copiarBloques(origen, destino, origen.size()) || !destino.flush())
            throw FalloCopia(destino.error() != QFileDevice::NoError ? archivos::motivoNoEscrito(destino, strIdioma)
                                                                     : origen.errorString());
        // The file is renamed over the user's file next: it must be on disk.
        if (::fsync(destino.handle()) != 0) {
            // Copied at once, since later calls may overwrite errno.
            const int error = errno;
            throw FalloCopia(error == ENOSPC ? archivos::motivoNoEscrito(destino, strIdioma)
                                             : QString::fromLocal8Bit(std::strerror(error)));
        }
    });
}

bool clsGestorCopiaSeguridad::booCrearFicheroCopia(const QString& p_strCuerpo, const QString& p_strDestino) {
    if (platform::trimBlanks(p_strDestino).isEmpty()) return false;
    const bool escrita = platform::guardedRun(QStringLiteral("Crear fichero"), [&] {
        QFile destino(p_strDestino);
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw FalloCopia(destino.errorString());
        const QDateTime ahora = QDateTime::currentDateTime();
        QString linea1 = QString(10, QLatin1Char(' ')) + strAjustar(strClave, 40) +
                         strAjustar(ahora.date().toString(QStringLiteral("dd/MM/yyyy")), 12) +
                         strAjustar(ahora.time().toString(QStringLiteral("HH:mm:ss")), 10) +
                         strAjustar(QStringLiteral("Comentario"), 40) +
                         strAjustar(QString::number(m_colFicheros.size()), 6);
        QByteArray cabecera = platform::encode(linea1) + kFinLinea;
        for (const Cabecera& c : m_colCabeceras)
            cabecera += platform::encode(strAjustar(c.SUBRUTINA, 30) + strAjustar(c.NOMBRE, 15) +
                                         strAjustar(c.TAMCOMP, 9) + strAjustar(c.TAMORIG, 9)) +
                        kFinLinea;
        // The header's length goes over its first ten bytes, which were
        // written as blanks for it.
        const QByteArray longitud = platform::encode(strAjustar(QString::number(cabecera.size()), 10));
        // Ten bytes replace ten bytes, so the size just counted stays true. For two files it is
        // 120 + 2 * 65 = 250, written as "250" and seven blanks.
        cabecera.replace(0, 10, longitud);
        if (destino.write(cabecera) != cabecera.size() || !destino.flush())
            throw FalloCopia(archivos::motivoNoEscrito(destino, strIdioma));
    });
    if (!escrita) return false;
    // The header's QFile ended with the lambda above, so the header is flushed and closed before
    // the body is appended, and the first image starts right at the header length.
    return booConcatenarFicheros(p_strDestino, p_strCuerpo);
}

// Limits a header to the files the caller registered. Both sides are trimmed, which undoes the
// padding of the fields, and letter case is ignored.
bool clsGestorCopiaSeguridad::booEsFicheroDeTrabajo(const QString& p_strSubRuta, const QString& p_strNombre) const {
    const QString sub = subRutaNormal(p_strSubRuta);
    const QString nombre = platform::trimBlanks(p_strNombre);
    for (const Fichero& f : m_colFicheros)
        if (subRutaNormal(f.SUBRUTINA).compare(sub, Qt::CaseInsensitive) == 0 &&
            platform::trimBlanks(f.NOMBRE).compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Reads and checks the header, leaving its verdict in fallo and choosing the message after the
// file is closed. Entries collect in a local list and reach m_colCabeceras only when the whole
// header has passed. They are appended there, so the caller must empty the list first.
bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const QString& p_strCopia) {
    const QString titulo = QStringLiteral("Recuperar cabeceras");
    enum class Fallo { Ninguno, Clave, Danada, Ajeno };
    Fallo fallo = Fallo::Ninguno;
    QString motivo;
    QString ajeno;
    const bool leida = platform::guardedRun(titulo, [&] {
        QFile copia(p_strCopia);
        QString linea1;
        QByteArray bytes;
        if (!copia.open(QIODevice::ReadOnly)) {
            // Nothing read gives an empty key, so the key message follows.
            fallo = Fallo::Clave;
            throw FalloCopia(copia.errorString());
        }
        const std::int64_t tamanoCopia = copia.size();
        // A file shorter than 120 bytes just gives fewer; the position of the line end then shows
        // it as damaged, unless the key has already failed.
        bytes = copia.read(kLongitudLinea1 + 2);
        const qsizetype finLinea = bytes.indexOf(kFinLinea);
        linea1 = platform::decode(finLinea >= 0 ? bytes.left(finLinea) : bytes);

        // The key is tested before the layout, so a file of another kind gets the key message
        // instead of being called damaged. strClave is not trimmed here and must come without
        // outer blanks and within 40 characters, or it will not match what was written.
        if (platform::upperCase(platform::trimBlanks(linea1.mid(10, 40))) != platform::upperCase(strClave)) {
            fallo = Fallo::Clave;
            return;
        }
        // From here on a bare return means a damaged backup, with motivo as the reason. Only the
        // last statement of the lambda sets Ninguno, so a new check needs no more than a return.
        fallo = Fallo::Danada;
        motivo = strTextoCopia(TextoCopia::MotivoCabecera, strIdioma);
        if (finLinea != kLongitudLinea1) return;
        const auto ficheros = numero(linea1.right(6));
        const auto longitud = numero(linea1.left(10));
        if (!ficheros || !longitud || *ficheros > kMaximoFicheros) return;
        if (*ficheros == 0) {
            motivo = strTextoCopia(TextoCopia::MotivoVacia, strIdioma);
            return;
        }
        // Length and count must confirm each other: two files require exactly 120 + 2 * 65 = 250.
        if (*longitud != (kLongitudLinea1 + 2) + (kLongitudEntrada + 2) * *ficheros) return;
        if (tamanoCopia < *longitud) {
            motivo = strTextoCopia(TextoCopia::MotivoIncompleta, strIdioma);
            return;
        }
        std::vector<Cabecera> leidas;
        std::int64_t datos = 0;
        for (std::int64_t i = 0; i < *ficheros; ++i) {
            const QByteArray linea = copia.read(kLongitudEntrada + 2);
            // A short line, or one whose CR LF is out of place, means the columns cannot be relied
            // on.
            if (linea.size() != kLongitudEntrada + 2 || !linea.endsWith(kFinLinea)) return;
            const QString texto = platform::decode(linea.left(kLongitudEntrada));
            Cabecera c;
            c.SUBRUTINA = texto.mid(0, 30);
            c.NOMBRE = texto.mid(30, 15);
            c.TAMCOMP = texto.mid(45, 9);
            c.TAMORIG = texto.right(9);
            const auto comp = numero(c.TAMCOMP);
            const auto orig = numero(c.TAMORIG);
            if (!comp || !orig) return;
            c.lngTamComp = *comp;
            c.lngTamOrig = *orig;
            // Cannot overflow: 32767 sizes of at most 999999999 add up to about 3.3e13.
            datos += c.lngTamComp;
            // The form of the name is tested as well as its presence in the caller's list, and
            // both tests come before a path is built for use.
            if (!booNombreSeguro(c.SUBRUTINA, c.NOMBRE) || !booEsFicheroDeTrabajo(c.SUBRUTINA, c.NOMBRE)) {
                ajeno = platform::trimBlanks(strComponerRutaCopia(c.SUBRUTINA, c.NOMBRE));
                // The join puts a slash before a name without a sub-folder; it is dropped so that
                // the message shows the plain name.
                if (ajeno.startsWith(QLatin1Char('/')) && platform::trimBlanks(c.SUBRUTINA).isEmpty())
                    ajeno.remove(0, 1);
                fallo = Fallo::Ajeno;
                return;
            }
            c.strDestino = strRutaFichero(c.SUBRUTINA, c.NOMBRE);
            // The earlier tests see only the text of the name. This one follows links, which could
            // lead a harmless-looking sub-folder out of strRuta.
            if (!booDentroDe(c.strDestino, strRuta)) {
                ajeno = c.strDestino;
                fallo = Fallo::Ajeno;
                return;
            }
            leidas.push_back(std::move(c));
        }
        // Every image must lie inside the file.
        if (*longitud + datos > tamanoCopia) {
            // With a header of 250 bytes and images of 1000 and 500, the file needs at least 1750.
            // Bytes after the last image are not refused.
            motivo = strTextoCopia(TextoCopia::MotivoIncompleta, strIdioma);
            return;
        }
        for (Cabecera& c : leidas) m_colCabeceras.push_back(std::move(c));
        fallo = Fallo::Ninguno;
    });
    // Reached by a failure thrown before a cause was noted; one thrown later goes on to the
    // message of the cause noted by then.
    if (!leida && fallo == Fallo::Ninguno) return false;
    switch (fallo) {
    case Fallo::Ninguno: return true;
    case Fallo::Clave:
        platform::showInformation(QStringLiteral("Restaurar copia de seguridad"),
                                  QStringLiteral("La clave no coincide con la de ésta copia de ") +
                                      QStringLiteral("seguridad (") + strClave + QStringLiteral(")"));
        return false;
    case Fallo::Danada:
        platform::showInformation(QStringLiteral("KVO"),
                                  strTextoCopia(TextoCopia::CopiaDanada, strIdioma).arg(p_strCopia, motivo));
        return false;
    case Fallo::Ajeno:
        platform::showInformation(QStringLiteral("KVO"),
                                  strTextoCopia(TextoCopia::FicheroAjeno, strIdioma).arg(p_strCopia, ajeno));
        return false;
    }
    return false;
}

// When verifying, compares each image with the file at its target and writes nothing. When
// restoring, prepares the images one by one and replaces the targets only after the loop. A
// preview turned down sets p_booCancelado and still returns true.
bool clsGestorCopiaSeguridad::booRecomponerFicheros(const QString& p_strCopia, bool p_booVerificar,
                                                    bool& p_booCancelado) {
    const QString titulo = QStringLiteral("Recomponer ficheros");
    p_booCancelado = false;
    bool correcto = true;
    QFile copia(p_strCopia);
    correcto = platform::guardedRun(titulo, [&] {
        if (!copia.open(QIODevice::ReadOnly)) throw FalloCopia(copia.errorString());
        // The entries are already in m_colCabeceras; only the header length is needed again, as
        // the offset of the first image.
        const auto longitud = numero(QString::fromLatin1(copia.read(10)));
        if (!longitud || !copia.seek(*longitud)) throw FalloCopia(copia.errorString());
    });
    for (const Cabecera& c : m_colCabeceras) {
        if (!correcto || p_booCancelado) break;
        const QString& destino = c.strDestino;
        if (p_booVerificar) {
            const qint64 inicio = copia.pos();
            // The seek places the next image by its stored size, however many bytes the expansion
            // consumed: from 250, an image of 1000 puts the next at 1250.
            correcto = booCompararBD(copia, c.lngTamComp, destino, c.lngTamOrig) && copia.seek(inicio + c.lngTamComp);
            continue;
        }
        QString imagen;
        correcto = platform::guardedRun(titulo, [&] {
            imagen = strCrearTemporal();
            if (imagen.isEmpty())
                throw FalloCopia(QStringLiteral("No se puede crear un fichero temporal en ") + platform::tempFolder());
            QFile trozo(imagen);
            if (!platform::openWorkFileForWriting(trozo)) throw FalloCopia(trozo.errorString());
            // Copying lngTamComp bytes leaves copia at the next image, so this mode needs no seek.
            // When the work file shows no error, the backup itself is reported as incomplete.
            if (!archivos::copiarBloques(copia, trozo, c.lngTamComp) || !trozo.flush())
                throw FalloCopia(trozo.error() != QFileDevice::NoError
                                     ? trozo.errorString()
                                     : strTextoCopia(TextoCopia::CopiaDanada, strIdioma)
                                           .arg(p_strCopia, strTextoCopia(TextoCopia::MotivoIncompleta, strIdioma)));
        });
        if (!correcto) break;
        // The image is expanded beside its target while the preview copy
        // is extracted, checked and shown: once the user accepts, the
        // target's copy is ready or nearly so.
        archivos::ExpansionVecina expansion(imagen, destino, c.lngTamOrig);
        // Tells apart the two meanings of a false answer: an error makes the result false, a
        // refusal only cancels. Either one ends the loop at its next test.
        bool fallo = false;
        if (!booAceptarContenido(p_strCopia, imagen, c.lngTamOrig, fallo)) {
            if (fallo) correcto = false;
            // A preview turned down restores nothing at all.
            else
                p_booCancelado = true;
            continue;
        }
        correcto = booDescomprimirFichero(destino, imagen, c.lngTamOrig, &expansion);
    }
    copia.close();
    if (!p_booVerificar) {
        // Waits until the last image has been accepted and prepared, so a refusal at the third
        // file leaves the first two targets as they were.
        if (correcto && !p_booCancelado) correcto = booReemplazarFicheros();
        DescartarPreparados();
    }
    return correcto;
}

bool clsGestorCopiaSeguridad::booExtraerImagen(const QString& p_strImagen, const QString& p_strDestino,
                                               std::int64_t p_lngTamOrig, bool p_booBorrador) {
    return platform::guardedStep(QStringLiteral("Descomprimir fichero"), false, [&] {
        return archivos::expandirImagen(p_strImagen, p_strDestino, p_lngTamOrig, p_booBorrador);
    });
}

// The image is expanded as it is read from the backup file and compared
// with the source piece by piece: the same answer as extracting it into a
// work file and comparing the two files, without writing the data again.
bool clsGestorCopiaSeguridad::booCompararBD(QIODevice& p_Copia, std::int64_t p_lngTamComp, const QString& p_strFuente,
                                            std::int64_t p_lngTamOrig) {
    return platform::guardedStep(QStringLiteral("CompararBD"), false, [&] {
        QFile fuente(p_strFuente);
        if (!fuente.open(QIODevice::ReadOnly)) throw FalloCopia(fuente.errorString());
        // Checked first because the comparison below covers only the bytes the image yields; a
        // longer source with the same beginning must not pass.
        if (fuente.size() != p_lngTamOrig) return false;
        std::int64_t restante = p_lngTamComp;
        const dcl::ReadFn leer = [&](std::uint8_t* p_Datos, std::size_t p_lngCuantos) -> std::ptrdiff_t {
            // Never asks for more than is left of this image, so the expansion cannot read into
            // the next one. Zero marks the end of the image, while a read that brings nothing
            // before that is an error.
            const qint64 k = std::min<std::int64_t>(restante, static_cast<std::int64_t>(p_lngCuantos));
            if (k == 0) return 0;
            const qint64 leidos = p_Copia.read(reinterpret_cast<char*>(p_Datos), k);
            if (leidos <= 0) return -1;
            restante -= leidos;
            return static_cast<std::ptrdiff_t>(leidos);
        };
        QByteArray original;
        const dcl::WriteFn comparar = [&](const std::uint8_t* p_Datos, std::size_t p_lngCuantos) {
            // The source is read in step with the expansion, so each piece meets the bytes at the
            // same offset. The first difference or short read returns false.
            original.resize(static_cast<qsizetype>(p_lngCuantos));
            return fuente.read(original.data(), original.size()) == original.size() &&
                   std::memcmp(original.constData(), p_Datos, p_lngCuantos) == 0;
        };
        std::size_t expandidos = 0;
        const dcl::Result resultado = dcl::explode(leer, static_cast<std::size_t>(p_lngTamOrig), comparar, expandidos);
        // The count is checked as well as the result, because an image that ended early would have
        // matched as far as it went.
        return resultado == dcl::Result::Ok && static_cast<std::int64_t>(expandidos) == p_lngTamOrig;
    });
}

bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const QString& p_strCopia) {
    return platform::guardedStep(QStringLiteral("Comprobar Copia Seguridad"), false, [&] {
        // The entries gathered while writing are dropped, so the verification relies on the header
        // as it stands in the file and on the targets resolved from it.
        m_colCabeceras.clear();
        if (!booRecuperarCabeceras(p_strCopia)) return false;
        bool cancelado = false;
        return booRecomponerFicheros(p_strCopia, true, cancelado);
    });
}

bool clsGestorCopiaSeguridad::booCompararFicheros(const QString& p_strA, const QString& p_strB) {
    return platform::guardedStep(QStringLiteral("Comparar Ficheros"), false, [&] {
        const std::int64_t tamanoA = archivos::tamano(p_strA);
        // A negative size means the file could not be measured, so two missing files do not count
        // as equal.
        if (tamanoA < 0 || tamanoA != archivos::tamano(p_strB)) return false;
        QFile a(p_strA);
        QFile b(p_strB);
        if (!a.open(QIODevice::ReadOnly)) throw FalloCopia(a.errorString());
        if (!b.open(QIODevice::ReadOnly)) throw FalloCopia(b.errorString());
        for (std::int64_t resto = tamanoA; resto > 0;) {
            // The last block is the remainder: 150000 bytes are read as 65536, 65536 and 18928.
            const qint64 k = std::min<qint64>(resto, kBloqueComparacion);
            const QByteArray bloqueA = a.read(k);
            const QByteArray bloqueB = b.read(k);
            // A short read is thrown as a failure, not returned as a difference, since the sizes
            // were equal at the start.
            if (bloqueA.size() != k || bloqueB.size() != k) throw FalloCopia(a.errorString());
            if (bloqueA != bloqueB) return false;
            resto -= k;
        }
        return true;
    });
}

bool clsGestorCopiaSeguridad::booBorrarFichero(const QString& p_strFichero) {
    // Adds the owner's write permission to those the file has. Only the removal decides the
    // result, which is false for a file that does not exist.
    QFile::setPermissions(p_strFichero, QFile::permissions(p_strFichero) | QFile::WriteOwner);
    return QFile::remove(p_strFichero);
}

QString clsGestorCopiaSeguridad::strCrearTemporal() {
    const QString ruta = clsFicTemporal().strCrear();
    // Listed as soon as it exists, so that it is removed even if the step that asked for it fails.
    // An empty path is left for the caller to test.
    if (!ruta.isEmpty()) m_colTemporales << ruta;
    return ruta;
}

void clsGestorCopiaSeguridad::BorrarTemporales() {
    for (const QString& ruta : std::as_const(m_colTemporales)) {
        // An open of a work file as a database left its lock file beside it.
        const QString cerrojo = platform::Database::lockFilePath(ruta);
        QFile::remove(ruta);
        QFile::remove(cerrojo);
    }
    // Emptied even if a removal failed, so there is no second attempt, and calling this again, as
    // the destructor does, has nothing left to do.
    m_colTemporales.clear();
}

}  // namespace backupmgr
