#pragma once
// What tells the three writs apart: names of their object, properties,
// table, connections, windows and screens, and the titles of their boxes.
// The three writ classes are one design over one of these.

#include <QString>
#include <QStringList>

namespace writsmgr {

struct DefinicionEscrito {
    QString strObjeto;            // "CONTESTACION"
    QString strPrefijo;           // "CONT"
    QString strPersona;           // the taxpayer's part of a property name: "CON", "REC" (appeal)
    QString strTabla;             // "REQUERIMIENTO"
    QString strVentana;           // "F_REQUER"
    QString strPantallaPersonas;  // "F_REQ_PERSONAS"
    // The connections in the order a stored writ is loaded; the last two
    // are the taxpayer's and the representative's person connections.
    QStringList colConexiones;
    QString strPropAlegaciones;
    QString strPropDocumentacion;
    bool booRecurso = false;
    // Titles of the boxes: show, new, store, load, validation failure, and
    // the writ's own title in Castellano and in Euskera.
    QString strTituloMostrar;
    QString strTituloNuevo;
    QString strTituloGuardar;
    QString strTituloRecuperar;
    QString strTituloValidar;
    QString strTituloCas;
    QString strTituloEus;

    QString strPropSecuencia() const { return strPrefijo + QStringLiteral("_SECUENCIA"); }
    QString strPropPeriodo() const { return strPrefijo + QStringLiteral("_PERIODO"); }
    QString strPropPeriodoDes() const { return strPrefijo + QStringLiteral("_PER_DES"); }
    // A person's property: the prefix, "_", the taxpayer's part or "REP",
    // "_" and the person key ("CONT_CON_NIF", "RECU_REP_CPO").
    QString strPropPersona(bool p_booRepresentante, const QString& p_strClave) const {
        return strPrefijo + u'_' + (p_booRepresentante ? QStringLiteral("REP") : strPersona) + u'_' + p_strClave;
    }
};

const DefinicionEscrito& definicionRequerimiento();
const DefinicionEscrito& definicionRectificacion();
const DefinicionEscrito& definicionRecurso();
// The writ of that object name (exactly as written); nullptr for another.
const DefinicionEscrito* definicionPorObjeto(const QString& p_strObjeto);

}  // namespace writsmgr
