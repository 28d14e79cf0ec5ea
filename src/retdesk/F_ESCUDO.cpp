/*
 * Builds and shows a frameless modal notice with two columns of text over a drawn background,
 * Basque in column 0 and Castellano in column 1. The constructor makes the controls and loads the
 * picture; the texts go from the public strings into the labels at the first show, so the caller
 * can change them until then and not after. As reject does nothing, the dialog ends through the
 * accept of its button.
 */
#include "retdesk/F_ESCUDO.h"

#include "common/platform/ControlAdapter.h"

#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

namespace retdesk {
namespace {

using platform::ControlAdapter;

QFont Fuente(double p_dblPuntos, bool p_booNegrita) {
    QFont f = platform::pinnedFont(QStringLiteral("Arial"));
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    return f;
}

}  // namespace

F_ESCUDO::F_ESCUDO(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_ESCUDO"));
    setModal(true);
    setFixedSize(ControlAdapter::pixelsFromTwips(9090), ControlAdapter::pixelsFromTwips(6135));
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(gris);
    setAutoFillBackground(true);

    // The picture is data of the main folder; without it the window is
    // plain grey and says the same.
    const QString strImagen = platform::findExisting(platform::joinPath(platform::mainFolder(), "escudo.svg"));
    // m_Imagen stays null when the file is missing or is not a valid SVG, and paintEvent tests
    // just that pointer. The renderer is a child of the dialog and is deleted with it.
    if (!strImagen.isEmpty()) {
        m_Imagen = new QSvgRenderer(strImagen, this);
        if (!m_Imagen->isValid()) {
            delete m_Imagen;
            m_Imagen = nullptr;
        }
    }

    const int izquierda[2] = {240, 4650};
    for (int i = 0; i < 2; ++i) {
        lblTitulo[i] = new QLabel(this);
        lblTitulo[i]->setObjectName(QStringLiteral("lblTitulo"));
        ControlAdapter::setIndex(lblTitulo[i], i);
        lblTitulo[i]->setFont(Fuente(9.75, true));
        lblTitulo[i]->setAlignment(Qt::AlignCenter);
        platform::placeInTwips(lblTitulo[i], izquierda[i], 2400, 4200, 330);

        fraPanel[i] = new QFrame(this);
        fraPanel[i]->setObjectName(QStringLiteral("fraPanel"));
        ControlAdapter::setIndex(fraPanel[i], i);
        fraPanel[i]->setFrameShape(QFrame::Panel);
        fraPanel[i]->setFrameShadow(QFrame::Sunken);
        // The panels paint their own grey, inherited from the dialog's palette, so the picture
        // does not run behind the messages; the titles have no fill and stand directly on it.
        fraPanel[i]->setAutoFillBackground(true);
        platform::placeInTwips(fraPanel[i], izquierda[i], 2790, 4200, 2550);

        for (int j = 0; j < 2; ++j) {
            QLabel* l = new QLabel(fraPanel[i]);
            l->setObjectName(QStringLiteral("lblMsg"));
            // Messages are numbered by column: 0 and 1 on the left, 2 and 3 on the right, so the
            // second one on the right is 2 * 1 + 1 = 3. Cargar fills them by these numbers.
            ControlAdapter::setIndex(l, 2 * i + j);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setFont(Fuente(8.25, false));
            if (j == 0)
                platform::placeInTwips(l, 120, 120, 3960, 1500);
            else
                platform::placeInTwips(l, 120, 1680, 3960, 780);
            lblMsg[2 * i + j] = l;
        }
    }

    cmd = new QPushButton(QStringLiteral("Onartu/Aceptar"), this);
    cmd->setObjectName(QStringLiteral("cmd"));
    cmd->setDefault(true);
    cmd->setAutoDefault(true);
    platform::placeInTwips(cmd, 3645, 5490, 1800, 450);
    connect(cmd, &QPushButton::clicked, this, [this] { platform::guardedRunSilent([&] { accept(); }); });
}

F_ESCUDO::~F_ESCUDO() = default;

void F_ESCUDO::showEvent(QShowEvent* event) {
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
        // Centred at the first show only, and before the base class handles the event.
        platform::guardedRunSilent([&] { platform::centerOnScreen(*this); });
    }
    QDialog::showEvent(event);
}

void F_ESCUDO::Cargar() {
    platform::guardedRunSilent([&] {
        lblTitulo[0]->setText(strTituloEus);
        lblMsg[0]->setText(strMsgEus1);
        lblMsg[1]->setText(strMsgEus2);
        lblTitulo[1]->setText(strTituloCas);
        lblMsg[2]->setText(strMsgCas1);
        lblMsg[3]->setText(strMsgCas2);
    });
}

void F_ESCUDO::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    if (m_Imagen) m_Imagen->render(&p, QRectF(rect()));
    // Without a window frame the window draws its own edge.
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // -1 the right and bottom edges would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace retdesk
