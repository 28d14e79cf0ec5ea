#pragma once
// Test-only: the test's own layout and pictures copied into a fresh main
// folder, and what the "PDF" printer wrote read back with poppler's tools:
// the words of each page with their boxes (pdftotext -bbox) and a page
// rendered to a picture (pdftoppm).

#include "printproc/ClsProcesadorImpresion.h"

#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace printproc::prueba {

inline QString strDatos(const QString& p_strNombre) { return QStringLiteral(RD_PRINTPROC_TEST_DATA "/") + p_strNombre; }

// A layout written as the system reads it: Windows-1252, CR LF.
inline void EscribirDiseño(const QString& p_strRuta, const QStringList& p_Lineas) {
    ASSERT_TRUE(platform::writeTextLines(p_strRuta, p_Lineas)) << p_strRuta.toStdString();
}

// The repository's UTF-8 layout, converted as the build converts content.
inline void CopiarDiseño(const QString& p_strNombre, const QString& p_strDestino) {
    QFile origen(strDatos(p_strNombre));
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly)) << p_strNombre.toStdString();
    EscribirDiseño(p_strDestino, platform::splitLines(QString::fromUtf8(origen.readAll())));
}

struct Palabra {
    int intPagina = 0;                              // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
    QString strTexto;
};

inline QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_Argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) {
        ADD_FAILURE() << p_strPrograma.toStdString() << " failed: " << proceso.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

struct Documento {
    int intPaginas = 0;
    std::vector<Palabra> Palabras;

    // The words with that text, in reading order.
    std::vector<Palabra> buscar(const QString& p_strTexto) const {
        std::vector<Palabra> encontradas;
        for (const Palabra& p : Palabras)
            if (p.strTexto == p_strTexto) encontradas.push_back(p);
        return encontradas;
    }
    std::optional<Palabra> unica(const QString& p_strTexto) const {
        const auto encontradas = buscar(p_strTexto);
        if (encontradas.size() != 1) return std::nullopt;
        return encontradas.front();
    }
    QStringList textos(int p_intPagina) const {
        QStringList t;
        for (const Palabra& p : Palabras)
            if (p.intPagina == p_intPagina) t << p.strTexto;
        return t;
    }
};

inline Documento LeerPdf(const QString& p_strPdf) {
    Documento documento;
    const QString html =
        strEjecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_strPdf, QStringLiteral("-")});
    static const QRegularExpression pagina(QStringLiteral("<page "));
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    const QStringList paginas = html.split(pagina);
    for (int i = 1; i < paginas.size(); ++i) {
        ++documento.intPaginas;
        auto it = palabra.globalMatch(paginas[i]);
        while (it.hasNext()) {
            const auto m = it.next();
            QString texto = m.captured(5);
            texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            documento.Palabras.push_back({i, m.captured(1).toDouble(), m.captured(2).toDouble(),
                                          m.captured(3).toDouble(), m.captured(4).toDouble(), texto});
        }
    }
    return documento;
}

// One page of the PDF as a picture at that resolution.
inline QImage RenderizarPagina(const QString& p_strPdf, int p_intPagina, int p_intPuntosPulgada,
                               const QString& p_strCarpeta) {
    const QString prefijo = QDir(p_strCarpeta).filePath(QStringLiteral("pagina%1").arg(p_intPagina));
    strEjecutar(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(p_intPuntosPulgada), QStringLiteral("-f"),
                 QString::number(p_intPagina), QStringLiteral("-l"), QString::number(p_intPagina),
                 QStringLiteral("-png"), QStringLiteral("-singlefile"), p_strPdf, prefijo});
    return QImage(prefijo + QStringLiteral(".png"));
}

// Where the printer's printable area begins on the paper, in twips: every
// position a layout gives is counted from there, as on a real printer.
inline QPointF Origen() { return platform::Printer::instance().printableOrigin(); }

// True when the pixel at (x, y) twips of a page rendered at that resolution
// is dark (grey or black).
inline bool booOscuro(const QImage& p_Imagen, double p_dblX, double p_dblY, int p_intPuntosPulgada,
                      int p_intUmbral = 200) {
    const int x = static_cast<int>(std::lround((Origen().x() + p_dblX) * p_intPuntosPulgada / 1440.0));
    const int y = static_cast<int>(std::lround((Origen().y() + p_dblY) * p_intPuntosPulgada / 1440.0));
    if (!p_Imagen.valid(x, y)) return false;
    return qGray(p_Imagen.pixel(x, y)) < p_intUmbral;
}

// The black marks of the test's background pictures (their centres, twips).
inline constexpr double kMarcaFondo1X = 720 * 15, kMarcaFondo1Y = 40 * 15;
inline constexpr double kMarcaFondo2X = 40 * 15, kMarcaFondo2Y = 1080 * 15;

// Where a text printed at (x, y) twips should stand on the paper, in points:
// the top of its line at y + 10 + (161 - height of "[") rounded to the even
// number, the left edge at x plus the blanks the alignment put before it,
// both from the printable area's corner.
struct Metrica {
    double dblAnchoBlanco = 0;  // twips
    double dblAlto = 0;         // twips
};

inline Metrica MetricaLetra(const QString& p_strLetra, double p_dblPuntos) {
    platform::Printer& impresora = platform::Printer::instance();
    impresora.setFontName(p_strLetra);
    impresora.setFontSize(p_dblPuntos);
    return {impresora.textWidth(QStringLiteral(" ")), impresora.textHeight(QStringLiteral("["))};
}

inline double dblArribaPuntos(double p_dblY, const Metrica& p_Metrica) {
    return (Origen().y() + p_dblY + 10.0 + std::nearbyint(161.0 - p_Metrica.dblAlto)) / 20.0;
}

inline double dblIzquierdaPuntos(double p_dblX, int p_intBlancos, const Metrica& p_Metrica) {
    return (Origen().x() + p_dblX + p_intBlancos * p_Metrica.dblAnchoBlanco) / 20.0;
}

// How far the top of the words poppler reports may stand from the top of
// the line drawn: the font's ascent as the PDF gives it against Qt's.
inline constexpr double kTolerancia = 1.0;  // points

}  // namespace printproc::prueba
