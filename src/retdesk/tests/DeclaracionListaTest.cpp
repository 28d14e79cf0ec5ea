// The returns list of one declarant after a real start-up, opened from the
// declarant list of the main window: the grid of the declarant's returns in
// counter order, a new return through the period window and the return
// form, a stored one opened, deleted and moved to another period, the
// exclusive reopening refused while another holder has the working
// database open, the end of the program when the working database cannot
// be reopened, and the exit back to the declarant list.
//
// The return form of this tree answers its side of the contract through
// FormularioSimulado (DeclaracionesFixture.h).
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/DeclaracionesFixture.h"

#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/F_PERIODO.h"

#include "common/platform/FlexGrid.h"
#include "screenmgr/clsControladorGrid.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::Declaraciones;
using retdesk_tests::FormularioSimulado;
using retdesk_tests::q;
using testsupport::GuionVentanas;

// Row 0 of the grid holds the titles and the returns start at row 1, so the helpers loop from 1 to
// lngFilas() inclusive. Column 0 is the counter, and the helpers find and name a return by it,
// since one declarant may have two returns of the same period. Windows are driven through their
// own commands, while stored rows are read straight from the database, so grid and table are
// checked apart.
class ListaDeclaraciones : public Declaraciones {
protected:
    // The declarant list from the main menu, the declarant selected, its
    // returns: the one child window is then the returns list.
    retdesk::F_DECLARACION_LISTA* abrir(const char* p_strNif) {
        mdi_->MnuDec[1]->trigger();
        auto hijas = mdi_->areaHijas()->subWindowList();
        if (hijas.size() != 1) return nullptr;
        auto* declarantes = qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
        if (!declarantes) return nullptr;
        // A NIF that is not in the list selects nothing here, and the command below would then act
        // on whatever selection the list already had. The declarant has to be stored before abrir
        // is called.
        for (int f = 1; f <= declarantes->Grid().lngFilas(); ++f)
            if (declarantes->grdDeclarantes->textMatrix(f, 0) == q(p_strNif))
                declarantes->Grid().SeleccionarFilaGrid(declarantes->grdDeclarantes, f);
        declarantes->Cmd_Click(3);
        // A closed frame is destroyed only when its deferred delete is delivered. Without this it
        // could still be counted as a child and the check for a single window would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hijas = mdi_->areaHijas()->subWindowList();
        if (hijas.size() != 1) return nullptr;
        return qobject_cast<retdesk::F_DECLARACION_LISTA*>(hijas[0]->widget());
    }
    // The texts come in grid order, so comparing against a list checks the sorting as well as the
    // contents. Columns of width 0 can be read too: column 2, the period code, is hidden but
    // compared.
    static QStringList columna(retdesk::F_DECLARACION_LISTA& l, int c) {
        QStringList r;
        for (int f = 1; f <= l.Grid().lngFilas(); ++f) r << l.grdDeclaraciones->textMatrix(f, c);
        return r;
    }
    // The counter is compared as text, the form in which the grid keeps it. If no row has it the
    // selection stays as it was, which is why tests that depend on it check seleccionado
    // afterwards.
    static void seleccionar(retdesk::F_DECLARACION_LISTA& l, std::int32_t p_lngContador) {
        for (int f = 1; f <= l.Grid().lngFilas(); ++f)
            if (l.grdDeclaraciones->textMatrix(f, 0) == QString::number(p_lngContador))
                l.Grid().SeleccionarFilaGrid(l.grdDeclaraciones, f);
    }
    // Gives the counter of the selected row, or an empty string when the index lies outside 1 to
    // lngFilas(), as with no selection or one left past the end after rows went away.
    static QString seleccionado(retdesk::F_DECLARACION_LISTA& l) {
        const int f = l.Grid().lngFilaSeleccionada();
        return f > 0 && f <= l.Grid().lngFilas() ? l.grdDeclaraciones->textMatrix(f, 0) : QString();
    }
    // Only queues the answer, so it has to come before the command that opens the period window.
    // The entry is captured by value because the step runs after this function has returned.
    static void elegirPeriodo(GuionVentanas& p_Guion, int p_intEntrada) {
        p_Guion.paso(q("F_PERIODO"), [p_intEntrada](QWidget& v) {
            auto& p = static_cast<retdesk::F_PERIODO&>(v);
            // Entries count from 0, the twelve months first and then the four quarters: 4 gives
            // 05M, 6 gives 07M, 12 is 1T and 15 is 4T.
            p.CboPeriodo->setCurrentIndex(p_intEntrada);
            p.Cmd_Click(0);
        });
    }
    // One string for each stored row, its fields joined by a bar, such as 1|2005|1T|560. The order
    // by counter makes the result comparable with a fixed list.
    QStringList declaraciones(const char* p_strNif) {
        return filas(QStringLiteral("SELECT CONTADOR, EJERCICIO, PERIODO, MODELO FROM DECLARACION560 WHERE NIF = '%1' "
                                    "ORDER BY CONTADOR")
                         .arg(q(p_strNif)));
    }
    // Every shown column's title fits its width.
    static void expectTitulosCaben(retdesk::F_DECLARACION_LISTA& l) {
        const QFontMetrics fm(l.grdDeclaraciones->font());
        for (int c = 0; c < l.grdDeclaraciones->cols(); ++c) {
            const std::int32_t ancho = l.grdDeclaraciones->colWidth(c);
            // Width 0 is how the grid hides a column; its title has no room to fit and would fail
            // the check.
            if (ancho == 0) continue;
            const QString titulo = l.grdDeclaraciones->textMatrix(0, c);
            // Column widths are in twips, 1440 to the inch, while the font measures in pixels, so
            // the width is converted first: at 96 dots per inch 750 twips are 50 pixels, which
            // leaves 44 for the title after the margin of 6.
            EXPECT_LE(fm.horizontalAdvance(titulo) + 6, platform::ControlAdapter::pixelsFromTwips(ancho))
                << titulo.toStdString();
        }
    }
    QString texto() const { return cajas_.texts().join(QLatin1Char('\n')); }
};

