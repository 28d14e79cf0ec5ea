#pragma once
// The rules of the writ validation. Each rule reads property values of a
// writ's object instance through the library's object manager, appends at
// most one finding to the error list and answers true when it found
// nothing; a finding is data, not a failure. The class holds no state but
// the set of services it reads through.
//
// p_strObjeto is the writ's object name ("CONTESTACION", "RECTIFICACION" or
// "RECURSO"), which chooses the property names; p_strProp receives the
// name of the faulty property when a rule answers false. An unexpected
// failure inside a rule is shown under the rule's title and the rule
// answers as if it had found a fault.

#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <QString>

#include <cstdint>

namespace writsmgr {

class clsValidaciones {
public:
    // The rules read through the object manager of that set.
    explicit clsValidaciones(const VARGLOBAL::Servicios& p_Servicios) : m_Servicios(p_Servicios) {}

    // The mandatory properties of the screen p_strForm (by their tag), or of
    // the whole object when p_strForm is blank: the first one empty gives
    // "GRV" 1.
    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores);
    // The one mandatory property p_strProp.
    bool booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp, const InstanciaObjeto& p_colDatos,
                             ListaErrores& p_colErrores);
    // The taxpayer's tax id (always) or the representative's (when given):
    // "GRV" 2 when it is no valid tax id.
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const InstanciaObjeto& p_colDatos,
                         ListaErrores& p_colErrores, bool p_booContribuyente);
    // The appellant's bank account, when one was given: "GRV" 3.
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp, const InstanciaObjeto& p_colDatos,
                                     ListaErrores& p_colErrores);
    // Allegations or documentation written: the warning "AVI" 1 otherwise.
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const InstanciaObjeto& p_colDatos,
                            ListaErrores& p_colErrores);
    // The representative: a tax id when anything of it is given ("GRV" 1),
    // not the taxpayer's ("GRV" 6), and its name, street, postal code,
    // municipality and province ("GRV" 1).
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                        const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores);
    // Exactly one kind of appealed act marked: "GRV" 4 otherwise.
    bool booActoRecurrido(QString& p_strProp, const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores);
    // A guarantee marked with an amount of 0: "GRV" 5.
    bool booGarantia(QString& p_strProp, const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores);

private:
    bool booCampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto,
                               const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores);
    bool booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                    const InstanciaObjeto& p_colDatos);
    void AnadirError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                     ListaErrores& p_colErrores, const QString& p_strCampo1 = QString(),
                     const QString& p_strCampo2 = QString());

    const VARGLOBAL::Servicios& m_Servicios;
};

}  // namespace writsmgr
