#pragma once
// The file processor: holds the record formats of one format-definition
// file and builds, recognises, takes apart and checks fixed-width records
// with them, and writes lines to a text file or to the printer.
//
// A definition file is read as Windows-1252 text, one definition line a
// line, items separated by "|":
//   field line:  format | counter | name | type | length | constant |
//                type-defining "S" | description | mandatory "S" | object |
//                property | viewer attributes | (unused) | (unused)
//   table line:  format | "TAB" | table name | rows | number of fields
// A table line is followed by as many field lines as it announces; they
// become the table's fields. The lines of one format stand together, and
// formats are tried in the order they appear when a record is identified.
//
// Records carry no label: a record belongs to the first loaded format whose
// type-defining fields all hold their constants (trimmed, case ignored).
//
// Every member traps its own failures: it shows the failure in an
// information box titled with the operation's name and answers false, 0 or
// the empty text. Findings about a record's content are data, added to the
// caller's collection. A collection handed in for an answer is emptied and
// filled unless the member says it adds.

#include "filemgr/ClsFormato.h"
#include "filemgr/Dato.h"
#include "common/platform/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

class clsProcesadorFicheros {
public:
    using Formatos = platform::Collection<std::unique_ptr<ClsFormato>>;

    clsProcesadorFicheros() = default;
    clsProcesadorFicheros(const clsProcesadorFicheros&) = delete;
    clsProcesadorFicheros& operator=(const clsProcesadorFicheros&) = delete;

