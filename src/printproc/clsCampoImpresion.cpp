/*
 * Turns one layout record into a field and draws its value on the process's printer.
 * AsignarPropiedades fills the field once; after that each print call builds a text, from a value
 * map, a listing row or made-up test data, and hands it to ImprimirEnPosicion, which sets the
 * font, works out the top of the line and draws. Annex items skip the record and bring position,
 * width and alignment in their own map. The page and its processor must be linked before printing,
 * because font name and size come from there.
 */
#include "printproc/clsCampoImpresion.h"

#include "printproc/B_Impresion.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "printproc/FalloImpresion.h"
#include "printproc/clsPagina.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace printproc {

using FuncionesBasicas::strQuitarBlancos;
namespace {

const QString kTipoTexto = QStringLiteral("TXT");
const QString kTipoDibujo = QStringLiteral("BMP");

// Listing rows stand this many twips apart whatever the font size.
constexpr std::int32_t kAltoFilaListado = 200;

// Layout codes are compared in this form, so an item written "s" counts as "S".
QString strNormalizar(const QString& p_str) { return platform::upperCase(strQuitarBlancos(p_str)); }

// Whether the text is an optional sign and digits (a single line break may
// close it, as a regular expression's end of text allows).
bool booEntero(QStringView p_strTexto) {
    if (p_strTexto.endsWith(u'\n')) p_strTexto.chop(1);
    // One sign at most is dropped: "-5" passes, while "+-5" leaves "-5" and fails the digit test.
    if (p_strTexto.startsWith(u'+') || p_strTexto.startsWith(u'-')) p_strTexto = p_strTexto.sliced(1);
    // Needed because all_of answers true for an empty range, so an empty text or a lone sign would
    // pass as a number.
    if (p_strTexto.isEmpty()) return false;
    return std::all_of(p_strTexto.begin(), p_strTexto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A whole number written in a layout or an annex item: an optional sign and
// digits, blanks around. p_Que names the item for the message; a layout has
// thousands of numbers, so the name is only worded when one is wrong.
template <typename Nombre>
std::int32_t lngEnteroNombrado(const QString& p_strTexto, Nombre&& p_Que) {
    const QString texto = strQuitarBlancos(p_strTexto);
    if (!booEntero(texto))
        throw FalloImpresion(platform::runtimeErrorText(platform::kErrTypeMismatch) + QStringLiteral(": ") + p_Que() +
                             QStringLiteral(" ('") + p_strTexto + QStringLiteral("') no es un número entero."));
    bool ok = false;
    // Read in 64 bits first: 3000000000 converts and is then refused by the 32-bit range test,
    // while a number too long even for 64 bits clears ok. Both end in the same overflow message.
    const qlonglong valor = texto.toLongLong(&ok);
    if (!ok || valor < std::numeric_limits<std::int32_t>::min() || valor > std::numeric_limits<std::int32_t>::max())
        throw FalloImpresion(platform::runtimeErrorText(platform::kErrOverflow) + QStringLiteral(": ") + p_Que() +
                             QStringLiteral(" ('") + p_strTexto + QStringLiteral("') no cabe en un número entero."));
    return static_cast<std::int32_t>(valor);
}

// For callers that already have the item's name as a text, such as the annex values.
std::int32_t lngEntero(const QString& p_strTexto, const QString& p_strQue) {
    return lngEnteroNombrado(p_strTexto, [&] { return p_strQue; });
}

// Each number of a field record on its own: a bad one is shown and stays 0.
void AsignarEntero(std::int32_t& p_lngDestino, const ColeccionTextos& p_Datos, int p_intElemento) {
    // Set before the guarded part, so a failed conversion leaves 0 and not the number of an
    // earlier load. Each number has its own guard, so a bad x does not keep y from being read.
    p_lngDestino = 0;
    platform::guardedRun(QStringLiteral("Asignar Propiedades"), [&] {
        p_lngDestino = lngEnteroNombrado(p_Datos.valueAt(p_intElemento),
                                         [&] { return QStringLiteral("el elemento %1").arg(p_intElemento); });
    });
}

// The reference points into the map, so it holds only while the map keeps that entry.
const QString& strValorAnexo(const MapaValores& p_Datos, const QString& p_strClave) {
    const QString* valor = p_Datos.find(p_strClave);
    if (!valor) throw FalloImpresion(QStringLiteral("El anexo no tiene el valor '") + p_strClave + u'\'');
    return *valor;
}

}  // namespace

void clsCampoImpresion::AsignarPropiedades(const ColeccionTextos& p_Datos) {
    strPagina = strNormalizar(p_Datos.valueAt(2));
    // The record gives the vertical position first: item 3 goes to y and item 4 to x.
    AsignarEntero(lngPx, p_Datos, 4);
    AsignarEntero(lngPy, p_Datos, 3);
    AsignarEntero(lngLongitud, p_Datos, 14);
    AsignarEntero(lngContador, p_Datos, 6);
    strAlineacion = strNormalizar(p_Datos.valueAt(10));
    booVital = strNormalizar(p_Datos.valueAt(11)) == QLatin1String("S");
    strDescripcion = strQuitarBlancos(p_Datos.valueAt(15));
    booTabla = strNormalizar(p_Datos.valueAt(16)) == QLatin1String("S");

    // Set before the type is looked at, so that an unknown letter still leaves a field that prints
    // as text.
    strTipo = kTipoTexto;
    const QString tipo = strNormalizar(p_Datos.valueAt(9));
    if (tipo == QLatin1String("T")) {
        strTipo = kTipoTexto;
    } else if (tipo == QLatin1String("N")) {
        strTipo = QStringLiteral("NUM");
    } else if (tipo == QLatin1String("I")) {
        strTipo = QStringLiteral("IMP");
    } else if (tipo == QLatin1String("B")) {
        strTipo = kTipoDibujo;
    } else {
        platform::showMessage(
            platform::MessageKind::Information, QString(),
            QStringLiteral("El fichero tiene un campo de tipo no tratable '") + p_Datos.valueAt(9) + u'\'');
    }
}

const QString& clsCampoImpresion::strClave() const {
    // The counter is a public member and can change after the texts were made, hence the
    // comparison. The empty test covers the first call for counter 0, which equals the initial
    // lngContadorTextos_. Counter 12 gives "K_12" and " Contador '12'".
    if (strClave_.isEmpty() || lngContadorTextos_ != lngContador) {
        lngContadorTextos_ = lngContador;
        strClave_ = QStringLiteral("K_") + QString::number(lngContador);
        strSufijoContador_ = QStringLiteral(" Contador '") + QString::number(lngContador) + u'\'';
    }
    return strClave_;
}

const QString& clsCampoImpresion::strSufijoContador() const {
    // Called for its effect: it renews both texts when the counter has changed.
    strClave();
    return strSufijoContador_;
}

QString clsCampoImpresion::strValor(const MapaValores& p_Datos) const {
    QString valor;
    platform::guardedRun(
        QStringLiteral("Valor Campo"),
        [&] {
            const QString* entrada = p_Datos.find(strClave());
            if (!entrada)
                throw FalloImpresion(QStringLiteral("No hay ningún valor con la clave '") + strClave() + u'\'');
            // Copied before aligning, so if the alignment fails the caller still gets the plain
            // value; only a missing entry gives the empty text.
            valor = *entrada;
            // A picture field's value is a file path, which padding to a width would alter.
            if (strTipo == kTipoDibujo) return;
            if (strAlineacion == QLatin1String("D")) {
                valor = B_Impresion::strAlinearDerecha(valor, lngLongitud);
            } else if (strAlineacion == QLatin1String("C")) {
                valor = B_Impresion::strCentrar(valor, lngLongitud);
            } else if (strAlineacion == QLatin1String("I")) {
                valor = B_Impresion::strAlinearIzquierda(valor, lngLongitud);
            }
        },
        strSufijoContador());
    return valor;
}

// A missing value is already shown by strValor, which then returns the empty text, and
// ImprimirTexto draws nothing for it. The outer guard therefore does not show the same failure
// twice.
void clsCampoImpresion::ImprimirCampo(const MapaValores& p_Datos) {
    platform::guardedRun(
        QStringLiteral("Imprimir Campo"), [&] { ImprimirTexto(strValor(p_Datos)); }, strSufijoContador());
}

void clsCampoImpresion::ImprimirCampoListado(const MapaValores& p_Datos, std::int32_t p_lngFila) {
    platform::guardedRun(
        QStringLiteral("Imprimir Campo"), [&] { ImprimirTextoFila(strValor(p_Datos), p_lngFila); },
        strSufijoContador());
}

void clsCampoImpresion::ImprimirAnexo(const MapaValores& p_Datos) {
    platform::guardedRun(QStringLiteral("Imprimir Anexo"), [&] {
        // The item's position overwrites the field's own. Every value is read before anything is
        // drawn, so an item with a missing or bad one is shown in a box and leaves no partial
        // print.
        lngPx = lngEntero(strValorAnexo(p_Datos, QStringLiteral("K_PX")), QStringLiteral("el valor 'K_PX'"));
        lngPy = lngEntero(strValorAnexo(p_Datos, QStringLiteral("K_PY")), QStringLiteral("el valor 'K_PY'"));
        const std::int32_t ancho =
            lngEntero(strValorAnexo(p_Datos, QStringLiteral("K_LON")), QStringLiteral("el valor 'K_LON'"));
        ImprimirTexto(B_Impresion::strAlinear(strValorAnexo(p_Datos, QStringLiteral("K_ALIN")),
                                              strValorAnexo(p_Datos, QStringLiteral("K_VALOR")), ancho));
    });
}

void clsCampoImpresion::ImprimirCampoPrueba() {
    platform::guardedRun(QStringLiteral("Valor Prueba"), [&] { ImprimirTexto(StrDatoPrueba()); });
}

QString clsCampoImpresion::StrDatoPrueba() const {
    QString dato;
    platform::guardedRun(QStringLiteral("Valor Prueba"), [&] {
        // A negative length cannot be filled; the failure is shown and the result stays empty.
        if (lngLongitud < 0) throw FalloImpresion(platform::kErrInvalidCall);
        const QString contador = QString::number(lngContador);
        // With counter 12, length 2 gives "12", length 1 gives "X", length 5 gives "12XXX" and
        // length 0 gives the empty text.
        if (contador.size() == lngLongitud) {
            dato = contador;
        } else if (lngLongitud < contador.size()) {
            dato = QString(lngLongitud, QLatin1Char('X'));
        } else {
            dato = contador + QString(lngLongitud - contador.size(), QLatin1Char('X'));
        }
    });
    return dato;
}

QString clsCampoImpresion::strPropiedadesGrid() const {
    const QChar tab(9);
    return strDescripcion + tab + QString::number(lngPx) + tab + QString::number(lngPy) + tab +
           QString::number(lngContador) + tab + (booVital ? u'S' : u'N');
}

void clsCampoImpresion::ImprimirTexto(const QString& p_strTexto) const { ImprimirEnPosicion(p_strTexto, lngPx, lngPy); }

void clsCampoImpresion::ImprimirTextoFila(const QString& p_strTexto, std::int32_t p_lngFila) const {
    // Worked out in double so that a large row number cannot overflow 32 bits. Row 1 adds nothing;
    // a field at y 1000 prints row 3 at 1400.
    ImprimirEnPosicion(p_strTexto, lngPx,
                       static_cast<double>(lngPy) + static_cast<double>(kAltoFilaListado) * (p_lngFila - 1.0));
}

void clsCampoImpresion::ImprimirEnPosicion(const QString& p_strTexto, double p_dblX, double p_dblY) const {
    // Leaves before the printer is touched, so a blank value changes neither its font nor its
    // current position.
    if (strQuitarBlancos(p_strTexto).isEmpty()) return;
    platform::guardedRunSilent([&] {
        if (!Pagina || !Pagina->Procesador) return;
        const ClsProcesadorImpresion& procesador = *Pagina->Procesador;
        platform::Printer& impresora = platform::Printer::instance();
        // The printer is shared by the whole process, so every field sets the full font state
        // again and relies on nothing left by earlier drawing.
        impresora.setFontTransparent(true);
        impresora.setFontBold(false);
        impresora.setFontSize(procesador.dblTamañoLetra());
        const QString pedido = procesador.strTipoLetra();
        // The name is read back because the printer may choose another font. A longer name counts
        // as a match: asked for "COURIER", an answer of "Courier New" is accepted.
        impresora.setFontName(pedido);
        // A font the printer lacks falls back to Courier at the same size.
        if (!strNormalizar(impresora.fontName()).startsWith(strNormalizar(pedido))) {
            impresora.setFontSize(procesador.dblTamañoLetra());
            impresora.setFontName(QStringLiteral("COURIER"));
        }
        // Measured only now, since the height depends on the font finally chosen.
        const double alto = impresora.textHeight(QStringLiteral("["));
        // With y 1000 and a height of 180, the top is 1000 + 10 - 19 = 991 and the bottom 1171. A
        // height of 158.5 leaves 2.5, which rounds to 2.
        const double arriba = p_dblY + 10.0 + std::nearbyint(161.0 - alto);  // halves to even
        // print starts at the current position, so both coordinates must be set before it;
        // paintPicture is given its own.
        impresora.setCurrentX(p_dblX);
        impresora.setCurrentY(arriba);
        if (strTipo == kTipoDibujo) {
            impresora.paintPicture(strQuitarBlancos(p_strTexto), p_dblX, arriba);
        } else {
            impresora.print(p_strTexto);
        }
    });
}

}  // namespace printproc
