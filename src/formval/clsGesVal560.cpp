/*
 * Validates the declarant and the return of form 560 and records each broken rule as a coded
 * finding. The public methods that take an error list wrap it in a DestinoLista, and
 * booValidarModelo560 wraps a report group in a DestinoInforme; both then run the same private
 * overloads, so a rule is written once for either output. Rules read values through
 * goGestorObjetos and code lists through colListas, so booInicializar has to come first, with
 * strIdioma set and, for the report, its texts loaded through AgregarMsg. Helpers throw when
 * something is missing, and the guarded wrappers around the rules turn that into a false answer.
 */
#include "formval/clsGesVal560.h"

#include "common/FuncColecciones.h"
#include "common/FuncConversionYColecciones.h"
#include "errmgr/FalloErrores.h"
#include "formval/BFG_STR.h"
#include "genval/clsValBanco.h"
#include "genval/clsValNIF.h"
#include "common/platform/Currency.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <limits>
#include <optional>

namespace formval {

using errmgr::FalloErrores;
using objmgr::InstanciaObjeto;
using platform::Currency;
using storemgr::EntradaLista;
using storemgr::ListaCodigos;

// ------------------------------------------------------ where findings go

class clsGesVal560::DestinoHallazgos {
public:
    virtual ~DestinoHallazgos() = default;
    // A finding as every rule adds it: object index 0, no second field, no
    // complementary text.
    virtual void Agregar(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strCampo,
                         const QString& p_strValor) = 0;
};

// Adapter over the caller's error list. It keeps a reference, so it is built on the stack for one
// validation call and must not outlive the list.
class clsGesVal560::DestinoLista : public DestinoHallazgos {
public:
    explicit DestinoLista(errmgr::clsListaErrores& p_objLista) : m_objLista(p_objLista) {}
    void Agregar(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strCampo,
                 const QString& p_strValor) override {
        // A finding the catalogue refuses has shown its box; the rules go on.
        m_objLista.booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo, QString(), 0, 0, p_strValor, QString(),
                                   QString());
    }

private:
    errmgr::clsListaErrores& m_objLista;
};

// The validator holds no catalogue, so the report's records carry no type.
class clsGesVal560::DestinoInforme : public DestinoHallazgos {
public:
    DestinoInforme(clsGesVal560& p_objValidador, HallazgosInforme& p_colHallazgos)
        : m_objValidador(p_objValidador),
          m_colHallazgos(p_colHallazgos) {}
    void Agregar(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strCampo,
                 const QString&) override {
        // The empty text is the record's type. The finding's value is dropped, since a report
        // record has no item for it. As a nested class this one may call the validator's private
        // voidAñadirError.
        m_objValidador.voidAñadirError(p_lngCodigo, p_strObjeto, QString(), m_colHallazgos, p_strCampo);
    }

private:
    clsGesVal560& m_objValidador;
    // Belongs to booValidarModelo560, which moves it into its group once the validation has
    // returned; moving it earlier would lose the findings still to come.
    HallazgosInforme& m_colHallazgos;
};

