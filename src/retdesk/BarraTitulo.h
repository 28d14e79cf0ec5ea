#pragma once
// The title bar the installation windows draw themselves (they have no
// window frame of their own): a small program icon on a white square and
// the caption in bold white on a dark blue bar. Dragging it does not move
// the window.

#include <QFrame>
#include <QString>

class QLabel;

namespace retdesk {

class BarraTitulo : public QFrame {
    Q_OBJECT

public:
    BarraTitulo(const QString& p_strTitulo, QWidget* parent);

    QLabel* picIcono = nullptr;
    QLabel* lblTitulo = nullptr;
};

}  // namespace retdesk
