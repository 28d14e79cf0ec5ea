/*
 * Keeps a dictionary of object types and uses it to create, read, assign, check, copy and export
 * instances that hold their values by property name. booCargarGestorObjetos has to run first: it
 * reads the storage twice, once for the object names and once for the property rows, and fills
 * Objetos and colIndicePartidas, which the other methods search. Most calls then pass through
 * definicion, which finds the type or shows a box, and leave the reading of the row to
 * clsDefinicionObjeto. Reads and assignments also compare the caller's variable with the memory
 * type of the property before they touch the instance.
 */
#include "objmgr/clsgestorObjetos.h"

#include "objmgr/FalloObjetos.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"
#include "common/platform/TextTrim.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef RD_VERSION_MAJOR
// Only RD_VERSION_MAJOR is tested, so a build that defines it has to define the other two as well.
// Each is returned as a std::int16_t by the Version methods and must fit in one.
#define RD_VERSION_MAJOR 0
#define RD_VERSION_MINOR 0
#define RD_VERSION_PATCH 0
#endif

namespace objmgr {

using platform::Currency;
using platform::Value;

namespace {

// The order matters: the constructor copies these names into Campos, the storage is asked for the
// columns in that order, and the loaded rows are then read by position with colOBJETO and
// colCAMPO. OBJETO must stay first, because the load takes it as Campos.valueAt(1) to ask for the
// object names.
const char* const kColumnas[] = {
    "OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
    "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
    "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
    "MODALIDAD"};
// Catches a column added to or taken from the table without the same change in
// kNumeroColumnasObjetos. It compares only the count, so two swapped names would still compile.
static_assert(std::size(kColumnas) == kNumeroColumnasObjetos);

// The one place that builds a key of colIndicePartidas; adding and both lookups go through it so
// that they agree. Partida 120 gives "K_120".
QString strClavePartida(std::int32_t partida) { return QStringLiteral("K_%1").arg(partida); }

// The refusal of a variable of another type than the property's.
QString strTextoTipoDistinto(const QString& inicio, const QString& propiedad, const QString& objeto,
                             const QString& tipo) {
    return inicio + propiedad + QStringLiteral("' del objeto '") + objeto +
           QStringLiteral("' una variable que no es del tipo '") + tipo + u'\'';
}

}  // namespace

// Campos_Orden asks for the rows by OBJETO and then ORDEN. Rows are added to a definition as they
// arrive, so this order becomes the definition order that lists, dumps and copies follow.
clsgestorObjetos::clsgestorObjetos() {
    for (const char* columna : kColumnas) Campos.add(QString::fromLatin1(columna));
    Campos_Origen.add(QStringLiteral("OBJETOS"));
    Campos_Orden.add(QStringLiteral("OBJETO"));
    Campos_Orden.add(QStringLiteral("ORDEN"));
}

// The pointer returned belongs to the shared pointer held in Objetos, so callers must not delete
// it or keep it longer than the definition. On nullptr the box has already been shown under the
// caller's title, and callers just return their empty result without a second message.
const clsDefinicionObjeto* clsgestorObjetos::definicion(const QString& p_strObjeto, const QString& p_strTitulo) const {
    const DefinicionPtr* d = Objetos.find(p_strObjeto);
    if (!d || !*d) {
        platform::showInformation(p_strTitulo, strTextoObjetoNoEncontrado(p_strObjeto));
        return nullptr;
    }
    return d->get();
}

void clsgestorObjetos::MostrarTiposNoCoinciden(const QString& p_strTitulo) {
    platform::showInformation(p_strTitulo, QStringLiteral("No coinciden los tipos"));
}

// ------------------------------------------------------------ instances

void clsgestorObjetos::ListaValores(const QString& p_strObjeto, const InstanciaObjeto& p_Valores,
                                    platform::Collection<FilaTextos>& p_Lista, const QString& p_strIdioma) const {
    // The list is emptied before the object is looked up, so an unknown object leaves it empty and
    // not with the rows of an earlier call.
    const QString titulo = QStringLiteral("Lista Valores");
    while (!p_Lista.isEmpty()) p_Lista.removeAt(1);
    const clsDefinicionObjeto* d = definicion(p_strObjeto, titulo);
    if (!d) return;
    for (int i = 1; i <= d->Propiedades.count(); ++i) {
        // Each property runs in its own guarded step and the result is not looked at, so the loop
        // goes on to the next one. The row is added as the last action, which keeps a half-filled
        // row out of the list. A property the instance lacks is still listed, with an empty VALOR.
        platform::guardedRun(titulo, [&] {
            const QString nombre = d->strPropiedad(static_cast<std::int16_t>(i));
            const Value* valor = p_Valores.find(nombre);
            FilaTextos entrada;
            entrada.add(nombre, QStringLiteral("PROPIEDAD"));
            entrada.add(d->strDescripcion(nombre, p_strIdioma), QStringLiteral("DESCRIPCION"));
            entrada.add(valor ? platform::trimBlanks(strValorComoTexto(*valor)) : QString(), QStringLiteral("VALOR"));
            p_Lista.add(entrada);
        });
    }
}

// Accepts a variable only if its type is exactly the one named, with no widening: for "CUR" a CUR
// variable passes and an LNG one does not. A nullopt type equals none of the four and is refused
// by them. Any other text is accepted, including the empty one that strTipoMemoria gives for a
// property the definition lacks; the caller's search in the instance has to catch that case.
bool clsgestorObjetos::booTipoAceptado(const QString& p_strTipoMemoria,
                                       std::optional<platform::MemoryType> p_tipoVariable) {
    using platform::MemoryType;
    if (p_strTipoMemoria == QLatin1String("CUR")) return p_tipoVariable == MemoryType::CUR;
    if (p_strTipoMemoria == QLatin1String("BOO")) return p_tipoVariable == MemoryType::BOO;
    if (p_strTipoMemoria == QLatin1String("STR")) return p_tipoVariable == MemoryType::STR;
    if (p_strTipoMemoria == QLatin1String("LNG")) return p_tipoVariable == MemoryType::LNG;
    return true;  // no check for any other memory type
}

// Checks in the order object, type, value, and shows a box for the first that fails, so a nullptr
// needs no further message from the caller. The value returned lies inside p_Objeto and must be
// used before that instance is changed.
const Value* clsgestorObjetos::valorParaRecuperar(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                  std::optional<platform::MemoryType> p_tipoVariable,
                                                  const InstanciaObjeto& p_Objeto) const {
    const QString titulo = QStringLiteral("Recuperar Valor");
    const clsDefinicionObjeto* d = definicion(p_strObjeto, titulo);
    if (!d) return nullptr;
    const QString tipo = d->strTipoMemoria(p_strPropiedad);
    if (!booTipoAceptado(tipo, p_tipoVariable)) {
        platform::showInformation(titulo, strTextoTipoDistinto(QStringLiteral("Intenta recuperar la propiedad '"),
                                                               p_strPropiedad, p_strObjeto, tipo));
        return nullptr;
    }
    const Value* valor = p_Objeto.find(p_strPropiedad);
    if (!valor) platform::showInformation(titulo, strTextoPropiedadNoEncontrada(p_strPropiedad, p_strObjeto));
    return valor;
}

bool clsgestorObjetos::booAsignarComprobado(const QString& p_strObjeto, const QString& p_strPropiedad,
                                            std::optional<platform::MemoryType> p_tipoVariable,
                                            const std::optional<Value>& p_valor, InstanciaObjeto& p_Objeto) const {
    const QString titulo = QStringLiteral("Asignar Valor");
    // Positions are 1-based and 0 means the instance lacks the property. This is tested before the
    // definition is looked up, so an instance without the property is reported as such even when
    // the object is unknown too. The position is used again by the final replace, so nothing in
    // between may add or remove entries of p_Objeto.
    const int posicion = p_Objeto.indexOf(p_strPropiedad);
    if (posicion == 0) {
        platform::showInformation(titulo, strTextoPropiedadNoEncontrada(p_strPropiedad, p_strObjeto));
        return false;
    }
    const clsDefinicionObjeto* d = definicion(p_strObjeto, titulo);
    if (!d) return false;
    const QString tipo = d->strTipoMemoria(p_strPropiedad);
    if (!booTipoAceptado(tipo, p_tipoVariable)) {
        platform::showInformation(titulo, strTextoTipoDistinto(QStringLiteral("Intenta asignar a la propiedad '"),
                                                               p_strPropiedad, p_strObjeto, tipo));
        return false;
    }
    // An accepted type is not enough: p_valor may still be empty, and then the box is shown and
    // the old value stays in place.
    if (!p_valor) {
        MostrarTiposNoCoinciden(titulo);
        return false;
    }
    return p_Objeto.replaceAndMoveLast(posicion, *p_valor);
}

// The type test of booAsignarComprobado on its own, to be asked before AsignarValorTipoComprobado.
// An unknown object gives false without a box because Objetos is searched directly and not through
// definicion.
bool clsgestorObjetos::booTipoAsignable(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        platform::MemoryType p_tipo) const {
    const DefinicionPtr* d = Objetos.find(p_strObjeto);
    return d && *d && booTipoAceptado((*d)->strTipoMemoria(p_strPropiedad), p_tipo);
}

// Makes no type check: the caller must already know that the type of p_valor suits the property,
// for instance from booTipoAsignable. Otherwise an LNG value could be stored in a CUR property and
// later typed reads would meet the wrong type. Only the presence of the property in the instance
// is tested here.
bool clsgestorObjetos::AsignarValorTipoComprobado(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                  Value p_valor, InstanciaObjeto& p_Objeto) const {
    const int posicion = p_Objeto.indexOf(p_strPropiedad);
    if (posicion == 0) {
        platform::showInformation(QStringLiteral("Asignar Valor"),
                                  strTextoPropiedadNoEncontrada(p_strPropiedad, p_strObjeto));
        return false;
    }
    return p_Objeto.replaceAndMoveLast(posicion, std::move(p_valor));
}

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, InstanciaObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral("Crear Objeto"));
    return d && d->booCrearObjeto(p_Objeto);
}

bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const InstanciaObjeto& p_Objeto) const {
    // What counts as empty depends on the memory type: zero for CUR and LNG, blank text for STR,
    // and nothing for BOO, since false is a real answer. Each variable starts at zero or empty and
    // a failed read leaves it so, which makes a property missing from the instance count as empty
    // after its box. An unknown object gives an empty type, falls through to the last box and
    // returns false.
    return platform::guardedStep(QStringLiteral("Comprobar campo vacío"), false, [&] {
        const QString tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        if (tipo == QLatin1String("CUR")) {
            Currency valor;
            RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
            return valor.isZero();
        }
        if (tipo == QLatin1String("LNG")) {
            std::int32_t valor = 0;
            RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
            return valor == 0;
        }
        if (tipo == QLatin1String("BOO")) return false;
        if (tipo == QLatin1String("STR")) {
            QString valor;
            RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
            return platform::isBlankText(valor);
        }
        platform::showInformation(QStringLiteral("Gestor de Objetos"),
                                  QStringLiteral("La propiedad '%1' del objeto '%2' tiene un tipo desconocido '%3'")
                                      .arg(p_strPropiedad, p_strObjeto, tipo));
        return false;
    });
}

bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const InstanciaObjeto& /*p_Objeto*/, QString& p_strKey) const {
    return platform::guardedStep(QStringLiteral("Campo con contador"), false, [&] {
        // Counter 0 means the property has none, and p_strKey then keeps what the caller had in
        // it. Counter 12 gives "K_12", the same shape as a partida key but built from another
        // number, so the two must not be mixed.
        const std::int32_t contador = lngContador(p_strObjeto, p_strPropiedad);
        if (contador == 0) return false;
        p_strKey = QStringLiteral("K_%1").arg(contador);
        return true;
    });
}

