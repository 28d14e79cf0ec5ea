/*
 * Moves one fixed-width field between its INI section, the records that contain it and the
 * caller's collections. Loading and saving use the same fourteen keys under one section name, and
 * loading ends by normalising the identifying value. Extraction cuts the raw slice out of a
 * record; in the other direction, output looks a value up by field name and fits it to the width.
 * Validation and output share one digit check for NUM, but validation judges the value untrimmed.
 * The type text picks the branch in normalising, validating and output, so it must be set before
 * they run.
 */
#include "filemgr/clsFPCampo.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>

namespace filemgr {

namespace {

// Compared exactly, case included: a TIPO of "num" takes the path of the other types.
const QString kNUM = QStringLiteral("NUM");
const QString kTXT = QStringLiteral("TXT");

QString strSN(bool p_boo) { return p_boo ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

// Saving and loading both build the name here, so a change to it would leave existing sections
// unread. Numbers above 99 keep all their digits: 120 gives "_Campo120".
QString clsFPCampo::strClaveCampoINI(const QString& p_strClaveFormatoINI, std::int32_t p_lngNumero) {
    return p_strClaveFormatoINI + QStringLiteral("_Campo") + strDosCifras(p_lngNumero);
}

bool clsFPCampo::booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato,
                            std::int32_t p_lngNumero) const {
    const QString titulo = QStringLiteral("Guardar campo de formato personalizado");
    // The section number is the argument, not lngNumero, which is itself never stored.
    const QString seccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    bool booCorrecto = true;
    auto escribir = [&](const char* p_strClave, const QString& p_strValor) {
        if (!platform::guardedRun(
                titulo, [&] { EscribirValorINI(p_strFichero, seccion, QString::fromLatin1(p_strClave), p_strValor); }))
            booCorrecto = false;
    };
    escribir("NOMBRE", strNombre);
    escribir("OBLIGATORIO", strSN(booObligatorio));
    escribir("CLAVE", strSN(booClave));
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("TIPO", strTipo);
    escribir("P_INICIAL", QString::number(lngPosicionInicial));
    escribir("LONGITUD", QString::number(lnglongitud));
    escribir("LMAX", QString::number(lngLongitudMaxima));
    escribir("VDEF", strValorDefecto);
    escribir("IMPORTABLE", strSN(booImportable));
    escribir("MODIFICABLE", strSN(booModificable));
    escribir("TAG", strTag);
    escribir("CONTADOR", QString::number(lngContador));
    return booCorrecto;
}

bool clsFPCampo::booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, std::int32_t p_lngNumero) {
    const QString titulo = QStringLiteral("Cargar campo de formato personalizado");
    const QString seccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    bool booCorrecto = true;
    auto leer = [&](const char* p_strClave, const char* p_strDefecto) {
        return strLeerValorINI(p_strFichero, seccion, QString::fromLatin1(p_strClave),
                               QString::fromLatin1(p_strDefecto));
    };
    // The steps assign their member only after reading and conversion have succeeded, which is why
    // a failing step leaves the earlier value in place.
    auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    paso([&] { strNombre = leer("NOMBRE", ""); });
    paso([&] { booObligatorio = leer("OBLIGATORIO", "N") == QLatin1String("S"); });
    paso([&] { booClave = leer("CLAVE", "N") == QLatin1String("S"); });
    paso([&] { strDescripcionCAS = leer("DES_CAS", ""); });
    paso([&] { strDescripcionEUS = leer("DES_EUS", "@"); });
    paso([&] { strTipo = leer("TIPO", "TXT"); });
    // A missing key reads as "0" and loads, but a key present without a value reads as the empty
    // text, which is no number and fails the step. The same holds for LONGITUD and LMAX.
    paso([&] { lngPosicionInicial = lngEnteroINI(leer("P_INICIAL", "0")); });
    paso([&] { lnglongitud = lngEnteroINI(leer("LONGITUD", "0")); });
    paso([&] { lngLongitudMaxima = lngEnteroINI(leer("LMAX", "0")); });
    // Held raw until the last step, which turns "abc" of a TXT field into "ABC" and empties the
    // value of a field that is neither TXT nor NUM.
    paso([&] { strValorDefecto = leer("VDEF", ""); });
    // The "S" default covers a missing key only: "IMPORTABLE=" with nothing after it gives false.
    paso([&] { booImportable = leer("IMPORTABLE", "S") == QLatin1String("S"); });
    paso([&] { booModificable = leer("MODIFICABLE", "S") == QLatin1String("S"); });
    paso([&] { strTag = leer("TAG", ""); });
    // More lenient than the columns above: an empty text gives 0 and "12A" gives 12; only a number
    // beyond 32 bits fails.
    paso([&] { lngContador = lngNumeroInicial(leer("CONTADOR", "")); });
    // Under the type just read, so that "007" of a number field is held as
    // "7" and the next save writes it so.
    paso([&] { strValorDefecto = strValorClave(strValorDefecto); });
    return booCorrecto;
}

QString clsFPCampo::strExtraerValor(const QString& p_strRegistro) const {
    return platform::guardedStep(QStringLiteral("Extraer Valor del Campo '") + strNombre + QStringLiteral("'."),
                                 QString(), [&] {
                                     if (lnglongitud < 1 || lngPosicionInicial < 1) return QString();
                                     // Columns count from 1. With first column 5 and width 3, a
                                     // record of 4 characters gives the empty text and one of 6
                                     // gives its last 2.
                                     if (p_strRegistro.size() < lngPosicionInicial) return QString();
                                     return texto::strMedio(p_strRegistro, lngPosicionInicial, lnglongitud);
                                 });
}

QString clsFPCampo::strValorClave(const QString& p_strValor) const {
    // If normalising fails, the value comes back as it was given, not empty.
    return platform::guardedStep(strTituloLibreria(), p_strValor, [&] {
        if (strTipo == kNUM) return strNumeroInicial(p_strValor);
        if (strTipo == kTXT) return platform::upperCase(platform::trimBlanks(p_strValor));
        return QString();
    });
}

bool clsFPCampo::booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos,
                                           bool& p_booTodoCeros) const {
    return platform::guardedStep(
        QStringLiteral("Comprobar Valor Numérico del Campo '") + strNombre + QStringLiteral("'."), false, [&] {
            p_strDigitos.clear();
            p_booTodoCeros = true;
            for (const QChar c : p_strValor) {
                // Stops at the first non-digit with the outputs as gathered so far: "0120-5" gives
                // "0120" and not all zeros, while "-5" gives no digits and all zeros. The empty
                // text passes, also as all zeros.
                if (!texto::booEsDigito(c)) return false;
                p_strDigitos += c;
                if (c != u'0') p_booTodoCeros = false;
            }
            return true;
        });
}

