/*
 * Carries texts and settings between the screens and their controls, choosing the treatment by a
 * type code. A caller obtains a pointer from booAsignarControl and passes it on, with the code, to
 * the procedures that configure, caption, fill or read the control; no control or value is
 * remembered between calls. A property that ControlAdapter cannot read or set becomes a
 * FalloPantallas exception, which ends the guardedRun step around it. booAsignarControl and
 * InicializarControl compare the code as given, while the other three trim and upper-case it
 * first.
 */
#include "screenmgr/B_Controles.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FalloPantallas.h"

#include <limits>

namespace screenmgr::B_Controles {
namespace {

using platform::ControlAdapter;

// Turns the false of a ControlAdapter setter into an exception, so that a refused property ends
// the guarded step instead of passing unnoticed.
void exigir(bool p_booHecho) {
    if (!p_booHecho) throw FalloPantallas(platform::kErrNoSuchMember);
}

// The reading counterpart of exigir. Presence alone is tested, so a zero, a false or an empty text
// that was really read goes through as a value.
template <typename T>
T leido(const std::optional<T>& p_valor) {
    if (!p_valor) throw FalloPantallas(platform::kErrNoSuchMember);
    return *p_valor;
}

void miembro(QObject* p_Control, const char* p_szMiembro, const QVariant& p_valor) {
    exigir(ControlAdapter::setMember(p_Control, p_szMiembro, p_valor));
}

// Expects a code already trimmed and upper-cased: "textbox" would not match. These types share one
// treatment, their value being the control's text.
bool esTipoValorTexto(const QString& t) {
    return t == QLatin1String("TEXTBOX") || t == QLatin1String("CUSTOM_TEXTBOX") || t == QLatin1String("CUSTOM_SINO");
}

QString strTextoTipoNoTratable(const QString& p_strTipo) {
    return QStringLiteral("Tipo de control no tratable: '") + p_strTipo + QStringLiteral("'");
}

// The first entry of a combo carrying the code, or -1. The code is the
// text read as the runtime's 16-bit integer (halves to even).
int entradaDeCodigo(QObject* p_Combo, const QString& p_strTexto) {
    const auto numero = platform::parseNumber(p_strTexto);
    // Text that is no number is not a failure: the -1 makes AsignarValorControl deselect the combo
    // without a message.
    if (!numero) return -1;
    // A value of 2.5 looks for code 2 and 3.5 for code 4; 40000 lies above 32767 and gives no
    // code.
    const auto codigo =
        platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max());
    // Out of range is an error, unlike unreadable text, so the caller's step ends here, before it
    // selects anything.
    if (!codigo) throw FalloPantallas(platform::kErrOverflow);
    const int total = leido(ControlAdapter::listCount(p_Combo));
    // An entry without readable item data compares unequal to the code and is passed over, so it
    // does not stop the search.
    for (int i = 0; i < total; ++i)
        if (ControlAdapter::itemData(p_Combo, i) == *codigo) return i;
    return -1;
}

}  // namespace

bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, std::int32_t p_lngIndice, const QString& p_strTipo,
                       QObject*& p_Control) {
    // Cleared before the search, so that a failure cannot leave the caller holding the control of
    // an earlier call.
    p_Control = nullptr;
    return platform::guardedRun(QStringLiteral("Asignar control"), [&] {
        if (!p_Form) throw FalloPantallas(platform::kErrObjectRequired);
        // Decided before the search, so name and index play no part for the window itself.
        if (p_strTipo == QLatin1String("FORM")) {
            p_Control = p_Form;
            return;
        }
        // Any negative index is folded into -1, the plain search by name: -7 finds the same
        // control as -1.
        QObject* control = ControlAdapter::find(p_Form, p_strNombre, p_lngIndice < 0 ? -1 : p_lngIndice);
        if (!control) {
            // The first arg fills the lowest marker, %1, although %2 stands earlier in the text,
            // so the name must be supplied before the index.
            throw FalloPantallas(p_lngIndice < 0
                                     ? QStringLiteral("No se encuentra el control '%1' en la ventana.").arg(p_strNombre)
                                     : QStringLiteral("No se encuentra el elemento %2 del control '%1' en la ventana.")
                                           .arg(p_strNombre)
                                           .arg(p_lngIndice));
        }
        p_Control = control;
    });
}

