#pragma once
// The header dialog of the writ of rectification: the reply's header
// without the requirement number; Accept stores "CABECERA_RECTIFICACION".

#include "writsmgr/DialogoCabecera.h"

namespace writsmgr {

class clsRectificacion;

class F_CAB_REC : public DialogoCabecera {
    Q_OBJECT

public:
    explicit F_CAB_REC(QWidget* parent = nullptr);
    void PasarClase(clsRectificacion& p_objRectificacion);
};

}  // namespace writsmgr
