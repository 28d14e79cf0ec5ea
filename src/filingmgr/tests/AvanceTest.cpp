// The progress window: advances, restart, messages, closing, the timer,
// the Cancel button, and the facade showing it for the filing host.
#include "common/testing/WidgetTest.h"
#include "filingmgr/F_AVANCE.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using filingmgr::F_AVANCE;

// A message set before opening is stored and shown once the window opens, but Avanzar and
// Incrementar are ignored until then. So the text is "primero" and the value is still the minimum,
// 1.
TEST(Avance, AnAdvanceBeforeTheWindowIsOpenChangesNothing) {
    F_AVANCE avance;
    avance.strMensaje(QStringLiteral("primero"));
    avance.Avanzar(QStringLiteral("segundo"));
    avance.Incrementar(50, QStringLiteral("tercero"));
    EXPECT_EQ(avance.lngValor(), 1);
    EXPECT_FALSE(avance.booMostrado());
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    EXPECT_EQ(avance.strTextoMensaje(), QStringLiteral("primero"));
    EXPECT_EQ(avance.lngValor(), 1);
    avance.Descargar(false);
}

// From 1 in steps of 30 the bar goes 31, 61, 91, and the next step, 121, is cut to 100 in both
// modes. Only the advance after that differs: without restart it stays at 100, with restart it
// begins again at 1 and adds the step, giving 31.
TEST(Avance, StepsStopAtTheMaximumOrRestartWhenAsked) {
    struct Caso {
        bool reinicio;
        std::vector<int> valores;  // after each advance
    };
    const Caso casos[] = {{false, {31, 61, 91, 100, 100, 100}}, {true, {31, 61, 91, 100, 31, 61}}};
    for (const Caso& c : casos) {
        F_AVANCE avance;
        avance.lngMinimo = 1;
        avance.lngMaximo = 100;
        avance.lngIncremento = 30;
        avance.booAutoReverse = c.reinicio;
        ASSERT_TRUE(testsupport::showAndWait(&avance));
        for (int esperado : c.valores) {
            avance.Avanzar(F_AVANCE::kSinCambio);
            EXPECT_EQ(avance.lngValor(), esperado) << "restart " << c.reinicio;
        }
        avance.Descargar(false);
    }
}

TEST(Avance, TheUnchangedMarkKeepsTheMessageAnyOtherTextReplacesIt) {
    F_AVANCE avance;
    avance.strTitulo(QStringLiteral("Título antes"));
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    EXPECT_EQ(avance.strTextoTitulo(), QStringLiteral("Título antes"));
    avance.Avanzar(QStringLiteral("Ane Olano"));
    EXPECT_EQ(avance.strTextoMensaje(), QStringLiteral("Ane Olano"));
    avance.Avanzar(F_AVANCE::kSinCambio);
    EXPECT_EQ(avance.strTextoMensaje(), QStringLiteral("Ane Olano"));
    // An empty text is a real message and clears the label. Only kSinCambio leaves the label as it
    // is.
    avance.Avanzar(QString());
    EXPECT_EQ(avance.strTextoMensaje(), QString());
    avance.strTitulo(QStringLiteral("Título nuevo"));
    EXPECT_EQ(avance.strTextoTitulo(), QStringLiteral("Título nuevo"));
    avance.Descargar(false);
}

// A quick fill ends at the maximum even with booAutoReverse on, where ordinary advances would
// start over. Without it the bar keeps the 2 reached by the single advance from 1.
TEST(Avance, ClosingWithQuickFillRunsTheBarToItsEndWithoutItClosesAtOnce) {
    for (bool rapido : {true, false}) {
        F_AVANCE avance;
        avance.lngMinimo = 1;
        avance.lngMaximo = 10000;
        avance.booAutoReverse = true;
        ASSERT_TRUE(testsupport::showAndWait(&avance));
        avance.Avanzar(F_AVANCE::kSinCambio);
        avance.Descargar(rapido);
        EXPECT_EQ(avance.lngValor(), rapido ? 10000 : 2);
        EXPECT_FALSE(avance.isVisible());
        EXPECT_FALSE(avance.booMostrado());
        // Closed: a later advance changes nothing.
        avance.Avanzar(QStringLiteral("tarde"));
        EXPECT_EQ(avance.lngValor(), rapido ? 10000 : 2);
    }
}

