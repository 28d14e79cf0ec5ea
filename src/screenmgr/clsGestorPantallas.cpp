/*
 * Loads three tables through the storage into keyed collections and serves the windows from them.
 * Formats are read first, then bindings, then captions, because each binding's format name is
 * checked against the formats already held. Bindings and captions share one loader that groups
 * sorted rows into one set per screen, and each binding set gets a pointer back to this manager.
 * The control operations all take the same path: screen name to binding set, binding set to
 * control, then calls on that control. Before a load the collections are empty, so no screen is
 * found and the user is told.
 */
#include "screenmgr/clsGestorPantallas.h"

#include "common/FuncColecciones.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FalloPantallas.h"
#include "screenmgr/F_INICIO.h"
#include "screenmgr/F_LISTA.h"

namespace screenmgr {
namespace {

using platform::ControlAdapter;

void Llenar(platform::Collection<QString>& p_Col, std::initializer_list<const char*> p_Nombres) {
    for (const char* n : p_Nombres) p_Col.add(QString::fromLatin1(n));
}

QString strTextoPantallaNoCargada(const QString& p_strPantalla) {
    return QStringLiteral("No se encuentra la pantalla '%1' en el gestor de pantallas.").arg(p_strPantalla);
}

}  // namespace

clsGestorPantallas::clsGestorPantallas() {
    // The order gives the values of a fetched row their meaning. PANTALLA must stay first, since
    // the shared loader takes value 1 as the screen name, and the colPAN_ positions used to read
    // binding rows must agree with the rest of the list.
    Llenar(Interfaces_Campos,
           {"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO", "ALINEACION"});
    // Sorting must begin with PANTALLA, here and for the captions. The shared loader compares a
    // row only with the last set opened, so rows for A, B, A would try to open A twice and fail on
    // the duplicate key.
    Llenar(Interfaces_CamposOrdenacion, {"PANTALLA", "CONTROL", "INDICE"});
    Llenar(Interfaces_Tablas, {"INTERFACES_PAN"});
    Llenar(Definiciones_Campos, {"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"});
    Llenar(Definiciones_CamposOrdenacion, {"PANTALLA", "CONTROL", "INDICE"});
    Llenar(Definiciones_Tablas, {"DEFINICIONES_PAN"});
    // These names are also the keys under which booCargarFormatos hands the values to
    // clsFormato::booCargar, so changing one here changes what that method can look up.
    Llenar(Formatos_Campos,
           {"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES", "CEROS_IZQUIERDA",
            "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS",
            "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS"});
    Llenar(Formatos_CamposOrdenacion, {"FORMATO"});
    Llenar(Formatos_Tablas, {"INTERFACES_PAN_FORMATOS"});
}

clsGestorPantallas::~clsGestorPantallas() = default;

// ------------------------------------------------------------------ loading

bool clsGestorPantallas::booCargarGestorPantallas(InterfazAlmacenamiento* p_InterfazAlmacenamiento) {
    bool booFallo = false;
    auto paso = [&](auto&& p) {
        if (!platform::guardedRun(QStringLiteral("Cargar Gestor Pantallas"), p)) booFallo = true;
    };
    // Formats come first because booCargarInterfaces tests its bindings against them. A failure
    // ends the chain, and each loader empties only its own collection, so when the bindings fail
    // the captions of an earlier load stay in place.
    paso([&] { booFallo = !booCargarFormatos(p_InterfazAlmacenamiento); });
    if (!booFallo) paso([&] { booFallo = !booCargarInterfaces(p_InterfazAlmacenamiento); });
    if (!booFallo) paso([&] { booFallo = !booCargarDefiniciones(p_InterfazAlmacenamiento); });
    return !booFallo;
}

// Takes the fetched rows from the front, one by one, and adds a format for each under its own
// strFormato. A failing row, such as one repeating a name, ends the load with false, but the
// formats added before it stay in the collection.
bool clsGestorPantallas::booCargarFormatos(InterfazAlmacenamiento* p_Almacen) {
    const QString titulo = QStringLiteral("Cargar Formatos");
    bool booFallo = false;
    auto paso = [&](auto&& p) {
        if (!platform::guardedRun(titulo, p)) booFallo = true;
    };
    FuncColecciones::VaciarColeccion(Formatos);
    ColeccionFilas resultado;
    paso([&] {
        if (!p_Almacen) throw FalloPantallas(platform::kErrObjectRequired);
        if (!p_Almacen->booRecuperarDatos(Formatos_Campos, Formatos_Tablas, colOpciones, Formatos_CamposOrdenacion,
                                          resultado))
            booFallo = true;
    });
    while (!booFallo && !resultado.isEmpty()) {
        const FilaDatos fila = resultado.valueAt(1);
        clsFormato formato;
        platform::Collection<QString> valores;
        paso([&] {
            for (int i = 1; i <= Formatos_Campos.count(); ++i) valores.add(fila.valueAt(i), Formatos_Campos.valueAt(i));
        });
        paso([&] { formato.booCargar(valores); });
        paso([&] {
            if (!Formatos.add(formato, formato.strFormato))
                throw FalloPantallas(FuncColecciones::strTextoClaveDuplicada());
        });
        resultado.removeAt(1);
    }
    return !booFallo;
}

// The key comes from the element itself, so its screen name must be set before this call. A key
// already taken shows a message and gives false.
template <typename Conjunto>
bool clsGestorPantallas::booAgregarElemento(platform::Collection<std::shared_ptr<Conjunto>>& p_Coleccion,
                                            std::shared_ptr<Conjunto> p_Elemento) {
    return platform::guardedRun(QStringLiteral("Agregar elemento"), [&] {
        const QString clave = p_Elemento->strKey();
        if (!p_Coleccion.add(p_Elemento, clave)) throw FalloPantallas(FuncColecciones::strTextoClaveDuplicada());
    });
}

// Walks the fetched rows once, opening a set whenever the screen name changes and handing the row
// to the last set. Rows for screens A, A, B give two sets, holding two rows and one. p_AgregarFila
// decides how a row is stored and may throw to fail the load. After a failure the walk stops and
// the sets built so far stay.
template <typename Conjunto, typename AgregarFila>
bool clsGestorPantallas::booCargarConjuntos(const QString& p_strTitulo,
                                            platform::Collection<std::shared_ptr<Conjunto>>& p_Conjuntos,
                                            platform::Collection<QString>& p_Campos,
                                            const platform::Collection<QString>& p_Tablas,
                                            const platform::Collection<QString>& p_CamposOrdenacion,
                                            InterfazAlmacenamiento* p_Almacen, AgregarFila&& p_AgregarFila) {
    bool booFallo = false;
    auto paso = [&](auto&& p) {
        if (!platform::guardedRun(p_strTitulo, p)) booFallo = true;
    };
    FuncColecciones::VaciarColeccion(p_Conjuntos);
    ColeccionFilas resultado;
    paso([&] {
        if (!p_Almacen) throw FalloPantallas(platform::kErrObjectRequired);
        if (!p_Almacen->booRecuperarDatos(p_Campos, p_Tablas, colOpciones, p_CamposOrdenacion, resultado))
            booFallo = true;
    });
    while (!booFallo && !resultado.isEmpty()) {
        const FilaDatos fila = resultado.valueAt(1);
        const QString pantalla = fila.valueAt(1);
        // Rows come sorted by screen: a new name opens a new set. The
        // comparison is exact, so names that differ only in case open two
        // sets, and the second cannot take its key.
        const bool booNueva = p_Conjuntos.isEmpty() || (*p_Conjuntos.at(p_Conjuntos.count()))->strPantalla != pantalla;
        if (booNueva) {
            auto conjunto = std::make_shared<Conjunto>();
            paso([&] {
                // Only binding sets need the manager: they ask it for formats and for the key of a
                // binding, and throw when it is null. The pointer owns nothing, so a set must not
                // be used once the manager is gone.
                if constexpr (std::is_same_v<Conjunto, clsInterfazPantalla>) conjunto->GestorPantallas = this;
                conjunto->strPantalla = pantalla;
            });
            if (!booAgregarElemento(p_Conjuntos, conjunto)) booFallo = true;
        }
        paso([&] {
            if (p_Conjuntos.isEmpty()) throw FalloPantallas(platform::kErrSubscript);
            p_AgregarFila(**p_Conjuntos.at(p_Conjuntos.count()), fila);
        });
        resultado.removeAt(1);
    }
    return !booFallo;
}

bool clsGestorPantallas::booCargarInterfaces(InterfazAlmacenamiento* p_Almacen) {
    const QString titulo = QStringLiteral("Cargar Interfaces");
    return booCargarConjuntos(
        titulo, Interfaces, Interfaces_Campos, Interfaces_Tablas, Interfaces_CamposOrdenacion, p_Almacen,
        [&](clsInterfazPantalla& p_Conjunto, const FilaDatos& p_Fila) {
            // An unknown format is only reported: the binding is still added and the load can
            // still succeed. A blank name passes without a message, since such a binding takes its
            // length and decimals from the object dictionary.
            if (!booExisteFormato(p_Fila.valueAt(colPAN_FORMATO))) {
                platform::showInformation(
                    titulo, QStringLiteral("Error en el control '") + p_Fila.valueAt(colPAN_CONTROL) +
                                QStringLiteral("(") + p_Fila.valueAt(colPAN_INDICE) +
                                QStringLiteral(") de la pantalla '") + p_Fila.valueAt(colPAN_PANTALLA) +
                                QStringLiteral(": Su formato '") + p_Fila.valueAt(colPAN_FORMATO) +
                                QStringLiteral("' no está definido en la tabla INTERFACES_PAN_FORMATOS."));
            }
            const QString clave =
                strClaveCampoInterfaz(p_Fila.valueAt(colPAN_OBJETO), p_Fila.valueAt(colPAN_PROPIEDAD));
            // A screen can bind an object property once. A second row with the same key fails the
            // load even when it names another control.
            if (!p_Conjunto.Controles.add(p_Fila, clave))
                throw FalloPantallas(FuncColecciones::strTextoClaveDuplicada());
        });
}

// Caption rows go in without a key, so two rows for the same control do not clash, and each set
// keeps them in the order fetched.
bool clsGestorPantallas::booCargarDefiniciones(InterfazAlmacenamiento* p_Almacen) {
    return booCargarConjuntos(
        QStringLiteral("Cargar Definiciones"), Definiciones, Definiciones_Campos, Definiciones_Tablas,
        Definiciones_CamposOrdenacion, p_Almacen,
        [](clsDefinicionPantalla& p_Conjunto, const FilaDatos& p_Fila) { p_Conjunto.Controles.add(p_Fila); });
}

// ------------------------------------------------------------------ formats

QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // The binding loader and booObtenerControl both build their key here, so storing and finding
    // stay in step. Object "Cliente" with property " nombre " gives "CLIENTE_NOMBRE".
    return platform::trimBlanks(platform::upperCase(p_strObjeto)) + QLatin1Char('_') +
           platform::trimBlanks(platform::upperCase(p_strPropiedad));
}

bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const {
    const QString nombre = platform::trimBlanks(p_strFormato);
    return nombre.isEmpty() || Formatos.contains(nombre);
}

// An unknown name shows a message and returns normally with p_Fto untouched, so the caller goes on
// with the values it had.
void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const {
    const clsFormato* origen = Formatos.find(p_strFto);
    if (!origen) {
        platform::showInformation(QString(), QStringLiteral("No se encuentra el formato '%1'.").arg(p_strFto));
        return;
    }
    // Copied field by field: a field added to clsFormato must be added here too, or bindings will
    // work with its default. FormatoEfectivo sets lngNumeroMaximoDigitos afterwards from the
    // dictionary.
    p_Fto.strFormato = origen->strFormato;
    p_Fto.strFormatoGenerico = origen->strFormatoGenerico;
    p_Fto.booSigno = origen->booSigno;
    p_Fto.booSeparadoresMiles = origen->booSeparadoresMiles;
    p_Fto.lngLongitud = origen->lngLongitud;
    p_Fto.booPuntoComa = origen->booPuntoComa;
    p_Fto.booCerosIZQ = origen->booCerosIZQ;
    p_Fto.booCerosDER = origen->booCerosDER;
    p_Fto.booMostrarCero = origen->booMostrarCero;
    p_Fto.lngDecimales = origen->lngDecimales;
    p_Fto.booMayusculas = origen->booMayusculas;
    p_Fto.booCualquierCaracter = origen->booCualquierCaracter;
    p_Fto.booAlfabeticos = origen->booAlfabeticos;
    p_Fto.booDigitos = origen->booDigitos;
    p_Fto.booEspacios = origen->booEspacios;
    p_Fto.strOtrosCaracteres = origen->strOtrosCaracteres;
    p_Fto.strProhibidos = origen->strProhibidos;
}

