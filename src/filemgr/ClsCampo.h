#pragma once
// One field of a record format or of a repeating table: a fixed-width
// stretch of a record. It knows its attributes (from a definition line or a
// keyed description), its type's masks and formatting class, its positions,
// and how to format a value into its width, cut its text out of a record,
// hand it to a collection and check it.
//
// Field types and their masks:
//   "TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "CENT+-", "CENT", "CENT3+-",
//   "CENT3": no masks;
//   "INE+" "*\+"…"#", "NE+" "*@+"…"#", "NNE+" "*&+"…"#", "NE+-" "*@"…"#",
//   "NNE+-" "*&"…"#".
// The masks stand around the formatted digits, so a "NE+" field declared 5
// long takes 9 characters.

#include "filemgr/Dato.h"
#include "filemgr/clsMiembroFormato.h"

#include <QString>

#include <cstdint>

namespace filemgr {

class clsInformeErrores;

class ClsCampo : public clsMiembroFormato {
public:
    // Places the field at the running position `p_lngInicial` (moved past
    // it). In a table (`p_booTrue`) it keeps the row length, which must not
    // be 0.
    bool booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila);
    // First position, and the position one past the field, in row
    // `p_lngFila` (from 1) of a table field; the row is ignored outside a
    // table. Row 0 or below of a table field: box "Posición Inicial", 0.
    std::int32_t lngPosicionInicial(std::int32_t p_lngFila = 0) const;
    std::int32_t lngPosicionFinal(std::int32_t p_lngFila = 0) const;
    bool booObligatorio() const { return booObligatorio_; }
    bool booDefineTipo() const { return booDefineTipo_; }
    // One grid row: counter ("-" without one), name, type, length,
    // constant, type-defining "S" or " ", description, mandatory "S" or " ",
    // object, property and viewer attributes, joined by tabs.
    void PropiedadesGrid(ColeccionTextos& p_Lineas) const;
    // Empties the collection and adds the fourteen type names in order.
    static void ObtenerListaTipos(ColeccionTextos& p_Col);
    // The definition check of the field described by p_Datos (keys "CPO_CON",
    // "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE", "CPO_DEF", "CPO_PRO",
    // "CPO_OBJ"); p_Errores is emptied and receives {"CAMPO", "MENSAJE"}
    // findings. True when there are none.
    static bool booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores);
    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    QString strNombreCampo() const { return strNombreCampo_; }
    QString strTipoCampo() const { return strTipoCampo_; }
    QString strTipoVisor() const { return strTipoVisor_; }
    std::int16_t intLongCampo() const { return intLongCampo_; }
    // The characters the field takes: declared length plus the masks.
    std::int32_t lngLongRealCampo() const;
    QString strCampoCiego() const { return strCampoCiego_; }
    QString strCampoDescripcion() const { return strCampoDescripcion_; }
    QString strObjeto() const { return strObjeto_; }
    QString strPropiedad() const { return strPropiedad_; }
    std::int32_t lngContador() const { return lngContador_; }
    // The short summary: 99 characters in columns of fixed width.
    QString strResumenPropiedades() const;
    // The line "    Propiedad  " + property + " " + value of a bound field,
    // its value taken (and removed) from the entry of its object in
    // p_Maestro, after the object's heading lines when the object changes.
    // An unbound field lists nothing.
    bool booLstbox_Maestro(ColeccionDatos& p_Maestro, ColeccionTextos& p_Lineas, QString& p_strObjetoActual) const;

    // The field's text cut from the record in row p_intFila, added to the
    // collection by mode: "MAO" under its object and property, "MAP" as an
    // {"OBJETO", "PROPIEDAD", "VALOR"} entry, "MAC" under "K_" and its
    // counter. A key already present fails the field (box "Carga Maestro").
    bool booCargar_Maestro(const QString& p_strRegistro, std::int32_t p_intFila, ColeccionDatos& p_Maestro,
                           const QString& p_strMa) const;
    // The field's text in a record being built, by mode: by object and
    // property, by counter ("K_n"), by position among the format's members,
    // without values, and by name in a row of a table.
    QString strValorFichero_PorObjetoyPropiedad(const ColeccionDatos& p_Datos) const;
    QString strValorFichero_PorContador(const ColeccionDatos& p_Datos) const;
    QString strValorFichero_Col(const ColeccionDatos& p_Datos, std::int32_t p_lngPosicion) const;
    QString strValorFichero_ValDefect() const;
    QString strValorFichero_PorNombre(const ColeccionDatos& p_Fila) const;
    // Sets every attribute from the items of a split definition line
    // (positions 2 to 12) or, with p_booConClave, from the keys "CPO_CON" to
    // "CPO_VIS". An item that cannot be taken is shown under "Asignar
    // Propiedades" and the attribute keeps its value.
    void AsignarPropiedades(const ColeccionTextos& p_Datos, bool p_booConClave);
    // The field data entry for row p_intFila: number, start, end, length,
    // type, default value, name, description, mandatory, type-defining,
    // length again and viewer attributes, appended to p_Datos.
    void ObtenerDatosCampo(std::int32_t p_intNumero, std::int32_t p_intFila, DatosCampo& p_Datos) const;
    // The report line of the field in row p_intFila, appended.
    void ObtenerInforme(std::int32_t p_intFila, ColeccionTextos& p_Lineas, std::int32_t p_intNumero) const;
    // Adds the field's text without key (a missing mandatory field adds
    // nothing and fails).
    bool booLlenarColeccion(const QString& p_strRegistro, std::int32_t p_intFila, ColeccionDatos& p_Datos) const;
    // Adds {"CAMPO", "VALOR"}, the name followed by the row in a table.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, std::int32_t p_intFila, ListaEntradas& p_Datos) const;
    // Checks the field in row p_lngFila (0 outside tables); each problem adds
    // a message naming the field and its position, and a note to the report
    // when there is one. True when none.
    bool booVerificarRegistro(const QString& p_strRegistro, std::int32_t p_lngFila, ColeccionTextos& p_Errores,
                              clsInformeErrores* p_objInforme = nullptr) const;
    // True when the field's text in the record (outside tables), trimmed and
    // in capitals, is its constant trimmed and in capitals: what makes a
    // record one of its format's.
    bool booTieneSuConstante(const QString& p_strRegistro) const;
    // The field's full width cut from the record, masks included, untrimmed;
    // only the characters present where the record is shorter.
    QString strExtraerValor(const QString& p_strRegistro, std::int32_t p_intFila) const;
    // Rewrites the field in the record with the value in its file form.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, std::int32_t p_intFila) const;
    // Puts the field text (already in file form) in the field's place of
    // the record, in row p_intFila; a record that ends before the field is
    // filled with blanks up to it. False, record unchanged, when the row
    // has no position.
    bool booSustituirTexto(QString& p_strRegistro, const QString& p_strTexto, std::int32_t p_intFila) const;
    // The field's definition line, appended; false, after the box "Campo"
    // that says why, when the field fails its definition check or a text
    // of its line would not read back as itself.
    bool booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColeccionTextos& p_Lineas) const;
    // Adds each viewer attribute word ("OCULTO", …, each ended by a comma)
    // to the collection, as item and key.
    void ObtenerAtributosTipoVisor(ColeccionTextos& p_colAtributos) const;
    // False when the viewer attributes hold "FILLER", "OCULTO" or
    // "IMPORTACION_OCULTO".
    bool booImportable() const;

    // Formatting of values into the field's width.
    // The formatting class of the type ("FTO_TXT", "FTO_NUM", …).
    QString strTipoFormateo() const;
    // Masks and body, exactly lngLongRealCampo characters whenever the
    // definition allows it; a refused value is shown in a box and the field
    // holds the zero or blank form of its type. A decimal field too short
    // for its sign, point and decimals has no such form: its body is empty.
    QString strFormatearValorFichero(const QString& p_strValor) const;
    // The value of a field the caller gives none for: its constant, or the
    // zero of its class.
    QString strValorDefectoCampo() const;
    // The fewest characters the type's form takes (sign, point, decimals,
    // one digit): a field declared shorter cannot hold its own zero.
    static std::int32_t lngLongitudMinima(const QString& p_strTipo);
    bool booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const;
    bool booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strResultado) const;
    bool booFormatearValorDecimal(const QString& p_strValor, std::int16_t p_intDecimales, QString& p_strResultado,
                                  bool p_booConSigno, bool p_booSinPunto) const;
    static bool booDescomponerNumeroCampo(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                                          QString& p_strEntero, QString& p_strDecimal);
    static QString strQuitarCerosIzquierda(const QString& p_strValor);
    static QString strQuitarCerosDerecha(const QString& p_strValor);

    // Content tests (a digit is "0" to "9").
    static bool booEsNumerico(const QString& p_strValor);
    static bool booSoloDigitos(const QString& p_strValor);
    static bool booNumeroConSigno(const QString& p_strValor);
    static bool booDecimalConSigno(const QString& p_strValor, std::int16_t p_intDecimales);
    static bool booDecimalSinSigno(const QString& p_strValor, std::int16_t p_intDecimales);
    // True when the field is not mandatory or its cut text is not empty.
    bool booObligatorioCumplido(const QString& p_strValor) const;

    const ClsCampo* campo() const override { return this; }
    ClsCampo* campo() override { return this; }

