#pragma once
// Access to the controls of a window by the control type codes of the
// screen tables ("TIPOCONTROL"): finding a control by name and index,
// setting its caption, reading its value as text, writing a text into it
// and configuring it from a display format.
//
// Type codes: "TEXTBOX", "CUSTOM_TEXTBOX" (the formatted text box),
// "CUSTOM_SINO", "COMBO" (entries carry numeric codes in ItemData),
// "CHECK", "OPTION", "LABEL", "FORM" (the window itself), "BOTON",
// "FRAME", "MENU". Controls are reached through platform::ControlAdapter.
//
// Every procedure shows a failing step in an information box and goes on
// with its next step; nothing is thrown.

#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace screenmgr::B_Controles {

// The control of that name (index below 0) or the element of that index of
// the control array of that name; the window itself for the type "FORM"
// (compared exactly). False after the "Asignar control" box when there is
// none.
bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, std::int32_t p_lngIndice, const QString& p_strTipo,
                       QObject*& p_Control);

// Labels, check boxes, option buttons, windows, buttons, frames and menu
// entries take the text as caption; value controls take none.
void AsignarDescripcionControl(QObject* p_Control, const QString& p_varTipo, const QString& p_strDescripcion);

// The control's value as screen text: the text trimmed, a combo's selected
// code ("" with no selection), "S"/"N" of a check box or option button, a
// label's caption trimmed.
void RecuperarValorControl(QObject* p_Control, const QString& p_strTipo, QString& p_strValor);

// Writes a screen text into the control. A combo selects the entry whose
// code is the text read as a number, and shows no entry when the text is
// empty or no entry carries that code, so that a value never shows the
// previous record's choice.
void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strValor);

// Configures the control from a format: lengths, the formatted text box's
// format members and character classes, tooltip and alignment ("DER"
// right, "CEN" centre, anything else left). Type codes compared exactly.
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const QString& p_strToolTip, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos);

}  // namespace screenmgr::B_Controles