// ---------------------------------------------------------- start and list

void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) {
    platform::guardedRunSilent([&] { p_Form = std::make_unique<F_INICIO>(); });
}

bool clsGestorPantallas::booDesplegarListaDescripciones(
    const storemgr::ListaCodigos& p_Lista, const QString& p_strIdioma, QString& p_strCodigo, QString& p_strDescripcion,
    const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlto, bool p_booOrdenable,
    const QString& p_strCaptionOption1, const QString& p_strCaptionOption2, bool p_booOrdenDescripcion) {
    const QString titulo = QStringLiteral("Desplegar Lista Descripciones");
    bool resultado = false;
    std::unique_ptr<F_LISTA> lista;
    platform::guardedRun(titulo, [&] { lista = std::make_unique<F_LISTA>(); });
    // When the window cannot be created, the code and the description keep what the caller passed
    // in, unlike a cancel, which empties both.
    if (!lista) return false;
    platform::guardedRun(titulo, [&] {
        lista->strIdioma = p_strIdioma;
        lista->strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Veltranialdea") : p_strTitulo;
        lista->lngAlto = p_lngAlto;
        lista->lngAncho = p_lngAncho;
        lista->strDescripcionOption1 = p_strCaptionOption1;
        lista->strDescripcionOption2 = p_strCaptionOption2;
        lista->booOrdenable = p_booOrdenable;
        lista->booOrdenDescripcion = p_booOrdenDescripcion;
        // The window borrows the caller's list. That holds because exec returns only once the
        // window is closed, and the window is destroyed before this method ends.
        lista->Lista = &p_Lista;
    });
    platform::guardedRun(titulo, [&] { lista->exec(); });
    platform::guardedRun(titulo, [&] {
        if (lista->booAceptar) {
            p_strDescripcion = lista->strDescripcion;
            p_strCodigo = lista->strCodigo;
            resultado = true;
        } else {
            p_strDescripcion.clear();
            p_strCodigo.clear();
            resultado = false;
        }
    });
    return resultado;
}

