// The two backup file dialogs, driven as a person would, in both languages.
#include "backupmgr/F_ELEGIR.h"
#include "backupmgr/F_GUARDAR.h"
#include "backupmgr/ListaCarpetas.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowFrame.h"
#include "common/testing/WidgetTest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace backupmgr_tests {
namespace {

using backupmgr::F_ELEGIR;
using backupmgr::F_GUARDAR;

// Gives each test its own temporary folder with one subfolder, three backups and a text file;
// QTemporaryDir removes it with the fixture. Tests may therefore add files without disturbing one
// another.
class DialogosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message record outlives a dialog, so it is emptied here for the tests that count
        // requests.
        mensajes().clear();
        carpeta_ = dir_.path() + QStringLiteral("/Copias");
        ASSERT_TRUE(QDir().mkpath(carpeta_ + QStringLiteral("/Anteriores")));
        // The extensions differ in case and one file is no backup, so that the list tests can tell
        // a filter that ignores case from one that does not.
        for (const char* f : {"enero.KVO", "Febrero.kvo", "notas.txt", "marzo.KVO"})
            ASSERT_TRUE(escribir(carpeta_ + QLatin1Char('/') + QString::fromLatin1(f), "x"));
    }
    QTemporaryDir dir_;
    QString carpeta_;
};

