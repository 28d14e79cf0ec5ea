#pragma once
// The suspension request of the appeal: the guarantee offered (four marks)
// and the guaranteed amount; Accept validates the guarantee and stores
// "RECURSO_SOLICITUD".

#include "writsmgr/DialogoDatosEscrito.h"

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;

namespace writsmgr {

class clsRecurso;

class F_SOL_SUSPENSION : public DialogoDatosEscrito {
    Q_OBJECT

public:
    explicit F_SOL_SUSPENSION(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booAlta = false;
    void PasarClase(clsRecurso& p_objRecurso);

    QGroupBox* fra = nullptr;
    QLabel* lbl[4] = {};
    QCheckBox* chk[4] = {};
    ctlTextBox* txt = nullptr;  // txt(0)
    QFrame* shpNota = nullptr;
    QPushButton* cmd[2] = {};

    void cmd_Click(int p_intIndex);

protected:
    void Form_Load() override;

private:
    void TraspasarPAN_MEM(ConjuntoObjetos& p_colObjetos);
    void TraspasarMEM_PAN(const ConjuntoObjetos& p_colObjetos);

    clsRecurso* m_objRecurso = nullptr;
};

}  // namespace writsmgr
