/*
 * Collects validation findings as error records and picks the one to show first.
 * booAgregarHallazgo normalises a finding, tests it against the catalogue in objGestorErrores and
 * appends a record to colErrores. objPrimerError and objPrimerAviso then search those records
 * through objPrimeroDelTipo, group by group, by the orders of object, field and error. The records
 * hold only codes and names, so the selection asks the catalogue again for orders and types: it
 * must still be the one the findings were tested against.
 */
#include "errmgr/clsListaErrores.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <optional>
#include <utility>

namespace errmgr {

namespace {

QString strNormalizado(const QString& p_strTexto) { return platform::upperCase(platform::trimBlanks(p_strTexto)); }

// The field order of a record in the first-field choice: the pseudo-fields
// come after every field of the object.
constexpr std::int32_t kOrdenPseudoCampo = 9999;

}  // namespace

// A list made on its own starts with an empty catalogue, so it refuses every finding until that
// catalogue is loaded or another one takes its place.
clsListaErrores::clsListaErrores() : objGestorErrores(std::make_shared<clsGestorErrores>()) {}

// ------------------------------------------------------------------ adding

bool clsListaErrores::booAgregarHallazgo(std::int32_t p_lngCodigo, std::int32_t p_lngObjetoNdx,
                                         std::int32_t p_lngNdxCampo, std::int32_t p_lngNdxCampoAdicional,
                                         Hallazgo& p_h) {
    const QString strTitulo = QStringLiteral("Agregar Error");
    return platform::guardedStep(strTitulo, false, [&] {
        // The finding is changed in place, so the caller sees the normalised names even when the
        // finding is refused. The checks and the record below work on this form.
        p_h.strObjeto = strNormalizado(p_h.strObjeto);
        p_h.strCampo = strNormalizado(p_h.strCampo);
        // These texts are optional: a blank one is left as it came, and the others are normalised
        // like the names.
        for (QString* strTexto :
             {&p_h.strCampoAdicional, &p_h.strValorCampo, &p_h.strValorCampoAdicional, &p_h.strTextoComplementario})
            if (!strTexto->trimmed().isEmpty()) *strTexto = strNormalizado(*strTexto);

        // The order matters: each lookup shows its own box, and stopping at the first failure
        // keeps it to one box per finding. The object is confirmed before its fields are looked
        // up.
        if (!booExisteError(p_lngCodigo)) return false;
        if (!booExisteObjeto(p_h.strObjeto)) return false;
        // A pseudo-field belongs to no object, so looking it up would show a box and refuse the
        // finding. The additional field below has no such exception and must exist in the
        // catalogue when it is not blank.
        if (!booEsPseudoCampo(p_h.strCampo) && !booExisteCampo(p_h.strObjeto, p_h.strCampo)) return false;
        if (!platform::isBlankText(p_h.strCampoAdicional) && !booExisteCampo(p_h.strObjeto, p_h.strCampoAdicional))
            return false;

        auto objRegistro = objCrearRegError(p_lngCodigo, p_lngObjetoNdx, p_lngNdxCampo, p_lngNdxCampoAdicional, p_h);
        if (!objRegistro) {
            platform::showInformation(strTitulo, QStringLiteral("Error en la creación del Registro de Error"));
            return false;
        }
        return colErrores.add(std::move(objRegistro));
    });
}

bool clsListaErrores::booExisteError(std::int32_t p_lngCodigo) const {
    return platform::guardedStep(QStringLiteral("Existe Error"), false,
                                 [&] { return objRequerido(objGestorErrores).objDefError(p_lngCodigo) != nullptr; });
}

// The name is passed on as const, so the normalised form is not written back; booAgregarHallazgo
// has normalised it already.
bool clsListaErrores::booExisteObjeto(const QString& p_strObjeto) const {
    return platform::guardedStep(QStringLiteral("Existe Objeto"), false,
                                 [&] { return objRequerido(objGestorErrores).objDefObjeto(p_strObjeto) != nullptr; });
}

bool clsListaErrores::booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Existe Campo"), false, [&] {
        return objRequerido(objGestorErrores).objDefCampo(p_strObjeto, p_strCampo) != nullptr;
    });
}

