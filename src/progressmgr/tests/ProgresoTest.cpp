// The progress window driven offscreen through its manager, as the print
// module drives it.
#include "progressmgr/clsGestorProgreso.h"
#include "progressmgr/frmProgreso.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/testing/RevisionVentanas.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QThread>

using platform::ControlAdapter;
using platform::Currency;
using platform::MessageAnswer;
using platform::ScopedMessageRecorder;
using progressmgr::clsGestorProgreso;

namespace {

// The literals hold accents and "ñ" as UTF-8 bytes, so they are decoded as such whatever the
// system's own code page.
QString q(const char* t) { return QString::fromUtf8(t); }
// Whole percentages: pct(45) is 45 %. Fractions go through Currency::fromUnits, as 12.5 does
// further down.
Currency pct(std::int64_t n) { return Currency::fromInteger(n); }

// As the print module sets it up before a run.
void preparar(clsGestorProgreso& g, const char* idioma = "C") {
    // The texts, the icon and the starting percentage are handed over before Mostrar, so the
    // window is complete when it first appears. The default language "C" gives the "&Cancelar"
    // caption.
    g.strIdioma(q(idioma));
    g.strTituloProceso(q("KVO"));
    g.strIconoAplicacion(QStringLiteral(RD_PROGRAM_DIR "/ModImp/kvo.ico"));
    g.strMensajeCancelacion(q("¿Está Vd. seguro que desea cancelar el proceso?"));
    // A default Currency is zero, the percentage at which bar and text are both hidden.
    g.curProgreso(Currency());
    g.Mostrar();
}

// The adapter may have no width to give. The -1 then fails the comparison, since no width or
// position expected in these tests is negative.
int anchoTwips(const QWidget* w) { return ControlAdapter::width(w).value_or(-1); }
int izquierdaTwips(const QWidget* w) { return ControlAdapter::left(w).value_or(-1); }

}  // namespace

TEST(Progreso, ShownAsAPrintRunSetsItUp) {
    ScopedMessageRecorder cajas;
    clsGestorProgreso g;
    auto* f = g.frmVentana();
    // Asking the manager for its window must not show it; that is left to Mostrar.
    EXPECT_FALSE(f->isVisible());
    preparar(g);
    ASSERT_TRUE(testsupport::showAndWait(f));
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->parentWidget(), nullptr);
    EXPECT_TRUE(f->windowFlags() & Qt::Tool);  // not in the task bar
    EXPECT_EQ(f->windowTitle(), q("KVO"));
    EXPECT_FALSE(f->windowIcon().isNull());
    // The expected size goes through the same conversion as the window, so the check holds at
    // other screen scales. At 96 dpi a pixel is 15 twips, which makes it 349 by 148 pixels.
    EXPECT_EQ(f->size(), QSize(ControlAdapter::pixelsFromTwips(5235), ControlAdapter::pixelsFromTwips(2220)));
    EXPECT_EQ(f->cmdCancelar()->text(), q("&Cancelar"));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    g.strProcesoEnCurso(q("Comprobando el formato de los registros ..."));
    g.strProcesoGeneral(q("Procesando la declaración 3"));
    g.curProgreso(pct(45));
    EXPECT_EQ(f->lblProceso()->text(), q("Comprobando el formato de los registros ..."));
    EXPECT_EQ(f->lblProcesoGeneral()->text(), q("Procesando la declaración 3"));
    testsupport::revisarVentana(*f, QStringLiteral("capturas"), QStringLiteral("frmProgreso_C"));
    // At 45 % the text sits over the filled part; at 4 % the bar is too short for that and the
    // text stays at its left edge. The second picture keeps this other layout on record.
    g.curProgreso(pct(4));
    f->grab().save(QStringLiteral(RD_TEST_BINARY_DIR "/frmProgreso_4.png"));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(Progreso, ShownInEuskeraItsCaptionsFitAndCancelIsInEuskera) {
    ScopedMessageRecorder cajas;
    clsGestorProgreso g;
    auto* f = g.frmVentana();
    preparar(g, "E");
    // The labels are filled before the window is examined, so that the captions measured are the
    // ones in Euskera.
    g.strProcesoEnCurso(q("Erregistroen formatua egiaztatzen ..."));
    g.strProcesoGeneral(q("3. aitorpena prozesatzen"));
    g.curProgreso(pct(45));
    testsupport::revisarVentana(*f, QStringLiteral("capturas"), QStringLiteral("frmProgreso_E"));
    EXPECT_EQ(f->cmdCancelar()->text(), q("&Ezeztatu"));
    EXPECT_TRUE(cajas.requests().empty());
}

namespace {

// Counts the paints a widget receives.
class ContadorPinturas : public QObject {
public:
    // The counter is not a child of the widget and does not own it. It lives on the test's stack,
    // and Qt no longer calls a filter object that has been destroyed.
    explicit ContadorPinturas(QWidget* w) { w->installEventFilter(this); }
    // Returning false lets the event go on to the widget; true would swallow it and the widget
    // would never be painted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
    int n = 0;
};

}  // namespace

