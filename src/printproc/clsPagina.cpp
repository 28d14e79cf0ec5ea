/*
 * Draws one layout page in layers: the background picture, the draft mark, then the fields in
 * their stored order, so later ones lie over earlier ones. Normal pages and listings first ask
 * booDebeImprimirse whether there is anything worth printing; annex and test pages do not ask.
 * Only ImprimirPag starts a new page here, the other print methods leave the printer on the page
 * they drew. Picture folder and draft picture come from the processor the page points to.
 */
#include "printproc/clsPagina.h"

#include "printproc/B_Impresion.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "printproc/FalloImpresion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace printproc {

using FuncionesBasicas::strQuitarBlancos;
namespace {

QString strNormalizar(const QString& p_str) { return platform::upperCase(strQuitarBlancos(p_str)); }

bool booBlanco(const QString& p_str) { return strQuitarBlancos(p_str).isEmpty(); }

// Where the draft picture goes on every page, in twips.
struct Posicion {
    double x;
    double y;
};
constexpr Posicion kPosicionesBorrador[] = {{0, 0}, {4000, 2000}, {4000, 7000}, {4000, 12000}};

const QString kTextoBorrador = QStringLiteral("Ejemplar no válido para su presentación.");

// Drops the first p_lngNumero items of a list, keeping the others in order
// with their keys.
void QuitarPrimeras(ListaMapas& p_Lista, std::int32_t p_lngNumero) noexcept {
    // Nothing printed means nothing to drop, and the list is not rebuilt.
    if (p_lngNumero <= 0) return;
    ListaMapas resto;
    // Of five rows with two dropped, rows 3, 4 and 5 become 1, 2 and 3. When the number reaches
    // the count, the loop does not run and the list ends empty.
    for (int i = p_lngNumero + 1; i <= p_Lista.count(); ++i) resto.add(std::move(*p_Lista.at(i)), p_Lista.keyAt(i));
    p_Lista = std::move(resto);
}

}  // namespace

void clsPagina::AsignarPropiedades(const ColeccionTextos& p_Datos) {
    strCodigo = strNormalizar(p_Datos.valueAt(2));
    strDescripcion = strQuitarBlancos(p_Datos.valueAt(3));
    // Kept in upper case, so the path built from it can differ in case from the file on disk.
    strFichero = strNormalizar(p_Datos.valueAt(4));
    strTag = strNormalizar(p_Datos.valueAt(6));
    booVital = strNormalizar(p_Datos.valueAt(5)) == QLatin1String("S");
}

void clsPagina::AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo) {
    platform::guardedRun(QStringLiteral("Agregar Campo"), [&] {
        if (!p_Campo) throw FalloImpresion(platform::kErrInvalidCall);
        // Must come before the move, which empties p_Campo. The field keeps this page's address,
        // so the page has to stay at the same place in memory while it holds fields.
        p_Campo->Pagina = this;
        Campos.add(std::move(p_Campo));
    });
}

bool clsPagina::booDebeImprimirse(const MapaValores& p_Datos, const QString& p_strTitulo) const {
    bool debe = false;
    platform::guardedRun(p_strTitulo, [&] {
        // A vital page prints whatever its values are. Otherwise one vital field with a value that
        // is not blank is enough, and a page with neither does not print.
        if (booVital) {
            debe = true;
            return;
        }
        for (const auto& entrada : Campos) {
            const clsCampoImpresion& campo = *entrada.value;
            // Values come from the page's map, even for list columns. Asking for a value with no
            // entry shows strValor's box, and the field counts as blank.
            if (campo.booVital && !booBlanco(campo.strValor(p_Datos))) {
                debe = true;
                return;
            }
        }
    });
    return debe;
}

void clsPagina::ImprimirPag(const MapaValores& p_Datos, bool p_booImprimirSiempre) {
    // When printing is forced the check is skipped altogether, so no values are read for it.
    if (!p_booImprimirSiempre && !booDebeImprimirse(p_Datos, QStringLiteral("Imprimir Pagina"))) return;
    const QString titulo = QStringLiteral("Imprimir Página");
    platform::guardedRun(titulo, [&] {
        ImprimirPreImpreso();
        for (auto&& entrada : Campos) entrada.value->ImprimirCampo(p_Datos);
    });
    // In a guard of its own so that it runs even after the drawing failed; otherwise the next page
    // would be drawn over this one.
    platform::guardedRun(titulo, [] { B_Impresion::NuevaPagina(); });
}

