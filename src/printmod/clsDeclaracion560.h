#pragma once
// The business side of one return: it creates the return's four empty
// objects and gathers them into the two value maps the outputs are made
// from, the file form (the barcode source record, with the box table under
// "TABLA_PARTIDAS") and the screen form (the printed copies). It keeps none
// of the return's data: every operation works on an object set the caller
// owns. The validation rules of the return belong to this class too and
// are added with them.
//
// Every operation traps its own failures: the failure's text in an
// information box under the operation's title, and a false answer.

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

private:
    bool booAgregarObjeto(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          ConjuntoObjetos& p_Declaracion);
    // The entry under the key replaced by the new text, which moves to the
    // end of the map.
    void SustituirValor(objmgr::MapaValores& p_Coleccion, const QString& p_strClave, const QString& p_strNuevo);
    QString strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter);

    std::int16_t m_intNumeroDeclaracionProceso = 0;
};

}  // namespace printmod
