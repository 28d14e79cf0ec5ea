/*
 * Turns a row of texts, keyed by column name, into the fields of a screen format. The generic
 * format is read first and decides which other columns are read and which fields get fixed values;
 * fields that a type does not use keep what the object already held. Every column is read in a
 * guarded step of its own, so a failure makes the result false while the rest still loads.
 */
#include "screenmgr/clsFormato.h"

#include "common/FuncConversionYColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FalloPantallas.h"

namespace screenmgr {
namespace {

const QString kTitulo = QStringLiteral("Cargar");

// A missing column throws instead of giving an empty text, because an empty text is a valid value
// that reads as false in a flag. The guarded step of the caller turns the throw into a false
// result.
QString columna(const platform::Collection<QString>& p_Valores, const QString& p_strColumna) {
    const QString* valor = p_Valores.find(p_strColumna);
    if (!valor) throw FalloPantallas(QStringLiteral("No se encuentra la columna '%1' del formato.").arg(p_strColumna));
    return *valor;
}

}  // namespace

// Blanks and case are ignored, so " s " counts as true. Known words are tried before numbers, and
// a text that is neither gives false.
bool clsFormato::booValorSN(const QString& p_strValor) {
    const QString texto = platform::upperCase(platform::trimBlanks(p_strValor));
    if (texto == QLatin1String("S") || texto == QLatin1String("X")) return true;
    if (texto == QLatin1String("N") || texto.isEmpty()) return false;
    if (texto == QLatin1String("TRUE") || texto == QLatin1String("VERDADERO")) return true;
    if (texto == QLatin1String("FALSE") || texto == QLatin1String("FALSO")) return false;
    if (const auto numero = platform::parseNumber(texto)) {
        // Looks for a digit other than 0 instead of converting the number, so its length cannot
        // overflow anything: "10" is true and "00" is false.
        for (const QChar c : numero->integerDigits + numero->fractionDigits)
            if (c != u'0') return true;
    }
    return false;
}

bool clsFormato::booCargar(const platform::Collection<QString>& p_Valores) {
    bool booCorrecto = true;
    // The steps assign their field last, so one that throws leaves the field with its earlier
    // value.
    auto paso = [&](auto&& p) {
        if (!platform::guardedRun(kTitulo, p)) booCorrecto = false;
    };
    auto bandera = [&](bool& p_booCampo, const char* p_szColumna) {
        paso([&] { p_booCampo = booValorSN(columna(p_Valores, QString::fromLatin1(p_szColumna))); });
    };
    auto numero = [&](std::int32_t& p_lngCampo, const char* p_szColumna) {
        paso([&] {
            p_lngCampo =
                FuncConversionYColecciones::lngBAS_MEM_Long(columna(p_Valores, QString::fromLatin1(p_szColumna)), 20);
        });
    };

    paso(
        [&] { strFormato = platform::upperCase(platform::trimBlanks(columna(p_Valores, QStringLiteral("FORMATO")))); });
    // Upper case and trimming let " fecha " match the literals compared below.
    paso([&] {
        strFormatoGenerico =
            platform::upperCase(platform::trimBlanks(columna(p_Valores, QStringLiteral("FORMATO_GENERICO"))));
    });

    const QString& g = strFormatoGenerico;
    if (g == QLatin1String("FECHA")) {
        lngLongitud = 10;
    } else if (g == QLatin1String("HORA")) {
        lngLongitud = 8;
    } else if (g == QLatin1String("IMPORTE")) {
        bandera(booSeparadoresMiles, "SEPARADORES_MILES");
        bandera(booSigno, "SIGNO");
        bandera(booPuntoComa, "PUNTO_COMA");
        numero(lngLongitud, "LONGITUD");
        // A length of 0 means none was given for an amount and becomes 21, while 15 stays 15. The
        // decimals are fixed at 2 without reading DECIMALES.
        if (lngLongitud == 0) lngLongitud = 21;
        lngDecimales = 2;
        bandera(booMostrarCero, "MOSTRAR_CERO");
    } else if (g == QLatin1String("NUMERO")) {
        bandera(booSigno, "SIGNO");
        bandera(booSeparadoresMiles, "SEPARADORES_MILES");
        numero(lngLongitud, "LONGITUD");
        bandera(booPuntoComa, "PUNTO_COMA");
        bandera(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (g == QLatin1String("CODIGO")) {
        bandera(booCerosDER, "CEROS_DERECHA");
        bandera(booCerosIZQ, "CEROS_IZQUIERDA");
        numero(lngLongitud, "LONGITUD");
        bandera(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (g == QLatin1String("TEXTO")) {
        bandera(booMayusculas, "MAYUSCULAS");
        // A text format takes no length from the data: LONGITUD is not read here.
        lngLongitud = 0;
        bandera(booCualquierCaracter, "CUALQUIER_CARACTER");
        if (booCualquierCaracter) {
            // Any character already admits every class: a class marked as
            // well is a mistake in the data, reported and left out.
            bool booConflicto = false;
            for (const char* clase : {"ALFABETICOS", "DIGITOS", "ESPACIOS"}) {
                // The mark goes to a local variable, so it is only tested and the class field of
                // the format stays untouched. One marked class is enough to raise the conflict.
                bool booMarcada = false;
                bandera(booMarcada, clase);
                booConflicto = booConflicto || booMarcada;
            }
            paso([&] {
                if (!platform::isBlankText(columna(p_Valores, QStringLiteral("OTROS_CARACTERES")))) booConflicto = true;
            });
            // The conflict is shown to the user but does not make the result false; the format
            // loads with any character admitted.
            if (booConflicto) {
                platform::showInformation(
                    QStringLiteral("Cargar Formato"),
                    QStringLiteral("Error al cargar el formato de pantalla '") + strFormato + QStringLiteral("'\r\n") +
                        QStringLiteral("En un campo del tipo '") + strFormatoGenerico +
                        QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede utilizar ninguna de "
                                       "las siguientes opciones: 'Alfabetico', 'Digitos', 'Espacios', 'Otros "
                                       "Caracteres'."));
            }
        } else {
            bandera(booAlfabeticos, "ALFABETICOS");
            bandera(booDigitos, "DIGITOS");
            bandera(booEspacios, "ESPACIOS");
            paso([&] {
                strOtrosCaracteres = platform::trimBlanks(columna(p_Valores, QStringLiteral("OTROS_CARACTERES")));
            });
        }
        // Read for both kinds of text format and, unlike the other characters, not trimmed, so
        // outer blanks are kept.
        paso([&] { strProhibidos = columna(p_Valores, QStringLiteral("PROHIBIDOS")); });
    } else {
        platform::showInformation(QStringLiteral("Cargar Formatos"), QStringLiteral("Formato Genérico desconocido: '") +
                                                                         strFormatoGenerico + QStringLiteral("'"));
        // An unknown generic format loads nothing beyond the two names and makes the result false.
        booCorrecto = false;
    }
    // Runs after the default for amounts, so a negative length such as -5 ends as 0 for every
    // type, not as 21.
    if (lngLongitud < 0) lngLongitud = 0;
    return booCorrecto;
}

}  // namespace screenmgr
