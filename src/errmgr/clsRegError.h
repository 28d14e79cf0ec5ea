#pragma once
// One finding of an error list: the error code, the object (and the
// position of its instance), the field and an optional second field, and a
// complementary text. Records are never changed once in a list.

#include "errmgr/clsCampoRegError.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace errmgr {

class clsGestorErrores;

class clsRegError {
public:
    clsRegError();

    std::int32_t lngCodigo = 0;
    QString strObjeto;
    std::int32_t lngObjetoNdx = 0;
    QString strTextoComplementario;
    std::shared_ptr<clsCampoRegError> objCampo;
    // An empty field (no name, position 0, no value) when none was given.
    std::shared_ptr<clsCampoRegError> objCampoAdicional;

    // The finding's text in the language ("E" Euskera, anything else
    // Castellano), from the catalogue's texts: for a real field
    // "Campo: <field>" CR "Error: <error text>", for "$GENERAL" the error
    // line alone, for "$AVISO" "Aviso: <error text>". p_strCampo receives the
    // field's name when it is a real field. Empty after a failure's box.
    QString strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores, const QString& p_strIdioma,
                      QString& p_strCampo) const;
};

}  // namespace errmgr