    // The item separator of definition lines; "|".
    QString strSeparador() const { return strSeparador_; }
    void strSeparador(const QString& p_strSeparador) { strSeparador_ = p_strSeparador; }
    // The name of the format at that position (1 = first loaded); empty
    // when there is none. Never shows a box.
    QString strNombreFormato(std::int16_t p_intFormato) const;
    // The declared length (without masks) of a field of the format, or of
    // the field inside the named table; 0 after a box "Longitud Campo".
    std::int32_t lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                  const QString& p_strCampo) const;
    // The counter of a field of the format (not of a table); 0 after a box
    // "Contador Campo".
    std::int32_t lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const;

    // Typed values to field texts. An amount with `p_intDecimal` decimals
    // (half away from zero) and the first character of the separator as
    // decimal point ("7," for no decimals); a negative amount begins with
    // "-", also when it rounds to zero. `p_booConsigno` changes nothing.
    QString strCUR_FIC(platform::Currency p_curValor, std::int16_t p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(std::int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;  // "S" / "N"
    QString strBOO_FIC_X(bool p_booValor) const;   // "X" / " "

    // Which formats hold a repeating table: for each format with members,
    // under its name, {name: name, "TAB": "TAB" or ""}. p_Datos is emptied
    // first; a format without members is left out and makes the answer
    // false.
    bool booFormat_Con_Sin_Tabla(ListaEntradas& p_Datos) const;
    // Grid rows (cells joined by tabs) of the fields of the format,
    // appended; a table is not shown in a grid and makes the answer false.
    bool booGridCampos_Formato(const QString& p_strFormato, ColeccionTextos& p_Lista) const;
    // The grid rows of every format, one after the other; p_Lista is
    // emptied first.
    void ResumenFormatos(ColeccionTextos& p_Lista) const;
    // An empty field under "CPO_KKK" just before the field p_strCampo, to be
    // given its attributes by booABM_Campo; one at a time per format.
    void InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo);
    // A field of the format: removed (p_booBorrar), changed (a field name
    // given; a new "CPO_NOM" renames it in its place) or, with an empty
    // field name, added at the end; p_Datos describes it by the keys
    // "CPO_CON" to "CPO_VIS".
    bool booABM_Campo(const QString& p_strFormato, const QString& p_strCampo, const ColeccionTextos& p_Datos,
                      bool p_booBorrar);

    // Loads the definition file, replacing the formats held. True on
    // success; after a failure the processor is not to be used for records.
    bool booFormatos_Cargar(const QString& p_strFichero);
    // booFormatos_Cargar, refusing an empty file name.
    bool booTratarFicheroFor(const QString& p_strFichero);
    // Saves every format into the file of the last successful load.
    bool booFicheroFor_GuardarCambios() const;
    // booFormatos_Guardar, refusing an empty file name.
    bool booFicheroFor_Guardar(const QString& p_strFichero) const;
    // Writes every format to a definition file that loads back into the
    // same formats, fields (viewer attributes included) and tables. Each
    // field must pass its definition check; nothing is written unless every
    // line could be built, and the file is replaced whole or not at all.
    bool booFormatos_Guardar(const QString& p_strFichero) const;
    // A new empty format of that name (trimmed, upper-cased), appended. False
    // for an empty name, and after the box "Ya hay un formato con el mismo
    // código" for a name that is there.
    bool booAgregarFormato(const QString& p_strFormato);
    // Removes the format of that name; false after a box when there is none.
    bool booBorrarFormato(const QString& p_strFormato);
    // Renames a format in its place; false, nothing changed, when the old
    // name is not there or the new one is.
    bool booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo);
    // The formats' names in order, without keys; p_Datos is emptied first.
    void ColeccionFormato(ColeccionTextos& p_Datos) const;
    // Lists the records of a data file that follow the record sequence
    // (booTransicionRegistro): for each, a rule, "    Formato: " and its
    // record type, a rule, and its values taken apart by position (a
    // nested collection). p_Contenedor is emptied first; the listing ends
    // at the first line no format takes apart.
    void TratarFicheroDatos(const QString& p_strFichero, ColeccionDatos& p_Contenedor) const;

    // The record taken apart by position: the fields' texts without keys
    // and, for each table, one nested collection per row. The same as
    // booFTO_COL without any box of its own.
    bool booDescomponerRegistroDatos(const QString& p_strRegistro, ColeccionDatos& p_Datos) const;
    bool booFTO_COL(const QString& p_strRegistro, ColeccionDatos& p_Datos) const;
    // The record as {"CAMPO", "VALOR"} entries added to what p_Datos holds;
    // a table field's name is followed by its row ("IMPORTE3"). A format
    // named in p_strFormato is used without identifying the record.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos,
                                 const QString& p_strFormato = QString()) const;
    // The values of one record taken apart by object (booFTO_MAO) listed
    // by object and property under the format's heading; the values listed
    // are used up. p_colList is emptied first.
    bool booLstbox_Maestro_For(const QString& p_strFor, ColeccionDatos& p_Maestro, ColeccionTextos& p_colList) const;
    // The record by object: under each object's name a collection of its
    // properties' texts; each row of a table as a nested collection of the
    // same shape. p_strFormato receives the identified format's name.
    bool booFTO_MAO(const QString& p_strRegistro, ColeccionDatos& p_Datos, QString& p_strFormato) const;
    // The record by counter ("K_" and the counter; tables left out). The
    // format named in p_strFormato is used as it is; an empty name
    // identifies the record and receives the format's name.
    bool booFTO_MAC(const QString& p_strRegistro, ColeccionTextos& p_Datos, QString& p_strFormato) const;
    // The record as {"OBJETO", "PROPIEDAD", "VALOR"} entries of its bound
    // fields (tables left out).
    bool booFTO_MAP(const QString& p_strRegistro, ListaEntradas& p_Datos) const;

    // Verification: a format must accept the record and every field pass;
    // each problem is a message added to p_Errores (nothing is removed).
    bool booVerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores) const;
    // Against the format named in p_strFormato, or, when it is empty, the
    // identified one (whose name it then receives).
    bool booVerificarRegistro_Extendida(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                        QString& p_strFormato) const;

    // The text of a field (of a table's field in row p_intNumFila) as the
    // record holds it, masks included, untrimmed. A format named in
    // p_strFormato is used without identifying the record; no format that
    // accepts the record gives the empty text without a box.
    QString strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                                std::int16_t p_intNumFila, const QString& p_strFormato = QString()) const;
    // Rewrites a field of the caller's record with the value in its file
    // form; a record that ends before the field is filled with blanks up to
    // it.
    bool booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strNombreCampo,
                             const QString& p_strTabla, std::int16_t p_intNumFila,
                             const QString& p_strFormato = QString()) const;
    std::int32_t lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const;
    // A field of the identified format read as a number or truth value.
    std::int32_t lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                     const QString& p_strTabla, std::int16_t p_intNumFila) const;
    bool booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                             std::int16_t p_intNumFila) const;
    // A signed whole amount; divided by 100 (cents) when p_booImporte is not
    // zero.
    platform::Currency curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                           const QString& p_strTabla, std::int16_t p_intNumFila,
                                           platform::Currency p_booImporte) const;
    // A number with "." and up to three decimals (more are dropped).
    platform::Currency curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                                  const QString& p_strTabla, std::int16_t p_intNumFila) const;
    bool booFTO_Validar(const QString& p_strRegistro, ColeccionTextos& p_Errores) const;
    // The name of the record's format, or the empty text.
    QString strFormato(const QString& p_strReg) const;
    // The record checked against the named format and repaired in a copy:
    // each field with a wrong prefix, suffix or numeric content takes its
    // default value in file form. p_colModificaciones receives a notice
    // {"ERROR_DESCRIPCION", "CAMPO_DESCRIPCION", "CAMPO_VALOR"} for each
    // repaired field with a counter; when nothing was repaired it is left as
    // it was. A default that its own field refuses repairs nothing. The
    // answer is the repaired record (the record itself when nothing was
    // repaired), or the empty text after a box.
    QString strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                      ListaEntradas& p_colModificaciones) const;
    // Verification of the identified format; p_strFormato receives its name.
    bool booFTO_Validar_Extendida(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                  QString& p_strFormato) const;
    // Verification against the named format; a failure ends with the
    // message "El registro no pertenece a ninguno de los formatos posibles.".
    bool booFTO_VerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                  const QString& p_strFormato) const;

    // Building a record of the named format. Each answers the record, or the
    // empty text after the boxes that say why.
    // By value map: each field's text under "K_" and its counter; a table's
    // rows under the table's name.
    QString strGenerarRegistro(const QString& p_strRegistro, const ColeccionDatos& p_Datos) const;
    QString strGenerarRegistro(const QString& p_strRegistro, const ColeccionTextos& p_Datos) const;
    // Without values: every field takes its constant or its type's zero.
    QString strGenerarRegistroValDefecto(const QString& p_strTipo) const;
    QString strMAVAC_FTO(const QString& p_strTipo) const;
    // By object and property: under each object's name a collection of its
    // properties' texts.
    QString strMAO_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const;
    QString strMAO_FTO(const QString& p_strTipo, const ListaEntradas& p_Datos) const;
    QString strMAC_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const;
    QString strMAC_FTO(const QString& p_strTipo, const ColeccionTextos& p_Datos) const;
    // By position: item i is the value of the format's i-th member.
    QString strCOL_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const;
    QString strCOL_FTO(const QString& p_strTipo, const ColeccionTextos& p_Datos) const;

    // The line splitter, also for files of other layouts ("@" and 25 items
    // for the page layouts). Empties p_Datos; tabs, line feeds and carriage
    // returns are dropped; each one-character separator ends an item, which
    // is trimmed of blanks and added even when empty; the text after the
    // last separator is added only when it is not empty; empty items are
    // added up to p_intCampos (more items are all kept). A separator of any
    // other length never matches. A line of 32,767 characters or more is
    // refused (box "FSP_COL", false).
    static bool booDescomponerRegistro(const QString& p_strRegistro, ColeccionTextos& p_Datos,
                                       const QString& p_strSeparador, std::int16_t p_intCampos);
    static bool booFSP_COL(const QString& p_strRegistro, ColeccionTextos& p_Datos, const QString& p_strSeparador,
                           std::int16_t p_intCampos);

    // The format report (one line per field: number, start, end, length,
    // counter, type, default value and name) of the named format, or of
    // every format when the name is empty, each printed as a job of its own.
    bool booFormato_A_Impresora(const QString& p_strFormato) const;
    // The same report written to a text file (created or replaced), all
    // formats in one when the name is empty.
    bool booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) const;
    // Lines on the process's printer, "Courier New" 8 points, one a line,
    // a new page when a page is full; with p_booFinalizarImpreso the
    // document is ended and sent. Without it, a later call goes on in the
    // same document.
    bool booGenerarImpreso(const ColeccionTextos& p_Datos, bool p_booFinalizarImpreso) const;
    bool booCOL_IMP(const ColeccionTextos& p_Datos, bool p_booFinalizarImpreso) const;
    // Lines into a Windows-1252 text file (created or emptied), each ended
    // by CR LF; with p_booSinSaltoL the last one without.
    bool booGenerarFichero(const QString& p_strFichero, const ColeccionTextos& p_Datos) const;
    bool booCOL_FTX(const QString& p_strFichero, const ColeccionTextos& p_Datos, bool p_booSinSaltoL = false) const;
    // The fourteen field type names, in order.
    void ListaTiposDeCampo(ColeccionTextos& p_Col) const;
    // The definition check of the field described by p_Datos in the format
    // named by its item "FOR_NOM"; false without a box when there is no
    // such format.
    bool booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores, const QString& p_strCampo) const;
    // One entry per field of the format (a table's fields once per row):
    // format name, number, start, end, length, type, default value, name,
    // description, mandatory, type-defining, length and viewer
    // attributes. Appended to p_Datos.
    void ObtenerDatosFormato(const QString& p_strFormato, ListaDatosCampos& p_Datos) const;
    const Formatos& colFormatos() const { return colFormatos_; }
    // An editing client may call a format's own editing operations on it.
    Formatos& colFormatos() { return colFormatos_; }

private:
    // The first format that accepts the record, or nullptr.
    const ClsFormato* objFormato(const QString& p_strRegistro) const;
    // The loaded format of that name; FalloFicheros when there is none.
    const ClsFormato& FormatoPorNombre(const QString& p_strFormato) const;
    QString strConstruir(const QString& p_strTipo, const ColeccionDatos& p_Datos, const QString& p_strModo,
                         const QString& p_strTitulo) const;
    bool booVerificarContra(const ClsFormato& p_Formato, const QString& p_strRegistro,
                            ColeccionTextos& p_Errores) const;
    // The report lines of the named format, or of every format for an empty
    // name; p_Lineas is emptied first.
    bool ObtenerInformeFormatos(const QString& p_strFormato, ColeccionTextos& p_Lineas) const;
    // The loaded format of that name, or nullptr.
    ClsFormato* BuscarFormato(const QString& p_strFormato);

    QString strSeparador_ = QStringLiteral("|");
    Formatos colFormatos_;
    // The file of the last successful load.
    QString strFicheroFormatos;
};

}  // namespace filemgr
