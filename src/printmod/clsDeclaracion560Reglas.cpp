// The business rules of a loaded return of form 560 or 561: mandatory data,
// the declarant's tax id and name, the main activity, model and period, the
// direct debit's account, the date and place of signature, the boxes and
// their totals, the deferral and debt of an internet filing and its total.
// Every finding is a coded entry of the run's error collection.
#include "printmod/clsDeclaracion560.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/FalloPRN.h"
#include "printmod/ValorNumerico.h"
#include "genval/clsValBanco.h"
#include "genval/clsValFecha.h"
#include "genval/clsValNIF.h"
#include "genval/clsValNumero.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Required.h"

#include <limits>

namespace printmod {

namespace {

using platform::Currency;

const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDec560 = QStringLiteral("DEC560");
const QString kOtros = QStringLiteral("OTROS");
// The type goes into the entry and also selects the message text. In the rules below a grave
// finding makes the answer false, while the warnings of booValidarFechaLocalidad leave it true.
const QString kGrave = QStringLiteral("GRV");
const QString kAviso = QStringLiteral("AVI");

// The steps of one rule under its title: a step that fails shows its text
// in the rule's box, marks the rule as failed, and the rule goes on with
// its next step.
class Regla {
public:
    explicit Regla(QString p_strTitulo) : m_strTitulo(std::move(p_strTitulo)) {}
    template <typename F>
    void paso(F&& p_Accion) {
        // The flag is never reset, so one failed step is enough to fail the rule. A finding is not
        // a failure: the action completes normally, and the rule records the finding in a variable
        // of its own.
        if (!platform::guardedRun(m_strTitulo, std::forward<F>(p_Accion))) m_booFallo = true;
    }
    bool booFallo() const { return m_booFallo; }
    const QString& strTitulo() const { return m_strTitulo; }

private:
    QString m_strTitulo;
    bool m_booFallo = false;
};

// A value that cannot be read leaves the variable as it was (the object
// manager shows why).
template <typename T>
void leer(const objmgr::clsgestorObjetos& p_Gestor, ConjuntoObjetos& p_Declaracion, const QString& p_strObjeto,
          const QString& p_strPropiedad, T& p_Valor) {
    // The variable's starting value therefore serves as the fallback, and callers choose it with
    // that in mind.
    p_Gestor.RecuperarValor(p_strObjeto, p_strPropiedad, p_Valor, platform::requiredItem(p_Declaracion, p_strObjeto));
}

QString strPropiedadPartida(int p_intPartida) {
    // The number is padded to two digits: 1 gives "PARTIDA01" and 34 gives "PARTIDA34".
    return QStringLiteral("PARTIDA%1").arg(p_intPartida, 2, 10, QLatin1Char('0'));
}

bool booSoloDigitos(const QString& p_strTexto) {
    // An empty text has no digit to refuse in the loop, so it must be turned away here.
    if (p_strTexto.isEmpty()) return false;
    // The comparison admits the ten ASCII digits alone; signs, points, blanks and the digits of
    // other scripts are refused.
    for (const QChar c : p_strTexto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The highest debt an internet filing takes without a direct debit.
const Currency kMaximoSinDomiciliacion = Currency::fromUnits(999999999900);

}  // namespace

QString clsDeclaracion560::strIdioma() const {
    // Without a parameter manager the language is an empty text, so a finding can still be
    // written.
    return clsGestorParametros ? clsGestorParametros->strParametro(QStringLiteral("IDIOMA")) : QString();
}

bool clsDeclaracion560::booEjecucionInternet() const {
    // A missing manager is a failure here, unlike in strIdioma: a silent "no" would switch off the
    // checks that apply to internet filings.
    if (!clsGestorParametros) throw FalloPRN(QStringLiteral("No se han asignado los parámetros."));
    // Any text that is not empty means yes, "0" and "N" included.
    return !clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty();
}

void clsDeclaracion560::AgregarHallazgo(ColeccionErrores& p_Errores, const QString& p_strCodigo,
                                        const QString& p_strTipo, const QString& p_strValor,
                                        const QString& p_strReferencia) const {
    // Both managers are checked before either is used. The callers run inside a step, so this
    // failure marks their rule as failed.
    if (!clsGestorErrores || !clsGestorMensajes)
        throw FalloPRN(QStringLiteral("No se han asignado el gestor de errores y el de mensajes."));
    // The value follows the message directly, with no separator added here; a message that needs a
    // blank before the value must end with one.
    const QString texto = clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma()) + p_strValor;
    clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
                                                    strDescripcionEntrada(texto, p_strCodigo), p_strReferencia,
                                                    p_Errores);
}

void clsDeclaracion560::AgregarFalloRegla(ColeccionErrores& p_Errores, const QString& p_strTitulo,
                                          const QString& p_strReferencia) const {
    // The silent guard is needed because this runs outside the rule's steps: a failure that
    // escaped would leave the rule without its answer. The failed step has already shown its own
    // text, so a second box would add nothing. If the managers are missing no entry is made, but
    // the rule still answers false.
    platform::guardedRunSilent(
        [&] { AgregarHallazgo(p_Errores, QStringLiteral("213"), kGrave, p_strTitulo, p_strReferencia); });
}

bool clsDeclaracion560::booValidar(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion,
                                   ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar"));
    QString strReferencia;
    bool booDeclarante = false;
    bool booDeclaracion = false;
    // The reference comes first because the entries carry it. If it cannot be read it stays empty
    // and validation goes on.
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    // The declarant's rules and those of the return form run in separate steps and neither depends
    // on the other's answer, so one pass gathers the findings of both.
    regla.paso([&] { booDeclarante = booValidarDeclarante(p_GestorObjetos, p_Declaracion, p_Errores); });
    regla.paso([&] { booDeclaracion = booValidarDeclaracion(p_GestorObjetos, p_Declaracion, p_Errores); });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    // Both answers start as false, so a half that broke off before giving its answer counts as not
    // passed.
    return !regla.booFallo() && booDeclarante && booDeclaracion;
}

bool clsDeclaracion560::booValidarDeclarante(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                             ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Declarante"));
    QString strReferencia;
    bool booObligatorios = false;
    bool booNIF = false;
    bool booActividad = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        booObligatorios = booValidarDatosObligatorios(
            p_GestorObjetos, platform::requiredItem(p_Declaracion, kDeclarante), p_Errores, kDeclarante, strReferencia);
    });
    // With a mandatory property empty, or with its check failed, the two rules below do not run;
    // their findings appear once the mandatory data are complete. booNIF and booActividad then
    // stay false, which agrees with the answer.
    if (booObligatorios) {
        regla.paso([&] { booNIF = booValidarNIFNombre(p_GestorObjetos, p_Declaracion, p_Errores); });
        regla.paso([&] { booActividad = booValidarActividadPrincipal(p_GestorObjetos, p_Declaracion, p_Errores); });
    }
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && booObligatorios && booNIF && booActividad;
}