namespace {

// An item of a code-list entry; a missing one is a failure of the lookup.
const QString& strCampoEntrada(const EntradaLista& p_Entrada, const QString& p_strCampo) {
    // The reference points into the entry, so it is good only while the list that holds the entry
    // stays alive and unchanged.
    const QString* strValor = p_Entrada.find(p_strCampo);
    if (!strValor) throw FalloErrores(platform::kErrInvalidCall);
    return *strValor;
}

// Lookup by key. A null result becomes an exception, so callers can chain lookups without testing
// each one; the wrapper around them decides whether the user sees a box (guardedRun) or the answer
// is just false (guardedStepSilent).
const EntradaLista& objEntrada(const ListaCodigos& p_Lista, const QString& p_strClave) {
    const EntradaLista* objEntrada = p_Lista.find(p_strClave);
    if (!objEntrada) throw FalloErrores(platform::kErrInvalidCall);
    return *objEntrada;
}

// Lookup by position. Positions count from 1, as the loop in objPrimeraIgual does.
const EntradaLista& objEntrada(const ListaCodigos& p_Lista, int p_intPosicion) {
    const EntradaLista* objEntrada = p_Lista.at(p_intPosicion);
    if (!objEntrada) throw FalloErrores(platform::kErrInvalidCall);
    return *objEntrada;
}

// The description column of a language: only "C" and "E" have one.
QString strColumnaIdioma(const QString& p_strIdioma) {
    if (p_strIdioma == QLatin1String("C")) return QStringLiteral("DES_CAS");
    if (p_strIdioma == QLatin1String("E")) return QStringLiteral("DES_EUS");
    // Empty stands for "no column". booBuscarCodigoNumerico and booValidarProvincia test for it
    // and answer false before they read an entry.
    return QString();
}

// The first entry whose item p_strColumna equals p_strValor exactly, the
// entries taken by their keys "K_1" to "K_<count>" or by position; nullptr
// when none. A missing entry or item is a failure.
const EntradaLista* objPrimeraIgual(const ListaCodigos& p_Lista, bool p_booPorClave, const QString& p_strColumna,
                                    const QString& p_strValor) {
    // Since both helpers throw, a gap met before the match ends the whole search: with a broken
    // second entry, a match in the third is not reached.
    for (int i = 1; i <= p_Lista.count(); ++i) {
        const EntradaLista& objEntradaI =
            p_booPorClave ? objEntrada(p_Lista, QStringLiteral("K_") + QString::number(i)) : objEntrada(p_Lista, i);
        if (strCampoEntrada(objEntradaI, p_strColumna) == p_strValor) return &objEntradaI;
    }
    return nullptr;
}

// The lookups that hand back "CODIGO" as a number: true when an entry
// matches and its code is not 0. Without a column (a language that has
// none) nothing matches.
bool booBuscarCodigoNumerico(const ListaCodigos& p_Lista, bool p_booPorClave, const QString& p_strColumna,
                             const QString& p_strValor, bool& p_booCorrecta, std::int32_t& p_lngCod) {
    return platform::guardedStepSilent(false, [&] {
        if (p_strColumna.isEmpty()) return false;
        if (const EntradaLista* objEncontrada = objPrimeraIgual(p_Lista, p_booPorClave, p_strColumna, p_strValor)) {
            // Set before the code is read, so an entry whose CODIGO is missing or 0 leaves
            // p_booCorrecta true while the answer is false. The flag says the text was found; the
            // return value says it was found with a usable code.
            p_booCorrecta = true;
            p_lngCod = errmgr::lngEntero(strCampoEntrada(*objEncontrada, QStringLiteral("CODIGO")));
        }
        return p_booCorrecta && p_lngCod != 0;
    });
}

// A property's finding: its code and the value it carries.
struct Fallo {
    // Filled by the test and handed on by the walk, so the text already read for the test can be
    // reported without reading the property again.
    std::int32_t lngCodigo;
    QString strValor;
};

// Walks the object's properties in dictionary order and adds the finding of
// the first one that fails the test (at most one per walk). A failure shows
// the "Campos obligatorios" box and ends the walk too. True when nothing
// was added and nothing failed.
template <typename FPrueba, typename FAgregar>
bool booPrimeraPropiedadQueFalla(const std::shared_ptr<objmgr::clsgestorObjetos>& p_Gestor, const QString& p_strObjeto,
                                 FPrueba&& p_Prueba, FAgregar&& p_Agregar) {
    bool booOK = true;
    if (!platform::guardedRun(QStringLiteral("Campos obligatorios"), [&] {
            objmgr::ListaTextos colPropiedades;
            errmgr::objRequerido(p_Gestor).ObtenerListaPropiedades(p_strObjeto, colPropiedades);
            for (const auto& propiedad : colPropiedades) {
                if (const std::optional<Fallo> fallo = p_Prueba(propiedad.value)) {
                    p_Agregar(*fallo, propiedad.value);
                    booOK = false;
                    break;
                }
            }
        }))
        booOK = false;
    return booOK;
}

// Property name of a numbered box, padded to two digits: 3 gives "PARTIDA03" and 14 gives
// "PARTIDA14".
QString strPartida(int p_intNumero) { return QStringLiteral("PARTIDA%1").arg(p_intNumero, 2, 10, QLatin1Char('0')); }

// The largest amount of an "IMPORTE" property of p_lngDigitos digits: that
// many nines read as a whole amount, then a hundredth of it (11 digits give
// 999,999,999.99). No digits, or more than currency holds, is a failure.
Currency curLimite(std::int32_t p_lngDigitos) {
    if (p_lngDigitos < 0) throw FalloErrores(platform::kErrInvalidCall);
    if (p_lngDigitos == 0) throw FalloErrores(platform::kErrTypeMismatch);
    std::int64_t lngNueves = 0;
    for (std::int32_t i = 0; i < p_lngDigitos; ++i) {
        // Checked before multiplying, because signed overflow is undefined in C++. Eighteen nines
        // still fit in 64 bits; a nineteenth digit throws here. Smaller counts can still be too
        // large for Currency, which the conversion below has to settle.
        if (lngNueves > (std::numeric_limits<std::int64_t>::max() - 9) / 10) throw platform::OverflowError();
        lngNueves = lngNueves * 10 + 9;
    }
    // Divides the internal units and not the whole number, so the decimals survive: 3 digits give
    // 999 and then 9.99.
    return Currency::fromUnits(Currency::fromInteger(lngNueves).units() / 100);
}

// An amount as the runtime writes it by default: no grouping, the regional
// decimal separator, only the decimals it has.
QString strTextoImporte(const Currency& p_curValor) {
    // With a comma as regional separator, "1234.5" becomes "1234,5".
    QString strTexto = p_curValor.toPlainText();
    return strTexto.replace(u'.', FuncConversionYColecciones::strSeparadorDecimal());
}

}  // namespace

// -------------------------------------------------------------- set-up

clsGesVal560::clsGesVal560() : goGestorObjetos(std::make_shared<objmgr::clsgestorObjetos>()) {}

clsGesVal560::~clsGesVal560() = default;

// Stores the manager and the rest in two separate guarded steps, so a failure in the first still
// lets the second run. Before this call colListas is null and each lookup through lista() throws.
// The language is not among the parameters: the caller sets strIdioma itself.
bool clsGesVal560::booInicializar(std::shared_ptr<objmgr::clsgestorObjetos> p_GesObj, const QString& p_strObjDeclarante,
                                  const QString& p_strObjDeclaracion, const QString& p_strObjTitulo,
                                  std::shared_ptr<storemgr::ColeccionListas> p_Listas) {
    const QString strTitulo = QStringLiteral("Inicializar Gestor Validaciones");
    bool booOK = platform::guardedRun(strTitulo, [&] { goGestorObjetos = std::move(p_GesObj); });
    if (!platform::guardedRun(strTitulo, [&] {
            colListas = std::move(p_Listas);
            strOBJ_DECLARANTE = p_strObjDeclarante;
            strOBJ_DECLARACION = p_strObjDeclaracion;
            strOBJ_TITULO = p_strObjTitulo;
        }))
        booOK = false;
    return booOK;
}

