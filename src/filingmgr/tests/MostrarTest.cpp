// The text and message viewer: the lines of a file and the messages added
// before it, in text and list style, printed on the "PDF" printer, and the
// facade showing the print module's error file in it.
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "common/testing/WidgetTest.h"
#include "filingmgr/F_MOSTRAR.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using filingmgr::F_MOSTRAR;
using prueba_servicios::Control;

// Shows F_MOSTRAR windows and follows their lines from source to screen to paper. The file name,
// the added messages and the style are set before the window is shown; after that colMensajes
// holds the messages followed by the lines of the file, and the text box or the list displays
// them. Printing is checked by capturing a PDF and reading its text back. The last test reaches
// the viewer through the facade, as a modal dialog.
QString Escribir(const prueba_servicios::Entorno& p_Entorno, const QString& p_strNombre, const QByteArray& p_Bytes) {
    const QString ruta = p_Entorno.temporal(p_strNombre);
    // Leaving the function destroys f, which flushes and closes it, so the bytes are on disk
    // before a viewer opens the path.
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(p_Bytes);
    return ruta;
}

TEST(Mostrar, TheLinesOfTheFileFollowTheMessagesAddedBeforeInBothStyles) {
    prueba_servicios::Entorno entorno;
    // CR LF, a lone CR, Windows-1252 ("ñ" is 0xF1) and no line end at the end.
    const QString fichero = Escribir(entorno, QStringLiteral("KVOERR.TXT"),
                                     QByteArray("00001 uno\r\n00002 Ca\xF1"
                                                "as\r00003 tres"));
    // A new viewer for each style, so neither pass sees the messages or the style of the other.
    for (bool lista : {false, true}) {
        F_MOSTRAR visor;
        visor.strFichero = fichero;
        visor.AddMensaje(QStringLiteral("antes"));
        if (lista)
            visor.EstiloLista();
        else
            visor.EstiloTexto();
        ASSERT_TRUE(testsupport::showAndWait(&visor));
        // One added message and three lines from the file. CR LF and a lone CR each end one line,
        // and the last line counts without any ending.
        const QStringList esperadas = {QStringLiteral("antes"), QStringLiteral("00001 uno"),
                                       QStringLiteral("00002 Cañas"), QStringLiteral("00003 tres")};
        EXPECT_EQ(visor.colMensajes, esperadas);
        auto* texto = Control<QPlainTextEdit>(&visor, QStringLiteral("txtMensajes"));
        auto* filas = Control<QListWidget>(&visor, QStringLiteral("lstMensajes"));
        // Both boxes exist in either style; the style decides which of them is visible.
        EXPECT_EQ(texto->isVisible(), !lista);
        EXPECT_EQ(filas->isVisible(), lista);
        if (lista) {
            ASSERT_EQ(filas->count(), 4);
            EXPECT_EQ(filas->item(2)->text(), QStringLiteral("00002 Cañas"));
        } else {
            // The text box ends every line with a line feed, the last one included, hence the
            // extra one after the join.
            EXPECT_EQ(texto->toPlainText(), esperadas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            EXPECT_TRUE(texto->isReadOnly());
            EXPECT_EQ(visor.windowTitle(), QString());
            prueba_servicios::Capturar(&visor, QStringLiteral("F_MOSTRAR"));
        }
        // Printed on the printer the list shows chosen, one line each.
        auto* impresoras = Control<QComboBox>(&visor, QStringLiteral("cboImpresoras"));
        impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
        // The capture is set up before the click. What it returns is called after printing to get
        // the PDF's path.
        const auto pdf = prueba_servicios::ImprimirEnPdf();
        QTest::mouseClick(Control<QPushButton>(&visor, QStringLiteral("cmd")), Qt::LeftButton);
        const QString impreso = prueba_servicios::TextoPdf(pdf());
        // Text taken from a PDF brings blank lines, page breaks and padding, which are dropped so
        // that the comparison is about the lines and their order.
        QStringList lineas;
        for (const QString& l : impreso.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty() && l.trimmed() != QStringLiteral("\f")) lineas << l.trimmed();
        EXPECT_EQ(lineas, esperadas) << impreso.toStdString();
    }
}

TEST(Mostrar, NoFileAndNoMessagesShowAnEmptyBoxAndPrintNothing) {
    prueba_servicios::Entorno entorno;
    // No name at all and a name with no file behind it must behave alike: no lines and no box.
    for (const QString& fichero : {QString(), entorno.temporal(QStringLiteral("no_existe.txt"))}) {
        platform::ScopedMessageRecorder cajas;
        F_MOSTRAR visor;
        visor.strFichero = fichero;
        ASSERT_TRUE(testsupport::showAndWait(&visor));
        EXPECT_TRUE(visor.colMensajes.isEmpty());
        EXPECT_TRUE(Control<QPlainTextEdit>(&visor, QStringLiteral("txtMensajes"))->toPlainText().isEmpty());
        const auto pdf = prueba_servicios::ImprimirEnPdf();
        visor.Imprimir();
        // An empty path means that no PDF was produced, so a print of nothing starts no job.
        EXPECT_TRUE(pdf().isEmpty());
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST(Mostrar, ALongFileKeepsEveryLineAndPrintsOnSeveralPages) {
    prueba_servicios::Entorno entorno;
    QStringList lineas;
    for (int i = 1; i <= 150; ++i)
        lineas << QStringLiteral("%1 línea del fichero de errores").arg(i, 5, 10, QLatin1Char('0'));
    const QString fichero = entorno.temporal(QStringLiteral("largo.txt"));
    ASSERT_TRUE(platform::writeTextLines(fichero, lineas));
    F_MOSTRAR visor;
    visor.strFichero = fichero;
    visor.EstiloLista();
    ASSERT_TRUE(testsupport::showAndWait(&visor));
    EXPECT_EQ(visor.colMensajes, lineas);
    const auto pdf = prueba_servicios::ImprimirEnPdf();
    visor.Imprimir();
    const QString impreso = pdf();
    // At least two and not an exact count, since the lines that fit on a page depend on font and
    // paper.
    EXPECT_GE(prueba_servicios::PaginasPdf(impreso), 2);
    const QString texto = prueba_servicios::TextoPdf(impreso);
    // The first and last lines show that nothing was cut at either end of the job.
    EXPECT_TRUE(texto.contains(QStringLiteral("00001 línea")));
    EXPECT_TRUE(texto.contains(QStringLiteral("00150 línea")));
}

TEST(Mostrar, ShrinkingTheWindowShrinksTheFrameAndBoxesAndMovesThePrintButton) {
    F_MOSTRAR visor;
    ASSERT_TRUE(testsupport::showAndWait(&visor));
    // A maximised window would not keep the size given next, so it is put in its normal state
    // first.
    visor.showNormal();
    visor.resize(platform::ControlAdapter::pixelsFromTwips(6045), platform::ControlAdapter::pixelsFromTwips(4710));
    // Resize events have to be handled before the sizes are read, or the starting measures would
    // be those of the old layout.
    QCoreApplication::processEvents();
    auto* marco = Control<QFrame>(&visor, QStringLiteral("fra"));
    auto* texto = Control<QPlainTextEdit>(&visor, QStringLiteral("txtMensajes"));
    auto* boton = Control<QPushButton>(&visor, QStringLiteral("cmd"));
    const QSize marcoAntes = marco->size();
    const QSize textoAntes = texto->size();
    const int botonAntes = boton->x();
    visor.resize(visor.width() - 60, visor.height() - 45);
    QCoreApplication::processEvents();
    // The frame follows the window pixel for pixel; the tolerance of 1 leaves room for rounding
    // between twips and pixels.
    EXPECT_NEAR(marco->width(), marcoAntes.width() - 60, 1);
    EXPECT_NEAR(marco->height(), marcoAntes.height() - 45, 1);
    EXPECT_NEAR(texto->width(), textoAntes.width() - 60, 1);
    // The button keeps its distance from the right edge, so it moves left by the width lost.
    EXPECT_NEAR(boton->x(), botonAntes - 60, 1);
}

TEST(Mostrar, TheFacadeShowsTheErrorFileModallyWithoutATitle) {
    prueba_servicios::Entorno entorno;
    auto ges = entorno.Facade();
    ASSERT_TRUE(ges);
    const QString fichero = Escribir(entorno, QStringLiteral("errores.txt"), QByteArray("00001 GRV Falta el NIF\r\n"));
    QString texto;
    // Starts false, so the test fails if no dialog ever opens and the callback does not run.
    bool modal = false;
    // Registered before the call below, which blocks while the dialog is open. The callback copies
    // what it needs and closes the dialog so that the call can return.
    prueba_servicios::AlAbrirModal([&](QDialog* d) {
        modal = d->isModal();
        texto = Control<QPlainTextEdit>(d, QStringLiteral("txtMensajes"))->toPlainText();
        EXPECT_EQ(d->windowTitle(), QString());
        d->close();
    });
    ges->booMostrarFichero(fichero);
    EXPECT_TRUE(modal);
    EXPECT_EQ(texto, QStringLiteral("00001 GRV Falta el NIF\n"));
}

}  // namespace