bool clsDeclaracion560::booValidarDeclaracion(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                              ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Declaración"));
    QString strReferencia;
    bool booObligatorios = false;
    // Starts as true and can only be lowered, so the answer does not depend on which of the six
    // rules failed or in what order.
    bool booCorrecta = true;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        booObligatorios = booValidarDatosObligatorios(p_GestorObjetos, platform::requiredItem(p_Declaracion, kDec560),
                                                      p_Errores, kDec560, strReferencia);
    });
    if (booObligatorios) {
        using ReglaDeclaracion =
            bool (clsDeclaracion560::*)(const objmgr::clsgestorObjetos&, ConjuntoObjetos&, ColeccionErrores&);
        // The order of this list is the order in which the rules add their findings. Each rule
        // runs in its own step, so neither a finding nor a failure keeps the next one from
        // running. A new rule needs the same signature and a place in this list.
        for (ReglaDeclaracion r :
             {&clsDeclaracion560::booValidarEjercicioModeloPeriodo, &clsDeclaracion560::booValidarDomiciliacionBancaria,
              &clsDeclaracion560::booValidarFechaLocalidad, &clsDeclaracion560::booValidarPartidas,
              &clsDeclaracion560::booValidarAplazamiento, &clsDeclaracion560::booValidarTotalDeudaTributaria})
            regla.paso([&] {
                // A false answer lowers booCorrecta without marking this outer rule as failed. The
                // inner rule has already left its own entries, and a "213" from here would report
                // the same trouble twice.
                if (!(this->*r)(p_GestorObjetos, p_Declaracion, p_Errores)) booCorrecta = false;
            });
    }
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && booObligatorios && booCorrecta;
}