// Builds the whole record or gives nullptr: objResultado is set last, so an early return drops the
// half-built record.
std::shared_ptr<clsRegError> clsListaErrores::objCrearRegError(std::int32_t p_lngCodigo, std::int32_t p_lngObjetoNdx,
                                                               std::int32_t p_lngNdxCampo,
                                                               std::int32_t p_lngNdxCampoAdicional,
                                                               const Hallazgo& p_h) const {
    const QString strTitulo = QStringLiteral("Crear Objeto RegError");
    std::shared_ptr<clsRegError> objResultado;
    platform::guardedRun(strTitulo, [&] {
        auto objRegistro = std::make_shared<clsRegError>();
        objRegistro->lngCodigo = p_lngCodigo;
        objRegistro->strObjeto = strNormalizado(p_h.strObjeto);
        objRegistro->lngObjetoNdx = p_lngObjetoNdx;
        // Normalised again because booAgregarHallazgo leaves blank texts alone: a text of three
        // spaces is still that in the finding but empty in the record.
        objRegistro->strTextoComplementario = strNormalizado(p_h.strTextoComplementario);
        objRegistro->objCampo = objCrearCampoRegError(p_h.strCampo, p_lngNdxCampo, p_h.strValorCampo);
        if (!objRegistro->objCampo) {
            platform::showInformation(strTitulo, QStringLiteral("Error en la creación del campo"));
            return;
        }
        // With a blank name the additional field stays unset, and its index and value are ignored.
        if (!platform::isBlankText(p_h.strCampoAdicional)) {
            objRegistro->objCampoAdicional =
                objCrearCampoRegError(p_h.strCampoAdicional, p_lngNdxCampoAdicional, p_h.strValorCampoAdicional);
            if (!objRegistro->objCampoAdicional) {
                platform::showInformation(strTitulo, QStringLiteral("Error en la creación del campo adicional"));
                return;
            }
        }
        objResultado = std::move(objRegistro);
    });
    return objResultado;
}

std::shared_ptr<clsCampoRegError> clsListaErrores::objCrearCampoRegError(const QString& p_strNombre,
                                                                         std::int32_t p_lngNdx,
                                                                         const QString& p_strValor) const {
    std::shared_ptr<clsCampoRegError> objResultado;
    platform::guardedRun(QStringLiteral("Crear Objeto CampoRegError"), [&] {
        auto objCampo = std::make_shared<clsCampoRegError>();
        objCampo->strNombre = strNormalizado(p_strNombre);
        objCampo->lngNdx = p_lngNdx;
        objCampo->strValor = strNormalizado(p_strValor);
        objResultado = std::move(objCampo);
    });
    return objResultado;
}

// --------------------------------------------------------------- selection

namespace {

// The name of the record of lowest order among those not passed over that
// p_ordenYNombre ranks (ties go to the earlier record); empty when none.
template <typename F>
QString strDelMenorOrden(const platform::Collection<std::shared_ptr<clsRegError>>& p_colErrores,
                         const std::vector<bool>& p_booDescartado, F&& p_ordenYNombre) {
    QString strNombre;
    // A separate flag is needed because 0 is a possible order and cannot stand for "none yet".
    bool booHayMinimo = false;
    std::int32_t lngMinimo = 0;
    for (int i = 1; i <= p_colErrores.count(); ++i) {
        // Records are numbered from 1 and the flags from 0, so record 1 has flag 0. The vector
        // must hold a flag for every record.
        if (p_booDescartado[i - 1]) continue;
        const std::optional<std::pair<std::int32_t, QString>> orden = p_ordenYNombre(objRequerido(*p_colErrores.at(i)));
        // The strict comparison keeps the earlier record on a tie: with orders 5, 3 and 3 the
        // second record gives the name.
        if (orden && (!booHayMinimo || orden->first < lngMinimo)) {
            booHayMinimo = true;
            lngMinimo = orden->first;
            strNombre = orden->second;
        }
    }
    return strNombre;
}

}  // namespace

QString clsListaErrores::strPrimerObjetoErroneo(const std::vector<bool>& p_booDescartado) const {
    QString strObjeto;
    const bool booBien = platform::guardedRun(QStringLiteral("Primer Objeto Erróneo"), [&] {
        const clsGestorErrores& objGestor = objRequerido(objGestorErrores);
        strObjeto = strDelMenorOrden(colErrores, p_booDescartado, [&](const clsRegError& r) {
            return std::optional(std::pair(objRequerido(objGestor.objDefObjeto(r.strObjeto)).lngOrden, r.strObjeto));
        });
    });
    // Drops a name left from an unfinished search. Empty therefore stands for a failure as well as
    // for no record left.
    return booBien ? strObjeto : QString();
}

