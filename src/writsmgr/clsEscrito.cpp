/*
 * Carries a writ from the person data handed over by the main program, through its modal window,
 * to the writs database and back. What differs between writs (table, object, window, titles,
 * connections) is read from m_Definicion. The Asignar methods fill the two person records and
 * belong before Mostrar, which starts a set of services and keeps it reachable through
 * m_pServicios while the window is open; storing, loading and validating need that set. They share
 * lngSecuencia, the writ's number: 0 for a new writ, given by the first insertion in
 * booGuardarConexion, and needed beforehand by booRecuperarEscrito.
 */
#include "writsmgr/clsEscrito.h"

#include "common/FuncColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Transaction.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/VentanaEscrito.h"
#include "writsmgr/clsValidaciones.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace writsmgr {

namespace {

const QString kTituloKVO = QStringLiteral("KVO");
const QString kCLS = QStringLiteral("CLS");
// Message numbers under "CLS" that booGuardarConexion shows: 1 when the writ's own statement meets
// a key already stored, 2 when a change touches no row.
constexpr std::int32_t kMensajeClaveDuplicada = 1;
constexpr std::int32_t kMensajeSinRegistro = 2;

// Gives the named instance or raises FalloEscritos, so callers need no null check. The reference
// points into the set and must not be used after that entry is removed or replaced.
InstanciaObjeto& instancia(ConjuntoObjetos& p_colObjetos, const QString& p_strObjeto) {
    InstanciaObjeto* i = p_colObjetos.find(p_strObjeto);
    if (!i) throw FalloEscritos(QStringLiteral("El conjunto de objetos no tiene el objeto '%1'.").arg(p_strObjeto));
    return *i;
}

const InstanciaObjeto& instancia(const ConjuntoObjetos& p_colObjetos, const QString& p_strObjeto) {
    const InstanciaObjeto* i = p_colObjetos.find(p_strObjeto);
    if (!i) throw FalloEscritos(QStringLiteral("El conjunto de objetos no tiene el objeto '%1'.").arg(p_strObjeto));
    return *i;
}

// Goes through the object manager, so it raises FalloEscritos when that service is not started;
// callers run it inside a guarded step.
QString strTexto(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strObjeto, const QString& p_strPropiedad,
                 const InstanciaObjeto& p_colObjeto) {
    QString valor;
    VARGLOBAL::objObjetos(p_Servicios).RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_colObjeto);
    return valor;
}

// Earlier versions stored a postal code as a whole number, which lost its
// leading zero ("01010" became 1010) and kept an empty one as 0; a database
// of theirs still has number columns, which turn the digits stored into a
// number again. A postal code has five digits: a shorter number is the code
// it was typed as, padded again with its zeros, and a 0 is no code. Any
// other text is kept as it is.
QString strCodigoPostalLeido(const QString& p_strValor) {
    const QString valor = platform::trimBlanks(p_strValor);
    constexpr qsizetype kCifras = 5;
    // The length is measured on the trimmed text, but a value that needs no change goes back as it
    // came, blanks included.
    if (valor.isEmpty() || valor.size() >= kCifras) return p_strValor;
    // Only the digits 0 to 9 are padded: "800" becomes "00800", while "28A" stays "28A".
    if (!std::all_of(valor.begin(), valor.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return p_strValor;
    // This has to come before the padding, or a stored "0" would turn into "00000" instead of an
    // empty text.
    if (std::all_of(valor.begin(), valor.end(), [](QChar c) { return c == u'0'; })) return QString();
    return valor.rightJustified(kCifras, u'0');
}

}  // namespace

clsEscrito::clsEscrito(const DefinicionEscrito& p_Definicion) : m_Definicion(p_Definicion) {}

clsEscrito::~clsEscrito() = default;

// The pointer is set only while Mostrar runs. Outside it this raises, and the guarded method that
// asked ends with its failure answer.
VARGLOBAL::Servicios& clsEscrito::objServicios() const {
    if (!m_pServicios) throw FalloEscritos(platform::kErrObjectNotSet);
    return *m_pServicios;
}

// ------------------------------------------------------------ persons

void clsEscrito::AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor) {
    platform::guardedRun(QStringLiteral("AsignarCampo"), [&] {
        // Even an empty text marks the person as given, and Mostrar hands the window only persons
        // marked this way.
        ColeccionPersona& registro = p_booRepre ? m_colRepresentante : m_colContribuyente;
        (p_booRepre ? m_booDatosRepresentante : m_booDatosContribuyente) = true;
        // A key is taken once per person: a second AsignarNIF for the taxpayer keeps the first
        // value and raises the duplicate-key text. Mostrar adds the missing keys as empty texts,
        // so after it every field of a person it passed counts as taken.
        if (!registro.add(p_strValor, p_strClave)) throw FalloEscritos(FuncColecciones::strTextoClaveDuplicada());
    });
}

