/*
 * Turns a finding into display text. The record holds just a code and names, so the descriptions
 * come from the catalogue the caller passes in, in the language asked for. The result is assigned
 * as the last step, so a failure on the way leaves the text empty.
 */
#include "errmgr/clsRegError.h"

#include "errmgr/FalloErrores.h"
#include "errmgr/clsGestorErrores.h"
#include "common/platform/TextTrim.h"

namespace errmgr {

clsRegError::clsRegError()
    : objCampo(std::make_shared<clsCampoRegError>()),
      objCampoAdicional(std::make_shared<clsCampoRegError>()) {}

QString clsRegError::strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores, const QString& p_strIdioma,
                               QString& p_strCampo) const {
    QString strResultado;
    // A failed lookup ends the block with a box titled strMsgBox.
    platform::guardedRun(QStringLiteral("strMsgBox"), [&] {
        const bool booEuskera = p_strIdioma == QLatin1String("E");
        const clsGestorErrores& objGestor = objRequerido(p_objGestorErrores);
        const clsDefError& objError = objRequerido(objGestor.objDefError(lngCodigo));
        QString strTexto = booEuskera ? objError.strDesEus : objError.strDesCas;

        const QString strNombre = objRequerido(objCampo).strNombre;
        // A blank name gives the error line alone, as a pseudo-field does.
        const bool booCampoReal = !booEsPseudoCampo(strNombre) && !platform::isBlankText(strNombre);
        QString strDescripcionCampo;
        if (booCampoReal) {
            const clsDefCampo& objDefCampo = objRequerido(objGestor.objDefCampo(strObjeto, strNombre));
            strDescripcionCampo = booEuskera ? objDefCampo.strDesEus : objDefCampo.strDesCas;
            // Reached once the field's definition is found; otherwise the caller's text keeps its
            // old value.
            p_strCampo = strNombre;
        }
        if (!platform::isBlankText(strTextoComplementario)) strTexto += QStringLiteral(". ") + strTextoComplementario;

        const QString strEtiquetaCampo = booEuskera ? QStringLiteral("Eremua:") : QStringLiteral("Campo:");
        QString strEtiquetaTexto;
        // Code 503 on $AVISO gets "Aviso:", while code 500 on PARTIDA37 gets "Error:", although
        // the catalogue types both as warnings.
        if (strNombre == strCampoAviso())
            strEtiquetaTexto = booEuskera ? QStringLiteral("Oharra:") : QStringLiteral("Aviso:");
        else
            strEtiquetaTexto = booEuskera ? QStringLiteral("Akatsa:") : QStringLiteral("Error:");
        const QString strLineaTexto = strEtiquetaTexto + u' ' + strTexto;
        // A carriage return alone, as the box text has always separated the
        // two lines.
        strResultado =
            booCampoReal ? strEtiquetaCampo + u' ' + strDescripcionCampo + u'\r' + strLineaTexto : strLineaTexto;
    });
    return strResultado;
}

}  // namespace errmgr
