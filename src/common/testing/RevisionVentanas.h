#pragma once
// The checks every window gets as it is drawn: each caption fits its
// control, no two captions the keyboard reaches at once share an access
// key, and the window saved as a PNG in the test's binary folder.

#include "common/platform/ControlAdapter.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStringList>
#include <gtest/gtest.h>

#include <typeinfo>

namespace testsupport {

// The text a caption shows: "&&" is one "&", a single "&" marks the access
// key and is not drawn.
inline QString textoVisible(const QString& p_strTexto) {
    QString r;
    for (int i = 0; i < p_strTexto.size(); ++i) {
        if (p_strTexto[i] == QLatin1Char('&') && i + 1 < p_strTexto.size()) ++i;
        r += p_strTexto[i];
    }
    return r;
}

// Every visible label, button and frame title of the window whose caption
// does not fit the room its widget gives the text (labels: the contents
// rect, word-wrapped labels checked by their height too; buttons and frame
// titles: the rect the style draws their text in), and every entry of the
// menu bar that does not fit the bar. Labels named in p_colExcepciones
// (by name, or name and index: "lbl(0)") show a text of any length as far
// as it fits.
inline QStringList recortados(QWidget& p_Ventana, const QStringList& p_colExcepciones = {}) {
    QStringList fuera;
    for (QLabel* l : p_Ventana.findChildren<QLabel*>()) {
        const auto indice = platform::ControlAdapter::index(l);
        const QString conIndice = l->objectName() + (indice ? QStringLiteral("(%1)").arg(*indice) : QString());
        if (l->text().isEmpty() || !l->isVisible() || p_colExcepciones.contains(l->objectName()) ||
            p_colExcepciones.contains(conIndice))
            continue;
        const QFontMetrics fm(l->font());
        const QString texto = l->buddy() ? textoVisible(l->text()) : l->text();
        const QRect sitio = l->contentsRect();
        const QRect necesario = l->wordWrap() ? fm.boundingRect(sitio, Qt::TextWordWrap, texto)
                                              : fm.boundingRect(sitio, Qt::TextSingleLine, texto);
        if (necesario.width() > sitio.width() || necesario.height() > sitio.height())
            fuera << l->objectName() + QStringLiteral(": ") + l->text();
    }
    for (QAbstractButton* b : p_Ventana.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !b->isVisible()) continue;
        const QFontMetrics fm(b->font());
        const QString texto = textoVisible(b->text());
        QRect sitio;
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(p);
            opcion.text = p->text();
            sitio = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, p);
        } else if (auto* c = qobject_cast<QCheckBox*>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(c);
            opcion.text = c->text();
            sitio = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, c);
        } else if (auto* r = qobject_cast<QRadioButton*>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(r);
            opcion.text = r->text();
            sitio = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcion, r);
        } else {
            sitio = b->contentsRect();
        }
        // A push button of a class of its own draws its text itself, word
        // wrapped inside the style's rect.
        const bool ajusta = qobject_cast<QPushButton*>(b) && typeid(*b) != typeid(QPushButton);
        if (ajusta) sitio.adjust(1, 0, -1, 0);
        const QRect necesario =
            fm.boundingRect(sitio, Qt::TextShowMnemonic | (ajusta ? Qt::TextWordWrap : 0), b->text());
        const int ancho = ajusta ? necesario.width() : fm.horizontalAdvance(texto);
        if (ancho > sitio.width() || necesario.height() > sitio.height())
            fuera << b->objectName() + QStringLiteral(": ") + b->text();
    }
    for (QGroupBox* g : p_Ventana.findChildren<QGroupBox*>()) {
        if (g->title().isEmpty() || !g->isVisible()) continue;
        QStyleOptionGroupBox opcion;
        opcion.initFrom(g);
        opcion.text = g->title();
        opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opcion.lineWidth = 1;
        opcion.textAlignment = g->alignment();
        const QRect sitio = g->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, g);
        if (g->fontMetrics().horizontalAdvance(textoVisible(g->title())) > sitio.width() || sitio.right() > g->width())
            fuera << g->objectName() + QStringLiteral(": ") + g->title();
    }
    if (auto* principal = qobject_cast<QMainWindow*>(&p_Ventana)) {
        QMenuBar* barra = principal->menuBar();
        for (QAction* a : barra->actions()) {
            if (!a->isVisible()) continue;
            const QRect sitio = barra->actionGeometry(a);
            // An entry that does not fit goes behind the bar's extension
            // button: its geometry is then empty or past the bar's end.
            if (sitio.isEmpty() || sitio.right() > barra->width())
                fuera << a->objectName() + QStringLiteral(": ") + a->text();
        }
    }
    return fuera;
}