void AsignarDescripcionControl(QObject* p_Control, const QString& p_varTipo, const QString& p_strDescripcion) {
    platform::guardedRun(QStringLiteral("Control: Asignar Descripción"), [&] {
        const QString tipo = platform::upperCase(platform::trimBlanks(p_varTipo));
        // A description offered to a value control is accepted and ignored, without a message.
        if (esTipoValorTexto(tipo) || tipo == QLatin1String("COMBO")) return;
        static const QStringList conTitulo = {
            QStringLiteral("LABEL"), QStringLiteral("CHECK"), QStringLiteral("OPTION"), QStringLiteral("FORM"),
            QStringLiteral("BOTON"), QStringLiteral("FRAME"), QStringLiteral("MENU")};
        if (conTitulo.contains(tipo)) {
            exigir(ControlAdapter::setCaption(p_Control, p_strDescripcion));
            return;
        }
        // An unknown code is shown directly rather than thrown, and quoted as the caller wrote it,
        // before trimming and upper-casing.
        platform::showInformation(QStringLiteral("Asignar Descripcion"),
                                  QStringLiteral("No se encuentra el tipo de control '") + p_varTipo +
                                      QStringLiteral("' del control '") + ControlAdapter::name(p_Control) +
                                      QStringLiteral("'"));
    });
}

void RecuperarValorControl(QObject* p_Control, const QString& p_strTipo, QString& p_strValor) {
    // Cleared outside the guarded step, so a failed read, an unknown type or a combo without
    // selection gives "" and not the caller's former text.
    p_strValor.clear();
    platform::guardedRun(QStringLiteral("Control: Recuperar valor"), [&] {
        const QString tipo = platform::upperCase(platform::trimBlanks(p_strTipo));
        if (esTipoValorTexto(tipo)) {
            // Blanks are trimmed on reading but not on writing: " A " put in by
            // AsignarValorControl comes back as "A".
            p_strValor = platform::trimBlanks(leido(ControlAdapter::text(p_Control)));
        } else if (tipo == QLatin1String("COMBO")) {
            const int indice = leido(ControlAdapter::listIndex(p_Control));
            // The result is the selected entry's code, not its position or visible text: code 12
            // in the first row gives "12".
            if (indice != -1) p_strValor = QString::number(leido(ControlAdapter::itemData(p_Control, indice)));
        } else if (tipo == QLatin1String("CHECK")) {
            // Compared with 1 and not merely with zero, so a check box whose value is 2 reads as
            // "N".
            p_strValor =
                leido(ControlAdapter::value(p_Control)).toInt() == 1 ? QStringLiteral("S") : QStringLiteral("N");
        } else if (tipo == QLatin1String("OPTION")) {
            p_strValor = leido(ControlAdapter::value(p_Control)).toBool() ? QStringLiteral("S") : QStringLiteral("N");
        } else if (tipo == QLatin1String("LABEL")) {
            p_strValor = platform::trimBlanks(leido(ControlAdapter::caption(p_Control)));
        } else {
            platform::showInformation(QStringLiteral("Recuperar Valor"), strTextoTipoNoTratable(p_strTipo));
        }
    });
}

void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strValor) {
    const QString tipo = platform::upperCase(platform::trimBlanks(p_strTipo));
    // Stays true if the combo branch is left by an exception; it lives outside the guarded step so
    // that it can be tested afterwards.
    bool booLimpiarCombo = false;
    platform::guardedRun(QStringLiteral("Control: Asignar Valor"), [&] {
        if (esTipoValorTexto(tipo)) {
            exigir(ControlAdapter::setText(p_Control, p_strValor));
        } else if (tipo == QLatin1String("COMBO")) {
            // Raised before the code is looked up and lowered once the selection has been
            // accepted. With the text "40000" the overflow skips the lowering, and the combo is
            // cleared at the end.
            booLimpiarCombo = true;
            const int entrada = platform::isBlankText(p_strValor) ? -1 : entradaDeCodigo(p_Control, p_strValor);
            exigir(ControlAdapter::setListIndex(p_Control, entrada));
            booLimpiarCombo = false;
        } else if (tipo == QLatin1String("CHECK")) {
            // A check box is set by "S" alone, whereas the option button below is set by whatever
            // is not "N". An empty text therefore clears the first and turns on the second.
            exigir(ControlAdapter::setValue(
                p_Control, platform::upperCase(platform::trimBlanks(p_strValor)) == QLatin1String("S") ? 1 : 0));
        } else if (tipo == QLatin1String("OPTION")) {
            exigir(ControlAdapter::setValue(
                p_Control, platform::upperCase(platform::trimBlanks(p_strValor)) != QLatin1String("N")));
        } else if (tipo == QLatin1String("LABEL")) {
            exigir(ControlAdapter::setCaption(p_Control, p_strValor));
        } else {
            platform::showInformation(QStringLiteral("Asignar Valor"), strTextoTipoNoTratable(p_strTipo));
        }
    });
    // A code that cannot be read leaves no earlier choice on show either.
    if (booLimpiarCombo) platform::guardedRunSilent([&] { ControlAdapter::setListIndex(p_Control, -1); });
}