// An unknown object gives a Value holding an empty text, whatever type the caller expected.
Value clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral("Valor por defecto"));
    return d ? d->varValorDefecto(p_strPropiedad) : Value(QString());
}

bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const InstanciaObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral("Comprobar campo vacío"));
    if (!d) return false;
    // True means there is an error: the property is mandatory and empty. The mandatory test goes
    // first so that optional properties are not read at all. A mandatory LNG holding 0 is an
    // error, while a BOO property can never be one, because booVacio does not take false as empty.
    return d->booObligatorio(p_strPropiedad) && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
}

// --------------------------------------------------------------- getters

#define RD_GETTER(tipo, miembro, titulo, vacio)                                                       \
    tipo clsgestorObjetos::miembro(const QString& p_strObjeto, const QString& p_strPropiedad) const { \
        const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral(titulo));               \
        return d ? d->miembro(p_strPropiedad) : (vacio);                                              \
    }

// Each line of this block becomes a method that finds the definition and calls the method of the
// same name on it. The third argument titles the box for an unknown object and the fourth is the
// result in that case, so 0, false or an empty text can also mean that the object was not found. A
// new getter fits here only if it takes just the object and the property.
RD_GETTER(bool, booAdmiteNegativo, "Comprobar Admite Negativos", false)
RD_GETTER(std::int32_t, lngContadorAlternativo, "Contador", 0)
RD_GETTER(QString, strTipoMemoria, "Tipo", QString())
RD_GETTER(QString, strTipoExterno, "Tipo externo", QString())
RD_GETTER(QString, strTipoSalida, "Tipo salida", QString())
RD_GETTER(QString, strModalidad, "Modalidad", QString())
RD_GETTER(QString, strTag, "TAG", QString())
RD_GETTER(bool, booSubPartida, "SubPartida", false)
RD_GETTER(std::int32_t, lngContador, "Contador", 0)
RD_GETTER(std::int32_t, lngPartida, "Partida", 0)
RD_GETTER(std::int32_t, intDecimales, "Decimales", 0)
RD_GETTER(QString, strTipoDato, "Tipo Dato", QString())
RD_GETTER(std::int32_t, lngNumero, "Numero", 0)
RD_GETTER(std::int32_t, lngLongitudExterna, "Longitud externa", 0)
RD_GETTER(std::int32_t, lngLongitudSalida, "Longitud salida", 0)

