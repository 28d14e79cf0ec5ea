// Pages of the test's own layout printed to the "PDF" printer and read back
// with poppler: every value where its twips put it, pages that are not due
// left out, no empty last page, listings, annexes, test pages, the draft of
// test builds and a PDF417 barcode that a scanner reads back.
#include "printproc/ClsProcesadorImpresion.h"

#include "printproc/tests/PaginasPrueba.h"
#include "common/testing/Pdf417Reader.h"

#include "extlibs/clsCompresorPkware.h"
#include "extlibs/clsPDF.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"

#include <cmath>
#include <functional>

namespace printproc {
namespace {

using prueba::Documento;
using prueba::kTolerancia;
using prueba::Metrica;

// The sentence printed on each page together with the draft picture.
const QString kTextoBorrador = QStringLiteral("Ejemplar no válido para su presentación.");

// Builds a value map from pairs of counter and value, each under the key "K_" and the counter,
// which is where a field looks for its value.
MapaValores Mapa(std::initializer_list<std::pair<int, QString>> p_Valores) {
    MapaValores mapa;
    for (const auto& [contador, valor] : p_Valores) mapa.add(valor, QStringLiteral("K_%1").arg(contador));
    return mapa;
}

// Every text field of page 01 with its value, position and the blanks its
// alignment puts before it.
struct CampoEsperado {
    // The field's counter, which gives its key in the map.
    int contador;
    QString valor;
    // The field's position in twips from the corner of the printable area, before any blanks of
    // the alignment.
    double x, y;
    int blancos;      // before the printed text
    QString impreso;  // the word poppler reads
};

// No value occurs in another, so each printed word can be found on its own. Built once and shared
// by the tests that print page 01.
const std::vector<CampoEsperado>& CamposPagina1() {
    static const std::vector<CampoEsperado> campos = {
        {1, "DER", 1440, 1000, 7, "DER"},            // text right in 10
        {2, "CEN", 1440, 1400, 3, "CEN"},            // text centred in 10: 7 spare, 3 before
        {3, "IZQ", 1440, 1800, 0, "IZQ"},            // text left in 10
        {4, "LIBRE", 1440, 2200, 0, "LIBRE"},        // no alignment: neither padded nor cut
        {5, "1.234,56", 5000, 2600, 4, "1.234,56"},  // number right in 12
        {6, "77", 5000, 3000, 5, "77"},              // number centred in 12: 10 spare, 5 before
        {7, "-15", 5000, 3400, 0, "-15"},            // number left in 12
        {8, "123456", 5000, 3800, 0, "3456"},        // form box right in 4: the last four
        {9, "AB", 5000, 4200, 1, "AB"},              // form box centred in 5: 1 before, 2 after
        {10, "CORTADA", 5000, 4600, 0, "CO"},        // form box left in 2: the first two
    };
    return campos;
}

// Gives every field of page 01 an entry, also those that print nothing, because a field without
// one shows a box and many tests expect none.
MapaValores MapaPagina1(const QString& p_strDibujo = QString()) {
    MapaValores mapa;
    for (const CampoEsperado& c : CamposPagina1()) mapa.add(c.valor, QStringLiteral("K_%1").arg(c.contador));
    mapa.add(QStringLiteral("NADA"), QStringLiteral("K_11"));  // length 0: prints nothing
    mapa.add(p_strDibujo, QStringLiteral("K_12"));             // the picture field
    return mapa;
}

// Prints to the "PDF" printer from a folder of its own and reads the result back. The tests work
// in twips, 1440 to the inch; poppler gives points, 20 twips each.
class ImpresionTest : public ::testing::Test {
protected:
    // The processor needs its layout, picture folder and printer name before
    // booInicializarImpresora; a test that loads another layout afterwards keeps the folder and
    // the printer.
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        dibujos_ = carpeta_.root() + QStringLiteral("/dibujos");
        ASSERT_TRUE(QDir().mkpath(dibujos_));
        // The files have lower-case names while a page keeps its picture's name in upper case, so
        // each background printed here is also found without regard to case.
        for (const char* nombre : {"fondo1.svg", "fondo2.svg", "borrador.svg"})
            ASSERT_TRUE(QFile::copy(prueba::strDatos(QString::fromLatin1(nombre)),
                                    dibujos_ + u'/' + QString::fromLatin1(nombre)));
        diseño_ = carpeta_.root() + QStringLiteral("/DEF_IMP.TXT");
        prueba::CopiarDiseño(QStringLiteral("PRUEBA.TXT"), diseño_);
        ASSERT_TRUE(procesador_.booCargar(diseño_));
        ASSERT_EQ(procesador_.lngNumPaginas(), 4);
        procesador_.strRutaArchivo(dibujos_);
        procesador_.strImpresora(QStringLiteral("PDF"));
        ASSERT_TRUE(procesador_.booInicializarImpresora());
        // Must describe the font the processor prints with: the expected positions are worked out
        // from it. A test that changes the font has to replace it.
        metrica_ = prueba::MetricaLetra(QStringLiteral("COURIER NEW"), 8);
    }

    // The printer is one object for the whole process, so a document left open by a test that
    // stopped early would run into the next test.
    void TearDown() override { platform::Printer::instance().killDoc(); }

