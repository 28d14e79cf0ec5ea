/*
 * Turns one row of a column table into the fields of a list column, and then answers from those
 * fields what the SQL, the screen list and the printed list need. The language has to be set
 * before booCargar runs, because the description and title are picked while loading and kept.
 * Private helpers read and convert each cell and throw when they cannot; the public methods catch
 * this with a guard, so a failure becomes a result value.
 */
#include "common/clsCampoConsulta.h"

#include "common/BFG_STR.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QRegularExpression>

#include <limits>

namespace {

using FuncColecciones::FilaRegistro;

// A missing column throws, while an empty one comes back as empty text, so only the first makes
// the load step fail.
QString strColumna(const FilaRegistro& p_Valores, const char* p_szColumna) {
    const QString* valor = p_Valores.find(QLatin1String(p_szColumna));
    if (!valor)
        throw platform::RuntimeFailure(QStringLiteral("No se encuentra el campo '%1' en la fila de la tabla de campos.")
                                           .arg(QLatin1String(p_szColumna)));
    return *valor;
}

// The whole number a text begins with (none is 0), halves to even, within
// the field's range.
template <typename Entero>
Entero numeroColumna(const FilaRegistro& p_Valores, const char* p_szColumna) {
    // The target type sets the limits: 40000 overflows for the 16-bit ORDEN_INICIAL but fits the
    // 32-bit LONGITUD. A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const std::optional<std::int64_t> n = platform::toWholeNumber(
        platform::leadingNumber(strColumna(p_Valores, p_szColumna)), platform::Rounding::HalfToEven,
        std::numeric_limits<Entero>::min(), std::numeric_limits<Entero>::max());
    if (!n) throw platform::RuntimeFailure(QStringLiteral("Desbordamiento"));
    return static_cast<Entero>(*n);
}

QString strMayusculas(const QString& p_strValor) { return platform::upperCase(platform::trimBlanks(p_strValor)); }

}  // namespace

// The language is read again on each call, unlike the title and description, which keep the
// language of the last load.
QString clsCampoConsulta::strCampoTabla() const { return booCastellano() ? strCampoTablaCas : strCampoTablaEus; }

bool clsCampoConsulta::booCargar(const FilaRegistro& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Campo");
    const bool seleccion = m_Definicion == Definicion::Seleccion;
    bool booCorrecto = true;
    // The guarded run stands left of the && on purpose: the other way round, the first failure
    // would short-circuit every later step.
    auto paso = [&](auto&& p_Paso) { booCorrecto = platform::guardedRun(titulo, p_Paso) && booCorrecto; };
    paso([&] { strNombre = strMayusculas(strColumna(p_Valores, "CAMPO")); });
    paso([&] { strTipo = strMayusculas(strColumna(p_Valores, "TIPO")); });
    paso([&] { lngLongitud = numeroColumna<std::int32_t>(p_Valores, "LONGITUD"); });
    paso([&] { strAlinecion = strMayusculas(strColumna(p_Valores, "ALINEACION")); });
    paso([&] { strDescripcion = strColumna(p_Valores, booCastellano() ? "DES_CAS" : "DES_EUS"); });
    paso([&] { booVisible = strMayusculas(strColumna(p_Valores, "VISIBLE")) == QLatin1String("S"); });
    if (seleccion) {
        paso([&] { booOrdenable = strMayusculas(strColumna(p_Valores, "ORDENABLE")) == QLatin1String("S"); });
        paso([&] { intOrdenInicial = numeroColumna<std::int16_t>(p_Valores, "ORDEN_INICIAL"); });
    }
    // Loading drops any earlier filter, so a filter value has to be set after this call.
    strValorSeleccion.clear();
    if (seleccion) {
        paso([&] { strCampoTablaCas = strMayusculas(strColumna(p_Valores, "CAMPO_TABLA_CAS")); });
        paso([&] { strCampoTablaEus = strMayusculas(strColumna(p_Valores, "CAMPO_TABLA_EUS")); });
        // The order matters, as the second fallback uses the result of the first: with CAMPO
        // "FECHA" and both columns blank, both become "FECHA"; with only "F_ALTA" in Castellano,
        // both become "F_ALTA".
        if (strCampoTablaCas.isEmpty()) strCampoTablaCas = strNombre;
        if (strCampoTablaEus.isEmpty()) strCampoTablaEus = strCampoTablaCas;
    }
    paso([&] { strTitulo = strColumna(p_Valores, booCastellano() ? "TIT_CAS" : "TIT_EUS"); });
    if (seleccion) {
        paso([&] { strFormateo = strMayusculas(strColumna(p_Valores, "FORMATEO")); });
        // This has to follow the ALINEACION and VISIBLE steps, since it overwrites what the first
        // read according to the second.
        if (!booVisible) strAlinecion = QStringLiteral("I");
    }
    return booCorrecto;
}

bool clsCampoConsulta::booNumeroPlano(const QString& p_strValor) {
    // "-12.50" passes; "1,5", ".5", "5." and "1e3" do not.
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return numero.match(p_strValor).hasMatch();
}

std::optional<platform::SqlValue> clsCampoConsulta::ValorSQL() const {
    std::optional<platform::SqlValue> resultado;
    platform::guardedRun(QString(), [&] {
        const QString valor = platform::trimBlanks(strValorSeleccion);
        // Tested before the type, so a blank filter is an engaged Null for text and number columns
        // alike; nullopt is left for failure alone.
        if (valor.isEmpty()) {
            resultado = platform::SqlValue();
        } else if (strTipo == QLatin1String("STR")) {
            resultado = platform::SqlValue(valor);
        } else if (booNumeroPlano(valor)) {
            resultado = platform::SqlValue::fromNumberText(valor);
        } else {
            // A filter is compared with a number column: anything else is
            // no filter value of this column.
            throw platform::RuntimeFailure(
                QStringLiteral("El valor de selección '%1' del campo '%2' no es un número.").arg(valor, strNombre));
        }
    });
    return resultado;
}

// The comparison is exact and relies on booCargar having upper-cased the letter: a "d" assigned
// directly would count as left.
std::int32_t clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == QLatin1String("C")) return 2;
    if (strAlinecion == QLatin1String("D")) return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    QString resultado;
    platform::guardedRunSilent([&] {
        // Leaves the result empty before any justifying is tried, for a negative width as well as
        // for 0.
        if (lngLongitud <= 0) return;
        const std::int16_t alineacion = strAlinecion == QLatin1String("D")   ? BFG_STR::kAlineacionDerecha
                                        : strAlinecion == QLatin1String("C") ? BFG_STR::kAlineacionCentrada
                                                                             : BFG_STR::kAlineacionIzquierda;
        resultado = BFG_STR::strJustificar(p_strValor, BFG_STR::kTipoTexto, alineacion, lngLongitud);
    });
    return resultado;
}