QString clsListaErrores::strPrimerCampoErroneo(const QString& p_strObjeto,
                                               const std::vector<bool>& p_booDescartado) const {
    QString strCampo;
    const bool booBien = platform::guardedRun(QStringLiteral("Primer Objeto Erróneo"), [&] {
        const clsGestorErrores& objGestor = objRequerido(objGestorErrores);
        strCampo = strDelMenorOrden(colErrores, p_booDescartado, [&](const clsRegError& r) {
            std::optional<std::pair<std::int32_t, QString>> orden;
            // An empty optional keeps records of other objects out of the ranking.
            if (r.strObjeto != p_strObjeto) return orden;
            const QString& strNombre = objRequerido(r.objCampo).strNombre;
            // Pseudo-fields are not looked up in the catalogue, so they take the fixed order: a
            // field of order 10 is chosen before a pseudo-field with 9999.
            orden.emplace(booEsPseudoCampo(strNombre)
                              ? kOrdenPseudoCampo
                              : objRequerido(objGestor.objDefCampo(r.strObjeto, strNombre)).lngOrden,
                          strNombre);
            return orden;
        });
    });
    return booBien ? strCampo : QString();
}

// Both "none of that type" and "the search failed" give nullptr; p_booFallo tells them apart.
std::shared_ptr<clsRegError> clsListaErrores::objPrimeroDelTipo(const QString& p_strTipo, bool& p_booFallo) const {
    std::shared_ptr<clsRegError> objCandidato;
    p_booFallo = !platform::guardedRun(QStringLiteral("Primer Error"), [&] {
        const clsGestorErrores& objGestor = objRequerido(objGestorErrores);
        // Groups already examined are marked here instead of being removed, so colErrores stays
        // unchanged and the search can be repeated.
        std::vector<bool> booDescartado(static_cast<std::size_t>(colErrores.count()), false);
        // Groups of one object and one field, in the order of the choice;
        // the first that holds an error of the type gives its record of
        // lowest error order.
        for (;;) {
            const QString strObjeto = strPrimerObjetoErroneo(booDescartado);
            const QString strCampo = strPrimerCampoErroneo(strObjeto, booDescartado);
            std::vector<int> intGrupo;
            std::shared_ptr<clsRegError> objMejor;
            std::int32_t lngMinimo = 0;
            bool booHayTipo = false;
            for (int i = 1; i <= colErrores.count(); ++i) {
                if (booDescartado[i - 1]) continue;
                const auto& objRegistro = *colErrores.at(i);
                if (objRequerido(objRegistro).strObjeto != strObjeto ||
                    objRequerido(objRegistro->objCampo).strNombre != strCampo)
                    continue;
                intGrupo.push_back(i);
                const clsDefError& objError = objRequerido(objGestor.objDefError(objRegistro->lngCodigo));
                // Compares all records of the group, whatever their type, so the type decides
                // which group is chosen and the error order which record of it. On a tie the
                // earlier record stays.
                if (!objMejor || objError.lngOrden < lngMinimo) {
                    objMejor = objRegistro;
                    lngMinimo = objError.lngOrden;
                }
                // The type as the catalogue's load accepted it: a type the
                // table writes in small letters is the same type.
                if (strNormalizado(objError.strTipo) == p_strTipo) booHayTipo = true;
            }
            if (booHayTipo) {
                objCandidato = objMejor;
                return;
            }
            // With every record marked, both names come back empty and no record matches. Until
            // then each round marks at least one more, so the loop ends.
            if (intGrupo.empty()) return;  // no record left
            // Passes over the whole group so that the next round finds the following one.
            // Searching for GRAVE, if the first object has only an AVISO, its record is marked in
            // round one and the second object's GRAVE is found in round two.
            for (int i : intGrupo) booDescartado[i - 1] = true;
        }
    });
    return objCandidato;
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerError() const {
    bool booFallo = false;
    auto objRegistro = objPrimeroDelTipo(QStringLiteral("GRAVE"), booFallo);
    // A failed search has already shown its own box, and saying that there is no grave error would
    // then be unfounded.
    if (!objRegistro && !booFallo)
        platform::showInformation(QString(), QStringLiteral("No existe ningún error Grave en la lista de errores"));
    return objRegistro;
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso() const {
    // The flag is needed only for the call. Finding no warning shows no box here, so nullptr
    // covers both that case and a failure.
    bool booFallo = false;
    return objPrimeroDelTipo(QStringLiteral("AVISO"), booFallo);
}

}  // namespace errmgr
