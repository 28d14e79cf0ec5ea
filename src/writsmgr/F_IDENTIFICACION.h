#pragma once
// The appealed-act dialog of the appeal: the kind of act (seven marks, one
// to be ticked), the organ, the settlement or file number, the amount and
// the tax concept, year and period of the act; Accept stores
// "RECURSO_IDENTIFICACION". The organ box is editable unless the appeal
// object proposes an organ.

#include "writsmgr/DialogoCabecera.h"

class QCheckBox;

namespace writsmgr {

class clsRecurso;

class F_IDENTIFICACION : public DialogoCabecera {
    Q_OBJECT

public:
    explicit F_IDENTIFICACION(QWidget* parent = nullptr);
    void PasarClase(clsRecurso& p_objRecurso);

    QCheckBox* chk[7] = {};
};

}  // namespace writsmgr
