// The windows of the main program as they are drawn, with the captions of
// the shipped screen definitions: the main window at its default size (the
// screen, maximised) in both languages with the notice it shows on first
// activation, the help-desk window in both languages, the database-locating
// window in both modes and the start screen as start-up fills it. Each is
// rendered to "capturas/<name>.png" and every caption checked to fit.
#include "retdesk/F_ATTCON.h"
#include "retdesk/F_BUSCAR_BD.h"
#include "retdesk/F_ESCUDO.h"
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"

#include "retdesk/testing/CapturaVentanas.h"
#include "common/testing/GuionVentanas.h"

#include "common/testing/QStringPrinter.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"
#include "screenmgr/F_INICIO.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ControlAdapter;
using retdesk_tests::capturar;
using testsupport::GuionVentanas;

// Builds the program's windows directly, without a start-up, and renders each one through capturar
// before checking its texts, positions and visibility. SetUp loads just the screen definitions
// into servicios_, from the temporary main folder. Each test then sets a window's language and
// data, captures it and reads its controls. Message boxes go to cajas_, and TearDown expects none
// before it releases the global objects. The windows are locals or are deleted inside the test, so
// they are gone by the time that release runs.
class VentanasPrincipal : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        // Asserted first, because the definitions are loaded with this folder.
        ASSERT_TRUE(folder_.isValid());
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.0"));
        cargarPantallas();
    }
    // The screen definitions, as start-up loads them (a main window that
    // closes releases them).
    void cargarPantallas() {
        retdesk_tests::ServiciosPrueba(folder_, servicios_).pantallas();
        // HasFailure covers what the test has recorded so far, so it notices a failure inside the
        // loading helper. In the second round of a loop it also notices one left by the first
        // round.
        ASSERT_FALSE(HasFailure());
    }
    void TearDown() override {
        EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
        retdesk::LiberarObjetosGlobales(servicios_);
    }
    // Declared before the services and so destroyed after them: a message raised while they are
    // being destroyed still meets the recorder.
    platform::ScopedMessageRecorder cajas_;
    retdesk::ServiciosPrograma servicios_;
};

TEST_F(VentanasPrincipal, TheMainWindowAndItsNotice) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // SetUp has already loaded them for the first round; the second round needs this call,
        // since the first main window is gone by then.
        cargarPantallas();
        auto* mdi = new retdesk::Mdi(servicios_);
        // The test keeps ownership: a close must not delete the window, because the loop deletes
        // it itself at its end.
        mdi->setAttribute(Qt::WA_DeleteOnClose, false);
        mdi->strIdioma(QString::fromLatin1(idioma));
        // A new script for each round. Its step is registered before the window is captured,
        // because the notice appears on the window's first activation and may come during the
        // capture.
        GuionVentanas guion;
        bool booAviso = false;
        // The notice carries both languages at once, so one picture and one check of its texts are
        // enough. The Basque round just presses its button.
        if (idioma[0] == 'C') {
            guion.paso(QStringLiteral("F_ESCUDO"), [&](QWidget& v) {
                booAviso = true;
                auto& aviso = static_cast<retdesk::F_ESCUDO&>(v);
                capturar(aviso, QStringLiteral("F_ESCUDO"));
                // Both languages, whatever the program's.
                EXPECT_EQ(aviso.lblTitulo[0]->text(), QStringLiteral("P.F.E.Z - Atxipenak. Ereduak: 560/561"));
                EXPECT_EQ(aviso.lblTitulo[1]->text(), QStringLiteral("I.R.P.F - Retenciones Modelos 560/561"));
                EXPECT_EQ(
                    aviso.lblMsg[2]->text(),
                    QStringLiteral("Este programa ha sido elaborado con la finalidad de facilitarle la confección "
                                   "de su declaración del I.R.P.F.-Retenciones modelos 560/561"));
                EXPECT_TRUE(aviso.lblMsg[3]->text().startsWith(QStringLiteral("Conviene señalar")));
                EXPECT_TRUE(aviso.lblMsg[1]->text().startsWith(QStringLiteral("Oharra:")));
                // Pressing the notice's button is what ends it, so the main window can be examined
                // afterwards.
                GuionVentanas::pulsar(v, QStringLiteral("cmd"));
            });
        } else {
            guion.paso(QStringLiteral("F_ESCUDO"), [&](QWidget& v) {
                booAviso = true;
                GuionVentanas::pulsar(v, QStringLiteral("cmd"));
            });
        }
        // Set before the capture, so that the picture and the size check at the end see the
        // maximised window.
        mdi->setWindowState(Qt::WindowMaximized);
        capturar(*mdi, QStringLiteral("MDI_") + QString::fromLatin1(idioma));
        QElapsedTimer reloj;
        reloj.start();
        // Waits at most ten seconds for the notice and stops as soon as its step has run. If the
        // step already ran during the capture, the loop is not entered.
        while (!booAviso && reloj.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        EXPECT_TRUE(booAviso);
        // A menu as it drops down, with the sub-menu of the languages.
        mdi->mnuUtil->popup(mdi->mapToGlobal(QPoint(0, 0)));
        capturar(*mdi->mnuUtil, QStringLiteral("MDI_mnuUtil_") + QString::fromLatin1(idioma));
        // A menu narrower than its size hint would cut off its entries.
        EXPECT_GE(mdi->mnuUtil->width(), mdi->mnuUtil->sizeHint().width());
        mdi->mnuUtil->hide();
        EXPECT_EQ(mdi->MnuDeclarante->title(),
                  idioma[0] == 'E' ? QStringLiteral("&Aitortzailea") : QStringLiteral("&Declarante"));
        EXPECT_TRUE(mdi->windowTitle().startsWith(idioma[0] == 'E'
                                                      ? QStringLiteral("Veltranialdea - 560, 561 ereduak")
                                                      : QStringLiteral("Veltranialdea - Modelos 560, 561")));
        // The program's default size: the whole screen.
        EXPECT_TRUE(mdi->isMaximized());
        // The frame is compared with the available area, which leaves out what the desktop
        // reserves for itself, such as a task bar.
        EXPECT_EQ(mdi->frameGeometry().size(), QGuiApplication::primaryScreen()->availableGeometry().size());
        // Deleted before the next round loads the definitions again, and before TearDown releases
        // the services it was built with.
        delete mdi;
    }
}