// goGestorObjetos is public and booInicializar stores whatever it receives, null included, so the
// test is made at each use instead of once at set-up.
objmgr::clsgestorObjetos& clsGesVal560::gestor() const { return errmgr::objRequerido(goGestorObjetos); }

// Inside a declarant step the exception counts as the rule failing: if the caller's lists lack
// "SIGLAS", finding 15 is added whatever the street type is.
const ListaCodigos& clsGesVal560::lista(const QString& p_strNombre) const {
    const ListaCodigos* objLista = errmgr::objRequerido(colListas).find(p_strNombre);
    if (!objLista) throw FalloErrores(platform::kErrInvalidCall);
    return *objLista;
}

// The type of the output variable selects the kind of value read: QString here, std::int32_t for
// PRO_COD, Currency for amounts.
QString clsGesVal560::strTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                               const InstanciaObjeto& p_colDatos) const {
    QString strValor;
    gestor().RecuperarValor(p_strObjeto, p_strPropiedad, strValor, p_colDatos);
    return strValor;
}

// ---------------------------------------------------------- the declarant

bool clsGesVal560::booValidarDeclarante(const InstanciaObjeto& p_colDatos, errmgr::clsListaErrores& p_objListaErrores) {
    DestinoLista objDestino(p_objListaErrores);
    return booValidarDeclarante(p_colDatos, objDestino);
}

