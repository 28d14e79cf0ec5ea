/*
 * Keeps a registry of object definitions, each with typed properties, and hands out instances that
 * are plain collections of values keyed by property name. An object has to be registered before
 * its properties, and its properties before an instance is created, because creation copies the
 * defaults defined at that moment. Reads and writes of a value go through a check against the
 * registry, so an instance is used together with the name of its object. Failures are shown in a
 * box and reported by false, a null pointer or an empty or zero result.
 */
#include "common/clsMiniGesObj.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>
#include <optional>

using FuncionesBasicas::strQuitarBlancos;
using platform::Value;

namespace {

// These texts are shared by the operations, and the box title tells which operation failed. The
// missing-key text covers an unknown object as well as an unknown property; where a second box
// follows, it names the one concerned.
const QString kClaveInexistente = QStringLiteral("No existe ningún elemento con esa clave en la colección.");
const QString kClaveRepetida = QStringLiteral("Ya existe un elemento con esa clave en la colección.");
const QString kTiposDistintos = QStringLiteral("No coinciden los tipos.");
const QString kArgumentoNoValido = QStringLiteral("Llamada a procedimiento o argumento no válidos.");

// Definitions are stored under names in this form, and the typed accessors apply it before they
// search. A new entry point that stores a name has to use it too, or the same name in another case
// becomes a separate key.
QString normalizar(const QString& nombre) { return strQuitarBlancos(platform::upperCase(nombre)); }

// The failure of a step, under the operation's title.
void MostrarError(const QString& titulo, const QString& texto) {
    platform::showMessage(platform::MessageKind::Information, titulo, texto);
}

// A plain message, without a title of its own.
void MostrarMensaje(const QString& texto) {
    platform::showMessage(platform::MessageKind::Information, QString(), texto);
}

// A decimal text, with "." or "," as its point.
std::optional<platform::DecimalText> numero(const QString& texto) {
    // A single comma is taken as the decimal point only when the text has no point: "1,5" is
    // parsed as "1.5". "1.234,5" and "1,234,5" reach the parser unchanged.
    QString t = platform::trimBlanks(texto);
    if (!t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1) t.replace(QLatin1Char(','), QLatin1Char('.'));
    return platform::parseNumber(t);
}

// Turns the text of a default into a Value holding the C++ type that belongs to the property type.
// An empty result means that the text cannot be read as that type or is out of its range. A type
// that is none of the three tested by name is handled as a boolean, so the caller must reject
// unknown types first.
std::optional<Value> convertir(const QString& tipo, const QString& texto) {
    // Text is returned before the blanks are treated, so a string default keeps its blanks as
    // written.
    if (tipo == QLatin1String("STR")) return Value(texto);
    const QString t = strQuitarBlancos(texto);
    if (tipo == QLatin1String("CUR")) {
        // An empty default counts as zero, so a numeric property may be defined without one.
        const auto n = numero(t.isEmpty() ? QStringLiteral("0") : t);
        if (!n) return std::nullopt;
        const auto c = platform::toCurrency(*n, platform::Rounding::HalfToEven);
        return c ? std::optional<Value>(Value(*c)) : std::nullopt;
    }
    if (tipo == QLatin1String("LNG")) {
        const auto n = numero(t.isEmpty() ? QStringLiteral("0") : t);
        if (!n) return std::nullopt;
        // Halves go to the even neighbour: "2,5" gives 2 and "3,5" gives 4. A result outside the
        // 32-bit range is refused, not cut, which makes the cast below lossless.
        const auto v =
            platform::toWholeNumber(*n, platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
        return v ? std::optional<Value>(Value(static_cast<std::int32_t>(*v))) : std::nullopt;
    }
    // "BOO": the words of either language, or a number (true when not 0).
    if (t.isEmpty()) return Value(false);
    // The words are tried before the number, since the number parser is the last resort and its
    // failure rejects the whole text.
    for (const char* verdad : {"TRUE", "VERDADERO"})
        if (platform::upperCase(t) == QLatin1String(verdad)) return Value(true);
    for (const char* falso : {"FALSE", "FALSO"})
        if (platform::upperCase(t) == QLatin1String(falso)) return Value(false);
    const auto n = numero(t);
    if (!n) return std::nullopt;
    // Zero is decided on the digits, without rounding: "0,00" leaves nothing once the zeros are
    // removed and is false, while "0,5" leaves "5" and is true.
    const bool cero = QString(n->integerDigits + n->fractionDigits).remove(QLatin1Char('0')).isEmpty();
    return Value(!cero);
}

}  // namespace

// Registers an object without properties. The table name is kept as given; only the object name is
// normalized, and it serves both as the stored name and as the key.
bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla) {
    const QString nombre = normalizar(p_strNombre);
    if (nombre.isEmpty()) {
        MostrarError(QStringLiteral("Agregar Objeto"), kArgumentoNoValido);
        return false;
    }
    clsDefObjeto objeto;
    objeto.OBJ_NOMBRE = nombre;
    objeto.OBJ_DESCRIPCION = p_strDescripcion;
    objeto.OBJ_TABLA = p_strTabla;
    // The add is also the duplicate test: a second registration of a name is refused and the first
    // definition stays with its properties.
    if (!colObjetos.add(std::move(objeto), nombre)) {
        MostrarError(QStringLiteral("Agregar Objeto"), kClaveRepetida);
        return false;
    }
    return true;
}

