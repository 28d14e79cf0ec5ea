// The main window after a real start-up: the language switch (stored at
// once in the program INI, every caption of the open windows rewritten),
// the refusal to close over an open child window, the notice shown once,
// the help-desk window, the declarant list entry's release of the locks
// and the printing entry's selection window.
#include "retdesk/testing/ArranqueFixture.h"

#include "retdesk/F_ATTCON.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Snapshot.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::ArranqueAbierto;
using retdesk_tests::esperarHasta;
using testsupport::GuionVentanas;

// Drives the main window through its menu entries after a full start-up and checks what each one
// leaves behind: captions, the INI value, open child windows, the lock table, whether the window
// is enabled. The base fixture supplies the shared state: mdi_ is the window under test,
// servicios_ the program's services, cajas_ the recorded message boxes and guion_ the scripted
// steps for windows that open. A scripted step or a polling timer has to be in place before its
// entry is triggered, because the checks follow as soon as trigger() returns. The last test needs
// no start-up and builds its own window.
class VentanaPrincipal : public ArranqueAbierto {
protected:
    // A child window that takes its captions from a screen definition.
    retdesk::F_ATTCON* abrirHija() {
        auto* hija = new retdesk::F_ATTCON(servicios_);
        hija->setProperty("strPantalla", QStringLiteral("F_ATTCON"));
        // This child is not opened by a menu entry, so the language is handed over here; it starts
        // in the one the main window has.
        hija->strIdioma = mdi_->strIdioma();
        QMdiSubWindow* marco = mdi_->areaHijas()->addSubWindow(hija);
        // Closing the frame posts its deletion, and the frame owns the child. A pointer returned
        // from here is dead once the deferred deletes have been sent.
        marco->setAttribute(Qt::WA_DeleteOnClose);
        marco->show();
        return hija;
    }
};

