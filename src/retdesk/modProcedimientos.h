#pragma once
// The procedures of the start-up module that work on the program's shared
// objects (ServiciosPrograma, handed in by the caller): the code lists, a description completed from a code list, the
// postal code padded, the first error of a list shown or all its errors
// turned into error-tree items, one row of a connection read into an
// object, and a message text in a language.
//
// Each catches its own failures and passes them to its caller through its
// result only, after a box titled with its name (booCargarListas has no box
// of its own: the storage reports a list that fails).

#include "errmgr/clsListaErrores.h"
#include "objmgr/TiposObjetos.h"
#include "retdesk/ServiciosPrograma.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>
#include <memory>

class ctlTextBox;

namespace retdesk {

// An item of the filing library's error tree: up to three texts, added
// without keys (the error's text, the field's label, the field's value),
// the empty ones left out.
using ElementoArbolErrores = platform::Collection<QString>;
using GrupoArbolErrores = platform::Collection<ElementoArbolErrores>;

// The fourteen code lists into the shared Listas, in their order, through
// the reference-database storage; the first list that fails stops the load.
bool booCargarListas(const ServiciosPrograma& p_Servicios);
bool booCargarListas(storemgr::clsInterfazAlmacDAO36& p_Almacen, storemgr::ColeccionListas& p_Listas);

// The same lists read ahead on the calling thread (not the user-interface
// thread), through a connection of their own to the reference database
// `p_strBDReferencia`, without a box: null when the read failed or asked
// anything, and the caller then loads them in their turn, where the boxes
// are shown.
std::shared_ptr<storemgr::ColeccionListas> colListasLeidasAntes(const QString& p_strBDReferencia);

// The text box's text, trimmed and upper-cased, completed to the first
// entry of the list whose text in the language begins with it. False only
// after an unexpected failure.
// The text is compared without regard to accents or case. The second form
// completes a text the same way, for the checks that hold no box.
bool booBuscarCampo(const ServiciosPrograma& p_Servicios, ctlTextBox& p_Caja, const QString& p_strLista,
                    const QString& p_strIdioma);
bool booBuscarCampo(const ServiciosPrograma& p_Servicios, QString& p_strTexto, const QString& p_strLista,
                    const QString& p_strIdioma);

// The code of a province name of the list "PROVINCIAS", in the language or
// the other one, as the validator reads it; 0 when it names none. The one
// rule of the declarant's province code: the window, the checks and the
// import all store what it gives. Unlike the procedures above it has no
// box: a missing list or validator is its caller's failure.
std::int32_t lngCodigoProvincia(const ServiciosPrograma& p_Servicios, const QString& p_strProvincia,
                                const QString& p_strIdioma);

// A postal code of one to five characters filled with "0" to five.
QString strFormatearCodigoPostal(const QString& p_strCodigo);

// Shows the list's first error in a warning box with the title; the field
// argument receives that error's field.
void MostrarError(const ServiciosPrograma& p_Servicios, errmgr::clsListaErrores& p_Lista, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strCampo);

// Moves every error of the list, first error first, into the group as
// error-tree items; the list is empty afterwards. False when anything
// failed, also when the list still held records without a serious error
// (they are left in the list, and the items built so far are kept).
bool booObtenerColeccion(const ServiciosPrograma& p_Servicios, errmgr::clsListaErrores& p_Lista,
                         const QString& p_strIdioma, GrupoArbolErrores& p_Coleccion);

// The 1-based position in the list's records of the first one of that
// object, field and error number; -1 when none.
std::int16_t intClaveError(const errmgr::clsListaErrores& p_Lista, const QString& p_strObjeto,
                           const QString& p_strCampo, std::int32_t p_lngCodigo);

// Reads the first row of the connection for the key values of the object
// set into it, through the shared connection and object managers, from the
// given storage (the working database's when none). A key that matches no
// row is a failure without a box.
// `p_strClaveOrigen`, when given, is the key as the storage spells it (a
// source of an import may keep blanks or small letters around a tax id),
// looked for in place of the object set's own, which the objects keep
// trimmed. With `p_strNoCabe` given, a text of the row longer than its
// property keeps ("NUMERO") fails the read instead of being cut, and that
// property is named there.
bool booRecuperarDatosConexion(const ServiciosPrograma& p_Servicios, const QString& p_strConexion,
                               objmgr::ConjuntoObjetos& p_Datos, storemgr::clsInterfazAlmacDAO36* p_Almacen = nullptr,
                               const QString& p_strClaveOrigen = QString(), QString* p_strNoCabe = nullptr);

// The message of that owner and number in the language; "" after a failure.
QString strObtenerMensaje(const ServiciosPrograma& p_Servicios, const QString& p_strObjeto, std::int32_t p_lngCodigo,
                          const QString& p_strIdioma);

}  // namespace retdesk