// Adding a step of 0 would never bring the bar to 50, so the fill must not depend on lngIncremento
// alone. Without that care Descargar(true) would not return.
TEST(Avance, AQuickFillWithAStepBelowOneStillEnds) {
    F_AVANCE avance;
    avance.lngMaximo = 50;
    avance.lngIncremento = 0;
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    avance.Descargar(true);
    EXPECT_EQ(avance.lngValor(), 50);
    EXPECT_FALSE(avance.isVisible());
}

TEST(Avance, TheTimerAdvancesTheBarWhileEventsRun) {
    F_AVANCE avance;
    avance.lngMaximo = 1000;
    avance.booAutoIncremento = true;
    avance.dblSegundos = 0.01;
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    // Going from 1 to 4 takes three ticks of 10 ms. The timer fires only while events are
    // processed, which qWaitFor does as it waits, and the 5 seconds are only an upper limit for
    // slow machines.
    EXPECT_TRUE(QTest::qWaitFor([&] { return avance.lngValor() >= 4; }, 5000));
    avance.Descargar(true);
    EXPECT_EQ(avance.lngValor(), 1000);
}

// Cancelling only sets booCancelarPulsado. The window does not close itself, so the code doing the
// work must read the flag and call Descargar.
TEST(Avance, EscapeAndTheCancelButtonMarkCancelAndTheWindowStays) {
    F_AVANCE avance;
    avance.booHabilitarCancelar = true;
    avance.strCancelar(QStringLiteral("&Cancelar"));
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    QTest::keyClick(&avance, Qt::Key_Escape);
    EXPECT_TRUE(avance.booCancelarPulsado);
    EXPECT_TRUE(avance.isVisible());
    // Cleared so that the click has to set the flag by itself.
    avance.booCancelarPulsado = false;
    auto* cancelar = prueba_servicios::Control<QPushButton>(&avance, QStringLiteral("cmdCancelar"));
    ASSERT_NE(cancelar, nullptr);
    EXPECT_EQ(cancelar->text(), QStringLiteral("&Cancelar"));
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_TRUE(avance.booCancelarPulsado);
    EXPECT_TRUE(avance.isVisible());
    avance.Descargar(true);
    EXPECT_FALSE(cancelar->isEnabled());
}

TEST(Avance, WithoutCancelEnabledEscapeDoesNothing) {
    F_AVANCE avance;
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    QTest::keyClick(&avance, Qt::Key_Escape);
    EXPECT_FALSE(avance.booCancelarPulsado);
    EXPECT_TRUE(avance.isVisible());
    avance.Descargar(false);
}

// Clear also makes the window count as not open, even though it was shown before. From then on a
// message is stored for the next opening instead of going to the label, as the "guardado" check
// shows.
TEST(Avance, ClearPutsBackTheInitialSettingsAndCountsTheWindowAsNotOpen) {
    F_AVANCE avance;
    avance.lngMaximo = 7;
    avance.lngIncremento = 3;
    avance.booAutoReverse = true;
    avance.booHabilitarCancelar = true;
    ASSERT_TRUE(testsupport::showAndWait(&avance));
    avance.Clear();
    EXPECT_EQ(avance.lngMinimo, 1);
    EXPECT_EQ(avance.lngMaximo, 100);
    EXPECT_EQ(avance.lngIncremento, 1);
    EXPECT_FALSE(avance.booAutoReverse);
    EXPECT_DOUBLE_EQ(avance.dblSegundos, 0.3);
    EXPECT_FALSE(avance.booMostrado());
    avance.strMensaje(QStringLiteral("guardado"));
    EXPECT_NE(avance.strTextoMensaje(), QStringLiteral("guardado"));
    avance.Descargar(false);
}

