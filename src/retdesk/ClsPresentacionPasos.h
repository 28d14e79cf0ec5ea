#pragma once
// The steps of a filing run that ClsPresentacion's members share: the data
// file of one return, the stamping of a filed return, the last-run copies,
// the payment-method notices and the error-tree group of a return. Each
// reports its own faults in its box and answers false (or leaves its
// outputs as a failure).

#include "common/FuncColecciones.h"
#include "common/platform/Currency.h"
#include "objmgr/TiposObjetos.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace errmgr {
class clsListaErrores;
}
namespace filingmgr {
class clsGesPresentacion;
}

namespace retdesk {
struct ServiciosPrograma;
}

namespace retdesk::presentacion {

// The most returns the print module puts into one internet filing file.
inline constexpr int kMaximoDeclaracionesInternet = 25;

// The number at the start of a text ("." as the decimal point, blanks before
// it skipped); 0 when the text does not begin with one.
platform::Currency curNumeroInicial(const QString& p_strTexto);
std::int32_t lngNumeroInicial(const QString& p_strTexto);

// Appends the records of one return (the set holds "DEC560", "DECLARANTE"
// and "OTROS") to the data file. A record that cannot be built stops it:
// nothing of that return is written and the answer is false.
bool booCrearFichero(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos,
                     const QString& p_strFichero, const QString& p_strIdioma);

// Stamps one return filed today, now, to p_strTipo ("P" or "I"); the key
// collection holds "NIF", "EJERCICIO", "PERIODO" and "CONTADOR".
bool booActualizarTabla(const ServiciosPrograma& p_Servicios, const FuncColecciones::FilaRegistro& p_Clave,
                        const QString& p_strTipo);
// Stamps every return of a run (keys as above), all or none, in one
// transaction, with the busy pointer shown; false, after the "Actualizar
// Tabla" box, when none was stamped.
bool booActualizarTablas(const ServiciosPrograma& p_Servicios,
                         const std::vector<FuncColecciones::FilaRegistro>& p_colClaves, const QString& p_strTipo);

// Puts a working file of the run in place of its last-run copy. The copy is
// written beside the target and renamed over it, so a failure leaves the
// previous copy whole; the source is deleted only once the copy is in place.
bool booMoverFichero(const QString& p_strOrigen, const QString& p_strDestino);

// The counts of the selected returns with an amount due paid by direct debit
// (an "ENTIDAD") and by payment document.
void CalcularFormaPago(std::int32_t& p_lngDomiciliacion, std::int32_t& p_lngCartaPago,
                       const FuncColecciones::ColeccionRegistros& p_colDeclaraciones);

// The proposal of the internet file's path; "" when the inputs make none.
QString strNombreFicheroInternet(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
                                 std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo, QString& p_strNif);

// The debt and deferral answers into the set's "DEC560".
void AsignarAplazamientoDeuda(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos,
                              const QString& p_strDeuda, const QString& p_strAplazamiento);

// The findings of a return's declarant as group p_lngGrupo of the facade's
// error tree.
void MostrarMensajesError(const ServiciosPrograma& p_Servicios, filingmgr::clsGesPresentacion& p_objGesPresentacion,
                          errmgr::clsListaErrores& p_Lista, const QString& p_strNif, const QString& p_strNombre,
                          std::int32_t p_lngGrupo, const QString& p_strIdioma);

// The bank-data notice before one return is filed over the internet.
void booAvisoDatosBancarios(const ServiciosPrograma& p_Servicios, filingmgr::clsGesPresentacion& p_objGesPresentacion,
                            objmgr::ConjuntoObjetos& p_Datos, bool& p_booCancelado, bool& p_booModificado,
                            QWidget* p_frmAvance);

}  // namespace retdesk::presentacion
