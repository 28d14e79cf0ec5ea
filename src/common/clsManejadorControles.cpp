/*
 * Looks after the controls of a window in three ways: it moves and resizes them in proportion when
 * the window changes size, keeps their values in an INI file, and saves and restores their enabled
 * states. Controls are held by name and index, not by pointer, and are found again in the window
 * when they are needed. Adaptable and remembered controls are stored as instances of two types
 * that the constructor declares in objMiniGesObj. The window's initial size has to be set before
 * either kind is registered; enabled states need no such step.
 */
#include "common/clsManejadorControles.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <cmath>
#include <limits>
#include <optional>

using FuncionesBasicas::strQuitarBlancos;
using platform::ControlAdapter;
using platform::Value;

namespace {

const QString kObj1 = QStringLiteral("OBJ1");
const QString kObj2 = QStringLiteral("OBJ2");
constexpr int kBufferConfiguracion = 256;

void MostrarError(const QString& titulo, const QString& texto) {
    platform::showMessage(platform::MessageKind::Information, titulo, texto);
}

void MostrarMensaje(const QString& texto) {
    platform::showMessage(platform::MessageKind::Information, QString(), texto);
}

// A negative index means that the control has none and picks the shorter text; index 3 of txtA
// gives "No se encuentra el elemento 3 del control 'txtA' en la ventana."
QString noEncontrado(const QString& nombre, std::int32_t indice) {
    return indice < 0 ? QStringLiteral("No se encuentra el control '%1' en la ventana.").arg(nombre)
                      : QStringLiteral("No se encuentra el elemento %2 del control '%1' en la ventana.")
                            .arg(nombre)
                            .arg(indice);
}

// Nearest whole number, ties to the even one; nullopt beyond 32 bits.
std::optional<std::int32_t> redondear(double valor) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    const double r = std::nearbyint(valor);
    // Checked before the cast, because converting a double outside the 32-bit range is undefined.
    if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

}  // namespace

clsManejadorControles::clsManejadorControles() {
    QString carpeta = platform::mainFolder();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    const QString programa = QCoreApplication::instance()
                                 ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                 : QString();
    strFicheroConfiguracion = carpeta + programa + QStringLiteral(".INI");

    const QString s = objMiniGesObj.strTipoString();
    const QString l = objMiniGesObj.strTipoLong();
    const QString b = objMiniGesObj.strTipoBoolean();
    objMiniGesObj.booAgregarObjeto(
        kObj1, QStringLiteral("Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño."),
        QString());
    // The names here are the strings that the rest of the class passes to strValor, lngValor and
    // booValor, so renaming one means changing it in those calls too. Defaults are written as
    // text: -1 is no index, and a proportion of 1 passes on the whole change in window size.
    const struct {
        const char* nombre;
        const char* descripcion;
        QString tipo;
        bool obligatorio;
        const char* defecto;
    } obj1[] = {
        {"strNombre", "Propiedad Name del control", s, true, ""},
        {"lngIndex", "Propiedad Index del control", l, false, "-1"},
        {"lngLeft", "Propiedad Left del control", l, true, "0"},
        {"lngTop", "Propiedad Top del control", l, true, "0"},
        {"lngWidth", "Propiedad Width del control", l, true, "0"},
        {"lngHeight", "Propiedad Height del control", l, true, "0"},
        {"booControlAncho", "Indica si vamos a controlar la anchura del control", b, false, "false"},
        {"booControlAlto", "Indica si vamos a controlar la altura del control", b, false, "false"},
        {"booControlHorizontal", "Indica si vamos a controlar la posición horizontal del control", b, false, "false"},
        {"booControlVertical", "Indica si vamos a controlar la posición vertical del control", b, false, "false"},
        {"lngProporcionAncho", "Indica la proporción del control de anchura.", l, false, "1"},
        {"lngProporcionAlto", "Indica la proporción del control de altura.", l, false, "1"},
    };
    for (const auto& p : obj1)
        objMiniGesObj.booAgregarPropiedad(kObj1, QString::fromUtf8(p.nombre), QString::fromUtf8(p.descripcion), p.tipo,
                                          p.obligatorio, QString::fromUtf8(p.defecto), QString(), QString());

    objMiniGesObj.booAgregarObjeto(kObj2, QStringLiteral("Control cuyo valor se guarda/recupera automáticamente"),
                                   QString());
    const struct {
        const char* nombre;
        const char* descripcion;
        QString tipo;
    } obj2[] = {
        {"strNombre", "Propiedad Name del Control", s},
        {"lngIndex", "Propiedad Index del Control", l},
        {"strSECCION", "Nombre de la sección donde se guarda.", s},
        {"strVARIABLE", "Nombre de la variable donde se guarda.", s},
        {"strVDEFECTO", "Valor por defecto para el control.", s},
    };
    // Unlike the first type, each property is declared with true for obligatorio and an empty
    // default; AsignarControlConMemoria sets all five.
    for (const auto& p : obj2)
        objMiniGesObj.booAgregarPropiedad(kObj2, QString::fromUtf8(p.nombre), QString::fromUtf8(p.descripcion), p.tipo,
                                          true, QString(), QString(), QString());
}

