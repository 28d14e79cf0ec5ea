// The stored-writs list, driven offscreen: loading, the filter, reloading,
// ordering, picking a writ, an empty list, both languages, printing.

#include "common/platform/ControlAdapter.h"
#include "common/platform/Printer.h"
#include "common/testing/WidgetTest.h"
#include "writsmgr/F_LISTA.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace writsmgr;
using platform::ControlAdapter;
using platform::Printer;
using prueba::EscritosTest;
using prueba::ServiciosEscritos;

// Fixture for driving the list window without a user. It adds one stored set of replies, a way to
// open the window in a given language or filter, readers that turn the grid into text lists, and
// the window to which a picked writ's number goes back.
class ListaTest : public EscritosTest {
protected:
    void SetUp() override {
        EscritosTest::SetUp();
        origen_.setWindowTitle(QStringLiteral("Contestación a Requerimiento"));
        // The stored writs are numbered 1 to 5, so 42 can only mean that the list handed nothing
        // back.
        origen_.lngSecuencia = 42;
    }
    // The list reads, binds and prints through the screens and connections:
    // no print processor.
    void Iniciar() override { ServiciosEscritos(carpeta_, servicios_).pantallas().objetos().conexiones().mensajes(); }
    // Five replies of four taxpayers, stored in no particular order.
    void Guardar() {
        // The numbers follow neither ordering: by name the writs come out as 4, 2, 5, 3, 1, and by
        // tax id 5 comes first and 3 last. Two rows share 12345678Z, so a filter on that tax id
        // must leave exactly two.
        Ejecutar(QStringLiteral(
            "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, ORGANO, EJERCICIO, PERIODO, CONC_IMP) VALUES "
            "(1, '11111111H', 'Zubizarreta, Jon', 'Hacienda Foral', 2005, '2', 'RETENCIONES - 560'), "
            "(2, '12345678Z', 'Álvarez, Ane', 'Hacienda Foral', 2004, '3', 'RETENCIONES - 560'), "
            "(3, '87654321X', 'Núñez, Iker', 'Hacienda Foral', 2005, '6', 'RETENCIONES - 561'), "
            "(4, '12345678Z', 'Álvarez Gil, Ane', 'Hacienda Foral', 2005, '4', 'RETENCIONES - 560'), "
            "(5, '00000000T', 'Ibáñez, Miren', 'Hacienda Foral', 2003, '17', 'RETENCIONES - 561')"));
    }
    // The language, the kind of writ, the filter and the origin are all set before the window is
    // shown, because the rows and captions are checked straight after this returns. EXPECT is used
    // since gtest's ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<F_LISTA> Abrir(bool p_booRequerimiento, const QString& p_strIdioma = QStringLiteral("C"),
                                   const QString& p_strNif = QString()) {
        auto lista = std::make_unique<F_LISTA>(servicios_);
        lista->strIdioma = p_strIdioma;
        lista->booRequerimiento = p_booRequerimiento;
        // The two kinds exclude each other, so one argument sets both flags: false lists
        // rectifications.
        lista->booRectificacion = !p_booRequerimiento;
        lista->strNif = p_strNif;
        // A plain pointer to a member of the fixture, which outlives the windows because the tests
        // keep those in local variables.
        lista->frmOrigen = &origen_;
        EXPECT_TRUE(testsupport::showAndWait(lista.get()));
        return lista;
    }
    // Column `c` of every row, in grid order.
    static QStringList Columna(const F_LISTA& l, int c) {
        QStringList out;
        // Starts below the fixed rows, so the headings are left out and index 0 is the first writ.
        for (int r = l.grdLista->fixedRows(); r < l.grdLista->rows(); ++r) out << l.grdLista->textMatrix(r, c);
        return out;
    }
    // Whole grid as text, headings included: index 0 is the heading row, index 1 the first writ,
    // and the number of writs is the size minus one. It reads cell texts and not what is painted,
    // so columns of width 0 appear too.
    static QStringList Filas(const F_LISTA& l) {
        QStringList out;
        for (int r = 0; r < l.grdLista->rows(); ++r) {
            QStringList celdas;
            for (int c = 0; c < l.grdLista->cols(); ++c) celdas << l.grdLista->textMatrix(r, c);
            out << celdas.join(u'|');
        }
        return out;
    }
    // Goes from the selected grid row to the record behind it and reads that record's number, so a
    // check on it follows the writ even when the row changes place. Gives -1 when there is no
    // record for the row.
    static std::int32_t Seleccionada(F_LISTA& l) {
        const auto* datos = l.Controlador().Datos.at(l.Controlador().lngFilaSeleccionada());
        return datos ? std::get<std::int32_t>(datos->value(QStringLiteral("SECUENCIA"))) : -1;
    }
    // True when the three buttons that act on the rows are all enabled; one disabled button is
    // enough for false. Exit, cmd[3], is left out because it stays enabled on an empty list.
    static bool Botones(const F_LISTA& l) {
        return l.cmd[0]->isEnabled() && l.cmd[1]->isEnabled() && l.cmd[2]->isEnabled();
    }

    prueba::VentanaOrigen origen_;
};