TEST_F(ListaDeclaraciones, ADeclarantWithoutReturnsOffersOnlyNewAndExit) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->lblDat[0]->text(), q(" ZUBIA ARANA JON"));
    EXPECT_EQ(lista->Grid().lngFilas(), 0);
    // The commands by index: 0 new, 1 open, 2 delete, 3 change of period, 4 exit. The middle three
    // need a selected row, and here there is none.
    for (int i : {1, 2, 3}) EXPECT_FALSE(lista->Cmd[i]->isEnabled()) << i;
    for (int i : {0, 4}) EXPECT_TRUE(lista->Cmd[i]->isEnabled()) << i;
    // The signal and the direct calls go round the disabled buttons, so this checks that the
    // handlers themselves do nothing without a row: no message and no second child window.
    emit lista->grdDeclaraciones->dblClick();
    for (int i : {1, 2, 3}) lista->Cmd_Click(i);
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
    EXPECT_EQ(mdi_->areaHijas()->subWindowList().size(), 1);
}

TEST_F(ListaDeclaraciones, TheGridHoldsTheDeclarantsReturnsInTheWindowsLanguage) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declarante("87654321X", "ÁLVAREZ PÉREZ ANA");
    // The quarter is stored before the month, so the expected order 2T, 01M can come only from the
    // counter and not from the period. The other declarant's return falls between the two and must
    // not show up.
    const std::int32_t c1 = declaracion("12345678Z", 2005, "2T", 3, "1234.5");
    const std::int32_t otra = declaracion("87654321X", 2005, "1T");
    const std::int32_t c2 = declaracion("12345678Z", 2005, "01M", 1, "0");
    ASSERT_TRUE(c1 > 0 && otra > 0 && c2 > 0);
    // Only the first return gets a date, so the date column is checked once filled and once empty.
    ASSERT_TRUE(db().execute(
        QStringLiteral("UPDATE DECLARACION560 SET FECHA = '20/07/2005', DESTINO = 'I' WHERE CONTADOR = %1").arg(c1)));

    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), q("Lista de declaraciones"));
    EXPECT_EQ(columna(*lista, 0), (QStringList{QString::number(c1), QString::number(c2)}));
    EXPECT_EQ(columna(*lista, 2), (QStringList{q("2T"), q("01M")}));
    EXPECT_EQ(columna(*lista, 4), (QStringList{q("2º trimestre"), q("Enero")}));
    // The model follows from the period: a quarter is a 560 and a month a 561.
    EXPECT_EQ(columna(*lista, 6), (QStringList{q("560"), q("561")}));
    EXPECT_EQ(columna(*lista, 8), (QStringList{q("1.234,50"), q("0,00")}));
    EXPECT_EQ(columna(*lista, 9), (QStringList{q("20/07/2005"), QString()}));
    // Widths in twips, 0 for a hidden column. Columns 4 and 5 hold the period's description in
    // Spanish and in Euskera; just one of them has a width at a time, and the change of language
    // swaps them.
    const std::int32_t anchos[10] = {750, 0, 0, 750, 2500, 0, 1000, 0, 1300, 1300};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(lista->grdDeclaraciones->colWidth(c), anchos[c]) << c;
    expectTitulosCaben(*lista);
    for (int i : {1, 2, 3}) EXPECT_TRUE(lista->Cmd[i]->isEnabled()) << i;
    retdesk_tests::capturar(*mdi_, q("F_DECLARACION_LISTA_C"));
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();

    // In Euskera the other text column shows instead.
    lista->Cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdi_->mnuIdEus->trigger();
    // Leaving the returns list brings the declarant list back, and abrir accepts a single child,
    // so that one is closed as well. subWindowList returns its own list, so closing windows inside
    // the loop does not disturb it.
    for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    // The ampersand marks the shortcut letter and is part of the text the button returns.
    EXPECT_EQ(lista->Cmd[3]->text(), q("Aldia aldat&u"));
    EXPECT_EQ(columna(*lista, 5), (QStringList{q("2. hiruhilekoa"), q("Urtarrila")}));
    EXPECT_EQ(lista->grdDeclaraciones->colWidth(4), 0);
    EXPECT_EQ(lista->grdDeclaraciones->colWidth(5), 2500);
    expectTitulosCaben(*lista);
    retdesk_tests::capturar(*mdi_, q("F_DECLARACION_LISTA_E"));
    // Back to Spanish, the language in which the test began.
    mdi_->mnuIdCas->trigger();
}

