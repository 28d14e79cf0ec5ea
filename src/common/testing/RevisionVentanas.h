#pragma once
// The checks every window gets as it is drawn: each caption fits its
// control, every list shows its columns and the texts of its rows whole,
// no control overlaps the title of its frame, the window's title bar holds
// its title and, on a dialog, none but the buttons its frame allows; no two
// captions the keyboard reaches at once share an access key; and the window
// saved as a PNG in the test's binary folder.

#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowFrame.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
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
#include <QTableView>
#include <QTreeView>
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

// Where the style draws a frame's title.
inline QRect tituloDeMarco(const QGroupBox& p_Marco) {
    QStyleOptionGroupBox opcion;
    opcion.initFrom(&p_Marco);
    opcion.text = p_Marco.title();
    opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opcion.lineWidth = 1;
    opcion.textAlignment = p_Marco.alignment();
    return p_Marco.style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, &p_Marco);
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
        const QRect sitio = tituloDeMarco(*g);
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

// Every list of the window (a tree or a table) that hides what it holds: in
// a list of several columns, one that ends past the list's right edge, so
// that a scroll bar hides it (lists named in p_colExcepciones, which hold
// more columns than their window, may scroll); and a text of a row in view
// that its cell cuts (the list draws it with "..."), unless the row's tool
// tip holds it whole.
inline QStringList listasCortadas(QWidget& p_Ventana, const QStringList& p_colExcepciones = {}) {
    QStringList fuera;
    for (QAbstractItemView* vista : p_Ventana.findChildren<QAbstractItemView*>()) {
        if (!vista->isVisible() || !vista->model()) continue;
        QHeaderView* cabecera = nullptr;
        if (auto* arbol = qobject_cast<QTreeView*>(vista)) cabecera = arbol->header();
        if (auto* tabla = qobject_cast<QTableView*>(vista)) cabecera = tabla->horizontalHeader();
        if (!cabecera) continue;
        QAbstractItemModel* modelo = vista->model();
        const int ancho = vista->viewport()->width();
        QList<int> columnas;
        for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c)
            if (!cabecera->isSectionHidden(c) && cabecera->sectionSize(c) > 0) columnas << c;
        // A list of one column may scroll along its longest line; one of
        // several shows each of them whole.
        if (columnas.size() > 1 && !p_colExcepciones.contains(vista->objectName()))
            for (int c : columnas)
                if (cabecera->sectionPosition(c) + cabecera->sectionSize(c) > ancho)
                    fuera << QStringLiteral("%1: column \"%2\" behind the scroll bar")
                                 .arg(vista->objectName(), modelo->headerData(c, Qt::Horizontal).toString());
        // The rows in view, parents before their children.
        QList<QModelIndex> pendientes{vista->rootIndex()};
        while (!pendientes.isEmpty()) {
            const QModelIndex padre = pendientes.takeFirst();
            for (int f = 0; f < modelo->rowCount(padre); ++f) {
                for (int c = 0; c < modelo->columnCount(padre); ++c) {
                    if (cabecera->isSectionHidden(c) || cabecera->sectionSize(c) == 0) continue;
                    const QModelIndex indice = modelo->index(f, c, padre);
                    const QString texto = indice.data(Qt::DisplayRole).toString();
                    const QRect celda = vista->visualRect(indice);
                    if (texto.isEmpty() || !celda.isValid() || !celda.intersects(vista->viewport()->rect())) continue;
                    QStyleOptionViewItem opcion;
                    opcion.initFrom(vista);
                    opcion.font = vista->font();
                    opcion.rect = celda;
                    opcion.decorationSize = vista->iconSize().isValid()
                                                ? vista->iconSize()
                                                : QSize(vista->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                                        vista->style()->pixelMetric(QStyle::PM_SmallIconSize));
                    const int necesario = vista->itemDelegateForIndex(indice)->sizeHint(opcion, indice).width();
                    if (necesario > celda.width() && indice.data(Qt::ToolTipRole).toString() != texto)
                        fuera << QStringLiteral("%1: \"%2\" cut").arg(vista->objectName(), texto);
                }
                if (auto* arbol = qobject_cast<QTreeView*>(vista))
                    if (arbol->isExpanded(modelo->index(f, 0, padre))) pendientes << modelo->index(f, 0, padre);
            }
        }
    }
    return fuera;
}

