#pragma once
// One object type of the dictionary: its name and its property rows, in the
// order they were loaded (the definition order every walk follows). Only
// the object manager creates definitions; callers reach them through the
// manager's Objetos (the grid controller asks strDescripcion to caption its
// columns).
//
// Rows are kept exactly as the storage delivered them; each getter applies
// its reading rule when it is called (the walks over every row keep what
// they read of a row for as long as the row holds the same texts). A property the definition lacks, or a
// number column that holds no whole number, is shown in a box under the
// getter's title and gives the empty result.

#include "objmgr/TiposObjetos.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace objmgr {

class clsDefinicionObjeto {
public:
    QString strNombre;
    platform::Collection<FilaPropiedad> Propiedades;

    // Empties p_Objeto and fills it with every property's default.
    bool booCrearObjeto(InstanciaObjeto& p_Objeto) const;
    // Adds a row under its CAMPO; a name already held is refused with the
    // "Cargar Propiedad" box.
    bool booCargarPropiedad(const FilaPropiedad& p_Propiedad);
    std::int32_t lngNumero(const QString& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const QString& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const QString& p_strPropiedad) const;
    std::int32_t lngContador(const QString& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strPropiedad) const;
    // The CAMPO of the row at a 1-based position, trimmed and upper-cased.
    QString strPropiedad(std::int16_t p_intNdx) const;
    bool booObligatorio(const QString& p_strPropiedad) const;
    bool booAdmiteNegativo(const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const;
    platform::Value varValorDefecto(const QString& p_strPropiedad) const;
    // Empties p_Lista and appends every CAMPO as loaded, in definition order.
    void ObtenerListaPropiedades(ListaTextos& p_Lista) const;
    std::int32_t lngPartida(const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strPropiedad) const;

    // Screen (and printed) form of one value.
    QString strValorPAN(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const;
    bool booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, MapaValores& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo) const;
    // File form of one value.
    QString strValorFIC(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const;
    // Box form of one value; dates give one only when p_booValorRenta.
    QString strValorTablaPartidas(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto,
                                  bool p_booValorRenta) const;
    bool booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, MapaValores& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                 bool p_booTexto) const;
    std::int16_t intDecimales(const QString& p_strPropiedad) const;

private:
    const FilaPropiedad* fila(const QString& p_strPropiedad, const QString& p_strTitulo) const;
    QString strColumna(const QString& p_strPropiedad, int p_intColumna, const QString& p_strTitulo) const;
    QString strColumnaMayusculas(const QString& p_strPropiedad, int p_intColumna, const QString& p_strTitulo) const;
    std::int32_t lngColumna(const QString& p_strPropiedad, int p_intColumna, const QString& p_strTitulo,
                            bool p_booVacioEsCero) const;
    // The same readings of a row the caller already holds (a walk over
    // Propiedades), without looking it up again by its name.
    static QString strColumnaMayusculas(const FilaPropiedad& p_Fila, int p_intColumna);
    static std::int32_t lngColumna(const FilaPropiedad& p_Fila, int p_intColumna, const QString& p_strTitulo,
                                   bool p_booVacioEsCero);
    static platform::Value varValorDefecto(const FilaPropiedad& p_Fila);
    // The default without its box: nullopt where the box would be shown.
    static std::optional<platform::Value> varValorDefectoSinAviso(const FilaPropiedad& p_Fila);

    // What the walks over Propiedades read of a row, read once: each
    // reading is kept with the text it came from and read again when the
    // row holds another text. A reading that shows a box is not
    // kept (nullopt), so that the box is shown every time it always was.
    struct LecturaFila {
        QString fuenteTipo, fuenteValorDefecto, fuenteTipoDato, fuenteContador, fuenteContadorAlternativo,
            fuentePartida;
        QString strTipo;                                  // TIPO, trimmed and in capitals
        std::optional<platform::MemoryType> tipoMemoria;  // of strTipo
        QString strTipoDato;                              // TIPO_DATO, trimmed and in capitals
        bool booLeida = false;
        bool booDefectoLeido = false;
        std::optional<platform::Value> defecto;
        std::optional<std::int32_t> contador, contadorAlternativo, partida;
    };
    // The readings of the row at the 0-based position p_intIndice.
    const LecturaFila& lectura(std::size_t p_intIndice, const FilaPropiedad& p_Fila) const;
    std::int32_t lngContadorDeFila(std::size_t p_intIndice, const FilaPropiedad& p_Fila, bool p_booAlternativo) const;
    mutable std::vector<LecturaFila> lecturas_;
    // Holds no values: only the key index of the last instance created,
    // which the next one shares.
    mutable InstanciaObjeto claves_;
    // The forms of one value with its data type at hand (a walk over
    // Propiedades) or, for nullptr, read from the row looked up by its name.
    QString strTipoDatoDe(const QString& p_strPropiedad, const QString* p_strTipoDato) const;
    QString strValorPAN(const QString& p_strPropiedad, const QString* p_strTipoDato,
                        const InstanciaObjeto& p_ValoresObjeto) const;
    QString strValorFIC(const QString& p_strPropiedad, const QString* p_strTipoDato,
                        const InstanciaObjeto& p_ValoresObjeto) const;
    QString strValorTablaPartidas(const QString& p_strPropiedad, const QString* p_strTipoDato,
                                  const InstanciaObjeto& p_ValoresObjeto, bool p_booValorRenta) const;
    QString strTipoDesconocido(const QString& p_strPropiedad, const QString& p_strTipo,
                               const QString& p_strTitulo) const;
};

}  // namespace objmgr