TEST_F(VentanasPrincipal, TheHelpDeskShowsOneOpeningHoursRowPerBlock) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        retdesk::F_ATTCON ventana{servicios_};
        // Set before the capture, which has to show the captions in this language. A new window
        // for each round means no text is carried over from the other.
        ventana.strIdioma = QString::fromLatin1(idioma);
        capturar(ventana, QStringLiteral("F_ATTCON_") + QString::fromLatin1(idioma));
        EXPECT_EQ(ventana.windowTitle(),
                  idioma[0] == 'E' ? QStringLiteral("Kontsulten arreta") : QStringLiteral("Atención a consultas"));
        EXPECT_EQ(ventana.Lbl[5]->text(), idioma[0] == 'E' ? QStringLiteral("Astelehenetik ostegunera:")
                                                           : QStringLiteral("De lunes a jueves:"));
        // No Friday row; telephone and e-mail right under the first row.
        for (QLabel* oculta : {ventana.Lbl[6], ventana.Lbl[8], ventana.LblDat[1], ventana.LblDat[5]})
            EXPECT_FALSE(oculta->isVisible()) << oculta->objectName().toStdString();
        // Label and data of a row share one top. The first block runs 1290, 1560, 1830, in steps
        // of 270, so the hidden row leaves no gap; the second starts at 2850 and keeps the same
        // step to 3120 and 3390.
        const struct {
            QLabel* etiqueta;
            QLabel* dato;
            int top;
        } filas[] = {{ventana.Lbl[5], ventana.LblDat[0], 1290},  {ventana.Lbl[2], ventana.LblDat[2], 1560},
                     {ventana.Lbl[3], ventana.LblDat[3], 1830},  {ventana.Lbl[9], ventana.LblDat[4], 2850},
                     {ventana.Lbl[11], ventana.LblDat[6], 3120}, {ventana.Lbl[10], ventana.LblDat[7], 3390}};
        for (const auto& f : filas) {
            // No expected top is negative, so a control that yields no position fails here instead
            // of matching by chance.
            EXPECT_EQ(ControlAdapter::top(f.etiqueta).value_or(-1), f.top) << f.etiqueta->text().toStdString();
            EXPECT_EQ(ControlAdapter::top(f.dato).value_or(-1), f.top) << f.dato->text().toStdString();
            EXPECT_TRUE(f.etiqueta->isVisible());
            EXPECT_FALSE(f.dato->text().isEmpty());
        }
        // The address is the same in both languages, so it is compared without a choice.
        EXPECT_EQ(ventana.LblDat[3]->text(), QStringLiteral("zergak@veltranialdea.example"));
    }
}

