/*
 * Supplies the fixed names of the three writs as constant records and finds a record by its object
 * name. Each record is a function-local static, built on first use and kept until the program
 * ends, so callers may hold references and pointers to it but must not delete them. The values are
 * given by position and must follow the member order of DefinicionEscrito; nearly all are strings,
 * so two swapped ones would still compile.
 */
#include "writsmgr/DefinicionEscrito.h"

namespace writsmgr {

const DefinicionEscrito& definicionRequerimiento() {
    // Object and table names differ for this writ: definicionPorObjeto finds it by "CONTESTACION",
    // and "REQUERIMIENTO" gives nullptr.
    static const DefinicionEscrito d{
        QStringLiteral("CONTESTACION"),
        QStringLiteral("CONT"),
        QStringLiteral("CON"),
        QStringLiteral("REQUERIMIENTO"),
        QStringLiteral("F_REQUER"),
        QStringLiteral("F_REQ_PERSONAS"),
        {QStringLiteral("CABECERA_REQUERIMIENTO"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
         QStringLiteral("REQ_ALEGACION"), QStringLiteral("REQ_DOCUMENTACION"),
         QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), QStringLiteral("PERSONA_REPRESENTANTE_REQ")},
        QStringLiteral("CONT_CON_ALEG"),
        QStringLiteral("CONT_CON_DOC"),
        false,
        QStringLiteral("Mostrar Requerimiento"),
        QStringLiteral("Nuevo Requerimiento"),
        QStringLiteral("MEM->BAS"),
        QStringLiteral("(Requerimiento) BAS->MEM"),
        QStringLiteral("VALIDAR Requerimiento"),
        QStringLiteral("Contestación a Requerimiento"),
        QStringLiteral("Agindei erantzuna"),
    };
    return d;
}

const DefinicionEscrito& definicionRectificacion() {
    // The person part "CON" is the same as the reply's, so the prefix alone keeps the property
    // names apart: strPropPersona(false, "NIF") gives "RECT_CON_NIF".
    static const DefinicionEscrito d{
        QStringLiteral("RECTIFICACION"),
        QStringLiteral("RECT"),
        QStringLiteral("CON"),
        QStringLiteral("RECTIFICACION"),
        QStringLiteral("F_RECTIF"),
        QStringLiteral("F_REC_PERSONAS"),
        {QStringLiteral("CABECERA_RECTIFICACION"), QStringLiteral("ESCRITO_RECTIFICACION"),
         QStringLiteral("REC_ALEGACION"), QStringLiteral("REC_DOCUMENTACION"),
         QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), QStringLiteral("PERSONA_REPRESENTANTE_REC")},
        QStringLiteral("RECT_CON_ALEG"),
        QStringLiteral("RECT_CON_DOC"),
        false,
        QStringLiteral("Mostrar Rectificación"),
        QStringLiteral("Nueva Rectificación"),
        QStringLiteral("MEM->BAS"),
        QStringLiteral("(Rectificación) BAS->MEM"),
        QStringLiteral("VALIDAR Rectificación"),
        QStringLiteral("Escrito de Rectificación"),
        QStringLiteral("Zuzentze idazkia"),
    };
    return d;
}

const DefinicionEscrito& definicionRecurso() {
    // This writ has seven connections where the other two have six, so the person connections have
    // to be reached from the end of the list, not by a fixed index. strPropPersona(false, "NIF")
    // gives "RECU_REC_NIF" here.
    static const DefinicionEscrito d{
        QStringLiteral("RECURSO"),
        QStringLiteral("RECU"),
        QStringLiteral("REC"),
        QStringLiteral("RECURSO"),
        QStringLiteral("F_RECURSO"),
        QStringLiteral("F_RECU_PERSONAS"),
        {QStringLiteral("RECURSO_REPOSICION"), QStringLiteral("RECURSO_IDENTIFICACION"),
         QStringLiteral("RECURSO_SOLICITUD"), QStringLiteral("RECURSO_ALEGACION"),
         QStringLiteral("RECURSO_DOCUMENTACION"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
         QStringLiteral("PERSONA_REPRESENTANTE_RECURSO")},
        QStringLiteral("RECU_ALEGACION"),
        QStringLiteral("RECU_DOC"),
        true,
        QStringLiteral("Mostrar Recurso"),
        QStringLiteral("Nuevo Recurso"),
        QStringLiteral("(Recurso)MEM->BAS"),
        QStringLiteral("(Recurso) BAS->MEM"),
        QStringLiteral("VALIDAR Recurso"),
        QStringLiteral("Recurso de Reposición"),
        QStringLiteral("Berraztertzeko errekurtsoa"),
    };
    return d;
}

const DefinicionEscrito* definicionPorObjeto(const QString& p_strObjeto) {
    // Building this list calls all three functions, so the first search creates every record, even
    // when the first one matches.
    for (const DefinicionEscrito* d : {&definicionRequerimiento(), &definicionRectificacion(), &definicionRecurso()})
        if (d->strObjeto == p_strObjeto) return d;
    return nullptr;
}

}  // namespace writsmgr
