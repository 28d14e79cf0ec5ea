#pragma once
// The header dialog of the reply to a requirement: organ (proposed by the
// main program, never edited here), requirement number, tax concept, year
// and period; Accept stores "CABECERA_REQUERIMIENTO".

#include "writsmgr/DialogoCabecera.h"

namespace writsmgr {

class clsRequerimiento;

class F_CAB_REQ : public DialogoCabecera {
    Q_OBJECT

public:
    explicit F_CAB_REQ(QWidget* parent = nullptr);
    void PasarClase(clsRequerimiento& p_objRequerimiento);
};

}  // namespace writsmgr