bool clsFPCampo::booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const {
    // Cleared outside the guarded step, so the caller's flags are defined even when that step
    // fails; the answer is then false and may come with neither flag set.
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    return platform::guardedStep(QStringLiteral("Validar campo: '") + strNombre + QStringLiteral("'."), false, [&] {
        bool booVacio = false;
        if (strTipo == kNUM) {
            QString digitos;
            bool todoCeros = true;
            if (!booComprobarValorNumerico(p_strValor, digitos, todoCeros)) p_booErrorTipo = true;
            // Both errors can arise together: " 7" in a mandatory field stops at the blank, so it
            // is a type error and also counts as empty. "000" is digits only but counts as empty
            // too.
            booVacio = todoCeros;
        } else if (strTipo == kTXT) {
            // No trimming here, so a text of blanks satisfies a mandatory field.
            booVacio = p_strValor.isEmpty();
        }
        if (booObligatorio && booVacio) p_booErrorObligatorio = true;
        return !p_booErrorObligatorio && !p_booErrorTipo;
    });
}

bool clsFPCampo::booObtenerValorSalida(const ColeccionTextos& p_colValores, QString& p_strSalida) const {
    p_strSalida.clear();
    return platform::guardedStep(QStringLiteral("Obtener Valor Salida"), false, [&] {
        // The lookup uses the trimmed, upper-cased name rather than strNombre as stored. Trimming
        // the value also drops leading blanks, so "  AB" in a TXT field of width 4 is written as
        // "AB  ".
        QString valor = platform::trimBlanks(p_colValores.value(platform::upperCase(platform::trimBlanks(strNombre))));
        if (strTipo == kNUM) {
            QString digitos;
            bool todoCeros = true;
            // A warning, not a refusal: in a field of width 5, "12A" goes on as "12" and becomes
            // "00012", and "-5" has no leading digits and becomes "00000".
            if (!booComprobarValorNumerico(valor, digitos, todoCeros)) {
                platform::showInformation(QStringLiteral("Fichero con Formato Personalizado"),
                                          QStringLiteral("Intenta asignar un valor no numérico '") + valor +
                                              QStringLiteral("' al campo '") + strNombre + QStringLiteral("'.") +
                                              QStringLiteral("\r\n") +
                                              QStringLiteral("El valor que será asignado será: '") + digitos + u'\'');
                valor = digitos;
            }
            if (lnglongitud < 0) throw FalloFicheros(strTextoArgumentoNoValido());
            // Counts characters, leading zeros included, so "007" is refused by a field of width
            // 2. Passing this test also keeps the fill count below from going negative.
            if (valor.size() > lnglongitud)
                throw FalloFicheros(QStringLiteral("El número '") + valor + QStringLiteral("' no cabe en el campo '") +
                                    strNombre + QStringLiteral("' de ") + QString::number(lnglongitud) +
                                    QStringLiteral(" posiciones."));
            valor = texto::strRepetir(u'0', lnglongitud - valor.size()) + valor;
        } else if (strTipo == kTXT) {
            valor = texto::strIzquierda(valor, lnglongitud);
            valor += texto::strRepetir(u' ', lnglongitud - valor.size());
        }
        // Reached only when nothing was refused; until then the caller's text stays empty.
        p_strSalida = valor;
        return true;
    });
}

