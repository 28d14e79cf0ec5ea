#pragma once
// The help-desk window: the opening hours, telephone and e-mail of the tax
// body's help desk and of the program's. Every caption, the contact data
// included, comes from the screen definition "F_ATTCON" in the window's
// language. One opening-hours row is shown per block; the Friday rows stay
// hidden and the rows under them move up.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;

namespace retdesk {

struct ServiciosPrograma;

class F_ATTCON : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_ATTCON(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booModoLV = true;

    QLabel* Lbl[12] = {};
    QLabel* LblDat[8] = {};
    QFrame* Line1[3] = {};

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    bool m_booCargada = false;
};

}  // namespace retdesk
