#pragma once
// The business side of one return: it creates the return's four empty
// objects and gathers them into the two value maps the outputs are made
// from, the file form (the barcode source record, with the box table under
// "TABLA_PARTIDAS") and the screen form (the printed copies). It keeps none
// of the return's data: every operation works on an object set the caller
// owns. The validation rules of the return belong to this class too
// (clsDeclaracion560Reglas.cpp).
//
// Every operation traps its own failures: the failure's text in an
// information box under the operation's title, and a false answer. A
// rule that fails so also leaves the grave entry "213" naming itself, so a
// return never fails without a grave finding.

#include "printmod/TiposPRN.h"
#include "filemgr/Dato.h"

#include <QString>

#include <cstdint>

namespace objmgr {
class clsgestorObjetos;
}
namespace printmodmgr {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
}  // namespace printmodmgr

namespace printmod {

class clsDeclaracion560 {
public:
    // The services the rules borrow (set by the caller before validating).
    printmodmgr::ClsGestorErrores* clsGestorErrores = nullptr;
    objmgr::clsgestorObjetos* clsGestorObjetos = nullptr;
    printmodmgr::clsGestorMensajes* clsGestorMensajes = nullptr;
    printmodmgr::clsGestorParametros* clsGestorParametros = nullptr;

    // The return's number in the run: the "CORRELATIVO" of the rules'
    // entries.
    void intNumeroDeclaracionProceso(std::int16_t p_intNumero);
    std::int16_t intNumeroDeclaracion() const { return m_intNumeroDeclaracionProceso; }

    // Adds "DECLARANTE", "DEC560", "OTROS" and "XMLIMP", each a new
    // instance with its defaults, in this order; stops at the first that
    // fails.
    bool booNuevo(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion);
    // The file-form map: emptied, then the values of the four objects under
    // "K_" and their counters ("OTROS" "PDF_RESULTADO" without its dots)
    // and the box table of the four under "TABLA_PARTIDAS". After a failing
    // step the later objects and the table are not added.
    bool booObtenerMAC_FIC(const objmgr::clsgestorObjetos& p_GestorObjetos, const ConjuntoObjetos& p_Declaracion,
                           filemgr::ColeccionDatos& p_MAC);
    // The screen-form map of the four objects; emptied first.
    bool booObtenerMAC_IMP(const objmgr::clsgestorObjetos& p_GestorObjetos, const ConjuntoObjetos& p_Declaracion,
                           objmgr::MapaValores& p_MAC);

    // The rules of a loaded return (clsDeclaracion560Reglas.cpp): the
    // declarant's, then the return form's, each finding an entry of
    // p_Errores with this object's number and the return's reference. True
    // when every rule passed; warnings ("AVI") do not fail it.
    bool booValidar(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_Errores);
    bool booValidarDeclarante(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                              ColeccionErrores& p_Errores);
    bool booValidarDeclaracion(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                               ColeccionErrores& p_Errores);
    // One "095" entry per mandatory property of the instance that is empty.
    bool booValidarDatosObligatorios(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                     const objmgr::InstanciaObjeto& p_Objeto, ColeccionErrores& p_Errores,
                                     const QString& p_strObjeto, const QString& p_strReferencia);

private:
    bool booValidarNIFNombre(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                             ColeccionErrores& p_Errores);
    std::int16_t intObtenerNumeroPalabras(const QString& p_strTexto);
    bool booValidarEjercicioModeloPeriodo(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                          ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    bool booValidarActividadPrincipal(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                                      ColeccionErrores& p_Errores);
    bool booAnalizarNumero(const QString& p_strTexto);
    bool booDescomponerNumero(const QString& p_strTexto, std::int16_t& p_intEnteros);
    bool booValidarDomiciliacionBancaria(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                         ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    bool booValidarAplazamiento(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                                ColeccionErrores& p_Errores);
    bool booValidarFechaLocalidad(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                                  ColeccionErrores& p_Errores);
    bool booValidarPartidas(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                            ColeccionErrores& p_Errores);
    bool booValidarTotalDeudaTributaria(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                                        ColeccionErrores& p_Errores);
    // The month (1 to 12) a month's name of a date of signature names, in
    // either language; 0 for a text that names none.
    int intMesDeNombre(const QString& p_strMes) const;
    // The run's language and internet flag.
    QString strIdioma() const;
    bool booEjecucionInternet() const;
    // Appends a finding: the message of the code and type, p_strValor
    // after it.
    void AgregarHallazgo(ColeccionErrores& p_Errores, const QString& p_strCodigo, const QString& p_strTipo,
                         const QString& p_strValor, const QString& p_strReferencia) const;
    // A rule that failed unexpectedly leaves the grave entry "213" naming
    // it: its false answer would otherwise stop the return without a grave
    // finding.
    void AgregarFalloRegla(ColeccionErrores& p_Errores, const QString& p_strTitulo,
                           const QString& p_strReferencia) const;

    bool booAgregarObjeto(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          ConjuntoObjetos& p_Declaracion);
    // The entry under the key replaced by the new text, which moves to the
    // end of the map.
    void SustituirValor(objmgr::MapaValores& p_Coleccion, const QString& p_strClave, const QString& p_strNuevo);
    QString strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter);

    std::int16_t m_intNumeroDeclaracionProceso = 0;
};

}  // namespace printmod