QString clsFPCampo::strObtenerValorSalida(const ColeccionTextos& p_colValores) const {
    QString salida;
    // The empty text can also be a valid result, for instance from a field of width 0; callers
    // that must tell the two apart need booObtenerValorSalida.
    return booObtenerValorSalida(p_colValores, salida) ? salida : QString();
}

void clsFPCampo::ObtenerDatosCampo(DatosCampo& p_colValores) const {
    platform::guardedRun(QStringLiteral("Obtener Datos Campo"), [&] {
        // The items are told apart by position alone, so their order and the repeated width must
        // be kept.
        p_colValores.add(lngPosicionInicial);
        p_colValores.add(lngPosicionFinal());
        p_colValores.add(lnglongitud);
        p_colValores.add(strTipo);
        p_colValores.add(strValorDefecto);
        p_colValores.add(strNombre);
        p_colValores.add(strDescripcionCAS);
        p_colValores.add(booObligatorio);
        p_colValores.add(booClave);
        p_colValores.add(lnglongitud);
        p_colValores.add(booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO"));
    });
}

std::int32_t clsFPCampo::lngPosicionFinal() const {
    // Added in 64 bits so that the range test sees the true sum: 2147483647 with width 2 gives
    // 2147483648, which is out of range.
    const qint64 final = qint64(lngPosicionInicial) + lnglongitud - 1;
    if (final > std::numeric_limits<std::int32_t>::max() || final < std::numeric_limits<std::int32_t>::min()) return 0;
    return static_cast<std::int32_t>(final);
}

}  // namespace filemgr