// The delegated constructor has already declared both types; only the file name changes, to
// p_strBiblioteca plus .INI in the main folder.
clsManejadorControles::clsManejadorControles(const QString& p_strBiblioteca) : clsManejadorControles() {
    QString carpeta = platform::mainFolder();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    strFicheroConfiguracion = carpeta + p_strBiblioteca + QStringLiteral(".INI");
}

// --- Initialising

void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form) {
    if (!p_Form) return;
    if (ControlAdapter::isMdiChild(p_Form)) {
        MostrarMensaje(
            QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
        return;
    }
    // A size that cannot be read is recorded as -1, which booInicializado treats as not
    // initialised.
    lngAnchoInicial = ControlAdapter::width(p_Form).value_or(-1);
    lngAltoInicial = ControlAdapter::height(p_Form).value_or(-1);
}

void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth,
                                                          std::int32_t p_lngHeight) {
    if (!p_Form) return;
    if (!ControlAdapter::isMdiChild(p_Form)) {
        MostrarMensaje(QStringLiteral(
            "Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal"));
        return;
    }
    // The size comes from the caller instead of the window and is stored as given: a negative
    // figure leaves the object uninitialised.
    lngAnchoInicial = p_lngWidth;
    lngAltoInicial = p_lngHeight;
}

// Zero is a valid size. Each failed check shows the box, so a caller that only returns on false
// has already told the user.
bool clsManejadorControles::booInicializado() {
    if (lngAnchoInicial >= 0 && lngAltoInicial >= 0) return true;
    MostrarError(QStringLiteral("Desarrollo"), QStringLiteral("No ha inicializado todavía el control"));
    return false;
}

// Gives the pair that ControlAdapter::find later needs; -1 stands for a control without an index.
void clsManejadorControles::ObtenerNombreIndice(QObject* p_Control, QString& p_strNombre, std::int32_t& p_lngIndice) {
    p_strNombre = ControlAdapter::name(p_Control);
    p_lngIndice = ControlAdapter::index(p_Control).value_or(-1);
}

// --- Proportional move and resize

void clsManejadorControles::AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, std::int32_t p_lngProporcionAncho,
                                                    std::int32_t p_lngProporcionAlto) {
    // The positions read below only mean something against the initial size of the window, so the
    // window is initialised first, and controls are registered while it still has that size.
    if (!booInicializado()) return;
    Instancia objeto;
    if (!objMiniGesObj.booCrearObjeto(kObj1, objeto)) return;
    QString nombre;
    std::int32_t indice = -1;
    ObtenerNombreIndice(p_Control, nombre, indice);
    objMiniGesObj.strValor(objeto, kObj1, QStringLiteral("strNombre"), nombre);
    objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngIndex"), indice);
    // A dimension the control cannot report keeps the default.
    if (auto v = ControlAdapter::height(p_Control))
        objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngHeight"), *v);
    if (auto v = ControlAdapter::width(p_Control))
        objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngWidth"), *v);
    if (auto v = ControlAdapter::left(p_Control)) objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngLeft"), *v);
    if (auto v = ControlAdapter::top(p_Control)) objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngTop"), *v);
    objMiniGesObj.booValor(objeto, kObj1, QStringLiteral("booControlAncho"), p_booControlarAncho);
    objMiniGesObj.booValor(objeto, kObj1, QStringLiteral("booControlAlto"), p_booControlarAlto);
    objMiniGesObj.booValor(objeto, kObj1, QStringLiteral("booControlHorizontal"), p_booDesplazarHorizontal);
    objMiniGesObj.booValor(objeto, kObj1, QStringLiteral("booControlVertical"), p_booDesplazarVertical);
    objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngProporcionAncho"), p_lngProporcionAncho);
    objMiniGesObj.lngValor(objeto, kObj1, QStringLiteral("lngProporcionAlto"), p_lngProporcionAlto);
    // Added without a key, so a control registered twice has two entries. Both start from their
    // own registered values, and the later one is applied last.
    colControlesAdaptables.add(std::move(objeto));
}