// Adds one property to an object already registered. The checks run in the order object, type,
// default, name and duplicate, and the first failure ends the call. Nothing is stored before the
// final add, so a refused property leaves the definition as it was.
bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        const QString& p_strCampoBD, const QString& p_strSeparadorBD) {
    const QString titulo = QStringLiteral("Agregar Propiedad");
    const QString objeto = normalizar(p_strObjeto);
    const QString propiedad = normalizar(p_strPropiedad);
    // This points to the entry inside the registry, not to a copy, so the add at the end changes
    // the registered definition itself.
    clsDefObjeto* definicion = colObjetos.find(objeto);
    if (!definicion) {
        MostrarError(titulo, kClaveInexistente);
        MostrarMensaje(QStringLiteral("Antes de agregar la propiedad '") + propiedad +
                       QStringLiteral("', debe crear el objeto '") + objeto + QStringLiteral("'."));
        return false;
    }
    const QString tipo = normalizar(p_strTipo);
    if (tipo != strTipoString() && tipo != strTipoCurrency() && tipo != strTipoLong() && tipo != strTipoBoolean()) {
        MostrarMensaje(QStringLiteral("La propiedad '") + propiedad + QStringLiteral("' tiene un tipo desconocido: '") +
                       tipo + QStringLiteral("'."));
        return false;
    }
    // The default is converted once, here. Instances receive it already in the type that the
    // getters later ask for, so they need no conversion.
    const std::optional<Value> defecto = convertir(tipo, p_strValorDefecto);
    if (!defecto) {
        MostrarError(titulo, kTiposDistintos);
        return false;
    }
    if (propiedad.isEmpty()) {
        MostrarError(titulo, kArgumentoNoValido);
        return false;
    }
    clsDefPropiedad nueva;
    nueva.PR_NOMBRE = propiedad;
    nueva.PR_DESCRIPCION = strQuitarBlancos(p_strDescripcion);
    nueva.PR_TIPO = tipo;
    nueva.PR_VDEF = *defecto;
    nueva.PR_OBLIGATORIO = p_booObligatorio;
    // Without a field name the normalized property name is used: "Importe" with an empty field
    // gives "IMPORTE". An empty separator becomes a single quote, so a property that needs no
    // quotes cannot ask for that with an empty text.
    nueva.PR_CAMPO_BD = p_strCampoBD.isEmpty() ? propiedad : p_strCampoBD;
    nueva.PR_SEPARADOR_BD = p_strSeparadorBD.isEmpty() ? QStringLiteral("'") : p_strSeparadorBD;
    if (!definicion->OBJ_PROPIEDADES.add(std::move(nueva), propiedad)) {
        MostrarError(titulo, kClaveRepetida);
        return false;
    }
    return true;
}

// Fills the caller's collection with the defaults of the object, in the order of its definition.
// These are copies: later assignments change the instance and not the definition, and a property
// defined afterwards does not appear in instances that already exist.
bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, Instancia& p_colValores) {
    const QString objeto = normalizar(p_strObjeto);
    // Removes the first element until none is left. This happens before the object is looked up,
    // so an unknown object leaves the collection empty and not with its former values.
    while (p_colValores.removeAt(1)) {
    }
    const clsDefObjeto* definicion = colObjetos.find(objeto);
    if (!definicion) {
        MostrarError(QStringLiteral("Crear Objeto"), kClaveInexistente);
        MostrarMensaje(QStringLiteral("No se encuentra la definición del objeto '") + objeto + QStringLiteral("'"));
        return false;
    }
    for (const auto& entrada : definicion->OBJ_PROPIEDADES)
        p_colValores.add(entrada.value.PR_VDEF, entrada.value.PR_NOMBRE);
    return true;
}

