#pragma once
// The brace record of the multi-file container's index entries: items in
// order, each written as "{", the item trimmed of blanks and "}", joined by
// ",". An item cannot hold "}", since a "}" ends the item when the record
// is read back.

#include "filemgr/Dato.h"

#include <QString>

namespace filemgr::B_FICHEROS_ESPECIALES {

// The brace record of the items; the empty text for none, and after a
// failure (box "Componer Registro").
QString strComponerRegistroEspecial(const ColeccionTextos& p_colItems);
// Empties the collection and adds the record's items in order, each
// trimmed. Between items only "{" counts (it opens an item); inside one
// every character but "}" is kept ("{" and "," included); after one only
// "," counts. An item still open at the end is dropped. False after a
// failure (box "Descomponer Registro").
bool booDescomponerRegistroEspecial(const QString& p_strRegistro, ColeccionTextos& p_colItems);

}  // namespace filemgr::B_FICHEROS_ESPECIALES
