/*
 * Puts the stored captions of a screen on a live window. Each row gives a control's name, index
 * and type, which locate the control, and two texts, of which the language picks one. Rows are
 * guarded one by one, so a row that fails does not keep the others from being captioned.
 */
#include "screenmgr/clsDefinicionPantalla.h"

#include "common/FuncConversionYColecciones.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowPlacement.h"
#include "screenmgr/B_Controles.h"
#include "screenmgr/FalloPantallas.h"

namespace screenmgr {

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma,
                                                   bool p_booCentrar) const {
    const QString titulo = QStringLiteral("Inicializar Pantalla");
    bool booTodos = true;
    if (p_booCentrar) {
        // Centring has its own guard, so a failure here does not stop the captions.
        platform::guardedRun(titulo, [&] {
            if (!p_Form) throw FalloPantallas(platform::kErrObjectRequired);
            platform::centerOnWholeScreen(*p_Form);
        });
    }
    for (const auto& entrada : Controles) {
        platform::guardedRun(titulo, [&] {
            const FilaDatos& fila = entrada.value;
            const QString control = fila.valueAt(colDEF_CONTROL);
            const std::int32_t indice = FuncConversionYColecciones::lngBAS_MEM_Long(fila.valueAt(colDEF_INDICE), 0);
            const QString tipo = fila.valueAt(colDEF_TIPOCONTROL);
            // Only an exact "E" selects the Euskera text; "e" or an empty language gives
            // Castellano.
            const QString texto =
                p_strIdioma == QLatin1String("E") ? fila.valueAt(colDEF_DES_EUS) : fila.valueAt(colDEF_DES_CAS);
            QObject* objControl = nullptr;
            if (B_Controles::booAsignarControl(p_Form, control, indice, tipo, objControl))
                B_Controles::AsignarDescripcionControl(objControl, tipo, texto);
            else
                booTodos = false;
        });
    }
    return booTodos;
}

}  // namespace screenmgr
