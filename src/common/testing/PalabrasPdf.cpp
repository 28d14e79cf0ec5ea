/*
 * Reads a PDF back through pdftotext and turns its tagged output into pages of words with their
 * boxes. The other functions work only on that result: one reports pairs of words printed over
 * each other, one rebuilds the visual lines from the boxes, and one joins a page's words in the
 * order they came.
 */
#include "common/testing/PalabrasPdf.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

namespace {

QString strSinEntidades(QString p_strTexto) {
    p_strTexto.replace(QLatin1String("&lt;"), QLatin1String("<"));
    p_strTexto.replace(QLatin1String("&gt;"), QLatin1String(">"));
    p_strTexto.replace(QLatin1String("&quot;"), QLatin1String("\""));
    p_strTexto.replace(QLatin1String("&apos;"), QLatin1String("'"));
    p_strTexto.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // The ampersand goes last: "&amp;lt;" must end as "&lt;", and replacing it first would turn it
    // into "<".
    return p_strTexto.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

}  // namespace

std::vector<PaginaPdf> palabrasPdf(const QString& p_strPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_strPdf, QStringLiteral("-")});
    // A program that never started also fails the wait, so it ends here too.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PaginaPdf> paginas;
    // One pattern matches both tags, so matches come in document order and each word belongs to
    // the last page opened. The groups are filled only for words.
    static const QRegularExpression etiqueta(
        QStringLiteral("<page [^>]*>|<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (auto it = etiqueta.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            paginas.emplace_back();
            continue;
        }
        if (paginas.empty()) continue;
        const QPointF arriba(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF abajo(m.captured(3).toDouble(), m.captured(4).toDouble());
        paginas.back().push_back({strSinEntidades(m.captured(5)), QRectF(arriba, abajo)});
    }
    return paginas;
}

QStringList solapes(const PaginaPdf& p_Pagina) {
    QStringList out;
    for (size_t i = 0; i < p_Pagina.size(); ++i) {
        for (size_t j = i + 1; j < p_Pagina.size(); ++j) {
            const QRectF& a = p_Pagina[i].caja;
            const QRectF& b = p_Pagina[j].caja;
            const QRectF comun = a.intersected(b);
            if (comun.isEmpty()) continue;
            // With heights 12 and 9 the limit is 3: sharing 3 points is let pass, sharing 4 goes
            // on to the width test.
            if (comun.height() <= std::min(a.height(), b.height()) / 3) continue;
            if (comun.width() <= std::min(a.width(), b.width()) / 3) continue;
            out << QStringLiteral("'%1' over '%2'").arg(p_Pagina[i].texto, p_Pagina[j].texto);
        }
    }
    return out;
}

QStringList lineasPagina(const PaginaPdf& p_Pagina) {
    std::vector<const PalabraPdf*> palabras;
    for (const PalabraPdf& p : p_Pagina) palabras.push_back(&p);
    std::stable_sort(palabras.begin(), palabras.end(), [](const PalabraPdf* a, const PalabraPdf* b) {
        return a->caja.center().y() < b->caja.center().y();
    });
    std::vector<std::vector<const PalabraPdf*>> lineas;
    for (const PalabraPdf* p : palabras) {
        // The measure is the line's first word, the one with the highest centre, not the last
        // added, so a line cannot creep downwards. If that word's box spans 100 to 112, a centre
        // at 110 joins it and one at 113 opens a new line. Sorting by left edge must wait until
        // all words are grouped, since it changes which word is first.
        if (lineas.empty() || p->caja.center().y() > lineas.back().front()->caja.bottom()) lineas.emplace_back();
        lineas.back().push_back(p);
    }
    QStringList out;
    for (auto& linea : lineas) {
        std::stable_sort(linea.begin(), linea.end(),
                         [](const PalabraPdf* a, const PalabraPdf* b) { return a->caja.left() < b->caja.left(); });
        QStringList textos;
        for (const PalabraPdf* p : linea) textos << p->texto;
        out << textos.join(u' ');
    }
    return out;
}

QString textoPagina(const std::vector<PaginaPdf>& p_Paginas, int p_intPagina) {
    // A page number out of range gives an empty text, just as a page without words does.
    if (p_intPagina < 1 || p_intPagina > static_cast<int>(p_Paginas.size())) return QString();
    QStringList palabras;
    for (const PalabraPdf& p : p_Paginas[static_cast<size_t>(p_intPagina - 1)]) palabras << p.texto;
    return palabras.join(u' ');
}

}  // namespace testsupport