TEST_F(VentanasPrincipal, TheDatabaseLocatingWindowInBothModes) {
    {
        // The first mode is the default one: booRecuperarAñoAnterior is left untouched, and the
        // window makes its own title and message from the application name and the database path.
        retdesk::F_BUSCAR_BD ventana;
        ventana.strBDE = QStringLiteral("/home/asesoria/Renta2004/TD560_BDE.mdb");
        ventana.strAplicacion = QStringLiteral("Modelo 560, 561");
        // Basque is set on purpose: the title, the message and the accept button checked below are
        // still in Spanish in this mode.
        ventana.strIdioma = QStringLiteral("E");
        capturar(ventana, QStringLiteral("F_BUSCAR_BD_anterior"));
        EXPECT_EQ(ventana.windowTitle(),
                  QStringLiteral("Modelo 560, 561 - Recuperación de datos de la versión anterior."));
        // The message names just the file, TD560_BDE.mdb, taken from the end of the path, while
        // the text box holds the path whole.
        EXPECT_EQ(ventana.Lbl[0]->text(),
                  QStringLiteral("Indique la ubicación del archivo TD560_BDE.mdb si desea importar los datos que "
                                 "tenía grabados en la versión anterior."));
        EXPECT_TRUE(ventana.Lbl[1]->isVisible());
        EXPECT_EQ(ventana.Cmd[1]->text(), QStringLiteral("&Aceptar"));
        EXPECT_EQ(ventana.Txt[0]->text(), ventana.strBDE);
    }
    {
        retdesk::F_BUSCAR_BD ventana;
        // In the other mode the caller supplies title and message, the second label is hidden and
        // the buttons follow the language: "&Onartu" where the first mode has "&Aceptar".
        ventana.booRecuperarAñoAnterior = false;
        ventana.strBDE = QStringLiteral("/home/asesoria/KPA/KPA.mdb");
        ventana.strTitulo = QStringLiteral("KPA programaren datuak berreskuratzea");
        ventana.strMensaje = QStringLiteral("Adierazi KPA.mdb fitxategiaren kokapena, aitortzaileak inportatzeko.");
        ventana.strIdioma = QStringLiteral("E");
        capturar(ventana, QStringLiteral("F_BUSCAR_BD_otro"));
        EXPECT_EQ(ventana.windowTitle(), ventana.strTitulo);
        EXPECT_FALSE(ventana.Lbl[1]->isVisible());
        EXPECT_EQ(ventana.Cmd[0]->text(), QStringLiteral("&Bilatu"));
        EXPECT_EQ(ventana.Cmd[1]->text(), QStringLiteral("&Onartu"));
        EXPECT_EQ(ventana.Cmd[2]->text(), QStringLiteral("&Utzi"));
    }
}

TEST_F(VentanasPrincipal, TheStartScreenAsStartUpFillsIt) {
    // The screen manager hands the start screen over through this pointer. It is asserted before
    // use, because an empty pointer would be dereferenced in the next lines.
    std::unique_ptr<screenmgr::F_INICIO> inicio;
    servicios_.goGestorPantallas->ObtenerPantallaInicio(inicio);
    ASSERT_NE(inicio, nullptr);
    // The line breaks are part of the text. This string ends in "\r\n", and the screen adds "\n"
    // and the year after it, which gives the "561\r\n\n2005" expected below.
    inicio->strAplicacion = retdesk::strTituloAplicacion() + QStringLiteral("\r\n\r\n") +
                            retdesk::strModelosAplicacion() + QStringLiteral("\r\n");
    inicio->strEjercicio = retdesk::strEjercicioAplicacion();
    capturar(*inicio, QStringLiteral("F_INICIO"));
    // The screen adds the dots: the text passed here ends in "SQL" and the label shows "SQL ...".
    inicio->strMensaje(QStringLiteral("Cargando el gestor de conexiones SQL"));
    capturar(*inicio, QStringLiteral("F_INICIO_progreso"));
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Cargando el gestor de conexiones SQL ..."));
    EXPECT_EQ(inicio->lblAplicacion->text(),
              QStringLiteral("Declaración y Liquidación\r\n\r\nModelos 560 - 561\r\n\n2005"));
    // Unloaded while the pointer still owns it; the object itself goes at the end of the test,
    // before TearDown releases the services.
    inicio->Descargar();
}

}  // namespace
