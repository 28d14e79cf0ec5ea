/*
 * Loads a filter combo's definition, reads its values from the list query and carries the user's
 * choice back into the code column. The definition must be loaded first, since the statement, the
 * entries and the choice all depend on the two columns it finds. CargarValores then fills
 * colValores, CargarComboBox shows those rows, and lngValorSeleccionado turns a position back into
 * a code. The filter value itself is kept in the code column, not in the combo.
 */
#include "filingmgr/clsComboConsulta.h"

#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/FuncCargaFilas.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsGesPresentacion.h"

#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QComboBox>

#include <limits>

namespace filingmgr {
namespace {

using FuncColecciones::FilaRegistro;

// Throws on a missing column instead of answering an empty text, so the caller's guarded step
// fails and is reported.
QString strColumna(const FilaRegistro& p_Valores, const char* p_szColumna) {
    const QString* valor = p_Valores.find(QLatin1String(p_szColumna));
    if (!valor)
        throw FalloPresentacion(QStringLiteral("No se encuentra el campo '%1' en la fila de la tabla de combos.")
                                    .arg(QLatin1String(p_szColumna)));
    return *valor;
}

// Answers shared ownership of the facade's own column, not a copy, so a filter value written
// through the combo is seen by the facade too. A missing facade, an empty name and an unknown name
// all throw.
std::shared_ptr<clsCampoConsulta> objCampo(const clsGesPresentacion* p_objGes, const QString& p_strNombre) {
    // The name is used as the row holds it: blanks around it find nothing.
    const std::shared_ptr<clsCampoConsulta>* campo =
        p_objGes && !p_strNombre.isEmpty() && p_strNombre == platform::trimBlanks(p_strNombre)
            ? p_objGes->colCampos.find(p_strNombre)
            : nullptr;
    if (!campo) throw FalloPresentacion(QStringLiteral("El campo '%1' no está en la configuración.").arg(p_strNombre));
    return *campo;
}

}  // namespace

bool clsComboConsulta::booCargar(const FilaRegistro& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Combo");
    bool booCorrecto = true;
    // Runs one step under its own guard. The step stands left of the && so that it runs even when
    // an earlier one failed; a failed step leaves its field as it was.
    auto paso = [&](auto&& p_Paso) { booCorrecto = platform::guardedRun(titulo, p_Paso) && booCorrecto; };
    // Any language other than "C", or no facade, reads the Euskera caption.
    const bool booCastellano = objGesPresentacion && objGesPresentacion->strIdioma == QLatin1String("C");
    paso([&] { strNombre = platform::upperCase(platform::trimBlanks(strColumna(p_Valores, "NOMBRE"))); });
    paso([&] { strDescripcion = strColumna(p_Valores, booCastellano ? "DES_CAS" : "DES_EUS"); });
    paso([&] { objCampoCodigo = objCampo(objGesPresentacion, strColumna(p_Valores, "CAMPO_CODIGO")); });
    paso([&] { objCampoDescripcion = objCampo(objGesPresentacion, strColumna(p_Valores, "CAMPO_DESCRIPCION")); });
    paso([&] {
        booOpcionTodos =
            platform::upperCase(platform::trimBlanks(strColumna(p_Valores, "OPCION_TODOS"))) == QLatin1String("S");
    });
    paso([&] {
        // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A number outside the
        // 32-bit range yields no value and is reported as an overflow.
        const std::optional<std::int64_t> n = platform::toWholeNumber(
            platform::leadingNumber(strColumna(p_Valores, "ANCHURA")), platform::Rounding::HalfToEven,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        if (!n) throw FalloPresentacion(QStringLiteral("Desbordamiento"));
        lngAnchura = static_cast<std::int32_t>(*n);
    });
    return booCorrecto;
}

// Throws while the combo is not loaded, so callers need a guard. With code column COD and
// description column DES the statement selects COD,DES and sorts by COD alone.
QString clsComboConsulta::strSQL() const {
    if (!objGesPresentacion || !objCampoCodigo || !objCampoDescripcion)
        throw FalloPresentacion(QStringLiteral("El combo '%1' no está cargado.").arg(strNombre));
    const QString codigo = objGesPresentacion->strNombreCampoSQL(*objCampoCodigo);
    const QString descripcion = objGesPresentacion->strNombreCampoSQL(*objCampoDescripcion);
    // A combo whose codes are also its texts selects the column once: two
    // result fields of one name could not be told apart in a row.
    const bool booUnaColumna =
        objCampoCodigo->strCampoTabla().compare(objCampoDescripcion->strCampoTabla(), Qt::CaseInsensitive) == 0;
    return QStringLiteral("SELECT DISTINCT ") + codigo + (booUnaColumna ? QString() : u',' + descripcion) +
           QStringLiteral(" FROM ") + objGesPresentacion->strNombreConsultaSQL() + QStringLiteral(" ORDER BY ") +
           codigo + clsGesPresentacion::strOrdenEspanol();
}

void clsComboConsulta::CargarValores() {
    colValores.clear();
    platform::guardedRun(QStringLiteral("Cargar"), [&] {
        // Built inside the guard, so a combo that is not loaded is reported here and ends up
        // without database rows.
        const QString sql = strSQL();
        // A statement the database refuses is reported by the loader; the
        // combo keeps only its "all" entry then.
        booBAS_CargarColeccion(objGesPresentacion->dtbW, colValores, sql, 0);
    });
    // Inserted after the load, so the empty row becomes row 1, position 0 in the box, and the
    // first code moves to row 2.
    if (booOpcionTodos) colValores.insertAt(1, FilaRegistro());
}

// Each row is added under its own guard, so a row lacking one of the two columns is reported and
// the following ones are still added. The selection is worked out along the way and applied once
// at the end.
void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo) {
    const QString titulo = QStringLiteral("Cargar Combo Box");
    if (!p_Cbo) return;
    int seleccionado = -1;
    platform::guardedRun(titulo, [&] {
        if (!objCampoCodigo || !objCampoDescripcion)
            throw FalloPresentacion(QStringLiteral("El combo '%1' no está cargado.").arg(strNombre));
        p_Cbo->setToolTip(objCampoDescripcion->strDescripcion);
        p_Cbo->clear();
    });
    // The guarded step above has already reported this, so it leaves without a second message and
    // the box keeps its entries.
    if (!objCampoCodigo || !objCampoDescripcion) return;
    const QString valor = platform::upperCase(platform::trimBlanks(objCampoCodigo->strValorSeleccion));
    const QString claveCodigo = objCampoCodigo->strCampoTabla();
    const QString claveDescripcion = objCampoDescripcion->strCampoTabla();
    for (const auto& entrada : colValores) {
        platform::guardedRun(titulo, [&] {
            const FilaRegistro& fila = entrada.value;
            if (fila.isEmpty()) {
                p_Cbo->addItem(objGesPresentacion
                                   ? objGesPresentacion->objGestorMensajes.strMensaje(QStringLiteral("(TODOS)"))
                                   : QString());
                // An empty filter value means no restriction, which is what the "all" entry stands
                // for.
                if (valor.isEmpty()) seleccionado = p_Cbo->count() - 1;
                return;
            }
            const QString* descripcion = fila.find(claveDescripcion);
            const QString* codigo = fila.find(claveCodigo);
            if (!descripcion || !codigo)
                throw FalloPresentacion(QStringLiteral("La fila del combo '%1' no tiene el campo '%2'.")
                                            .arg(strNombre, descripcion ? claveCodigo : claveDescripcion));
            p_Cbo->addItem(*descripcion);
            // Codes are compared trimmed and without regard to case, so a filter value " a1 "
            // selects code "A1". If several entries match, the last one stays selected.
            if (platform::upperCase(platform::trimBlanks(*codigo)) == valor) seleccionado = p_Cbo->count() - 1;
        });
    }
    // Adding the first entry selects it on its own; the entry of the filter
    // value, or none, is what stays selected.
    platform::guardedRun(titulo, [&] { p_Cbo->setCurrentIndex(seleccionado); });
}

void clsComboConsulta::lngValorSeleccionado(std::int32_t p_lngPosicion) {
    QString valor;
    platform::guardedRun(QStringLiteral("Property let Valor Seleccionado"), [&] {
        if (!objCampoCodigo) throw FalloPresentacion(QStringLiteral("El combo '%1' no está cargado.").arg(strNombre));
        if (p_lngPosicion < 0) return;
        // Box positions count from 0 and rows from 1: position 0 reads row 1.
        const FilaRegistro* fila = colValores.at(p_lngPosicion + 1);
        if (!fila) throw FalloPresentacion(QStringLiteral("Subíndice fuera del intervalo"));
        if (fila->isEmpty()) return;
        const QString* codigo = fila->find(objCampoCodigo->strCampoTabla());
        if (!codigo) throw FalloPresentacion(QStringLiteral("Subíndice fuera del intervalo"));
        valor = *codigo;
    });
    // Written outside the guard, so a failed lookup clears the filter instead of leaving the
    // previous code in force.
    if (objCampoCodigo) objCampoCodigo->strValorSeleccion = valor;
}

}  // namespace filingmgr