// The setters below all end here, each with its own box title and field key; the flag picks the
// representative's record when true and the taxpayer's when false.
void clsEscrito::Asignar(const QString& p_strTitulo, const char* p_strClave, const QString& p_strValor,
                         bool p_booRepre) {
    platform::guardedRun(p_strTitulo, [&] { AsignarCampo(p_booRepre, QString::fromLatin1(p_strClave), p_strValor); });
}

void clsEscrito::AsignarNIF(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Nif"), "NIF", v, r); }
void clsEscrito::AsignarNombre(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Nombre"), "NOM", v, r); }
void clsEscrito::AsignarDomicilio(const QString& v, bool r) {
    Asignar(QStringLiteral("Asignar domicilio"), "VIA", v, r);
}
void clsEscrito::AsignarNumero(const QString& v, bool r) { Asignar(QStringLiteral("Asignar número"), "NUM", v, r); }
void clsEscrito::AsignarPiso(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Piso"), "PISO", v, r); }
void clsEscrito::AsignarEscalera(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Escalera"), "ESC", v, r); }
void clsEscrito::AsignarPuerta(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Puerta"), "PTA", v, r); }
void clsEscrito::AsignarCPO(const QString& v, bool r) { Asignar(QStringLiteral("Asignar CPO"), "CPO", v, r); }
void clsEscrito::AsignarMunicipio(const QString& v, bool r) {
    Asignar(QStringLiteral("Asignar municipio"), "MUN", v, r);
}
void clsEscrito::AsignarProvincia(const QString& v, bool r) {
    Asignar(QStringLiteral("Asignar provincia"), "PRO", v, r);
}
void clsEscrito::AsignarTelefono(const QString& v, bool r) { Asignar(QStringLiteral("Asignar Teléfono"), "TEL", v, r); }
void clsEscrito::AsignarEmail(const QString& v, bool r) { Asignar(QStringLiteral("Asignar email"), "EMAIL", v, r); }

// ------------------------------------------------------------ showing

void clsEscrito::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    // The window's set: it lives while the window is open, and the writ
    // reaches it only meanwhile.
    VARGLOBAL::Servicios servicios;
    if (!PRINCIPAL::booInicializarGestores(servicios, p_booPruebas)) return;  // the failing service has said why
    // The former pointer is kept and put back after the window closes. The set is a local of this
    // call, so m_pServicios must not still point at it on return.
    VARGLOBAL::Servicios* anteriores = std::exchange(m_pServicios, &servicios);
    platform::guardedRun(m_Definicion.strTituloMostrar, [&] {
        // A new writ has no number until its first part is stored.
        lngSecuencia = 0;
        // The window belongs to this block and is destroyed at its end, before the services it
        // works with are released below.
        std::unique_ptr<VentanaEscrito> ventana = CrearVentanaEscrito(m_Definicion.strVentana);
        if (!ventana)
            throw FalloEscritos(QStringLiteral("No se encuentra la ventana '%1'.").arg(m_Definicion.strVentana));
        // Only the first letter is passed on: "EUS" arrives as "E", the value booValidarEscrito
        // compares with to choose the title.
        ventana->strIdioma(p_strIdioma.left(1));
        ventana->strModelo(p_strModelo);
        ventana->PasarClase(*this);
        // The missing keys are added before the record is passed, so the window finds every field
        // of the person, if only empty. It receives the member itself, not a copy.
        if (m_booDatosContribuyente) {
            PRINCIPAL::InicializarColPersona(m_colContribuyente);
            ventana->PasarContribuyente(m_colContribuyente);
        }
        if (m_booDatosRepresentante) {
            PRINCIPAL::InicializarColPersona(m_colRepresentante);
            ventana->PasarRepresentante(m_colRepresentante);
        }
        ventana->MostrarModal();
    });
    m_pServicios = anteriores;
    PRINCIPAL::LiberarObjetosGlobales(servicios);
}

// ------------------------------------------------------------ the instance

bool clsEscrito::booNuevo(InstanciaObjeto& p_colObjeto) {
    // The instance is emptied before the object manager builds it, so nothing the caller left in
    // it survives. Taking out position 1 until none remains works because the later entries move
    // up.
    return platform::guardedStep(m_Definicion.strTituloNuevo, false, [&] {
        while (!p_colObjeto.isEmpty()) p_colObjeto.removeAt(1);
        VARGLOBAL::objObjetos(objServicios()).booCrearObjeto(m_Definicion.strObjeto, p_colObjeto);
        return true;
    });
}

// Sets lngSecuencia to the highest stored number plus one. It is cleared first, so a failure
// leaves 0, "no number", and never a stale one. The result is reliable only if nobody else can
// insert between this reading and the insertion, which is why booGuardarConexion calls it inside
// its transaction.
bool clsEscrito::CalcularSecuencia() {
    return platform::guardedStep(QStringLiteral("Calcular secuencia"), false, [&] {
        lngSecuencia = 0;
        ColeccionFilas filas;
        if (!VARGLOBAL::objAlmacen(objServicios())
                 .booRecuperarDatosSQL(QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + m_Definicion.strTabla, filas))
            return false;  // the storage has shown why
        // Positions start at 1. MAX gives one row even for an empty table, with a null in it, so
        // having no row at all is a failure and not the case of the first writ.
        const FilaDatos* fila = filas.at(1);
        if (!fila) throw FalloEscritos(QStringLiteral("La consulta del número más alto no ha devuelto ninguna fila."));
        const QString maximo = fila->valueAt(1);
        std::int64_t numero = 0;  // an empty table: the first writ is number 1
        if (!platform::isBlankText(maximo)) {
            // The value comes as text and must be a whole number that is not negative: 41 leads to
            // 42, and 41 with a fraction of zeros is taken too, but 41 and a half is refused
            // instead of being rounded.
            const std::optional<platform::DecimalText> d = platform::parseNumber(maximo);
            const std::optional<std::int64_t> entero = d && d->fractionDigits.count(u'0') == d->fractionDigits.size()
                                                           ? platform::toWholeNumber(*d, platform::Rounding::HalfToEven)
                                                           : std::nullopt;
            if (!entero || *entero < 0)
                throw FalloEscritos(
                    QStringLiteral("El número más alto guardado ('%1') no es un número de escrito.").arg(maximo));
            numero = *entero;
        }
        // The number is held in 32 bits. With 2147483647 stored, adding one would not fit, so the
        // store is refused here, before the narrowing cast.
        if (numero >= std::numeric_limits<std::int32_t>::max())
            throw FalloEscritos(QStringLiteral("No quedan números de escrito libres."));
        lngSecuencia = static_cast<std::int32_t>(numero + 1);
        return true;
    });
}

bool clsEscrito::booGuardarConexion(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma,
                                    const QString& p_strConexion, bool p_booAlta, bool p_booPersona) {
    // The first insertion of a writ without a number numbers it, inside the
    // transaction that inserts it: the write lock is taken before the
    // highest number is read, so another store waits instead of reading
    // the same number.
    const bool booNumerar = p_booAlta && !p_booPersona && lngSecuencia <= 0;
    // Set only once the part is really in the database. The code after the step reads it to decide
    // whether a number just taken has to be cleared.
    bool booGuardado = false;
    const bool resultado = platform::guardedStep(m_Definicion.strTituloGuardar, false, [&] {
        storemgr::clsInterfazAlmacDAO36& almacen = VARGLOBAL::objAlmacen(objServicios());
        const objmgr::clsgestorObjetos& objetos = VARGLOBAL::objObjetos(objServicios());
        InstanciaObjeto& objeto = instancia(p_colObjetos, m_Definicion.strObjeto);

        // Declared outside the if so that it lasts until the step ends: reading the highest
        // number, the INSERT and the confirmation share one transaction. A return before the
        // confirmation leaves it unconfirmed.
        std::optional<platform::Transaction> transaccion;
        if (booNumerar) {
            transaccion.emplace(almacen.IniciarTransaccion());
            if (!transaccion->isActive()) return false;  // the storage has shown why
            if (!CalcularSecuencia()) return false;
        }
        // The number goes into the writ's object before any SQL is built, because the statements
        // are generated from the objects. Done later, the row would be written without its new
        // number.
        if (!objetos.AsignarValor(m_Definicion.strObjeto, m_Definicion.strPropSecuencia(), lngSecuencia, objeto))
            return false;

        querymgr::ListaSQL sentencias;
        const querymgr::clsGestorConexSQL& conexiones = VARGLOBAL::objConexiones(objServicios());
        const bool booGenerado = p_booAlta
                                     ? conexiones.booGenerarINSERT(p_strConexion, p_colObjetos, objetos, sentencias)
                                     : conexiones.booGenerarUPDATE(p_strConexion, p_colObjetos, objetos, sentencias);
        if (!booGenerado) return false;
        // A generator that succeeds with an empty list would otherwise look like a part that was
        // stored.
        if (sentencias.isEmpty())
            throw FalloEscritos(QStringLiteral("La conexión '%1' no genera ninguna sentencia.").arg(p_strConexion));

        if (almacen.booEjecutarSQL(sentencias.valueAt(1), true, false)) {
            // A change that found no row wrote nothing: the writ (or the
            // person) is not there any more, and the part is not stored.
            if (!p_booAlta && (!almacen.Dtb() || almacen.Dtb()->rowsChanged() == 0)) {
                platform::showInformation(
                    kTituloKVO,
                    VARGLOBAL::objMensajes(objServicios()).strMensaje(kCLS, kMensajeSinRegistro, p_strIdioma));
                return false;
            }
            // For a numbered insertion the part counts as stored only after this confirmation. If
            // it fails, booGuardado stays false and lngSecuencia returns to 0, so the next attempt
            // reads the highest number again.
            if (transaccion && !almacen.booConfirmarTransaccion(*transaccion)) return false;
            if (p_booPersona) booPrimeraVez = false;
            booGuardado = true;
            return true;
        }
        // A duplicate key means different things: for a person it counts as success, since the
        // address book only has to hold it, while for the writ it is a failure shown to the user.
        if (almacen.booClaveDuplicada()) {
            if (p_booPersona) {  // the person is stored already
                booPrimeraVez = false;
                booGuardado = true;
                return true;
            }
            platform::showInformation(
                kTituloKVO,
                VARGLOBAL::objMensajes(objServicios()).strMensaje(kCLS, kMensajeClaveDuplicada, p_strIdioma));
        }
        return false;
    });
    // A number taken for a store that did not happen is given back.
    if (booNumerar && !booGuardado) lngSecuencia = 0;
    return resultado && booGuardado;
}

// lngSecuencia must already hold the number of the writ wanted. The object is rebuilt from
// nothing, given that number, and then filled by the connections in the order of the definition.
bool clsEscrito::booRecuperarEscrito(ConjuntoObjetos& p_colObjetos) {
    return platform::guardedStep(m_Definicion.strTituloRecuperar, false, [&] {
        const QString& nombre = m_Definicion.strObjeto;
        // Built apart from the set, so if the creation fails the caller's set keeps the instance
        // it had.
        InstanciaObjeto nueva;
        if (!booNuevo(nueva)) return false;
        // The old instance has to leave first, since adding under a key already present would be
        // refused.
        p_colObjetos.remove(nombre);
        p_colObjetos.add(std::move(nueva), nombre);
        InstanciaObjeto& objeto = instancia(p_colObjetos, nombre);
        VARGLOBAL::objObjetos(objServicios())
            .AsignarValor(nombre, m_Definicion.strPropSecuencia(), lngSecuencia, objeto);

        const QStringList& conexiones = m_Definicion.colConexiones;
        const qsizetype n = conexiones.size();
        const auto cargar = [&] {
            for (qsizetype i = 0; i < n; ++i) {
                // The last two connections of the list are the persons, the taxpayer and then the
                // representative: with five connections, 0 to 2 load the writ and 3 and 4 the
                // persons. Adding or reordering connections in a definition must respect this.
                const bool booPersona = i >= n - 2;
                if (booPersona) {
                    const bool booRepresentante = i == n - 1;
                    // The tax id is read again from the set at each person, as it comes from the
                    // writ's row that the earlier connections have just loaded.
                    const QString nif = strTexto(objServicios(), nombre,
                                                 m_Definicion.strPropPersona(booRepresentante, QStringLiteral("NIF")),
                                                 instancia(p_colObjetos, nombre));
                    if (platform::isBlankText(nif)) return true;  // no such person: nothing more to load
                    // The writ's own row holds its persons as they were
                    // stored; the address book only has to hold them.
                    ConjuntoObjetos copia = p_colObjetos;
                    // The person is read into a copy that is then dropped. Reading into
                    // p_colObjetos could replace the name and address saved with the writ by those
                    // now in the address book.
                    if (!PRINCIPAL::booRecuperarDatosConexion(objServicios(), conexiones.at(i), copia)) return false;
                    continue;
                }
                if (!PRINCIPAL::booRecuperarDatosConexion(objServicios(), conexiones.at(i), p_colObjetos)) return false;
            }
            return true;
        };
        // The outcome is kept and not returned at once, so the postal codes below are put right
        // even when the loading stopped part way.
        const bool booCargado = cargar();
        // Looked up again because the connections were free to change the set in the meantime.
        InstanciaObjeto& cargado = instancia(p_colObjetos, nombre);
        // First the taxpayer, then the representative. Only a code that really changes is written
        // back, so "1010" is stored in the object as "01010" and "48001" is not touched.
        for (const bool booRepresentante : {false, true}) {
            const QString propiedad = m_Definicion.strPropPersona(booRepresentante, QStringLiteral("CPO"));
            const QString leido = strTexto(objServicios(), nombre, propiedad, cargado);
            const QString codigo = strCodigoPostalLeido(leido);
            if (codigo != leido) VARGLOBAL::objObjetos(objServicios()).AsignarValor(nombre, propiedad, codigo, cargado);
        }
        return booCargado;
    });
}

void clsEscrito::RecuperarDatosIdentificativos(const ConjuntoObjetos& p_colObjetos, QString& p_strNIF,
                                               QString& p_strNombre) {
    // Reads the taxpayer's data, as the false in strPropPersona selects. If the set has no object
    // of this writ, both output texts keep what the caller had in them.
    platform::guardedRun(QStringLiteral("Recuperar datos identificativos"), [&] {
        const InstanciaObjeto& objeto = instancia(p_colObjetos, m_Definicion.strObjeto);
        p_strNIF = strTexto(objServicios(), m_Definicion.strObjeto,
                            m_Definicion.strPropPersona(false, QStringLiteral("NIF")), objeto);
        p_strNombre = strTexto(objServicios(), m_Definicion.strObjeto,
                               m_Definicion.strPropPersona(false, QStringLiteral("NOM")), objeto);
    });
}

void clsEscrito::TratarDatos(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma) {
    // Fills the period's description from its number, in the language asked for. It has to be
    // called again after the period or the language changes; a period without a row overwrites the
    // old description with an empty text.
    platform::guardedRun(QStringLiteral("Tratar"), [&] {
        InstanciaObjeto& objeto = instancia(p_colObjetos, m_Definicion.strObjeto);
        const QString periodo = strTexto(objServicios(), m_Definicion.strObjeto, m_Definicion.strPropPeriodo(), objeto);
        VARGLOBAL::objObjetos(objServicios())
            .AsignarValor(m_Definicion.strObjeto, m_Definicion.strPropPeriodoDes(),
                          PRINCIPAL::strDescripcionPeriodo(objServicios(), periodo, p_strIdioma), objeto);
    });
}

// ------------------------------------------------------------ validation

bool clsEscrito::booValidarEscrito(const InstanciaObjeto& p_colDatos, const QString& p_strIdioma, QWidget* p_frmVentana,
                                   const QString& p_strPantalla) {
    const DefinicionEscrito& d = m_Definicion;
    // An empty p_strPantalla checks the writ as a whole, and a name checks that window only. In an
    // appeal, "F_SOL_SUSPENSION" runs booCamposObligatorios and then booGarantia, provided it is
    // not also the persons window of the definition.
    return platform::guardedStep(d.strTituloValidar, false, [&] {
        clsValidaciones validaciones(objServicios());
        ListaErrores errores;
        const QString titulo = p_strIdioma == QLatin1String("E") ? d.strTituloEus : d.strTituloCas;
        const QString& objeto = d.strObjeto;
        const bool booPersonas = p_strPantalla == d.strPantallaPersonas;
        const bool booEscrito = p_strPantalla.isEmpty();
        QString propiedad;

        // The steps in order; the first that finds anything ends the checks.
        bool booCorrecto = true;
        // Each rule comes wrapped in a function, so it is not even evaluated once an earlier one
        // has failed or when it does not apply. This keeps the finding shown tied to the order of
        // the calls below.
        auto paso = [&](bool p_booAplica, auto&& p_Regla) {
            if (booCorrecto && p_booAplica) booCorrecto = p_Regla();
        };
        // The taxpayer's tax id is demanded ahead of the other required fields, so when several
        // are empty it is the one reported.
        paso(booPersonas, [&] {
            return validaciones.booCampoObligatorio(objeto, d.strPropPersona(false, QStringLiteral("NIF")), p_colDatos,
                                                    errores);
        });
        paso(booPersonas, [&] { return validaciones.booNIF_Correcto(objeto, propiedad, p_colDatos, errores, true); });
        // The one step without a condition: it runs for any window and for the whole writ, and
        // p_strPantalla tells the rule which of the two it is.
        paso(true,
             [&] { return validaciones.booCamposObligatorios(objeto, propiedad, p_strPantalla, p_colDatos, errores); });
        paso(booPersonas, [&] { return validaciones.booNIF_Correcto(objeto, propiedad, p_colDatos, errores, false); });
        paso(booPersonas,
             [&] { return validaciones.booDatosRepresentanteCorrectos(objeto, propiedad, p_colDatos, errores); });
        paso(d.booRecurso && booPersonas, [&] {
            return validaciones.booDatosBancarios_Correctos(QStringLiteral("RECURSO"), propiedad, p_colDatos, errores);
        });
        paso(d.booRecurso && (booEscrito || p_strPantalla == QLatin1String("F_IDENTIFICACION")),
             [&] { return validaciones.booActoRecurrido(propiedad, p_colDatos, errores); });
        paso(d.booRecurso && (booEscrito || p_strPantalla == QLatin1String("F_SOL_SUSPENSION")),
             [&] { return validaciones.booGarantia(propiedad, p_colDatos, errores); });
        paso(booEscrito, [&] { return validaciones.booAlegDocRellenas(objeto, propiedad, p_colDatos, errores); });

        if (booCorrecto) return true;
        // A rule that failed unexpectedly has shown its own box and left no
        // finding: the writ is not accepted all the same.
        const ItemError* primero = errores.at(1);
        if (!primero) return false;
        const platform::Value* tipo = primero->find(QStringLiteral("TIP"));
        // Anything other than "AVI", a missing "TIP" included, is treated as an error, so a
        // finding of unclear type cannot be waved through with a Yes.
        const bool booAviso = tipo && objmgr::strValorComoTexto(*tipo) == QLatin1String("AVI");
        bool booSi = false;
        const QString campo =
            PRINCIPAL::MostrarError(objServicios(), errores, objeto, p_strIdioma, titulo, booAviso, booSi);
        // A warning is shown as a question and the answer is the result: Yes accepts the writ, No
        // refuses it, and the focus stays where it was.
        if (booAviso) return booSi;
        // An error moves the focus to the field at fault, but only when the caller gave a window
        // and the finding names a property; otherwise the message box is all the user gets.
        if (p_frmVentana && !campo.isEmpty())
            VARGLOBAL::objPantallas(objServicios()).Enfocar(objeto, campo, p_frmVentana, p_strPantalla);
        return false;
    });
}

}  // namespace writsmgr