TEST_F(VentanaPrincipal, TheLanguageSwitchIsStoredAndRewritesEveryOpenWindow) {
    retdesk::F_ATTCON* hija = abrirHija();
    // The Spanish caption before the switch is the baseline: the Basque one further down can then
    // only come from rewriting an open window.
    EXPECT_EQ(hija->Lbl[4]->text(), QStringLiteral("Consultas sobre el impuesto"));

    mdi_->mnuIdEus->trigger();
    // Read straight after the trigger, with no close in between, so the entry itself must have
    // written the value.
    EXPECT_EQ(leerINI("Opciones", "Idioma"), QStringLiteral("E"));
    EXPECT_EQ(mdi_->strIdioma(), QStringLiteral("E"));
    EXPECT_EQ(mdi_->windowTitle(), QStringLiteral("Veltranialdea - 560, 561 ereduak - 2005 (v4.0)"));
    // Each row holds both captions, so one table serves the switch to Basque and the switch back.
    // The rows mix menus and actions, hence the plain QObject pointer and the caption read through
    // ControlAdapter.
    const struct {
        QObject* control;
        const char* euskera;
        const char* castellano;
    } menus[] = {
        {mdi_->MnuDeclarante, "&Aitortzailea", "&Declarante"},
        {mdi_->MnuDec[1], "&Ireki", "&Abrir"},
        {mdi_->MnuDec[3], "I&rten", "&Salir"},
        {mdi_->mnuUtil, "&Tresnak", "&Utilidades"},
        {mdi_->mnuHacerCS, "Segurtasun-kopia egin", "Hacer Copia de Seguridad"},
        {mdi_->mnuRecuperarCS, "Segurtasun-kopia berreskuratu", "Recuperar Copia de Seguridad"},
        {mdi_->mnuImportarKPA, "KPA aitortzaileak inportatu", "Importar Declarantes KPA"},
        {mdi_->mnuImportar590, "590 aitortzaileak inportatu", "Importar Declarantes 590"},
        {mdi_->mnuIdioma, "Hizkuntza", "Idioma"},
        {mdi_->mnuIdCas, "Gaztelania", "Castellano"},
        {mdi_->mnuIdEus, "Euskara", "Euskera"},
        {mdi_->MnuImpresion, "&Inprimaketa/Internet", "&Impresión/Internet"},
        {mdi_->mnuOtrasOpciones, "&Beste aukera batzuk", "&Otras Opciones"},
        {mdi_->mnuEscribir, "Zuzentze idazkia", "Escrito de Rectificación"},
        {mdi_->mnuContestacion, "Agindei erantzuna", "Contestación a Requerimientos"},
        {mdi_->mnuRecurso, "Berraztertzeko errekurtsoa", "Recurso de Reposición"},
        {mdi_->mnuAyuda, "&Laguntza", "A&yuda"},
        {mdi_->mnuAyCons, "Kontsulten arreta", "Atención a consultas"},
    };
    // A control that yields no caption compares as an empty string and fails, since no expected
    // caption is empty.
    for (const auto& m : menus)
        EXPECT_EQ(platform::ControlAdapter::caption(m.control).value_or(QString()), QString::fromUtf8(m.euskera));
    EXPECT_TRUE(mdi_->mnuIdEus->isChecked());
    EXPECT_FALSE(mdi_->mnuIdCas->isChecked());
    // The open child follows.
    EXPECT_EQ(hija->strIdioma, QStringLiteral("E"));
    EXPECT_EQ(hija->windowTitle(), QStringLiteral("Kontsulten arreta"));
    EXPECT_EQ(hija->Lbl[4]->text(), QStringLiteral("Zergari buruzko kontsultak"));
    // The data labels are translated too, not just the headings beside them.
    EXPECT_EQ(hija->LblDat[0]->text(), QStringLiteral("8:30etik 14:00etara eta 16:00etatik 18:00etara"));

    // Going back shows that the rewriting works in both directions, on the same child window that
    // has already been rewritten once.
    mdi_->mnuIdCas->trigger();
    EXPECT_EQ(leerINI("Opciones", "Idioma"), QStringLiteral("C"));
    EXPECT_EQ(mdi_->windowTitle(), QStringLiteral("Veltranialdea - Modelos 560, 561 - 2005 (v4.0)"));
    for (const auto& m : menus)
        EXPECT_EQ(platform::ControlAdapter::caption(m.control).value_or(QString()), QString::fromUtf8(m.castellano));
    EXPECT_EQ(hija->Lbl[4]->text(), QStringLiteral("Consultas sobre el impuesto"));
    EXPECT_EQ(hija->strIdioma, QStringLiteral("C"));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(VentanaPrincipal, ChoosingTheLanguageInForceChangesNoCaptionButStoresIt) {
    // "X" is neither language code. If the entry skipped the write because its language is already
    // in force, the "X" would still be in the INI at the end.
    escribirINI("Opciones", "Idioma", "X");
    const QString titulo = mdi_->windowTitle();
    mdi_->mnuIdCas->trigger();
    EXPECT_EQ(mdi_->windowTitle(), titulo);
    // Triggering a checkable action toggles it, so choosing the marked entry again could clear its
    // mark; it must stay set.
    EXPECT_TRUE(mdi_->mnuIdCas->isChecked());
    EXPECT_EQ(leerINI("Opciones", "Idioma"), QStringLiteral("C"));
}

TEST_F(VentanaPrincipal, AnOpenChildWindowKeepsTheProgramOpen) {
    retdesk::F_ATTCON* hija = abrirHija();
    // close() returns false when the window ignores its close event. The exit entry is tried next
    // and must meet the same refusal.
    EXPECT_FALSE(mdi_->close());
    mdi_->MnuDec[3]->trigger();
    EXPECT_TRUE(mdi_->isVisible());
    // A refused close must not have begun the release of the services, and it asks the user
    // nothing.
    EXPECT_NE(servicios_.goGestorPantallas, nullptr);
    EXPECT_TRUE(cajas_.requests().empty());

    // The parent of the child is its frame in the MDI area, so the frame is what gets closed.
    hija->parentWidget()->close();
    // Deferred deletes are sent explicitly because nothing here returns to the event loop that
    // would deliver them. The child has to be gone before the exit entry is tried again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdi_->MnuDec[3]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The static accessor is asked instead of mdi_, which may point to a deleted window by now.
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    globalesLiberados();
    // The network manager stays until the process ends.
    EXPECT_NE(servicios_.goGestorRed, nullptr);
}

TEST_F(VentanaPrincipal, TheNoticeIsShownOnceAndTheHelpDeskInTheWindowsLanguage) {
    // Switched first, so that the help-desk window has to pick up a language other than the one
    // the program started in.
    mdi_->mnuIdEus->trigger();
    bool booVisto = false;
    // The cast relies on the step being registered under this window's name. reject() ends the
    // window, which lets the menu entry return.
    guion_.paso(QStringLiteral("F_ATTCON"), [&](QWidget& v) {
        auto& ventana = static_cast<retdesk::F_ATTCON&>(v);
        booVisto = true;
        EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Kontsulten arreta"));
        EXPECT_EQ(ventana.Lbl[4]->text(), QStringLiteral("Zergari buruzko kontsultak"));
        ventana.reject();
    });
    mdi_->mnuAyCons->trigger();
    EXPECT_TRUE(booVisto);
    // Back in the main window: no second notice (the script would have
    // failed on it).
    mdi_->activateWindow();
    EXPECT_TRUE(esperarHasta([&] { return mdi_->isActiveWindow(); }, 2000));
    // Twenty rounds of events give a second notice the time to appear before the list of windows
    // seen is compared.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The list covers the whole run: F_ESCUDO comes from the start-up, F_ATTCON from the menu
    // entry.
    EXPECT_EQ(guion_.vistas(), (QStringList{QStringLiteral("F_ESCUDO"), QStringLiteral("F_ATTCON")}));
}

// The declarant list entry releases this copy's locks on declarants before
// it opens the list.
TEST_F(VentanaPrincipal, TheDeclarantListEntryReleasesTheLocksFirst) {
    // Asserted, because without a lock in place the count of zero at the end would prove nothing.
    ASSERT_TRUE(servicios_.goGestorRed->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("B00000000")));
    mdi_->MnuDec[1]->trigger();
    // Asserted, because the lines below index the first element of this list.
    ASSERT_EQ(mdi_->areaHijas()->subWindowList().size(), 1);
    EXPECT_EQ(mdi_->areaHijas()->subWindowList()[0]->widget()->objectName(), QStringLiteral("F_DECLARANTE_LISTA"));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    mdi_->areaHijas()->subWindowList()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A connection of the test's own reads the table, so the count is what is stored in the
    // database and not what the network manager remembers.
    platform::Database red;
    ASSERT_TRUE(red.open(folder_.path("QX56004_RED.MDB"), false, true));
    platform::Snapshot filas = red.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM BLOQUEOS"));
    ASSERT_TRUE(filas.isOpen());
    EXPECT_EQ(filas.value(0), QStringLiteral("0"));
    EXPECT_TRUE(mdi_->isVisible());
}

