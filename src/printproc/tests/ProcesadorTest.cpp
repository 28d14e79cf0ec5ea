// The print processor's settings, description texts, choice of printer and
// the pages it cannot find.
#include "printproc/ClsProcesadorImpresion.h"

#include "printproc/tests/PaginasPrueba.h"

#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace printproc {
namespace {

// Only the getters are read, before any layout is loaded or printer initialised. The names and
// file path start empty and the page count starts at 0, while the font, its size, the separator
// and the orientation start with usable values.
TEST(ProcesadorTest, ANewProcessorHasItsDefaults) {
    ClsProcesadorImpresion procesador;
    EXPECT_EQ(procesador.strSeparadorFicheroCarga(), QStringLiteral("@"));
    EXPECT_EQ(procesador.strTipoLetra(), QStringLiteral("COURIER NEW"));
    EXPECT_EQ(procesador.dblTamañoLetra(), 8.0);
    EXPECT_EQ(procesador.lngOrientacion(), 1);
    EXPECT_EQ(procesador.strBorradorWMF(), QString());
    EXPECT_EQ(procesador.strImpresora(), QString());
    EXPECT_EQ(procesador.lngNumPaginas(), 0);
}

// Each setter is checked through the getter of the same name. Blanks are removed at both ends, so
// a value padded with spaces compares equal to the plain one.
TEST(ProcesadorTest, SettersTrimAndTheFontFallsBackToCourier) {
    ClsProcesadorImpresion procesador;
    // A name of blanks alone is empty once trimmed and becomes COURIER, which is not the COURIER
    // NEW a new processor starts with.
    procesador.TipoLetra(QStringLiteral("   "));
    EXPECT_EQ(procesador.strTipoLetra(), QStringLiteral("COURIER"));
    procesador.TipoLetra(QStringLiteral("  Arial "));
    EXPECT_EQ(procesador.strTipoLetra(), QStringLiteral("Arial"));
    procesador.strImpresora(QStringLiteral("  pdf  "));
    EXPECT_EQ(procesador.strImpresora(), QStringLiteral("pdf"));
    procesador.strRutaArchivo(QStringLiteral(" /datos/_WMF "));
    EXPECT_EQ(procesador.strRutaArchivo(), QStringLiteral("/datos/_WMF"));
    procesador.lngOrientacion(2);
    EXPECT_EQ(procesador.lngOrientacion(), 2);
}

// The size is given as text. Blanks around it are ignored and a comma counts as the decimal sign,
// so "9,5" gives 9.5.
TEST(ProcesadorTest, FontSizeReadsANumberAndIgnoresTheRest) {
    struct Caso {
        const char* texto;
        double esperado;  // after a size of 8
    };
    // Empty text and unreadable text differ: "" sets the size to 0, while "grande" leaves the 8 in
    // place. The whole text must be one number, so "12pt" is not read as 12 and "1,2,3" is not
    // read as 1.2.
    const Caso casos[] = {{"10", 10}, {"9,5", 9.5}, {" 7.5 ", 7.5}, {"", 0}, {"grande", 8}, {"1,2,3", 8}, {"12pt", 8}};
    for (const Caso& c : casos) {
        // A new processor for each case puts the size back to 8, so a value kept from the case
        // before cannot pass for an ignored one.
        ClsProcesadorImpresion procesador;
        procesador.TamañoLetra(QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(procesador.dblTamañoLetra(), c.esperado) << "'" << c.texto << "'";
    }
}

// Gives each test its own processor with a small layout loaded from a temporary folder: page 01
// with a picture and two fields, page 02 with no picture and no fields. The tests below take their
// limits from these counts, so adding a page or a field here changes what they expect.
class ProcesadorCargadoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString ruta = dir_.filePath(QStringLiteral("DEF_IMP.TXT"));
        // The two numbers after a field's page code come out in the opposite order in its
        // description: 200@100 is expected as 100, then 200. The second field checks that negative
        // values survive the load.
        prueba::EscribirDiseño(
            ruta,
            {QStringLiteral("P@01@Primera@FONDO.SVG@S@"), QStringLiteral("C@01@200@100@@7@@@T@I@N@@@5@Nombre@N"),
             QStringLiteral("C@01@-40@-30@@-2@@@T@I@S@@@5@Negativo@N"), QStringLiteral("P@02@Segunda@@N@Etiqueta")});
        // A failed load is fatal in SetUp, so the test body does not run against an empty
        // processor.
        ASSERT_TRUE(procesador_.booCargar(ruta));
    }
    QTemporaryDir dir_;
    ClsProcesadorImpresion procesador_;
};

