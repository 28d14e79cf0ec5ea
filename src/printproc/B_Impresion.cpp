/*
 * Fits a text to a width in characters and resets the font on the process-wide printer. strAlinear
 * picks one of three alignment functions by code, and each runs its work through strAlineado, so a
 * width that ComprobarAncho refuses ends as an empty text and not as an exception in the caller.
 */
#include "printproc/B_Impresion.h"

#include "printproc/FalloImpresion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"

namespace printproc::B_Impresion {

using FuncionesBasicas::strQuitarBlancos;
namespace {

const QString kTituloAlinear = QStringLiteral("Alinear");

// Throws, so it is called only inside the guarded run of strAlineado. 0 and 32767 pass, 32768 is
// an overflow and -1 an invalid call.
void ComprobarAncho(std::int32_t p_lngAncho) {
    if (p_lngAncho > kAnchoMaximo) throw FalloImpresion(platform::kErrOverflow);
    if (p_lngAncho < 0) throw FalloImpresion(platform::kErrInvalidCall);
}

QString strBlancos(qsizetype p_lngNumero) { return QString(p_lngNumero, QLatin1Char(' ')); }

template <typename F>
QString strAlineado(F&& p_Alinear) {
    QString resultado;
    if (!platform::guardedRun(kTituloAlinear, [&] { resultado = p_Alinear(); })) return QString();
    return resultado;
}

}  // namespace

void InicializarPagina() {
    platform::Printer& impresora = platform::Printer::instance();
    // The adapter works in twips throughout; transparency covers both the
    // font's and the device context's background mode.
    impresora.setFontTransparent(true);
    impresora.setFontBold(false);
}

void NuevaPagina() {
    platform::Printer::instance().newPage();
    InicializarPagina();
}

QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, std::int32_t p_lngAncho) {
    const QString codigo = platform::upperCase(strQuitarBlancos(p_strAlineacion));
    if (codigo == QLatin1String("D")) return strAlinearDerecha(p_strTexto, p_lngAncho);
    if (codigo == QLatin1String("C")) return strCentrar(p_strTexto, p_lngAncho);
    if (codigo == QLatin1String("I")) return strAlinearIzquierda(p_strTexto, p_lngAncho);
    // The width is not checked on this path, so an unknown code gives the empty text without a
    // box.
    return QString();
}

QString strCentrar(const QString& p_strTexto, std::int32_t p_lngAncho) {
    return strAlineado([&] {
        ComprobarAncho(p_lngAncho);
        const qsizetype n = p_strTexto.size();
        if (n >= p_lngAncho) return p_strTexto.left(p_lngAncho);
        const qsizetype s = p_lngAncho - n;
        // Half the spare width rounded to the even number goes after the text.
        const qsizetype r = (s % 4 == 1) ? s / 2 : (s + 1) / 2;
        // The blanks before are the remainder s - r, so the result is exactly p_lngAncho long:
        // "AB" in 9 has s = 7 and r = 4, giving three blanks, the text and four blanks.
        return strBlancos(s - r) + p_strTexto + strBlancos(r);
    });
}

QString strAlinearDerecha(const QString& p_strTexto, std::int32_t p_lngAncho) {
    return strAlineado([&] {
        ComprobarAncho(p_lngAncho);
        const qsizetype n = p_strTexto.size();
        // Cutting keeps the end of the text: "12345" in 3 gives "345".
        if (n >= p_lngAncho) return p_strTexto.right(p_lngAncho);
        return strBlancos(p_lngAncho - n) + p_strTexto;
    });
}

QString strAlinearIzquierda(const QString& p_strTexto, std::int32_t p_lngAncho) {
    return strAlineado([&] {
        ComprobarAncho(p_lngAncho);
        const qsizetype n = p_strTexto.size();
        if (n >= p_lngAncho) return p_strTexto.left(p_lngAncho);
        return p_strTexto + strBlancos(p_lngAncho - n);
    });
}

}  // namespace printproc::B_Impresion