void clsManejadorControles::Resize(QWidget* p_Form) {
    // Tested before booInicializado, so a window without adaptable controls can be resized without
    // a box.
    if (colControlesAdaptables.isEmpty()) return;
    if (!booInicializado()) return;
    if (!p_Form) return;
    // Measured from the initial size and not from the last one, so repeated resizing adds up no
    // rounding error. Growing gives a negative difference: 6000 at first and 7500 now is -1500. A
    // size that cannot be read counts as unchanged.
    const std::int32_t diferenciaAncho = lngAnchoInicial - ControlAdapter::width(p_Form).value_or(lngAnchoInicial);
    const std::int32_t diferenciaAlto = lngAltoInicial - ControlAdapter::height(p_Form).value_or(lngAltoInicial);
    for (const auto& entrada : colControlesAdaptables)
        RedimensionarControl(p_Form, entrada.value, diferenciaAncho, diferenciaAlto);
}

void clsManejadorControles::RedimensionarControl(QWidget* p_Form, const Instancia& p_Objeto,
                                                 std::int32_t p_lngDiferenciaAncho, std::int32_t p_lngDiferenciaAlto) {
    const QString titulo = QStringLiteral("Resize Control");
    const QString nombre = objMiniGesObj.strValor(p_Objeto, kObj1, QStringLiteral("strNombre"));
    const std::int32_t indice = objMiniGesObj.lngValor(p_Objeto, kObj1, QStringLiteral("lngIndex"));
    // Looked up on each resize, since the instance holds no pointer that could outlive the
    // control.
    QObject* control = ControlAdapter::find(p_Form, nombre, indice < 0 ? -1 : indice);
    if (!control) {
        MostrarError(titulo, noEncontrado(nombre, indice));
        QString mensaje = QStringLiteral("No se pudo recuperar el control '") + nombre + QLatin1Char('\'');
        if (indice >= 0) mensaje += QStringLiteral(" de índice '") + QString::number(indice) + QLatin1Char('\'');
        MostrarMensaje(mensaje + QLatin1Char('.'));
        return;
    }
    const std::int32_t proporcionAlto = objMiniGesObj.lngValor(p_Objeto, kObj1, QStringLiteral("lngProporcionAlto"));
    const std::int32_t proporcionAncho = objMiniGesObj.lngValor(p_Objeto, kObj1, QStringLiteral("lngProporcionAncho"));

    // One dimension: the registered value minus the difference over the
    // proportion. A size must stay above 0; a position may come back to 0
    // (a control registered at the left edge must return there when the
    // window returns to its size), never below it.
    const auto ajustar = [&](const char* activa, const char* registrada, std::int32_t diferencia,
                             std::int32_t proporcion, bool esTamano, bool (*aplicar)(QObject*, std::int32_t)) {
        // Comes before the check for zero, so a proportion of 0 matters only for a dimension that
        // is switched on.
        if (!objMiniGesObj.booValor(p_Objeto, kObj1, QString::fromLatin1(activa))) return;
        if (proporcion == 0) {
            MostrarError(titulo, QStringLiteral("División por cero"));
            return;
        }
        const std::int32_t base = objMiniGesObj.lngValor(p_Objeto, kObj1, QString::fromLatin1(registrada));
        // Done in double, where the division keeps its fraction and the result cannot wrap before
        // redondear checks it. A base of 2000, a difference of -1500 and a proportion of 2 give
        // 2000 + 750 = 2750; a base of 100, a difference of 5 and the same proportion give 97.5,
        // rounded to 98.
        const std::optional<std::int32_t> nuevo =
            redondear(static_cast<double>(base) - static_cast<double>(diferencia) / static_cast<double>(proporcion));
        if (!nuevo) {
            MostrarError(titulo, QStringLiteral("Desbordamiento"));
            return;
        }
        // The control keeps its present value instead of being clamped: a width of 1000 with a
        // difference of 1200 and a proportion of 1 would be -200 and is skipped.
        if (esTamano ? *nuevo <= 0 : *nuevo < 0) return;
        if (!aplicar(control, *nuevo))
            MostrarError(titulo, QStringLiteral("El control '%1' no admite esta propiedad.").arg(nombre));
    };
    // Height and top share the vertical difference and proportion, width and left the horizontal
    // ones. With a proportion of 2 and both horizontal flags on, a window 1000 wider adds 500 to
    // the left and 500 to the width, so the right edge follows the window's.
    ajustar("booControlAlto", "lngHeight", p_lngDiferenciaAlto, proporcionAlto, true, &ControlAdapter::setHeight);
    ajustar("booControlVertical", "lngTop", p_lngDiferenciaAlto, proporcionAlto, false, &ControlAdapter::setTop);
    ajustar("booControlAncho", "lngWidth", p_lngDiferenciaAncho, proporcionAncho, true, &ControlAdapter::setWidth);
    ajustar("booControlHorizontal", "lngLeft", p_lngDiferenciaAncho, proporcionAncho, false, &ControlAdapter::setLeft);
}

