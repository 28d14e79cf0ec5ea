#pragma once
// The captions of one screen in both languages: the rows of
// "DEFINICIONES_PAN" of that screen (six texts by position), which
// booInicializarPantalla puts on a window.

#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Collection.h"

#include <QString>
#include <QWidget>

namespace screenmgr {

// Positions of the columns in a caption row.
enum ColumnaDefinicion : int {
    colDEF_PANTALLA = 1,
    colDEF_CONTROL,
    colDEF_INDICE,
    colDEF_DES_CAS,
    colDEF_DES_EUS,
    colDEF_TIPOCONTROL,
};

class clsDefinicionPantalla {
public:
    platform::Collection<FilaDatos> Controles;
    QString strPantalla;

    QString strKey() const { return strPantalla; }

    // Sets the window's captions in the language ("E" Euskera, anything
    // else Castellano), first centring the window on its screen when asked.
    // True when every captioned control was found.
    bool booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar) const;
};

}  // namespace screenmgr