#undef RD_GETTER

QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral("Obtener Descripción"));
    return d ? d->strDescripcion(p_strPropiedad, p_strIdioma) : QString();
}

// The three parts are 0 when the build defines no version.
std::int16_t clsgestorObjetos::VersionMajor() const { return RD_VERSION_MAJOR; }
std::int16_t clsgestorObjetos::VersionMinor() const { return RD_VERSION_MINOR; }
std::int16_t clsgestorObjetos::VersionRevision() const { return RD_VERSION_PATCH; }

QString clsgestorObjetos::VersionPath() const {
    // The bodies are linked into the program, so the library's folder is
    // the program's.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// --------------------------------------------------------------- loading

bool clsgestorObjetos::booCargarGestorObjetos(InterfazAlmacenamiento& p_InterfazAlmacenamiento) {
    // booFallo is shared by both passes: once set, the loops stop and the second pass is skipped.
    // Nothing is undone on failure, so definitions and index entries added up to then remain. Nor
    // is anything emptied at the start: a second load over a filled manager would meet its own
    // names as repeated.
    bool booFallo = false;
    const bool booCargado = platform::guardedRun(QStringLiteral("Cargar Gestor Objetos"), [&] {
        ColeccionFilas nombres;
        platform::Collection<QString> campoObjeto;
        // The same one-column list serves as the columns to fetch and as the order, so each row of
        // nombres holds the name at position 1.
        campoObjeto.add(Campos.valueAt(1));
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(campoObjeto, Campos_Origen, colOpciones, campoObjeto, nombres))
            booFallo = true;
        // The rows are taken in their order, each once; removing the first
        // of a collection each time would move all the others every time.
        for (int i = 1; !booFallo && i <= nombres.count(); ++i) booCrearDefinicionObjeto(nombres.at(i)->valueAt(1));

        if (!booFallo) {
            ColeccionFilas filas;
            if (!p_InterfazAlmacenamiento.booRecuperarDatos(Campos, Campos_Origen, colOpciones, Campos_Orden, filas))
                booFallo = true;
            for (int i = 1; !booFallo && i <= filas.count(); ++i) {
                const FilaPropiedad& fila = *filas.at(i);
                const QString objeto = fila.valueAt(colOBJETO);
                const QString campo = fila.valueAt(colCAMPO);
                // A row can only join a definition made in the first pass. One whose object is not
                // there ends the whole load, and the rows after it are not read.
                DefinicionPtr* d = Objetos.find(objeto);
                if (!d || !*d) {
                    platform::showInformation(QStringLiteral("Cargar Gestor Objetos"),
                                              QStringLiteral("La propiedad '%1' es de un objeto '%2' que no está "
                                                             "en la lista de objetos.")
                                                  .arg(campo, objeto));
                    booFallo = true;
                    break;
                }
                // The row must be loaded before its partida is asked for, because lngPartida looks
                // the property up in the definition by its name. In the other order it would show
                // a box and give 0, and the property would stay out of the index.
                if (!(*d)->booCargarPropiedad(fila)) booFallo = true;
                if (!booFallo && !booAgregarIndice((*d)->lngPartida(campo), (*d)->strNombre, campo)) booFallo = true;
            }
        }
    });
    // Covers a failure that left the guarded step before booFallo could be set.
    if (!booCargado) booFallo = true;
    return !booFallo;
}

