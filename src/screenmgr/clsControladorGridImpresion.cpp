// The printed list of a grid controller (ImprimirFlexGrid).

#include "common/BFG_IMP.h"
#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FalloPantallas.h"
#include "screenmgr/clsControladorGrid.h"
#include "screenmgr/clsGestorPantallas.h"

#include <QApplication>

namespace screenmgr {
namespace {

// Builds the key that files column k in the widths, the sums, the header, each line and the
// totals, so column 3 is "K_3" in all of them and one k reaches every value of the column.
QString Clave(int p_intColumna) { return QStringLiteral("K_") + QString::number(p_intColumna); }

// The printed alignment of a grid column alignment code.
std::int16_t intAlineacionImpresa(int p_intAlineacionGrid) {
    // Codes 3 to 5 centre and 6 to 8 align right; every other value, negatives and 9 upwards
    // included, aligns left. Code 4 therefore prints centred, 7 right and 1 left.
    if (p_intAlineacionGrid >= 3 && p_intAlineacionGrid <= 5) return BFG_STR::kAlineacionCentrada;
    if (p_intAlineacionGrid >= 6 && p_intAlineacionGrid <= 8) return BFG_STR::kAlineacionDerecha;
    return BFG_STR::kAlineacionIzquierda;
}

}  // namespace

// Works in two passes: it first gathers every text and settles the column widths, then prints,
// because the header and the rule go out first but depend on the longest text below them. The
// property names come from p_strObjeto while the row texts come from the screen strItem; the two
// are paired by position, so both must list the columns in the same order.
void clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                          platform::FlexGrid* p_Grid,
                                          const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                                          const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                          const QString& p_strIdioma, const platform::Collection<QString>& p_colTotales,
                                          bool p_booHorizontal, std::int32_t p_lngTama) {
    const QString titulo = QStringLiteral("Cargar Grid");
    // Each step is guarded by itself, so a failure in one still lets the later ones run, above all
    // those that end the document and put the cursor and the job name back.
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };
    platform::Printer& impresora = platform::Printer::instance();
    using BFG_STR::strJustificar;

    // Preparation.
    const QString strTituloAplicacion = impresora.jobName();
    // The first title that is not blank names the print job; when both are blank the current name
    // stays. The name read just before is put back at the end.
    paso([&] {
        if (!platform::isBlankText(p_strTitulo))
            impresora.setJobName(p_strTitulo);
        else if (!platform::isBlankText(p_strTitulo2))
            impresora.setJobName(p_strTitulo2);
    });
    // Qt stacks override cursors, so each one set needs exactly one restore. The flag is raised
    // only after the call succeeds, which keeps the last steps from popping a cursor set
    // elsewhere.
    bool booCursor = false;
    paso([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        booCursor = true;
    });
    paso([&] { impresora.setOrientation(p_booHorizontal ? 2 : 1); });

    objmgr::ListaTextos propiedades;
    platform::Collection<std::int32_t> colAnchos;
    platform::Collection<platform::Currency> colTotalesColumna;
    // The number declared for each property is only the starting width, which longer texts raise
    // later. Every column gets a zero sum, named in p_colTotales or not, so the later lookups by
    // key find an entry.
    paso([&] {
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (int k = 1; k <= propiedades.count(); ++k) {
            colAnchos.add(p_GestorObjetos.lngNumero(p_strObjeto, propiedades.valueAt(k)), Clave(k));
            colTotalesColumna.add(platform::Currency(), Clave(k));
        }
    });

    // The lines: the header descriptions, then one line of screen texts per
    // object, the texts the grid shows.
    platform::Collection<platform::Collection<QString>> colLineas;
    // The header takes position 1 of colLineas, which puts the object n at position n + 1. Its
    // descriptions do not widen the columns; they are fitted to the width that the texts and
    // totals settle.
    paso([&] {
        platform::Collection<QString> cabecera;
        for (int k = 1; k <= propiedades.count(); ++k)
            cabecera.add(p_GestorObjetos.strDescripcion(p_strObjeto, propiedades.valueAt(k), p_strIdioma), Clave(k));
        colLineas.add(cabecera);
    });
    std::shared_ptr<clsInterfazPantalla> interfaz;
    // The screen is looked up once for all rows. If it is missing, interfaz stays null and the
    // check at the start of each row stops that row's step.
    paso([&] {
        const auto* encontrada = objGestorPantallas ? objGestorPantallas->Interfaces.find(strItem) : nullptr;
        if (!encontrada)
            throw FalloPantallas(
                QStringLiteral("No se encuentra la pantalla '%1' en el gestor de pantallas.").arg(strItem));
        interfaz = *encontrada;
    });
    for (const auto& entrada : p_Datos) {
        platform::Collection<QString> linea;
        // The line is declared outside the guarded step and added after it, so a row that fails
        // still takes its place, empty or partly filled, and the numbers of the following rows do
        // not shift.
        paso([&] {
            if (!interfaz || !objGestorObjetos) throw FalloPantallas(platform::kErrObjectRequired);
            objmgr::ConjuntoObjetos conjunto;
            conjunto.add(entrada.value, strItem);
            platform::Collection<QString> textos;
            interfaz->MEM_LIST(conjunto, *objGestorObjetos, objGestorPantallas, p_strIdioma, &textos);
            for (int k = 1; k <= propiedades.count(); ++k) {
                const QString texto = textos.valueAt(k);
                linea.add(texto, Clave(k));
                std::int32_t* ancho = colAnchos.find(Clave(k));
                // A column declared with 8 characters that meets a text of 11 becomes 11 wide for
                // the whole listing; shorter texts never shrink it.
                if (ancho && texto.size() > *ancho) *ancho = static_cast<std::int32_t>(texto.size());
                const QString nombre = platform::upperCase(platform::trimBlanks(propiedades.valueAt(k)));
                // Names match without regard to case or outer blanks. Each match adds the amount,
                // so a name should appear once in p_colTotales. The sum is taken from the screen
                // text rather than from the object, so it adds up the amounts as printed.
                for (const auto& total : p_colTotales) {
                    if (platform::upperCase(platform::trimBlanks(total.value)) != nombre) continue;
                    platform::Currency* suma = colTotalesColumna.find(Clave(k));
                    if (suma) *suma += FuncConversionYColecciones::curPAN_MEM(texto, 2);
                }
            }
        });
        colLineas.add(linea);
    }

    // The totals line. A total is usually longer than every amount above
    // it, so its column is widened to it: the header, the rule and every
    // line then line up with a total that is printed whole.
    const bool booTotales = colLineas.count() >= 2 && !p_colTotales.isEmpty();
    platform::Collection<QString> totales;
    paso([&] {
        // With no data line, or no column to total, totales stays empty and the closing step
        // leaves the block out as well.
        if (!booTotales) return;
        for (int k = 1; k <= propiedades.count(); ++k) {
            const QString total =
                FuncConversionYColecciones::strMEM_PAN_Currency(colTotalesColumna.value(Clave(k)), true, 2, false);
            totales.add(total, Clave(k));
            std::int32_t* ancho = colAnchos.find(Clave(k));
            if (ancho && total.size() > *ancho) *ancho = static_cast<std::int32_t>(total.size());
        }
    });

    // The body of a line: every column shown in the grid, fitted to its width.
    auto strCuerpo = [&](const platform::Collection<QString>& p_Linea, bool p_booTotales) {
        QString cuerpo;
        for (int k = 1; k <= propiedades.count(); ++k) {
            // Grid columns count from 0 and properties from 1, hence k - 1. A column of width 0 is
            // hidden in the grid and is skipped here too; without a grid every body is empty.
            if (!p_Grid || p_Grid->colWidth(k - 1) <= 0) continue;
            const std::int16_t alineacion =
                p_booTotales ? BFG_STR::kAlineacionDerecha : intAlineacionImpresa(p_Grid->colAlignment(k - 1));
            // One blank goes before each column, so visible widths of 4 and 6 give a body of 1 + 4
            // + 1 + 6 = 12 characters.
            cuerpo += QLatin1Char(' ') + strJustificar(p_Linea.value(Clave(k)), BFG_STR::kTipoTexto, alineacion,
                                                       colAnchos.value(Clave(k)));
        }
        return cuerpo;
    };

    QString strCabecera;
    QString strRaya;
    // For a body of 12 characters the rule has 22: 5 for the numbers' column, 12 for the body and
    // 5 beyond it.
    paso([&] {
        strCabecera = strCuerpo(colLineas.valueAt(1), false);
        // Five characters past the end of every line, on both sides of the
        // numbers' column.
        strRaya = QString(strCabecera.size() + 10, u'-');
    });
    const std::int32_t lngAnchoRaya = static_cast<std::int32_t>(strRaya.size());
    paso([&] { BFG_IMP::ImprimirCadena(true, strRaya, p_lngTama); });
    paso([&] {
        // The second title depends on the first: with an empty p_strTitulo neither is printed,
        // even if p_strTitulo2 has text.
        if (p_strTitulo.isEmpty()) return;
        BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
        BFG_IMP::ImprimirCadena(true,
                                strJustificar(platform::upperCase(platform::trimBlanks(p_strTitulo)),
                                              BFG_STR::kTipoTexto, BFG_STR::kAlineacionCentrada, lngAnchoRaya),
                                p_lngTama);
        if (!p_strTitulo2.isEmpty()) {
            BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
            BFG_IMP::ImprimirCadena(true,
                                    strJustificar(platform::upperCase(platform::trimBlanks(p_strTitulo2)),
                                                  BFG_STR::kTipoTexto, BFG_STR::kAlineacionCentrada, lngAnchoRaya),
                                    p_lngTama);
        }
        BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
    });
    // The five blanks match the four digits and the point that open each numbered line, which
    // keeps the headers above their columns.
    paso([&] { BFG_IMP::ImprimirCadena(true, QStringLiteral("     ") + strCabecera, p_lngTama); });
    paso([&] {
        BFG_IMP::ImprimirCadena(true, strRaya, p_lngTama);
        BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
    });
    // The count includes the header, so three objects give a count of 4 and n runs from 1 to 3,
    // reading positions 2 to 4.
    for (int n = 1; n < colLineas.count(); ++n) {
        paso([&] {
            BFG_IMP::ImprimirCadena(
                false,
                strJustificar(QString::number(n), BFG_STR::kTipoTexto, BFG_STR::kAlineacionDerecha, 4) +
                    QLatin1Char('.') + strCuerpo(colLineas.valueAt(n + 1), false),
                p_lngTama);
        });
    }
    paso([&] {
        if (!booTotales) return;
        BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
        BFG_IMP::ImprimirCadena(true, strRaya, p_lngTama);
        BFG_IMP::ImprimirCadena(true, QStringLiteral("     ") + strCuerpo(totales, true), p_lngTama);
        BFG_IMP::ImprimirCadena(true, strRaya, p_lngTama);
    });
    paso([&] { impresora.endDoc(); });
    paso([&] {
        if (booCursor) QApplication::restoreOverrideCursor();
    });
    // The job name goes back only after endDoc, so the title stays in force until the document is
    // finished.
    paso([&] { impresora.setJobName(strTituloAplicacion); });
}

}  // namespace screenmgr