TEST_F(ListaTest, ListsTheRepliesByNameWithTheFirstSelected) {
    Guardar();
    auto lista = Abrir(true);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Escritos guardados"));
    EXPECT_EQ(lista->cmd[1]->text(), QStringLiteral("&Ordenar por NIF"));
    // The accented initial must sort as an A: by plain character codes both Álvarez rows would
    // come after Zubizarreta. Álvarez Gil precedes Álvarez because the blank counts and sorts
    // before the comma.
    EXPECT_EQ(Columna(*lista, 1), (QStringList{QStringLiteral("Álvarez Gil, Ane"), QStringLiteral("Álvarez, Ane"),
                                               QStringLiteral("Ibáñez, Miren"), QStringLiteral("Núñez, Iker"),
                                               QStringLiteral("Zubizarreta, Jon")}));
    EXPECT_EQ(Filas(*lista).at(0),
              QStringLiteral("NIF|Apellidos y nombre|Órgano|Ejercicio|Período|Período|Número|Concepto impositivo"));
    // Writ 4 holds period '4', which reads as the third quarter. The row carries the description
    // in both languages side by side, and the column widths decide which one is seen.
    EXPECT_EQ(Filas(*lista).at(1), QStringLiteral("12345678Z|Álvarez Gil, Ane|Hacienda Foral|2005|Tercer "
                                                  "trimestre|Hirugarren hiruhilekoa|4|RETENCIONES - 560"));
    // Writ 4 is the first row by name, so opening the list has already selected it.
    EXPECT_EQ(Seleccionada(*lista), 4);
    EXPECT_TRUE(Botones(*lista));
    // The replies show the seventh column and are wider by its room.
    EXPECT_EQ(lista->grdLista->colWidth(6), 1500);
    EXPECT_EQ(lista->grdLista->colWidth(4), 1700);
    EXPECT_EQ(lista->grdLista->colWidth(5), 0);
    EXPECT_EQ(lista->grdLista->colWidth(7), 0);
    // The window, the grid and the Exit button each gain the 1500 of the seventh column: 10635,
    // 10485 and 9300. The print button sits at the left and keeps its 240.
    EXPECT_EQ(ControlAdapter::width(lista.get()).value_or(0), 9135 + 1500);
    EXPECT_EQ(ControlAdapter::width(lista->grdLista).value_or(0), 8985 + 1500);
    EXPECT_EQ(ControlAdapter::left(lista->cmd[3]).value_or(0), 7800 + 1500);
    EXPECT_EQ(ControlAdapter::left(lista->cmd[0]).value_or(0), 240);
    // A message box raised during the test lands in the recorder, so an empty recorder means
    // nothing was reported; the texts are printed if it is not.
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();

    lista->grab().save(QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("F_LISTA_requerimientos.png")));
}

