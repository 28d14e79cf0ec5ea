#pragma once
// A window as it is drawn: rendered offscreen to a PNG in the test's binary
// folder ("capturas/"), and every caption checked to fit its control.

#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <gtest/gtest.h>

namespace retdesk_tests {

// Every visible label and button of the window whose caption does not fit
// the control (word-wrapped labels checked by their height too), and every
// entry of the menu bar that does not fit the bar. Labels named in
// p_colExcepciones show a text of any length as far as it fits.
inline QStringList recortados(QWidget& p_Ventana, const QStringList& p_colExcepciones = {}) {
    QStringList fuera;
    for (QLabel* l : p_Ventana.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->isVisible() || p_colExcepciones.contains(l->objectName())) continue;
        const QFontMetrics fm(l->font());
        const QString texto = QString(l->text()).remove(QLatin1Char('&'));
        const QRect necesario = l->wordWrap() ? fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, texto)
                                              : fm.boundingRect(texto);
        if (necesario.width() > l->contentsRect().width() || necesario.height() > l->contentsRect().height())
            fuera << l->objectName() + QStringLiteral(": ") + l->text();
    }
    for (QAbstractButton* b : p_Ventana.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !b->isVisible()) continue;
        const int texto = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        // Room the style leaves for the text: the indicator of a check or
        // option button, the margins of a push button.
        int ocupado = 12;
        if (!qobject_cast<const QPushButton*>(b)) ocupado = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
        if (texto + ocupado > b->width()) fuera << b->objectName() + QStringLiteral(": ") + b->text();
    }
    if (auto* principal = qobject_cast<QMainWindow*>(&p_Ventana)) {
        QMenuBar* barra = principal->menuBar();
        for (QAction* a : barra->actions()) {
            const QRect sitio = barra->actionGeometry(a);
            // An entry that does not fit goes behind the bar's extension
            // button: its geometry is then empty or past the bar's end.
            if (sitio.isEmpty() || sitio.right() > barra->width())
                fuera << a->objectName() + QStringLiteral(": ") + a->text();
        }
    }
    return fuera;
}

// Shows the window, waits until it is drawn, saves it as <name>.png and
// checks its captions.
inline void capturar(QWidget& p_Ventana, const QString& p_strNombre, const QStringList& p_colExcepciones = {}) {
    ASSERT_TRUE(testsupport::showAndWait(&p_Ventana));
    const QString carpeta = QStringLiteral(RD_TEST_BINARY_DIR "/capturas");
    QDir().mkpath(carpeta);
    const QPixmap imagen = p_Ventana.grab();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(carpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".png")));
    EXPECT_EQ(recortados(p_Ventana, p_colExcepciones), QStringList()) << p_strNombre.toStdString();
}

}  // namespace retdesk_tests