// Runs eight steps in order, and a failed step does not stop the next. Step 2 sets
// booPersonaJuridica and booExtranjero, which step 3 reads, so the tax id must stay ahead of the
// name. When the id cannot be read both flags stay false and the name falls under the strictest
// rule, three words.
bool clsGesVal560::booValidarDeclarante(const InstanciaObjeto& p_colDatos, DestinoHallazgos& p_Destino) {
    const QString strTitulo = QStringLiteral("booValidarDeclarante");
    // Copied once, so the findings of the whole run carry one object name.
    const QString strObjeto = strOBJ_DECLARANTE;
    bool booOK = true;
    int intHallazgos = 0;
    auto agregar = [&](std::int32_t p_lngCodigo, const QString& p_strCampo, const QString& p_strValor) {
        p_Destino.Agregar(p_lngCodigo, strObjeto, p_strCampo, p_strValor);
        ++intHallazgos;
        booOK = false;
    };
    // The finding a step adds when its test cannot be evaluated: a failure
    // while a rule is tested counts as the rule failing.
    struct Paso {
        // Code 0 marks a step with no fallback finding. The mandatory data and the postal code use
        // it, because their checks add findings themselves; a failure there only makes the answer
        // false.
        explicit Paso(std::int32_t p_lngCodigo = 0, QString p_strCampo = {}, QString p_strValor = {})
            : lngCodigo(p_lngCodigo),
              strCampo(std::move(p_strCampo)),
              strValor(std::move(p_strValor)) {}
        std::int32_t lngCodigo;
        QString strCampo;
        QString strValor;
    };
    // The step is taken by reference because the rule changes it while running: it fills in the
    // value once read, and the province and activity rules switch to a second finding halfway.
    // What the step holds at the moment of failure is what gets reported.
    auto ejecutar = [&](Paso& p_Paso, auto&& f) {
        // If the rule had already added its finding before it failed, the count has moved and the
        // fallback is skipped, so the same fault is not listed twice.
        const int intAntes = intHallazgos;
        if (platform::guardedRun(strTitulo, f)) return;
        booOK = false;
        if (p_Paso.lngCodigo != 0 && intHallazgos == intAntes)
            agregar(p_Paso.lngCodigo, p_Paso.strCampo, p_Paso.strValor);
    };

    // 1. Mandatory properties.
    Paso pasoObligatorios;
    ejecutar(pasoObligatorios, [&] {
        if (!booValidarObligatorios(strObjeto, p_colDatos, p_Destino)) booOK = false;
    });

    // 2. Tax id.
    bool booPersonaJuridica = false;
    bool booExtranjero = false;
    Paso pasoNIF(7, QStringLiteral("NIF"));
    ejecutar(pasoNIF, [&] {
        // Kept in the step before the check, so that a failure inside clsValNIF still reports
        // finding 7 with the id that was read.
        pasoNIF.strValor = strTexto(strObjeto, QStringLiteral("NIF"), p_colDatos);
        genval::clsValNIF objNIF;
        objNIF.strValor(pasoNIF.strValor);
        if (!objNIF.booVal_Correcto())
            agregar(7, QStringLiteral("NIF"), pasoNIF.strValor);
        else if (objNIF.booPJ())
            booPersonaJuridica = true;
        // Evaluated for a rejected id too, so a foreigner with a wrong id still gets the two-word
        // name rule. booPersonaJuridica, in contrast, is set only for a correct id.
        booExtranjero = objNIF.booPFExtranjeroConNie() || objNIF.booPFExtranjeroConNieNoResidente() ||
                        objNIF.booPFExtranjeroSinNie();
    });

    // 3. Name: a legal entity needs one word, a foreign natural person two,
    // anybody else three.
    Paso pasoNombre(3, QStringLiteral("NOMBRE"));
    ejecutar(pasoNombre, [&] {
        pasoNombre.strValor = strTexto(strObjeto, QStringLiteral("NOMBRE"), p_colDatos);
        platform::Collection<QString> colPalabras;
        BFG_STR::DescomponerCadena(pasoNombre.strValor, QStringLiteral(" "), colPalabras, 0, true, false);
        const int intPalabras = colPalabras.count();
        // With one word only a legal entity passes; with two, a legal entity or a foreigner; with
        // none, nobody. Three or more words pass for everyone.
        if (intPalabras == 0 || (intPalabras == 1 && !booPersonaJuridica) ||
            (intPalabras == 2 && !booPersonaJuridica && !booExtranjero))
            agregar(3, QStringLiteral("NOMBRE"), pasoNombre.strValor);
    });

    // 4. Province text in the current language, and its code.
    Paso pasoProvincia(13, QStringLiteral("PROVINCIA"));
    ejecutar(pasoProvincia, [&] {
        pasoProvincia.strValor = strTexto(strObjeto, QStringLiteral("PROVINCIA"), p_colDatos);
        bool booCorrecta = false;
        std::int32_t lngCodigo = 0;
        // The province names are matched against strIdioma, so any value other than "C" or "E"
        // gives finding 13 for each declarant.
        if (!booValidarProvincia(lista(QStringLiteral("PROVINCIAS")), pasoProvincia.strValor, booCorrecta, strIdioma,
                                 lngCodigo)) {
            agregar(13, QStringLiteral("PROVINCIA"), pasoProvincia.strValor);
            return;
        }
        // From here on the province text is accepted, so a failure while PRO_COD is read must be
        // reported as finding 14 on that property and no longer as 13.
        pasoProvincia = Paso{14, QStringLiteral("PRO_COD")};
        std::int32_t lngProCod = 0;
        gestor().RecuperarValor(strObjeto, QStringLiteral("PRO_COD"), lngProCod, p_colDatos);
        // The stored code has to agree with the one found by name: if the text leads to code 20
        // and PRO_COD holds 48, finding 14 carries "48".
        if (lngProCod != lngCodigo) agregar(14, QStringLiteral("PRO_COD"), QString::number(lngProCod));
    });

    // 5. Postal code (its check adds finding 19 itself).
    Paso pasoCodigoPostal;
    ejecutar(pasoCodigoPostal, [&] {
        const QString strCP = strTexto(strObjeto, QStringLiteral("CP"), p_colDatos);
        // Passing p_Destino picks the private overload, so finding 19 lands in the same target as
        // the others. It does not go through agregar, hence booOK is set here.
        if (!booValidarCodigoPostal(strCP, lista(QStringLiteral("PROVINCIAS")), p_Destino)) booOK = false;
    });

    // 6. Street type.
    Paso pasoSiglas(15, QStringLiteral("SIGLAS"));
    ejecutar(pasoSiglas, [&] {
        // The value is saved before the list is fetched, so a missing list still yields a finding
        // that shows the street type.
        pasoSiglas.strValor = strTexto(strObjeto, QStringLiteral("SIGLAS"), p_colDatos);
        if (!booValidarSiglas(lista(QStringLiteral("SIGLAS")), pasoSiglas.strValor))
            agregar(15, QStringLiteral("SIGLAS"), pasoSiglas.strValor);
    });

    // 7. Activity: the section, then the epigraph of sections 0 to 3.
    Paso pasoActividad(16, QStringLiteral("ACT_CLA"));
    ejecutar(pasoActividad, [&] {
        const QString strSeccion = strTexto(strObjeto, QStringLiteral("ACT_CLA"), p_colDatos);
        const QString strEpigrafe = strTexto(strObjeto, QStringLiteral("ACT_EPI"), p_colDatos);
        pasoActividad.strValor = strSeccion;
        bool booCorrecta = false;
        QString strCodigo;
        if (!booValidarSeccion(lista(QStringLiteral("SECCIONES")), strSeccion, booCorrecta, strIdioma, strCodigo)) {
            agregar(16, QStringLiteral("ACT_CLA"), strSeccion);
            return;
        }
        // The section is accepted, so later failures concern the epigraph. A listed section
        // outside 0 to 3 passes without a test of its epigraph.
        pasoActividad = Paso{17, QStringLiteral("ACT_EPI"), strEpigrafe};
        // Section 0 is compared with a fixed text instead of a list. booValidarEpigrafe could not
        // accept it, as it refuses a code whose number is 0.
        if (strSeccion == QLatin1String("0")) {
            if (strEpigrafe != QLatin1String("00000")) agregar(17, QStringLiteral("ACT_EPI"), strEpigrafe);
        } else if (strSeccion == QLatin1String("1") || strSeccion == QLatin1String("2") ||
                   strSeccion == QLatin1String("3")) {
            std::int32_t lngCodigo = 0;
            // Each section has its own list: section "2" looks in "LISTA_EPIGRAFES_2". The numeric
            // code handed back is not needed here, only the answer.
            if (!booValidarEpigrafe(lista(QStringLiteral("LISTA_EPIGRAFES_") + strSeccion), strEpigrafe, booCorrecta,
                                    strIdioma, lngCodigo))
                agregar(17, QStringLiteral("ACT_EPI"), strEpigrafe);
        }
    });

    // 8. Bank account, when any of its four parts is filled.
    Paso pasoBanco(9, QStringLiteral("DC"));
    ejecutar(pasoBanco, [&] {
        const QString strEntidad = strTexto(strObjeto, QStringLiteral("ENTIDAD"), p_colDatos);
        const QString strSucursal = strTexto(strObjeto, QStringLiteral("SUCURSAL"), p_colDatos);
        pasoBanco.strValor = strTexto(strObjeto, QStringLiteral("DC"), p_colDatos);
        const QString strCuenta = strTexto(strObjeto, QStringLiteral("CUENTA"), p_colDatos);
        // Four blank parts mean that no account was given, which is allowed. One filled part is
        // enough to send all four to the check, and a fault is reported on DC whichever part
        // caused it.
        if (platform::isBlankText(strEntidad) && platform::isBlankText(strSucursal) &&
            platform::isBlankText(pasoBanco.strValor) && platform::isBlankText(strCuenta))
            return;
        genval::clsValBanco objBanco;
        objBanco.strCuenta(strCuenta);
        objBanco.strDC(pasoBanco.strValor);
        objBanco.strEntidad(strEntidad);
        objBanco.strSucursal(strSucursal);
        if (!objBanco.booValidar()) agregar(9, QStringLiteral("DC"), pasoBanco.strValor);
    });

    return booOK;
}

