#pragma once
// What a printed PDF shows, word by word and page by page, as poppler's
// pdftotext reads it back (-bbox): each word with its box in points. Tests
// use it to tell that nothing was printed over something else.

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

struct PalabraPdf {
    QString texto;
    QRectF caja;  // points, from the page's top-left corner
};

using PaginaPdf = std::vector<PalabraPdf>;

// The pages of the PDF with their words, in the order pdftotext gives them.
// Empty when pdftotext is not installed or cannot read the file.
std::vector<PaginaPdf> palabrasPdf(const QString& p_strPdf);

// The words of one page that lie over one another, one line per pair
// ("'X' over 'Embargos'"). Two words overlap when their boxes share more
// than a third of the smaller one's height and width: lines set at their
// own pitch touch at most at the edges of their boxes.
QStringList solapes(const PaginaPdf& p_Pagina);

// The lines of one page from top to bottom, each its words left to right
// joined by one blank: words whose boxes share their middle height make a
// line.
QStringList lineasPagina(const PaginaPdf& p_Pagina);

// The text of one page (1-based), its words joined by blanks.
QString textoPagina(const std::vector<PaginaPdf>& p_Paginas, int p_intPagina);

}  // namespace testsupport