// --- Remembered values

void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                                     const QString& p_strVariable, const QString& p_strVDefecto) {
    // Section and variable pass through strQuitarBlancos before they are stored; the default value
    // is kept as given.
    const QString seccion = strQuitarBlancos(p_strSeccion);
    const QString variable = strQuitarBlancos(p_strVariable);
    // The initialisation rule holds here too, although no size is used: without it the control is
    // not registered.
    if (!booInicializado()) return;
    Instancia objeto;
    if (!objMiniGesObj.booCrearObjeto(kObj2, objeto)) return;
    QString nombre;
    std::int32_t indice = -1;
    ObtenerNombreIndice(p_Control, nombre, indice);
    objMiniGesObj.strValor(objeto, kObj2, QStringLiteral("strNombre"), nombre);
    objMiniGesObj.lngValor(objeto, kObj2, QStringLiteral("lngIndex"), indice);
    objMiniGesObj.strValor(objeto, kObj2, QStringLiteral("strSECCION"), seccion);
    objMiniGesObj.strValor(objeto, kObj2, QStringLiteral("strVARIABLE"), variable);
    objMiniGesObj.strValor(objeto, kObj2, QStringLiteral("strVDEFECTO"), p_strVDefecto);
    colControlesConMemoria.add(std::move(objeto));
}

// Loading and saving both read the instance through this, so they agree on section, key and
// default.
clsManejadorControles::ControlConMemoria clsManejadorControles::LeerControlConMemoria(const Instancia& p_Objeto) {
    ControlConMemoria c;
    c.nombre = objMiniGesObj.strValor(p_Objeto, kObj2, QStringLiteral("strNombre"));
    c.indice = objMiniGesObj.lngValor(p_Objeto, kObj2, QStringLiteral("lngIndex"));
    c.seccion = objMiniGesObj.strValor(p_Objeto, kObj2, QStringLiteral("strSECCION"));
    c.clave = objMiniGesObj.strValor(p_Objeto, kObj2, QStringLiteral("strVARIABLE"));
    c.defecto = objMiniGesObj.strValor(p_Objeto, kObj2, QStringLiteral("strVDEFECTO"));
    return c;
}