// Finding 1 carries no value, and two missing properties give one finding, for the first in
// dictionary order. The second shows up in a later run, once the first is filled.
bool clsGesVal560::booValidarObligatorios(const QString& p_strObjeto, const InstanciaObjeto& p_colDatos,
                                          DestinoHallazgos& p_Destino) {
    return booPrimeraPropiedadQueFalla(
        goGestorObjetos, p_strObjeto,
        [&](const QString& p_strPropiedad) -> std::optional<Fallo> {
            if (!gestor().booErrorDatoObligatorio(p_strObjeto, p_strPropiedad, p_colDatos)) return std::nullopt;
            return Fallo{1, QString()};
        },
        [&](const Fallo& p_Fallo, const QString& p_strPropiedad) {
            p_Destino.Agregar(p_Fallo.lngCodigo, p_strObjeto, p_strPropiedad, p_Fallo.strValor);
        });
}

// ------------------------------------------------------------ postal code

bool clsGesVal560::booValidarCodigoPostal(QString p_strCod, const ListaCodigos& p_Lista,
                                          errmgr::clsListaErrores& p_objListaErrores) {
    DestinoLista objDestino(p_objListaErrores);
    return booValidarCodigoPostal(std::move(p_strCod), p_Lista, objDestino);
}

// Searches the province list for the code's first two characters. The finding goes to
// strOBJ_DECLARANTE, the validator's own setting, because the method receives no object name.
bool clsGesVal560::booValidarCodigoPostal(QString p_strCod, const ListaCodigos& p_Lista, DestinoHallazgos& p_Destino) {
    const QString strTitulo = QStringLiteral("Validar Código Postal");
    bool booCorrecto = false;
    // A code shorter than five characters after trimming skips the search and goes straight to
    // finding 19.
    if (platform::trimBlanks(p_strCod).length() >= 5) {
        const QString strProvincia = p_strCod.left(2);
        for (int i = 1; i <= p_Lista.count() && !booCorrecto; ++i) {
            // A list with a gap in its codes shows the box for each missing
            // one and goes on with the next.
            platform::guardedRun(strTitulo, [&] {
                QString strCodigo = strCampoEntrada(objEntrada(p_Lista, QStringLiteral("K_") + QString::number(i)),
                                                    QStringLiteral("CODIGO"));
                // List codes may be written without a leading zero: "1" becomes "01" and so
                // matches a postal code that starts with "01".
                if (strCodigo.length() == 1) strCodigo.prepend(u'0');
                if (strCodigo == strProvincia) booCorrecto = true;
            });
        }
    }
    // Guarded as well, so a failure while adding does not leave the method; the answer is already
    // false by then.
    if (!booCorrecto)
        platform::guardedRun(strTitulo,
                             [&] { p_Destino.Agregar(19, strOBJ_DECLARANTE, QStringLiteral("CP"), p_strCod); });
    return booCorrecto;
}

// -------------------------------------------------------------- lookups

bool clsGesVal560::booValidarSiglas(const ListaCodigos& p_colSiglas, const QString& p_strCod) {
    // The code is part of the key, so no loop is needed: "CL" is looked up as "K_CL". An absent
    // key throws and ends as false, and so does an entry whose DES_CAS is empty.
    return platform::guardedStepSilent(false, [&] {
        return !strCampoEntrada(objEntrada(p_colSiglas, QStringLiteral("K_") + p_strCod), QStringLiteral("DES_CAS"))
                    .isEmpty();
    });
}