bool clsDeclaracion560::booValidarDatosObligatorios(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                    const objmgr::InstanciaObjeto& p_Objeto,
                                                    ColeccionErrores& p_Errores, const QString& p_strObjeto,
                                                    const QString& p_strReferencia) {
    Regla regla(QStringLiteral("Validar Datos Obligatorios"));
    bool booHallazgo = false;
    objmgr::ListaTextos colPropiedades;
    // If the list cannot be obtained it may be empty and the loop may do nothing; the failed step
    // still makes the answer false, so an unread list never passes as complete data.
    regla.paso([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades); });
    // One step for each property: trouble with one of them does not hide the empty ones that
    // follow.
    for (const auto& propiedad : colPropiedades)
        regla.paso([&] {
            if (!p_GestorObjetos.booErrorDatoObligatorio(p_strObjeto, propiedad.value, p_Objeto)) return;
            // Set before the entry is written, so the finding counts even when writing it fails.
            booHallazgo = true;
            AgregarHallazgo(p_Errores, QStringLiteral("095"), kGrave,
                            p_GestorObjetos.strDescripcion(p_strObjeto, propiedad.value, strIdioma()), p_strReferencia);
        });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), p_strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

bool clsDeclaracion560::booValidarNIFNombre(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                            ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar NIF Nombre"));
    QString strReferencia, strNIF, strNombre;
    bool booHallazgo = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("NIF"), strNIF); });
    // Declared outside the steps because the next step asks the same object what kind of holder
    // the number belongs to.
    genval::clsValNIF objNIF;
    regla.paso([&] {
        objNIF.booAutoFormato(false);
        objNIF.strValor(strNIF);
        // A correct number is not enough: it must also be of one of the two kinds asked for. One
        // that is correct but of neither kind gets "010" as well.
        if (objNIF.booVal_Correcto() && (objNIF.booPF() || objNIF.booPJ())) return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("010"), kGrave, strNIF, strReferencia);
    });
    regla.paso([&] {
        // The count of words in the name is tested for this kind alone; for the others the name is
        // not even read here.
        if (!objNIF.booPF()) return;
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("NOMBRE"), strNombre);
        const std::int16_t palabras = intObtenerNumeroPalabras(strNombre);
        const bool booExtranjero = objNIF.booPFExtranjeroConNie() || objNIF.booPFExtranjeroConNieNoResidente() ||
                                   objNIF.booPFExtranjeroSinNie();
        // Two words are enough for the three foreign kinds, and three are needed otherwise. A name
        // of two words passes with a foreign number and gives "012" with another; a name of one
        // word gives "013" with a foreign number.
        if (booExtranjero ? palabras >= 2 : palabras >= 3) return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, booExtranjero ? QStringLiteral("013") : QStringLiteral("012"), kGrave, QString(),
                        strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

std::int16_t clsDeclaracion560::intObtenerNumeroPalabras(const QString& p_strTexto) {
    std::int16_t palabras = 0;
    platform::guardedRun(QStringLiteral("Obtener Número de Palabras"), [&] {
        // A word is counted at its first character, when the previous character was a separator or
        // there was none. "A B, C" gives 3 and "A ,, B" gives 2, since a run of separators starts
        // no word. Hyphens and tabs are not separators, so "A-B" is one word.
        bool booEnPalabra = false;
        for (const QChar c : p_strTexto) {
            const bool booSeparador = c == u' ' || c == u',';
            if (!booSeparador && !booEnPalabra) {
                // Tested before the increment, because 32768 does not fit in 16 bits. The guard
                // traps the failure and the count returned is 32767, which still satisfies the
                // callers' minimum of two or three words.
                if (palabras == std::numeric_limits<std::int16_t>::max())
                    throw FalloPRN(QStringLiteral("Desbordamiento"));
                ++palabras;
            }
            booEnPalabra = !booSeparador;
        }
    });
    return palabras;
}

bool clsDeclaracion560::booValidarEjercicioModeloPeriodo(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                         ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Ejercicio Modelo Periodo"));
    QString strReferencia, strModelo, strPeriodo;
    bool booHallazgo = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("MODELO"), strModelo); });
    // A wrong model does not end the rule: the period is still tested, against the limit of 12, so
    // both "005" and "006" can come from one return.
    regla.paso([&] {
        if (strModelo == u"560" || strModelo == u"561") return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("005"), kGrave, QString(), strReferencia);
    });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kDec560, QStringLiteral("PERIODO"), strPeriodo);
        // Quarters for form 560, months for any other form.
        const std::int64_t maximo = strModelo == u"560" ? 4 : 12;
        // The number at the start of the text is what counts. "2.0" is 2 and passes; "2.5" is no
        // whole number and gives "006". With an exponent, "1E1" is 10, which is within 12 but
        // beyond the 4 quarters of form 560.
        const auto periodo = lngValorEntero(platform::leadingNumberWithExponent(strPeriodo));
        if (periodo && *periodo >= 1 && *periodo <= maximo) return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("006"), kGrave, QString(), strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