// Gate for the typed accessors: the object and property must be defined and the declared type must
// equal the requested one exactly, with no conversion between types. Names are searched as
// received, so callers pass them normalized. It shows its own boxes, which is why callers return
// without another message.
bool clsMiniGesObj::booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const QString& p_strTipo) {
    const QString titulo = QStringLiteral("Tipo Correcto");
    const clsDefObjeto* definicion = colObjetos.find(p_strObjeto);
    if (!definicion) {
        MostrarError(titulo, kClaveInexistente);
        MostrarMensaje(QStringLiteral("El objeto '") + p_strObjeto + QStringLiteral("' no se encuentra definido."));
        return false;
    }
    const clsDefPropiedad* propiedad = definicion->OBJ_PROPIEDADES.find(p_strPropiedad);
    if (!propiedad) {
        MostrarError(titulo, kClaveInexistente);
        MostrarMensaje(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                       p_strObjeto + QStringLiteral("' no se encuentra definida."));
        return false;
    }
    if (propiedad->PR_TIPO != p_strTipo) {
        MostrarMensaje(QStringLiteral("El tipo de la propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                       p_strObjeto + QStringLiteral("' es '") + propiedad->PR_TIPO +
                       QStringLiteral("' pretende utilizarla como '") + p_strTipo + QStringLiteral("'"));
        return false;
    }
    return true;
}

// --- Typed accessors

void clsMiniGesObj::AsignarValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const Value& p_varValor, const QString& p_strTipo, const QString& p_strTitulo) {
    const QString objeto = normalizar(p_strObjeto);
    const QString propiedad = normalizar(p_strPropiedad);
    // The type is checked before anything is removed, so a refused assignment leaves the old value
    // in place.
    if (!booTipoCorrecto(objeto, propiedad, p_strTipo)) return;
    // The value is replaced by removing it and adding the new one under the same key. The removal
    // doubles as the existence test: assigning never creates a property that the instance lacks.
    if (!p_colValores.remove(propiedad)) {
        MostrarError(p_strTitulo, kClaveInexistente);
        MostrarMensaje(QStringLiteral("No se encuentra la propiedad '") + propiedad + QStringLiteral("' del objeto '") +
                       objeto + QStringLiteral("'."));
        return;
    }
    p_colValores.add(p_varValor, propiedad);
}

// Finds a value after the same gate as for writing. The pointer leads into the caller's collection
// and is good only until that entry is removed, which an assignment does; the getters therefore
// copy the value at once. Null means that the failure has already been shown.
const Value* clsMiniGesObj::LeerValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                      const QString& p_strPropiedad, const QString& p_strTipo,
                                      const QString& p_strTitulo) {
    const QString objeto = normalizar(p_strObjeto);
    const QString propiedad = normalizar(p_strPropiedad);
    if (!booTipoCorrecto(objeto, propiedad, p_strTipo)) return nullptr;
    const Value* valor = p_colValores.find(propiedad);
    // The property can be defined and still be absent here, for instance when it was added to the
    // definition after the instance was created.
    if (!valor) {
        MostrarError(p_strTitulo, kClaveInexistente);
        MostrarMensaje(QStringLiteral("No se encuentra la propiedad '") + propiedad + QStringLiteral("' del objeto '") +
                       objeto + QStringLiteral("'."));
        return nullptr;
    }
    return valor;
}

// The typed accessors come in pairs of one name: with a value as fourth argument they write,
// without it they read. Each writer fixes both the type it demands of the definition and the type
// wrapped in the Value, and these two have to agree for the reader to succeed.
void clsMiniGesObj::booValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             bool p_booValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, Value(p_booValor), strTipoBoolean(),
                 QStringLiteral("Property Let booValor"));
}

void clsMiniGesObj::strValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, Value(p_strValor), strTipoString(),
                 QStringLiteral("Property Let strValor"));
}

void clsMiniGesObj::curValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             platform::Currency p_curValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, Value(p_curValor), strTipoCurrency(),
                 QStringLiteral("Property Let curValor"));
}

void clsMiniGesObj::lngValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                             std::int32_t p_lngValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, Value(p_lngValor), strTipoLong(),
                 QStringLiteral("Property Let lngValor"));
}

// A failed read gives false, the same as a stored false; only the box tells them apart.
bool clsMiniGesObj::booValor(const Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad) {
    const QString titulo = QStringLiteral("Property get booValor");
    const Value* v = LeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), titulo);
    if (!v) return false;
    // The gate checks the definition, not the stored value. An instance is a plain collection that
    // can be filled without these accessors, so the type actually held is tested as well.
    if (const bool* b = std::get_if<bool>(v)) return *b;
    MostrarError(titulo, kTiposDistintos);
    return false;
}

// Returns a copy, so the text stays valid after the property is assigned again. A failure gives an
// empty string.
QString clsMiniGesObj::strValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) {
    const QString titulo = QStringLiteral("Property get strValor");
    const Value* v = LeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), titulo);
    if (!v) return QString();
    if (const QString* s = std::get_if<QString>(v)) return *s;
    MostrarError(titulo, kTiposDistintos);
    return QString();
}