// A complementary return reads apart from the first return of its period,
// in both languages, its period whole in its column.
TEST_F(ListaDeclaraciones, AComplementaryReturnIsToldFromTheFirstOfItsPeriod) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t primera = declaracion("12345678Z", 2005, "4T");
    // Same declarant, year and period as the first, so the period code cannot tell the two apart;
    // the text has to take the difference from the COMPLEMENTARIA mark set below.
    const std::int32_t complementaria = declaracion("12345678Z", 2005, "4T", 2, "200");
    ASSERT_TRUE(primera > 0 && complementaria > 0);
    ASSERT_TRUE(db().execute(
        QStringLiteral("UPDATE DECLARACION560 SET COMPLEMENTARIA = 'S' WHERE CONTADOR = %1").arg(complementaria)));
    // The Spanish case must stay first: the loop switches to Euskera for the second and does not
    // switch back between cases.
    const struct {
        bool euskera;
        int columna;
        const char* filas[2];
    } casos[] = {{false, 4, {"4º trimestre", "4º trimestre (compl.)"}},
                 {true, 5, {"4. hiruhilekoa", "4. hiruhilekoa (osag.)"}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.columna);
        if (caso.euskera) mdi_->mnuIdEus->trigger();
        retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(columna(*lista, 0), (QStringList{QString::number(primera), QString::number(complementaria)}));
        EXPECT_EQ(columna(*lista, caso.columna), (QStringList{q(caso.filas[0]), q(caso.filas[1])}));
        retdesk_tests::capturar(*mdi_, caso.euskera ? q("F_DECLARACION_LISTA_complementaria_E")
                                                    : q("F_DECLARACION_LISTA_complementaria_C"));
        // Leaves the main area empty for the next round: the exit closes the returns list, and the
        // loop below closes the declarant list that comes back in its place.
        lista->Cmd_Click(4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    mdi_->mnuIdCas->trigger();
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
}

TEST_F(ListaDeclaraciones, ANewReturnGoesThroughThePeriodWindowToTheForm) {
    // The last argument makes the declarant a large company, which the period window receives as
    // booGran_Empresa and which causes the question about quarters.
    declarante("B12345674", "MUÑOZ Y O'NEILL SL", true);
    const std::int32_t anterior = declaracion("B12345674", 2005, "01M");
    ASSERT_GT(anterior, 0);
    retdesk::F_DECLARACION_LISTA* lista = abrir("B12345674");
    ASSERT_NE(lista, nullptr);

    // Cancelled in the period window: no form, no reload.
    guion_.paso(q("F_PERIODO"), [](QWidget& v) { static_cast<retdesk::F_PERIODO&>(v).Cmd_Click(1); });
    {
        // A new FormularioSimulado for each command, so intAbiertos counts the forms opened by
        // that command alone. Zero here proves that cancelling the period stops the command before
        // the form.
        FormularioSimulado form([](retdesk::F_DECLARACION560& f) { FormularioSimulado::Cerrar(f); });
        lista->Cmd_Click(0);
        EXPECT_EQ(form.intAbiertos, 0);
    }

    // A quarter for a large company is asked about; No keeps the window
    // open for another choice, and the month chosen then asks nothing.
    guion_.paso(q("F_PERIODO"), [this](QWidget& v) {
        auto& p = static_cast<retdesk::F_PERIODO&>(v);
        EXPECT_TRUE(p.booAlta);
        EXPECT_TRUE(p.booGran_Empresa);
        EXPECT_EQ(p.CboEjercicio->currentText(), q("2005"));
        // Entry 13 is the second quarter. The answer has to be scripted before the click, because
        // the question is put and answered inside Cmd_Click.
        p.CboPeriodo->setCurrentIndex(13);
        cajas_.script(platform::MessageAnswer::No);
        p.Cmd_Click(0);
        EXPECT_TRUE(p.isVisible());
        p.CboPeriodo->setCurrentIndex(4);
        p.Cmd_Click(0);
    });
    {
        // The form abandoned: nothing stored, nothing reselected.
        FormularioSimulado form([](retdesk::F_DECLARACION560& f) { FormularioSimulado::Cerrar(f); });
        lista->Cmd_Click(0);
        ASSERT_EQ(form.intAbiertos, 1);
        EXPECT_TRUE(form.booAlta);
        EXPECT_TRUE(form.booHijaDeLaPrincipal);
        const objmgr::InstanciaObjeto* dec = form.Datos.find(q("DEC560"));
        ASSERT_NE(dec, nullptr);
        EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q("EJERCICIO"))), q("2005"));
        EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q("PERIODO"))), q("05M"));
        // Counter 0 means not stored yet: the form gets the chosen year and period, and a number
        // is given only when the return is saved.
        EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q("CONTADOR"))), q("0"));
        EXPECT_EQ(objmgr::strValorComoTexto(form.Datos.find(q("DECLARANTE"))->value(q("NIF"))), q("B12345674"));
    }
    // One message for the two clicks in the period window: the quarter asked and the month did
    // not.
    ASSERT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Periodo de la declaración"));
    EXPECT_EQ(declaraciones("B12345674").size(), 1);
    EXPECT_EQ(lista->Grid().lngFilas(), 1);

    // Stored from the form: the new row is selected in the reloaded list.
    elegirPeriodo(guion_, 6);
    {
        FormularioSimulado form([this](retdesk::F_DECLARACION560& f) {
            FormularioSimulado::Guardar(servicios_, f);
            FormularioSimulado::Cerrar(f);
        });
        lista->Cmd_Click(0);
        EXPECT_EQ(form.intAbiertos, 1);
    }
    // The return abandoned above used up no number, so the one stored now follows directly on the
    // earlier return.
    const QString nuevo = QString::number(anterior + 1);
    EXPECT_EQ(declaraciones("B12345674"),
              (QStringList{QString::number(anterior) + q("|2005|01M|561"), nuevo + q("|2005|07M|561")}));
    EXPECT_EQ(lista->Grid().lngFilas(), 2);
    EXPECT_EQ(seleccionado(*lista), nuevo);
    // The return form is gone with its frame; the list stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdi_->areaHijas()->subWindowList().size(), 1);
}