bool clsDeclaracion560::booValidarActividadPrincipal(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                     ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Actividad Principal"));
    QString strReferencia, strEpigrafe, strClase;
    bool booHallazgo = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("ACT_EPI"), strEpigrafe);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("ACT_CLA"), strClase);
    });
    regla.paso([&] {
        // Without an epigraph the class is not judged; the next step reports the empty epigraph
        // itself as "217".
        if (strEpigrafe.isEmpty()) return;
        // The class is compared as text, so "01" or a digit with a blank beside it is refused
        // although its number would be in range.
        if (strClase == u"0" || strClase == u"1" || strClase == u"2" || strClase == u"3") return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("023"), kGrave, strClase, strReferencia);
    });
    // An epigraph is an optional sign and one to seven significant digits.
    // One that is not fails the return, so it is a grave finding of its own
    // rather than a silent failure.
    regla.paso([&] {
        // The tests run from left to right: the text is first known to be a sign and digits, and
        // only then are its digits counted. Should the count fail, intEnteros is not consulted and
        // the epigraph gets "217".
        std::int16_t intEnteros = 0;
        if (booAnalizarNumero(strEpigrafe) && booDescomponerNumero(strEpigrafe, intEnteros) && intEnteros > 0 &&
            intEnteros <= 7)
            return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("217"), kGrave, strEpigrafe, strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

bool clsDeclaracion560::booAnalizarNumero(const QString& p_strTexto) {
    return platform::guardedStep(QStringLiteral("Analizar Número"), false, [&] {
        if (p_strTexto.isEmpty()) return false;
        const QChar primero = p_strTexto.front();
        // The scan starts after a sign but at the first character otherwise. A sign alone passes,
        // since the loop then has nothing to test; the caller's test of the number of digits
        // decides about it.
        qsizetype desde = 0;
        if (primero == u'+' || primero == u'-')
            desde = 1;
        else if (primero < u'0' || primero > u'9')
            return false;
        for (qsizetype i = desde; i < p_strTexto.size(); ++i)
            if (p_strTexto[i] < u'0' || p_strTexto[i] > u'9') return false;
        return true;
    });
}

bool clsDeclaracion560::booDescomponerNumero(const QString& p_strTexto, std::int16_t& p_intEnteros) {
    // The answer says whether the count could be obtained, not whether it is acceptable; the
    // limits of one and seven are the caller's.
    return platform::guardedRun(QStringLiteral("Descomponer Número"), [&] {
        genval::clsValNumero objNumero;
        objNumero.strValor(p_strTexto);
        p_intEnteros = objNumero.intNum_Enteros();
    });
}

bool clsDeclaracion560::booValidarDomiciliacionBancaria(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                        ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Datos Domiciliación Bancaria"));
    QString strReferencia, strEntidad, strSucursal, strDC, strCuenta;
    bool booHallazgo = false;
    bool booDomiciliada = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("ENTIDAD"), strEntidad);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("SUCURSAL"), strSucursal);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("DC"), strDC);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("CUENTA"), strCuenta);
    });
    // Four empty or zero texts add up to zero, which means no direct debit and nothing to check.
    // One part other than zero, such as a branch "0012" alone, is enough to require a valid
    // account, so partly filled bank data are tested too. If the sum fails, the account is not
    // tested and the failure makes the answer false.
    regla.paso([&] { booDomiciliada = !curSumaDatosBancarios(strEntidad, strSucursal, strDC, strCuenta).isZero(); });
    if (booDomiciliada)
        regla.paso([&] {
            genval::clsValBanco objBanco;
            objBanco.strEntidad(strEntidad);
            objBanco.strSucursal(strSucursal);
            objBanco.strDC(strDC);
            objBanco.strCuenta(strCuenta);
            // An account that cannot be checked is no valid account.
            if (platform::guardedStepSilent(false, [&] { return objBanco.booValidar(); })) return;
            // Reached both when the account is refused and when checking it fails. The silent
            // guard keeps the second case from showing a box or marking the rule as failed, so it
            // gives "027" and no "213".
            booHallazgo = true;
            AgregarHallazgo(p_Errores, QStringLiteral("027"), kGrave, QString(), strReferencia);
        });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