void clsPagina::ImprimirListado(const MapaValores& p_Datos, ListaMapas& p_DatosList, std::int32_t p_lngMax) {
    if (!booDebeImprimirse(p_Datos, QStringLiteral("Imprimir listado"))) return;
    platform::guardedRun(QStringLiteral("Imprimir Página Listado"), [&] {
        ImprimirPreImpreso();
        for (auto&& entrada : Campos)
            if (!entrada.value->booTabla) entrada.value->ImprimirCampo(p_Datos);
        // With 45 rows and a maximum of 20, this call prints 20 and leaves 25 for the next. A
        // maximum of 0 or less prints no rows and removes none.
        const std::int32_t filas = std::min<std::int32_t>(p_lngMax, p_DatosList.count());
        // The printed rows leave the front of the list together when the
        // page is done (or fails): one at a time, a long listing would move
        // every row behind them once for each.
        std::int32_t impresas = 0;
        // Holds a reference to the counter, so it sees the final count when it is destroyed; it
        // must be declared after impresas to be destroyed before it.
        struct QuitarImpresas {
            ListaMapas& lista;
            const std::int32_t& impresas;
            ~QuitarImpresas() { QuitarPrimeras(lista, impresas); }
        } quitar{p_DatosList, impresas};
        // The index serves both as position in the list and as line on the page, which works
        // because no row is removed until the loop is over.
        for (std::int32_t fila = 1; fila <= filas; ++fila) {
            const MapaValores& valores = *p_DatosList.at(fila);
            for (auto&& entrada : Campos)
                if (entrada.value->booTabla) entrada.value->ImprimirCampoListado(valores, fila);
            // Raised only after all columns of the row, so a row broken off by a failure stays in
            // the list.
            impresas = fila;
        }
    });
}

void clsPagina::ImprimirAnexo(ListaMapas& p_Datos) {
    const QString titulo = QStringLiteral("Imprimir Anexo");
    platform::guardedRun(titulo, [&] { ImprimirPreImpreso(); });
    while (!p_Datos.isEmpty()) {
        platform::guardedRun(titulo, [&] {
            // A new field for each item, so no position carries over from the item before.
            clsCampoImpresion campo;
            campo.Pagina = this;
            campo.ImprimirAnexo(*p_Datos.at(1));
        });
        // Outside the guard, so an item that failed is removed too and the loop always comes to an
        // end.
        p_Datos.removeAt(1);
    }
}

void clsPagina::ImprimirPaginaPrueba() {
    ImprimirPreImpreso();
    // List columns are included and print once, at their own position, as if on row 1.
    for (auto&& entrada : Campos) entrada.value->ImprimirCampoPrueba();
}

QString clsPagina::strRutaFondo() const {
    const QString nombre = platform::toSlashes(strQuitarBlancos(strFichero));
    // A page without a picture is no failure: the empty path tells ImprimirPreImpreso to paint
    // nothing.
    if (nombre.isEmpty()) return QString();
    // The name comes from the layout file: it may name a file inside the
    // picture folder (or below it), never one elsewhere on the machine.
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:"));
    const bool absoluto = nombre.startsWith(u'/') || unidad.match(nombre).hasMatch();
    // Only a whole path part counts: "A/../B" is refused, "A..B" is accepted.
    const bool sube = nombre.split(u'/').contains(QStringLiteral(".."));
    if (absoluto || sube)
        throw FalloImpresion(QStringLiteral("El dibujo '") + strFichero +
                             QStringLiteral("' no está dentro de la carpeta de dibujos."));
    const QString ruta = platform::joinPath(Procesador ? Procesador->strRutaArchivo() : QString(), nombre);
    // The file found last time, while it is there and the path as written
    // still names none of its own.
    if (ruta == strRutaFondoPedida_ && !strRutaFondoHallada_.isEmpty() && !QFileInfo::exists(ruta) &&
        QFileInfo::exists(strRutaFondoHallada_))
        return strRutaFondoHallada_;
    const QString existente = platform::findExisting(ruta);
    strRutaFondoPedida_ = ruta;
    // Stored even when empty. The test above then does not use it, so a picture added later is
    // found on the next print.
    strRutaFondoHallada_ = existente;
    if (existente.isEmpty()) throw FalloImpresion(QStringLiteral("No se encontró el archivo '") + ruta + u'\'');
    return existente;
}

void clsPagina::ImprimirPreImpreso() {
    platform::guardedRun(QStringLiteral("Imprimir Preimpreso"), [&] {
        const QString ruta = strRutaFondo();
        if (!ruta.isEmpty() && !platform::Printer::instance().paintPicture(ruta, 0, 0))
            throw FalloImpresion(QStringLiteral("No se puede cargar el dibujo '") + ruta + u'\'');
    });
    // Outside the guard, so the draft mark is printed even when the background is missing, and
    // after it, so that the picture does not cover the mark.
    ImprimirBorrador();
}

void clsPagina::ImprimirBorrador() const {
    platform::guardedRunSilent([&] {
        if (!Procesador) return;
        const QString borrador = strQuitarBlancos(Procesador->strBorradorWMF());
        if (borrador.isEmpty()) return;
        platform::Printer& impresora = platform::Printer::instance();
        for (const Posicion& p : kPosicionesBorrador) impresora.paintPicture(borrador, p.x, p.y, true);
        // The text starts from the current position, so it is set to the top-left corner first.
        impresora.setCurrentX(0);
        impresora.setCurrentY(0);
        impresora.print(kTextoBorrador);
    });
}

QString clsPagina::strPropiedadesGrid() const {
    const QChar tab(9);
    return strCodigo + tab + strDescripcion + tab + strFichero + tab + (booVital ? u'S' : u'N') + tab + strTag;
}

QString clsPagina::strPropiedadesCampos(std::int32_t p_lngNum) const {
    const auto* campo = Campos.at(p_lngNum);
    // p_lngNum counts from 1. This failure is not caught here, so the caller has to run the call
    // inside a guard.
    if (!campo) throw FalloImpresion(platform::kErrSubscript);
    return (*campo)->strPropiedadesGrid();
}

}  // namespace printproc
