#pragma once
// Page set-up on the process's printer and the alignment of a text in a
// width of characters, as every printed page of a layout uses them.

#include <QString>

#include <cstdint>

namespace printproc::B_Impresion {

// Twips, transparent text (nothing under a text is blanked out), not bold.
// After choosing the printer and after every new page.
void InicializarPagina();
// Has the printer start a new page, then sets it up.
void NuevaPagina();

// By the code, trimmed and upper-cased: "D" right, "C" centred, "I" left;
// any other code gives the empty text.
QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, std::int32_t p_lngAncho);
// A text at least as long as the width gives its first characters. A
// shorter one gets r blanks after it and the rest of the spare width s
// before it, r being s / 2 rounded to the even number at halves (s = 1: one
// before; 3: one before, two after; 5: three before, two after).
QString strCentrar(const QString& p_strTexto, std::int32_t p_lngAncho);
// The last characters of a text at least as long as the width; blanks in
// front of a shorter one.
QString strAlinearDerecha(const QString& p_strTexto, std::int32_t p_lngAncho);
// The first characters of a text at least as long as the width; blanks
// after a shorter one.
QString strAlinearIzquierda(const QString& p_strTexto, std::int32_t p_lngAncho);

// Widths are whole numbers of characters from 0 to this; a width outside
// them is shown in a box titled "Alinear" and gives the empty text.
inline constexpr std::int32_t kAnchoMaximo = 32767;

}  // namespace printproc::B_Impresion