bool clsDeclaracion560::booValidarAplazamiento(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                               ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Aplazamiento"));
    QString strReferencia;
    bool booInternet = false, booAplazamiento = false, booDeuda = false, booHallazgo = false;
    regla.paso([&] { booInternet = booEjecucionInternet(); });
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("APLAZAM"), booAplazamiento);
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("DEUDA"), booDeuda);
    });
    regla.paso([&] {
        // Outside an internet filing both flags are accepted. In one, either flag is enough, and
        // both together still make a single "203".
        if (!booInternet || (!booAplazamiento && !booDeuda)) return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("203"), kGrave, QString(), strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

int clsDeclaracion560::intMesDeNombre(const QString& p_strMes) const {
    // Raised to the caller, which calls this inside a step and so records the failure.
    if (!clsGestorMensajes) throw FalloPRN(QStringLiteral("No se ha asignado el gestor de mensajes."));
    // Both sides as the data file holds its texts: in the host's set.
    auto normalizado = [](QString t) {
        booNormalizarCadenaHOST(t);
        return platform::trimBlanks(t);
    };
    const QString mes = normalizado(p_strMes);
    // An empty name is answered before the search, because it would otherwise match a message
    // whose text is empty after trimming.
    if (mes.isEmpty()) return 0;
    // The names are the messages 180 (month 1) to 191 (month 12), each tried in both languages
    // whatever the run's own language is. The whole name must match; an abbreviation names no
    // month.
    for (int i = 1; i <= 12; ++i)
        for (const char* idioma : {"C", "E"})
            if (normalizado(clsGestorMensajes->strMensaje(QString::number(179 + i), QStringLiteral("MEN"),
                                                          QString::fromLatin1(idioma))) == mes)
                return i;
    return 0;
}

bool clsDeclaracion560::booValidarFechaLocalidad(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                 ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Fecha Localidad"));
    QString strReferencia, strDia, strMes, strAnyo, strLocalidad;
    // This rule keeps no flag for a finding that fails it: an incomplete or impossible date is a
    // warning, and the fields are emptied instead.
    bool booIncompleta = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("DIA"), strDia);
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("MES"), strMes);
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("ANYO"), strAnyo);
        leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("LOCALIDAD"), strLocalidad);
    });
    // Empties the four fields in the return itself, so whatever is later made from this object set
    // carries no date or place. The local texts keep what was read, and the steps below still
    // judge those.
    auto blanquear = [&] {
        objmgr::InstanciaObjeto& otros = platform::requiredItem(p_Declaracion, kOtros);
        for (const char* p : {"DIA", "MES", "ANYO", "LOCALIDAD"})
            p_GestorObjetos.AsignarValor(kOtros, QString::fromLatin1(p), QString(), otros);
    };
    regla.paso([&] {
        // One missing field out of the four is enough to empty them all, so a partial date and
        // place does not stay in the return.
        for (const QString* t : {&strLocalidad, &strDia, &strMes, &strAnyo})
            if (platform::trimBlanks(*t).isEmpty()) booIncompleta = true;
        if (booIncompleta) blanquear();
    });
    // The date is tested as the day, the month its name names and the year,
    // so that a day the month lacks (31 February) is no date; a month's
    // name that names no month makes no date either.
    regla.paso([&] {
        // This step also runs for incomplete data. A missing day gives "028" here and "026" in the
        // next step, in that order; a missing place beside a valid date gives "026" alone.
        const QString dia = platform::trimBlanks(strDia);
        const QString anyo = platform::trimBlanks(strAnyo);
        const int mes = intMesDeNombre(strMes);
        bool booValida = false;
        // Digits are required before the text is put together, because padding would hide a stray
        // sign or blank among the positions of the date.
        if (booSoloDigitos(dia) && booSoloDigitos(anyo) && mes > 0) {
            genval::clsValFecha objFecha;
            objFecha.Formato(genval::tipffDDMMAAAA);
            // Day "5", month 3 and year "2024" make "05032024". Padding does not shorten a longer
            // text, nor does it supply a century: the year "24" becomes "0024".
            objFecha.strValor(dia.rightJustified(2, u'0') + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) +
                              anyo.rightJustified(4, u'0'));
            booValida = objFecha.booVal_Correcto();
        }
        if (booValida) return;
        AgregarHallazgo(p_Errores, QStringLiteral("028"), kAviso, QString(), strReferencia);
        blanquear();
    });
    regla.paso([&] {
        if (booIncompleta) AgregarHallazgo(p_Errores, QStringLiteral("026"), kAviso, QString(), strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    // The two warnings have no part in the answer; only a step that failed makes it false.
    return !regla.booFallo();
}

bool clsDeclaracion560::booValidarPartidas(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                           ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Partidas"));
    QString strReferencia;
    bool booHallazgo = false;
    // The count total in 64 bits: counts whose sum leaves the 32-bit range
    // cannot equal box 34, which is a finding, not a failure.
    std::int64_t lngTotalPerceptores = 0;
    Currency curTotalPercepciones, curTotalRetenciones;
    std::int32_t lngPerceptores = 0;
    Currency curPercepciones, curRetenciones;
    auto hallazgo = [&](const char* codigo, const QString& valor = QString()) {
        // The flag is set before the entry is added, so the rule does not pass if adding it fails.
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QString::fromLatin1(codigo), kGrave, valor, strReferencia);
    };
    auto descripcion = [&](int partida) {
        return p_GestorObjetos.strDescripcion(kDec560, strPropiedadPartida(partida), strIdioma());
    };
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    for (int i = 1; i <= 11; ++i)
        regla.paso([&] {
            // The boxes form 11 rows in three columns: counts in 1 to 11, payments in 12 to 22 and
            // withholdings in 23 to 33. Row 3 thus reads boxes 3, 14 and 25.
            leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(i), lngPerceptores);
            leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(i + 11), curPercepciones);
            leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(i + 22), curRetenciones);
            // The row enters the totals before it is judged, so an incomplete row still counts
            // towards boxes 34 to 36 and does not cause further findings there.
            lngTotalPerceptores += lngPerceptores;
            curTotalPercepciones += curPercepciones;
            curTotalRetenciones += curRetenciones;
            // A row with three zeros is an unused one. Otherwise both the count and the payment
            // are required, while the withholding may be zero: 5, 1000 and 0 pass, but 0, 0 and 50
            // give two "095" entries, each naming its box.
            if (lngPerceptores == 0 && curPercepciones.isZero() && curRetenciones.isZero()) return;
            if (lngPerceptores == 0) hallazgo("095", descripcion(i));
            if (curPercepciones.isZero()) hallazgo("095", descripcion(i + 11));
        });
    regla.paso([&] {
        std::int32_t lngPartida34 = 0;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(34), lngPartida34);
        if (lngPartida34 != lngTotalPerceptores) hallazgo("153");
    });
    regla.paso([&] {
        Currency curPartida35;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(35), curPartida35);
        // The amounts are compared exactly, with no tolerance for rounding: a difference of one
        // cent is a finding.
        if (curPartida35 != curTotalPercepciones) hallazgo("154");
    });
    regla.paso([&] {
        Currency curPartida36;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(36), curPartida36);
        if (curPartida36 != curTotalRetenciones) hallazgo("155");
    });
    regla.paso([&] {
        Currency c36, c37, c38, c39;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(36), c36);
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(37), c37);
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(38), c38);
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(39), c39);
        // The sum uses box 36 as declared, not the total of the rows, so a wrong box 36 gives
        // "155" without also giving "156" when box 39 agrees with it. With 100, 5 and 0 in boxes
        // 36 to 38, box 39 must be 105.
        if (c39 != c36 + c37 + c38) hallazgo("156");
    });
    regla.paso([&] {
        Currency c36, c37;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(37), c37);
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(36), c36);
        // Box 37 may be left at zero; the minimum applies once it holds an amount.
        if (c37.isZero()) return;
        // 5 % of the withholdings, to the cent, halves away from zero.
        const Currency minimo =
            FuncConversionYColecciones::curRedondear((c36 * 5).dividedBy(Currency::fromInteger(100)), 2);
        // For a box 36 of 1234.50, 5 % is 61.725 and the minimum 61.73: a box 37 of 61.72 gives
        // "157", and 61.73 or more passes.
        if (c37 < minimo) hallazgo("157");
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

