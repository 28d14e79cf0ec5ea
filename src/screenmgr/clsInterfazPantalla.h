#pragma once
// The bindings of one screen and the transfer engine over them. Each
// binding ties one property of one object type to one control of the
// window, with a control type, a display format and an alignment (a row of
// "INTERFACES_PAN", eight texts by position). The engine works in five
// modes: configure the controls (booPAN_INI), show values (booMEM_PAN),
// take typed values back (booPAN_MEM), and give the screen texts of an
// object as one grid line (strMEM_GRID) or as a list (MEM_LIST).
//
// A failing binding does not stop a transfer: it is reported and the other
// bindings are still transferred; the result is then false.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/TiposObjetos.h"
#include "common/platform/Collection.h"
#include "screenmgr/clsFormato.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <vector>

namespace objmgr {
class clsgestorObjetos;
}

namespace screenmgr {

class clsGestorPantallas;

// Positions of the columns in a binding row.
enum ColumnaInterfaz : int {
    colPAN_PANTALLA = 1,
    colPAN_OBJETO,
    colPAN_PROPIEDAD,
    colPAN_CONTROL,
    colPAN_INDICE,
    colPAN_TIPOCONTROL,
    colPAN_FORMATO,
    colPAN_ALINEACION,
};

class clsInterfazPantalla {
public:
    // The screen's name, its bindings keyed by binding key in table order,
    // and the manager that loaded them (not owned).
    QString strPantalla;
    platform::Collection<FilaDatos> Controles;
    clsGestorPantallas* GestorPantallas = nullptr;

    QString strKey() const { return strPantalla; }

    // One grid row: the screen texts of the bindings joined by tabs.
    QString strMEM_GRID(const objmgr::ConjuntoObjetos& p_Valores, const objmgr::clsgestorObjetos& p_GestorObjetos,
                        const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma);

    // The bindings of a grid line with their effective formats, found once
    // for the many rows of one list: finding a format reads the formats and
    // the dictionary by name. A binding whose format cannot be found is
    // reported once here and shows an empty field in every row.
    struct EnlaceGrid {
        QString strObjeto;
        QString strPropiedad;
        clsFormato Fto;
        bool booValido = false;
    };
    struct PlanGrid {
        std::vector<EnlaceGrid> Enlaces;
    };
    PlanGrid planMEM_GRID(const objmgr::clsgestorObjetos& p_GestorObjetos);
    // One grid row by a plan of this screen's.
    QString strMEM_GRID(const PlanGrid& p_Plan, const objmgr::ConjuntoObjetos& p_Valores) const;
    // The fields of that line (p_Campos, one per binding, the line being
    // them joined by tabs) for a set that would hold the one instance
    // p_Instancia under the key p_strObjeto, without making that set or
    // the line for every row.
    void CamposMEM_GRID(const PlanGrid& p_Plan, const QString& p_strObjeto, const objmgr::InstanciaObjeto& p_Instancia,
                        std::vector<QString>& p_Campos) const;
    // Appends the screen texts of the bindings to p_colValoresListado (when
    // given), in binding order.
    void MEM_LIST(const objmgr::ConjuntoObjetos& p_Valores, const objmgr::clsgestorObjetos& p_GestorObjetos,
                  const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma,
                  platform::Collection<QString>* p_colValoresListado);
    bool booPAN_INI(QWidget* p_Form, const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    bool booMEM_PAN(QWidget* p_Form, const objmgr::ConjuntoObjetos& p_Valores,
                    const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    bool booPAN_MEM(QWidget* p_Form, objmgr::ConjuntoObjetos& p_Valores,
                    const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    bool booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           QObject*& p_Control);

private:
    // A grid line goes through its own plan (strMEM_GRID), not through here.
    enum Modo : int { PAN_INI = 0, MEM_PAN = 1, PAN_MEM = 2, MEM_LIST_ = 4 };

    bool booTransferir(QWidget* p_Form, const objmgr::ConjuntoObjetos* p_Lectura, objmgr::ConjuntoObjetos* p_Escritura,
                       const objmgr::clsgestorObjetos& p_GestorObjetos, Modo p_intModo, QString& p_strLinea,
                       const QString& p_strIdioma, platform::Collection<QString>* p_colValoresListado);
    static QString strTextoEnlace(const QString& p_strObjeto, const QString& p_strPropiedad, const clsFormato& p_Fto,
                                  const objmgr::ConjuntoObjetos* p_Lectura);
    // The fields of one grid line, each binding's instance found by
    // p_fnInstancia.
    template <typename Buscar>
    void CamposGrid(const PlanGrid& p_Plan, Buscar&& p_fnInstancia, std::vector<QString>& p_Campos) const;
    // strTextoEnlace with the object's instance found (nullptr: not among
    // the values).
    static QString strTextoEnlace(const QString& p_strObjeto, const QString& p_strPropiedad, const clsFormato& p_Fto,
                                  const objmgr::InstanciaObjeto* p_Instancia);
    void FormatoEfectivo(const FilaDatos& p_Fila, const objmgr::clsgestorObjetos& p_GestorObjetos,
                         clsFormato& p_Fto) const;
};

}  // namespace screenmgr
