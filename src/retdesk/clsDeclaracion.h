#pragma once
// The return of form 560 (quarterly) or 561 (monthly): one instance of the
// object "DEC560", stored as one row of "DECLARACION560" of the working
// database keyed by tax id, year, period and counter. The class keeps no
// state of its own: every member works on what its caller passes and on
// the program's shared objects it is handed.
//
// Amounts are platform::Currency (four fixed decimals) all the way; counts
// are 32-bit integers. No binary floating point on any money path.

#include "objmgr/TiposObjetos.h"
#include "retdesk/ServiciosPrograma.h"

#include <QString>

namespace retdesk {

class clsDeclaracion {
public:
    explicit clsDeclaracion(const ServiciosPrograma& p_Servicios) : m_Servicios(p_Servicios) {}

    // p_Declaracion becomes a new return with every property at its default.
    bool booNUEVA(objmgr::InstanciaObjeto& p_Declaracion);
    // p_Declaracion becomes the stored return of the declarant, year, period
    // (trimmed, upper-cased) and counter. Year 0 or an empty period: true,
    // nothing read, defaults kept. False when no row is found.
    bool booBAS_MEM(objmgr::InstanciaObjeto& p_Declaracion, objmgr::InstanciaObjeto& p_Declarante,
                    qint32 p_lngEjercicio, const QString& p_strPeriodo, qint32 p_lngContador);
    // Stores the set's "DEC560" (with its "DECLARANTE") as a new row (taking
    // the next counter of the whole table) or over its row.
    bool booMEM_BAS(objmgr::ConjuntoObjetos& p_Datos, bool p_booNueva, const QString& p_strIdioma);
    // Deletes the return's row.
    bool booELIMINAR(objmgr::InstanciaObjeto& p_Declaracion, objmgr::InstanciaObjeto& p_Declarante,
                     const QString& p_strIdioma);
    // Checks the set's "DEC560"; on a blocking error shows it and gives the
    // property at fault in p_strCampo.
    bool booValidar(objmgr::ConjuntoObjetos& p_Datos, QString& p_strCampo, QString& p_strIdioma);
    // The form number a period code stands for: its last letter says
    // monthly ("M", form 561) or quarterly ("T", form 560); "" for neither.
    static QString strModeloDePeriodo(const QString& p_strPeriodo);
    // Model from the period, totals 34, 35, 36 and result 39; debt and
    // deferral back to "N".
    void CALCULAR(objmgr::InstanciaObjeto& p_Declaracion);
    // Rewrites the stored row of the tax id, old period, old year and
    // counter with the new period, year and form number, with one UPDATE
    // whose values are bound. False after the storage's box when the
    // statement fails, and false with p_booSinFila when it matched no row
    // (the return was deleted or changed meanwhile: nothing changed).
    bool booCambiarPeriodoEjercicio(const QString& p_strPeriodoNuevo, const QString& p_strPeriodoAnterior,
                                    qint32 p_lngEjercicioNuevo, qint32 p_lngEjercicioAnterior, qint32 p_lngContador,
                                    const QString& p_strModelo, const QString& p_strNif, bool& p_booSinFila);

private:
    const ServiciosPrograma& m_Servicios;
};

// The object's name and the property name of box n ("PARTIDA01").
inline QString strObjetoDeclaracion() { return QStringLiteral("DEC560"); }
inline QString strPartida(int p_intCasilla) {
    return QStringLiteral("PARTIDA%1").arg(p_intCasilla, 2, 10, QLatin1Char('0'));
}

}  // namespace retdesk
