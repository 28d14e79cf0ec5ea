/*
 * Fits texts and numbers into fixed-width columns and builds the ruled heading of the format
 * views. Right alignment has a single path: strAjustarDerecha takes the uncut result and trims it.
 * A negative width throws FalloFicheros in the padding functions.
 */
#include "filemgr/AjusteTexto.h"

#include "filemgr/FalloFicheros.h"

namespace filemgr {

QString strAjustarIzquierda(std::int16_t p_intAncho, const QString& p_strTexto, bool p_booCortar) {
    if (p_intAncho < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    if (p_strTexto.size() == p_intAncho) return p_strTexto;
    if (p_strTexto.size() > p_intAncho) return p_booCortar ? p_strTexto.left(p_intAncho) : p_strTexto;
    return p_strTexto + QString(p_intAncho - p_strTexto.size(), u' ');
}

QString strAjustarDerechaSinCortar(std::int32_t p_lngValor, std::int16_t p_intAncho) {
    if (p_intAncho < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    const QString digitos = p_lngValor == 0 ? QString() : QString::number(p_lngValor);
    if (digitos.size() >= p_intAncho) return digitos;
    return QString(p_intAncho - digitos.size(), u' ') + digitos;
}

QString strAjustarDerecha(std::int32_t p_lngValor, std::int16_t p_intAncho) {
    // The padded text already has the exact width, so the cut only touches wider numbers: 123456
    // in 5 gives "12345", 42 in 5 stays "   42".
    return strAjustarDerechaSinCortar(p_lngValor, p_intAncho).left(p_intAncho);
}

QString strLineaRegla() { return QString(100, u'-'); }

void AgregarCabeceraFormato(ColeccionTextos& p_Lineas, const QString& p_strNombre) {
    p_Lineas.add(strLineaRegla());
    p_Lineas.add(QStringLiteral("    Formato: ") + p_strNombre);
    p_Lineas.add(strLineaRegla());
}

}  // namespace filemgr
