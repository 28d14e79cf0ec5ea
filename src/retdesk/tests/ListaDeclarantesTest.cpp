// The declarant list after a real start-up, opened from the main menu: the
// grid ordered by name with its row buttons, a change through the entry
// window that reselects the row, a deletion declined and confirmed, the
// change of tax id, the returns; and a second running copy of the program
// on the same work folder (tests/helpers/gestorred_par) that holds a
// declarant: this copy cannot change or delete it, nor change a tax id,
// until that copy is killed with SIGKILL.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"

#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/F_NIF.h"

#include "common/ctlTextBox.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/Paths.h"
#include "common/platform/Snapshot.h"
#include "screenmgr/clsControladorGrid.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using retdesk_tests::ArranqueAbierto;
using testsupport::GuionVentanas;

// Names and messages carry accents and Ñ, so the literals are read explicitly as UTF-8.
QString q(const char* s) { return QString::fromUtf8(s); }

// Another running copy, as far as locks go: it holds what it is told to.
class OtraCopia {
public:
    // Starts the helper on the same main folder, user folder and lock database as the program
    // under test. Its first line is read at once; left unread, it would be taken for the reply to
    // the first order. Failures are only noted here, because a fatal assertion cannot be used in a
    // constructor.
    OtraCopia(const QString& p_strPrincipal, const QString& p_strTrabajo) {
        proceso_.setProgram(QStringLiteral(RD_RETDESK_HELPERS_DIR "/gestorred_par"));
        proceso_.setArguments({p_strPrincipal, platform::joinPath(p_strTrabajo, QStringLiteral("_Usuarios")),
                               platform::joinPath(p_strTrabajo, QStringLiteral("QX56004_RED.MDB"))});
        proceso_.start();
        EXPECT_TRUE(proceso_.waitForStarted(10000));
        inicio = leer();
    }
    // Ends the helper even when a failed assertion leaves the test early.
    ~OtraCopia() { matar(); }
    // One line out, one line back. An empty result means that no complete reply arrived.
    QString orden(const QString& p_strOrden) {
        proceso_.write((p_strOrden + QLatin1Char('\n')).toUtf8());
        return leer();
    }
    void matar() {
        // Makes a second call harmless: a test may kill the copy itself and the destructor then
        // calls this again.
        if (proceso_.state() == QProcess::NotRunning) return;
        proceso_.kill();  // SIGKILL: it cleans up nothing
        // Waits until the process is really gone, so that what follows does not run against a copy
        // still ending.
        proceso_.waitForFinished(10000);
    }
    // The helper's first line, for the test to check before it sends orders; empty if none came.
    QString inicio;

private:
    // Output may arrive in pieces, so it waits until a whole line is there. The ten seconds apply
    // to each wait, not to the total.
    QString leer() {
        while (!proceso_.canReadLine())
            if (!proceso_.waitForReadyRead(10000)) return QString();
        return QString::fromUtf8(proceso_.readLine()).trimmed();
    }
    QProcess proceso_;
};

// Adds to the started program the means to fill the tables, open the list from the menu, read or
// choose its rows, and count the locks held in the shared database.
class ListaDeclarantes : public ArranqueAbierto {
protected:
    // A declarant needs a row in both tables under the same tax id. The values go into the SQL
    // text as they are, so an apostrophe must come doubled: O''NEILL is stored as O'NEILL. The
    // tests call this before abrir(), so the list loads with the rows in place.
    void declarante(const char* p_strNif, const char* p_strNombre) {
        platform::Database& db = *servicios_.goInterfazEscritura->Dtb();
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, CP, MUNICIPIO, "
                                              "PROVINCIA, PRO_COD) VALUES ('%1', '%2', 'CL', 'MAYOR', '48001', "
                                              "'BILBAO', 'BIZKAIA', 48)")
                                   .arg(q(p_strNif), q(p_strNombre))));
        ASSERT_TRUE(db.execute(
            QStringLiteral(
                "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) VALUES ('%1', '1', '5011', 'N')")
                .arg(q(p_strNif))));
    }

    // Returns null unless the menu leaves exactly one child window and it is the declarant list;
    // callers assert on the result before using it.
    retdesk::F_DECLARANTE_LISTA* abrir() {
        mdi_->MnuDec[1]->trigger();
        const auto hijas = mdi_->areaHijas()->subWindowList();
        if (hijas.size() != 1) return nullptr;
        return qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
    }
    // Row 0 holds the headings, so the data start at row 1.
    static QStringList columna(retdesk::F_DECLARANTE_LISTA& l, int c) {
        QStringList r;
        for (int f = 1; f < l.grdDeclarantes->rows(); ++f) r << l.grdDeclarantes->textMatrix(f, c);
        return r;
    }
    // Goes through the list's own grid controller, as that is where the selected row is kept. An
    // id that is not in the grid leaves the selection as it was.
    static void seleccionar(retdesk::F_DECLARANTE_LISTA& l, const QString& p_strNif) {
        for (int f = 1; f < l.grdDeclarantes->rows(); ++f)
            if (l.grdDeclarantes->textMatrix(f, 0) == p_strNif) l.Grid().SeleccionarFilaGrid(l.grdDeclarantes, f);
    }
    static QString seleccionado(retdesk::F_DECLARANTE_LISTA& l) {
        const int f = l.Grid().lngFilaSeleccionada();
        return f > 0 ? l.grdDeclarantes->textMatrix(f, 0) : QString();
    }
    // Counts the lock rows of every running copy through a connection of its own. A failed query
    // gives -1, which matches neither of the counts the tests expect, 0 and 1.
    int bloqueos() {
        platform::Database red;
        EXPECT_TRUE(red.open(platform::joinPath(servicios_.gstrCarpetaTrabajo, "QX56004_RED.MDB"), false, true));
        platform::Snapshot filas = red.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM BLOQUEOS"));
        return filas.isOpen() ? filas.value(0).toInt() : -1;
    }
};

