#pragma once
// The declarant: one instance of the object "DECLARANTE", stored as one row
// of "PERSONAS" and one row of "DECLARANTES" of the working database, both
// keyed by the tax id. The class keeps no state of its own: every member
// works on the collection its caller passes and on the program's shared
// objects it is handed (the object, connection, error and validation
// managers, the code lists and the working database).
//
// A store or a deletion writes both tables inside one transaction of the
// working database, so that a refused second statement leaves the first
// undone as well (a change never half-stored, no person without its
// declarant row). An UPDATE that finds no row is a failure: the declarant
// was deleted meanwhile, and nothing was saved.

#include "objmgr/TiposObjetos.h"
#include "retdesk/ServiciosPrograma.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/platform/Collection.h"
#include "common/platform/Database.h"

#include <QString>

namespace retdesk {

class clsDeclarante {
public:
    explicit clsDeclarante(const ServiciosPrograma& p_Servicios) : m_Servicios(p_Servicios) {}

    // p_Datos becomes a new instance with every property at its default.
    bool booNUEVO(objmgr::InstanciaObjeto& p_Datos);
    // p_Datos becomes the declarant of the tax id (trimmed, upper-cased)
    // read from both tables; an empty tax id gives an empty declarant.
    // False when either row is missing (p_Datos keeps what was read).
    bool booBAS_MEM(objmgr::InstanciaObjeto& p_Datos, const QString& p_strNif);
    // Adds to the set, under "DECLARANTE", a new declarant of the tax id
    // (trimmed, upper-cased) read from another program's database through
    // each named connection on p_Interfaz, then completed for that program
    // (p_boo590, p_booKpa). A connection that finds nothing fails the read;
    // the others are still read, and nothing is completed.
    bool booIMPORTACION_BAS_MEM(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strNif,
                                const platform::Collection<QString>& p_colConexion,
                                storemgr::clsInterfazAlmacDAO36& p_Interfaz, const QString& p_strIdioma, bool p_boo590,
                                bool p_booKpa);
    // What an imported declarant lacks: the province's name from its code
    // or its code from its name, the activity of a declarant without one,
    // and the large-company mark as the source program keeps it.
    bool booIMPORTACION_CompletarDatos(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strIdioma, bool p_boo590,
                                       bool p_booKpa);
    // After a completion that failed: whether it was for a province code
    // the province list does not have.
    bool booProvinciaDesconocida() const { return m_booProvinciaDesconocida; }
    // After a failed import read: the property whose source value is longer
    // than the declarant keeps; empty when that was not why.
    const QString& strPropiedadQueNoCabe() const { return m_strPropiedadQueNoCabe; }
    // Stores the declarant of the set under "DECLARANTE", as a new one or
    // as a change; in import mode no box is shown, and when the caller
    // holds a transaction of the working database (an import of several
    // declarants stored all or nothing) both rows go into it.
    bool booMEM_BAS(objmgr::ConjuntoObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion);
    // Deletes the declarant (its returns follow through the database).
    bool booELIMINAR(objmgr::InstanciaObjeto& p_Datos, const QString& p_strIdioma);
    // Validates the declarant of the set; on failure shows the first error
    // and gives the property at fault in p_strProp.
    bool booValidar(objmgr::ConjuntoObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // True when a person of the working database holds the tax id (as
    // given: the key lives in "PERSONAS").
    bool booExisteNif(const QString& p_strNif);
    // The same question asked of a working database itself; a read that
    // fails throws.
    static bool booExisteNifEn(platform::Database& p_BDTrabajo, const QString& p_strNif);
    // Replaces the tax id p_strAnterior with p_strNuevo in "PERSONAS", with
    // one UPDATE whose values are bound; the declarant row and its returns
    // follow through the working database's cascading keys. False after the
    // storage's box when the statement fails, and false with p_booSinFila
    // when no person holds p_strAnterior (nothing changed: the declarant
    // went meanwhile).
    bool booCambiarNif(const QString& p_strNuevo, const QString& p_strAnterior, bool& p_booSinFila);

private:
    const ServiciosPrograma& m_Servicios;
    bool m_booProvinciaDesconocida = false;
    QString m_strPropiedadQueNoCabe;
};

// The object's and the key's names.
inline QString strObjetoDeclarante() { return QStringLiteral("DECLARANTE"); }

}  // namespace retdesk
