/*
 * Asks for a folder, makes sure it exists and hands it back in strRuta with booAceptado set. The
 * path is typed into txtRuta or put there by F_SELECDIRECT, and cmdAceptar_Click trims it, creates
 * the folder and closes the dialog. Both commands and reject clear booAceptado first, so it is
 * true only after an acceptance that ran through. Failures raised in the commands are handled by
 * guardedRun under the title kTitulo.
 */
#include "retdesk/F_RUTA_BD.h"

#include "retdesk/BarraTitulo.h"
#include "common/platform/ControlAdapter.h"
#include "retdesk/F_SELECDIRECT.h"

#include "common/BFG_FIC.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowPlacement.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace retdesk {
namespace {

using platform::ControlAdapter;

const QString kTitulo = QStringLiteral("Buscar Base de Datos");

}  // namespace

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_RUTA_BD"));
    setWindowTitle(QStringLiteral("Instalación en Red"));
    setFixedSize(ControlAdapter::pixelsFromTwips(6360), ControlAdapter::pixelsFromTwips(2850));

    fraTitulo = new BarraTitulo(QStringLiteral("Instalación en Red"), this);
    platform::placeInTwips(fraTitulo, 15, 15, 6330, 360);

    fraRuta = new QGroupBox(this);
    fraRuta->setObjectName(QStringLiteral("fraRuta"));
    platform::placeInTwips(fraRuta, 180, 510, 6000, 1530);

    lblRuta = new QLabel(QStringLiteral("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"),
                         fraRuta);
    lblRuta->setObjectName(QStringLiteral("lblRuta"));
    lblRuta->setWordWrap(true);
    platform::placeInTwips(lblRuta, 150, 180, 5700, 480);

    txtRuta = new QLineEdit(fraRuta);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    platform::placeInTwips(txtRuta, 150, 840, 4440, 345);

    cmdExaminar = new QPushButton(QStringLiteral("Examinar"), fraRuta);
    cmdExaminar->setObjectName(QStringLiteral("cmdExaminar"));
    // A button in a dialog is auto-default unless told otherwise and would take Enter while it has
    // the focus. With this off here and on cmdCancelar, Enter goes to cmdAceptar.
    cmdExaminar->setAutoDefault(false);
    platform::placeInTwips(cmdExaminar, 4710, 810, 1140, 405);
    connect(cmdExaminar, &QPushButton::clicked, this, [this] { cmdExaminar_Click(); });

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    platform::placeInTwips(cmdAceptar, 3570, 2220, 1260, 420);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });

    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setAutoDefault(false);
    platform::placeInTwips(cmdCancelar, 4920, 2220, 1260, 420);
    // Goes through the overridden reject, so the button and Escape clear booAceptado in the same
    // way.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void F_RUTA_BD::showEvent(QShowEvent* event) {
    platform::centerOnScreen(*this);
    QDialog::showEvent(event);
}

void F_RUTA_BD::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void F_RUTA_BD::reject() {
    booAceptado = false;
    QDialog::reject();
}

// The chooser is given neither a folder to start in nor a language.
void F_RUTA_BD::cmdExaminar_Click() {
    booAceptado = false;
    platform::guardedRun(kTitulo, [&] {
        F_SELECDIRECT selector(this);
        selector.exec();
        // A cancelled chooser leaves the text already typed as it was. A chosen folder is not
        // created or checked here; that waits for cmdAceptar_Click.
        if (selector.booAceptado) txtRuta->setText(platform::trimBlanks(selector.strPath));
    });
}

void F_RUTA_BD::cmdAceptar_Click() {
    // The early returns below keep the window open and rely on this reset to leave the outcome at
    // not accepted.
    booAceptado = false;
    platform::guardedRun(kTitulo, [&] {
        QString ruta = platform::trimBlanks(txtRuta->text());
        if (ruta.isEmpty()) {
            platform::showInformation(QString(), QStringLiteral("Debe especificar la ruta."));
            txtRuta->setFocus();
            return;
        }
        // One final separator goes; the root of the file system keeps its own.
        if (ruta.size() > 1 && (ruta.endsWith(QLatin1Char('\\')) || ruta.endsWith(QLatin1Char('/')))) ruta.chop(1);
        // The folder is made from the shortened path: "/red/datos/" arrives here as "/red/datos",
        // while "/" has a length of 1 and arrives unchanged.
        if (!BFG_FIC::booCrearRuta(ruta)) {
            platform::showInformation(kTitulo, QStringLiteral("No se ha podido crear la carpeta ") + ruta);
            return;
        }
        // Reached only when the folder could be made, so a failed attempt leaves strRuta with its
        // former value. The outputs are set before done, which ends the dialog.
        booAceptado = true;
        strRuta = ruta;
        done(QDialog::Accepted);
    });
}

}  // namespace retdesk
