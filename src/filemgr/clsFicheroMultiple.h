#pragma once
// A container of files: one file holding several files one after another,
// each behind a one-line index entry, with no header of its own.
//
// Entry, Windows-1252 text and raw bytes:
//   9 bytes   L, decimal, zero-padded: the byte length of the record + 2
//   1 byte    a blank
//   L-2 bytes the brace record {size},{name},{description}
//   2 bytes   CR LF
//   size      the file's content, byte for byte
// so the next entry starts right after the content. An empty file is an
// empty container.
//
// Opening reads only the index lines, skipping contents by seeking;
// contents are copied in blocks, never read whole. The index is checked
// against the container's real size: an entry whose length is no number,
// that is cut short or whose content reaches past the end is refused.
// Extraction writes only directly inside the target folder: a stored name
// that is no plain file name, or a target that is a link, is refused before
// anything is written; each file is written under a temporary name and
// takes its own only once it is complete.
//
// No file stays open between operations. Every operation traps its own
// failures, shows them in an information box and answers false.

#include <QString>

#include <cstdint>
#include <vector>

namespace filemgr {

class clsFicheroMultiple {
public:
    // The open container's path; empty when none is open.
    QString strNombre() const { return strNombre_; }
    // Appends the file with its description and rereads the index. The
    // stored name is the part of the path after its last separator; a name
    // that would not read back as itself (a "}", a character outside
    // Windows-1252, blanks around it) is refused. A failed append leaves
    // the container as it was.
    bool booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion);
    // Opens an existing container; when its index cannot be read nothing is
    // open afterwards and the entries read before the fault stay listed.
    bool booAbrir(const QString& p_strFichero);
    // Creates an empty container, replacing any file of that path, and
    // opens it.
    bool booCrear(const QString& p_strFichero);
    // Forgets the open container.
    void Cerrar();
    // Extracts item p_lngFichero (from 1), or every item for 0, into the
    // folder p_strNuevaRuta (trimmed in place; empty: the container's own
    // folder) under its stored name, or under p_strNuevoNombre when one
    // item is extracted and a new name is given. Any file of that name is
    // replaced.
    bool booExtraerFichero(std::int32_t p_lngFichero, QString& p_strNuevaRuta,
                           const QString& p_strNuevoNombre = QString());
    // Item p_lngFichero (from 1); empty text or 0 for a number with no
    // entry. The position counts bytes from 1, the first of the file.
    QString strItemNombre(std::int32_t p_lngFichero) const;
    qint64 lngItemPosicion(std::int32_t p_lngFichero) const;
    qint64 lngItemTamaño(std::int32_t p_lngFichero) const;
    QString strItemDescripcion(std::int32_t p_lngFichero) const;
    // The number of entries.
    std::int32_t lngItemNumero() const { return static_cast<std::int32_t>(colElementos.size()); }

private:
    // One entry's properties: NOMBRE, DESCRIPCION, TAMAÑO and POSICION.
    struct Elemento {
        QString strNombre;
        QString strDescripcion;
        qint64 lngTamano = 0;
        qint64 lngPosicion = 0;
    };

    // Rereads the entries of strNombre; false after a box titled "Cargar",
    // and without a box for a file of 1 to 12 bytes.
    bool booCargarIndice();
    const Elemento* objElemento(std::int32_t p_lngFichero) const;

    QString strNombre_;
    std::vector<Elemento> colElementos;
};

}  // namespace filemgr
