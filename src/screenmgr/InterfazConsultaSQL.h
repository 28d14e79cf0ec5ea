#pragma once
// What the grid controller asks of the storage: the rows of a statement
// (its text and its bound values), each a collection of the column texts in
// select order.
// AdaptadorConsultaSQL lets any object with booRecuperarDatosSQL answer
// (the database storage of storemgr, or a test's own).

#include "common/InterfazAlmacenamiento.h"

#include <QString>

namespace screenmgr {

class InterfazConsultaSQL {
public:
    virtual ~InterfazConsultaSQL() = default;
    virtual bool booRecuperarDatosSQL(const SentenciaSQL& p_Sentencia, ColeccionFilas& p_Datos) = 0;
};

template <typename Almacen>
class AdaptadorConsultaSQL : public InterfazConsultaSQL {
public:
    explicit AdaptadorConsultaSQL(Almacen& p_Almacen) : m_Almacen(p_Almacen) {}
    bool booRecuperarDatosSQL(const SentenciaSQL& p_Sentencia, ColeccionFilas& p_Datos) override {
        return m_Almacen.booRecuperarDatosSQL(p_Sentencia, p_Datos);
    }

private:
    Almacen& m_Almacen;
};

}  // namespace screenmgr
