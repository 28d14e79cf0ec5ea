// Grid printing to the built-in "PDF" printer: the text of the document,
// read back with pdftotext -layout, shows the rule, the titles, the header
// line, the numbered lines and the totals as they are laid out; a page is
// rendered with pdftoppm.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "screenmgr/clsControladorGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace prueba {
namespace {

using platform::Printer;
using platform::ScopedMessageRecorder;
using screenmgr::clsControladorGrid;

// Prints one grid of persons in different ways and checks the PDF that results. The fixture points
// the PDF printer at a temporary folder and binds a five-column grid to a controller. A test then
// loads rows with Cargar, prints them, and passes the printer's last output file to helpers that
// run the poppler tools and return lines, words or a page count. Loading comes before printing,
// because the printed rows are those of grid_.Datos or copies taken from it. The printer is one
// shared instance, so its settings outlive a single print.
const QString kItem = QStringLiteral("LST_PERSONA");

// Returns the tool's standard output read as UTF-8. A tool that cannot start, ends with an exit
// code other than 0 or takes more than 60 seconds gives a null string, which the callers turn into
// no lines, no words or 0 pages, so the failure shows in the checks that follow.
QString Ejecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_Argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The lines of the document's text as pdftotext lays them out, without the
// page breaks and the blanks at the end of each line.
QStringList LineasPdf(const QString& p_strPdf) {
    QString texto = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, which would otherwise stand in front of the next
    // page's first line and defeat a startsWith on its number.
    texto.remove(u'\f');
    // The empty lines at the end go too, because tests find the totals line by counting from the
    // end: size() - 2, with the closing rule last.
    QStringList lineas = texto.split(u'\n');
    for (QString& l : lineas) {
        while (l.endsWith(u' ')) l.chop(1);
    }
    while (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

// One word of the page with its horizontal edges. Right-aligned columns are compared by xMax.
struct Palabra {
    QString strTexto;
    double xMin, xMax;  // points
};

// The words of the document with their left and right edges, through
// pdftotext -bbox, which places them exactly where -layout only rounds.
std::vector<Palabra> PalabrasPdf(const QString& p_strPdf) {
    const QString html =
        Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_strPdf, QStringLiteral("-")});
    // The groups are left edge, right edge and text. The text is taken as it stands in the markup,
    // entities included.
    static const QRegularExpression palabra(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<Palabra> palabras;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        palabras.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return palabras;
}

// Reads the number after the six characters of "Pages:". Without such a line the answer is 0,
// which no check here accepts.
int Paginas(const QString& p_strPdf) {
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {p_strPdf});
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return 0;
}

class ImpresionTest : public PantallasTest {
protected:
    void SetUp() override {
        // Comes first because pantallas_, conexiones_, trabajo_ and objetos_, used below, belong
        // to the base fixture.
        PantallasTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(carpeta_.isValid());
        // Kept for TearDown, because the folder is a setting shared by the whole process.
        anterior_ = platform::pdfOutputFolder();
        platform::setPdfOutputFolder(carpeta_.path());
        ASSERT_TRUE(Printer::instance().select(Printer::kPdfPrinterName));
        // Differs from the titles printed below, so a test can tell whether printing puts the job
        // name back.
        Printer::instance().setJobName(QStringLiteral("retdesk"));

        auto* capa = new QVBoxLayout(&ventana_);
        rejilla_ = new platform::FlexGrid(&ventana_);
        rejilla_->setObjectName(QStringLiteral("grdLista"));
        rejilla_->setCols(5);
        capa->addWidget(rejilla_);
        // AddColumna counts columns from 1 and the FlexGrid from 0, so the fifth column here is
        // the control's column 4. The left or right part of the alignment decides the side on
        // which a printed value is padded.
        grid_.AddColumna(1, 1200, platform::FlexGrid::LeftCenter);
        grid_.AddColumna(2, 3000, platform::FlexGrid::LeftTop);
        grid_.AddColumna(3, 500, platform::FlexGrid::RightCenter);
        grid_.AddColumna(4, 1500, platform::FlexGrid::RightTop);
        grid_.AddColumna(5, 0, platform::FlexGrid::CenterCenter);  // hidden: not printed
        grid_.Inicializar(pantallas_, conexiones_, trabajo_, objetos_, &ventana_, QStringLiteral("LISTA_PERSONAS"),
                          kItem, QStringLiteral("C"), rejilla_);
    }
    void TearDown() override { platform::setPdfOutputFolder(anterior_); }