TEST_F(ListaDeclaraciones, AStoredReturnOpensInTheFormAndStaysSelected) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T", 4, "250.75");
    const std::int32_t c2 = declaracion("12345678Z", 2005, "2T", 9, "10");
    ASSERT_TRUE(c1 > 0 && c2 > 0);
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, c1);
    // While the list waits for the form its commands start nothing: no
    // period window, no second form, no exit.
    FormularioSimulado form([lista](retdesk::F_DECLARACION560& f) {
        for (int i : {0, 1, 2, 4}) lista->Cmd_Click(i);
        FormularioSimulado::Cerrar(f);
    });
    // A double click is the same command.
    emit lista->grdDeclaraciones->dblClick();
    ASSERT_EQ(form.intAbiertos, 1);
    EXPECT_FALSE(form.booAlta);
    EXPECT_EQ(form.lngContador, c1);
    const objmgr::InstanciaObjeto* dec = form.Datos.find(q("DEC560"));
    ASSERT_NE(dec, nullptr);

    // The form receives the stored return as the return class reads it.
    objmgr::InstanciaObjeto declarante;
    retdesk::clsDeclarante(servicios_).booBAS_MEM(declarante, q("12345678Z"));
    objmgr::InstanciaObjeto leida;
    ASSERT_TRUE(retdesk::clsDeclaracion(servicios_).booBAS_MEM(leida, declarante, 2005, q("1T"), c1));
    // The values are compared as text, so the check does not depend on the type each one is held
    // in.
    for (const char* p : {"CONTADOR", "PERIODO", "PARTIDA01", "PARTIDA23", "PARTIDA36", "PARTIDA39", "MODELO"})
        EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q(p))), objmgr::strValorComoTexto(leida.value(q(p)))) << p;
    // Fixed values besides the comparison: two readings that were both empty or both wrong would
    // still agree with each other. Amounts held in the return use a point, 250.75, unlike the
    // comma shown in the grid.
    EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q("PARTIDA01"))), q("4"));
    EXPECT_EQ(objmgr::strValorComoTexto(dec->value(q("PARTIDA39"))), q("250.75"));
    EXPECT_EQ(seleccionado(*lista), QString::number(c1));
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
}