// A run that keeps its thread busy still sees each change painted: at once
// when the last paint is a frame old, and in any case by the next turn of
// the event loop. Nothing is left unpainted.
TEST(Progreso, EveryChangeIsPaintedAtOnceAfterAFrameAndByTheEventLoopAnyway) {
    ScopedMessageRecorder cajas;
    clsGestorProgreso g;
    auto* f = g.frmVentana();
    preparar(g);
    ASSERT_TRUE(testsupport::showAndWait(f));
    // The counters are attached after the window is up, so its first paints are not counted and
    // the exact count of 1 below holds.
    ContadorPinturas proceso(f->lblProceso());
    // At 0 % the bar itself is hidden, so the paints are counted on the widget that contains it.
    ContadorPinturas marco(f->lblProgreso()->parentWidget());

    // A frame after the last paint: painted before the call returns.
    QThread::msleep(40);
    // No event loop runs between this call and the check, so a count of 1 can only come from a
    // paint made inside the call.
    g.strProcesoEnCurso(q("Generando el código de barras ..."));
    EXPECT_EQ(proceso.n, 1);
    QThread::msleep(40);
    g.curProgreso(pct(30));
    EXPECT_GE(marco.n, 1);

    // Changes in quick succession: each is on the screen once the event
    // loop has run, whether or not it was painted at once.
    for (int i = 1; i <= 20; ++i) {
        // The count only grows, so each turn compares with its own starting value. More than one
        // paint per change is allowed.
        const int antes = proceso.n;
        g.strProcesoEnCurso(q("Paso %1").arg(i));
        g.curProgreso(pct(30 + i));
        QCoreApplication::processEvents();
        EXPECT_GT(proceso.n, antes) << i;
    }
    // The last turn wrote 30 + 20.
    EXPECT_EQ(g.curProgreso(), pct(50));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(Progreso, PercentagesDrawTheBarAndPlaceTheText) {
    ScopedMessageRecorder cajas;
    clsGestorProgreso g;
    preparar(g);
    auto* f = g.frmVentana();
    ASSERT_TRUE(testsupport::showAndWait(f));
    QLabel* barra = f->lblProgreso();
    QLabel* texto = f->lblPorcentajeProgreso();
    const int W = clsGestorProgreso::kAnchoBarra;
    // Widgets sit on whole pixels, so an expected measure is taken to pixels and back before
    // comparing; a length that is not a whole number of pixels would otherwise differ by the
    // rounding.
    auto twipsDe = [](double t) {
        return ControlAdapter::twipsFromPixels(ControlAdapter::pixelsFromTwips(std::llround(t)));
    };

    g.curProgreso(Currency());
    EXPECT_FALSE(barra->isVisible());
    EXPECT_FALSE(texto->isVisible());
    EXPECT_EQ(izquierdaTwips(texto), twipsDe(60));
    EXPECT_EQ(g.curProgreso(), Currency());

    g.curProgreso(pct(5));
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(anchoTwips(barra), twipsDe(5.0 * W / 100));
    EXPECT_EQ(texto->text(), q("5%"));
    EXPECT_EQ(izquierdaTwips(texto), twipsDe(60));  // at the bar's left edge
    // The number is above the largest signed 32-bit value, hence the cast.
    EXPECT_EQ(texto->palette().color(QPalette::Window),
              ControlAdapter::colorFromNumber(static_cast<std::int32_t>(0x80000004)));

    // The layout changes between 5 and 6: from here the text has a blue background and is centred
    // over the filled part.
    g.curProgreso(pct(6));
    EXPECT_EQ(texto->text(), q("6%"));
    EXPECT_EQ(texto->palette().color(QPalette::Window), QColor(0, 0, 255));
    const int centro6 = barra->x() + barra->width() / 2;  // centred over the filled part
    // Both centres come from integer halves, so an odd width can shift them by one pixel.
    EXPECT_LE(std::abs(texto->x() + texto->width() / 2 - centro6), 1);

    // Anything above 100 is held at 100: 150 fills the bar, reads "100%" and is given back as 100,
    // not 150.
    for (std::int64_t p : {100, 150}) {
        SCOPED_TRACE(p);
        g.curProgreso(pct(p));
        EXPECT_EQ(anchoTwips(barra), twipsDe(W));
        EXPECT_EQ(texto->text(), q("100%"));
        // The bar starts at 60 twips, so its middle lies half its width further on.
        const int centro = ControlAdapter::pixelsFromTwips(60 + W / 2);
        EXPECT_LE(std::abs(texto->x() + texto->width() / 2 - centro), 1);
        EXPECT_EQ(g.curProgreso(), pct(100));
    }

    g.curProgreso(pct(50));
    EXPECT_EQ(g.curProgreso(), pct(50));
    // The print module reads, adds its step and writes back.
    for (int i = 0; i < 3; ++i) g.curProgreso(g.curProgreso() + pct(15));
    // 50 and three steps of 15. The value read must be the one written, or the steps would drift.
    EXPECT_EQ(g.curProgreso(), pct(95));
    g.curProgreso(Currency::fromUnits(125000));  // 12.5
    // The decimal sign may follow the system's regional settings, so both are accepted.
    EXPECT_TRUE(texto->text() == q("12.5%") || texto->text() == q("12,5%")) << texto->text().toStdString();
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(Progreso, CancelCaptionByLanguage) {
    struct Case {
        const char* idioma;
        const char* caption;
    };
    // Case and surrounding blanks do not matter for "C"; any of the other codes tried, the empty
    // one and the unknown "X" included, gives the caption in Euskera.
    const Case cases[] = {{"C", "&Cancelar"}, {"c", "&Cancelar"}, {" c ", "&Cancelar"},
                          {"E", "&Ezeztatu"}, {"", "&Ezeztatu"},  {"X", "&Ezeztatu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idioma);
        clsGestorProgreso g;
        preparar(g, c.idioma);
        EXPECT_EQ(g.frmVentana()->cmdCancelar()->text(), q(c.caption));
    }
}

TEST(Progreso, CancelAsksAndOnlyYesCancels) {
    ScopedMessageRecorder cajas;
    clsGestorProgreso g;
    preparar(g);
    auto* f = g.frmVentana();
    ASSERT_TRUE(testsupport::showAndWait(f));

    // The answer is scripted first because the question is put and answered inside click().
    cajas.script(MessageAnswer::No);
    f->cmdCancelar()->click();
    // An ASSERT, because front() needs at least one request.
    ASSERT_EQ(cajas.requests().size(), 1u);
    const auto& pregunta = cajas.requests().front();
    EXPECT_EQ(pregunta.kind, platform::MessageKind::Question);
    EXPECT_EQ(pregunta.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(pregunta.title, q("KVO"));
    EXPECT_EQ(pregunta.text, q("¿Está Vd. seguro que desea cancelar el proceso?"));
    EXPECT_FALSE(g.booCancelado());

    cajas.script(MessageAnswer::Yes);
    f->cmdCancelar()->click();
    EXPECT_TRUE(g.booCancelado());
    EXPECT_TRUE(f->isVisible());  // the window never stops anything by itself
}

TEST(Progreso, TheCloseBoxAsksTooAndReleasingClosesWithoutAsking) {
    ScopedMessageRecorder cajas;
    {
        clsGestorProgreso g;
        preparar(g);
        auto* f = g.frmVentana();
        ASSERT_TRUE(testsupport::showAndWait(f));
        // A "No" must keep the window open, and a "Yes" must both close it and mark the run as
        // cancelled.
        cajas.script(MessageAnswer::No);
        f->close();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(g.booCancelado());
        cajas.script(MessageAnswer::Yes);
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(g.booCancelado());
        EXPECT_EQ(cajas.requests().size(), 2u);
    }
    // Drops the two questions above, so that the last check counts only what the second block
    // causes.
    cajas.clear();
    {
        clsGestorProgreso g;
        preparar(g);
        ASSERT_TRUE(testsupport::showAndWait(g.frmVentana()));
        // Shows that the wait cursor was set, without which its absence at the end would prove
        // nothing.
        ASSERT_TRUE(QApplication::overrideCursor());
    }
    // The manager went out of scope with its window still open, so its destruction has closed the
    // window and no question was asked.
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the pointer is back to normal
}

TEST(Progreso, AnIconThatCannotBeLoadedLeavesTheIcon) {
    clsGestorProgreso g;
    preparar(g);
    // The key identifies the icon's contents, so an equal key afterwards means the icon was not
    // replaced.
    const qint64 antes = g.frmVentana()->windowIcon().cacheKey();
    g.strIconoAplicacion(q("/no/existe/kvo.ico"));
    EXPECT_EQ(g.frmVentana()->windowIcon().cacheKey(), antes);
}

// The window shows the caller's icon when it was given one, and the
// style's own when it shows without.
TEST(Progreso, ItShowsItsCallersIconOrElseTheStylesOwn) {
    const QImage propio = QIcon(QPixmap(QStringLiteral(RD_PROGRAM_DIR "/ModImp/kvo.ico"))).pixmap(16, 16).toImage();
    const QImage delEstilo =
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16).toImage();
    // If the file did not load, or both icons looked alike, the loop could not tell which one is
    // shown.
    ASSERT_FALSE(propio.isNull());
    ASSERT_NE(propio, delEstilo);
    for (const bool conIcono : {true, false}) {
        clsGestorProgreso g;
        g.strIdioma(q("C"));
        if (conIcono) g.strIconoAplicacion(QStringLiteral(RD_PROGRAM_DIR "/ModImp/kvo.ico"));
        g.Mostrar();
        ASSERT_TRUE(testsupport::showAndWait(g.frmVentana()));
        // Both sides are rendered at 16 by 16, so the images can be compared pixel by pixel.
        EXPECT_EQ(g.frmVentana()->windowIcon().pixmap(16, 16).toImage(), conIcono ? propio : delEstilo) << conIcono;
    }
}