    // Loads the persons of one province: 48 gives two, 99 none and 0 all thirty. The order by name
    // fixes who stands at which position of Datos, and the tests rely on those positions.
    void Cargar(std::int32_t p_lngProvincia) {
        grid_.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), p_lngProvincia,
                                   QStringLiteral("C050_PROVINCIA"));
        querymgr::CamposOrden orden;
        orden.add(QStringLiteral("C020_NOMBRE"));
        grid_.CargarGrid(orden);
    }
    // Returns the printer's last output file. After a failed print that is still the file of the
    // print before, so a failure has to be recognised by an unchanged path.
    QString Imprimir(const QString& p_strTitulo, const QString& p_strTitulo2, const QStringList& p_Totales,
                     std::int32_t p_lngTama = 7, bool p_booHorizontal = false) {
        platform::Collection<QString> totales;
        for (const QString& t : p_Totales) totales.add(t);
        grid_.ImprimirFlexGrid(p_strTitulo, p_strTitulo2, rejilla_, grid_.Datos, objetos_, kItem, QStringLiteral("C"),
                               totales, p_booHorizontal, p_lngTama);
        return Printer::instance().lastOutputFile();
    }

    // Deleted with its contents along with the fixture, so a test starts with an empty folder.
    QTemporaryDir carpeta_;
    QString anterior_;
    QWidget ventana_;
    platform::FlexGrid* rejilla_ = nullptr;
    // Declared last and so destroyed first, before ventana_ and the grid control that the window
    // owns as its parent.
    clsControladorGrid grid_;
};

// Compares the whole document line by line. The total is asked for as " saldo ", in lower case and
// between blanks, and still finds its column. The titles come out in capitals.
TEST_F(ImpresionTest, PrintsTitlesHeaderNumberedLinesAndTotals) {
    Cargar(48);
    ASSERT_EQ(grid_.lngFilas(), 2);
    ScopedMessageRecorder cajas;
    const QString pdf =
        Imprimir(QStringLiteral("Listado de personas"), QStringLiteral("Bizkaia: 2"), {QStringLiteral(" saldo ")}, 9);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QLatin1String("Listado_de_personas")));
    EXPECT_EQ(Printer::instance().jobName(), QStringLiteral("retdesk"));  // put back
    EXPECT_EQ(Paginas(pdf), 1);

    // Widths: NIF 9 (dictionary), name 40 (dictionary, longer than any
    // name), age 3 (the header cut to it), balance 12 (its longest text,
    // longer than the dictionary's 9).
    const QString cabecera = QStringLiteral(" NIF       Nombre y apellidos                       Eda        Saldo");
    // The columns with the blank before each take 1+9+1+40+1+3+1+12 = 68 characters. Five more on
    // the left for the line number and five on the right make a rule of 78.
    const QString raya(cabecera.size() + 10, u'-');
    // Padding counts characters, so the text is decoded from UTF-8 first. Counted in bytes, Ñ or ú
    // would be two and shift the columns after it.
    auto izquierda = [](const char* t, int n) { return QString::fromUtf8(t).leftJustified(n, u' '); };
    auto derecha = [](const char* t, int n) { return QString::fromUtf8(t).rightJustified(n, u' '); };
    // Titles are centred over the rule, rounding down: (78 - 19) / 2 = 29 blanks before the first
    // and (78 - 10) / 2 = 34 before the second. The total is 1.234.567,89 - 0,50 = 1.234.567,39
    // and starts after 61 characters, the width of all that precedes the balance.
    const QStringList esperadas = {
        raya,
        QString(),
        QStringLiteral("LISTADO DE PERSONAS").rightJustified((raya.size() - 19) / 2 + 19, u' '),
        QString(),
        QStringLiteral("BIZKAIA: 2").rightJustified((raya.size() - 10) / 2 + 10, u' '),
        QString(),
        QStringLiteral("     ") + cabecera,
        raya,
        QString(),
        QStringLiteral("   1. 11111111H ") + izquierda("O'Connor Ñúñez, Íñigo de la Torre", 40) + u' ' +
            derecha("45", 3) + u' ' + derecha("1.234.567,89", 12),
        QStringLiteral("   2. 22222222J ") + izquierda("Zubiaurre & <Hijos>", 40) + u' ' + derecha("7", 3) + u' ' +
            derecha("-0,50", 12),
        QString(),
        raya,
        QString(5 + 1 + 9 + 1 + 40 + 1 + 3 + 1, u' ') + QStringLiteral("1.234.567,39"),
        raya,
    };
    EXPECT_EQ(LineasPdf(pdf), esperadas);
}

