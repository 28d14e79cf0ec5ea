#pragma once
// One field of a printed page: where its value goes (twips from the
// top-left corner of the printable area), which entry of the caller's value
// map it prints ("K_" and the counter), whether it is text or a picture,
// and how its text is aligned in a width of characters.
//
// A text is placed so that the bottom of its line lies about 171 twips
// below the field's y whatever the font size: its top goes to y + 10 + d,
// d being 161 less the height of "[" in the font, rounded to the even
// number at halves.

#include "printproc/TiposImpresion.h"

#include <QString>

#include <cstdint>

namespace printproc {

class clsPagina;

class clsCampoImpresion {
public:
    // Fills the field from the items of a field record: item 2 page code,
    // 4 x, 3 y, 14 length, 6 counter, 10 alignment, 11 vital, 15
    // description, 16 list column, and last 9 the type. A number that is no
    // whole number is shown in a box titled "Asignar Propiedades" and stays
    // 0; an unknown type is shown and stays "TXT". Nothing stops the load.
    void AsignarPropiedades(const ColeccionTextos& p_Datos);

    // The field's value in p_Datos, aligned in its length ("D", "C", "I";
    // any other code and picture fields: unchanged). A missing entry shows
    // a box titled "Valor Campo" and gives the empty text.
    QString strValor(const MapaValores& p_Datos) const;
    void ImprimirCampo(const MapaValores& p_Datos);
    // On listing row p_lngFila (1 = first), 200 twips a row lower.
    void ImprimirCampoListado(const MapaValores& p_Datos, std::int32_t p_lngFila);
    // One annex item: x "K_PX", y "K_PY", and "K_VALOR" aligned by "K_ALIN"
    // in "K_LON" characters.
    void ImprimirAnexo(const MapaValores& p_Datos);
    void ImprimirCampoPrueba();
    // The counter in its length: the counter itself when it fills the
    // length exactly, "X"s when it does not fit, else padded with "X"s.
    QString StrDatoPrueba() const;
    // description TAB x TAB y TAB counter TAB "S"/"N" (vital).
    QString strPropiedadesGrid() const;

    QString strPagina;  // upper-case
    std::int32_t lngPx = 0;
    std::int32_t lngPy = 0;
    std::int32_t lngContador = 0;
    // "TXT", "NUM", "IMP" or "BMP"; empty for a field made for an annex item.
    QString strTipo;
    QString strAlineacion;  // upper-case
    bool booVital = false;
    bool booTabla = false;  // a list column
    std::int32_t lngLongitud = 0;
    QString strDescripcion;
    clsPagina* Pagina = nullptr;  // the page that holds the field; not owned

private:
    void ImprimirTexto(const QString& p_strTexto) const;
    void ImprimirTextoFila(const QString& p_strTexto, std::int32_t p_lngFila) const;
    // A blank text prints nothing; a picture field paints the picture the
    // text names. Failures here pass silently: the field is not printed.
    void ImprimirEnPosicion(const QString& p_strTexto, double p_dblX, double p_dblY) const;
    // "K_" and the counter, and the " Contador '…'" its boxes end with,
    // made once for the counter they were made for.
    const QString& strClave() const;
    const QString& strSufijoContador() const;
    mutable std::int32_t lngContadorTextos_ = 0;
    mutable QString strClave_;
    mutable QString strSufijoContador_;
};

}  // namespace printproc