bool clsGesVal560::booValidarProvincia(const ListaCodigos& p_colProvincias, const QString& p_strProv,
                                       bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod) {
    p_booCorrecta = false;
    // A province is one name in each language, and its names carry accents
    // that a typed or imported text may lack: the name is looked up without
    // regard to case or accents, first in the language and then in the
    // other one, so that a declarant stored in one language passes the
    // checks of a run in the other.
    return platform::guardedStepSilent(false, [&] {
        const QString strPropia = strColumnaIdioma(p_strIdioma);
        if (strPropia.isEmpty()) return false;
        const QString strOtra =
            strPropia == QLatin1String("DES_CAS") ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        const QString strNombre = platform::trimBlanks(p_strProv);
        // Without this test a blank province would match an entry whose name is blank in the list.
        if (strNombre.isEmpty()) return false;
        // The whole list is searched in the run's own language before the other one is tried, so a
        // match in the own language wins even if it stands further down the list.
        for (const QString& strColumna : {strPropia, strOtra}) {
            for (int i = 1; i <= p_colProvincias.count(); ++i) {
                const EntradaLista& objEntradaI =
                    objEntrada(p_colProvincias, QStringLiteral("K_") + QString::number(i));
                if (platform::compareSpanish(platform::trimBlanks(strCampoEntrada(objEntradaI, strColumna)),
                                             strNombre) != 0)
                    continue;
                p_booCorrecta = true;
                p_lngCod = errmgr::lngEntero(strCampoEntrada(objEntradaI, QStringLiteral("CODIGO")));
                // The first name that matches decides. With code 0 the answer is false,
                // p_booCorrecta stays true, and no later entry is tried.
                return p_lngCod != 0;
            }
        }
        return false;
    });
}

// Stricter than the province lookup: the text must equal the list's exactly, case and accents
// included, and only the column of p_strIdioma is searched.
bool clsGesVal560::booValidarMunicipio(const ListaCodigos& p_colMunicipio, const QString& p_strMunicipio,
                                       bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod) {
    p_booCorrecta = false;
    p_lngCod = 0;
    return booBuscarCodigoNumerico(p_colMunicipio, false, strColumnaIdioma(p_strIdioma), p_strMunicipio, p_booCorrecta,
                                   p_lngCod);
}

// The epigraph is compared with CODIGO itself, so the language plays no part. The match is on
// text, which makes leading zeros count, and the number is taken afterwards.
bool clsGesVal560::booValidarEpigrafe(const ListaCodigos& p_colEpigrafes, const QString& p_strEpigrafe,
                                      bool& p_booCorrecta, const QString&, std::int32_t& p_lngCod) {
    p_booCorrecta = false;
    p_lngCod = 0;
    return booBuscarCodigoNumerico(p_colEpigrafes, false, QStringLiteral("CODIGO"), p_strEpigrafe, p_booCorrecta,
                                   p_lngCod);
}

// Hands the code back as text, because section "0" is valid: the numeric lookup used for epigraphs
// would refuse it as code 0.
bool clsGesVal560::booValidarSeccion(const ListaCodigos& p_colSecciones, const QString& p_strSeccion,
                                     bool& p_booCorrecta, const QString&, QString& p_strCod) {
    p_booCorrecta = false;
    p_strCod.clear();
    return platform::guardedStepSilent(false, [&] {
        if (const EntradaLista* objSeccion =
                objPrimeraIgual(p_colSecciones, false, QStringLiteral("CODIGO"), p_strSeccion)) {
            p_booCorrecta = true;
            p_strCod = strCampoEntrada(*objSeccion, QStringLiteral("CODIGO"));
        }
        return p_booCorrecta && !p_strCod.isEmpty();
    });
}

// ------------------------------------------------------------- the return

bool clsGesVal560::booValidarDeclaracion(const InstanciaObjeto& p_colDatos,
                                         errmgr::clsListaErrores& p_objListaErrores) {
    DestinoLista objDestino(p_objListaErrores);
    return booValidarDeclaracion(p_colDatos, objDestino);
}

// Runs three independent groups of rules, so a missing mandatory property, an amount out of range
// and a wrong row can all appear after one call.
bool clsGesVal560::booValidarDeclaracion(const InstanciaObjeto& p_colDatos, DestinoHallazgos& p_Destino) {
    const QString strTitulo = QStringLiteral("booValidarCabecera");
    bool booOK = true;
    auto comprobar = [&](auto&& f) {
        // A check that throws takes the fallback false, so it counts as not passed and the next
        // one still runs.
        if (!platform::guardedStep(strTitulo, false, f)) booOK = false;
    };
    comprobar([&] { return booValidarObligatorios(strOBJ_DECLARACION, p_colDatos, p_Destino); });
    comprobar([&] { return booValidarImportes(strOBJ_DECLARACION, p_colDatos, p_Destino); });
    comprobar([&] { return booValidarFilas(strOBJ_DECLARACION, p_colDatos, p_Destino); });
    return booOK;
}

// Tests only properties of type "IMPORTE" against the digits the object manager declares for them,
// and stops at the first one out of range.
bool clsGesVal560::booValidarImportes(const QString& p_strObjeto, const InstanciaObjeto& p_colDatos,
                                      DestinoHallazgos& p_Destino) {
    return booPrimeraPropiedadQueFalla(
        goGestorObjetos, p_strObjeto,
        [&](const QString& p_strPropiedad) -> std::optional<Fallo> {
            if (gestor().strTipoDato(p_strObjeto, p_strPropiedad) != QLatin1String("IMPORTE")) return std::nullopt;
            const Currency curLimiteImporte = curLimite(gestor().lngNumero(p_strObjeto, p_strPropiedad));
            Currency curValor;
            gestor().RecuperarValor(p_strObjeto, p_strPropiedad, curValor, p_colDatos);
            // The limit applies to both signs and is itself allowed: 5 digits give 999.99, so
            // 999.99 and -999.99 pass while 1000 adds finding 18.
            if (curValor.units() <= curLimiteImporte.units() && curValor.units() >= -curLimiteImporte.units())
                return std::nullopt;
            return Fallo{18, strTextoImporte(curValor)};
        },
        [&](const Fallo& p_Fallo, const QString& p_strPropiedad) {
            p_Destino.Agregar(p_Fallo.lngCodigo, p_strObjeto, p_strPropiedad, p_Fallo.strValor);
        });
}

