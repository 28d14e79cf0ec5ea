#include "retdesk/F_DECLARACION560.h"

namespace retdesk {

F_DECLARACION560::F_DECLARACION560(QWidget* parent) : QWidget(parent) {
    setObjectName(strNombre);
    setProperty("strPantalla", strNombre);
}

F_DECLARACION560::~F_DECLARACION560() { lngContador = 0; }

}  // namespace retdesk
