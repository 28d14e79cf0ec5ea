#pragma once
// The findings of one validation run. Every finding is tested against the
// list's catalogue before it is kept (its code, its object and its fields
// must be there); the list then chooses the first error to show: the
// records of the first object (catalogue order), and among them of that
// object's first field (catalogue order; the pseudo-fields last), the one
// of lowest error order.
//
// Lists are made by clsGestorErrores::objCrearListaErrores. One made
// directly starts with an empty catalogue of its own and refuses every
// finding until a catalogue is set into objGestorErrores.

#include "errmgr/FalloErrores.h"
#include "errmgr/clsGestorErrores.h"
#include "errmgr/clsRegError.h"
#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace errmgr {

class clsListaErrores {
public:
    clsListaErrores();

    // The findings, unkeyed, in the order they were added; callers count,
    // read and remove them by position.
    platform::Collection<std::shared_ptr<clsRegError>> colErrores;
    // Kept for callers; nothing in the library reads or fills it.
    platform::Collection<QString> colIdentificadores;
    std::shared_ptr<clsGestorErrores> objGestorErrores;

    // Appends a finding: error code, object, the position of its instance,
    // field ("$GENERAL" or "$AVISO" for the object as a whole), a second
    // field (a real field of the object) or none, the two fields' positions
    // and values, and a complementary text. Object and field, and every
    // other text that is not blank, are trimmed and upper-cased; a caller's
    // QString variable is left so. False, and the list unchanged, when the
    // catalogue lacks the code, the object or a field (its box says which).
    // The same finding twice is kept twice.
    template <typename TObjeto, typename TCampo, typename TCampoAdicional = QString, typename TValorCampo = QString,
              typename TValorCampoAdicional = QString, typename TTextoComplementario = QString>
    bool booAgregarError(std::int32_t p_lngCodigo, TObjeto&& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         TCampo&& p_strCampo, TCampoAdicional&& p_strCampoAdicional = TCampoAdicional(),
                         std::int32_t p_lngNdxCampo = 0, std::int32_t p_lngNdxCampoAdicional = 0,
                         TValorCampo&& p_strValorCampo = TValorCampo(),
                         TValorCampoAdicional&& p_strValorCampoAdicional = TValorCampoAdicional(),
                         TTextoComplementario&& p_strTextoComplementario = TTextoComplementario()) {
        Hallazgo h{strTextoDe(p_strObjeto),
                   strTextoDe(p_strCampo),
                   strTextoDe(p_strCampoAdicional),
                   strTextoDe(p_strValorCampo),
                   strTextoDe(p_strValorCampoAdicional),
                   strTextoDe(p_strTextoComplementario)};
        const bool booAgregado =
            booAgregarHallazgo(p_lngCodigo, p_lngObjetoNdx, p_lngNdxCampo, p_lngNdxCampoAdicional, h);
        DevolverTexto<TObjeto>(p_strObjeto, h.strObjeto);
        DevolverTexto<TCampo>(p_strCampo, h.strCampo);
        DevolverTexto<TCampoAdicional>(p_strCampoAdicional, h.strCampoAdicional);
        DevolverTexto<TValorCampo>(p_strValorCampo, h.strValorCampo);
        DevolverTexto<TValorCampoAdicional>(p_strValorCampoAdicional, h.strValorCampoAdicional);
        DevolverTexto<TTextoComplementario>(p_strTextoComplementario, h.strTextoComplementario);
        return booAgregado;
    }

    // The first error to show: the lowest error order among the records of
    // the first object and field that hold a "GRAVE" error, whatever the
    // chosen record's own type. Groups without one are passed over for the
    // next group in the same order, so a serious error anywhere in the list
    // is found. nullptr after the "No existe ningún error Grave en la lista
    // de errores" box when the list holds none.
    std::shared_ptr<clsRegError> objPrimerError() const;
    // The same choice over the groups that hold an "AVISO"; nullptr, without
    // a box, when none does.
    std::shared_ptr<clsRegError> objPrimerAviso() const;

private:
    struct Hallazgo {
        QString strObjeto;
        QString strCampo;
        QString strCampoAdicional;
        QString strValorCampo;
        QString strValorCampoAdicional;
        QString strTextoComplementario;
    };

    bool booAgregarHallazgo(std::int32_t p_lngCodigo, std::int32_t p_lngObjetoNdx, std::int32_t p_lngNdxCampo,
                            std::int32_t p_lngNdxCampoAdicional, Hallazgo& p_h);
    bool booExisteError(std::int32_t p_lngCodigo) const;
    bool booExisteObjeto(const QString& p_strObjeto) const;
    bool booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const;
    std::shared_ptr<clsRegError> objCrearRegError(std::int32_t p_lngCodigo, std::int32_t p_lngObjetoNdx,
                                                  std::int32_t p_lngNdxCampo, std::int32_t p_lngNdxCampoAdicional,
                                                  const Hallazgo& p_h) const;
    std::shared_ptr<clsCampoRegError> objCrearCampoRegError(const QString& p_strNombre, std::int32_t p_lngNdx,
                                                            const QString& p_strValor) const;

    // The selection over the records not yet passed over (p_booDescartado,
    // one flag per record): the first object, then that object's first
    // field; empty when no record is left.
    QString strPrimerObjetoErroneo(const std::vector<bool>& p_booDescartado) const;
    QString strPrimerCampoErroneo(const QString& p_strObjeto, const std::vector<bool>& p_booDescartado) const;
    // p_booFallo: the choice stopped at a failure (its box has been shown).
    std::shared_ptr<clsRegError> objPrimeroDelTipo(const QString& p_strTipo, bool& p_booFallo) const;
};

}  // namespace errmgr
