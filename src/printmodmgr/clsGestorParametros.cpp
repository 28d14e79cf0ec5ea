/*
 * Reads the table of known parameters, fills in their values from an INI file and answers for them
 * by name. booCargar_FicConfiguracion has to run first: its rows tell booCargar_FicParametros
 * which section and key to read and what to fall back on, and tell booValidarParametros which test
 * to apply. The values are kept under the parameter's name. KVO stands outside both collections:
 * it is read from the INI file when first asked for and then remembered until the next load.
 */
#include "printmodmgr/clsGestorParametros.h"

#include "printmodmgr/TextosPrn.h"
#include "printmodmgr/frmCargarParametros.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <memory>

namespace printmodmgr {

namespace {

// Serves comparisons only; names and values are stored with the spelling they came with.
QString strNormalizar(const QString& p) { return platform::upperCase(strRecortar(p)); }

// The runtime's IsNumeric under the Spanish regional settings the program
// ran with: "," is the decimal separator and "." groups thousands after the
// first digit; a sign may lead and an exponent follow. So "0,5", "1.000"
// and " 12 " are numbers, and "", "-", ",", "1,5,0" and "12abc" are not.
bool booEsNumerico(const QString& p_strValor) {
    const QString s = platform::trimBlanks(p_strValor);
    if (s.isEmpty()) return false;
    qsizetype p = 0;
    const qsizetype n = s.size();
    auto digito = [&](qsizetype i) { return s[i] >= u'0' && s[i] <= u'9'; };
    if (s[p] == u'+' || s[p] == u'-') {
        ++p;
        while (p < n && s[p] == u' ') ++p;
    }
    int enteros = 0, decimales = 0;
    // Points are skipped once a digit has been seen, without checking the size of the groups. A
    // leading point stops the scan, so ".5" ends with no digits counted and is refused.
    while (p < n) {
        if (digito(p))
            ++enteros;
        else if (s[p] != u'.' || enteros == 0)
            break;
        ++p;
    }
    // Digits may be missing on one side of the comma: ",5" and "5," are numbers, and the count
    // below refuses only "," alone.
    if (p < n && s[p] == u',') {
        ++p;
        while (p < n && digito(p)) ++decimales, ++p;
    }
    if (enteros + decimales == 0) return false;
    // "D" marks an exponent as well as "E", and at least one digit must follow: "1E3" and "1d-2"
    // are numbers, "1E" is not.
    if (p < n && (s[p] == u'E' || s[p] == u'e' || s[p] == u'D' || s[p] == u'd')) {
        ++p;
        if (p < n && (s[p] == u'+' || s[p] == u'-')) ++p;
        if (p == n || !digito(p)) return false;
        while (p < n && digito(p)) ++p;
    }
    // Anything left over refuses the text: "1,5,0" stops at the second comma, position 3 of 5.
    return p == n;
}

// The runtime's Val: the number the text begins with, "." as the point.
bool booMayorQueCero(const QString& p_strValor) {
    const platform::DecimalText d = platform::leadingNumber(p_strValor);
    if (d.negative) return false;
    // Looking for a digit other than 0 avoids converting the number, so neither its length nor its
    // smallness matters: "0.000" is refused and "0.001" accepted.
    for (const QChar c : d.integerDigits + d.fractionDigits)
        if (c != u'0') return true;
    return false;
}

QString strMensajeError(const QString& p_strInicio, const FilaConfiguracion& p_Fila) {
    return QStringLiteral("Error en Fichero de Parámetros. ") + p_strInicio + QStringLiteral(" en la entrada '") +
           strItem(p_Fila, itmClave) + QStringLiteral("' de la sección '") + strItem(p_Fila, itmSeccion) + u'\'';
}

}  // namespace

std::int32_t clsGestorParametros::lngParametro(const QString& p_strNombre) const {
    return platform::guardedStep(QStringLiteral("lngParametro"), std::int32_t(0), [&] {
        const QString valor = strParametro(p_strNombre);
        const auto numero = platform::parseNumber(valor);
        if (!numero) throw FalloPrn(QStringLiteral("No coinciden los tipos."));
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A number outside the
        // 32-bit range gives no result, which is reported as an overflow below.
        const auto entero =
            platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
        if (!entero) throw FalloPrn(strTextoDesbordamiento());
        return static_cast<std::int32_t>(*entero);
    });
}

// Replaces a value by removing it and adding the new one. The two steps are guarded separately, so
// for a name not there yet the failure is reported and the value is still added.
void clsGestorParametros::strParametro(const QString& p_strNombre, const QString& p_strValor) {
    platform::guardedRun(QStringLiteral("Establecer valor Parámetro"), [&] {
        if (!m_colValores.remove(p_strNombre)) throw FalloPrn(strTextoClaveInexistente());
    });
    platform::guardedRun(QStringLiteral("Establecer valor Parámetro"), [&] {
        if (!m_colValores.add(p_strValor, p_strNombre)) throw FalloPrn(strTextoClaveDuplicada());
    });
}

QString clsGestorParametros::strParametro(const QString& p_strNombre) const {
    return platform::guardedStep(QStringLiteral("strParametro"), QString(), [&] {
        // KVO is answered before the values are looked at, so a value stored under that name is
        // not seen here.
        if (strNormalizar(p_strNombre) == u"KVO") return BooKvo() ? QStringLiteral("S") : QStringLiteral("N");
        const QString* valor = m_colValores.find(p_strNombre);
        if (!valor) throw FalloPrn(strTextoClaveInexistente());
        return *valor;
    });
}

bool clsGestorParametros::BooKvo() const {
    if (strNormalizar(m_strFicheroParametros).isEmpty())
        platform::showPlain(QString(),
                            QStringLiteral("No se puede recupera Kvo antes de cargar el fichero de parámetros"));
    if (m_booKvo) return *m_booKvo;
    // Set only once the reading has returned, which tells a real "N" from the false that a fault
    // gives; only the former may be remembered.
    bool leido = false;
    const bool kvo = platform::guardedStepSilent(false, [&] {
        const QString valor = FuncionesBasicas::INI_strLeerString(m_strFicheroParametros, QStringLiteral("Parametros"),
                                                                  QStringLiteral("KVO"), QStringLiteral("N"));
        leido = true;
        return strNormalizar(valor) == u"S";
    });
    // Before a file is named, and after a failed reading, the next call
    // asks again, as it always did.
    if (leido && !strNormalizar(m_strFicheroParametros).isEmpty()) m_booKvo = kvo;
    return kvo;
}

QString clsGestorParametros::strParametroCont(std::int16_t p_intContador) const {
    return platform::guardedStep(QStringLiteral("strParametro"), QString(), [&] {
        for (const auto& e : m_colConfiguracion) {
            // Rows are tried in file order and the first with the number asked for wins. When none
            // has it, the answer is the empty text and no failure is raised.
            const platform::DecimalText d = platform::leadingNumber(strItem(e.value, itmOrden));
            const auto orden = platform::toWholeNumber(d, platform::Rounding::HalfToEven);
            if (orden && *orden == p_intContador) return strParametro(strItem(e.value, itmNombre));
        }
        return QString();
    });
}

bool clsGestorParametros::booCargar_FicConfiguracion(const QString& p_strFichero) {
    return platform::guardedStep(QStringLiteral("Cargar Configuración"), false, [&] {
        // Rows go straight into the member, so a load that fails part-way leaves the rows before
        // the bad line, not the earlier table.
        m_colConfiguracion.clear();
        int numero = 0;
        for (const QString& linea : colLineasFichero(p_strFichero)) {
            ++numero;
            // Tabs are dropped by the splitter, so a line of blanks and tabs
            // is as empty as one of blanks.
            if (platform::isBlankText(QString(linea).remove(u'\t'))) continue;
            FilaConfiguracion fila;
            if (!filemgr::clsProcesadorFicheros::booFSP_COL(linea, fila, QStringLiteral("|"), kItemsConfiguracion))
                return false;
            const QString nombre = strItem(fila, itmNombre);
            // strParametro answers KVO by itself, so a row with that name could never give its
            // value.
            if (strNormalizar(nombre) == u"KVO") {
                platform::showPlain(QString(), QStringLiteral("No se puede utilizar KVO como parametro"));
                return false;
            }
            // A row without a name could never be asked for.
            if (nombre.isEmpty())
                throw FalloPrn(QStringLiteral("La línea ") + QString::number(numero) +
                               QStringLiteral(" de la tabla de parámetros no da nombre al parámetro."));
            if (!m_colConfiguracion.add(fila, nombre)) throw FalloPrn(strTextoClaveDuplicada());
        }
        return true;
    });
}

bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado) {
    return platform::guardedStep(QStringLiteral("Cargar Parámetros"), false, [&] {
        // Set before anything can fail: a file named by the caller counts as accepted, and only
        // the dialog can turn this to false.
        p_booAceptado = true;
        m_colValores.clear();
        m_booKvo.reset();  // a new load reads the file again
        QString fichero;
        if (!p_strFichero.isEmpty()) {
            // The main program writes the parameter file for every run: one
            // that is not there (or cannot be read) is a broken hand-over,
            // and running on the defaults would print or file the wrong
            // thing.
            strFicheroLegible(p_strFichero);
            // The call above is made for its exception alone; the name is kept as the caller gave
            // it.
            fichero = p_strFichero;
        } else {
            auto dialogo = std::make_unique<frmCargarParametros>();
            // The dialog gets its rows before its controls are created, and its outcome is read
            // only after it has been shown.
            for (const auto& e : m_colConfiguracion) dialogo->colPlantillaForm.add(e.value, e.key);
            if (!dialogo->booCrearControles()) return false;
            // When set, MostrarDialogo takes the place of exec() and has to leave the outcome in
            // the dialog's fields.
            if (MostrarDialogo)
                MostrarDialogo(*dialogo);
            else
                dialogo->exec();
            // Taken over before the test for an empty file name, so that the caller can read it
            // even when the load then returns false.
            p_booAceptado = dialogo->booAceptar;
            fichero = dialogo->strFicheroINI;
        }
        if (fichero.isEmpty()) return false;
        m_strFicheroParametros = fichero;

        for (const auto& e : m_colConfiguracion) {
            const FilaConfiguracion& fila = e.value;
            QString defecto = strItem(fila, itmDefecto);
            // The default printer is asked of the printing system only when
            // the file names none.
            const bool impresoraDefecto = strNormalizar(defecto) == u"$(PRINTER)";
            // Cleared so that a missing key comes back as empty text and not as the literal
            // "$(PRINTER)". If the file says "P1", that is the value and the system is not asked;
            // if it says nothing, the default device's name is used.
            if (impresoraDefecto) defecto.clear();
            QString valor = FuncionesBasicas::INI_strLeerString(fichero, strItem(fila, itmSeccion),
                                                                strItem(fila, itmClave), defecto);
            if (valor.isEmpty() && impresoraDefecto) defecto = platform::Printer::defaultDeviceName();
            // A value that comes back empty takes the default too, so a blank entry is treated
            // like a missing one.
            if (valor.isEmpty()) valor = defecto;
            if (!m_colValores.add(valor, strItem(fila, itmNombre))) throw FalloPrn(strTextoClaveDuplicada());
        }
        return true;
    });
}