// The printing and internet entry opens the filing manager's selection
// window, captioned in the window's language, with the main window disabled
// until it closes; a reference database without the filing configuration
// opens nothing and leaves the main window enabled.
TEST_F(VentanaPrincipal, ThePrintingEntryOpensTheSelectionWindowOverTheMainWindow) {
    // Spanish comes first because it is the language after start-up; the second round switches
    // through the menu.
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(idioma.toStdString());
        if (idioma == QLatin1String("E")) mdi_->mnuIdEus->trigger();
        cajas_.clear();
        QString titulo;
        // Starts as true, so the check for a disabled main window fails if the timer never finds
        // the selection window.
        bool booPrincipalHabilitada = true;
        bool booVista = false;
        // The menu entry does not return while the selection window is open. The timer fires
        // inside that wait, notes the title and the main window's state, and closes the window so
        // that the test can go on.
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("F_SELECCION") || !w->isVisible()) continue;
                booVista = true;
                titulo = w->windowTitle();
                booPrincipalHabilitada = mdi_->isEnabled();
                w->close();
            }
        });
        reloj.start();
        mdi_->MnuImpresion->trigger();
        reloj.stop();
        EXPECT_TRUE(booVista);
        EXPECT_FALSE(booPrincipalHabilitada);
        EXPECT_EQ(titulo, idioma == QLatin1String("C") ? QStringLiteral("Selección de declaraciones")
                                                       : QStringLiteral("Aitorpenen hautaketa"));
        // Checked after the entry has returned: the main window must be usable again.
        EXPECT_TRUE(mdi_->isEnabled());
        EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }

    platform::Database referencia;
    ASSERT_TRUE(referencia.open(folder_.path("TD560R04.MDB"), false, false));
    // With foreign keys enforced, SQLite deletes a table's rows before dropping it, and rows that
    // refer to them could make the drop fail.
    ASSERT_TRUE(referencia.execute(QStringLiteral("PRAGMA foreign_keys = OFF")));
    ASSERT_TRUE(referencia.execute(QStringLiteral("DROP TABLE PRESENTACION_CAMPOS")))
        << referencia.lastError().description().toStdString();
    // Closed before the entry is triggered, so the test holds no connection to the changed
    // database while the program reads it.
    referencia.close();
    cajas_.clear();
    bool booAbierta = false;
    QTimer reloj;
    reloj.setInterval(5);
    // If the window did open, this closes it, so the test fails on booAbierta instead of waiting
    // in the window.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_SELECCION") && w->isVisible()) {
                booAbierta = true;
                w->close();
            }
    });
    reloj.start();
    mdi_->MnuImpresion->trigger();
    reloj.stop();
    EXPECT_FALSE(booAbierta);
    // Here a message box is expected, unlike in the rounds above: the user is told why nothing
    // opened.
    EXPECT_FALSE(cajas_.requests().empty());
    EXPECT_TRUE(mdi_->isEnabled());
}

TEST(VentanaPrincipalIdioma, IsEuskeraOnlyForAnE) {
    // Blanks around the letter and its case do not matter: " e " is stored as "E". Whatever is not
    // a single E becomes "C", so "EU" and the empty string both end as Spanish.
    const struct {
        const char* escrito;
        const char* guardado;
    } casos[] = {{" e ", "E"}, {"E", "E"}, {"e", "E"}, {"X", "C"}, {"", "C"}, {"C", "C"}, {"EU", "C"}};
    // Declared before the window that receives it, so it is destroyed after it.
    retdesk::ServiciosPrograma servicios;
    retdesk::Mdi ventana{servicios};
    for (const auto& c : casos) {
        // The overload with an argument sets the language and the one without reads it back.
        ventana.strIdioma(QString::fromLatin1(c.escrito));
        EXPECT_EQ(ventana.strIdioma(), QString::fromLatin1(c.guardado)) << c.escrito;
    }
}

}  // namespace