TEST_F(DialogosTest, GuardarOpensInTheFolderWithTheNameAndForcesTheExtension) {
    F_GUARDAR d;
    // Folder and name are given before the dialog is shown; the checks below find both already in
    // the controls.
    d.strPathDefecto = carpeta_;
    d.strArchivoDefecto = QStringLiteral("Copia Seguridad 560 2005");
    ASSERT_TRUE(testsupport::showAndWait(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
    EXPECT_EQ(d.Carpeta->Path(), carpeta_);
    EXPECT_EQ(d.txtArchivo->text(), QStringLiteral("Copia Seguridad 560 2005"));
    EXPECT_EQ(d.cmd[0]->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(d.cmd[1]->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    // The design's client area, widened by what its caption lacks in a
    // title bar; the folder list takes the extra width, the buttons keep to
    // the right.
    QCoreApplication::processEvents();
    EXPECT_GE(d.frameGeometry().width(), platform::titleBarWidth(d.windowTitle()));
    // How much wider the client area is than its design. At 96 dpi, 15 twips make a pixel, so 5565
    // twips are 371 pixels; a width of 400 would give 29 extra, a folder list of 243 + 29 = 272
    // and a button at 272 + 29 = 301. The gap between list and button so stays the same, and the
    // height does not change.
    const int extra = d.width() - platform::ControlAdapter::pixelsFromTwips(5565);
    EXPECT_GT(extra, 0) << "client area";
    EXPECT_EQ(d.Carpeta->width(), platform::ControlAdapter::pixelsFromTwips(3645) + extra);
    EXPECT_EQ(d.cmd[0]->x(), platform::ControlAdapter::pixelsFromTwips(4080) + extra);
    EXPECT_EQ(d.height(), platform::ControlAdapter::pixelsFromTwips(3720));
    // Matched by its ending, so whatever the list may put before the folder's name does not
    // matter.
    EXPECT_TRUE(d.Carpeta->findItems(QStringLiteral("Anteriores"), Qt::MatchEndsWith).size() == 1);
    ASSERT_TRUE(guardarImagen(&d, QStringLiteral("F_GUARDAR")));

    // Blanks alone do not count as a name, so Accept is disabled while nothing else is typed.
    d.txtArchivo->setText(QStringLiteral("   "));
    EXPECT_FALSE(d.cmd[0]->isEnabled());
    // Checks two rules at once: the outer blanks go, and the typed extension is replaced, so the
    // result ends in copia.KVO.
    d.txtArchivo->setText(QStringLiteral(" copia.bak "));
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    d.cmd[0]->click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.strArchivoEscogido(), carpeta_ + QStringLiteral("/copia.KVO"));
}

// A folder and a name are both present here, so an empty result can only come from the cancel and
// not from missing input.
TEST_F(DialogosTest, GuardarCancelledChoosesNothing) {
    F_GUARDAR d;
    d.strPathDefecto = carpeta_;
    d.strArchivoDefecto = QStringLiteral("x");
    ASSERT_TRUE(testsupport::showAndWait(&d));
    d.cmd[1]->click();
    EXPECT_FALSE(d.booAceptar);
    EXPECT_EQ(d.strArchivoEscogido(), QString());
}

TEST_F(DialogosTest, GuardarInEuskera) {
    F_GUARDAR d;
    d.strIdioma = QStringLiteral("E");
    d.strPathDefecto = carpeta_;
    // No default name was given, which is what leaves Accept disabled below.
    ASSERT_TRUE(testsupport::showAndWait(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena"));
    EXPECT_EQ(d.cmd[0]->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(d.cmd[1]->text(), QStringLiteral("&Ezeztatu"));
    EXPECT_FALSE(d.cmd[0]->isEnabled()) << "no default name";
    ASSERT_TRUE(guardarImagen(&d, QStringLiteral("F_GUARDAR_eus")));
}

TEST_F(DialogosTest, NameComposition) {
    struct Caso {
        const char* carpeta;
        const char* nombre;
        const char* ruta;
    };
    // The name is cut at its first dot before .KVO is added, so "a.b.c" gives a.KVO and not
    // a.b.KVO. A folder that ends in a slash gets no second one, and an empty folder gets none at
    // all. An empty name gives the folder and its slash with no extension.
    for (const Caso& c : {Caso{"/c", "Copia Seguridad 560 2005", "/c/Copia Seguridad 560 2005.KVO"},
                          Caso{"/c/", "copia.bak", "/c/copia.KVO"}, Caso{"/c", "a.b.c", "/c/a.KVO"},
                          Caso{"", "copia", "copia.KVO"}, Caso{"/c", "", "/c/"}})
        EXPECT_EQ(F_GUARDAR::strComponerNombreFichero(QString::fromUtf8(c.carpeta), QString::fromUtf8(c.nombre)),
                  QString::fromUtf8(c.ruta));
    // Blanks around the name and before the folder are dropped, but the one after the folder
    // stays, since it ends up inside the path. The extension is kept as it is, unlike in the save
    // dialog.
    EXPECT_EQ(F_ELEGIR::strNombreFicheroElegido(QStringLiteral(" /c "), QStringLiteral(" a.KVO ")),
              QStringLiteral("/c /a.KVO"));
    EXPECT_EQ(F_ELEGIR::strNombreFicheroElegido(QStringLiteral("/c/"), QStringLiteral("a.KVO")),
              QStringLiteral("/c/a.KVO"));
    // With both parts empty the result is empty too, not a lone slash.
    EXPECT_EQ(F_ELEGIR::strNombreFicheroElegido(QString(), QString()), QString());
}

// Returns the item texts in display order, so the comparisons below check the sorting as well as
// the contents.
QStringList nombres(const QListWidget* lista) {
    QStringList n;
    for (int i = 0; i < lista->count(); ++i) n << lista->item(i)->text();
    return n;
}

TEST_F(DialogosTest, ElegirListsOnlyBackupsAndWaitsForAClick) {
    F_ELEGIR d;
    d.strPathDefecto = carpeta_;
    // The pattern comes first, then its Spanish and Basque descriptions; the dialog shows the one
    // for its language with the pattern in brackets.
    d.AddExtension(QStringLiteral("*.KVO"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    ASSERT_TRUE(testsupport::showAndWait(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
    // One entry was added above; the dialog supplies the entry for all files itself and puts it
    // last.
    ASSERT_EQ(d.cboExtension->count(), 2);
    EXPECT_EQ(d.cboExtension->itemText(0), QStringLiteral("Copia de seguridad (*.KVO)"));
    EXPECT_EQ(d.cboExtension->itemText(1), QStringLiteral("Todos los archivos (*.*)"));
    EXPECT_EQ(d.cboExtension->currentIndex(), 0);
    // Febrero.kvo passes the *.KVO filter, and it stands between enero and marzo: both filter and
    // order ignore case. An order by character code would put the capital F first.
    EXPECT_EQ(nombres(d.Archivo), (QStringList{"enero.KVO", "Febrero.kvo", "marzo.KVO"}));
    EXPECT_FALSE(d.cmd[0]->isEnabled());
    // Changing the filter alone has to refill the list; notas.txt appears now and is gone again
    // after the switch back.
    d.cboExtension->setCurrentIndex(1);
    EXPECT_EQ(nombres(d.Archivo), (QStringList{"enero.KVO", "Febrero.kvo", "marzo.KVO", "notas.txt"}));
    d.cboExtension->setCurrentIndex(0);
    QListWidgetItem* marzo = d.Archivo->findItems(QStringLiteral("marzo.KVO"), Qt::MatchExactly).first();
    d.Archivo->setCurrentItem(marzo);
    // Making an item current does not emit itemClicked in Qt, so the signal is sent by hand, and
    // Accept is enabled after it.
    emit d.Archivo->itemClicked(marzo);
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    ASSERT_TRUE(guardarImagen(&d, QStringLiteral("F_ELEGIR")));

    // The answer must be queued before the click, because the question is asked while the click is
    // being handled.
    mensajes().script(platform::MessageAnswer::Yes);
    d.cmd[0]->click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(d.strArchivoEscogido(), carpeta_ + QStringLiteral("/marzo.KVO"));
    // Exactly one question is expected, asked under the dialog's own caption.
    ASSERT_EQ(mensajes().requests().size(), 1u);
    EXPECT_EQ(mensajes().requests()[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(mensajes().requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(mensajes().requests()[0].title, d.windowTitle());
    EXPECT_EQ(
        mensajes().requests()[0].text,
        QStringLiteral("Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este "
                       "momento , siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"));
}

// The folder the backups were made in may be gone (a removed medium, a
// renamed folder): the dialogs open on the nearest folder above it, with
// their caption and buttons, and Accept waits for a file.
TEST_F(DialogosTest, AFolderThatIsGoneOpensTheNearestOneAboveIt) {
    // Two levels are missing, so the search has to climb more than one step before it reaches
    // carpeta_.
    const QString ida = carpeta_ + QStringLiteral("/Borrada/Tambien");
    {
        // Each dialog has its own block, so the first is destroyed before the second is shown.
        F_ELEGIR d;
        d.strPathDefecto = ida;
        d.AddExtension(QStringLiteral("*.KVO"), QStringLiteral("Copia de seguridad"),
                       QStringLiteral("Segurtasun  kopia"));
        ASSERT_TRUE(testsupport::showAndWait(&d));
        // Falling back to another folder is silent; if a message does appear, its text is printed
        // with the failure.
        EXPECT_TRUE(mensajes().requests().empty()) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
        EXPECT_EQ(d.cmd[0]->text(), QStringLiteral("&Aceptar"));
        EXPECT_EQ(d.cmd[1]->text(), QStringLiteral("&Cancelar"));
        EXPECT_FALSE(d.cmd[0]->isEnabled());
        EXPECT_EQ(d.Carpeta->Path(), carpeta_);
        // The file list follows the folder actually opened, not the one asked for.
        EXPECT_EQ(nombres(d.Archivo), (QStringList{"enero.KVO", "Febrero.kvo", "marzo.KVO"}));
        ASSERT_TRUE(guardarImagen(&d, QStringLiteral("F_ELEGIR_carpeta_ida")));
    }
    {
        F_GUARDAR d;
        d.strPathDefecto = ida;
        d.strArchivoDefecto = QStringLiteral("Copia Seguridad 560 2005");
        ASSERT_TRUE(testsupport::showAndWait(&d));
        // The record was not emptied between the blocks, so this still covers both dialogs.
        EXPECT_TRUE(mensajes().requests().empty());
        EXPECT_EQ(d.Carpeta->Path(), carpeta_);
        EXPECT_EQ(d.cmd[0]->text(), QStringLiteral("&Aceptar"));
    }
}

TEST_F(DialogosTest, ElegirAnsweredNoEndsAsACancel) {
    F_ELEGIR d;
    d.strPathDefecto = carpeta_;
    d.AddExtension(QStringLiteral("*.KVO"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    ASSERT_TRUE(testsupport::showAndWait(&d));
    // Row 0 is enero.KVO, by the order checked in the test above.
    QListWidgetItem* enero = d.Archivo->item(0);
    d.Archivo->setCurrentItem(enero);
    emit d.Archivo->itemClicked(enero);
    // Refusing the question closes the dialog as well: there is no return to the list, and the
    // file already picked is not reported.
    mensajes().script(platform::MessageAnswer::No);
    d.cmd[0]->click();
    EXPECT_FALSE(d.booAceptar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.strArchivoEscogido(), QString());
}

TEST_F(DialogosTest, ElegirInEuskeraKeepsTheTwoBlanks) {
    F_ELEGIR d;
    d.strIdioma = QStringLiteral("E");
    d.strPathDefecto = carpeta_;
    // The two blanks in the Basque description are intended and must reach the filter entry
    // unchanged; the question asked later spells the same words with one.
    d.AddExtension(QStringLiteral("*.KVO"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    ASSERT_TRUE(testsupport::showAndWait(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
    EXPECT_EQ(d.cboExtension->itemText(0), QStringLiteral("Segurtasun  kopia (*.KVO)"));
    EXPECT_EQ(d.cboExtension->itemText(1), QStringLiteral("Artxivo Guztiak (*.*)"));
    EXPECT_EQ(d.cmd[0]->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(d.cmd[1]->text(), QStringLiteral("&Ezeztatu"));
    QListWidgetItem* enero = d.Archivo->item(0);
    d.Archivo->setCurrentItem(enero);
    emit d.Archivo->itemClicked(enero);
    // The answer only lets the question finish; this test is about its Basque wording.
    mensajes().script(platform::MessageAnswer::No);
    d.cmd[0]->click();
    ASSERT_EQ(mensajes().requests().size(), 1u);
    EXPECT_EQ(mensajes().requests()[0].text,
              QStringLiteral("Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta "
                             "haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?"));
}

TEST_F(DialogosTest, AClickOnAFolderOpensIt) {
    F_ELEGIR d;
    d.strPathDefecto = carpeta_;
    d.AddExtension(QStringLiteral("*.KVO"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    ASSERT_TRUE(testsupport::showAndWait(&d));
    // Written after the dialog is shown, so the file can appear only if the folder is read when it
    // is opened.
    ASSERT_TRUE(escribir(carpeta_ + QStringLiteral("/Anteriores/viejo.KVO"), "x"));
    QListWidgetItem* sub = d.Carpeta->findItems(QStringLiteral("Anteriores"), Qt::MatchEndsWith).first();
    // A single click is enough to open a folder; no double click is sent.
    emit d.Carpeta->itemClicked(sub);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Carpeta->Path(), carpeta_ + QStringLiteral("/Anteriores"));
    // The new folder's files replace the earlier ones, and the filter still applies.
    EXPECT_EQ(nombres(d.Archivo), QStringList{QStringLiteral("viejo.KVO")});
}

}  // namespace
}  // namespace backupmgr_tests
