/*
 * Packs files into one container file and extracts them again. An entry is a nine-digit length, a
 * blank, an index line of that length ending in CR LF, and then the file's raw bytes; the next
 * entry follows at once. There is no central directory, so the list in memory is built by walking
 * the entries from the first byte, and it is rebuilt after an append. Opening or creating a
 * container sets the name that appending and extracting require. The container file is opened
 * afresh for each operation and not kept open in between.
 */
#include "filemgr/clsFicheroMultiple.h"

#include "filemgr/B_FICHEROS_ESPECIALES.h"
#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "common/BFG_FIC.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextTrim.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace filemgr {

namespace {

using B_FICHEROS_ESPECIALES::booDescomponerRegistroEspecial;
using B_FICHEROS_ESPECIALES::strComponerRegistroEspecial;

// Bytes moved per read and write. The block size affects memory and the number of calls, not the
// bytes copied.
constexpr qint64 kBloqueAgregar = 5000;
constexpr qint64 kBloqueExtraer = 10000;
// The index part before the record: nine digits and a blank.
constexpr qint64 kCabecera = 10;
// The largest number nine digits can show. A longer index line would need a tenth digit and break
// the fixed ten-byte header.
constexpr qint64 kMaxLongitudIndice = 999999999;
// What a file of 1 to this many bytes cannot hold: an index line and
// anything after it.
constexpr qint64 kMinimoContenedor = 12;

QString strTextoEntrada(std::int32_t p_lngEntrada) {
    return QStringLiteral("La entrada ") + QString::number(p_lngEntrada) + QStringLiteral(" del contenedor");
}

// Used when the file ends before the entry does; FalloEntradaNoValida is for bytes that are there
// but do not form an index. Both are marked noreturn, so the checks that call them need no return
// and the code after them can rely on the condition.
[[noreturn]] void FalloEntradaIncompleta(std::int32_t p_lngEntrada) {
    throw FalloFicheros(strTextoEntrada(p_lngEntrada) + QStringLiteral(" está incompleta: el fichero acaba antes."));
}

[[noreturn]] void FalloEntradaNoValida(std::int32_t p_lngEntrada) {
    throw FalloFicheros(strTextoEntrada(p_lngEntrada) + QStringLiteral(" no tiene un índice válido."));
}

// A whole number of plain digits (at most 18, so it fits); nullopt for
// anything else.
std::optional<qint64> lngDigitos(QByteArrayView p_bytes) {
    if (p_bytes.isEmpty() || p_bytes.size() > 18) return std::nullopt;
    qint64 n = 0;
    for (const char c : p_bytes) {
        // Signs and blanks are refused too, so "+12" or " 12" is not a number here and a result is
        // never negative.
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A name a file can be written under directly inside the target folder:
// no folder part of any kind, no drive, not "." or "..".
bool booNombreSimple(const QString& p_strNombre) {
    if (p_strNombre.isEmpty() || p_strNombre == QLatin1String(".") || p_strNombre == QLatin1String("..")) return false;
    // Separators of both styles are refused on every platform, since a container may have been
    // made on another one. The null character is refused because native file calls end a name
    // there.
    for (const QChar c : p_strNombre)
        if (c == u'/' || c == u'\\' || c == u':' || c == QChar(u'\0')) return false;
    return true;
}

QString strNoHayContenedor() { return QStringLiteral("No hay ningún contenedor abierto."); }

// Copies exactly p_lngBytes from the origin's current position, in blocks.
void CopiarBytes(QIODevice& p_Origen, QIODevice& p_Destino, qint64 p_lngBytes, qint64 p_lngBloque,
                 const QString& p_strOrigen) {
    // One buffer serves the whole copy. With blocks of 5000, 12000 bytes go as 5000, 5000 and
    // 2000.
    std::vector<char> bloque(static_cast<std::size_t>(p_lngBloque));
    qint64 restante = p_lngBytes;
    while (restante > 0) {
        const qint64 n = std::min(restante, p_lngBloque);
        const qint64 leidos = p_Origen.read(bloque.data(), n);
        // A short read is a failure even at the end of the origin. The size is already stated in
        // the index, so fewer bytes would make the next entry start in the wrong place.
        if (leidos != n)
            throw FalloFicheros(QStringLiteral("No se pudo leer completo '") + p_strOrigen + QStringLiteral("': ") +
                                p_Origen.errorString());
        if (p_Destino.write(bloque.data(), n) != n)
            throw FalloFicheros(QStringLiteral("No se pudo escribir: ") + p_Destino.errorString());
        restante -= n;
    }
}

}  // namespace

// Entries are numbered from 1, so number 1 is index 0; any number outside the list gives nullptr.
// The pointer holds only until colElementos changes, which every reload of the index does.
const clsFicheroMultiple::Elemento* clsFicheroMultiple::objElemento(std::int32_t p_lngFichero) const {
    if (p_lngFichero < 1 || p_lngFichero > lngItemNumero()) return nullptr;
    return &colElementos[static_cast<std::size_t>(p_lngFichero - 1)];
}

QString clsFicheroMultiple::strItemNombre(std::int32_t p_lngFichero) const {
    const Elemento* e = objElemento(p_lngFichero);
    return e ? e->strNombre : QString();
}

// Positions of content count from 1, so 0 can only mean that there is no such entry.
qint64 clsFicheroMultiple::lngItemPosicion(std::int32_t p_lngFichero) const {
    const Elemento* e = objElemento(p_lngFichero);
    return e ? e->lngPosicion : 0;
}

// Here 0 is ambiguous: it is the answer for a number outside the list and also the size of an
// empty file.
qint64 clsFicheroMultiple::lngItemTamaño(std::int32_t p_lngFichero) const {
    const Elemento* e = objElemento(p_lngFichero);
    return e ? e->lngTamano : 0;
}

QString clsFicheroMultiple::strItemDescripcion(std::int32_t p_lngFichero) const {
    const Elemento* e = objElemento(p_lngFichero);
    return e ? e->strDescripcion : QString();
}

// Only the name and the list are forgotten; there is no open file handle to release.
void clsFicheroMultiple::Cerrar() {
    strNombre_.clear();
    colElementos.clear();
}

bool clsFicheroMultiple::booAbrir(const QString& p_strFichero) {
    const bool booAbierto = platform::guardedStep(QStringLiteral("Abrir"), false, [&] {
        Cerrar();
        // Set before the index is read, because booCargarIndice takes the path from it.
        strNombre_ = p_strFichero;
        return booCargarIndice();
    });
    // Without a name, booAgregarFichero and booExtraerFichero refuse to work, so a container whose
    // index could not be read is not written to.
    if (!booAbierto) strNombre_.clear();
    return booAbierto;
}

// An existing file of that name is emptied. The new file has zero bytes, which booCargarIndice
// accepts as a container without entries, so opening it right away succeeds.
bool clsFicheroMultiple::booCrear(const QString& p_strFichero) {
    return platform::guardedStep(QStringLiteral("Crear"), false, [&] {
        QFile f(platform::resolvePath(p_strFichero));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw FalloFicheros(QStringLiteral("No se puede crear el fichero '") + p_strFichero +
                                QStringLiteral("': ") + f.errorString());
        f.close();
        return booAbrir(p_strFichero);
    });
}

// Walks the file entry by entry. If the first header says 000000030, the index line takes bytes 10
// to 39 and the content starts at byte 40. With a size of 5, the content ends at byte 44,
// lngPosicion is 41 and the next entry starts at byte 45.
bool clsFicheroMultiple::booCargarIndice() {
    colElementos.clear();
    return platform::guardedStep(QStringLiteral("Cargar"), false, [&] {
        QFile f(platform::resolvePath(strNombre_));
        if (!f.open(QIODevice::ReadOnly))
            throw FalloFicheros(QStringLiteral("No se puede abrir el fichero '") + strNombre_ + QStringLiteral("': ") +
                                f.errorString());
        const qint64 longitud = f.size();
        if (longitud == 0) return true;
        // The ten-byte header and a bare CR LF already take 12 bytes, so a file this short has no
        // room for an index record. It is turned down without a message from here.
        if (longitud <= kMinimoContenedor) return false;

        qint64 desde = 0;  // the entry's first byte, counted from 0
        std::int32_t entrada = 0;
        while (desde < longitud) {
            ++entrada;
            if (longitud - desde < kCabecera || !f.seek(desde)) FalloEntradaIncompleta(entrada);
            const QByteArray cabecera = f.read(kCabecera);
            if (cabecera.size() != kCabecera) FalloEntradaIncompleta(entrada);
            const auto lngIndice = lngDigitos(QByteArrayView(cabecera).first(9));
            // The length includes the closing CR LF, so anything under 2 cannot be right.
            if (!lngIndice || cabecera[9] != ' ' || *lngIndice < 2) FalloEntradaNoValida(entrada);
            // Checked before the read, so a damaged length never asks for more bytes than the file
            // has left.
            if (*lngIndice > longitud - desde - kCabecera) FalloEntradaIncompleta(entrada);
            const QByteArray linea = f.read(*lngIndice);
            if (linea.size() != *lngIndice) FalloEntradaIncompleta(entrada);
            // The line end confirms that the stated length really leads to the end of the line; it
            // is cut off before the record is decoded.
            if (!linea.endsWith("\r\n")) FalloEntradaNoValida(entrada);

            ColeccionTextos items;
            // The items are size, name and description, in that order. Further items are tolerated
            // and ignored.
            if (!booDescomponerRegistroEspecial(platform::decode(linea.first(linea.size() - 2)), items) ||
                items.count() < 3)
                FalloEntradaNoValida(entrada);
            const auto lngTamano = lngDigitos(QByteArrayView(platform::encode(*items.at(1))));
            if (!lngTamano) FalloEntradaNoValida(entrada);
            const qint64 contenido = desde + kCabecera + *lngIndice;
            // A size equal to what is left is valid: it is the last entry of the container.
            if (*lngTamano > longitud - contenido) FalloEntradaIncompleta(entrada);

            // The position is stored counted from 1, while the walk counts from 0; extraction
            // takes the 1 off again before seeking.
            colElementos.push_back(Elemento{*items.at(2), *items.at(3), *lngTamano, contenido + 1});
            // Each turn moves on by at least the header and the two bytes of CR LF, so the loop
            // ends even when all the contents are empty.
            desde = contenido + *lngTamano;
        }
        return true;
    });
}

// Works in two stages. The first checks the source, builds the index line in memory and opens both
// files, without writing an entry; the second appends the line and the content. Only the second
// has anything to undo.
bool clsFicheroMultiple::booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion) {
    const QString titulo = QStringLiteral("Agregar Archivo: '") + p_strFichero + QStringLiteral("'.");
    QFile origen;
    QFile contenedor;
    qint64 lngTamano = 0;
    QByteArray lineaIndice;
    const bool booPreparado = platform::guardedRun(titulo, [&] {
        if (strNombre_.isEmpty()) throw FalloFicheros(strNoHayContenedor());
        const QString ruta = platform::trimBlanks(p_strFichero);
        const QFileInfo info(platform::resolvePath(ruta));
        if (!info.isFile())
            throw FalloFicheros(QStringLiteral("No se encuentra el fichero '") + ruta + QStringLiteral("'."));
        // Taken once and used both for the index line and for the copy. A source that grows
        // meanwhile is stored up to this size, and one that shrinks makes CopiarBytes fail.
        lngTamano = info.size();
        const QString nombre = BFG_FIC::strExtraerNombreFichero(ruta);

        ColeccionTextos items;
        items.add(QString::number(lngTamano));
        items.add(nombre);
        items.add(p_strDescripcion);
        const QByteArray registro = platform::encode(strComponerRegistroEspecial(items));
        // The name is what extraction writes under: one that the record
        // cannot give back unchanged would come out as another file.
        ColeccionTextos vuelta;
        if (!booDescomponerRegistroEspecial(platform::decode(registro), vuelta) || vuelta.count() < 3 ||
            *vuelta.at(2) != nombre || !platform::canEncode(nombre))
            throw FalloFicheros(QStringLiteral("El nombre '") + nombre +
                                QStringLiteral("' no se puede guardar en el contenedor."));
        if (registro.size() + 2 > kMaxLongitudIndice)
            throw FalloFicheros(QStringLiteral("La descripción es demasiado larga para el contenedor."));
        // The 2 added is the CR LF. A record of 28 bytes gives "000000030", a blank, the 28 bytes
        // and the line end, which is what booCargarIndice expects to read.
        lineaIndice = QByteArray::number(registro.size() + 2).rightJustified(9, '0') + ' ' + registro + "\r\n";

        origen.setFileName(info.filePath());
        if (!origen.open(QIODevice::ReadOnly))
            throw FalloFicheros(QStringLiteral("No se puede abrir el fichero '") + ruta + QStringLiteral("': ") +
                                origen.errorString());
        contenedor.setFileName(platform::resolvePath(strNombre_));
        // ReadWrite keeps the existing content. In QFile, WriteOnly on its own implies truncation
        // and would empty the container.
        if (!contenedor.open(QIODevice::ReadWrite))
            throw FalloFicheros(QStringLiteral("No se puede abrir el fichero '") + strNombre_ + QStringLiteral("': ") +
                                contenedor.errorString());
    });
    if (!booPreparado) return false;

    // An entry cut short would make every later reading of the index fail,
    // so a failed append takes the container back to its former length.
    const qint64 lngAntes = contenedor.size();
    const bool booEscrito = platform::guardedRun(titulo, [&] {
        // A file opened for reading and writing starts at its beginning, so without the seek the
        // new entry would overwrite the first one.
        if (!contenedor.seek(lngAntes) || contenedor.write(lineaIndice) != lineaIndice.size())
            throw FalloFicheros(QStringLiteral("No se pudo escribir: ") + contenedor.errorString());
        CopiarBytes(origen, contenedor, lngTamano, kBloqueAgregar, p_strFichero);
        // QFile buffers what is written. Flushing here brings out a late failure, such as a full
        // disk, while the container can still be cut back.
        if (!contenedor.flush())
            throw FalloFicheros(QStringLiteral("No se pudo escribir: ") + contenedor.errorString());
    });
    if (!booEscrito) {
        // Guarded separately, so that a failure to restore the length gets its own message. The
        // append has failed in either case.
        platform::guardedRun(titulo, [&] {
            if (!contenedor.resize(lngAntes))
                throw FalloFicheros(QStringLiteral("No se pudo devolver el contenedor a su estado anterior: ") +
                                    contenedor.errorString());
        });
        return false;
    }
    origen.close();
    contenedor.close();
    // The list is read back from the file rather than extended in memory, so the new entry gets
    // its number and position the same way as after opening. Both files are closed before that.
    return booCargarIndice();
}

// Entry 0 extracts all entries, any other number just that one. p_strNuevaRuta is trimmed in the
// caller's variable; if it is empty, the container's own folder is used and the variable stays
// empty.
bool clsFicheroMultiple::booExtraerFichero(std::int32_t p_lngFichero, QString& p_strNuevaRuta,
                                           const QString& p_strNuevoNombre) {
    return platform::guardedStep(strTituloLibreria(), false, [&] {
        p_strNuevaRuta = platform::trimBlanks(p_strNuevaRuta);
        if (strNombre_.isEmpty()) throw FalloFicheros(strNoHayContenedor());
        std::vector<const Elemento*> elementos;
        if (p_lngFichero == 0) {
            // The pointers refer into colElementos, which nothing in this call changes.
            for (const Elemento& e : colElementos) elementos.push_back(&e);
        } else {
            const Elemento* e = objElemento(p_lngFichero);
            if (!e) throw FalloFicheros(strTextoPosicionInexistente());
            elementos.push_back(e);
        }
        const QString carpeta = p_strNuevaRuta.isEmpty() ? BFG_FIC::strExtraerRuta(strNombre_) : p_strNuevaRuta;

        QFile contenedor(platform::resolvePath(strNombre_));
        if (!contenedor.open(QIODevice::ReadOnly))
            throw FalloFicheros(QStringLiteral("No se puede abrir el fichero '") + strNombre_ + QStringLiteral("': ") +
                                contenedor.errorString());
        const qint64 longitud = contenedor.size();

        // Every target is checked before the first byte is written, so a
        // hostile entry anywhere in the container leaves the folder as it
        // was.
        struct Destino {
            const Elemento* elemento;
            QString ruta;
        };
        std::vector<Destino> destinos;
        for (const Elemento* e : elementos) {
            const QString nuevo = platform::trimBlanks(p_strNuevoNombre);
            // The new name counts only for a single entry; with entry 0 it is ignored, since all
            // the files would end up under the same name.
            const QString nombre = (p_lngFichero != 0 && !nuevo.isEmpty()) ? nuevo : platform::trimBlanks(e->strNombre);
            if (!booNombreSimple(nombre))
                throw FalloFicheros(QStringLiteral("'") + nombre +
                                    QStringLiteral("' no es un nombre de fichero: solo se extrae dentro de la "
                                                   "carpeta de destino."));
            // The index was read earlier and the container may have changed since, so the range is
            // compared with its present size. Position 41 with size 5 needs a file of at least 45
            // bytes: 5 is not more than 45 - 40.
            if (e->lngPosicion < 1 || e->lngTamano < 0 || e->lngTamano > longitud - (e->lngPosicion - 1))
                throw FalloFicheros(QStringLiteral("El contenido de '") + nombre +
                                    QStringLiteral("' queda fuera del contenedor."));
            const QString ruta = platform::resolvePath(BFG_FIC::strComponerRuta(carpeta, nombre));
            // QSaveFile follows a link and writes to the file it points to, so a plain name could
            // still end up outside the target folder.
            if (QFileInfo(ruta).isSymLink())
                throw FalloFicheros(QStringLiteral("'") + ruta +
                                    QStringLiteral("' es un enlace: no se escribe a través de él."));
            destinos.push_back(Destino{e, ruta});
        }

        // The files are written one after another. If the third fails, the first two have been
        // committed and stay.
        for (const Destino& d : destinos) {
            if (!contenedor.seek(d.elemento->lngPosicion - 1))
                throw FalloFicheros(QStringLiteral("No se pudo leer '") + strNombre_ + QStringLiteral("': ") +
                                    contenedor.errorString());
            // QSaveFile writes to a temporary file and puts it in place on commit. When an
            // exception leaves this block earlier, the temporary file is discarded and an existing
            // file of that name keeps its content.
            QSaveFile salida(d.ruta);
            // If no temporary file can be created in the folder, opening fails instead of writing
            // straight over the target, which would lose that protection.
            salida.setDirectWriteFallback(false);
            if (!salida.open(QIODevice::WriteOnly))
                throw FalloFicheros(QStringLiteral("No se puede crear el fichero '") + d.ruta + QStringLiteral("': ") +
                                    salida.errorString());
            CopiarBytes(contenedor, salida, d.elemento->lngTamano, kBloqueExtraer, strNombre_);
            // Commit also fails when an earlier write went wrong, so only its success shows that
            // the whole file is in place.
            if (!salida.commit())
                throw FalloFicheros(QStringLiteral("No se puede crear el fichero '") + d.ruta + QStringLiteral("': ") +
                                    salida.errorString());
        }
        return true;
    });
}

}  // namespace filemgr
