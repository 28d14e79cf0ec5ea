// Where the focus goes when a window closes, after a real start-up, with
// the mouse and the keyboard only: every command of the declarant list and
// of the returns list that opens a window (the writs of the declarant
// list's menu among them), and every entry of the main menus
// that opens one over the returns list, gives the focus back to the control
// that had it (the list of rows, where a click on a button leaves it); a
// delete question answered by its default button deletes nothing; a return
// form left open behind a window that closes over it comes back in front;
// the declarant list opened from the menu selects no row; an open returns
// list shows what a filing run recorded.
#include "retdesk/testing/DeclaracionesFixture.h"
#include "retdesk/testing/VigiaVentanas.h"

#include "retdesk/F_DECLARACION560.h"
#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE_LISTA.h"

#include "common/platform/FlexGrid.h"
#include "common/testing/QStringPrinter.h"
#include "screenmgr/clsControladorGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

using retdesk_tests::q;
using retdesk_tests::Vigia;
using testsupport::GuionVentanas;

class VueltaDelFoco : public retdesk_tests::DeclaracionesActivas {
protected:
    void SetUp() override {
        DeclaracionesActivas::SetUp();
        if (HasFatalFailure()) return;
        declarante("12345678Z", "ZUBIA ARANA JON");
        declarante("87654321X", "ABAD BARRIO ANE");
        primera_ = declaracion("12345678Z", 2005, "1T");
        segunda_ = declaracion("12345678Z", 2005, "2T");
        ASSERT_TRUE(primera_ > 0 && segunda_ > 0);
    }