bool clsGesVal560::booValidarFilas(const QString& p_strObjeto, const InstanciaObjeto& p_colDatos,
                                   errmgr::clsListaErrores& p_objListaErrores) {
    DestinoLista objDestino(p_objListaErrores);
    return booValidarFilas(p_strObjeto, p_colDatos, objDestino);
}

// Unlike the property walks, this goes on after a finding, so one row may add several. A single
// guard covers all the boxes: if one cannot be read, the rules after it are not evaluated and the
// answer is false.
bool clsGesVal560::booValidarFilas(const QString& p_strObjeto, const InstanciaObjeto& p_colDatos,
                                   DestinoHallazgos& p_Destino) {
    bool booOK = true;
    // The finding has no value; the box name alone says where the fault is.
    auto agregar = [&](std::int32_t p_lngCodigo, int p_intPartida) {
        p_Destino.Agregar(p_lngCodigo, p_strObjeto, strPartida(p_intPartida), QString());
        booOK = false;
    };
    auto entero = [&](int p_intPartida) {
        std::int32_t lngValor = 0;
        gestor().RecuperarValor(p_strObjeto, strPartida(p_intPartida), lngValor, p_colDatos);
        return lngValor;
    };
    auto importe = [&](int p_intPartida) {
        Currency curValor;
        gestor().RecuperarValor(p_strObjeto, strPartida(p_intPartida), curValor, p_colDatos);
        return curValor;
    };
    if (!platform::guardedRun(QStringLiteral("Validar Filas"), [&] {
            const Currency cero;
            bool booRellena = false;
            for (int i = 1; i <= 11; ++i) {
                // A row is three boxes eleven apart: a is box 1 to 11, b is 12 to 22 and c is 23
                // to 33. Row 3 therefore uses boxes 3, 14 and 25.
                const std::int32_t a = entero(i);
                const Currency b = importe(i + 11);
                const Currency c = importe(i + 22);
                // Any value other than zero counts, negative ones too, so a return with one
                // negative amount is not taken for an empty one.
                if (a != 0 || !b.isZero() || !c.isZero()) booRellena = true;
                // The finding points at the box that lacks its value: 101 at b when a is there
                // without it, 102 at a when b is there without it.
                if (b == cero && a > 0) agregar(101, i + 11);
                if (b > cero && a == 0) agregar(102, i);
                if (b == cero && a == 0 && c > cero) agregar(103, i);
                // Independent of the rule above, so a row with only c filled gets two findings:
                // with 50 in box 25 and boxes 3 and 14 at zero, 103 goes to PARTIDA03 and 105 to
                // PARTIDA25. Equality fails as well, so c must stay below b.
                if (c >= b && c > cero) agregar(105, i + 22);
            }
            // Known only after the eleven rows have been read. The finding needs some box to point
            // at and takes PARTIDA01.
            if (!booRellena) agregar(100, 1);
            if (importe(39) < cero) agregar(106, 38);
            // Box 37 below 5 % of box 36, compared exactly (20 x 37 < 36):
            // an amount of exactly 5 % passes.
            const Currency t = importe(36);
            const Currency r = importe(37);
            // Box 37 at zero is accepted whatever box 36 holds. With 100 in box 36, a 4 fails (80
            // < 100) and a 5 passes (100 is not below 100). The 128-bit product keeps the
            // multiplication by 20 from overflowing for large amounts.
            if (!r.isZero() && static_cast<__int128>(r.units()) * 20 < static_cast<__int128>(t.units()))
                agregar(104, 37);
        }))
        booOK = false;
    return booOK;
}

// ------------------------------------------------------- grouped report

