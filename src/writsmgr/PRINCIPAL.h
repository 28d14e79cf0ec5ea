#pragma once
// The writs library's services module: the start-up and release of a set
// of the library's own services (VARGLOBAL.h) and the small operations the
// writ classes, windows and dialogs share, each on the set it is handed.
// Nothing here is seen outside the library.
//
// The library's folder is the main folder: the library is linked into the
// main program, and its files live in "_DA" of that folder:
//   _DA/DA.MDB                the writs database (opened shared, writable)
//   _DA/_PRN/DEF_IMP_DA.TXT   the page layouts of the printed writs
//   _DA/_WMF                  their pictures; _DA/_WMF/BOR.BMP the draft
//                             picture of test builds
//
// Every operation catches its own failures and shows them in an
// information box under its name, then answers failure (false or the
// empty text); InicializarColPersona and LiberarObjetosGlobales are silent.

#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <QString>

#include <cstdint>

namespace writsmgr::PRINCIPAL {

// The folder the library's files hang from.
QString strCarpetaBiblioteca();
// A path below that folder, "\" read as "/".
QString strRutaBiblioteca(const QString& p_strRelativa);

// Starts the six services in p_Servicios; true when every one was created
// and loaded. A set left in it from before is released first. When a step fails, what was
// taken is released again (the database is not held open), and the
// failing service has reported why.
bool booInicializarGestores(VARGLOBAL::Servicios& p_Servicios, bool p_booPruebas);
// Drops the six services of p_Servicios; harmless when there are none.
void LiberarObjetosGlobales(VARGLOBAL::Servicios& p_Servicios);

// Reads the first row of a connection into the object set: true when a row
// was read.
bool booRecuperarDatosConexion(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strConexion,
                               ConjuntoObjetos& p_colObjetos);

// Shows the first finding of the list (its message, then ":" and a line
// feed and the description of its field when it names one) under
// p_strTitulo, as a Yes/No question when p_booPregunta is set (p_booSi is
// then true only for Yes; otherwise false). Gives the finding's "CMP1".
QString MostrarError(const VARGLOBAL::Servicios& p_Servicios, const ListaErrores& p_colErrores,
                     const QString& p_strObjeto, const QString& p_strIdioma, const QString& p_strTitulo,
                     bool p_booPregunta, bool& p_booSi);

// Cuts the text into lines of at most p_intAncho characters, appended to
// p_colLineas while it holds fewer than p_intMaximo; a line ends at a
// carriage return (dropped with the line feed after it, if any) or after the last
// blank that fits, and a word longer than a line is cut at the width. Gives
// the rest that did not fit, trimmed of blanks.
QString TextoAColeccion(ListaLineas& p_colLineas, const QString& p_strTexto, std::int16_t p_intMaximo,
                        std::int16_t p_intAncho);

// True when "PERSONAS" holds a row of that tax id.
bool booExistePersona(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strNIF);
// Adds every person key the record lacks, empty.
void InicializarColPersona(ColeccionPersona& p_colPersona);

// The decimal digits of a tax-concept text, in order ("" for none); the
// caller's text is left trimmed.
QString strObtenerModelo(QString& p_strTexto);
QString strObtenerModelo(const QString& p_strTexto);

// The name of the period of that "ORDEN" (the number the text begins with)
// in "TXTEUS" for "E", "TXTCAS" otherwise; "" when there is none.
QString strDescripcionPeriodo(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strOrden,
                              const QString& p_strIdioma);

}  // namespace writsmgr::PRINCIPAL
