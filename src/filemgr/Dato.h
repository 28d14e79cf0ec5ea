#pragma once
// The collections that records are built from and taken apart into.
//
// Most of them hold texts only (a value map, the lines of a file, the
// messages of a verification); those are plain collections of QString. Some
// mix texts with nested collections: the rows of a repeating table stand
// under the table's name beside the field values, and a record taken apart
// by object holds one collection per object. Their items are a Dato: a text
// or a nested collection.
//
// A nested collection is shared between the copies of the Dato that holds
// it, so a caller that keeps a row and hands the outer collection on sees
// the same row the callee sees, as with any collection passed by reference.

#include "common/platform/Collection.h"
#include "common/platform/Value.h"

#include <QString>

#include <memory>

namespace filemgr {

class Dato;
// Texts and nested collections, keyed or not.
using ColeccionDatos = platform::Collection<Dato>;
// Texts only: value maps ("K_" and a counter), lines, messages.
using ColeccionTextos = platform::Collection<QString>;
// Entries of a few named texts each ({"CAMPO", "VALOR"},
// {"OBJETO", "PROPIEDAD", "VALOR"}, {"CAMPO", "MENSAJE"}).
using ListaEntradas = platform::Collection<ColeccionTextos>;
// One field of a format as its data collection gives it: typed values in a
// fixed order, without keys.
using DatosCampo = platform::Collection<platform::Value>;
using ListaDatosCampos = platform::Collection<DatosCampo>;

class Dato {
public:
    Dato() = default;
    Dato(const QString& p_strTexto) : texto_(p_strTexto) {}
    Dato(const char* p_strTexto) : texto_(QString::fromUtf8(p_strTexto)) {}
    Dato(ColeccionDatos p_colDatos);

    bool booEsColeccion() const { return static_cast<bool>(coleccion_); }
    // The text, or nullptr for a nested collection.
    const QString* texto() const { return coleccion_ ? nullptr : &texto_; }
    // The nested collection, or nullptr for a text.
    ColeccionDatos* coleccion() { return coleccion_.get(); }
    const ColeccionDatos* coleccion() const { return coleccion_.get(); }

private:
    QString texto_;
    std::shared_ptr<ColeccionDatos> coleccion_;
};

inline Dato::Dato(ColeccionDatos p_colDatos) : coleccion_(std::make_shared<ColeccionDatos>(std::move(p_colDatos))) {}

// The same texts under the same keys, in the same order.
ColeccionDatos colDatosDeTextos(const ColeccionTextos& p_colTextos);
// Each entry becomes a nested collection of its texts, under its key.
ColeccionDatos colDatosDeEntradas(const ListaEntradas& p_colEntradas);

}  // namespace filemgr
