// The installation windows as they are drawn: each rendered offscreen to a
// PNG (in the test's binary folder, "capturas/") and every caption checked
// to fit its control, in both languages where the window has two.
#include "retdesk/F_RED.h"
#include "retdesk/F_RUTA_BD.h"
#include "retdesk/F_SELECDIRECT.h"

#include "common/platform/MessageService.h"
#include "common/testing/WidgetTest.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every label and button of the window whose caption is wider than the
// control (word-wrapped labels checked by their height). The chooser's
// current folder is a path of any length, shown as far as it fits (its
// tool tip holds it whole).
QStringList recortados(QWidget& p_Ventana) {
    QStringList fuera;
    for (QLabel* l : p_Ventana.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->isVisible() || l->objectName() == QLatin1String("lblCarpeta")) continue;
        const QFontMetrics fm(l->font());
        const QRect necesario = l->wordWrap() ? fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text())
                                              : fm.boundingRect(l->text());
        if (necesario.width() > l->contentsRect().width() || necesario.height() > l->contentsRect().height())
            fuera << l->objectName() + QStringLiteral(": ") + l->text();
    }
    for (QAbstractButton* b : p_Ventana.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        const int texto = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        // Room the style leaves for the text: the indicator of a check or
        // option button, the margins of a push button.
        int ocupado = 12;
        if (!qobject_cast<const QPushButton*>(b))
            ocupado = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
        if (texto + ocupado > b->width()) fuera << b->objectName() + QStringLiteral(": ") + b->text();
    }
    return fuera;
}

void capturar(QWidget& p_Ventana, const QString& p_strNombre) {
    testsupport::showAndWait(&p_Ventana);
    const QString carpeta = QStringLiteral(RD_TEST_BINARY_DIR "/capturas");
    QDir().mkpath(carpeta);
    const QPixmap imagen = p_Ventana.grab();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(carpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".png")));
    EXPECT_EQ(recortados(p_Ventana), QStringList()) << p_strNombre.toStdString();
}

TEST(VentanasInstalacion, TheInstallationTypeWindow) {
    retdesk::F_RED ventana;
    capturar(ventana, "F_RED");
    EXPECT_TRUE(ventana.optTipo[0]->isChecked());
    EXPECT_FALSE(ventana.optTipo[1]->isChecked());
    // No window frame: the window's own title bar carries the caption.
    EXPECT_TRUE(ventana.windowFlags() & Qt::FramelessWindowHint);
}

TEST(VentanasInstalacion, TheNetworkFolderWindow) {
    retdesk::F_RUTA_BD ventana;
    capturar(ventana, "F_RUTA_BD");
    EXPECT_TRUE(ventana.windowFlags() & Qt::FramelessWindowHint);
}

TEST(VentanasInstalacion, TheFolderChooserInBothLanguages) {
    platform::ScopedMessageRecorder cajas;
    QTemporaryDir raiz;
    QDir().mkpath(raiz.filePath("Datos compartidos de la asesoría"));
    QDir().mkpath(raiz.filePath("Renta 2005"));
    for (const char* idioma : {"C", "E"}) {
        retdesk::F_SELECDIRECT ventana;
        ventana.strIdioma = idioma;
        ventana.strArchivoDefecto = raiz.path();
        capturar(ventana, QStringLiteral("F_SELECDIRECT_") + idioma);
    }
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
