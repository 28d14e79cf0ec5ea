#pragma once
// A window as it is drawn: rendered offscreen to a PNG in the test's binary
// folder ("capturas/"), every caption checked to fit its control.

#include "common/testing/RevisionVentanas.h"

namespace retdesk_tests {

// Shows the window, waits until it is drawn, saves it as <name>.png and
// checks its captions fit. (Some callers show a child in a language the
// main window's menus are not in, so access keys are not checked here.)
inline void capturar(QWidget& p_Ventana, const QString& p_strNombre, const QStringList& p_colExcepciones = {}) {
    testsupport::capturarVentana(p_Ventana, QStringLiteral("capturas"), p_strNombre, p_colExcepciones);
}

}  // namespace retdesk_tests