TEST_F(ProcesadorCargadoTest, DescriptionTextsOfPagesAndFields) {
    const QChar t(9);
    // The columns are parted by tabs and an empty one keeps its place. Page 01 has no label and so
    // ends in a tab; page 02 has no picture and so has two tabs in a row.
    EXPECT_EQ(procesador_.strPaginaGrid(1), QStringLiteral("01") + t + "Primera" + t + "FONDO.SVG" + t + "S" + t);
    // The label is written Etiqueta in the layout and comes back in capitals.
    EXPECT_EQ(procesador_.strPaginaGrid(2), QStringLiteral("02") + t + "Segunda" + t + t + "N" + t + "ETIQUETA");
    EXPECT_EQ(procesador_.strCamposGrid(QStringLiteral("01"), 1),
              QStringLiteral("Nombre") + t + "100" + t + "200" + t + "7" + t + "N");
    EXPECT_EQ(procesador_.strCamposGrid(QStringLiteral("01"), 2),
              QStringLiteral("Negativo") + t + "-30" + t + "-40" + t + "-2" + t + "S");
    // Pages are numbered from 1, so 0 and 3 lie just outside the two loaded. Asking for their
    // code, or for the field count of an unknown page, gives an empty result and not an error.
    EXPECT_EQ(procesador_.strCodigoPagina(0), QString());
    EXPECT_EQ(procesador_.strCodigoPagina(3), QString());
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("99")), 0);
}

TEST_F(ProcesadorCargadoTest, DescriptionTextsOfWhatIsNotThereAreEmptyAfterABox) {
    struct Caso {
        std::function<QString()> llamada;
        const char* titulo;
    };
    // Both sides of the page range, a page code that does not exist, and a third field on a page
    // that has two.
    const std::vector<Caso> casos = {
        {[&] { return procesador_.strPaginaGrid(0); }, "Grid Página"},
        {[&] { return procesador_.strPaginaGrid(3); }, "Grid Página"},
        {[&] { return procesador_.strCamposGrid(QStringLiteral("99"), 1); }, "Grid Campos"},
        {[&] { return procesador_.strCamposGrid(QStringLiteral("01"), 3); }, "Grid Campos"},
    };
    for (const Caso& c : casos) {
        // One recorder for each case: comparing the whole title list then proves that the call
        // showed exactly one box.
        platform::ScopedMessageRecorder cajas;
        EXPECT_EQ(c.llamada(), QString());
        EXPECT_EQ(cajas.titles(), QStringList{QString::fromUtf8(c.titulo)});
    }
}

