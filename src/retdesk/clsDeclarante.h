#pragma once
// The declarant: one instance of the object "DECLARANTE", stored as one row
// of "PERSONAS" and one row of "DECLARANTES" of the working database, both
// keyed by the tax id. The class keeps no state: every member works on the
// collection its caller passes and on the shared objects of modMain.h.
//
// A store or a deletion writes both tables inside one transaction of the
// working database, so that a refused second statement leaves the first
// undone as well (a change never half-stored, no person without its
// declarant row). An UPDATE that finds no row is a failure: the declarant
// was deleted meanwhile, and nothing was saved.

#include "objmgr/TiposObjetos.h"

#include <QString>

namespace retdesk {

class clsDeclarante {
public:
    // p_Datos becomes a new instance with every property at its default.
    bool booNUEVO(objmgr::InstanciaObjeto& p_Datos);
    // p_Datos becomes the declarant of the tax id (trimmed, upper-cased)
    // read from both tables; an empty tax id gives an empty declarant.
    // False when either row is missing (p_Datos keeps what was read).
    bool booBAS_MEM(objmgr::InstanciaObjeto& p_Datos, const QString& p_strNif);
    // Stores the declarant of the set under "DECLARANTE", as a new one or
    // as a change; in import mode no box is shown.
    bool booMEM_BAS(objmgr::ConjuntoObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion);
    // Deletes the declarant (its returns follow through the database).
    bool booELIMINAR(objmgr::InstanciaObjeto& p_Datos, const QString& p_strIdioma);
    // Validates the declarant of the set; on failure shows the first error
    // and gives the property at fault in p_strProp.
    bool booValidar(objmgr::ConjuntoObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma);
};

// The object's and the key's names.
inline QString strObjetoDeclarante() { return QStringLiteral("DECLARANTE"); }

}  // namespace retdesk
