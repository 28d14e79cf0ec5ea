/*
 * Builds a small frameless dialog in code and turns the radio button selected in it into booRed.
 * The constructor lays out the controls in twips, showEvent centres the window before it appears,
 * and paintEvent adds the outline. cmdContinuar_Click stores the answer and then ends the dialog,
 * so the opener can read booRed once the dialog has ended.
 */
#include "retdesk/F_RED.h"

#include "retdesk/BarraTitulo.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace retdesk {

using platform::ControlAdapter;

F_RED::F_RED(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_RED"));
    setWindowTitle(QStringLiteral("Instalación en Red"));
    setFixedSize(ControlAdapter::pixelsFromTwips(4950), ControlAdapter::pixelsFromTwips(2880));

    fraTitulo = new BarraTitulo(QStringLiteral("Instalación en Red"), this);
    platform::placeInTwips(fraTitulo, 15, 15, 4920, 360);

    lblTipo = new QLabel(QStringLiteral("Seleccione el tipo de Instalación"), this);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    QFont arial = platform::pinnedFont(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    lblTipo->setFont(arial);
    platform::placeInTwips(lblTipo, 300, 600, 4350, 330);

    fraTipo = new QGroupBox(this);
    fraTipo->setObjectName(QStringLiteral("fraTipo"));
    platform::placeInTwips(fraTipo, 300, 1005, 4350, 1035);
    const QString textos[2] = {QStringLiteral("Instalación NO de Red"), QStringLiteral("Instalación en Red")};
    // The index is also the row: at 390 twips a row, the buttons start at 210 and 600 twips inside
    // the box. Having fraTipo as their common parent is what makes the two exclude each other.
    for (int i = 0; i < 2; ++i) {
        optTipo[i] = new QRadioButton(textos[i], fraTipo);
        optTipo[i]->setObjectName(QStringLiteral("optTipo"));
        ControlAdapter::setIndex(optTipo[i], i);
        platform::placeInTwips(optTipo[i], 240, 210 + i * 390, 3900, 330);
    }
    // With this preselection, pressing Enter at once leaves booRed false.
    optTipo[0]->setChecked(true);

    cmdContinuar = new QPushButton(QStringLiteral("Continuar"), this);
    cmdContinuar->setObjectName(QStringLiteral("cmdContinuar"));
    cmdContinuar->setDefault(true);
    platform::placeInTwips(cmdContinuar, 3240, 2235, 1410, 420);
    connect(cmdContinuar, &QPushButton::clicked, this, [this] { cmdContinuar_Click(); });
}

void F_RED::showEvent(QShowEvent* event) {
    platform::centerOnScreen(*this);
    QDialog::showEvent(event);
}

// Without a window frame the window draws its own edge.
void F_RED::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without the
    // -1 the right and bottom edges would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void F_RED::cmdContinuar_Click() {
    // Index 1 is the network option. It is read before done, which ends the dialog.
    booRed = optTipo[1]->isChecked();
    done(QDialog::Accepted);
}

}  // namespace retdesk
