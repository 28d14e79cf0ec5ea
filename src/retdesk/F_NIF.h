#pragma once
// The change of a declarant's tax id: a small modal window that takes the
// new tax id, checks that it is valid, of the same kind (person or entity)
// as the old one and not yet held by any person, and then has the
// declarant class replace the old one in "PERSONAS". The declarant row and
// its returns follow through the working database's cascading keys.

#include "retdesk/clsDeclarante.h"

#include <QDialog>
#include <QString>

class ctlTextBox;
class QFrame;
class QLabel;
class QPushButton;

namespace retdesk {

struct ServiciosPrograma;

class F_NIF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_NIF(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // In: the current tax id; out: the new one after a change, else "".
    QString strNif;
    bool booModificado = false;
    QString strNombre = QStringLiteral("F_NIF");

    QFrame* Frame1 = nullptr;
    QLabel* Lbl[2] = {};
    ctlTextBox* Txt[1] = {};
    QPushButton* Cmd[2] = {};

    void Cmd_Click(int p_intIndice);
    bool booValidarNif(const QString& p_strNuevo, const QString& p_strAnterior);
    bool booActualizarNif(const QString& p_strNuevo, const QString& p_strAnterior);
    bool booExisteNif(const QString& p_strNif);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    clsDeclarante m_Declarante{m_Servicios};
    void Cargar();
    void Txt_LostFocus();
    bool m_booCargada = false;
    QString m_strNifAnterior;
};

}  // namespace retdesk