TEST(Avance, TheFacadeShowsItWithItsTitleAndCancelCaptionInBothLanguages) {
    prueba_servicios::Entorno entorno;
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* cancelar;
    };
    for (const Caso& c :
         {Caso{"C", "Procesando las declaraciones", "&Cancelar"}, Caso{"E", "Aitorpenak prozesatzen", "&Utzi"}}) {
        auto ges = entorno.Facade(QLatin1String(c.idioma));
        ASSERT_TRUE(ges);
        // The facade owns this window, so the reference is good only while ges lives, that is, for
        // one turn of the loop.
        F_AVANCE& avance = *ges->frmAvance;
        avance.lngIncremento = 1;
        avance.lngMaximo = 10000;
        avance.lngMinimo = 1;
        avance.booAutoReverse = true;
        avance.booAutoIncremento = true;
        avance.strMensaje(QString());
        ges->MostrarFormularioAvance();
        // MostrarFormularioAvance returns without waiting because the window is not modal. The
        // wait makes sure it is on screen before it is checked and captured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&avance));
        EXPECT_FALSE(avance.isModal());
        EXPECT_TRUE(avance.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(avance.strTextoTitulo(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(prueba_servicios::Control<QPushButton>(&avance, QStringLiteral("cmdCancelar"))->text(),
                  QString::fromUtf8(c.cancelar));
        avance.Avanzar(QStringLiteral("Núñez, Íñigo"));
        prueba_servicios::Capturar(&avance, QStringLiteral("F_AVANCE_") + QLatin1String(c.idioma));
        // The fill has to reach the maximum even while the window's own timer is set to advance
        // the bar with restart on.
        avance.Descargar(true);
        EXPECT_EQ(avance.lngValor(), 10000);
    }
}

}  // namespace

namespace {

// The notice hides the progress window while it is open and shows it again afterwards. Hidden is
// not closed: booMostrado, the value and the message survive, so the work can go on advancing the
// same bar.
TEST(Avance, HiddenForTheNoticeItStaysOpenWithItsBar) {
    prueba_servicios::Entorno entorno;
    auto ges = entorno.Facade();
    ASSERT_TRUE(ges);
    F_AVANCE& avance = *ges->frmAvance;
    avance.lngMaximo = 10;
    ges->MostrarFormularioAvance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&avance));
    avance.Avanzar(QStringLiteral("primera"));
    bool ocultaDurante = false;
    // Registered first because the notice blocks until it is closed. Visibility must be read
    // inside the handler, as the progress window is back by the time the call returns.
    prueba_servicios::AlAbrirModal([&](QDialog* d) {
        ocultaDurante = !avance.isVisible();
        QTest::mouseClick(prueba_servicios::Control<QPushButton>(d, QStringLiteral("Cmd"), 2), Qt::LeftButton);
    });
    // The notice is given its facade before it is shown.
    ges->frmAvisoCartaPago->objGesPresentacion = ges.get();
    ges->MostrarFormularioAvisoCartaPago(&avance);
    EXPECT_TRUE(ocultaDurante);
    EXPECT_TRUE(avance.isVisible());
    EXPECT_TRUE(avance.booMostrado());
    EXPECT_EQ(avance.lngValor(), 2);
    EXPECT_EQ(avance.strTextoMensaje(), QStringLiteral("primera"));
    avance.Avanzar(F_AVANCE::kSinCambio);
    // From the 2 reached before the notice to 3, which shows that advances still count after the
    // window was hidden.
    EXPECT_EQ(avance.lngValor(), 3);
    avance.Descargar(false);
}

}  // namespace
