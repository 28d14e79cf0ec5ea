/*
 * Loads one column definition from a database row and turns it into what a list and a query need:
 * an alignment code, a padded text and an SQL value. strIdioma must be set before booCargar, which
 * uses it to choose the Castellano or Euskera description and title. The later methods compare
 * strTipo and strAlinecion with upper-case codes, relying on booCargar having trimmed and
 * upper-cased them.
 */
#include "backupmgr/clsCampoConsulta.h"

#include "backupmgr/FalloCopia.h"
#include "backupmgr/FuncCadenas.h"

#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>

namespace backupmgr {
namespace {

const QString& columna(const FuncColecciones::FilaRegistro& p_Valores, const QString& p_strColumna) {
    // A column absent from the row raises the failure, while one that is present but empty passes
    // as empty text. The reference answered points into the row and lives no longer than it.
    const QString* valor = p_Valores.find(p_strColumna);
    if (!valor) throw FalloCopia(QStringLiteral("Falta la columna '") + p_strColumna + QStringLiteral("'."));
    return *valor;
}

QString mayusculasRecortado(const QString& p_strTexto) { return platform::trimBlanks(platform::upperCase(p_strTexto)); }

// An exact match, without the trimming and case folding of booCastellano: "c" selects the Euskera
// columns.
bool castellano(const QString& p_strIdioma) { return p_strIdioma == QLatin1String("C"); }

}  // namespace

bool clsCampoConsulta::booCargar(const FuncColecciones::FilaRegistro& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Campo");
    bool correcto = true;
    // The guarded run stands left of && so that it is carried out even after an earlier failure;
    // the other way round, the first failure would skip all the remaining fields. A field whose
    // step fails before its assignment keeps its former value.
    const auto paso = [&](auto&& p_Paso) { correcto = platform::guardedRun(titulo, p_Paso) && correcto; };
    paso([&] { strNombre = mayusculasRecortado(columna(p_Valores, QStringLiteral("CAMPO"))); });
    paso([&] { strTipo = mayusculasRecortado(columna(p_Valores, QStringLiteral("TIPO"))); });
    paso([&] {
        // Halves go to the even neighbour, so "12.5" gives 12 and "13.5" gives 14. A number
        // outside the 32-bit range gives no result and becomes the overflow failure.
        const auto n = platform::toWholeNumber(platform::leadingNumber(columna(p_Valores, QStringLiteral("LONGITUD"))),
                                               platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
        if (!n) throw FalloCopia(QStringLiteral("Desbordamiento"));
        lngLongitud = static_cast<std::int32_t>(*n);
    });
    paso([&] { strAlinecion = mayusculasRecortado(columna(p_Valores, QStringLiteral("ALINEACION"))); });
    paso([&] {
        strDescripcion =
            columna(p_Valores, castellano(strIdioma) ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
    });
    strValorSeleccion.clear();
    paso([&] {
        strTitulo = columna(p_Valores, castellano(strIdioma) ? QStringLiteral("TIT_CAS") : QStringLiteral("TIT_EUS"));
    });
    paso(
        [&] { booVisible = mayusculasRecortado(columna(p_Valores, QStringLiteral("VISIBLE"))) == QLatin1String("S"); });
    return correcto;
}

QString clsCampoConsulta::strCampoTabla() const { return castellano(strIdioma) ? strCampoTablaCas : strCampoTablaEus; }

// Centre is 2, right 1, and any other code left, 0. strValorFormateado maps the same letters, and
// the two must stay in step.
std::int32_t clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == QLatin1String("C")) return 2;
    if (strAlinecion == QLatin1String("D")) return 1;
    return 0;
}

platform::SqlValue clsCampoConsulta::ValorSQL() const {
    const QString v = platform::trimBlanks(strValorSeleccion);
    if (v.isEmpty()) return platform::SqlValue();
    // A text column keeps its digits as text, so "0012" does not lose its zeros. Other types try a
    // number first and fall back to the text when it cannot be read as one; a blank selection has
    // already become null.
    if (strTipo == QLatin1String("STR")) return platform::SqlValue(v);
    const platform::SqlValue numero = platform::SqlValue::fromNumberText(v);
    return numero.isNull() ? platform::SqlValue(v) : numero;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    std::int16_t alineacion = kJustificarIzquierda;
    if (strAlinecion == QLatin1String("C"))
        alineacion = kJustificarCentrado;
    else if (strAlinecion == QLatin1String("D"))
        alineacion = kJustificarDerecha;
    // The value is cut or filled to lngLongitud: "12" with length 5 and code "D" becomes three
    // blanks and "12". A length of 0 gives the empty text.
    return varJustificar(p_strValor, alineacion, lngLongitud);
}

}  // namespace backupmgr