// A total is asked for, but without rows both its line and the rule closing it are left out, so
// the document ends with the rule under the header.
TEST_F(ImpresionTest, AnEmptyListPrintsTheHeadAndNoTotals) {
    Cargar(99);
    ASSERT_EQ(grid_.lngFilas(), 0);
    const QString pdf = Imprimir(QString(), QStringLiteral("Sin personas"), {QStringLiteral("SALDO")});
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Named after the second title, which is not printed without a first.
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QLatin1String("Sin_personas")));
    const QStringList lineas = LineasPdf(pdf);
    ASSERT_EQ(lineas.size(), 3);  // rule, header, rule; the empty line after is not text
    EXPECT_TRUE(lineas.at(0).startsWith(QLatin1String("-----")));
    EXPECT_TRUE(lineas.at(1).trimmed().startsWith(QLatin1String("NIF")));
    EXPECT_EQ(lineas.at(2), lineas.at(0));
    EXPECT_EQ(Printer::instance().fontSize(), 7);  // the default size
}

// Prints a collection filled by hand instead of grid_.Datos, which lets the test choose the number
// of lines: ten in landscape, then five in portrait.
TEST_F(ImpresionTest, TenLinesLineUpOnTheirDotsAndTotalsShowSignAndBlankZero) {
    Cargar(0);  // every person
    ASSERT_EQ(grid_.lngFilas(), 30);
    platform::Collection<objmgr::InstanciaObjeto> diez;
    // Collections count from 1, and two other names sort ahead of Persona 01, which is therefore
    // at position 3.
    for (int i = 1; i <= 10; ++i) diez.add(*grid_.Datos.at(i + 2));  // Persona 01 to 10
    platform::Collection<QString> totales;
    totales.add(QStringLiteral("SALDO"));
    grid_.ImprimirFlexGrid(QStringLiteral("Diez"), QString(), rejilla_, diez, objetos_, kItem, QStringLiteral("C"),
                           totales, true);
    const QStringList lineas = LineasPdf(Printer::instance().lastOutputFile());
    QStringList numeradas;
    for (const QString& l : lineas)
        if (l.contains(QLatin1String("Persona "))) numeradas << l;
    ASSERT_EQ(numeradas.size(), 10);
    for (int n = 1; n <= 10; ++n) {
        // The number is padded to four characters, so the dot falls at index 4 for 1 as for 10.
        // indexOf stops at this first dot, before those of the balance.
        EXPECT_EQ(numeradas.at(n - 1).indexOf(u'.'), 4) << numeradas.at(n - 1).toStdString();
        EXPECT_TRUE(numeradas.at(n - 1).startsWith(QString::number(n).rightJustified(4) + u'.'));
    }
    // Balances of persons 1 to 10 are i * 1000.25 - 5000: 5013.75 in all.
    EXPECT_EQ(lineas.at(lineas.size() - 2).trimmed(), QStringLiteral("5.013,75"));

    // Persons 1 to 5 add up to a negative total, printed with its sign.
    while (diez.count() > 5) diez.removeAt(diez.count());
    grid_.ImprimirFlexGrid(QStringLiteral("Cinco"), QString(), rejilla_, diez, objetos_, kItem, QStringLiteral("C"),
                           totales, false);
    const QStringList cinco = LineasPdf(Printer::instance().lastOutputFile());
    // 15 * 1000.25 - 5 * 5000 = -9996.25.
    EXPECT_EQ(cinco.at(cinco.size() - 2).trimmed(), QStringLiteral("-9.996,25"));
}

