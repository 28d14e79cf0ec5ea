#pragma once
// The checks of the declarant entry window's boxes, without the window: what
// leaving one box corrects in the texts of the boxes, and what it asks of
// the window besides (a message, the focus back, the description box
// enabled or disabled). It shows nothing itself. The window hands in its box texts and its two
// flags, applies what comes back, and refreshes; a test hands in texts
// alone.
//
// A check never refuses to let the user go: a value that does not pass is
// emptied or replaced. A step that fails (a missing list, a database that
// cannot be read) is passed over as if the value had not been found.
//
// The municipality pick list is built here too: the municipalities of one
// province, by its code, in Spanish order.

#include "storemgr/TiposAlmacen.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace formval {
class clsGesVal560;
}
namespace platform {
class Database;
}

namespace retdesk {

struct ServiciosPrograma;

// The numeric value of a text, as the declarant window means it: the number
// the text begins with (blanks ignored, a sign and a decimal point allowed),
// 0 when it begins with none; written as text without leading or trailing
// zeros ("12B" is "12", "" and "000" are "0").
QString strValorNumerico(const QString& p_strTexto);
bool booValorNumericoCero(const QString& p_strTexto);

class clsRevisionDeclarante {
public:
    static constexpr int kCajas = 20;
    using Cajas = std::array<QString, kCajas>;

    // What a check asks of the window beyond the texts.
    struct Peticiones {
        // The description box (bound to "ACT_PRAL") enabled or disabled.
        std::optional<bool> booDescripcionHabilitada;
        // The focus back into the box that was left.
        bool booEnfocar = false;
        // A text for the user, shown by the window in an information box
        // with the program's title before it applies the texts (empty:
        // none).
        QString strAviso;
    };

    // The code lists, the validator and the messages are borrowed from
    // p_Servicios; the working database answers whether a tax id is held,
    // and may be null (no lookup then).
    clsRevisionDeclarante(const ServiciosPrograma& p_Servicios, platform::Database* p_BDTrabajo, QString p_strIdioma);

    // The check of box p_intCaja. p_booCambiado is the window's "some text
    // changed since the last refresh", set here by every text a check
    // changes; p_booNifCambiado is cleared by the tax-id check.
    Peticiones Revisar(int p_intCaja, Cajas& p_Cajas, bool& p_booCambiado, bool& p_booNifCambiado) const;

    // The municipalities of the province of that code, keyed "K_" and their
    // three-digit code, in Spanish order of their names in the language.
    // False when the reference database holds none for it or cannot be read.
    static bool booListaMunicipios(platform::Database& p_BDReferencia, std::int32_t p_lngProvincia,
                                   const QString& p_strIdioma, storemgr::ListaCodigos& p_Lista);

    // The code of a province name (retdesk::lngCodigoProvincia); 0 also
    // when the list or the validator is missing.
    std::int32_t lngCodigoProvincia(const QString& p_strProvincia) const;

private:
    const storemgr::ListaCodigos& lista(const QString& p_strNombre) const;
    formval::clsGesVal560& validador() const;
    bool booExisteNif(const QString& p_strNif) const;

    const ServiciosPrograma& m_Servicios;
    platform::Database* m_BDTrabajo;
    QString m_strIdioma;
};

}  // namespace retdesk