private:
    // The report line (number, start, end, length, counter, type, default,
    // name: 85 characters).
    QString strLineaResumen(std::int32_t p_intNumero, std::int32_t p_intFila) const;
    // The definition line, or the empty text after the box that says why.
    QString strCadenaFormato(const QString& p_strFormato, const QString& p_strSeparador) const;
    // The field described by keys, as its definition check reads it.
    void ObtenerColPropiedades(ColeccionTextos& p_Datos) const;
    // strValorDefectoCampo without the box for a type outside the
    // catalogue: the views show what the field would take.
    QString strValorDefectoSinAviso() const;

    QString strPrefijoTipo() const;
    QString strSufijoTipo() const;
    static void AgregarErrorCampo(const QString& p_strCampo, const QString& p_strMensaje, ListaEntradas& p_Errores);
    static bool booTieneAtributo(const ColeccionTextos& p_colAtributos, const QString& p_strAtributo);
    // An empty collection under the field's object name, unless one is
    // there already.
    void AgregarMaestroObjeto(ColeccionDatos& p_Maestro) const;

    // The class of a type name without the box for an unknown one
    // (`p_booConocido` false then, and "FTO_TXT").
    static QString strClaseDeTipo(const QString& p_strTipo, bool* p_booConocido = nullptr);
    // The row of the type table for a type name; -1 for a name outside it.
    static std::int8_t intFilaDeTipo(const QString& p_strTipo);
    // The type name is read once, when it is set: records are built, cut
    // and checked many times over with the same fields, and each of those
    // asks for the type's class and masks.
    void LeerTipo();
    // The box of a mandatory field without value, when that is the case.
    void ComprobarObligatorio(const QString& p_strValor) const;
    // The placeholder of a text or integer body: blanks, or the zero of the
    // class ("FTO_NUM", "FTO_NUM+-").
    QString strMarcador(const QString& p_strClase) const;

    std::int32_t lngContador_ = 0;
    QString strNombreCampo_;
    QString strTipoCampo_ = QStringLiteral(" ");
    std::int16_t intLongCampo_ = 0;
    QString strCampoCiego_;
    bool booDefineTipo_ = false;
    QString strCampoDescripcion_;
    bool booObligatorio_ = false;
    QString strObjeto_;
    QString strPropiedad_;
    QString strTipoVisor_;
    // What LeerTipo read off strTipoCampo_, and the constant as the record
    // identification compares it.
    std::int8_t intFilaTipo_ = -1;
    QString strCiegoNormalizado_;
    // The key of the field's value in a value map: "K_" and the counter.
    QString strClaveContador_ = QStringLiteral("K_0");

    std::int32_t lngPosicionInicial_ = 0;
    bool booEnTabla = false;
    std::int32_t lngLongitudFila = 0;
};

}  // namespace filemgr