// Asks for two totals, one of them 0. Its place stays blank, so the trimmed line holds a single
// figure.
TEST_F(ImpresionTest, ATotalOfZeroIsBlank) {
    Cargar(48);
    // The names hold no digits: read as amounts they add up to 0.
    const QStringList lineas =
        LineasPdf(Imprimir(QStringLiteral("Ceros"), QString(), {QStringLiteral("NOMBRE"), QStringLiteral("SALDO")}));
    const QString totalesLinea = lineas.at(lineas.size() - 2);
    EXPECT_EQ(totalesLinea.trimmed(), QStringLiteral("1.234.567,39"));
    // Index 61, as in the listing with one total: the blank total still takes the full width of
    // its column.
    EXPECT_EQ(totalesLinea.indexOf(QLatin1String("1.234.567,39")), 5 + 1 + 9 + 1 + 40 + 1 + 3 + 1);
}

TEST_F(ImpresionTest, AColumnIsAtLeastAsWideAsItsTotal) {
    Cargar(0);  // every person
    ASSERT_EQ(grid_.lngFilas(), 30);
    // Persona 01 to 27: the ages 21 to 47 add up to 918 in a column of three
    // characters, and the balances to 243.094,50, one character more than
    // the widest balance (22.006,75) and the dictionary's 9.
    platform::Collection<objmgr::InstanciaObjeto> personas;
    for (int i = 1; i <= 27; ++i) personas.add(*grid_.Datos.at(i + 2));
    platform::Collection<QString> totales;
    totales.add(QStringLiteral("EDAD"));
    totales.add(QStringLiteral("SALDO"));
    ScopedMessageRecorder cajas;
    grid_.ImprimirFlexGrid(QStringLiteral("Totales anchos"), QString(), rejilla_, personas, objetos_, kItem,
                           QStringLiteral("C"), totales, false, 7);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    const QStringList lineas = LineasPdf(Printer::instance().lastOutputFile());
    ASSERT_GE(lineas.size(), 4);
    const QString todo = lineas.join(u'\n');
    const QString totalesLinea = lineas.at(lineas.size() - 2);
    // simplified() reduces each run of blanks to one, so this line checks the figures and the
    // edges below check their places.
    ASSERT_EQ(totalesLinea.simplified(), QStringLiteral("918,00 243.094,50")) << todo.toStdString();
    EXPECT_EQ(lineas.at(lineas.size() - 1), lineas.at(0));
    // Each total ends where its column ends in the header and the lines
    // above, and the rule reaches five characters past them.
    const auto palabras = PalabrasPdf(Printer::instance().lastOutputFile());
    // Right edge of the first word with exactly this text. A missing word gives -1, off the page,
    // so a comparison with a found word fails.
    auto derecha = [&](const QString& p_strTexto) {
        const auto it =
            std::find_if(palabras.begin(), palabras.end(), [&](const Palabra& p) { return p.strTexto == p_strTexto; });
        return it == palabras.end() ? -1.0 : it->xMax;
    };
    // The width comes in twips, twenty to a point, in the font the listing has just used.
    const double ancho = Printer::instance().textWidth(QStringLiteral("0")) / 20.0;  // one character, points
    // The header is found whole: 918,00 widens the column from three characters to six, so it is
    // no longer cut to Eda.
    EXPECT_NEAR(derecha(QStringLiteral("918,00")), derecha(QStringLiteral("Edad")), 0.5);
    EXPECT_NEAR(derecha(QStringLiteral("918,00")), derecha(QStringLiteral("47")), 0.5);
    EXPECT_NEAR(derecha(QStringLiteral("243.094,50")), derecha(QStringLiteral("Saldo")), 0.5);
    EXPECT_NEAR(derecha(QStringLiteral("243.094,50")), derecha(QStringLiteral("22.006,75")), 0.5);
    // The rule has no blanks and comes back as a single word. The first one found is the rule at
    // the top.
    const auto raya = std::find_if(palabras.begin(), palabras.end(),
                                   [](const Palabra& p) { return p.strTexto.startsWith(QLatin1String("-----")); });
    ASSERT_NE(raya, palabras.end());
    EXPECT_NEAR(raya->xMax, derecha(QStringLiteral("243.094,50")) + 5 * ancho, 0.5);
}