platform::Currency clsMiniGesObj::curValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                           const QString& p_strPropiedad) {
    const QString titulo = QStringLiteral("Property get curValor");
    const Value* v = LeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), titulo);
    // No second box is needed here, since LeerValor has already reported the failure.
    if (!v) return platform::Currency();
    if (const platform::Currency* c = std::get_if<platform::Currency>(v)) return *c;
    MostrarError(titulo, kTiposDistintos);
    return platform::Currency();
}

std::int32_t clsMiniGesObj::lngValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strPropiedad) {
    const QString titulo = QStringLiteral("Property get lngValor");
    const Value* v = LeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), titulo);
    if (!v) return 0;
    // Only a 32-bit integer is accepted; a value of another type held under this name is reported
    // and read as 0.
    if (const std::int32_t* n = std::get_if<std::int32_t>(v)) return *n;
    MostrarError(titulo, kTiposDistintos);
    return 0;
}

// --- Descriptions

const clsMiniGesObj::clsDefPropiedad* clsMiniGesObj::BuscarPropiedad(const QString& p_strObjeto,
                                                                     const QVariant& p_strPropiedad,
                                                                     const QString& p_strTitulo) {
    // Common search of the description functions. The object name is used as received, without
    // normalizing, and an unknown object and an unknown property end in the same message. The
    // result points into the registry.
    const clsDefObjeto* definicion = colObjetos.find(p_strObjeto);
    const clsDefPropiedad* propiedad = nullptr;
    if (definicion) {
        const int tipo = p_strPropiedad.typeId();
        // A numeric variant selects the property by position and anything else by name, so the
        // text "2" is looked up as a name. A Double is rounded to the nearest integer by the
        // conversion: 1.6 selects position 2.
        const bool posicion = tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short ||
                              tipo == QMetaType::UInt || tipo == QMetaType::Double;
        propiedad = posicion ? definicion->OBJ_PROPIEDADES.at(p_strPropiedad.toInt())
                             : definicion->OBJ_PROPIEDADES.find(p_strPropiedad.toString());
    }
    if (!propiedad) MostrarError(p_strTitulo, kClaveInexistente);
    return propiedad;
}

// An empty result can also mean that the object was registered without a table; only a missing
// object shows a box.
QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto) {
    const clsDefObjeto* definicion = colObjetos.find(p_strObjeto);
    if (!definicion) {
        MostrarError(QStringLiteral("Tabla del objeto"), kClaveInexistente);
        return QString();
    }
    return definicion->OBJ_TABLA;
}

platform::Collection<QString> clsMiniGesObj::colPropiedades(const QString& p_strObjeto) {
    platform::Collection<QString> nombres;
    const clsDefObjeto* definicion = colObjetos.find(p_strObjeto);
    if (!definicion) {
        MostrarError(QStringLiteral("Obtener colPropiedades"), kClaveInexistente);
        return nombres;
    }
    // The names go in without a key, so the result can be walked in definition order but not
    // searched by name. With an unknown object it is returned empty.
    for (const auto& entrada : definicion->OBJ_PROPIEDADES) nombres.add(entrada.value.PR_NOMBRE);
    return nombres;
}

// Takes a variant so that the property can be given by position too, which allows walking the
// definition by number. The functions below take text and so search by name only.
QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto, const QVariant& p_strPropiedad) {
    const clsDefPropiedad* p = BuscarPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Descripción de Propiedad"));
    return p ? p->PR_DESCRIPCION : QString();
}

QString clsMiniGesObj::strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) {
    const clsDefPropiedad* p = BuscarPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Campo BD de Propiedad"));
    return p ? p->PR_CAMPO_BD : QString();
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad) {
    const clsDefPropiedad* p =
        BuscarPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Separador BD de Propiedad"));
    return p ? p->PR_SEPARADOR_BD : QString();
}

// The answer is text and not a bool, which leaves room for a third result: empty when the property
// is not found, otherwise "True" or "False".
QString clsMiniGesObj::booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad) {
    const clsDefPropiedad* p =
        BuscarPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Obligatoriedad de la propiedad"));
    if (!p) return QString();
    return p->PR_OBLIGATORIO ? QStringLiteral("True") : QStringLiteral("False");
}

// Gives the normalized type name stored at definition, the same form that the typed accessors
// compare with.
QString clsMiniGesObj::strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) {
    const clsDefPropiedad* p = BuscarPropiedad(p_strObjeto, p_strPropiedad, QStringLiteral("Tipo de Propiedad"));
    return p ? p->PR_TIPO : QString();
}