bool clsGestorParametros::booValidarParametros(QString& p_strError) const {
    p_strError.clear();
    for (const auto& e : m_colConfiguracion) {
        const FilaConfiguracion& fila = e.value;
        QString error;
        // A fault while testing one row shows nothing and fails nothing.
        platform::guardedRunSilent([&] {
            const bool obligatorio = strItem(fila, itmObligatorio) == u"S";
            const QString tipo = strNormalizar(strItem(fila, itmTipo));
            const QString* v = m_colValores.find(strItem(fila, itmNombre));
            // A parameter with no stored value is tested as if it were empty.
            const QString valor = v ? *v : QString();
            if (tipo == u"NUM") {
                // An empty optional number passes both tests. An empty mandatory one passes the
                // first and fails the second, having no digit above 0; "-3" passes when optional
                // and fails when mandatory.
                if (!valor.isEmpty() && !booEsNumerico(valor))
                    error = strMensajeError(QStringLiteral("No hay un dato numérico"), fila);
                else if (obligatorio && !booMayorQueCero(valor))
                    error = strMensajeError(QStringLiteral("Se espera un valor numérico mayor que 0"), fila);
            } else if (tipo == u"TXT") {
                // A row of any type other than NUM or TXT is not tested at all.
                if (obligatorio && valor.isEmpty()) error = strMensajeError(QStringLiteral("Se espera un valor"), fila);
            }
        });
        // The first bad row in table order ends the check, so the caller gets one message at a
        // time.
        if (!error.isEmpty()) {
            p_strError = error;
            return false;
        }
    }
    return true;
}

}  // namespace printmodmgr
