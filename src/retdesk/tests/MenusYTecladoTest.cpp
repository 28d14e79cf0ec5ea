// The main window's menus and the keyboard with child windows open, after a
// real start-up: the declarant list's own menu bar in place of the main
// menus, one declarant list at most, the access keys of a list after it
// reloads, the language switch over open lists (every text as a list opened
// in that language shows it, and the title of the main window), an empty
// list without a selected row and the menu separator.
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/DeclaracionesFixture.h"
#include "retdesk/testing/VigiaVentanas.h"

#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE_LISTA.h"

#include "common/platform/FlexGrid.h"
#include "screenmgr/clsControladorGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::q;
using testsupport::GuionVentanas;

class MenusYTeclado : public retdesk_tests::DeclaracionesActivas {
protected:
    template <typename Ventana>
    QList<Ventana*> hijas() {
        QList<Ventana*> r;
        for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList())
            if (auto* v = qobject_cast<Ventana*>(m->widget())) r << v;
        return r;
    }
    // The captions of the menu bar the user sees.
    QStringList barra() {
        QStringList r;
        for (QAction* a : mdi_->menuBar()->actions())
            if (a->isVisible()) r << a->text();
        return r;
    }
    void tecla(Qt::Key p_Tecla) {
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : mdi_.data();
        QTest::keyClick(destino, p_Tecla, Qt::AltModifier);
        QCoreApplication::processEvents();
    }
    static QString seleccionado(retdesk::F_DECLARANTE_LISTA& l) {
        const int f = l.Grid().lngFilaSeleccionada();
        return f > 0 && f <= l.Grid().lngFilas() ? l.grdDeclarantes->textMatrix(f, 0) : QString();
    }
    // Every text a child window shows: its labels, buttons and grid cells
    // (headings included), with the visible columns' widths.
    static QStringList textos(QWidget& p_Ventana) {
        QStringList r;
        for (QLabel* l : p_Ventana.findChildren<QLabel*>())
            if (l->isVisible()) r << l->objectName() + QLatin1Char('=') + l->text();
        for (QAbstractButton* b : p_Ventana.findChildren<QAbstractButton*>())
            if (b->isVisible()) r << b->objectName() + QLatin1Char('=') + b->text();
        for (platform::FlexGrid* g : p_Ventana.findChildren<platform::FlexGrid*>()) {
            for (int c = 0; c < g->cols(); ++c) {
                if (g->colWidth(c) == 0) continue;
                QStringList columna{QString::number(g->colWidth(c))};
                for (int f = 0; f < g->rows(); ++f) columna << g->textMatrix(f, c);
                r << columna.join(QLatin1Char('|'));
            }
        }
        r << p_Ventana.windowTitle();
        return r;
    }
};

