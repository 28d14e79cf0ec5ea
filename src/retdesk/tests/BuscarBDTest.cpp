// The database-locating window: what "&Aceptar" takes and refuses, and
// the file dialog of "Examinar".
#include "retdesk/F_BUSCAR_BD.h"

#include "common/testing/GuionVentanas.h"

#include "common/testing/QStringPrinter.h"
#include "common/platform/MessageService.h"
#include "common/testing/WidgetTest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::GuionVentanas;

// Makes the missing folders first, because opening a file for writing does not create them. The
// ASSERT returns only from this helper: if the open fails, the test is marked as failed but the
// caller carries on. The single byte is no real database, so the tests depend on the path and not
// on the contents.
void crear(const QString& p_strRuta) {
    QDir().mkpath(QFileInfo(p_strRuta).path());
    QFile f(p_strRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(BuscarBD, AcceptsOnlyAnExistingFileOfTheExpectedName) {
    QTemporaryDir raiz;
    // This path is never created, so it serves both as the window's starting value and as the
    // missing file of the last case.
    const QString esperado = raiz.filePath("Renta2004/TD560_BDE.mdb");
    crear(raiz.filePath("Otra carpeta/td560_bde.MDB"));
    crear(raiz.filePath("Otra carpeta/TD560W04.mdb"));
    // A folder with a database extension: the path exists but is not a file. Its name is wrong
    // too, yet the expected message is the one about existence, which therefore comes before the
    // one about the name.
    QDir().mkpath(raiz.filePath("Una carpeta.mdb"));
    const struct {
        const char* nombre;
        QString escrito;
        bool aceptado;
        QString caja;
    } casos[] = {
        {"otro_caso_y_carpeta", raiz.filePath("Otra carpeta/td560_bde.MDB"), true, QString()},
        {"con_blancos", QStringLiteral("  ") + raiz.filePath("Otra carpeta/td560_bde.MDB") + QStringLiteral("  "), true,
         QString()},
        {"otro_nombre", raiz.filePath("Otra carpeta/TD560W04.mdb"), false,
         QStringLiteral("Nombre de Fichero incorrecto. 'TD560_BDE.MDB'")},
        {"vacio", QString(), false, QStringLiteral("No existe el fichero.")},
        {"carpeta", raiz.filePath("Una carpeta.mdb"), false, QStringLiteral("No existe el fichero.")},
        {"inexistente", esperado, false, QStringLiteral("No existe el fichero.")},
    };
    // A new recorder and window for each case keep the message count and the accepted flag from
    // carrying over.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder cajas;
        retdesk::F_BUSCAR_BD ventana;
        ventana.strBDE = esperado;
        ventana.strAplicacion = QStringLiteral("Modelo 560, 561");
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        ventana.Txt[0]->setText(c.escrito);
        ventana.Cmd[1]->click();
        EXPECT_EQ(ventana.booAceptado, c.aceptado);
        EXPECT_EQ(ventana.isVisible(), !c.aceptado);
        // An accepted text is kept exactly as typed: in "con_blancos" the two blanks at each end
        // do not prevent acceptance and stay in strBDE. A refusal leaves the starting path.
        EXPECT_EQ(ventana.strBDE, c.aceptado ? c.escrito : esperado);
        if (c.caja.isEmpty()) {
            EXPECT_TRUE(cajas.requests().empty());
        } else {
            // Must be an ASSERT, since the next lines read element 0.
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_EQ(cajas.requests()[0].title, ventana.windowTitle());
            EXPECT_EQ(cajas.requests()[0].text, c.caja);
            EXPECT_EQ(QApplication::focusWidget(), ventana.Txt[0]);
        }
    }
}

TEST(BuscarBD, CancelLeavesItNotAccepted) {
    platform::ScopedMessageRecorder cajas;
    retdesk::F_BUSCAR_BD ventana;
    ventana.strBDE = QStringLiteral("/tmp/TD560_BDE.mdb");
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    ventana.Cmd[2]->click();
    EXPECT_FALSE(ventana.booAceptado);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(ventana.result(), QDialog::Rejected);
}

TEST(BuscarBD, BrowsingPutsTheChosenFileInTheBox) {
    QTemporaryDir raiz;
    const QString elegido = raiz.filePath("TD560_BDE.MDB");
    crear(elegido);
    platform::ScopedMessageRecorder cajas;
    retdesk::F_BUSCAR_BD ventana;
    // Differs from the chosen file only in the case of its extension.
    ventana.strBDE = raiz.filePath("TD560_BDE.mdb");
    // Shown without its modality, so that the script answers only the
    // file dialog.
    ventana.setWindowModality(Qt::NonModal);
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    {
        // The script has to be ready before the click, which does not return until the dialog has
        // closed.
        GuionVentanas guion;
        guion.paso(QStringLiteral("CDialog"), [&](QWidget& v) {
            auto& dialogo = static_cast<QFileDialog&>(v);
            // The database filter is preselected and finds the name in
            // capitals too.
            EXPECT_EQ(dialogo.selectedNameFilter(), QStringLiteral("Archivos de Base de Datos (*.mdb)"));
            EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
            // What a person does: the name typed into the dialog's own box.
            auto* nombre = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr);
            nombre->setText(elegido);
            // QFileDialog declares accept as protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(&dialogo, "accept");
        });
        ventana.Cmd[0]->click();
    }
    EXPECT_EQ(ventana.Txt[0]->text(), elegido);
    // Browsing only fills the box; accepting still takes the other button.
    EXPECT_FALSE(ventana.booAceptado);
    {
        // Dismissing the second dialog must keep the path chosen in the first.
        GuionVentanas guion;
        guion.paso(QStringLiteral("CDialog"), [](QWidget& v) { QMetaObject::invokeMethod(&v, "reject"); });
        ventana.Cmd[0]->click();
    }
    EXPECT_EQ(ventana.Txt[0]->text(), elegido);
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(BuscarBD, TheFilterBecomesTheDialogsFilters) {
    // The text is read as pairs of label and pattern. "*.*" becomes "*", the label's own "(*.*)"
    // is not repeated, and the blank after "Datos" does not double.
    EXPECT_EQ(
        retdesk::F_BUSCAR_BD::colFiltrosDialogo(
            QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb")),
        (QStringList{QStringLiteral("Todos los archivos (*)"), QStringLiteral("Archivos de Base de Datos (*.mdb)")}));
    // A semicolon between patterns becomes a space, and a last label without a pattern is dropped.
    EXPECT_EQ(retdesk::F_BUSCAR_BD::colFiltrosDialogo(QStringLiteral("Bases|*.mdb;*.MDB|sin pareja")),
              (QStringList{QStringLiteral("Bases (*.mdb *.MDB)")}));
}

}  // namespace
