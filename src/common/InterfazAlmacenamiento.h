#pragma once
// The storage interface: the one read that the object manager and the screen
// manager make on whatever storage object their caller hands them. The
// database storage answers it with a SELECT DISTINCT over the name lists;
// the print module's text-file storage answers it from its two definition
// files. A caller depends on nothing else of the storage.
//
// A value reaches SQL only as a bound parameter: a statement is its text,
// with "?" or ":NAME" where a value goes, and the values bound to them
// (SentenciaSQL). Names cannot be bound; whoever writes one into the text
// validates it first.

#include "common/platform/Collection.h"
#include "common/platform/SqlParameters.h"

#include <QString>

// A row of a result: the trimmed texts of the requested fields, by position
// in the order asked for (Null read as the empty text).
using FilaDatos = platform::Collection<QString>;
// A result: one row per record.
using ColeccionFilas = platform::Collection<FilaDatos>;
// A filter condition: "CAMPO" (column), "TIPO" ("NUMERICO" or any other word
// for a text) and "VALOR".
using OpcionFiltro = platform::Collection<QString>;

// A statement and the values of its parameters, in the order of its "?"
// (or by the names of its ":NAME").
struct SentenciaSQL {
    QString strTexto;
    platform::SqlParameters Parametros;
};

class InterfazAlmacenamiento {
public:
    virtual ~InterfazAlmacenamiento() = default;

    // Fills p_Datos with the records of p_Campos out of p_Tablas, filtered
    // by p_Opciones and ordered by p_CamposOrdenacion; true on success. A
    // failure has been shown to the user by the storage; nothing is thrown.
    // Callers pass a new, empty p_Datos (the database storage empties it, the
    // text-file storage appends to it).
    virtual bool booRecuperarDatos(platform::Collection<QString>& p_Campos,
                                   const platform::Collection<QString>& p_Tablas,
                                   const platform::Collection<OpcionFiltro>& p_Opciones,
                                   const platform::Collection<QString>& p_CamposOrdenacion,
                                   ColeccionFilas& p_Datos) = 0;
};
