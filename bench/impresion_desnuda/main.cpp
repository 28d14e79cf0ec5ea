// The bare print program the print-run benchmark measures the print module
// against: the same pages drawn with a bare QPainter into a QPdfWriter each,
// in a process of its own, as the print module is one.
//
//   impresion_desnuda PAGES SVG FONT POINTS MARGIN FOLDER
//
// PAGES holds the documents, in order, one line an item, tab-separated:
// "documento" (a new document, without a barcode) or "documento\tBMP" (with
// that barcode bitmap), then its "texto\tX\tY\tTEXT" lines (twips from the
// printable area's corner, the field's top). Each document is written to
// FOLDER as "<n>.pdf", at the print module's resolution and printable area
// (MARGIN points on every side of an A4 page); the form's SVG is loaded once
// and drawn on every page, as the print module draws it, and so is each
// barcode bitmap on its page. FONT is the family the pages print in, named
// as the system has it installed.
//
// It is linked with Qt's Gui and Svg alone: a program linked with the print
// module's libraries pays for loading them before its first line runs. It
// ends 0 when every document was written, 1 otherwise.
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QSvgRenderer>

#include <cmath>
#include <vector>

namespace {

constexpr double kResolucion = 1200;
constexpr double kTwipsPulgada = 1440;
constexpr double kEscala = kResolucion / kTwipsPulgada;  // device dots a twip

struct Texto {
    double x, y;
    QString texto;
};

struct Documento {
    QString codigo;  // the barcode bitmap, or none
    std::vector<Texto> textos;
};

bool leer(const QString& p_strFichero, std::vector<Documento>& p_Documentos) {
    QFile f(p_strFichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList i = linea.split(u'\t');
        if (i[0] == u"documento")
            p_Documentos.push_back({i.value(1), {}});
        else if (i[0] == u"texto" && i.size() == 4 && !p_Documentos.empty())
            p_Documentos.back().textos.push_back({i[1].toDouble(), i[2].toDouble(), i[3]});
        else
            return false;
    }
    return true;
}

// A picture's size in device dots: SVG user units are CSS pixels at 96 an
// inch, a bitmap's dots are at its own resolution.
QSizeF tamano(const QSvgRenderer& r) { return QSizeF(r.defaultSize()) * (kResolucion / 96); }
QSizeF tamano(const QImage& i) {
    return QSizeF(i.width() * kResolucion / (i.dotsPerMeterX() > 0 ? i.dotsPerMeterX() * 0.0254 : 96),
                  i.height() * kResolucion / (i.dotsPerMeterY() > 0 ? i.dotsPerMeterY() * 0.0254 : 96));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 7) return 1;
    std::vector<Documento> documentos;
    if (!leer(a[1], documentos)) return 1;
    QSvgRenderer forma(a[2]);
    if (!forma.isValid()) return 1;
    QFont letra(a[3]);
    letra.setPointSizeF(a[4].toDouble());
    const double m = a[5].toDouble();
    const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                             QPageLayout::Point);
    // A field's text stands on its line as the print module places it.
    double alto = 0;
    {
        QPdfWriter sonda(QStringLiteral("/dev/null"));
        sonda.setResolution(kResolucion);
        alto = QFontMetricsF(letra, &sonda).height() / kEscala;
    }
    auto arriba = [&](double y) { return y + 10 + std::nearbyint(161 - alto); };
    int n = 0;
    for (const Documento& d : documentos) {
        QPdfWriter writer(a[6] + QStringLiteral("/%1.pdf").arg(++n));
        writer.setResolution(kResolucion);
        writer.setPageLayout(pagina);
        QPainter painter;
        if (!painter.begin(&writer)) return 1;
        forma.render(&painter, QRectF(QPointF(0, 0), tamano(forma)));
        painter.setFont(letra);
        const QFontMetricsF metrica(letra, &writer);
        for (const Texto& t : d.textos)
            painter.drawText(QPointF(t.x * kEscala, arriba(t.y) * kEscala + metrica.ascent()), t.texto);
        if (!d.codigo.isEmpty()) {
            const QImage imagen(d.codigo);
            if (imagen.isNull()) return 1;
            painter.drawImage(QRectF(QPointF(600 * kEscala, arriba(14260) * kEscala), tamano(imagen)), imagen);
        }
        if (!painter.end()) return 1;
    }
    return 0;
}