TEST_F(ListaTest, ReloadingGivesTheSameRowsWithOrWithoutAFilter) {
    Guardar();
    // An empty and an all-blank tax id both mean no filter and give the five replies; 12345678Z
    // gives two.
    for (const char* nif : {"", "   ", "12345678Z"}) {
        SCOPED_TRACE(nif);
        auto lista = Abrir(true, QStringLiteral("C"), QString::fromLatin1(nif));
        const QStringList primera = Filas(*lista);
        EXPECT_EQ(primera.size() - 1, QByteArray(nif) == "12345678Z" ? 2 : 5);
        // The argument alternates 2, 0, 2 and so on. Comparing with the first load each time shows
        // up rows that pile up, get lost or change order on reloading.
        for (int i = 0; i < 6; ++i) {
            lista->CargarLista(i % 2 ? 0 : 2);
            EXPECT_EQ(Filas(*lista), primera) << "reload " << i;
        }
        // The count alone would also pass with two wrong rows, so the tax ids themselves are
        // compared.
        if (QByteArray(nif) == "12345678Z") {
            EXPECT_EQ(Columna(*lista, 0), (QStringList{QStringLiteral("12345678Z"), QStringLiteral("12345678Z")}));
        }
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(ListaTest, OrderingByTaxIdAndBackKeepsTheSelectedWrit) {
    Guardar();
    auto lista = Abrir(true);
    // Row 3 by name is Ibáñez, writ 5. It has the lowest tax id, so it must change row when the
    // order changes.
    lista->Controlador().SeleccionarFilaGrid(lista->grdLista, 3);
    ASSERT_EQ(Seleccionada(*lista), 5);
    lista->cmd[1]->click();
    EXPECT_EQ(lista->strCampoOrden(), QStringLiteral("NIF"));
    // The caption names the order that the next click will give, not the current one.
    EXPECT_EQ(lista->cmd[1]->text(), QStringLiteral("&Ordenar por nombre"));
    lista->grab().save(QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("F_LISTA_por_nif.png")));
    QStringList nifs = Columna(*lista, 0);
    EXPECT_EQ(nifs.first(), QStringLiteral("00000000T"));
    // Sorting a copy and comparing proves the order without spelling out the rows.
    QStringList ordenados = nifs;
    ordenados.sort();
    EXPECT_EQ(nifs, ordenados);
    EXPECT_EQ(Seleccionada(*lista), 5) << "the same writ stays selected";
    // Selection follows the writ and not the row number: writ 5 moves from row 3 to row 1, and
    // back to 3 after the second click.
    EXPECT_EQ(lista->grdLista->rowSel(), 1);
    lista->cmd[1]->click();
    EXPECT_EQ(lista->strCampoOrden(), QStringLiteral("NOMBRE"));
    EXPECT_EQ(lista->cmd[1]->text(), QStringLiteral("&Ordenar por NIF"));
    EXPECT_EQ(Seleccionada(*lista), 5);
    EXPECT_EQ(lista->grdLista->rowSel(), 3);
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(ListaTest, ModifyHandsTheSelectedWritsNumberToTheWindowThatOpenedTheList) {
    Guardar();
    {
        // Each block closes and destroys its window before the next one opens, while the origin's
        // number carries over: 42, then 4, 5, 3, and still 3 after Exit.
        auto lista = Abrir(true);
        lista->cmd[2]->click();  // right after opening: the first writ of the list
        EXPECT_EQ(origen_.lngSecuencia, 4);
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(lista->result(), QDialog::Accepted);
    }
    {
        auto lista = Abrir(true);
        lista->Controlador().SeleccionarFilaGrid(lista->grdLista, 3);
        lista->cmd[2]->click();
        EXPECT_EQ(origen_.lngSecuencia, 5);
    }
    {
        auto lista = Abrir(true);
        lista->Controlador().SeleccionarFilaGrid(lista->grdLista, 4);
        // The grid's signal is emitted directly, in place of a mouse double click. Row 4 by name
        // is Núñez, writ 3, and the outcome is the same as with the Modify button.
        emit lista->grdLista->dblClick();
        EXPECT_EQ(origen_.lngSecuencia, 3);
        EXPECT_FALSE(lista->isVisible());
    }
    {
        auto lista = Abrir(true);
        lista->cmd[3]->click();  // Exit hands nothing back
        EXPECT_EQ(origen_.lngSecuencia, 3);
        EXPECT_FALSE(lista->isVisible());
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(ListaTest, AnEmptyListDisablesItsRowButtonsAndExitTouchesNothing) {
    Guardar();  // replies only
    // The stored rows are replies and this opens the rectifications, so the list has nothing to
    // show.
    auto lista = Abrir(false);
    EXPECT_EQ(lista->Controlador().lngFilas(), 0);
    EXPECT_FALSE(lista->cmd[0]->isEnabled());
    EXPECT_FALSE(lista->cmd[1]->isEnabled());
    EXPECT_FALSE(lista->cmd[2]->isEnabled());
    EXPECT_TRUE(lista->cmd[3]->isEnabled());
    // The rectifications hide the seventh column and keep the design width.
    EXPECT_EQ(lista->grdLista->colWidth(6), 0);
    EXPECT_EQ(ControlAdapter::width(lista.get()).value_or(0), 9135);
    // Qt ignores click() on a disabled button, so the origin keeps its 42.
    lista->cmd[2]->click();
    EXPECT_EQ(origen_.lngSecuencia, 42);
    lista->cmd[3]->click();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(origen_.lngSecuencia, 42);
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();

    // A tax id with no writ: empty too.
    auto filtrada = Abrir(true, QStringLiteral("C"), QStringLiteral("99999999R"));
    // A filter that matches no row has to leave the buttons as a list without writs does.
    EXPECT_EQ(filtrada->Controlador().lngFilas(), 0);
    EXPECT_FALSE(Botones(*filtrada));
}

TEST_F(ListaTest, InEuskeraTheEuskeraPeriodColumnIsShown) {
    Guardar();
    auto lista = Abrir(true, QStringLiteral("E"));
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Gordetako idazkiak"));
    EXPECT_EQ(lista->cmd[1]->text(), QStringLiteral("I&FZaren arabera"));
    // The two period columns swap widths against Castilian: 4 closes and 5 takes the 1700. Their
    // alignment differs as well, with the shown column to the left.
    EXPECT_EQ(lista->grdLista->colWidth(4), 0);
    EXPECT_EQ(lista->grdLista->colWidth(5), 1700);
    EXPECT_EQ(lista->grdLista->colAlignment(4), platform::FlexGrid::RightCenter);
    EXPECT_EQ(lista->grdLista->colAlignment(5), platform::FlexGrid::LeftCenter);
    EXPECT_EQ(Filas(*lista).at(0),
              QStringLiteral("IFZ|Deiturak eta izena|Organoa|Ekitaldia|Aldia|Aldia|Zenbakia|Zerga-kontzeptua"));
    lista->cmd[1]->click();
    EXPECT_EQ(lista->cmd[1]->text(), QStringLiteral("Ize&naren arabera"));
    lista->grab().save(QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("F_LISTA_euskera.png")));
}

TEST_F(ListaTest, ThePrintedListEndsItsSubtitleWithTheNumberOfWrits) {
    // The printed text can only be read back through this external tool, so without it the test is
    // skipped instead of failing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Guardar();
    Printer& impresora = Printer::instance();
    ASSERT_TRUE(impresora.select(Printer::kPdfPrinterName));
    // The printer is one shared instance. A known job name is set first so that the check after
    // printing can tell whether it was restored.
    impresora.setJobName(QStringLiteral("retdesk"));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The tax id filter leaves two writs, which is the 2 expected at the end of the subtitle.
        auto lista = Abrir(true, QString::fromLatin1(idioma), QStringLiteral("12345678Z"));
        lista->cmd[0]->click();
        EXPECT_EQ(impresora.jobName(), QStringLiteral("retdesk")) << "the application's title is put back";
        const QString pdf = impresora.lastOutputFile();
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        QProcess p;
        // The last argument sends the text to standard output, and -layout keeps the words of a
        // printed row together on a line.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        const bool booEuskera = QByteArray(idioma) == "E";
        // The list printer writes its titles in capitals.
        EXPECT_TRUE(texto.contains(booEuskera ? QStringLiteral("GORDETAKO AGINDEIEN ERANTZUNAK")
                                              : QStringLiteral("CONTESTACIONES A REQUERIMIENTOS GUARDADAS")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(booEuskera ? QStringLiteral("ZERRENDATUTAKO IDAZKIAK: 2")
                                              : QStringLiteral("ESCRITOS LISTADOS: 2")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Álvarez Gil, Ane"))) << texto.toStdString();
        // Zubizarreta is stored but filtered out, so finding the name would mean that printing
        // went back to the whole table.
        EXPECT_FALSE(texto.contains(QStringLiteral("Zubizarreta"))) << "only the rows listed";
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

}  // namespace
