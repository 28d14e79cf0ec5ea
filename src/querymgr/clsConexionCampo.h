#pragma once
// One column mapping of a connection: a column of a table, whether it is
// part of the table's key, the object property it holds and the column's
// database type ("TXT", "NUM" or "FEC").

#include "common/InterfazAlmacenamiento.h"
#include "common/platform/SqlValue.h"
#include "objmgr/clsgestorObjetos.h"
#include "querymgr/TiposConexiones.h"

#include <QString>

namespace querymgr {

class clsConexionCampo {
public:
    QString strTipo;
    QString strObjeto;
    QString strPropiedad;
    bool booClave = false;

    // The property's value as it is bound to the column's parameter: Null
    // for an empty value; a number ("NUM") as the whole number or the
    // double its text reads as, Null for a text that is not one; the text
    // itself ("TXT"); a date as "yyyy-mm-dd" ("FEC"), Null for no date.
    platform::SqlValue ValorBAS(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos) const;
    // "[NAME]".
    QString strNombreSQL() const;
    QString strNombre;

    // Takes column, key mark, object, property and type from the row, in
    // that order; false after a box for a type that is not "TXT", "NUM" or
    // "FEC", or a name that cannot stand in SQL text.
    bool booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla, const FilaDatos& p_Fila);
};

}  // namespace querymgr
