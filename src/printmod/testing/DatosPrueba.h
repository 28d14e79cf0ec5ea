#pragma once
// What the print module's tests build their runs from: the dictionary and
// the data-file formats of a "_PRN" folder, returns made of object values,
// the data file written from them the way the main program writes it
// (records "R01" to "R06" by counter from the file-form map of "DEC560",
// "DECLARANTE" and "OTROS", then one box record per box), parameter files,
// and the error file read back entry by entry.

#include "printmod/TiposPRN.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsInterfazAlmac.h"
#include "common/platform/Value.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace printmod::pruebas {

// The dictionary and the data-file formats of a "_PRN" folder.
struct DiccionarioPrn {
    printmodmgr::clsInterfazAlmac almacen;
    objmgr::clsgestorObjetos objetos;
    filemgr::clsProcesadorFicheros formatos;
    bool booCargar(const QString& p_strCarpetaPrn);
};

// One value of a return: object, property, value in its memory type.
struct ValorDeclaracion {
    QString objeto;
    QString propiedad;
    platform::Value valor;
};

// A valid 560 return of a natural person, with the values given on top.
ConjuntoObjetos declaracion(const objmgr::clsgestorObjetos& p_Objetos,
                            const std::vector<ValorDeclaracion>& p_colValores);
// The return's lines as the main program's data-file writer makes them.
QStringList lineasDeclaracion(const objmgr::clsgestorObjetos& p_Objetos,
                              const filemgr::clsProcesadorFicheros& p_Formatos, const ConjuntoObjetos& p_Declaracion);
// A box record built by position, as the writer builds them.
QString registroPartida(const filemgr::clsProcesadorFicheros& p_Formatos, const QStringList& p_colValores);

// A parameter file of section "Parametros" (one "key=value" a line),
// Windows-1252 with CR LF.
bool booEscribirParametros(const QString& p_strFichero, const std::vector<std::pair<QString, QString>>& p_colClaves);

// One entry of an error file: its first line's fields and the description
// joined over its continuation lines (a blank between two pieces, where the
// description was cut).
struct EntradaLeida {
    int correlativo = 0;
    QString referencia;
    QString codigo;
    QString tipo;
    QString descripcion;
};
std::vector<EntradaLeida> entradasFicheroErrores(const QString& p_strFichero, const QString& p_strFormatos);
// "number code type reference" of each entry, for tables of expected runs.
QStringList resumenEntradas(const std::vector<EntradaLeida>& p_colEntradas);

// Reading a value of an object set.
platform::Value valor(const ConjuntoObjetos& p_Declaracion, const QString& p_strObjeto, const QString& p_strPropiedad);

}  // namespace printmod::pruebas
