#pragma once
// One page of a layout: its code, its background picture (a file inside
// the processor's picture folder), whether it always prints, and its fields
// in printing order. It draws itself on the process's printer from a value
// map, as the rows of a listing, as an annex of free texts or as a test
// page; every drawing starts with the background and, when the processor
// has one, the draft picture of test builds.
//
// A page is due when it is forced, when it is vital, or when one of its
// vital fields has a value that is not blank; a page that is not due draws
// nothing.

#include "printproc/TiposImpresion.h"
#include "printproc/clsCampoImpresion.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace printproc {

class ClsProcesadorImpresion;

class clsPagina {
public:
    using Campos_t = platform::Collection<std::unique_ptr<clsCampoImpresion>>;

    // Prints the page when it is due, then starts a new page.
    void ImprimirPag(const MapaValores& p_Datos, bool p_booImprimirSiempre);
    // One listing page when it is due: the fields that are not list columns
    // from p_Datos, then up to p_lngMax rows, each taken from the front of
    // p_DatosList and removed. No new page at its end.
    void ImprimirListado(const MapaValores& p_Datos, ListaMapas& p_DatosList, std::int32_t p_lngMax);
    // The background and every annex item, each removed once printed; the
    // page's own fields are not printed. No new page at its end.
    void ImprimirAnexo(ListaMapas& p_Datos);
    // The background and every field's test value. No new page at its end.
    void ImprimirPaginaPrueba();
    // The background picture, then the draft.
    void ImprimirPreImpreso();
    // code TAB description TAB picture TAB "S"/"N" (vital) TAB tag.
    QString strPropiedadesGrid() const;
    // The description text of the field at that position (1 = first); a
    // FalloImpresion when there is none.
    QString strPropiedadesCampos(std::int32_t p_lngNum) const;
    // Fills the page from the items of a page record: 2 code, 3 description,
    // 4 picture, 6 tag, 5 vital.
    void AsignarPropiedades(const ColeccionTextos& p_Datos);
    // Takes the field, makes this page its page and appends it.
    void AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo);

    QString strCodigo;  // upper-case
    QString strDescripcion;
    QString strFichero;  // upper-case; looked up without regard to case
    bool booVital = false;
    QString strTag;  // upper-case
    Campos_t Campos;
    ClsProcesadorImpresion* Procesador = nullptr;  // the processor that loaded the page; not owned

private:
    bool booDebeImprimirse(const MapaValores& p_Datos, const QString& p_strTitulo) const;
    void ImprimirBorrador() const;
    // The background picture's path inside the picture folder; a
    // FalloImpresion for a name that would leave it.
    QString strRutaFondo() const;

    // The picture's path as the layout and the folder give it, and the file
    // found for it: a run prints the page again and again, and finding a
    // name written in another case than the file's means reading the
    // folder.
    mutable QString strRutaFondoPedida_;
    mutable QString strRutaFondoHallada_;
};

}  // namespace printproc