TEST_F(MenusYTeclado, TheDeclarantListsOwnMenuBarStandsInPlaceOfTheMainMenus) {
    const QStringList principal{q("&Declarante"), q("&Utilidades"), q("&Impresión/Internet"), q("&Otras Opciones"),
                                q("A&yuda")};
    EXPECT_EQ(barra(), principal);
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(barra(), QStringList());
    EXPECT_EQ(mdi_->menuBar()->actions().count(lista->mnu->menuAction()), 1);
    // Alt+D is the list's returns button, not the main menu.
    lista->Grid().SeleccionarFilaGrid(lista->grdDeclarantes, 1);
    lista->Cmd[0]->setFocus();
    tecla(Qt::Key_D);
    // A button's key presses it as a click that shows.
    ASSERT_TRUE(retdesk_tests::esperarHasta([&] { return actual<retdesk::F_DECLARACION_LISTA>() != nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The returns list has no menus: the main ones are back.
    EXPECT_EQ(barra(), principal);
    EXPECT_TRUE(hijas<retdesk::F_DECLARANTE_LISTA>().isEmpty());
}

TEST_F(MenusYTeclado, ThereIsOneDeclarantListAndItShowsWhatIsStoredNow) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    lista->Grid().SeleccionarFilaGrid(lista->grdDeclarantes, 1);
    lista->Cmd_Click(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    retdesk::F_DECLARACION_LISTA* declaraciones = actual<retdesk::F_DECLARACION_LISTA>();
    ASSERT_NE(declaraciones, nullptr);

    // From the main menu, over the returns list, and then the returns
    // list's own way back: still one list, and it lists what was stored
    // meanwhile.
    retdesk::F_DECLARANTE_LISTA* otra = abrirLista();
    ASSERT_NE(otra, nullptr);
    declarante("87654321X", "ABAD BARRIO ANE");
    declaraciones->Cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto listas = hijas<retdesk::F_DECLARANTE_LISTA>();
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0], otra);
    EXPECT_EQ(actual<retdesk::F_DECLARANTE_LISTA>(), otra);
    EXPECT_EQ(otra->Grid().lngFilas(), 2);
    EXPECT_EQ(seleccionado(*otra), q("12345678Z"));
    EXPECT_TRUE(hijas<retdesk::F_DECLARACION_LISTA>().isEmpty());
    // The main menus are out of reach again.
    EXPECT_EQ(barra(), QStringList());
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MenusYTeclado, AccessKeysReachTheListAfterEveryReload) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    // Opened from the menu, the list has no row chosen until one is.
    lista->Grid().SeleccionarFilaGrid(lista->grdDeclarantes, 1);
    lista->Cmd[1]->setFocus();
    // Each window a key opens, answered; the list reloads after each.
    const struct {
        Qt::Key tecla;
        const char* ventana;
        const char* cerrar;
        int indice;
    } casos[] = {{Qt::Key_N, "F_DECLARANTE", "cmd", 1},
                 {Qt::Key_M, "F_DECLARANTE", "cmd", 1},
                 {Qt::Key_I, "F_NIF", "Cmd", 1},
                 {Qt::Key_N, "F_DECLARANTE", "cmd", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        bool booVista = false;
        guion_.paso(q(c.ventana), [&](QWidget& v) {
            booVista = true;
            GuionVentanas::pulsar(v, q(c.cerrar), c.indice);
        });
        tecla(c.tecla);
        EXPECT_TRUE(retdesk_tests::esperarHasta([&] { return booVista; }));
        // Back in the main window (the offscreen platform gives the
        // activation back only when asked), the keyboard is in the list.
        mdi_->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi_));
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(lista->isAncestorOf(foco)) << foco->objectName().toStdString();
    }
    // A reload the program starts by itself keeps the focus too.
    lista->CargarLista(q("12345678Z"));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(lista->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MenusYTeclado, TheLanguageSwitchPutsEveryTextOfTheOpenListsInTheNewLanguage) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declaracion("12345678Z", 2005, "2T");
    declaracion("12345678Z", 2005, "01M");
    for (const char* idioma : {"E", "C"}) {
        SCOPED_TRACE(idioma);
        const bool e = idioma[0] == 'E';
        // The list opened in the other language, switched, against the
        // list opened afresh in the new one.
        retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
        ASSERT_NE(lista, nullptr);
        lista->CargarLista(q("12345678Z"));
        (e ? mdi_->mnuIdEus : mdi_->mnuIdCas)->trigger();
        const QStringList cambiada = textos(*lista);
        lista->Cmd_Click(4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lista = abrirLista();
        ASSERT_NE(lista, nullptr);
        lista->CargarLista(q("12345678Z"));
        EXPECT_EQ(cambiada, textos(*lista));

        lista->Cmd_Click(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        retdesk::F_DECLARACION_LISTA* declaraciones = actual<retdesk::F_DECLARACION_LISTA>();
        ASSERT_NE(declaraciones, nullptr);
        declaraciones->RecargarLista(2005, q("2T"), 1);
        (e ? mdi_->mnuIdCas : mdi_->mnuIdEus)->trigger();
        (e ? mdi_->mnuIdEus : mdi_->mnuIdCas)->trigger();
        const QStringList cambiadas = textos(*declaraciones);
        EXPECT_EQ(declaraciones->Grid().lngFilaSeleccionada(), 1);
        for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi_->MnuDec[1]->trigger();
        lista = actual<retdesk::F_DECLARANTE_LISTA>();
        ASSERT_NE(lista, nullptr);
        lista->CargarLista(q("12345678Z"));
        lista->Cmd_Click(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        declaraciones = actual<retdesk::F_DECLARACION_LISTA>();
        ASSERT_NE(declaraciones, nullptr);
        declaraciones->RecargarLista(2005, q("2T"), 1);
        EXPECT_EQ(cambiadas, textos(*declaraciones));

        // The main window's title, once no child is open, is the new
        // language's.
        for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mdi_->windowTitle(), e ? q("Veltranialdea - 560, 561 ereduak - 2005 (v4.0)")
                                         : q("Veltranialdea - Modelos 560, 561 - 2005 (v4.0)"));
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MenusYTeclado, TheLanguageSwitchPutsEveryTextOfAnOpenReturnFormInTheNewLanguage) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    declaracion("12345678Z", 2005, "2T", 3, "1234.5");
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    lista->CargarLista(q("12345678Z"));
    lista->Cmd_Click(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    retdesk::F_DECLARACION_LISTA* declaraciones = actual<retdesk::F_DECLARACION_LISTA>();
    ASSERT_NE(declaraciones, nullptr);
    declaraciones->RecargarLista(2005, q("2T"), 1);
    // The form open in Castellano, switched; then opened afresh in Euskera.
    QStringList colTextos[2];
    for (int vez = 0; vez < 2; ++vez) {
        retdesk_tests::Vigia vigia;
        vigia.paso(q("F_DECLARACION560"), [&, vez](QWidget& v) {
            if (vez == 0) mdi_->mnuIdEus->trigger();
            colTextos[vez] = textos(v);
            GuionVentanas::pulsar(v, q("cmd"), 1);
        });
        declaraciones->Cmd_Click(1);
        ASSERT_FALSE(colTextos[vez].isEmpty());
    }
    EXPECT_EQ(colTextos[0], colTextos[1]);
    EXPECT_TRUE(colTextos[0].contains(q("cmd=&Onartu"))) << colTextos[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MenusYTeclado, AnEmptyListShowsNoSelectedRowAndTheSeparatorOnlyItsLine) {
    retdesk::F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Grid().lngFilas(), 0);
    EXPECT_TRUE(lista->grdDeclarantes->selectedItems().isEmpty());
    declarante("12345678Z", "ZUBIA ARANA JON");
    lista->CargarLista(q("12345678Z"));
    EXPECT_EQ(lista->grdDeclarantes->selectedItems().size(), lista->grdDeclarantes->cols());

    EXPECT_TRUE(mdi_->MnuDec[2]->isSeparator());
    EXPECT_EQ(mdi_->MnuDec[2]->text(), QString());
}

TEST_F(MenusYTeclado, EveryEntryOfTheMainMenusOpensWhatItNames) {
    // Each entry as a click delivers it, the window it opens (modal ones
    // answered, the others watched), and what that window shows.
    const struct {
        QAction* retdesk::Mdi::*entrada;
        const char* ventana;
        bool modal;
        const char* titulo;
    } casos[] = {
        {&retdesk::Mdi::mnuAyCons, "F_ATTCON", true, "Atención a consultas"},
        {&retdesk::Mdi::mnuHacerCS, "F_GUARDAR", true, nullptr},
        {&retdesk::Mdi::mnuRecuperarCS, "F_ELEGIR", true, nullptr},
        {&retdesk::Mdi::mnuEscribir, "F_RECTIF", true, "Escrito de Rectificación"},
        {&retdesk::Mdi::mnuContestacion, "F_REQUER", true, "Contestación a Requerimiento"},
        {&retdesk::Mdi::mnuRecurso, "F_RECURSO", true, "Recurso de Reposición"},
        {&retdesk::Mdi::MnuImpresion, "F_SELECCION", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        QString titulo;
        bool booPrincipalHabilitada = true;
        const auto accion = [&](QWidget& v) {
            titulo = v.windowTitle();
            booPrincipalHabilitada = mdi_->isEnabled();
            if (auto* d = qobject_cast<QDialog*>(&v))
                d->reject();
            else
                v.close();
        };
        retdesk_tests::Vigia vigia;
        if (c.modal)
            guion_.paso(q(c.ventana), accion);
        else
            vigia.paso(q(c.ventana), accion);
        (mdi_->*c.entrada)->trigger();
        ASSERT_TRUE(retdesk_tests::esperarHasta([&] { return !titulo.isEmpty(); }));
        if (c.titulo) {
            EXPECT_EQ(titulo, q(c.titulo));
        }
        // The selection window works alone: the main window waits.
        if (!c.modal) {
            EXPECT_FALSE(booPrincipalHabilitada);
        }
        EXPECT_TRUE(mdi_->isEnabled());
        EXPECT_TRUE(mdi_->areaHijas()->subWindowList().isEmpty());
    }

    // The imports, with no sibling program installed, ask where its
    // database is; cancelled, nothing is imported.
    for (QAction* retdesk::Mdi::*entrada : {&retdesk::Mdi::mnuImportarKPA, &retdesk::Mdi::mnuImportar590}) {
        cajas_.clear();
        QString titulo;
        guion_.paso(q("F_BUSCAR_BD"), [&](QWidget& v) {
            titulo = v.windowTitle();
            GuionVentanas::pulsar(v, q("Cmd"), 2);
        });
        (mdi_->*entrada)->trigger();
        EXPECT_FALSE(titulo.isEmpty());
        EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
    }

    // The open entry: a declarant list as the current child window; the
    // languages: the check marks.
    mdi_->MnuDec[1]->trigger();
    EXPECT_NE(actual<retdesk::F_DECLARANTE_LISTA>(), nullptr);
    mdi_->mnuIdEus->trigger();
    EXPECT_TRUE(mdi_->mnuIdEus->isChecked());
    EXPECT_FALSE(mdi_->mnuIdCas->isChecked());
    EXPECT_EQ(actual<retdesk::F_DECLARANTE_LISTA>()->lblTitulo[0]->text(), q("Aitortzaileak"));
    mdi_->mnuIdCas->trigger();
    EXPECT_TRUE(mdi_->mnuIdCas->isChecked());
    EXPECT_EQ(actual<retdesk::F_DECLARANTE_LISTA>()->lblTitulo[0]->text(), q("Declarantes"));
}

}  // namespace