// Each property is set in a guarded step of its own, so one that the control refuses does not hold
// back those after it. A code in lower case matches neither text box and receives just the
// tooltip.
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const QString& p_strToolTip, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos) {
    const QString titulo = QStringLiteral("Inicializar Control");
    const bool booCaja = p_strTipo == QLatin1String("CUSTOM_TEXTBOX");
    const bool booTexto = p_strTipo == QLatin1String("TEXTBOX");
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };

    if (booTexto) paso([&] { exigir(ControlAdapter::setMaxLength(p_Control, p_lngLongitud)); });
    if (booCaja) paso([&] { miembro(p_Control, "lngMaxLength", p_lngLongitud); });

    const QString alineacion = platform::upperCase(platform::trimBlanks(p_strAlineacion));
    // Worked out for whatever type is given but applied further down to the two text boxes alone.
    // " der " gives 1, "CEN" gives 2, and an empty or unknown text gives 0.
    const int intAlineacion = alineacion == QLatin1String("DER") ? 1 : alineacion == QLatin1String("CEN") ? 2 : 0;

    if (booCaja) {
        paso([&] { miembro(p_Control, "strFormato", p_strFormatoGenerico); });
        paso([&] { miembro(p_Control, "booSigno", p_booSigno); });
        paso([&] { miembro(p_Control, "booMayusculas", p_booMayusculas); });
        paso([&] { miembro(p_Control, "lngDecimales", p_lngDecimales); });
        paso([&] { miembro(p_Control, "lngNumeroMaximoDigitos", p_lngNumeroMaximoDigitos); });
    }

    paso([&] {
        // These two types take the tooltip through a member of their own, so they return before
        // the window test and the general setter.
        if (booCaja || p_strTipo == QLatin1String("CUSTOM_SINO")) {
            miembro(p_Control, "strToolTipText", p_strToolTip);
            return;
        }
        // A window has no tooltip of its own in the toolkit.
        const auto* ventana = qobject_cast<const QWidget*>(p_Control);
        // Throwing makes a tooltip for a window a reported failure of this step. A control that is
        // not a QWidget gives a null cast and goes on to the general setter.
        if (ventana && ventana->isWindow()) throw FalloPantallas(platform::kErrNoSuchMember);
        exigir(ControlAdapter::setToolTipText(p_Control, p_strToolTip));
    });

    if (booCaja) paso([&] { miembro(p_Control, "intAlineacion", intAlineacion); });
    if (booTexto) paso([&] { exigir(ControlAdapter::setAlignment(p_Control, intAlineacion)); });

    // The character rules travel as six separate members; if one is refused, the other five are
    // still attempted.
    if (booCaja) {
        paso([&] { miembro(p_Control, "booCualquierCaracter", p_booCualquierCaracter); });
        paso([&] { miembro(p_Control, "booAlfabeticos", p_booAlfabeticos); });
        paso([&] { miembro(p_Control, "booDigitos", p_booDigitos); });
        paso([&] { miembro(p_Control, "booEspacios", p_booEspacios); });
        paso([&] { miembro(p_Control, "strOtrosCaracteres", p_strOtrosCaracteres); });
        paso([&] { miembro(p_Control, "strProhibidos", p_strProhibidos); });
    }
}

}  // namespace screenmgr::B_Controles
