#pragma once
// The error catalogue: every error code the validations report (two texts,
// a type, an order), every object a finding may name and every field of
// those objects (two texts, an order each). It reads them once from three
// tables of the reference database, which it opens by itself, shared and
// read-only, only while it loads (or reads through a connection its caller
// already holds to it, dtbBDL), and then answers lookups from memory. It
// also hands out the error lists that test findings against it.
//
// A catalogue lives in a std::shared_ptr (std::make_shared): the lists it
// makes share it, so it outlives every one of them.
//
// Every operation catches its own failures, shows them in an information
// box under its title and gives its failure result; nothing is thrown.

#include "errmgr/FalloErrores.h"
#include "errmgr/clsDefError.h"
#include "errmgr/clsDefObjeto.h"
#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Database;
}

namespace errmgr {

class clsListaErrores;

class clsGestorErrores : public std::enable_shared_from_this<clsGestorErrores> {
public:
    clsGestorErrores();
    ~clsGestorErrores();
    clsGestorErrores(const clsGestorErrores&) = delete;
    clsGestorErrores& operator=(const clsGestorErrores&) = delete;

    QString strTablaErrores;
    QString strTablaMaestroObjetos;
    QString strTablaObjetos;
    QString strBDL;
    // A connection the caller holds open to that database: when set, the
    // load reads through it instead of opening strBDL, and lets it go when
    // done (never closing it).
    std::shared_ptr<platform::Database> dtbBDL;
    // Keyed by the code in decimal digits ("7", "-7"), in the table's order.
    platform::Collection<std::shared_ptr<clsDefError>> colErrores;
    // Keyed by the object name as read, in the master's order.
    platform::Collection<std::shared_ptr<clsDefObjeto>> colObjetos;

    // The error of that code, or nullptr after the "Propiedad Obtener
    // Error" box.
    std::shared_ptr<clsDefError> objDefError(std::int32_t p_lngCodigoError) const;

    // The object of that name, or nullptr after the "Propiedad Obtener
    // Objeto" box. A caller's QString variable is left trimmed and
    // upper-cased.
    template <typename T>
    std::shared_ptr<clsDefObjeto> objDefObjeto(T&& p_strNombreObjeto) const {
        QString strNombre = strTextoDe(p_strNombreObjeto);
        auto objResultado = objDefObjetoNormalizando(strNombre);
        DevolverTexto<T>(p_strNombreObjeto, strNombre);
        return objResultado;
    }

    // The field of that object, or nullptr after the box of whichever is
    // missing (one box only). Both caller's variables are normalised.
    template <typename TObjeto, typename TCampo>
    std::shared_ptr<clsDefCampo> objDefCampo(TObjeto&& p_strNombreObjeto, TCampo&& p_strNombreCampo) const {
        QString strObjeto = strTextoDe(p_strNombreObjeto);
        QString strCampo = strTextoDe(p_strNombreCampo);
        auto objResultado = objDefCampoNormalizando(strObjeto, strCampo);
        DevolverTexto<TObjeto>(p_strNombreObjeto, strObjeto);
        DevolverTexto<TCampo>(p_strNombreCampo, strCampo);
        return objResultado;
    }

    // Loads the three tables; true when everything loaded. Once per
    // catalogue: a second load finds its first code already there.
    bool booInicializar();

    // A new, empty list that tests its findings against this catalogue;
    // nullptr after the "Crear Lista Errores" box.
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    using ColeccionCamposCargados = std::optional<ColeccionCampos>;

    bool booAbrirBaseDatos();
    bool booCargarErrores();
    bool booCargarObjetos();
    ColeccionCamposCargados colCargarCampos(QString p_strNombreObjeto);
    void CerrarBD();

    std::shared_ptr<clsDefObjeto> objDefObjetoNormalizando(QString& p_strNombreObjeto) const;
    std::shared_ptr<clsDefCampo> objDefCampoNormalizando(QString& p_strNombreObjeto, QString& p_strNombreCampo) const;

    std::shared_ptr<platform::Database> m_dtbBase;
};

}  // namespace errmgr
