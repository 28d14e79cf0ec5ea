#pragma once
// One column of a filing configuration's selection query, a row of the
// table <configuration>"_CAMPOS" of the reference database: common's
// query-column record reading a selection row (Definicion::Seleccion), in
// the language of the facade that owns it rather than a language of its
// own.

#include "common/clsCampoConsulta.h"

namespace filingmgr {

class clsGesPresentacion;

class clsCampoConsulta : public ::clsCampoConsulta {
public:
    clsCampoConsulta() : ::clsCampoConsulta(Definicion::Seleccion) {}

    // The facade that owns the column (not owned); its language decides
    // every choice by language. None reads the Euskera columns.
    clsGesPresentacion* objGesPresentacion = nullptr;

protected:
    QString strIdiomaActual() const override;
};

}  // namespace filingmgr