bool clsgestorObjetos::booCrearDefinicionObjeto(const QString& p_strNombre) {
    // Definitions live behind shared pointers, so a pointer handed out by definicion stays good
    // when Objetos grows.
    auto d = std::make_shared<clsDefinicionObjeto>();
    d->strNombre = p_strNombre;
    // Tested apart from the repeated name, so that each definition in Objetos can be found by its
    // key and each refusal has its own text.
    if (platform::Collection<DefinicionPtr>::isNoKey(p_strNombre)) {
        platform::showInformation(QStringLiteral("Crear Definicion Objeto"),
                                  QStringLiteral("Un objeto sin nombre no puede entrar en la lista de objetos."));
        return false;
    }
    if (!Objetos.add(d, p_strNombre)) {
        platform::showInformation(QStringLiteral("Crear Definicion Objeto"), strTextoClaveRepetida(p_strNombre));
        return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto,
                                        const QString& p_strPropiedad) {
    // Partida 0 means the property has none: it counts as success and is not indexed, so many
    // properties may carry it. Other numbers must be unique across all objects, not just within
    // one. If two properties carry 45, the second is refused, "K_45" keeps pointing to the first,
    // and the load that asked for it fails.
    if (p_lngPartida == 0) return true;
    if (!colIndicePartidas.add(EntradaIndice{p_strObjeto, p_strPropiedad, p_lngPartida},
                               strClavePartida(p_lngPartida))) {
        platform::showInformation(
            QStringLiteral("Agregar Indice"),
            QStringLiteral("Hay dos propiedades con el mismo número de partida '%1'").arg(p_lngPartida));
        return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarPropiedadDefinicion(const QString& p_strObjeto, const FilaPropiedad& p_Propiedad) {
    // An unknown object is raised as a FalloObjetos inside the guarded step, whose result on
    // failure is false. The row goes into the definition only: booAgregarIndice is not called, so
    // its partida cannot be looked up through this call alone.
    return platform::guardedStep(QStringLiteral("Agregar Propiedad"), false, [&] {
        DefinicionPtr* d = Objetos.find(p_strObjeto);
        if (!d || !*d) throw FalloObjetos(strTextoObjetoNoEncontrado(p_strObjeto));
        return (*d)->booCargarPropiedad(p_Propiedad);
    });
}

// ---------------------------------------------------- lists, dump, index

void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, ListaTextos& p_Lista) const {
    // With an unknown object p_Lista keeps its earlier contents, because it is the definition's
    // own method that empties it.
    const clsDefinicionObjeto* d = definicion(p_strObjeto, QStringLiteral("Obtener Lista Propiedades"));
    if (d) d->ObtenerListaPropiedades(p_Lista);
}

void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const InstanciaObjeto& p_Valores,
                                            const QString& p_strObjeto) const {
    QStringList lineas;
    // Searched without definicion, so an unknown object shows no box and the file is written with
    // no lines.
    if (const DefinicionPtr* d = Objetos.find(p_strObjeto); d && *d) {
        for (const auto& entrada : (*d)->Propiedades) {
            const QString nombre = entrada.value.valueAt(colCAMPO);
            const Value* valor = p_Valores.find(nombre);
            // The dump ends at the first property the instance lacks. With properties A, B and C
            // and no value for B, only the line of A is written, even if C has a value.
            if (!valor) break;
            lineas << nombre + u'=' + strValorComoTexto(*valor);
        }
    }
    const QString ruta = platform::resolvePath(platform::joinPath(
        platform::toSlashes(p_strRuta), QStringLiteral("KVO_") + p_strObjeto + QStringLiteral(".TXT")));
    platform::writeTextLines(ruta, lineas);
}

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                                            QString& p_strPropiedad) const {
    // Both results are cleared first, so false always comes with two empty texts. Partida 0 is
    // never found, since booAgregarIndice does not index it.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const EntradaIndice* e = colIndicePartidas.find(strClavePartida(p_lngPartida));
    if (!e) return false;
    p_strObjeto = e->OBJETO;
    p_strPropiedad = e->PROPIEDAD;
    return true;
}

bool clsgestorObjetos::booExisteNumeroPartida(std::int32_t p_lngPartida) const {
    return colIndicePartidas.contains(strClavePartida(p_lngPartida));
}

// ------------------------------------------------------------ maps, table

bool clsgestorObjetos::booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         MapaValores& p_MAC_IMP, bool p_booUtilizarContadorAlternativo) const {
    // This and the next two methods only find the definition, which does the walk over the
    // properties. For an unknown object they return false after the box and leave the caller's map
    // or table as it was.
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, QStringLiteral("Obtener MAC_IMP"));
    return d && d->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo);
}