// The access key of a caption ("&Nuevo" is N), empty when it has none.
inline QString teclaAcceso(const QString& p_strTexto) {
    for (int i = 0; i + 1 < p_strTexto.size(); ++i) {
        if (p_strTexto[i] != QLatin1Char('&')) continue;
        if (p_strTexto[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return p_strTexto.mid(i + 1, 1).toUpper();
    }
    return QString();
}

// Pairs of captions that share one access key where the keyboard reaches
// both at once: the visible buttons, frame titles and labels with a buddy
// of the window, with, on a main window, the entries of its menu bar and
// the controls of its current child window only (Qt gives a child window
// that is not current no access keys); and the entries of each menu.
inline QStringList teclasRepetidas(QWidget& p_Ventana) {
    QStringList repetidas;
    const auto mirar = [&](const QString& p_strSitio, const QList<QPair<QString, QString>>& p_colCaptions) {
        QHash<QString, QString> vistas;
        for (const auto& [nombre, texto] : p_colCaptions) {
            const QString tecla = teclaAcceso(texto);
            if (tecla.isEmpty()) continue;
            if (vistas.contains(tecla))
                repetidas
                    << QStringLiteral("%1: Alt+%2 \"%3\" and \"%4\"").arg(p_strSitio, tecla, vistas[tecla], texto);
            else
                vistas.insert(tecla, texto);
        }
    };
    QWidget* alcance = &p_Ventana;
    QList<QPair<QString, QString>> captions;
    QList<QMenu*> menus;
    if (auto* principal = qobject_cast<QMainWindow*>(&p_Ventana)) {
        for (QAction* a : principal->menuBar()->actions()) {
            if (!a->isVisible()) continue;
            captions << qMakePair(a->objectName(), a->text());
            if (a->menu()) menus << a->menu();
        }
        alcance = nullptr;
        if (auto* area = qobject_cast<QMdiArea*>(principal->centralWidget()))
            if (QMdiSubWindow* actual = area->currentSubWindow()) alcance = actual->widget();
    }
    if (alcance) {
        for (QAbstractButton* b : alcance->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->window() == p_Ventana.window()) captions << qMakePair(b->objectName(), b->text());
        for (QGroupBox* g : alcance->findChildren<QGroupBox*>())
            if (g->isVisible() && g->window() == p_Ventana.window()) captions << qMakePair(g->objectName(), g->title());
        for (QLabel* l : alcance->findChildren<QLabel*>())
            if (l->isVisible() && l->buddy() && l->window() == p_Ventana.window())
                captions << qMakePair(l->objectName(), l->text());
        for (QMenu* m : alcance->findChildren<QMenu*>()) menus << m;
    }
    mirar(p_Ventana.objectName(), captions);
    for (int i = 0; i < menus.size(); ++i) {
        QList<QPair<QString, QString>> entradas;
        for (QAction* a : menus[i]->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            entradas << qMakePair(a->objectName(), a->text());
            if (a->menu() && !menus.contains(a->menu())) menus << a->menu();
        }
        mirar(p_Ventana.objectName() + QLatin1Char('/') + menus[i]->objectName(), entradas);
    }
    return repetidas;
}

// The window as it shows now: drawn to "<p_strCarpeta>/<p_strNombre>.png"
// in the test's binary folder and every caption fitting its control
// (p_colExcepciones as for recortados).
inline void capturarVentana(QWidget& p_Ventana, const QString& p_strCarpeta, const QString& p_strNombre,
                            const QStringList& p_colExcepciones = {}) {
    SCOPED_TRACE(p_strNombre.toStdString());
    if (!p_Ventana.isVisible()) {
        ASSERT_TRUE(showAndWait(&p_Ventana));
    }
    QCoreApplication::processEvents();
    const QString carpeta = QStringLiteral(RD_TEST_BINARY_DIR "/") + p_strCarpeta;
    QDir().mkpath(carpeta);
    const QPixmap imagen = p_Ventana.grab();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(carpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".png")));
    const QStringList fuera = recortados(p_Ventana, p_colExcepciones);
    EXPECT_TRUE(fuera.isEmpty()) << "clipped: " << fuera.join(QStringLiteral("; ")).toStdString();
}

// The window as a user finds it: captured as capturarVentana does, and no
// access key shared.
inline void revisarVentana(QWidget& p_Ventana, const QString& p_strCarpeta, const QString& p_strNombre,
                           const QStringList& p_colExcepciones = {}) {
    capturarVentana(p_Ventana, p_strCarpeta, p_strNombre, p_colExcepciones);
    const QStringList repetidas = teclasRepetidas(p_Ventana);
    EXPECT_TRUE(repetidas.isEmpty()) << p_strNombre.toStdString()
                                     << " shares access keys: " << repetidas.join(QStringLiteral("; ")).toStdString();
}

}  // namespace testsupport