TEST_F(ListaDeclaraciones, ADeletionIsAskedFor) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T");
    const std::int32_t c2 = declaracion("12345678Z", 2005, "2T");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, c2);

    cajas_.script(platform::MessageAnswer::No);
    lista->Cmd_Click(2);
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, q("Borrar Declaración"));
    EXPECT_EQ(cajas_.requests()[0].text, q("¿Desea borrar la declaración seleccionada?"));
    EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(lista->Grid().lngFilas(), 2);
    EXPECT_EQ(seleccionado(*lista), QString::number(c2));

    // Forgets the first question, so that the count of one below belongs to the second attempt.
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    lista->Cmd_Click(2);
    EXPECT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
    EXPECT_EQ(columna(*lista, 0), QStringList{QString::number(c1)});
    EXPECT_EQ(declaraciones("12345678Z"), QStringList{QString::number(c1) + q("|2005|1T|560")});
}

TEST_F(ListaDeclaraciones, AChangeOfPeriodRewritesTheRowWithTheDatabaseHeldAlone) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T");
    const std::int32_t c2 = declaracion("12345678Z", 2005, "2T");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, c1);
    // The path is taken before the command, because the working database is closed and reopened
    // while it runs.
    const QString strBD = servicios_.goInterfazEscritura->Dtb()->path();

    guion_.paso(q("F_PERIODO"), [&](QWidget& v) {
        auto& p = static_cast<retdesk::F_PERIODO&>(v);
        EXPECT_FALSE(p.booAlta);
        EXPECT_EQ(p.strNif, q("12345678Z"));
        EXPECT_EQ(p.lngContador, c1);
        // Entry 12 is the first quarter: the window starts on the period the return already has.
        // Choosing 15 below moves it to the fourth.
        EXPECT_EQ(p.CboPeriodo->currentIndex(), 12);
        // Nobody else can open the working database meanwhile.
        platform::Database otra;
        EXPECT_FALSE(otra.open(strBD, false, false));
        EXPECT_TRUE(servicios_.goInterfazEscritura->Dtb()->isExclusive());
        p.CboPeriodo->setCurrentIndex(15);
        p.Cmd_Click(0);
    });
    lista->Cmd_Click(3);
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
    // The counter stays the same and only the period changes, so the return keeps its place in the
    // list although 4T now stands before 2T.
    EXPECT_EQ(declaraciones("12345678Z"),
              (QStringList{QString::number(c1) + q("|2005|4T|560"), QString::number(c2) + q("|2005|2T|560")}));
    EXPECT_EQ(seleccionado(*lista), QString::number(c1));
    EXPECT_EQ(columna(*lista, 2), (QStringList{q("4T"), q("2T")}));
    // Shared again for everybody.
    EXPECT_FALSE(servicios_.goInterfazEscritura->Dtb()->isExclusive());
    platform::Database otra;
    EXPECT_TRUE(otra.open(strBD, false, false)) << otra.lastError().description().toStdString();
}

