#include "backupmgr/FuncCadenas.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

namespace backupmgr {

QString varJustificar(const QString& p_strTexto, std::int16_t p_intAlineacion, std::int32_t p_lngAncho) {
    QString resultado;
    platform::guardedRun(QStringLiteral("Funciones generales de cadenas de caracteres:strJustificar"), [&] {
        if (p_lngAncho <= 0) return;
        resultado = platform::trimBlanks(p_strTexto);
        if (resultado.size() > p_lngAncho) resultado = platform::trimBlanks(resultado.left(p_lngAncho));
        const qsizetype faltan = p_lngAncho - resultado.size();
        if (faltan <= 0) return;
        switch (p_intAlineacion) {
        case kJustificarDerecha: resultado = QString(faltan, QLatin1Char(' ')) + resultado; break;
        case kJustificarIzquierda: resultado += QString(faltan, QLatin1Char(' ')); break;
        case kJustificarCentrado:
            resultado =
                QString(faltan / 2, QLatin1Char(' ')) + resultado + QString(faltan - faltan / 2, QLatin1Char(' '));
            break;
        default: break;
        }
    });
    return resultado;
}

}  // namespace backupmgr