// A folder cannot be created below an ordinary file, so the print fails when it tries to write.
// One box must tell the user, and no PDF, open document or changed job name may stay behind.
TEST_F(ImpresionTest, AListingThatCannotBeWrittenIsShownAndNotReportedAsPrinted) {
    Cargar(48);
    // The PDF folder would be inside a file.
    const QString fichero = QDir(carpeta_.path()).filePath(QStringLiteral("fichero.txt"));
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::setPdfOutputFolder(fichero + QStringLiteral("/pdf"));
    const QString anterior = Printer::instance().lastOutputFile();
    ScopedMessageRecorder cajas;
    // Nothing was written, so the last output file is the one from before the call.
    EXPECT_EQ(Imprimir(QStringLiteral("Sin carpeta"), QString(), {QStringLiteral("SALDO")}), anterior);
    ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Cargar Grid")});
    EXPECT_TRUE(cajas.texts()[0].contains(fichero)) << cajas.texts()[0].toStdString();
    EXPECT_FALSE(Printer::instance().documentOpen());
    EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("fichero.txt")});
    EXPECT_EQ(Printer::instance().jobName(), QStringLiteral("retdesk"));  // put back all the same
}

TEST_F(ImpresionTest, AHiddenColumnIsLeftOutAndTheRuleIsShorter) {
    Cargar(48);
    // Read before the second print, so it does not matter whether that one, with the same title,
    // reuses the file name.
    const QStringList sinProvincia = LineasPdf(Imprimir(QStringLiteral("A"), QString(), {}));
    // Shows the fifth column. Printing goes by the width the control has at that moment, so the
    // rows need no reload.
    rejilla_->setColWidth(4, 600);
    const QStringList conProvincia = LineasPdf(Imprimir(QStringLiteral("A"), QString(), {}));
    EXPECT_FALSE(sinProvincia.join(u'\n').contains(QLatin1String("Prov.")));
    EXPECT_TRUE(conProvincia.join(u'\n').contains(QLatin1String("Prov.")));
    EXPECT_TRUE(conProvincia.join(u'\n').contains(QLatin1String("00048")));
    EXPECT_FALSE(sinProvincia.join(u'\n').contains(QLatin1String("00048")));
    EXPECT_EQ(conProvincia.at(0).size() - sinProvincia.at(0).size(), 6);  // the code's 5 characters and a blank
}

TEST_F(ImpresionTest, ALongListRunsOnToNewPagesWithoutLosingALine) {
    Cargar(0);
    const QString pdf = Imprimir(QStringLiteral("Todas"), QString(), {QStringLiteral("SALDO")}, 30);
    EXPECT_GE(Paginas(pdf), 2);
    const QStringList lineas = LineasPdf(pdf);
    for (int n = 1; n <= 30; ++n) {
        const QString numero = QString::number(n).rightJustified(4) + u'.';
        EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(), [&](const QString& l) { return l.startsWith(numero); }),
                  1)
            << n;
    }
}

TEST_F(ImpresionTest, APageRendersToAPicture) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "pdftoppm missing";
    Cargar(0);
    const QString pdf =
        Imprimir(QStringLiteral("Listado de personas"), QStringLiteral("Todas: 30"), {QStringLiteral("SALDO")}, 8);
    // With -singlefile pdftoppm writes the first page as pagina.png, without a page number in the
    // name. If it fails, the picture loaded below is null.
    const QString base = QDir(carpeta_.path()).filePath(QStringLiteral("pagina"));
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                          QStringLiteral("-singlefile"), pdf, base});
    const QImage pagina(base + QStringLiteral(".png"));
    ASSERT_FALSE(pagina.isNull());
    // A4 portrait at 100 dpi; ink on the upper part of the page, none at the bottom.
    EXPECT_NEAR(pagina.width(), 827, 2);
    EXPECT_NEAR(pagina.height(), 1169, 2);
    // Counts the pixels darker than mid grey from row desde up to, but not including, row hasta.
    auto tinta = [&](int desde, int hasta) {
        int oscuros = 0;
        for (int y = desde; y < hasta; ++y)
            for (int x = 0; x < pagina.width(); ++x) oscuros += qGray(pagina.pixel(x, y)) < 128;
        return oscuros;
    };
    EXPECT_GT(tinta(0, 500), 1000);
    // Row 1000 is ten inches down the page, below the end of thirty lines at 8 points.
    EXPECT_EQ(tinta(1000, pagina.height()), 0);
    const QString copia = qEnvironmentVariable("RD_SCREENMGR_PNG");
    // Keeps the picture after the temporary folder is gone. The old copy is removed first because
    // QFile::copy does not overwrite.
    if (!copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(base + QStringLiteral(".png"), copia);
    }
}

}  // namespace
}  // namespace prueba
