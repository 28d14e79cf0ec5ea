#pragma once
// The installation type window of the first start: one workstation (local
// installation) or several sharing a network folder. It has no window
// frame and no close button of its own: "Continuar" is the only way out.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace retdesk {

class BarraTitulo;

class F_RED : public QDialog {
    Q_OBJECT

public:
    explicit F_RED(QWidget* parent = nullptr);

    bool booRed = false;  // the network installation was chosen

    BarraTitulo* fraTitulo = nullptr;
    QLabel* lblTipo = nullptr;
    QGroupBox* fraTipo = nullptr;
    QRadioButton* optTipo[2] = {nullptr, nullptr};
    QPushButton* cmdContinuar = nullptr;

    // Escape closes nothing: the choice must be made.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cmdContinuar_Click();
};

}  // namespace retdesk