bool clsGesVal560::booValidarModelo560(const objmgr::ConjuntoObjetos& p_colDatos, InformeErrores& p_colErrores,
                                       const QString&) {
    const QString strTitulo = QStringLiteral("booValidarModelo560");
    // Each stage has its own guard, so a failure in one still leaves the groups of the others in
    // the report.
    auto paso = [&](auto&& f) { platform::guardedRun(strTitulo, f); };
    auto instancia = [&](const QString& p_strObjeto) -> const InstanciaObjeto& {
        const InstanciaObjeto* objInstancia = p_colDatos.find(p_strObjeto);
        if (!objInstancia) throw FalloErrores(platform::kErrInvalidCall);
        return *objInstancia;
    };
    // The group is taken by value and moved in. Keys must differ: if two of the three object names
    // are equal, the second group is refused and a box appears instead.
    auto agregarGrupo = [&](GrupoInforme p_Grupo, const QString& p_strClave) {
        paso([&] {
            if (!p_colErrores.add(std::move(p_Grupo), p_strClave))
                throw FalloErrores(FuncColecciones::strTextoClaveDuplicada());
        });
    };

    // Both start as false, so a validation that throws or is not reached counts as not passed.
    bool booDeclarante = false;
    bool booDeclaracion = false;
    // Starts from an empty report, otherwise the groups of an earlier run would clash with the new
    // keys.
    p_colErrores = InformeErrores();

    QString strNombre;
    // If the declarant or its name is missing, a box is shown and strNombre stays empty; the
    // report is built all the same.
    paso([&] {
        const platform::Value* valor = instancia(strOBJ_DECLARANTE).find(QStringLiteral("NOMBRE"));
        if (!valor) throw FalloErrores(platform::kErrInvalidCall);
        strNombre = objmgr::strValorComoTexto(*valor);
    });

    GrupoInforme colTitulo;
    colTitulo.add(strObtenerMsg(1) + QStringLiteral("560"));
    colTitulo.add(strObtenerMsg(2) + strNombre);
    // Always empty, but needed: booExistenErrores reads the third item of every group and would
    // count a title without one as having findings.
    colTitulo.add(HallazgosInforme());
    agregarGrupo(std::move(colTitulo), strOBJ_TITULO);

    HallazgosInforme colHallazgosDeclarante;
    paso([&] {
        DestinoInforme objDestino(*this, colHallazgosDeclarante);
        booDeclarante = booValidarDeclarante(instancia(strOBJ_DECLARANTE), objDestino);
    });
    GrupoInforme colDeclarante;
    colDeclarante.add(strObtenerMsg(3));
    colDeclarante.add(strNombre);
    colDeclarante.add(std::move(colHallazgosDeclarante));
    agregarGrupo(std::move(colDeclarante), strOBJ_DECLARANTE);

    // The return is validated only behind a correct declarant. Otherwise its group is absent from
    // the report, not present and empty, so readers must not expect three groups.
    if (booDeclarante) {
        HallazgosInforme colHallazgosDeclaracion;
        paso([&] {
            DestinoInforme objDestino(*this, colHallazgosDeclaracion);
            booDeclaracion = booValidarDeclaracion(instancia(strOBJ_DECLARACION), objDestino);
        });
        GrupoInforme colDeclaracion;
        colDeclaracion.add(strObtenerMsg(5));
        colDeclaracion.add(QString());
        colDeclaracion.add(std::move(colHallazgosDeclaracion));
        agregarGrupo(std::move(colDeclaracion), strOBJ_DECLARACION);
    }
    return booDeclarante && booDeclaracion;
}

// Looks at the third item of each group and stops at the first one that has findings. A report
// without groups answers false.
bool clsGesVal560::booExistenErrores(const InformeErrores& p_colErrores) {
    for (const auto& grupo : p_colErrores) {
        // A group that cannot be read counts as one with findings.
        bool booConHallazgos = true;
        platform::guardedRun(QStringLiteral("Existen Errores"), [&] {
            const ElementoGrupo* objElemento = grupo.value.at(3);
            // get_if gives null when the item is a text and not a findings list, so a group built
            // in the wrong order ends in the failure below.
            const HallazgosInforme* colHallazgos = objElemento ? std::get_if<HallazgosInforme>(objElemento) : nullptr;
            if (!colHallazgos) throw FalloErrores(platform::kErrInvalidCall);
            booConHallazgos = colHallazgos->count() > 0;
        });
        if (booConHallazgos) return true;
    }
    return false;
}

// The key must have the form strObtenerMsg builds, such as "K_1". booValidarModelo560 asks for
// numbers 1, 2, 3 and 5. A repeated key shows a box and is not passed on to the caller.
void clsGesVal560::AgregarMsg(const QString& p_strValor, const QString& p_strKey) {
    platform::guardedRun(QStringLiteral("Agregar mensaje al Gestor de Validaciones"), [&] {
        if (!colMensajes.add(p_strValor, p_strKey)) throw FalloErrores(FuncColecciones::strTextoClaveDuplicada());
    });
}

// Needed before a set of texts is loaded again under the same keys, for example in another
// language, since AgregarMsg refuses duplicates.
void clsGesVal560::VaciarMsg() {
    platform::guardedRun(QStringLiteral("Vaciar los mensajes del Gestor de Validaciones"),
                         [&] { FuncColecciones::VaciarColeccion(colMensajes); });
}

QString clsGesVal560::strObtenerMsg(std::int32_t p_lngMensaje) const {
    return colMensajes.value(QStringLiteral("K_") + QString::number(p_lngMensaje));
}

// Builds one finding record. Its five items are added even when empty, so a reader can ask for any
// of the keys without first testing whether it exists.
void clsGesVal560::voidAñadirError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                   HallazgosInforme& p_colErrores, const QString& p_strCampo,
                                   const QString& p_strCampo2) {
    platform::guardedRun(QStringLiteral("voidAñadirError"), [&] {
        RegistroInforme colRegistro;
        colRegistro.add(QVariant(p_lngCodigo), QStringLiteral("COD"));
        colRegistro.add(p_strObjeto, QStringLiteral("OBJ"));
        colRegistro.add(p_strCampo, QStringLiteral("CMP1"));
        colRegistro.add(p_strCampo2, QStringLiteral("CMP2"));
        colRegistro.add(p_strTipo, QStringLiteral("TIP"));
        // Added without a key, so the same code may occur several times in a group and records
        // keep the order in which the rules found them.
        p_colErrores.add(std::move(colRegistro));
    });
}

}  // namespace formval