// Every control of the window that overlaps the title of the frame that
// holds it, and every check box or button that reaches above the room the
// frame gives its controls (its box touches the frame's top edge).
inline QStringList sobreTituloDeMarco(QWidget& p_Ventana) {
    QStringList fuera;
    for (QGroupBox* g : p_Ventana.findChildren<QGroupBox*>()) {
        if (g->title().isEmpty() || !g->isVisible()) continue;
        const QRect titulo = tituloDeMarco(*g);
        for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && (w->geometry().intersects(titulo) ||
                                   (qobject_cast<QAbstractButton*>(w) && w->y() < g->contentsRect().top())))
                fuera << g->objectName() + QStringLiteral(": ") + w->objectName();
    }
    return fuera;
}

// The faults of the window's title bar: a title wider than the window can
// show, and on a dialog (a modal window, a dialog or a tool window) a frame
// not set by the dialogs' one rule, a minimise button, a maximise button on
// a window of fixed size, or a fixed size the user can still change.
inline QStringList faltasDeMarco(QWidget& p_Ventana) {
    QStringList faltas;
    QWidget& v = *p_Ventana.window();
    if (v.windowFlags() & Qt::FramelessWindowHint || v.windowType() == Qt::SubWindow ||
        v.windowType() == Qt::SplashScreen)
        return faltas;
    const QString nombre = v.objectName();
    if (!v.windowTitle().isEmpty() && v.frameGeometry().width() < platform::titleBarWidth(v.windowTitle()))
        faltas << QStringLiteral("%1: title \"%2\" wider than the window (%3 < %4)")
                      .arg(nombre, v.windowTitle())
                      .arg(v.frameGeometry().width())
                      .arg(platform::titleBarWidth(v.windowTitle()));
    const bool dialogo =
        !qobject_cast<QMainWindow*>(&v) && (qobject_cast<QDialog*>(&v) || v.windowType() == Qt::Dialog ||
                                            v.windowType() == Qt::Tool || v.windowModality() != Qt::NonModal);
    if (!dialogo) return faltas;
    platform::DialogFrame marco = platform::DialogFrame::Fixed;
    if (!platform::dialogFrame(v, &marco)) faltas << nombre + QStringLiteral(": frame left to the platform");
    if (!(v.windowFlags() & Qt::CustomizeWindowHint))
        faltas << nombre + QStringLiteral(": title bar buttons left to the platform");
    if (v.windowFlags() & Qt::WindowMinimizeButtonHint) faltas << nombre + QStringLiteral(": minimise button");
    const bool fijo = marco == platform::DialogFrame::Fixed || marco == platform::DialogFrame::FixedWithoutClose;
    if (v.windowFlags() & Qt::WindowMaximizeButtonHint && marco != platform::DialogFrame::SizableMaximisable)
        faltas << nombre + QStringLiteral(": maximise button");
    if (fijo && v.minimumSize() != v.maximumSize())
        faltas << nombre + QStringLiteral(": a fixed window the user can size");
    return faltas;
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
// in the test's binary folder, every caption fitting its control
// (p_colExcepciones as for recortados), its lists showing what they hold,
// no control over a frame's title and its title bar as a user should get
// it.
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
    const QStringList listas = listasCortadas(p_Ventana, p_colExcepciones);
    EXPECT_TRUE(listas.isEmpty()) << "lists: " << listas.join(QStringLiteral("; ")).toStdString();
    const QStringList marcos = sobreTituloDeMarco(p_Ventana);
    EXPECT_TRUE(marcos.isEmpty()) << "over a frame's title: " << marcos.join(QStringLiteral("; ")).toStdString();
    const QStringList titulo = faltasDeMarco(p_Ventana);
    EXPECT_TRUE(titulo.isEmpty()) << "title bar: " << titulo.join(QStringLiteral("; ")).toStdString();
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
