// The installation windows as they are drawn: each rendered offscreen to a
// PNG (in the test's binary folder, "capturas/"), every caption checked to
// fit its control and no access key shared, in both languages where the
// window has two (the first-run windows come before any is chosen).
#include "retdesk/F_RED.h"
#include "retdesk/F_RUTA_BD.h"
#include "retdesk/F_SELECDIRECT.h"

#include "common/testing/RevisionVentanas.h"

#include "common/platform/MessageService.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The chooser's current folder is a path of any length, shown as far as it
// fits (its tool tip holds it whole).
void capturar(QWidget& p_Ventana, const QString& p_strNombre) {
    testsupport::revisarVentana(p_Ventana, QStringLiteral("capturas"), p_strNombre, {QStringLiteral("lblCarpeta")});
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