TEST_F(ListaDeclarantes, AnEmptyListOffersOnlyNewAndExit) {
    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Grid().lngFilas(), 0);
    for (int i : {1, 2, 3, 5, 6}) EXPECT_FALSE(lista->Cmd[i]->isEnabled()) << i;
    for (int i : {0, 4}) EXPECT_TRUE(lista->Cmd[i]->isEnabled()) << i;
    // Calling the handler directly gets past the disabled button, so the handler itself must cope
    // with having no row.
    lista->Cmd_Click(1);  // nothing to modify: no window opens
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(ListaDeclarantes, TheListIsOrderedByNameAndAChangeReselectsItsRow) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declarante("87654321X", "ÁLVAREZ PÉREZ ANA");
    declarante("B12345674", "MUÑOZ Y O''NEILL SL");
    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    // Order by character code would put Á after Z and ÁLVAREZ last; the list must sort it as an A.
    EXPECT_EQ(columna(*lista, 1), (QStringList{q("ÁLVAREZ PÉREZ ANA"), q("MUÑOZ Y O'NEILL SL"), q("ZUBIA ARANA JON")}));
    for (int i : {1, 2, 3, 5, 6}) EXPECT_TRUE(lista->Cmd[i]->isEnabled()) << i;
    // The first two columns take all but the room of the other two, which
    // the user scrolls to.
    retdesk_tests::capturar(*mdi_, q("F_DECLARANTE_LISTA"), {q("grdDeclarantes")});

    seleccionar(*lista, q("B12345674"));
    // The step is set before the click, because the entry window is filled in and closed before
    // Cmd_Click returns.
    guion_.paso(q("F_DECLARANTE"), [](QWidget& v) {
        auto& e = static_cast<retdesk::F_DECLARANTE&>(v);
        // The tax id cannot be edited when changing a declarant; that has its own button, number
        // 5.
        EXPECT_FALSE(e.txt[0]->isEnabled());
        e.txt[3]->Text(q("NUEVA"));
        e.cmd_Click(0);
    });
    lista->Cmd_Click(1);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seleccionado(*lista), q("B12345674"));
    // The change took a lock on the declarant, and closing the window must give it back.
    EXPECT_EQ(bloqueos(), 0);

    // A new declarant through the same window is selected when it closes.
    guion_.paso(q("F_DECLARANTE"), [](QWidget& v) {
        auto& e = static_cast<retdesk::F_DECLARANTE&>(v);
        // Pairs of field index and text. The index is held as text too, and converted in the loop
        // below.
        const char* valores[][2] = {{"0", "11111111H"}, {"1", "BERRIA GOIKOA MIREN"},
                                    {"2", "CL"},        {"3", "NAGUSIA"},
                                    {"9", "BIZKAIA"},   {"10", "GETXO"},
                                    {"11", "48990"},    {"13", "1"},
                                    {"14", "5011"}};
        for (const auto& par : valores) e.txt[QString::fromLatin1(par[0]).toInt()]->Text(q(par[1]));
        e.cmd_Click(0);
    });
    lista->Cmd_Click(0);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    // Three inserted directly plus the one entered now.
    EXPECT_EQ(lista->Grid().lngFilas(), 4);
    EXPECT_EQ(seleccionado(*lista), q("11111111H"));
}

TEST_F(ListaDeclarantes, ADeletionIsAskedForAndLeavesNoLockBehind) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declarante("87654321X", "ÁLVAREZ PÉREZ ANA");
    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, q("12345678Z"));
    // The answer has to be ready before the click that asks the question.
    cajas_.script(platform::MessageAnswer::No);
    lista->Cmd_Click(2);
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, q("Borrar Declarante"));
    EXPECT_EQ(lista->Grid().lngFilas(), 2);
    // Declining must release the lock as well, or the declarant would stay blocked for other
    // copies.
    EXPECT_EQ(bloqueos(), 0);

    // Without this the first question would still be counted and the size below would be 2.
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    lista->Cmd_Click(2);
    // Only the question itself: a second box would mean that the deletion reported a problem.
    EXPECT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(columna(*lista, 0), QStringList{q("87654321X")});
    EXPECT_EQ(bloqueos(), 0);
}