// Runs every printing call listed below with a code the layout lacks. The printer object is
// shared, so the test also checks what a failed call leaves behind in it: the earlier job name and
// no open document.
TEST_F(ProcesadorCargadoTest, APageThatIsNotLoadedIsReportedAndNothingPrinted) {
    testsupport::TempMainFolder carpeta;
    ASSERT_TRUE(carpeta.isValid());
    platform::Printer& impresora = platform::Printer::instance();
    // A known job name set beforehand, so that a call which puts its own title and does not
    // restore it is noticed.
    impresora.setJobName(QStringLiteral("Programa"));
    const QString esperado = QStringLiteral("No se encuentra la página cuyo código es 'XX'");
    const std::vector<std::function<void()>> llamadas = {
        [&] { procesador_.ImprimirPagina(MapaValores(), QStringLiteral("XX"), QStringLiteral("Trabajo")); },
        [&] { procesador_.MAC_ImprimirPagina(MapaValores(), QStringLiteral("XX"), true); },
        [&] {
            ListaMapas filas;
            filas.add(MapaValores());
            procesador_.MAC_ImprimirListado(MapaValores(), filas, QStringLiteral("XX"), 5, QStringLiteral("Trabajo"));
            // The row handed over is still in the list after the failed call.
            EXPECT_EQ(filas.count(), 1);
        },
        [&] {
            ListaMapas anexo;
            procesador_.COL_ImprimirAnexo(anexo, QStringLiteral("XX"));
        },
        [&] { procesador_.ImprimirDePrueba(QStringLiteral("XX")); },
    };
    for (std::size_t i = 0; i < llamadas.size(); ++i) {
        platform::ScopedMessageRecorder cajas;
        llamadas[i]();
        ASSERT_EQ(cajas.requests().size(), 1u) << i;
        EXPECT_EQ(cajas.requests()[0].title, QString()) << i;
        EXPECT_EQ(cajas.requests()[0].text, esperado) << i;
        EXPECT_EQ(impresora.jobName(), QStringLiteral("Programa")) << "the title is restored, call " << i;
        EXPECT_FALSE(impresora.documentOpen()) << i;
    }
}

TEST(ImpresoraTest, APrinterNameIsMatchedTrimmedAndWithoutRegardToCase) {
    platform::Printer& impresora = platform::Printer::instance();
    // Checked first, so that a missing printer is not mistaken for a fault in matching the name.
    ASSERT_TRUE(platform::Printer::deviceNames().contains(platform::Printer::kPdfPrinterName));
    for (const char* nombre : {" pdf ", "PDF", "Pdf", ""}) {
        ClsProcesadorImpresion procesador;
        procesador.strImpresora(QString::fromUtf8(nombre));
        platform::ScopedMessageRecorder cajas;
        EXPECT_TRUE(procesador.booInicializarImpresora()) << "'" << nombre << "'";
        EXPECT_TRUE(cajas.requests().empty()) << nombre;
        // An empty name also succeeds without a box, but it asks for no printer in particular, so
        // the current device is not compared.
        if (*nombre) {
            EXPECT_EQ(impresora.deviceName(), platform::Printer::kPdfPrinterName);
        }
    }
}

// An unknown printer is reported, and the box says on which printer the
// documents go instead: the current one, which stays.
TEST(ImpresoraTest, AnUnknownPrinterIsReportedWithThePrinterThatPrintsInstead) {
    platform::Printer& impresora = platform::Printer::instance();
    // Read before the call, because both the text of the box and the final check need the printer
    // that was current then.
    const QString actual = impresora.deviceName();
    ClsProcesadorImpresion procesador;
    procesador.strImpresora(QStringLiteral("Impresora que no existe"));
    platform::ScopedMessageRecorder cajas;
    // An unknown name still counts as success: the caller can go on and print.
    EXPECT_TRUE(procesador.booInicializarImpresora());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Error Impresora"));
    EXPECT_EQ(cajas.requests()[0].text, QStringLiteral("No se encuentra la impresora 'Impresora que no existe'. Se "
                                                       "imprime en la impresora '") +
                                            actual + QStringLiteral("'."));
    EXPECT_EQ(impresora.deviceName(), actual);
}

TEST(ImpresoraTest, OrientationIsSetOnThePrinter) {
    platform::Printer& impresora = platform::Printer::instance();
    // Ending with 1 leaves the shared printer in the orientation a new processor starts with,
    // whatever test runs next.
    for (int orientacion : {2, 1}) {
        ClsProcesadorImpresion procesador;
        procesador.lngOrientacion(orientacion);
        ASSERT_TRUE(procesador.booInicializarImpresora());
        EXPECT_EQ(impresora.orientation(), orientacion);
    }
}

}  // namespace
}  // namespace printproc