bool clsDeclaracion560::booValidarTotalDeudaTributaria(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                                       ConjuntoObjetos& p_Declaracion, ColeccionErrores& p_Errores) {
    Regla regla(QStringLiteral("Validar Total Deuda Tributaria"));
    QString strReferencia, strEntidad, strSucursal, strDC, strCuenta;
    // booDomiciliada starts as true and booInternet as false, so if either cannot be worked out
    // the limit is not tested; the failed step alone then makes the answer false, without a
    // misleading "211".
    bool booInternet = false, booDomiciliada = true, booHallazgo = false;
    regla.paso([&] { leer(p_GestorObjetos, p_Declaracion, kOtros, QStringLiteral("REFERENCIA"), strReferencia); });
    regla.paso([&] {
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("ENTIDAD"), strEntidad);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("SUCURSAL"), strSucursal);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("DC"), strDC);
        leer(p_GestorObjetos, p_Declaracion, kDeclarante, QStringLiteral("CUENTA"), strCuenta);
    });
    regla.paso([&] { booInternet = booEjecucionInternet(); });
    // The same sum decides in booValidarDomiciliacionBancaria whether there is an account to
    // check. Here its presence lifts the limit; whether the account is valid is left to that rule.
    regla.paso([&] { booDomiciliada = curSumaDatosBancarios(strEntidad, strSucursal, strDC, strCuenta) > Currency(); });
    regla.paso([&] {
        if (!booInternet || booDomiciliada) return;
        Currency c39;
        leer(p_GestorObjetos, p_Declaracion, kDec560, strPropiedadPartida(39), c39);
        // The limit is held in ten-thousandths: 999999999900 units are 99,999,999.99. A debt of
        // exactly that amount passes, and 100,000,000.00 gives "211".
        if (c39 <= kMaximoSinDomiciliacion) return;
        booHallazgo = true;
        AgregarHallazgo(p_Errores, QStringLiteral("211"), kGrave, QString(), strReferencia);
    });
    if (regla.booFallo()) AgregarFalloRegla(p_Errores, regla.strTitulo(), strReferencia);
    return !regla.booFallo() && !booHallazgo;
}

}  // namespace printmod