    // Runs the printing and ends the document; the PDF it sent, or the
    // empty text when nothing was sent (every document has a file of its own).
    QString Imprimir(const std::function<void()>& p_Imprimir) {
        platform::Printer& impresora = platform::Printer::instance();
        // A document that is not sent leaves the last file's name as it was, which is how the
        // empty result below is recognised.
        const QString anterior = impresora.lastOutputFile();
        p_Imprimir();
        // Printing pages leaves the document open; only ending it writes the file.
        procesador_.FinalizarDocumento();
        EXPECT_FALSE(impresora.documentOpen());
        const QString pdf = impresora.lastOutputFile();
        if (pdf == anterior) return QString();
        EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        EXPECT_TRUE(pdf.startsWith(carpeta_.pdfFolder())) << pdf.toStdString();
        // Keeps a copy at the path in the variable, for looking at by eye. QFile::copy does not
        // replace a file that exists, so of several documents the first one stays.
        if (qEnvironmentVariableIsSet("RD_PRINTPROC_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("RD_PRINTPROC_KEEP_PDF"));
        return pdf;
    }

    // The word must stand with its top-left corner at (x, y) twips, after
    // `blancos` blanks of the alignment.
    void ComprobarPosicion(const Documento& p_Doc, const QString& p_strTexto, int p_intPagina, double p_dblX,
                           double p_dblY, int p_intBlancos = 0) const {
        const auto palabras = p_Doc.buscar(p_strTexto);
        // The same word may stand on several pages, such as the heading of a listing, so the match
        // is narrowed to the page asked for.
        const auto palabra = std::find_if(palabras.begin(), palabras.end(),
                                          [&](const prueba::Palabra& p) { return p.intPagina == p_intPagina; });
        // Ends this helper and not the calling test, and keeps the end iterator from being read
        // below.
        ASSERT_NE(palabra, palabras.end()) << "'" << p_strTexto.toStdString() << "' not on page " << p_intPagina;
        // The left edge moves right by the width of the blanks, because poppler's word begins at
        // the first visible character. "DER" right in 10 is therefore looked for seven characters
        // after x.
        EXPECT_NEAR(palabra->xMin, prueba::dblIzquierdaPuntos(p_dblX, p_intBlancos, metrica_), kTolerancia)
            << p_strTexto.toStdString();
        EXPECT_NEAR(palabra->yMin, prueba::dblArribaPuntos(p_dblY, metrica_), kTolerancia) << p_strTexto.toStdString();
    }

    // At the default of 72 dots an inch a pixel is one point. A page that cannot be rendered
    // counts as a failure, but the test goes on with an empty image.
    QImage Renderizar(const QString& p_strPdf, int p_intPagina, int p_intPuntosPulgada = 72) const {
        const QImage imagen = prueba::RenderizarPagina(p_strPdf, p_intPagina, p_intPuntosPulgada, carpeta_.root());
        EXPECT_FALSE(imagen.isNull());
        return imagen;
    }

    // Declared first and so destroyed last, after the processor that works with files inside it.
    testsupport::TempMainFolder carpeta_;
    QString dibujos_;
    QString diseño_;
    ClsProcesadorImpresion procesador_;
    Metrica metrica_;
};

// Checks the whole way from value map to paper: each value aligned and cut by its field and drawn
// at its position, over the background, without a box.
TEST_F(ImpresionTest, EveryValueStandsWhereItsTwipsPutIt) {
    platform::ScopedMessageRecorder cajas;
    const QString pdf =
        Imprimir([&] { procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia")); });
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    ASSERT_FALSE(pdf.isEmpty());

    const Documento doc = prueba::LeerPdf(pdf);
    ASSERT_EQ(doc.intPaginas, 1);
    // Each word must be there once and only once, which rules out a field drawn twice or a word
    // taken from another field.
    for (const CampoEsperado& c : CamposPagina1()) {
        EXPECT_EQ(doc.buscar(c.impreso).size(), 1u) << c.impreso.toStdString();
        ComprobarPosicion(doc, c.impreso, 1, c.x, c.y, c.blancos);
    }
    EXPECT_TRUE(doc.buscar(QStringLiteral("NADA")).empty()) << "an aligned field of length 0 prints nothing";
    const QImage pagina = Renderizar(pdf, 1);
    EXPECT_TRUE(prueba::booOscuro(pagina, prueba::kMarcaFondo1X, prueba::kMarcaFondo1Y, 72)) << "the background";
}

// Blanks come out as nothing whether the field aligns them or prints them as they are. The page is
// sent all the same, because page 01 is vital.
TEST_F(ImpresionTest, ValuesOfBlanksOnlyPrintNothingAlignedOrNot) {
    MapaValores blancos;
    for (int i = 1; i <= 12; ++i) blancos.add(QStringLiteral("   "), QStringLiteral("K_%1").arg(i));
    const QString pdf = Imprimir([&] { procesador_.MAC_ImprimirPagina(blancos, QStringLiteral("01")); });
    const Documento doc = prueba::LeerPdf(pdf);
    ASSERT_EQ(doc.intPaginas, 1) << "a vital page prints its background";
    EXPECT_TRUE(doc.textos(1).isEmpty()) << doc.textos(1).join(u' ').toStdString();
}

// The title names the job only while the page is printed; the name set before must be back
// afterwards. It also begins the file's name, with the blank turned into an underscore.
TEST_F(ImpresionTest, TheJobIsNamedByTheTitleWhichIsPutBackAfter) {
    platform::Printer& impresora = platform::Printer::instance();
    impresora.setJobName(QStringLiteral("Programa"));
    const QString pdf = Imprimir(
        [&] { procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia Interesado")); });
    EXPECT_EQ(impresora.jobName(), QStringLiteral("Programa"));
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Copia_Interesado"))) << pdf.toStdString();
}

// Page 02 is not vital; fields 21 and 22 are vital, 23 is not.
struct CasoDebida {
    const char* nombre;
    // The values for page 02 by counter; the empty ones are present, so that no box for a missing
    // value appears.
    MapaValores valores;
    // Passed on as the flag that forces the page.
    bool siempre;
    bool impresa;
};

// A vital field makes the page due only with a value that is not blank, and a value in field 23
// does not, as the second case shows with "OTRO".
TEST_F(ImpresionTest, APageThatIsNotDueIsLeftOutAndNoEmptyLastPageIsSent) {
    const std::vector<CasoDebida> casos = {
        {"all empty", Mapa({{21, ""}, {22, ""}, {23, ""}}), false, false},
        {"only blanks in the vital fields", Mapa({{21, "   "}, {22, " "}, {23, "OTRO"}}), false, false},
        {"first vital field", Mapa({{21, "SI"}, {22, ""}, {23, ""}}), false, true},
        {"second vital field", Mapa({{21, ""}, {22, "5"}, {23, ""}}), false, true},
        {"forced", Mapa({{21, ""}, {22, ""}, {23, ""}}), true, true},
    };
    for (const CasoDebida& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder cajas;
        // Page 01 is printed first in every case, so there is always a document to read and the
        // number of its pages tells whether page 02 was added.
        const QString pdf = Imprimir([&] {
            procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia"));
            procesador_.ImprimirPagina(c.valores, QStringLiteral("02"), QStringLiteral("Copia"), c.siempre);
        });
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        ASSERT_FALSE(pdf.isEmpty());
        const Documento doc = prueba::LeerPdf(pdf);
        // Each page ends by starting a new one; the last, empty one is never sent.
        EXPECT_EQ(doc.intPaginas, c.impresa ? 2 : 1);
        if (c.impresa) {
            EXPECT_TRUE(prueba::booOscuro(Renderizar(pdf, 2), prueba::kMarcaFondo2X, prueba::kMarcaFondo2Y, 72));
            // Blank values leave no word to look for; each of the others must be found once, and
            // on the second page.
            for (const auto& e : c.valores) {
                if (e.value.trimmed().isEmpty()) continue;
                const auto palabra = doc.unica(e.value);
                ASSERT_TRUE(palabra.has_value()) << e.value.toStdString();
                EXPECT_EQ(palabra->intPagina, 2);
            }
        }
    }
    // A vital page prints with no values at all; a document of pages that
    // are not due sends nothing.
    MapaValores vacio;
    for (int i = 1; i <= 12; ++i) vacio.add(QString(), QStringLiteral("K_%1").arg(i));
    // Here the page is due for being vital and not for its values, and its background alone makes
    // a page worth sending.
    EXPECT_EQ(
        prueba::LeerPdf(Imprimir([&] { procesador_.MAC_ImprimirPagina(vacio, QStringLiteral("01")); })).intPaginas, 1);
    // No page is due, so nothing is drawn and no file is written. The map can leave out field 23
    // because only the vital fields are asked before the page is given up.
    EXPECT_EQ(Imprimir([&] {
                  procesador_.MAC_ImprimirPagina(Mapa({{21, ""}, {22, ""}}), QStringLiteral("02"));
              }),
              QString());
}

// One missing value costs only its own field: a box names its counter, and the fields before it
// and after it stay where they belong.
TEST_F(ImpresionTest, AMissingValueIsShownAndTheOtherFieldsStillPrint) {
    MapaValores valores = MapaPagina1();
    valores.remove(QStringLiteral("K_7"));
    platform::ScopedMessageRecorder cajas;
    const QString pdf = Imprimir([&] { procesador_.MAC_ImprimirPagina(valores, QStringLiteral("01")); });
    ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Valor Campo")});
    EXPECT_TRUE(cajas.texts()[0].endsWith(QStringLiteral(" Contador '7'"))) << cajas.texts()[0].toStdString();
    const Documento doc = prueba::LeerPdf(pdf);
    EXPECT_TRUE(doc.buscar(QStringLiteral("-15")).empty());
    ComprobarPosicion(doc, QStringLiteral("DER"), 1, 1440, 1000, 7);
    ComprobarPosicion(doc, QStringLiteral("CO"), 1, 5000, 4600);
}

TEST_F(ImpresionTest, ListingsRunOverAsManyPagesAsTheirRowsNeed) {
    struct Caso {
        // The rows given, the most rows on a page, and the pages that must come out.
        int filas, porPagina, paginas;
    };
    // The cases stand on both sides of a full page: 3 rows at 3 a page need one page and no empty
    // second one, and 4 rows need two. Without rows nothing is printed, not even the heading.
    for (const Caso& c :
         {Caso{0, 3, 0}, Caso{3, 3, 1}, Caso{4, 3, 2}, Caso{7, 17, 1}, Caso{50, 50, 1}, Caso{51, 50, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 rows at %2 a page").arg(c.filas).arg(c.porPagina).toStdString());
        // The list columns, fields 32 and 33, take their values from the rows; the heading, field
        // 31, comes from the map of the whole listing.
        ListaMapas filas;
        for (int i = 1; i <= c.filas; ++i)
            filas.add(Mapa({{32, QStringLiteral("FILA%1").arg(i)}, {33, QString::number(i * 10)}}));
        const QString pdf = Imprimir([&] {
            procesador_.MAC_ImprimirListado(Mapa({{31, "CABECERA"}}), filas, QStringLiteral("l"), c.porPagina,
                                            QStringLiteral("Listado"));
        });
        // The caller's own list is emptied as the rows are printed, so it cannot be used for a
        // second listing.
        EXPECT_EQ(filas.count(), 0) << "the printed rows are removed";
        if (c.paginas == 0) {
            EXPECT_EQ(pdf, QString());
            continue;
        }
        ASSERT_FALSE(pdf.isEmpty());
        const Documento doc = prueba::LeerPdf(pdf);
        ASSERT_EQ(doc.intPaginas, c.paginas);
        // The heading is printed again on each page.
        EXPECT_EQ(doc.buscar(QStringLiteral("CABECERA")).size(), static_cast<std::size_t>(c.paginas));
        for (int i = 1; i <= c.filas; ++i) {
            // Row 4 at 3 a page gives (4 - 1) / 3 + 1 = 2 and (4 - 1) % 3 + 1 = 1, the first row
            // of page 2, so it stands at 2000 twips again.
            const int pagina = (i - 1) / c.porPagina + 1;
            const int fila = (i - 1) % c.porPagina + 1;
            ComprobarPosicion(doc, QStringLiteral("FILA%1").arg(i), pagina, 1000, 2000 + 200 * (fila - 1));
            const QString numero = QString::number(i * 10);
            // The number is aligned right in 10, so the blanks before it shrink as it grows: 8
            // before "10" and 7 before "100". Rows are 200 twips apart.
            ComprobarPosicion(doc, numero, pagina, 4000, 2000 + 200 * (fila - 1), 10 - numero.size());
        }
        ComprobarPosicion(doc, QStringLiteral("CABECERA"), c.paginas, 1000, 800);
    }
}

// With 0 rows a page the listing could never use up its rows. It is refused with a box before
// anything is drawn, and the caller's row is still there.
TEST_F(ImpresionTest, AListingWithoutRowsAPageIsShownNotDividedByZero) {
    ListaMapas filas;
    filas.add(Mapa({{32, "FILA"}}));
    platform::ScopedMessageRecorder cajas;
    const QString pdf = Imprimir([&] {
        procesador_.MAC_ImprimirListado(Mapa({{31, "CABECERA"}}), filas, QStringLiteral("L"), 0,
                                        QStringLiteral("Listado"));
    });
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Documento")});
    EXPECT_EQ(pdf, QString());
    EXPECT_EQ(filas.count(), 1);
}

TEST_F(ImpresionTest, AnnexItemsArePlacedAlignedAndRemoved) {
    // An annex item carries its own position, alignment, text and length, all of them as text, so
    // a number may turn out unreadable only when the item is printed.
    auto item = [](const char* x, const char* y, const char* alin, const char* valor, const char* lon) {
        MapaValores m;
        m.add(QString::fromUtf8(x), QStringLiteral("K_PX"));
        m.add(QString::fromUtf8(y), QStringLiteral("K_PY"));
        m.add(QString::fromUtf8(alin), QStringLiteral("K_ALIN"));
        m.add(QString::fromUtf8(valor), QStringLiteral("K_VALOR"));
        m.add(QString::fromUtf8(lon), QStringLiteral("K_LON"));
        return m;
    };
    // " d " works as "D": "DERECHA" has 7 characters, so 3 blanks go before it in 10. "CENTRO" has
    // 6, which leaves 4 to spare and puts 2 before it.
    ListaMapas anexo;
    anexo.add(item("1000", "3000", "I", "PRIMERO", "20"));
    anexo.add(item("1000", "3400", " d ", "DERECHA", "10"));
    anexo.add(item("1000", "3800", "C", "CENTRO", "10"));
    anexo.add(item("1000", "4200", "?", "SINALINEAR", "20"));  // an unknown code prints nothing
    platform::ScopedMessageRecorder cajas;
    const QString pdf = Imprimir([&] { procesador_.COL_ImprimirAnexo(anexo, QStringLiteral("A")); });
    // The item with the unknown code raises no box either; it prints nothing and is removed like
    // the others.
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    EXPECT_EQ(anexo.count(), 0);
    const Documento doc = prueba::LeerPdf(pdf);
    ASSERT_EQ(doc.intPaginas, 1);
    ComprobarPosicion(doc, QStringLiteral("PRIMERO"), 1, 1000, 3000);
    ComprobarPosicion(doc, QStringLiteral("DERECHA"), 1, 1000, 3400, 3);
    ComprobarPosicion(doc, QStringLiteral("CENTRO"), 1, 1000, 3800, 2);
    EXPECT_TRUE(doc.buscar(QStringLiteral("SINALINEAR")).empty());

    // An annex without items still prints its background.
    ListaMapas vacio;
    // An annex does not depend on its items to be printed, unlike a listing, which prints nothing
    // without rows.
    const QString soloFondo = Imprimir([&] { procesador_.COL_ImprimirAnexo(vacio, QStringLiteral("A")); });
    ASSERT_FALSE(soloFondo.isEmpty());
    EXPECT_EQ(prueba::LeerPdf(soloFondo).intPaginas, 1);
    EXPECT_TRUE(prueba::booOscuro(Renderizar(soloFondo, 1), prueba::kMarcaFondo2X, prueba::kMarcaFondo2Y, 72));

    // An item that cannot be read is shown, skipped and removed.
    ListaMapas malo;
    // The position "mil" is no number. The good item comes second, to show that the annex goes on
    // after the bad one.
    malo.add(item("mil", "3000", "I", "MALO", "5"));
    malo.add(item("1000", "3000", "I", "BUENO", "5"));
    // A second recorder, so that the box of the bad item is counted apart from the run above.
    platform::ScopedMessageRecorder cajasMalo;
    const Documento docMalo =
        prueba::LeerPdf(Imprimir([&] { procesador_.COL_ImprimirAnexo(malo, QStringLiteral("A")); }));
    EXPECT_EQ(cajasMalo.titles(), QStringList{QStringLiteral("Imprimir Anexo")});
    EXPECT_EQ(malo.count(), 0);
    EXPECT_TRUE(docMalo.buscar(QStringLiteral("MALO")).empty());
    ComprobarPosicion(docMalo, QStringLiteral("BUENO"), 1, 1000, 3000);
}

// ImprimirDePrueba ends its document itself, so this test does not go through Imprimir and
// compares the last file's name on its own.
TEST_F(ImpresionTest, TheTestPagePrintsEveryFieldsTestValueAndEndsTheDocument) {
    platform::ScopedMessageRecorder cajas;
    platform::Printer& impresora = platform::Printer::instance();
    const QString anterior = impresora.lastOutputFile();
    procesador_.ImprimirDePrueba(QStringLiteral("01"));
    EXPECT_FALSE(impresora.documentOpen());
    const QString pdf = impresora.lastOutputFile();
    ASSERT_NE(pdf, anterior);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    const Documento doc = prueba::LeerPdf(pdf);
    ASSERT_EQ(doc.intPaginas, 1);
    // A test value fills the whole length of its field, so no blanks come before it and it stands
    // at the field's own position.
    ComprobarPosicion(doc, QStringLiteral("1XXXXXXXXX"), 1, 1440, 1000);
    ComprobarPosicion(doc, QStringLiteral("4XX"), 1, 1440, 2200);
    ComprobarPosicion(doc, QStringLiteral("5XXXXXXXXXXX"), 1, 5000, 2600);
    ComprobarPosicion(doc, QStringLiteral("8XXX"), 1, 5000, 3800);
    ComprobarPosicion(doc, QStringLiteral("10"), 1, 5000, 4600);  // counter 10 in 2
    // Length 0 and the picture field print nothing: ten words in all.
    EXPECT_EQ(doc.textos(1).size(), 10) << doc.textos(1).join(u' ').toStdString();
}

// A page, an annex and a listing in one document make three pages, one for each way of drawing,
// and each must carry the draft in a test build.
TEST_F(ImpresionTest, TestBuildsCarryTheDraftOnEveryPageAndNormalBuildsDoNot) {
    // Points in twips that the draft covers: one near the top left corner, and three in a column
    // at x 4720, 5000 twips apart.
    const double centros[][2] = {{720, 360}, {4720, 2360}, {4720, 7360}, {4720, 12360}};
    // The variable has the name of the namespace; a name before "::" is not looked up among
    // variables, so prueba::LeerPdf still means the namespace.
    for (const bool prueba : {true, false}) {
        SCOPED_TRACE(prueba ? "test build" : "normal build");
        // A path turns the draft on and an empty one turns it off. "BORRADOR.svg" is given in
        // another case than the file's name.
        procesador_.strBorradorWMF(prueba ? dibujos_ + QStringLiteral("/BORRADOR.svg") : QString());
        ListaMapas anexo;
        const QString pdf = Imprimir([&] {
            procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia"));
            procesador_.COL_ImprimirAnexo(anexo, QStringLiteral("A"));
            ListaMapas filas;
            filas.add(Mapa({{32, "F"}, {33, "1"}}));
            procesador_.MAC_ImprimirListado(Mapa({{31, "C"}}), filas, QStringLiteral("L"), 5,
                                            QStringLiteral("Listado"));
        });
        const Documento doc = prueba::LeerPdf(pdf);
        ASSERT_EQ(doc.intPaginas, 3);
        for (int pagina = 1; pagina <= 3; ++pagina) {
            const QImage imagen = Renderizar(pdf, pagina, 100);
            for (const auto& c : centros) {
                // Compared with the kind of build, so the same line demands the draft in a test
                // build and its absence in a normal one.
                EXPECT_EQ(prueba::booOscuro(imagen, c[0], c[1], 100), prueba)
                    << "page " << pagina << " at " << c[0] << ", " << c[1];
                // AND-combined grey, not a black box over the page.
                if (prueba) {
                    // Twips to pixels at 100 dots an inch, counted from the edge of the paper: the
                    // origin of the printable area is added first, and 1440 twips make 100 pixels.
                    const QPoint punto(std::lround((prueba::Origen().x() + c[0]) * 100 / 1440.0),
                                       std::lround((prueba::Origen().y() + c[1]) * 100 / 1440.0));
                    // Dark enough for booOscuro but still well above black, so what is printed
                    // below stays visible through the draft.
                    EXPECT_GT(qGray(imagen.pixel(punto)), 60);
                }
            }
            int lineas = 0;
            // Counts the sentence by its first word, which must stand at the very corner of the
            // printable area; 20 twips make one of poppler's points.
            for (const auto& p : doc.buscar(QStringLiteral("Ejemplar")))
                if (p.intPagina == pagina) {
                    ++lineas;
                    EXPECT_NEAR(p.xMin, prueba::Origen().x() / 20, kTolerancia);
                    EXPECT_NEAR(p.yMin, prueba::Origen().y() / 20, kTolerancia);
                }
            EXPECT_EQ(lineas, prueba ? 1 : 0) << "page " << pagina;
        }
        if (prueba) {
            // Poppler gives single words, so the sentence is put together again with blanks before
            // it is looked for.
            EXPECT_TRUE(doc.textos(1).join(u' ').contains(kTextoBorrador));
        }
    }
    // The test page carries it too.
    procesador_.strBorradorWMF(dibujos_ + QStringLiteral("/borrador.svg"));
    // The last pass of the loop left the draft off, so it had to be set again before this page.
    // The test page ends its document, so the last file can be read at once.
    procesador_.ImprimirDePrueba(QStringLiteral("02"));
    EXPECT_EQ(prueba::LeerPdf(platform::Printer::instance().lastOutputFile()).buscar(QStringLiteral("Ejemplar")).size(),
              1u);
}

// Follows a barcode the whole way: record, bitmap, picture field, PDF, rendered page, scanner, and
// back to the record, which must come out byte for byte.
TEST_F(ImpresionTest, APdf417PictureFieldIsReadBackByAScanner) {
    RD_REQUIRE_PDF417_READER();
    // A barcode source record as the print module writes it, turned into a
    // PDF417 bitmap by the barcode generator.
    const QString origen = carpeta_.tempFolder() + QStringLiteral("/_$$fuente.txt");
    // Grows to 414 bytes: 9 at the start and 15 rounds of 27, since 14 rounds reach only 387. The
    // line end makes it 416.
    QByteArray registro = "56020241T";
    // The text is written as two literals because "A" is a hexadecimal digit: in a single literal
    // it would be read as part of the \xA5 before it.
    for (int casilla = 1; registro.size() < 400; ++casilla)
        registro += QByteArray::number(casilla).rightJustified(2, '0') +
                    QByteArray::number(casilla * 7654321 % 99999999).rightJustified(17, '0') +
                    "PE\xA5"
                    "A SL ";
    registro += "\r\n";
    {
        // Opened without the text flag, so the bytes go out unchanged. The file closes at the end
        // of the block, before the generator reads it.
        QFile f(origen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(registro);
    }
    clsPDF pdf417;
    pdf417.setStrNF_Origen(origen);
    pdf417.setIntFormato(38);
    ASSERT_TRUE(pdf417.booGenerar()) << pdf417.intError();
    // The record has to fit in a single symbol, as only one picture is printed and scanned below.
    ASSERT_EQ(pdf417.intNum_Bloques(), 1);
    const QString bitmap = pdf417.strNF_Bloque(1).toString();

    platform::ScopedMessageRecorder cajas;
    // The path is given with blanks around it; the picture is found all the same, so a picture
    // field's value is trimmed before use.
    const QString pdf = Imprimir([&] {
        procesador_.ImprimirPagina(MapaPagina1(QStringLiteral("  ") + bitmap + u' '), QStringLiteral("01"),
                                   QStringLiteral("Copia"));
    });
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // Where ImprimirEnPosicion puts a picture: top-left at (x, y + 10 + d), at
    // its own size.
    constexpr int kPuntos = 300;
    // Rendered at 300 dots an inch, finer than in the other tests, because the scanner has to tell
    // the single bars apart.
    const QImage pagina = Renderizar(pdf, 1, kPuntos);
    const QSizeF tamaño = platform::Printer::pictureSize(bitmap);
    // Twips from the printable area (booOscuro counts from there) and on the paper.
    const double arriba = prueba::dblArribaPuntos(6000, metrica_) * 20 - prueba::Origen().y();
    // The picture's place in pixels: the origin of the printable area is added to the field's
    // position, and the size comes from the bitmap itself. A picture drawn elsewhere or at another
    // size would not be read from this cut.
    const QRect zona(static_cast<int>((prueba::Origen().x() + 1440.0) * kPuntos / 1440),
                     static_cast<int>((prueba::Origen().y() + arriba) * kPuntos / 1440),
                     static_cast<int>(tamaño.width() * kPuntos / 1440),
                     static_cast<int>(tamaño.height() * kPuntos / 1440));
    const QString recorte = carpeta_.root() + QStringLiteral("/codigo.png");
    // A margin of 4 pixels (a third of a millimetre) around the symbol.
    ASSERT_TRUE(pagina.copy(zona.adjusted(-4, -4, 4, 4)).save(recorte));
    const Pdf417Reading lectura = readPdf417(recorte);
    // Without a symbol there are no bytes to expand, so the test ends here.
    ASSERT_TRUE(lectura.valid) << "no PDF417 symbol at the field's position";
    // Outside the picture the page is white.
    EXPECT_FALSE(prueba::booOscuro(pagina, 1440 - 60, arriba + tamaño.height() / 2, kPuntos));
    // 60 twips are 12.5 pixels at this resolution, so the points lie outside the margin left
    // around the cut.
    EXPECT_FALSE(prueba::booOscuro(pagina, 1440 + tamaño.width() / 2, arriba - 60, kPuntos));

    const QString comprimido = carpeta_.root() + QStringLiteral("/leido.imp");
    const QString expandido = carpeta_.root() + QStringLiteral("/leido.txt");
    {
        QFile f(comprimido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The symbol holds the record compressed, so its bytes are written to a file first and
        // then expanded.
        f.write(lectura.bytes);
    }
    ASSERT_TRUE(clsCompresorPkware().bPKWExtract(comprimido, expandido));
    QFile leido(expandido);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    // Compared as raw bytes, which includes the byte 0xA5 and the line end.
    EXPECT_EQ(leido.readAll(), registro);
}

// An empty, a blank and a missing picture all leave the place empty without a box, unlike a
// background that cannot be found, which is reported.
TEST_F(ImpresionTest, PictureFieldsWithoutAPictureOrWithAMissingOnePrintNothing) {
    for (const QString& valor :
         {QString(), QStringLiteral("   "), carpeta_.root() + QStringLiteral("/no_existe.bmp")}) {
        platform::ScopedMessageRecorder cajas;
        const QString pdf = Imprimir([&] { procesador_.MAC_ImprimirPagina(MapaPagina1(valor), QStringLiteral("01")); });
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        const QImage pagina = Renderizar(pdf, 1, 72);
        // Goes along the place of the picture field, which starts at x 1440 and y 6000, in steps
        // of 100 twips, or 5 pixels here.
        for (double x = 1440; x < 4000; x += 100) EXPECT_FALSE(prueba::booOscuro(pagina, x, 6200, 72)) << x;
    }
}

TEST_F(ImpresionTest, AFontThePrinterLacksFallsBackToCourierAndTheLineStaysOnItsPlace) {
    procesador_.TipoLetra(QStringLiteral("Fuente Que No Existe"));
    procesador_.TamañoLetra(QStringLiteral("12"));
    // The listing page has no background, so its text is the only text.
    const QString pdf = Imprimir([&] {
        // Printed as a plain page, so the list columns take their values from the same map as the
        // heading.
        procesador_.MAC_ImprimirPagina(Mapa({{31, "CABECERA"}, {32, "A"}, {33, "1"}}), QStringLiteral("L"));
    });
    const QString fuentes = prueba::strEjecutar(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fuentes.contains(QStringLiteral("LiberationMono"))) << fuentes.toStdString();
    // pdffonts puts two heading lines before one line for each font, so three line ends mean a
    // single font.
    EXPECT_EQ(fuentes.count(u'\n'), 3) << "one font: " << fuentes.toStdString();
    // The positions now follow the substitute font at 12 points; the metrics made in SetUp would
    // put the words in the wrong place.
    metrica_ = prueba::MetricaLetra(QStringLiteral("COURIER"), 12);
    ASSERT_GT(metrica_.dblAlto, 200) << "a larger font than the default";
    const Documento doc = prueba::LeerPdf(pdf);
    ComprobarPosicion(doc, QStringLiteral("CABECERA"), 1, 1000, 800);
    // One digit aligned right in 10 has 9 blanks before it, each as wide as a character of the new
    // font.
    ComprobarPosicion(doc, QStringLiteral("1"), 1, 4000, 2000, 9);
}

// Adds nothing to the fixture; it puts the background tests in a suite of their own.
class FondoTest : public ImpresionTest {};

TEST_F(FondoTest, ABackgroundOutsideThePictureFolderOrMissingIsShownAndThePagePrints) {
    // A picture beside the picture folder, which a layout must not reach.
    ASSERT_TRUE(
        QFile::copy(prueba::strDatos(QStringLiteral("fondo1.svg")), carpeta_.root() + QStringLiteral("/fuera.svg")));
    // The picture as the layout names it, and a part of the message it must cause.
    struct Caso {
        QString dibujo;
        QString texto;
    };
    // "fuera.svg" does exist beside the picture folder, so the first three names are refused for
    // where they lead and not for a missing file. Both kinds of slash count, and so does a path
    // with a drive letter.
    const std::vector<Caso> casos = {
        {QStringLiteral("../fuera.svg"), QStringLiteral("no está dentro de la carpeta de dibujos")},
        {QStringLiteral("..\\fuera.svg"), QStringLiteral("no está dentro de la carpeta de dibujos")},
        {carpeta_.root() + QStringLiteral("/fuera.svg"), QStringLiteral("no está dentro de la carpeta de dibujos")},
        {QStringLiteral("C:\\fuera.svg"), QStringLiteral("no está dentro de la carpeta de dibujos")},
        {QStringLiteral("no_existe.svg"), QStringLiteral("No se encontró el archivo")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dibujo.toStdString());
        const QString diseño = carpeta_.root() + QStringLiteral("/MALO.TXT");
        // The page is vital, and its one field shows below that the rest of the page is still
        // printed.
        prueba::EscribirDiseño(diseño, {QStringLiteral("P@01@@") + c.dibujo + QStringLiteral("@S@"),
                                        QStringLiteral("C@01@1000@1440@@1@@@T@I@N@@@5@Texto@N")});
        ASSERT_TRUE(procesador_.booCargar(diseño));
        platform::ScopedMessageRecorder cajas;
        const QString pdf = Imprimir([&] {
            procesador_.MAC_ImprimirPagina(Mapa({{1, "VALOR"}}), QStringLiteral("01"));
        });
        // A single box, although the page is printed after it.
        ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Preimpreso")});
        EXPECT_TRUE(cajas.texts()[0].contains(c.texto)) << cajas.texts()[0].toStdString();
        ComprobarPosicion(prueba::LeerPdf(pdf), QStringLiteral("VALOR"), 1, 1440, 1000);
        EXPECT_FALSE(prueba::booOscuro(Renderizar(pdf, 1), prueba::kMarcaFondo1X, prueba::kMarcaFondo1Y, 72));
    }
    // A page without a picture is a page without background, not a fault;
    // a picture in a folder below the picture folder is inside it.
    ASSERT_TRUE(QDir().mkpath(dibujos_ + QStringLiteral("/Sub")));
    ASSERT_TRUE(QFile::copy(prueba::strDatos(QStringLiteral("fondo1.svg")), dibujos_ + QStringLiteral("/Sub/f.svg")));
    // "sub\F.SVG" differs from the disk in the case of both the folder and the file and uses a
    // backslash; it must still be found.
    for (const QString& dibujo : {QString(), QStringLiteral("sub\\F.SVG")}) {
        const QString diseño = carpeta_.root() + QStringLiteral("/BUENO.TXT");
        prueba::EscribirDiseño(diseño, {QStringLiteral("P@01@@") + dibujo + QStringLiteral("@S@")});
        ASSERT_TRUE(procesador_.booCargar(diseño));
        platform::ScopedMessageRecorder cajas;
        // This layout has no fields, so an empty map is enough and the background is the only
        // thing there is to draw.
        const QString pdf = Imprimir([&] { procesador_.MAC_ImprimirPagina(MapaValores(), QStringLiteral("01")); });
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        if (dibujo.isEmpty()) {
            EXPECT_EQ(pdf, QString()) << "nothing was drawn, so nothing is sent";
        } else {
            EXPECT_TRUE(prueba::booOscuro(Renderizar(pdf, 1), prueba::kMarcaFondo1X, prueba::kMarcaFondo1Y, 72));
        }
    }
}

// A page remembers the path it found for its picture. These prints go through one loaded page, so
// each of them meets what the one before remembered.
TEST_F(FondoTest, APageAgainFindsItsPictureAsItIsOnDiskNow) {
    // The layout names "FONDO1.SVG"; the file is "fondo1.svg". Each print
    // finds the picture as the folder holds it at the time: renamed to
    // another case, it is still found; gone, the page says so and prints
    // without it.
    const QString diseño = carpeta_.root() + QStringLiteral("/OTRA.TXT");
    prueba::EscribirDiseño(diseño, {QStringLiteral("P@01@@FONDO1.SVG@S@")});
    // Loaded once and not again below: a new load would make a new page, which has nothing
    // remembered.
    ASSERT_TRUE(procesador_.booCargar(diseño));
    const auto imprimir = [&](bool p_booConFondo) {
        platform::ScopedMessageRecorder cajas;
        const QString pdf = Imprimir([&] { procesador_.MAC_ImprimirPagina(MapaValores(), QStringLiteral("01")); });
        if (p_booConFondo) {
            EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
            EXPECT_TRUE(prueba::booOscuro(Renderizar(pdf, 1), prueba::kMarcaFondo1X, prueba::kMarcaFondo1Y, 72));
        } else {
            // On a failure this leaves the lambda only, so the later steps of the test still run.
            ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Preimpreso")});
            EXPECT_TRUE(cajas.texts()[0].contains(QStringLiteral("No se encontró el archivo")))
                << cajas.texts()[0].toStdString();
        }
    };
    {
        SCOPED_TRACE("first print");
        imprimir(true);
    }
    {
        SCOPED_TRACE("again");
        // The second print may use the remembered path, as nothing has changed on disk.
        imprimir(true);
    }
    // Where file names differ by case, the remembered path now leads nowhere, and the page has to
    // look through the folder again.
    ASSERT_TRUE(QFile::rename(dibujos_ + QStringLiteral("/fondo1.svg"), dibujos_ + QStringLiteral("/Fondo1.Svg")));
    {
        SCOPED_TRACE("renamed to another case");
        imprimir(true);
    }
    ASSERT_TRUE(QFile::remove(dibujos_ + QStringLiteral("/Fondo1.Svg")));
    {
        SCOPED_TRACE("removed");
        // The remembered path must not hide that the file is gone: the page reports it and prints
        // without it.
        imprimir(false);
    }
}

// Adds a search for written files to the fixture, so a test can show that a failed print left none
// behind.
class EscrituraTest : public ImpresionTest {
protected:
    // Files anywhere under the test's own folder, but its pictures and layouts.
    QStringList Pdfs() const {
        QStringList pdfs;
        // Looks through every folder below the root, because a file written in the wrong place
        // would count too. The order is not fixed, so the tests compare at most one name.
        QDirIterator it(carpeta_.root(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) pdfs << it.next();
        return pdfs;
    }
};

// The set-up reports the fault at once. Printing afterwards stays silent and is reported once,
// when the document ends.
TEST_F(EscrituraTest, AFolderThatCannotBeWrittenIsShownAndNothingIsReportedAsPrinted) {
    const QString fichero = carpeta_.root() + QStringLiteral("/fichero.txt");
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        const char* nombre;
        QString carpeta;
    };
    // A folder cannot be made below a file, nor under a name that a file already has.
    const Caso casos[] = {{"a folder inside a file", fichero + QStringLiteral("/pdf")},
                          {"a file as the folder", fichero}};
    platform::Printer& impresora = platform::Printer::instance();
    // Taken before both cases, to show that neither of them is ever given as the last file
    // printed.
    const QString anterior = impresora.lastOutputFile();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::setPdfOutputFolder(c.carpeta);
        {
            platform::ScopedMessageRecorder cajas;
            // The box comes from the set-up itself and names the folder that cannot be used.
            EXPECT_FALSE(procesador_.booInicializarImpresora());
            ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Error Impresora")});
            EXPECT_TRUE(cajas.texts()[0].contains(c.carpeta)) << cajas.texts()[0].toStdString();
        }
        {
            // The test page is not printed after a failed set-up.
            platform::ScopedMessageRecorder cajas;
            // The test page sets the printer up again and so shows the same box of its own.
            procesador_.ImprimirDePrueba(QStringLiteral("01"));
            EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Error Impresora")});
            EXPECT_FALSE(impresora.documentOpen());
        }
        // Callers that go on printing are told once, at the end of the
        // document, and nothing is sent.
        platform::ScopedMessageRecorder cajas;
        ListaMapas filas;
        filas.add(Mapa({{32, "FILA"}, {33, "1"}}));
        // These calls ignore that the set-up failed; they must neither show a box nor leave a
        // file.
        procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia"));
        procesador_.MAC_ImprimirListado(Mapa({{31, "CABECERA"}}), filas, QStringLiteral("L"), 5,
                                        QStringLiteral("Listado"));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        QString fallo;
        // False tells the caller that nothing was written, and the text handed back is the one the
        // box showed.
        EXPECT_FALSE(procesador_.FinalizarDocumento(&fallo));
        ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Documento")});
        EXPECT_TRUE(cajas.texts()[0].contains(c.carpeta)) << cajas.texts()[0].toStdString();
        EXPECT_EQ(fallo, cajas.texts()[0]);
        EXPECT_EQ(impresora.lastOutputFile(), anterior);
        EXPECT_FALSE(impresora.documentOpen());
    }
    // Searched from the root, which includes the folder the printer used before the failed cases.
    EXPECT_EQ(Pdfs(), QStringList());
    // Back to a folder that can be written, everything prints again.
    platform::setPdfOutputFolder(carpeta_.pdfFolder());
    platform::ScopedMessageRecorder cajas;
    // The new folder is taken up by setting the printer up again; nothing of the failure remains.
    EXPECT_TRUE(procesador_.booInicializarImpresora());
    const QString pdf =
        Imprimir([&] { procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia")); });
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    // The document printed now is the only file, so the failed ones were not written late.
    EXPECT_EQ(Pdfs(), QStringList{pdf});
}

// Here the set-up succeeds and the fault comes only with the writing, so FinalizarDocumento is the
// first that can report it.
TEST_F(EscrituraTest, AFolderLostDuringThePrintIsShownOnceAtTheEndOfTheDocument) {
    // Set up while the folder is there; then it is replaced by a file.
    const QString carpeta = carpeta_.root() + QStringLiteral("/perdida");
    platform::setPdfOutputFolder(carpeta);
    ASSERT_TRUE(procesador_.booInicializarImpresora());
    // The name has to be free before a file can take it. With the file there, the folder cannot
    // simply be made again.
    ASSERT_TRUE(QDir(carpeta).removeRecursively());
    {
        QFile f(carpeta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::ScopedMessageRecorder cajas;
    for (int copia = 1; copia <= 3; ++copia)
        procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia"));
    // Receives the text of the failure; the later call must empty it again.
    QString fallo;
    EXPECT_FALSE(procesador_.FinalizarDocumento(&fallo));
    // Three copies were lost, but they belong to one document and give one box.
    ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Documento")});
    // The slash after the folder shows that the message names the file inside it, not just the
    // folder.
    EXPECT_TRUE(cajas.texts()[0].startsWith(QStringLiteral("No se puede crear el documento PDF '") + carpeta + u'/'))
        << cajas.texts()[0].toStdString();
    EXPECT_EQ(fallo, cajas.texts()[0]);
    EXPECT_EQ(Pdfs(), QStringList());
    // The failure went with its document: with the folder back, the next
    // one is written and said to be, and ending with none open is no failure.
    ASSERT_TRUE(QFile::remove(carpeta));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    procesador_.ImprimirPagina(MapaPagina1(), QStringLiteral("01"), QStringLiteral("Copia"));
    // The text still holds the earlier failure when it is passed in, so a success has to clear it.
    EXPECT_TRUE(procesador_.FinalizarDocumento(&fallo));
    EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    // No document is open now. This counts as success, and the text for a failure may be left out.
    EXPECT_TRUE(procesador_.FinalizarDocumento());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Imprimir Documento")});
    // One file: the second call to end a document wrote nothing more.
    EXPECT_EQ(Pdfs().size(), 1);
}

// Six pages with the same pictures must not store them six times: each page refers to the one copy
// in the file.
TEST_F(EscrituraTest, FormPagesEmbedTheirBackgroundAndTheDraftOnce) {
    // A raster background on every page of a document of several copies,
    // with the draft picture of test builds over each.
    QImage fondo(794, 1123, QImage::Format_RGB32);
    // A new QImage holds whatever was in memory, so it is filled before the dots are set.
    fondo.fill(Qt::white);
    for (int y = 0; y < fondo.height(); y += 3)
        for (int x = (y * 7) % 5; x < fondo.width(); x += 5) fondo.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    ASSERT_TRUE(fondo.save(dibujos_ + QStringLiteral("/fondo.png")));
    const QString diseño = carpeta_.root() + QStringLiteral("/RASTER.TXT");
    prueba::EscribirDiseño(diseño, {QStringLiteral("P@F@Formulario@fondo.png@S@"),
                                    QStringLiteral("C@F@1000@1440@@1@@@T@I@N@@@20@Texto@N")});
    ASSERT_TRUE(procesador_.booCargar(diseño));
    procesador_.strBorradorWMF(dibujos_ + QStringLiteral("/borrador.svg"));
    platform::ScopedMessageRecorder cajas;
    // All copies go into one document; pictures can be shared only within a single file.
    const QString pdf = Imprimir([&] {
        for (int copia = 1; copia <= 6; ++copia)
            procesador_.ImprimirPagina(Mapa({{1, QStringLiteral("COPIA%1").arg(copia)}}), QStringLiteral("F"),
                                       QStringLiteral("Formulario"));
    });
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    ASSERT_EQ(prueba::LeerPdf(pdf).intPaginas, 6);
    // pdfimages -list: a row per picture drawn, with the object holding it.
    const QStringList filas =
        prueba::strEjecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    int dibujadas = 0;
    // The objects that hold the pictures; a set, so a picture used again counts once.
    QSet<QString> objetos;
    // The first two lines are the headings of the table.
    for (const QString& fila : filas.mid(2)) {
        // The columns are padded with blanks; simplified leaves one between them, so each split
        // part is a column.
        const QStringList f = fila.simplified().split(u' ');
        // Only rows of type "image" count, so masks are left out. The length is checked first
        // because the object is read from column 10 below.
        if (f.size() < 12 || f[2] != QLatin1String("image")) continue;
        ++dibujadas;
        objetos.insert(f[10]);
    }
    EXPECT_EQ(dibujadas, 6 * 5) << "the background and the draft four times on each page";
    // One object for the background and one for the draft, although they are drawn 30 times in
    // all.
    EXPECT_EQ(objetos.size(), 2) << filas.join(u'\n').toStdString();
    // Shared pictures must still show where they are used again, so the sixth page is looked at
    // and not the first.
    EXPECT_TRUE(prueba::booOscuro(Renderizar(pdf, 6, 100), 720 + 4000, 360 + 2000, 100))
        << "the draft on the last page";
}

}  // namespace
}  // namespace printproc
