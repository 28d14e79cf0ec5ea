#pragma once
// The object manager: the object dictionary (one definition per object
// name, loaded once through a storage), the index of the form's numbered
// boxes, and every operation on object instances: creation with defaults,
// typed reading and writing, empty and mandatory checks, copies, value
// lists, the dump file, and the screen, file and box forms gathered into
// value maps and box tables.
//
// Every member catches its own failures, shows them in an information box
// under its title and gives its empty result; nothing is thrown.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/clsDefinicionObjeto.h"
#include "objmgr/TiposObjetos.h"
#include "common/platform/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace objmgr {

namespace detalle {

// The memory type of a caller's variable: the type it is declared with, or
// for a variable of any type (platform::Value, possibly empty) the type of
// what it holds now. A kind that is no memory type gives nullopt and never
// passes the type check.
inline std::optional<platform::MemoryType> tipoDeVariable(const std::int32_t&) { return platform::MemoryType::LNG; }
inline std::optional<platform::MemoryType> tipoDeVariable(const platform::Currency&) {
    return platform::MemoryType::CUR;
}
inline std::optional<platform::MemoryType> tipoDeVariable(const bool&) { return platform::MemoryType::BOO; }
inline std::optional<platform::MemoryType> tipoDeVariable(const QString&) { return platform::MemoryType::STR; }
inline std::optional<platform::MemoryType> tipoDeVariable(const std::int16_t&) { return std::nullopt; }
inline std::optional<platform::MemoryType> tipoDeVariable(const double&) { return std::nullopt; }
inline std::optional<platform::MemoryType> tipoDeVariable(const platform::Value& v) {
    return platform::memoryTypeOf(v);
}
inline std::optional<platform::MemoryType> tipoDeVariable(const std::optional<platform::Value>& v) {
    return v ? std::optional(platform::memoryTypeOf(*v)) : std::nullopt;
}

template <typename T>
bool copiarEnVariable(const platform::Value& v, T& destino) {
    if (const T* p = std::get_if<T>(&v)) {
        destino = *p;
        return true;
    }
    return false;
}
inline bool copiarEnVariable(const platform::Value&, std::int16_t&) { return false; }
inline bool copiarEnVariable(const platform::Value&, double&) { return false; }
inline bool copiarEnVariable(const platform::Value& v, platform::Value& destino) {
    destino = v;
    return true;
}
inline bool copiarEnVariable(const platform::Value& v, std::optional<platform::Value>& destino) {
    destino = v;
    return true;
}

template <typename T>
std::optional<platform::Value> comoValor(const T& v) {
    return platform::Value(v);
}
inline std::optional<platform::Value> comoValor(const std::int16_t&) { return std::nullopt; }
inline std::optional<platform::Value> comoValor(const double&) { return std::nullopt; }
inline std::optional<platform::Value> comoValor(const std::optional<platform::Value>& v) { return v; }

}  // namespace detalle

class clsgestorObjetos {
public:
    using DefinicionPtr = std::shared_ptr<clsDefinicionObjeto>;

    clsgestorObjetos();

    // The dictionary and the descriptors of its table (read and replace).
    platform::Collection<DefinicionPtr> Objetos;
    platform::Collection<QString> Campos;
    platform::Collection<QString> Campos_Origen;
    platform::Collection<QString> Campos_Orden;

    // Fills p_Lista with one entry ("PROPIEDAD", "DESCRIPCION", "VALOR") per
    // property, in definition order.
    void ListaValores(const QString& p_strObjeto, const InstanciaObjeto& p_Valores,
                      platform::Collection<FilaTextos>& p_Lista, const QString& p_strIdioma) const;

