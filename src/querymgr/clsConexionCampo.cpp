/*
 * Maps one column to one object property, in two steps. Loading normalises the row's texts and
 * refuses unknown column types and names that cannot be bracketed, so that the statements built
 * later can rely on both. ValorBAS then fetches the property from the caller's objects, converts
 * it to text and turns that text into the SQL value the column type calls for, with NULL wherever
 * there is nothing usable.
 */
#include "querymgr/clsConexionCampo.h"

#include "common/FuncConversionYColecciones.h"
#include "objmgr/FalloObjetos.h"
#include "common/platform/MessageService.h"
#include "storemgr/FalloAlmacen.h"
#include "common/platform/JetDialect.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QRegularExpression>

namespace querymgr {

using storemgr::FalloAlmacen;

namespace {

// Accepts "-12" and "12.50", but not "1,5", "+3" or ".5": the decimal sign must be a point with
// digits on both sides.
bool booFormaNumero(const QString& p_strTexto) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return numero.match(p_strTexto).hasMatch();
}

}  // namespace

platform::SqlValue clsConexionCampo::ValorBAS(const ConjuntoObjetos& p_Datos,
                                              const objmgr::clsgestorObjetos& p_GestorObjetos) const {
    // Stays null if the object or the property is missing. If only the number lookup fails, the
    // value is kept and converted with number 0.
    const platform::Value* valor = nullptr;
    std::int32_t lngNumero = 0;
    platform::guardedRun(QStringLiteral("strValorBAS"), [&] {
        const InstanciaObjeto* instancia = p_Datos.find(strObjeto);
        if (!instancia) throw FalloAlmacen(objmgr::strTextoObjetoNoEncontrado(strObjeto));
        valor = instancia->find(strPropiedad);
        if (!valor) throw FalloAlmacen(objmgr::strTextoPropiedadNoEncontrada(strPropiedad, strObjeto));
        lngNumero = p_GestorObjetos.lngNumero(strObjeto, strPropiedad);
    });
    // A value that is not there converts as an empty one does: the
    // conversion says it cannot treat it, and the column gets NULL.
    const QString texto = valor ? FuncConversionYColecciones::strMEM_BAS(*valor, lngNumero)
                                : FuncConversionYColecciones::strMEM_BAS(QVariant(), lngNumero);
    if (texto.isEmpty()) return platform::SqlValue();
    if (strTipo == QLatin1String("NUM")) {
        const QString numero = platform::trimBlanks(texto);
        // A text that is no number becomes NULL instead of reaching the database as text.
        return booFormaNumero(numero) ? platform::SqlValue::fromNumberText(numero) : platform::SqlValue();
    }
    // The text is not trimmed, so one made only of blanks is stored as it is.
    if (strTipo == QLatin1String("TXT")) return platform::SqlValue(texto);
    if (strTipo == QLatin1String("FEC")) {
        const QString fecha = FuncConversionYColecciones::strFechaSQL(texto);
        return fecha.isEmpty() ? platform::SqlValue() : platform::SqlValue(fecha);
    }
    // Loading admits just the three types above, so this is reached only by a field whose type was
    // set in some other way.
    return platform::SqlValue();
}

QString clsConexionCampo::strNombreSQL() const {
    return u'[' + platform::upperCase(platform::trimBlanks(strNombre)) + u']';
}

bool clsConexionCampo::booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                                            const FilaDatos& p_Fila) {
    return platform::guardedStep(QStringLiteral("Cargar Propiedades"), false, [&] {
        strNombre = platform::upperCase(platform::trimBlanks(p_Fila.valueAt(1)));
        // Only "S", in either case and with or without blanks around it, marks a key column; an
        // empty mark means no key.
        booClave = platform::upperCase(platform::trimBlanks(p_Fila.valueAt(2))) == QLatin1String("S");
        strObjeto = platform::upperCase(platform::trimBlanks(p_Fila.valueAt(3)));
        strPropiedad = platform::upperCase(platform::trimBlanks(p_Fila.valueAt(4)));
        strTipo = platform::upperCase(platform::trimBlanks(p_Fila.valueAt(5)));
        // Checked before the name, so a row with both wrong shows the box about the type.
        if (strTipo != QLatin1String("TXT") && strTipo != QLatin1String("NUM") && strTipo != QLatin1String("FEC")) {
            platform::showInformation(QStringLiteral("Carga de Campo"),
                                      QStringLiteral("Tipo de campo de conexión incorrecto: ") + p_strConexion + u',' +
                                          p_strTabla + u',' + strNombre + QStringLiteral(" de tipo '") + strTipo +
                                          u'\'');
            return false;
        }
        // Every statement writes the name between square brackets; a name
        // that would end them early could rewrite the statement.
        if (strNombre.isEmpty() || !platform::bracketedSqlName(strNombre))
            throw FalloAlmacen(QStringLiteral("El nombre de campo '%1' de la conexión %2, tabla %3 no es válido.")
                                   .arg(strNombre, p_strConexion, p_strTabla));
        return true;
    });
}

}  // namespace querymgr