// -------------------------------------------------------- control operations

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     QObject*& p_Control) {
    p_Control = nullptr;
    std::shared_ptr<clsInterfazPantalla> interfaz;
    // Only the search for the screen is guarded here, as booObtenerControl guards its own search
    // for the binding. Copying the shared pointer keeps the set alive during that call.
    if (!platform::guardedRun(QStringLiteral("Obtener Referencia de Control"), [&] {
            const auto* encontrada = Interfaces.find(p_strInterfaz);
            if (!encontrada) throw FalloPantallas(strTextoPantallaNoCargada(p_strInterfaz));
            interfaz = *encontrada;
        }))
        return false;
    return interfaz->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, p_Control);
}

// Folds the answer and the control into one pointer, so the operations below need a single test
// and do nothing when it is null.
QObject* clsGestorPantallas::ControlDeOperacion(QWidget* p_Form, const QString& p_strInterfaz,
                                                const QString& p_strObjeto, const QString& p_strPropiedad) {
    QObject* control = nullptr;
    return booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control) ? control : nullptr;
}

void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                 const QString& p_strInterfaz) {
    if (QObject* control = ControlDeOperacion(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad))
        ControlAdapter::setFocus(control);
}

// Sets no colour: the formatted text box paints itself white when its enabled state is set, which
// removes the yellow left by DesHabilitar.
void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                   const QString& p_strInterfaz) {
    if (QObject* control = ControlDeOperacion(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad)) {
        ControlAdapter::setEnabled(control, true);
        ControlAdapter::setTabStop(control, true);
    }
}

void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                      const QString& p_strInterfaz) {
    if (QObject* control = ControlDeOperacion(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad)) {
        ControlAdapter::setEnabled(control, false);
        // After Enabled: the formatted text box paints itself white whenever
        // its enabled state is set.
        ControlAdapter::setMember(control, "lngBackColor", kColorDeshabilitado);
        ControlAdapter::setTabStop(control, false);
    }
}

namespace {

// Text boxes and whatever else take the value as Text, labels as Caption.
void PonerTexto(QObject* p_Control, const QString& p_strValor) {
    // Upper-cased so that the comparison does not depend on how the type name is written. Whatever
    // is not a label gets the value as text.
    const QString clase = platform::upperCase(ControlAdapter::typeName(p_Control));
    if (clase == QLatin1String("LABEL"))
        ControlAdapter::setCaption(p_Control, p_strValor);
    else
        ControlAdapter::setText(p_Control, p_strValor);
}

}  // namespace

void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                const QString& p_strInterfaz) {
    if (QObject* control = ControlDeOperacion(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad))
        PonerTexto(control, QString());
}

// The value is sent as plain text without the binding's format: a QVariant holding 1234.5 is sent
// as "1234.5" whatever separators or decimals the format asks for. booMEM_PAN is the path that
// applies formats. A value that has no text form is sent empty.
void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const QVariant& p_strValor, QWidget* p_Form, const QString& p_strInterfaz) {
    if (QObject* control = ControlDeOperacion(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad))
        PonerTexto(control, p_strValor.toString());
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma) {
    const QString titulo = QStringLiteral("Inicializar Interfaz");
    if (p_Form) {
        // Each control is guarded by itself, because one without strIdioma must not keep the
        // controls after it from getting the language.
        for (QObject* control : ControlAdapter::controls(p_Form))
            platform::guardedRunSilent([&] { ControlAdapter::setMember(control, "strIdioma", p_strIdioma); });
    }
    std::shared_ptr<clsInterfazPantalla> interfaz;
    platform::guardedRun(titulo, [&] {
        const auto* encontrada = Interfaces.find(p_strInterfaz);
        if (!encontrada) throw FalloPantallas(strTextoPantallaNoCargada(p_strInterfaz));
        interfaz = *encontrada;
    });
    // A screen that was not found leaves interfaz null after its message. The controls then have
    // the new language but no set-up from formats.
    if (interfaz) platform::guardedRun(titulo, [&] { interfaz->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma); });
}

}  // namespace screenmgr
