// Qt's own texts in the program's language: the standard buttons of the
// real message boxes and the text box's context menu, from the catalogues
// Qt ships.
#include "common/ctlTextBox.h"
#include "common/platform/QtTranslations.h"
#include "common/testing/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Reads the texts from a box that is never shown. The order is that of the list below, not of the
// flags or the platform's layout, so Retry | Cancel gives Cancel first. button() returns null for
// a button the box does not have, which skips it. Each call builds a new box and so sees the
// translation installed at that moment.
QStringList Botones(QMessageBox::StandardButtons botones) {
    QMessageBox caja;
    caja.setStandardButtons(botones);
    QStringList textos;
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No,
                                          QMessageBox::Retry, QMessageBox::Abort, QMessageBox::Ignore})
        if (QAbstractButton* boton = caja.button(b)) textos << boton->text();
    return textos;
}

// Opens the text box's context menu with an event sent straight to it and looks for the menu among
// the visible top-level windows. This relies on the event handler returning while the menu is
// still open; one that blocked until it closed would leave nothing to find.
QStringList MenuContextual() {
    ctlTextBox caja;
    caja.resize(200, 30);
    caja.show();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), caja.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&caja, &evento);
    QStringList textos;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || !menu->isVisible()) continue;
        // Qt puts the shortcut after a tab in the action's text, so "&Paste\tCtrl+V" is cut down
        // to "&Paste".
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) textos << a->text().section(u'\t', 0, 0);
        menu->close();
    }
    return textos;
}

class TraduccionesQt : public ::testing::Test {
protected:
    void SetUp() override {
        // scripts/setup.sh installs it: its absence is a broken set-up.
        ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm")))
            << "Qt's Castellano catalogue is missing (Debian package qt6-translations-l10n)";
    }
    // Translations belong to the whole application, so they are removed even after a failed test;
    // otherwise the next one would not start in English.
    void TearDown() override { platform::removeQtTranslations(); }
};

TEST_F(TraduccionesQt, TheStandardButtonsAndTheContextMenuReadInCastellano) {
    const QStringList ingles = Botones(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                                       QMessageBox::Retry | QMessageBox::Abort | QMessageBox::Ignore);
    // The English texts are checked first, so the Spanish ones further down can only come from the
    // installation.
    ASSERT_EQ(ingles, (QStringList{"OK", "Cancel", "&Yes", "&No", "Retry", "Abort", "Ignore"}));
    ASSERT_TRUE(MenuContextual().contains(QStringLiteral("&Paste")));

    EXPECT_EQ(platform::installQtTranslations({QStringLiteral("es")}), QStringLiteral("es"));
    const QStringList castellano = Botones(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                                           QMessageBox::Retry | QMessageBox::Abort | QMessageBox::Ignore);
    EXPECT_EQ(castellano, (QStringList{"Aceptar", "Cancelar", "&Sí", "&No", "Reintentar", "Interrumpir", "Ignorar"}));
    const QStringList menu = MenuContextual();
    EXPECT_TRUE(menu.contains(QStringLiteral("&Pegar"))) << menu.join(u',').toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("&Copiar"))) << menu.join(u',').toStdString();
    // The box still finds its translated paste entry and filters through it.
    {
        ctlTextBox caja;
        caja.strFormato(QStringLiteral("CODIGO"));
        caja.lngMaxLength(10);
        caja.resize(200, 30);
        caja.show();
        QGuiApplication::clipboard()->setText(QStringLiteral("4a5<6"));
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), caja.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&caja, &evento);
        // The paste entry is found by how its text begins, because a shortcut may follow the name.
        // Triggering it takes the same path as a user's click.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMenu*>(w);
            if (!m || !m->isVisible()) continue;
            for (QAction* a : m->actions())
                if (a->text().startsWith(QStringLiteral("&Pegar"))) a->trigger();
            m->close();
        }
        // "4a5<6" loses the letter and the "<" and keeps its digits. Three characters are well
        // under the limit of 10, so it is the format and not the length that shortens the text.
        EXPECT_EQ(caja.text(), QStringLiteral("456"));
    }

    // Asked again for the same language, the catalogue stays; removing it
    // gives English back.
    EXPECT_EQ(platform::installQtTranslations({QStringLiteral("es")}), QStringLiteral("es"));
    EXPECT_EQ(Botones(QMessageBox::Retry | QMessageBox::Cancel), (QStringList{"Cancelar", "Reintentar"}));
    platform::removeQtTranslations();
    EXPECT_EQ(Botones(QMessageBox::Retry | QMessageBox::Cancel), (QStringList{"Cancel", "Retry"}));
}

TEST_F(TraduccionesQt, EuskeraFallsBackToCastellanoWhereQtHasNoCatalogue) {
    // Qt ships no Euskera catalogue: a program in Euskera asks for "eu"
    // first and gets Castellano, which its users read; asked for "eu" alone,
    // nothing is installed and Qt's texts stay English.
    const bool hayEuskera =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_eu.qm"));
    // The list is in order of preference, and the call returns the language it really installed.
    EXPECT_EQ(platform::installQtTranslations({QStringLiteral("eu"), QStringLiteral("es")}),
              hayEuskera ? QStringLiteral("eu") : QStringLiteral("es"));
    if (!hayEuskera) {
        EXPECT_EQ(Botones(QMessageBox::Retry | QMessageBox::Cancel), (QStringList{"Cancelar", "Reintentar"}));
        // Castellano is still installed from the call above. A request that finds no catalogue
        // returns an empty name and also takes the old one away, which the English buttons below
        // confirm.
        EXPECT_EQ(platform::installQtTranslations({QStringLiteral("eu")}), QString());
        EXPECT_EQ(Botones(QMessageBox::Retry | QMessageBox::Cancel), (QStringList{"Cancel", "Retry"}));
    }
}

}  // namespace