// The change needs the program to itself: it is refused while another copy runs, as the last test
// shows. Hence the final check that locks can be taken again afterwards.
TEST_F(ListaDeclarantes, TheChangeOfTaxIdReloadsOnTheNewOne) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declarante("87654321X", "ÁLVAREZ PÉREZ ANA");
    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    seleccionar(*lista, q("12345678Z"));
    guion_.paso(q("F_NIF"), [](QWidget& v) {
        auto& n = static_cast<retdesk::F_NIF&>(v);
        n.Txt[0]->Text(q("11111111H"));
        n.Cmd_Click(0);
    });
    lista->Cmd_Click(5);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seleccionado(*lista), q("11111111H"));
    // Shared access again: a lock can be taken.
    EXPECT_TRUE(servicios_.goGestorRed->booBloquear(q("DECLARANTE"), q("X")));
}

TEST_F(ListaDeclarantes, TheReturnsCloseTheListAndKeepTheLock) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    // Opened from the menu, the list has no row chosen until one is.
    lista->Grid().SeleccionarFilaGrid(lista->grdDeclarantes, 1);
    lista->Cmd_Click(3);
    // Closed windows are destroyed by a deferred event. Handling it here removes the old list from
    // the child windows before they are counted; from this point lista must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The declarant's returns take the declarant list's place.
    const auto hijas = mdi_->areaHijas()->subWindowList();
    ASSERT_EQ(hijas.size(), 1);
    auto* declaraciones = qobject_cast<retdesk::F_DECLARACION_LISTA*>(hijas[0]->widget());
    ASSERT_NE(declaraciones, nullptr);
    // The lock taken by the list passes on to the returns window and stays while that is open.
    EXPECT_EQ(bloqueos(), 1);
    // Their exit opens the declarant list again, which releases it.
    declaraciones->Cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(mdi_->areaHijas()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<retdesk::F_DECLARANTE_LISTA*>(mdi_->areaHijas()->subWindowList()[0]->widget()), nullptr);
    // Coming back to the list ends the work on that declarant, so no lock may remain.
    EXPECT_EQ(bloqueos(), 0);
}

// Two kinds of refusal are told apart: a lock on one declarant stops its change, deletion and
// returns, while the mere presence of another copy stops the change of tax id.
TEST_F(ListaDeclarantes, ADeclarantAnotherCopyHoldsIsRefusedUntilThatCopyIsKilled) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    OtraCopia otra(folder_.mainFolder(), servicios_.gstrCarpetaTrabajo);
    ASSERT_TRUE(otra.inicio.startsWith(q("inicio|"))) << otra.inicio.toStdString();
    // The reply ending in 1 confirms that the lock was granted; without it the refusals below
    // would prove nothing.
    ASSERT_EQ(otra.orden(q("bloquear|DECLARANTE|12345678Z")), q("bloquear|1"));

    retdesk::F_DECLARANTE_LISTA* lista = abrir();
    ASSERT_NE(lista, nullptr);
    lista->Grid().SeleccionarFilaGrid(lista->grdDeclarantes, 1);
    const QString strRechazo = q("Otro usuario está utilizando este declarante. Inténtelo más tarde.");
    // Change, delete and returns in turn. Each must stop at one box, before any window or question
    // of its own.
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        cajas_.clear();
        lista->Cmd_Click(i);  // no entry window, no question, no returns
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, strRechazo);
        EXPECT_EQ(cajas_.requests()[0].title, lista->lblTitulo[0]->text());
    }
    cajas_.clear();
    // This text speaks of users in the program, not of the declarant: the operation needs everyone
    // else out, whichever row is chosen.
    lista->Cmd_Click(5);
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].text,
              q("No se puede realizar la operación mientras otros usuarios estén utilizando el programa."));

    // The killed copy had no chance to release its lock, so the next click succeeds only if a dead
    // copy's lock no longer counts.
    otra.matar();
    cajas_.clear();
    guion_.paso(q("F_DECLARANTE"), [](QWidget& v) { static_cast<retdesk::F_DECLARANTE&>(v).cmd_Click(1); });
    lista->Cmd_Click(1);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    // The absence of boxes would also fit a click that did nothing; this shows that the window did
    // open.
    EXPECT_TRUE(guion_.vistas().contains(q("F_DECLARANTE")));
    // Zero covers both locks: the one this copy took for the change and the one the killed copy
    // left behind.
    EXPECT_EQ(bloqueos(), 0);
}

}  // namespace
