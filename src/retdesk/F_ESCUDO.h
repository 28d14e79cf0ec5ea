#pragma once
// The notice window the main window shows once, when it first becomes
// active: under the program's picture it says, in Basque on the left and
// in Castellano on the right whatever the program's language, what the
// program is for and that the regulations in force prevail over it. Its
// button is the only way out.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QSvgRenderer;

namespace retdesk {

class F_ESCUDO : public QDialog {
    Q_OBJECT

public:
    explicit F_ESCUDO(QWidget* parent = nullptr);
    ~F_ESCUDO() override;

    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgCas1 = QStringLiteral(
        "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su declaración de .... - "
        "Modelo ....");
    QString strMsgCas2 = QStringLiteral(
        "Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo caso, prevalecerá esta.");
    QString strTituloEus = QStringLiteral("Ereduaren Descripzioa - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 = QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");

    QLabel* lblTitulo[2] = {};
    QLabel* lblMsg[4] = {};
    QFrame* fraPanel[2] = {};
    QPushButton* cmd = nullptr;

    // Escape closes nothing: the notice is accepted with its button.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Cargar();

    QSvgRenderer* m_Imagen = nullptr;
    bool m_booCargada = false;
};

}  // namespace retdesk