bool clsgestorObjetos::booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         MapaValores& p_MAC_FIC, bool p_booUtilizarContadorAlternativo) const {
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, QStringLiteral("Obtener MAC_FIC"));
    return d && d->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                               TablaPartidas& p_TablaPartidas, bool p_booTexto) const {
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, QStringLiteral("Obtener Tabla de Partidas"));
    return d && d->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
}

// ------------------------------------------------------------------ copies

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const InstanciaObjeto& p_ObjOrigen,
                                       InstanciaObjeto& p_objDestino) const {
    const QString titulo = QStringLiteral("Copiar Objeto");
    // The origin may be the destination itself; read from a copy.
    const InstanciaObjeto origen = p_ObjOrigen;
    return platform::guardedStep(titulo, false, [&] {
        while (!p_objDestino.isEmpty()) p_objDestino.removeAt(1);
        // By now the destination is already empty, so an unknown object returns false and leaves
        // it without values.
        const DefinicionPtr* d = Objetos.find(p_strObjeto);
        if (!d || !*d) {
            platform::showInformation(titulo, strTextoObjetoNoEncontrado(p_strObjeto));
            platform::showInformation(QString(), QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                                                     QStringLiteral("' en la lista de objetos."));
            return false;
        }
        // Creating the object first puts every property in the destination with its default.
        // Assignment needs this, as it refuses a property the instance does not hold yet.
        if (!booCrearObjeto(p_strObjeto, p_objDestino)) return false;
        ListaTextos nombres;
        (*d)->ObtenerListaPropiedades(nombres);
        for (const auto& n : nombres) {
            const QString& nombre = n.value;
            const QString tipo = (*d)->strTipoMemoria(nombre);
            // Each variable starts from the destination's default, so that a
            // property the origin lacks keeps it.
            auto copiar = [&](auto variable) {
                // With a default of 5 and 8 in the origin, the variable goes from 0 to 5 to 8, and
                // 8 is assigned. If the origin lacks the property, the second read shows its box,
                // the variable stays at 5 and that is assigned back. The type of the argument
                // chooses the typed read and assignment, so it must match the memory type tested
                // below.
                RecuperarValor(p_strObjeto, nombre, variable, p_objDestino);
                RecuperarValor(p_strObjeto, nombre, variable, origen);
                AsignarValor(p_strObjeto, nombre, variable, p_objDestino);
            };
            if (tipo == QLatin1String("LNG"))
                copiar(std::int32_t{0});
            else if (tipo == QLatin1String("CUR"))
                copiar(Currency());
            else if (tipo == QLatin1String("BOO"))
                copiar(false);
            else if (tipo == QLatin1String("STR"))
                copiar(QString());
            else
                platform::showInformation(titulo, QStringLiteral("La propiedad '%1' del objeto '%2' tiene un tipo no "
                                                                 "tratable '%3'.")
                                                      .arg(nombre, p_strObjeto, tipo));
        }
        // True means the walk reached its end. A property of an unknown type, reported in a box on
        // the way, keeps its default and does not turn the result to false.
        return true;
    });
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto, const ConjuntoObjetos& p_colObjetosOrigen,
                                            ConjuntoObjetos& p_colObjetosDestino) const {
    const QString titulo = QStringLiteral("Agregar Objeto");
    const InstanciaObjeto* origen = p_colObjetosOrigen.find(p_strObjeto);
    if (!origen) {
        platform::showInformation(titulo, strTextoObjetoNoEncontrado(p_strObjeto));
        platform::showInformation(titulo, QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                                              QStringLiteral("' en la colección origen de objetos.\r\n") +
                                              QStringLiteral("Compruebe que lo ha insertado con la clave "
                                                             "correspondiente: '") +
                                              p_strObjeto + u'\'');
        return false;
    }
    // The copy is made apart and added only when complete, so a failed copy leaves the destination
    // set untouched.
    InstanciaObjeto nuevo;
    if (!booCopiarObjeto(p_strObjeto, *origen, nuevo)) return false;
    // The name of the object is the key in both sets, so a set holds at most one instance of each
    // type under its name. A second one is refused and the one already there is not replaced.
    if (!p_colObjetosDestino.add(nuevo, p_strObjeto)) {
        platform::showInformation(titulo, strTextoClaveRepetida(p_strObjeto));
        platform::showInformation(titulo, QStringLiteral("No se puedo agregar el objeto '") + p_strObjeto +
                                              QStringLiteral("' a la colección destino de objetos.\r\n") +
                                              QStringLiteral("Compruebe que no le ha agregado antes."));
        return false;
    }
    return true;
}

}  // namespace objmgr
