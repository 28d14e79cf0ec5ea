#pragma once
// What the library's windows share to lay out their designs: positions and
// sizes in twips, the small font of their labels and buttons, a control
// array's element, and the hourglass pointer.

#include "common/platform/ControlAdapter.h"
#include "common/platform/FontFamilies.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QString>
#include <QWidget>

namespace filingmgr {

// A control named as its data names it, as element p_intIndice of its
// array when p_intIndice is 0 or more.
inline void NombrarControl(QObject* p_Control, const QString& p_strNombre, int p_intIndice = -1) {
    p_Control->setObjectName(p_strNombre);
    if (p_intIndice >= 0) platform::ControlAdapter::setIndex(p_Control, p_intIndice);
}

// "Small Fonts" at 6.75 points, as the designs ask; the system stands in
// its own sans serif where it has no such font.
inline QFont FuentePequena(bool p_booNegrita = false, bool p_booSubrayada = false) {
    QFont fuente = platform::pinnedFont(QStringLiteral("Small Fonts"));
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setPointSizeF(6.75);
    fuente.setBold(p_booNegrita);
    fuente.setUnderline(p_booSubrayada);
    return fuente;
}

// A command button whose caption wraps onto as many lines as its height
// holds, as the designs' small two-line buttons show theirs.
class BotonTexto : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        QStyleOptionButton opcion;
        initStyleOption(&opcion);
        const QString texto = opcion.text;
        opcion.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &opcion, &pintor, this);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this).adjusted(1, 0, -1, 0);
        style()->drawItemText(&pintor, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                              isEnabled(), texto, QPalette::ButtonText);
    }
};

}  // namespace filingmgr
