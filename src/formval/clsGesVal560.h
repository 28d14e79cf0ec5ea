#pragma once
// The return-form validator: the rules a declarant and a return of form 560
// must meet. Every rule that fails is reported as a coded finding in the
// error list the caller hands in (the list tests it against the error
// catalogue); the validator holds no data of its own. Property values are
// read through the object manager, code lists come from the caller.
//
// Findings are data, not failures: a rule that fails adds its finding and
// makes the answer false. An unexpected failure shows its text in an
// information box under the operation's title; the operation goes on with
// its next step and answers false. Nothing is thrown.

#include "errmgr/clsListaErrores.h"
#include "formval/TiposInforme.h"
#include "objmgr/TiposObjetos.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Collection.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace formval {

class clsGesVal560 {
public:
    clsGesVal560();
    ~clsGesVal560();
    clsGesVal560(const clsGesVal560&) = delete;
    clsGesVal560& operator=(const clsGesVal560&) = delete;

    // Borrowed from the caller, which keeps them alive. Until booInicializar
    // the object manager is one of the validator's own that knows no object.
    std::shared_ptr<objmgr::clsgestorObjetos> goGestorObjetos;
    QString strOBJ_DECLARANTE;
    QString strOBJ_DECLARACION;
    QString strOBJ_TITULO;
    // "C" or "E": the language of the province texts. Set by the caller
    // before each declarant validation.
    QString strIdioma;
    std::shared_ptr<storemgr::ColeccionListas> colListas;

    bool booInicializar(std::shared_ptr<objmgr::clsgestorObjetos> p_GesObj, const QString& p_strObjDeclarante,
                        const QString& p_strObjDeclaracion, const QString& p_strObjTitulo,
                        std::shared_ptr<storemgr::ColeccionListas> p_Listas);
    // Mandatory data, tax id, name words, province, postal code, street
    // type, activity, bank account (findings 1, 7, 3, 13, 14, 19, 15, 16,
    // 17, 9).
    bool booValidarDeclarante(const objmgr::InstanciaObjeto& p_colDatos, errmgr::clsListaErrores& p_objListaErrores);
    // Mandatory data, amounts within their digits, the rows of boxes and the
    // result boxes (findings 1, 18, 100 to 106).
    bool booValidarDeclaracion(const objmgr::InstanciaObjeto& p_colDatos, errmgr::clsListaErrores& p_objListaErrores);
    // A postal code whose first two characters are a province code of the
    // list; finding 19 otherwise.
    bool booValidarCodigoPostal(QString p_strCod, const storemgr::ListaCodigos& p_Lista,
                                errmgr::clsListaErrores& p_objListaErrores);
    // The grouped report: a title group, the declarant's group and, when
    // the declarant passes, the return's group. p_strIdioma is not used.
    bool booValidarModelo560(const objmgr::ConjuntoObjetos& p_colDatos, InformeErrores& p_colErrores,
                             const QString& p_strIdioma);

    // Code-list lookups: whether a value is in a list, and the code of the
    // entry that holds it. They add no finding and show no box.
    bool booValidarSiglas(const storemgr::ListaCodigos& p_colSiglas, const QString& p_strCod);
    bool booValidarProvincia(const storemgr::ListaCodigos& p_colProvincias, const QString& p_strProv,
                             bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod);
    bool booValidarMunicipio(const storemgr::ListaCodigos& p_colMunicipio, const QString& p_strMunicipio,
                             bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod);

    // The rules on the rows of boxes and the result boxes of p_strObjeto.
    bool booValidarFilas(const QString& p_strObjeto, const objmgr::InstanciaObjeto& p_colDatos,
                         errmgr::clsListaErrores& p_objListaErrores);

    bool booValidarEpigrafe(const storemgr::ListaCodigos& p_colEpigrafes, const QString& p_strEpigrafe,
                            bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod);
    bool booValidarSeccion(const storemgr::ListaCodigos& p_colSecciones, const QString& p_strSeccion,
                           bool& p_booCorrecta, const QString& p_strIdioma, QString& p_strCod);

    // Whether a grouped report holds any finding.
    bool booExistenErrores(const InformeErrores& p_colErrores);
    // The texts of the grouped report, keyed "K_" and their number.
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();

private:
    // Where the rules put their findings: an error list, or the findings of
    // a group of the grouped report.
    class DestinoHallazgos;
    class DestinoLista;
    class DestinoInforme;

    bool booValidarDeclarante(const objmgr::InstanciaObjeto& p_colDatos, DestinoHallazgos& p_Destino);
    bool booValidarDeclaracion(const objmgr::InstanciaObjeto& p_colDatos, DestinoHallazgos& p_Destino);
    bool booValidarCodigoPostal(QString p_strCod, const storemgr::ListaCodigos& p_Lista, DestinoHallazgos& p_Destino);
    bool booValidarFilas(const QString& p_strObjeto, const objmgr::InstanciaObjeto& p_colDatos,
                         DestinoHallazgos& p_Destino);
    bool booValidarImportes(const QString& p_strObjeto, const objmgr::InstanciaObjeto& p_colDatos,
                            DestinoHallazgos& p_Destino);
    void voidAñadirError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                         HallazgosInforme& p_colErrores, const QString& p_strCampo = QString(),
                         const QString& p_strCampo2 = QString());
    bool booValidarObligatorios(const QString& p_strObjeto, const objmgr::InstanciaObjeto& p_colDatos,
                                DestinoHallazgos& p_Destino);
    QString strObtenerMsg(std::int32_t p_lngMensaje) const;

    // The object manager, or the "not set" failure.
    objmgr::clsgestorObjetos& gestor() const;
    // The caller's list of that name, or the failure of a missing one.
    const storemgr::ListaCodigos& lista(const QString& p_strNombre) const;
    QString strTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                     const objmgr::InstanciaObjeto& p_colDatos) const;

    platform::Collection<QString> colMensajes;
};

}  // namespace formval