    // The window the user works in is the active one.
    static void activar(QWidget* p_Ventana) {
        if (QApplication::activeWindow() == p_Ventana) return;
        QApplication::setActiveWindow(p_Ventana);
        EXPECT_TRUE(QTest::qWaitForWindowActive(p_Ventana));
    }
    static void clic(QWidget* p_Control) {
        ASSERT_NE(p_Control, nullptr);
        QTest::mouseClick(p_Control, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // A modal window left by its button p_strBoton (index p_intIndice), as
    // a user clicks it.
    static GuionVentanas::Accion cerrarCon(const char* p_strBoton, int p_intIndice) {
        return [p_strBoton, p_intIndice](QWidget& v) {
            auto* b = qobject_cast<QAbstractButton*>(
                platform::ControlAdapter::find(&v, QString::fromLatin1(p_strBoton), p_intIndice));
            ASSERT_NE(b, nullptr) << p_strBoton;
            QTest::mouseClick(b, Qt::LeftButton);
        };
    }
    static QWidget* boton(QWidget& v, const char* p_strNombre, int p_intIndice) {
        return qobject_cast<QWidget*>(
            platform::ControlAdapter::find(&v, QString::fromLatin1(p_strNombre), p_intIndice));
    }
    static void escape(QWidget& v) { QTest::keyClick(&v, Qt::Key_Escape); }
    // Waits, with window events running, until p_Condicion holds.
    static bool hasta(const std::function<bool()>& p_Condicion) {
        for (int i = 0; i < 400 && !p_Condicion(); ++i) QTest::qWait(5);
        return p_Condicion();
    }
    retdesk::F_DECLARACION_LISTA* abrirDeclaraciones() {
        retdesk::F_DECLARANTE_LISTA* declarantes = abrirLista();
        if (!declarantes) return nullptr;
        GuionVentanas::pulsarFila(*declarantes->grdDeclarantes, q("12345678Z"));
        clic(declarantes->Cmd[3]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return actual<retdesk::F_DECLARACION_LISTA>();
    }
    QString texto() const { return cajas_.texts().join(QLatin1Char('\n')); }

    std::int32_t primera_ = 0;
    std::int32_t segunda_ = 0;
};

TEST_F(VueltaDelFoco, EveryCommandOfTheDeclarantListGivesTheFocusBackToTheList) {
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    const struct {
        int boton;
        const char* ventana;  // none: a question box
        const char* cerrar;
        int indice;
    } casos[] = {
        {0, "F_DECLARANTE", "cmd", 1},
        {1, "F_DECLARANTE", "cmd", 1},
        {5, "F_NIF", "Cmd", 1},
        {2, nullptr, nullptr, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        GuionVentanas::pulsarFila(*lista->grdDeclarantes, q("87654321X"));
        ASSERT_EQ(QApplication::focusWidget(), lista->grdDeclarantes);
        cajas_.clear();
        if (c.ventana) guion_.paso(q(c.ventana), cerrarCon(c.cerrar, c.indice));
        clic(lista->Cmd[c.boton]);
        activar(mdi_);
        EXPECT_EQ(QApplication::focusWidget(), lista->grdDeclarantes)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        if (!c.ventana) {
            // Asked with "No" as the default: the default answer keeps the
            // declarant.
            ASSERT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
            EXPECT_EQ(cajas_.requests()[0].title, q("Borrar Declarante"));
            EXPECT_EQ(cajas_.requests()[0].defaultButton, 2);
            EXPECT_EQ(filas(q("SELECT NIF FROM DECLARANTES ORDER BY NIF")),
                      (QStringList{q("12345678Z"), q("87654321X")}));
        }
    }
    // A writ from "Otras Opciones": its entry clicked in the menu that pops
    // up, the writ's window left with its exit button.
    GuionVentanas::pulsarFila(*lista->grdDeclarantes, q("87654321X"));
    clic(lista->Cmd[6]);
    QMenu* menu = lista->mnuOtrasOpciones;
    ASSERT_TRUE(hasta([&] { return menu->isVisible(); }));
    guion_.paso(q("F_RECTIF"), cerrarCon("cmd", 5));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(lista->mnuDAdjuntos[1]).center());
    ASSERT_TRUE(hasta([&] { return !menu->isVisible() && !QApplication::activeModalWidget(); }));
    activar(mdi_);
    EXPECT_EQ(guion_.vistas().count(q("F_RECTIF")), 1);
    EXPECT_EQ(QApplication::focusWidget(), lista->grdDeclarantes)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

TEST_F(VueltaDelFoco, EveryWindowOverTheReturnsListGivesTheFocusBackToTheList) {
    retdesk::F_DECLARACION_LISTA* lista = abrirDeclaraciones();
    ASSERT_NE(lista, nullptr);
    const QString segunda = QString::number(segunda_);
    Vigia vigia;
    const struct {
        const char* nombre;
        std::function<void()> abrir;
    } casos[] = {
        {"new return, period window cancelled",
         [&] {
             guion_.paso(q("F_PERIODO"), cerrarCon("Cmd", 1));
             clic(lista->Cmd[0]);
         }},
        {"return form left with Cancel",
         [&] {
             vigia.paso(q("F_DECLARACION560"), [](QWidget& v) { clic(boton(v, "cmd", 1)); });
             clic(lista->Cmd[1]);
         }},
        {"change of period cancelled",
         [&] {
             guion_.paso(q("F_PERIODO"), cerrarCon("Cmd", 1));
             clic(lista->Cmd[3]);
         }},
        {"delete question", [&] { clic(lista->Cmd[2]); }},
        {"help desk from the menu",
         [&] {
             guion_.paso(q("F_ATTCON"), escape);
             mdi_->mnuAyCons->trigger();
         }},
        {"backup from the menu",
         [&] {
             guion_.paso(q("F_GUARDAR"), cerrarCon("cmd", 1));
             mdi_->mnuHacerCS->trigger();
         }},
        {"writ from the menu",
         [&] {
             guion_.paso(q("F_REQUER"), cerrarCon("cmd", 5));
             mdi_->mnuContestacion->trigger();
         }},
        {"printing and filing from the menu",
         [&] {
             vigia.paso(q("F_SELECCION"), [](QWidget& v) { clic(boton(v, "cmd", 4)); });
             mdi_->MnuImpresion->trigger();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionVentanas::pulsarFila(*lista->grdDeclaraciones, segunda);
        ASSERT_EQ(QApplication::focusWidget(), lista->grdDeclaraciones);
        cajas_.clear();
        c.abrir();
        ASSERT_TRUE(hasta(
            [&] { return actual<retdesk::F_DECLARACION_LISTA>() == lista && !QApplication::activeModalWidget(); }));
        activar(mdi_);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), lista->grdDeclaraciones)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // Space on the focused control asks nothing and deletes nothing.
        cajas_.clear();
        if (QWidget* foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
        EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("2")});
    }
}

TEST_F(VueltaDelFoco, TheDeleteQuestionOfAReturnHasNoAsItsDefault) {
    retdesk::F_DECLARACION_LISTA* lista = abrirDeclaraciones();
    ASSERT_NE(lista, nullptr);
    GuionVentanas::pulsarFila(*lista->grdDeclaraciones, QString::number(primera_));
    cajas_.clear();
    // Alt+B and Enter at once: the box's default answer.
    QTest::keyClick(lista->grdDeclaraciones, Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(hasta([&] { return !cajas_.requests().empty(); }));
    ASSERT_EQ(cajas_.requests().size(), 1u) << texto().toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Borrar Declaración"));
    EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(cajas_.requests()[0].defaultButton, 2);
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("2")});
    // "Yes" chosen deletes it.
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    clic(lista->Cmd[2]);
    EXPECT_EQ(filas(q("SELECT CONTADOR FROM DECLARACION560")), QStringList{QString::number(segunda_)});
}

// With a return open: Declarante, Abrir, and the declarant list left with
// Salir. The form comes back in front with what was typed in it, and the
// returns list waiting for it stays behind.
TEST_F(VueltaDelFoco, AReturnFormLeftBehindAWindowComesBackInFront) {
    retdesk::F_DECLARACION_LISTA* lista = abrirDeclaraciones();
    ASSERT_NE(lista, nullptr);
    GuionVentanas::pulsarFila(*lista->grdDeclaraciones, QString::number(primera_));
    Vigia vigia;
    bool booVisto = false;
    vigia.paso(q("F_DECLARACION560"), [&](QWidget& v) {
        auto& form = static_cast<retdesk::F_DECLARACION560&>(v);
        QWidget* caja = QApplication::focusWidget();
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(form.isAncestorOf(caja));
        QTest::keyClicks(caja, q("7"));
        const QString tecleado = platform::ControlAdapter::text(caja).value_or(QString());
        mdi_->MnuDec[1]->trigger();
        ASSERT_TRUE(hasta([&] { return actual<retdesk::F_DECLARANTE_LISTA>() != nullptr; }));
        clic(actual<retdesk::F_DECLARANTE_LISTA>()->Cmd[4]);
        EXPECT_TRUE(hasta([&] { return actual<retdesk::F_DECLARACION560>() == &form; }))
            << (mdi_->areaHijas()->currentSubWindow()
                    ? mdi_->areaHijas()->currentSubWindow()->widget()->objectName().toStdString()
                    : "none");
        // It stays in front when the events have run.
        QTest::qWait(50);
        EXPECT_EQ(actual<retdesk::F_DECLARACION560>(), &form);
        EXPECT_EQ(platform::ControlAdapter::text(caja).value_or(QString()), tecleado);
        booVisto = true;
        clic(boton(v, "cmd", 1));
    });
    clic(lista->Cmd[1]);
    EXPECT_TRUE(booVisto);
    EXPECT_EQ(actual<retdesk::F_DECLARACION_LISTA>(), lista);
    EXPECT_EQ(QApplication::focusWidget(), lista->grdDeclaraciones);
}

// From the main menu the list is given an empty declarant: no row is
// selected, and the commands on a row do nothing until one is clicked.
TEST_F(VueltaDelFoco, TheDeclarantListFromTheMenuSelectsNoRow) {
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Grid().lngFilas(), 2);
    EXPECT_EQ(lista->Grid().lngFilaSeleccionada(), 0);
    EXPECT_TRUE(lista->grdDeclarantes->selectedItems().isEmpty());
    // Tab into the list and out again chooses nothing either.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lista, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lista, Qt::Key_Backtab);
    EXPECT_EQ(lista->Grid().lngFilaSeleccionada(), 0);
    // No window opens and no question is asked.
    clic(lista->Cmd[1]);
    clic(lista->Cmd[2]);
    EXPECT_TRUE(cajas_.requests().empty()) << texto().toStdString();
    GuionVentanas::pulsarFila(*lista->grdDeclarantes, q("87654321X"));
    EXPECT_EQ(lista->Grid().lngFilaSeleccionada(), 1);
    EXPECT_FALSE(lista->grdDeclarantes->selectedItems().isEmpty());
}

// A return filed while its list was open behind the selection window shows
// its filing date in the list when the selection window closes.
TEST_F(VueltaDelFoco, AnOpenReturnsListShowsWhatTheFilingWindowRecorded) {
    retdesk::F_DECLARACION_LISTA* lista = abrirDeclaraciones();
    ASSERT_NE(lista, nullptr);
    GuionVentanas::pulsarFila(*lista->grdDeclaraciones, QString::number(segunda_));
    ASSERT_EQ(lista->grdDeclaraciones->textMatrix(2, 9), QString());
    Vigia vigia;
    vigia.paso(q("F_SELECCION"), [&](QWidget& v) {
        // What a run records of a printed return.
        ASSERT_TRUE(db().execute(
            QStringLiteral("UPDATE DECLARACION560 SET FECHA = '20/07/2005', DESTINO = 'P' WHERE CONTADOR = %1")
                .arg(segunda_)));
        clic(boton(v, "cmd", 4));
    });
    mdi_->MnuImpresion->trigger();
    ASSERT_TRUE(hasta([&] { return actual<retdesk::F_DECLARACION_LISTA>() == lista; }));
    EXPECT_EQ(lista->grdDeclaraciones->textMatrix(2, 9), q("20/07/2005"));
    EXPECT_EQ(lista->grdDeclaraciones->textMatrix(1, 9), QString());
    // The same row is still the selected one.
    EXPECT_EQ(lista->Grid().lngFilaSeleccionada(), 2);
}

}  // namespace