void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form) {
    const QString titulo = QStringLiteral("Cargar Controles con Memoria");
    for (const auto& entrada : colControlesConMemoria) {
        const ControlConMemoria c = LeerControlConMemoria(entrada.value);
        // A key that the file lacks gives the control's own default.
        const QString valor = strLeerConfiguracion(strFicheroConfiguracion, c.seccion, c.clave, c.defecto);
        QObject* control = ControlAdapter::find(p_Form, c.nombre, c.indice < 0 ? -1 : c.indice);
        if (!control) {
            MostrarError(titulo, noEncontrado(c.nombre, c.indice));
            continue;
        }
        if (!ControlAdapter::setDefaultValue(control, valor))
            MostrarError(titulo, QStringLiteral("El control '%1' no admite el valor '%2'.").arg(c.nombre, valor));
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form) {
    const QString titulo = QStringLiteral("Guardar Controles con Memoria");
    for (const auto& entrada : colControlesConMemoria) {
        const ControlConMemoria c = LeerControlConMemoria(entrada.value);
        // Fallback for a control whose value cannot be read: what the file holds, or else the
        // default, is written back after the message. If the file has 5, 5 stays.
        QString valor = strLeerConfiguracion(strFicheroConfiguracion, c.seccion, c.clave, c.defecto);
        QObject* control = ControlAdapter::find(p_Form, c.nombre, c.indice < 0 ? -1 : c.indice);
        // Nothing is written for a control that is not found, so its stored value remains.
        if (!control) {
            MostrarError(titulo, noEncontrado(c.nombre, c.indice));
            continue;
        }
        if (const std::optional<QString> actual = ControlAdapter::defaultValue(control))
            valor = *actual;
        else
            MostrarError(titulo, QStringLiteral("No se puede leer el valor del control '%1'.").arg(c.nombre));
        EscribirConfiguracion(strFicheroConfiguracion, c.seccion, c.clave, valor);
    }
}

QString clsManejadorControles::strLeerConfiguracion(const QString& p_strFichero, const QString& p_strSeccion,
                                                    const QString& p_strClave, const QString& p_strDefecto) {
    // The result passes through strQuitarBlancos, the default included, while
    // EscribirConfiguracion writes the value as it comes.
    return strQuitarBlancos(platform::readProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave,
                                                        p_strDefecto, kBufferConfiguracion));
}

void clsManejadorControles::EscribirConfiguracion(const QString& p_strFichero, const QString& p_strSeccion,
                                                  const QString& p_strClave, const QString& p_strValor) {
    platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave, p_strValor);
}

// --- Enabled states

void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
    // Removes the first entry until none is left. Without this, the states of an earlier saving
    // would be restored as well.
    while (colEstadoControles.removeAt(1)) {
    }
    // Has to run before DeshabilitarControles, or the states would be saved as disabled.
    for (QObject* control : ControlAdapter::controls(p_frmForm)) GuardarEstadoControl(control);
}

void clsManejadorControles::GuardarEstadoControl(QObject* p_Control) {
    const std::optional<bool> habilitado = ControlAdapter::enabled(p_Control);
    // A control that reports no enabled state is left out, so it gets no entry to restore.
    if (!habilitado) return;
    const std::optional<int> indice = ControlAdapter::index(p_Control);
    platform::Collection<Value> estado;
    // The types matter: RestaurarControl expects texts under INDEX and NAME and a bool under
    // ENABLED. No index is saved as an empty text, so that it differs from index 0.
    estado.add(Value(indice ? QString::number(*indice) : QString()), QStringLiteral("INDEX"));
    estado.add(Value(ControlAdapter::name(p_Control)), QStringLiteral("NAME"));
    estado.add(Value(*habilitado), QStringLiteral("ENABLED"));
    colEstadoControles.add(std::move(estado));
}

void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
    for (QObject* control : ControlAdapter::controls(p_frmForm)) ControlAdapter::setEnabled(control, false);
}

void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
    // The saved states stay after restoring and can be applied again until the next saving. A
    // control added to the window since then has no entry and keeps its state.
    for (const auto& entrada : colEstadoControles) RestaurarControl(entrada.value, p_frmForm);
}

void clsManejadorControles::RestaurarControl(const platform::Collection<Value>& p_Estado, QWidget* p_Form) {
    const QString titulo = QStringLiteral("Restaurar Control");
    // get_if gives null both for a null pointer and for another type, so one test below covers a
    // missing entry and one of the wrong type.
    const QString* indice = std::get_if<QString>(p_Estado.find(QStringLiteral("INDEX")));
    const QString* nombre = std::get_if<QString>(p_Estado.find(QStringLiteral("NAME")));
    const bool* habilitado = std::get_if<bool>(p_Estado.find(QStringLiteral("ENABLED")));
    if (!indice || !nombre || !habilitado) {
        MostrarError(titulo, QStringLiteral("Estado de control incompleto."));
        return;
    }
    // Turns the saved text back into what find expects: empty is -1, "0" is the real index 0.
    const int numero = indice->isEmpty() ? -1 : indice->toInt();
    QObject* control = ControlAdapter::find(p_Form, *nombre, numero);
    if (!control) {
        MostrarError(titulo, noEncontrado(*nombre, numero));
        return;
    }
    if (!ControlAdapter::setEnabled(control, *habilitado))
        MostrarError(titulo, QStringLiteral("No se puede cambiar el estado del control '%1'.").arg(*nombre));
}