TEST_F(ListaDeclaraciones, AChangeOfPeriodWaitsForEveryOtherHolderToLeave) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, c1);
    {
        // Another copy of the program on the same work folder.
        platform::Database otra;
        ASSERT_TRUE(otra.open(platform::joinPath(servicios_.gstrCarpetaTrabajo, q("TD560W04.mdb")), false, false));
        lista->Cmd_Click(3);
    }
    ASSERT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
    EXPECT_EQ(cajas_.requests()[0].text,
              q("No se puede realizar la operación mientras otros usuarios estén utilizando el programa."));
    EXPECT_EQ(cajas_.requests()[0].title, lista->lblTitulo[0]->text());
    EXPECT_EQ(declaraciones("12345678Z"), QStringList{QString::number(c1) + q("|2005|1T|560")});
    // The refusal must not cost the user the selected row, even though the database was closed and
    // opened again in between.
    EXPECT_EQ(seleccionado(*lista), QString::number(c1));
    // The working database is open again and the list works on it.
    ASSERT_NE(servicios_.goInterfazEscritura->Dtb(), nullptr);
    EXPECT_TRUE(servicios_.goInterfazEscritura->Dtb()->isOpen());
    EXPECT_EQ(lista->Grid().lngFilas(), 1);
}

TEST_F(ListaDeclaraciones, TheProgramEndsWhenTheWorkingDatabaseCannotBeReopened) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, c1);
    const QString strBD = servicios_.goInterfazEscritura->Dtb()->path();
    const QString strFuera = strBD + q(".fuera");
    // The file goes away while the period window is up; the storage's
    // retry question is answered Cancel.
    guion_.paso(q("F_PERIODO"), [&](QWidget& v) {
        // Cancelling the period window does not avoid the failure: the list still has to go back
        // from exclusive to shared use, and the file it would open is no longer under its name.
        // The answer is scripted before the click because the retry question comes up once the
        // window has closed.
        EXPECT_TRUE(QFile::rename(strBD, strFuera));
        cajas_.script(platform::MessageAnswer::Cancel);
        static_cast<retdesk::F_PERIODO&>(v).Cmd_Click(1);
    });
    lista->Cmd_Click(3);
    // Delivers the pending deletes so that the main window is really destroyed before the checks.
    // From here on lista points to a window that no longer exists and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mdi_.isNull());
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    globalesLiberados();
    // A single message: after Cancel the question is not repeated and no further error is shown.
    ASSERT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Base de Datos"));
    // The file gets its name back, so that whatever uses the work folder after this test finds it.
    EXPECT_TRUE(QFile::rename(strFuera, strBD));
}

TEST_F(ListaDeclaraciones, TheExitBringsBackTheDeclarantListAndTheProgramGoesOn) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARACION_LISTA* lista = abrir("12345678Z");
    ASSERT_NE(lista, nullptr);
    lista->Cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(mdi_.isNull());
    const auto hijas = mdi_->areaHijas()->subWindowList();
    ASSERT_EQ(hijas.size(), 1);
    auto* declarantes = qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
    ASSERT_NE(declarantes, nullptr);
    EXPECT_EQ(declarantes->Grid().lngFilas(), 1);
    // Unlike the end of the program above, an ordinary exit from the list keeps the shared
    // database objects alive for the windows that remain.
    EXPECT_NE(servicios_.goInterfazEscritura, nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
}

}  // namespace
