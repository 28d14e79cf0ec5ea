#pragma once
// The network folder window of a network installation: the folder where
// the shared data will live, typed or chosen with "Examinar". "&Aceptar"
// creates every missing level of the folder; the window stays open while
// the folder cannot be made.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace retdesk {

class BarraTitulo;

class F_RUTA_BD : public QDialog {
    Q_OBJECT

public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);

    bool booAceptado = false;
    QString strRuta;                          // the folder accepted, without a final separator
    QString strIdioma = QStringLiteral("C");  // kept for callers; the window is in Castellano

    BarraTitulo* fraTitulo = nullptr;
    QGroupBox* fraRuta = nullptr;
    QLabel* lblRuta = nullptr;
    QLineEdit* txtRuta = nullptr;
    QPushButton* cmdExaminar = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void reject() override;  // Escape is "&Cancelar"

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cmdExaminar_Click();
    void cmdAceptar_Click();
};

}  // namespace retdesk
