#include "common/platform/WindowFrame.h"
#include "common/testing/RevisionVentanas.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QShowEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::DialogFrame;

// A dialog that sizes itself to its captions when it is first shown, as
// the windows that load their screen definition then do.
class DialogoQueSeAjusta : public QDialog {
public:
    int anchoAlMostrar = 0;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (anchoAlMostrar > 0) resize(anchoAlMostrar, height());
    }
};

// Each frame gives the buttons it names and no other, and a fixed one a
// size the user cannot change, the size the window took when shown.
TEST(WindowFrame, EachFrameGivesItsButtonsAndItsSize) {
    const struct {
        DialogFrame marco;
        Qt::WindowType tipo;
        bool cierre;
        bool maximizar;
        bool fijo;
    } casos[] = {
        {DialogFrame::Fixed, Qt::Dialog, true, false, true},
        {DialogFrame::FixedWithoutClose, Qt::Dialog, false, false, true},
        {DialogFrame::Sizable, Qt::Dialog, true, false, false},
        {DialogFrame::SizableMaximisable, Qt::Dialog, true, true, false},
        {DialogFrame::Fixed, Qt::Tool, true, false, true},
        {DialogFrame::Sizable, Qt::Tool, true, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.marco) * 10 + (caso.tipo == Qt::Tool));
        DialogoQueSeAjusta d;
        if (caso.tipo == Qt::Tool) d.setWindowFlags(Qt::Tool | Qt::WindowMinMaxButtonsHint);
        d.setWindowTitle(QStringLiteral("Ventana"));
        d.resize(320, 120);
        d.anchoAlMostrar = 360;
        platform::setDialogFrame(d, caso.marco);
        ASSERT_TRUE(testsupport::showAndWait(&d));
        QCoreApplication::processEvents();
        const Qt::WindowFlags f = d.windowFlags();
        EXPECT_EQ(d.windowType(), caso.tipo);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), caso.maximizar);
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), caso.cierre);
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        EXPECT_EQ(d.width(), 360);
        EXPECT_EQ(d.minimumSize() == d.maximumSize(), caso.fijo);
        if (caso.fijo) {
            EXPECT_EQ(d.maximumSize(), d.size());
        }
        EXPECT_TRUE(testsupport::faltasDeMarco(d).isEmpty())
            << testsupport::faltasDeMarco(d).join(QStringLiteral("; ")).toStdString();
        // Hidden, a fixed window may be sized anew for its next opening.
        d.hide();
        d.resize(400, 150);
        EXPECT_EQ(d.size(), QSize(400, 150));
    }
}

// A dialog narrower than its title is widened to it when shown, whatever
// its frame, and a fixed one keeps that width.
TEST(WindowFrame, ADialogNarrowerThanItsTitleIsWidenedToIt) {
    const QString titulo = QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar");
    for (const DialogFrame marco : {DialogFrame::Fixed, DialogFrame::FixedWithoutClose, DialogFrame::Sizable}) {
        SCOPED_TRACE(static_cast<int>(marco));
        QDialog d;
        d.setWindowTitle(titulo);
        d.setFixedSize(200, 100);
        platform::setDialogFrame(d, marco);
        ASSERT_TRUE(testsupport::showAndWait(&d));
        QCoreApplication::processEvents();
        EXPECT_GE(d.frameGeometry().width(), platform::titleBarWidth(titulo));
        EXPECT_EQ(d.height(), 100);
        EXPECT_TRUE(testsupport::faltasDeMarco(d).isEmpty())
            << testsupport::faltasDeMarco(d).join(QStringLiteral("; ")).toStdString();
    }
}

// The window check finds what a user would see wrong in a dialog's title
// bar, each fault by itself.
TEST(WindowFrame, TheWindowCheckFindsEachFault) {
    const struct {
        const char* nombre;
        std::function<void(QDialog&)> preparar;
        const char* falta;
    } casos[] = {
        {"platform's own", [](QDialog&) {}, "frame left to the platform"},
        {"minimise",
         [](QDialog& d) {
             platform::setDialogFrame(d, DialogFrame::Sizable);
             d.setWindowFlags(d.windowFlags() | Qt::WindowMinimizeButtonHint);
         },
         "minimise button"},
        {"maximise on a fixed one",
         [](QDialog& d) {
             platform::setDialogFrame(d, DialogFrame::Fixed);
             d.setWindowFlags(d.windowFlags() | Qt::WindowMaximizeButtonHint);
         },
         "maximise button"},
        {"a long title on a window of its own frame",
         [](QDialog& d) {
             d.setWindowTitle(QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
         },
         "wider than the window"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QDialog d;
        d.setWindowTitle(QStringLiteral("Ok"));
        d.resize(300, 100);
        caso.preparar(d);
        ASSERT_TRUE(testsupport::showAndWait(&d));
        QCoreApplication::processEvents();
        const QString faltas = testsupport::faltasDeMarco(d).join(QStringLiteral("; "));
        EXPECT_TRUE(faltas.contains(QLatin1String(caso.falta))) << faltas.toStdString();
    }
}

// The title bar's room grows with its title, and holds more than the
// title in the application's own face.
TEST(WindowFrame, ATitleBarHoldsItsTitleAndItsButtons) {
    const QStringList titulos{QStringLiteral("A"), QStringLiteral("Veltranialdea"),
                              QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad")};
    int anterior = 0;
    for (const QString& t : titulos) {
        const int ancho = platform::titleBarWidth(t);
        EXPECT_GT(ancho, QFontMetrics(QApplication::font()).horizontalAdvance(t)) << t.toStdString();
        EXPECT_GT(ancho, anterior) << t.toStdString();
        anterior = ancho;
    }
}

}  // namespace