    // Copies a property's value into the caller's variable, which must be of
    // the property's memory type exactly (std::int32_t for "LNG",
    // platform::Currency for "CUR", bool for "BOO", QString for "STR", or a
    // platform::Value holding one of them). Otherwise the "Recuperar Valor"
    // box, and the variable keeps its value.
    template <typename T>
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, T& p_valor,
                        const InstanciaObjeto& p_Objeto) const {
        const platform::Value* valor =
            valorParaRecuperar(p_strObjeto, p_strPropiedad, detalle::tipoDeVariable(p_valor), p_Objeto);
        if (!valor) return false;
        if (!detalle::copiarEnVariable(*valor, p_valor)) {
            MostrarTiposNoCoinciden(QStringLiteral("Recuperar Valor"));
            return false;
        }
        return true;
    }

    // Stores a value of the property's memory type exactly, moving the
    // property to the end of the instance. Otherwise the "Asignar Valor"
    // box, and the instance keeps its previous value.
    template <typename T>
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const T& p_valor,
                      InstanciaObjeto& p_Objeto) const {
        return booAsignarComprobado(p_strObjeto, p_strPropiedad, detalle::tipoDeVariable(p_valor),
                                    detalle::comoValor(p_valor), p_Objeto);
    }

    // The checks AsignarValor makes of the object and of the property's
    // memory type, made once for the many instances whose one property a
    // list sets: true when the object is defined and the property takes a
    // value of `p_tipo`. No box.
    bool booTipoAsignable(const QString& p_strObjeto, const QString& p_strPropiedad, platform::MemoryType p_tipo) const;
    // AsignarValor of a value of a type booTipoAsignable accepted for that
    // property: the same instance afterwards, and the same box for a
    // property the instance lacks, without checking the type again.
    bool AsignarValorTipoComprobado(const QString& p_strObjeto, const QString& p_strPropiedad, platform::Value p_valor,
                                    InstanciaObjeto& p_Objeto) const;

    bool booCrearObjeto(const QString& p_strObjeto, InstanciaObjeto& p_Objeto) const;
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad, const InstanciaObjeto& p_Objeto) const;
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad, const InstanciaObjeto& p_Objeto,
                     QString& p_strKey) const;
    platform::Value varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const InstanciaObjeto& p_Objeto) const;
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;

    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strIdioma) const;

    // The program's version and the folder it runs from.
    std::int16_t VersionMajor() const;
    std::int16_t VersionMinor() const;
    std::int16_t VersionRevision() const;
    QString VersionPath() const;

    // Loads the dictionary through the storage; once per manager.
    bool booCargarGestorObjetos(InterfazAlmacenamiento& p_InterfazAlmacenamiento);

    void ObtenerListaPropiedades(const QString& p_strObjeto, ListaTextos& p_Lista) const;
    // Writes "KVO_<object>.TXT" in the folder p_strRuta: one "name=value"
    // line per property. Silent.
    void MostrarValoresObjeto(const QString& p_strRuta, const InstanciaObjeto& p_Valores,
                              const QString& p_strObjeto) const;
    bool booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                              QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(std::int32_t p_lngPartida) const;

    // Appends the instance's forms to a map or table that may already hold
    // other objects' entries.
    bool booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           MapaValores& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           MapaValores& p_MAC_FIC, bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                 TablaPartidas& p_TablaPartidas, bool p_booTexto = false) const;

    bool booCopiarObjeto(const QString& p_strObjeto, const InstanciaObjeto& p_ObjOrigen,
                         InstanciaObjeto& p_objDestino) const;
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const ConjuntoObjetos& p_colObjetosOrigen,
                              ConjuntoObjetos& p_colObjetosDestino) const;

private:
    struct EntradaIndice {
        QString OBJETO;
        QString PROPIEDAD;
        std::int32_t PARTIDA = 0;
    };

    platform::Collection<OpcionFiltro> colOpciones;
    platform::Collection<EntradaIndice> colIndicePartidas;

    bool booCrearDefinicionObjeto(const QString& p_strNombre);
    bool booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booAgregarPropiedadDefinicion(const QString& p_strObjeto, const FilaPropiedad& p_Propiedad);

    // The definition of an object, or nullptr after a box under p_strTitulo.
    const clsDefinicionObjeto* definicion(const QString& p_strObjeto, const QString& p_strTitulo) const;
    const platform::Value* valorParaRecuperar(const QString& p_strObjeto, const QString& p_strPropiedad,
                                              std::optional<platform::MemoryType> p_tipoVariable,
                                              const InstanciaObjeto& p_Objeto) const;
    bool booAsignarComprobado(const QString& p_strObjeto, const QString& p_strPropiedad,
                              std::optional<platform::MemoryType> p_tipoVariable,
                              const std::optional<platform::Value>& p_valor, InstanciaObjeto& p_Objeto) const;
    static bool booTipoAceptado(const QString& p_strTipoMemoria, std::optional<platform::MemoryType> p_tipoVariable);
    static void MostrarTiposNoCoinciden(const QString& p_strTitulo);
};

}  // namespace objmgr
