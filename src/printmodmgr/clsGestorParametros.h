#pragma once
// The parameters of a print-module run. Which parameters exist, where each
// is found in an INI file, whether it is mandatory, whether it is a number
// or a text, its default and how the parameter dialog asks for it are data:
// the configuration file "PAR_ENTRADA.TXT" (see TiposParametros.h for its
// nine items). The values come from the parameter file the main program
// writes for every run, or, when the print module is started without one,
// from the parameter dialog's own INI file.

#include "printmodmgr/TiposParametros.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace printmodmgr {

class frmCargarParametros;

class clsGestorParametros {
public:
    // The INI file the values were last read from; empty until then.
    QString strFicheroParametros() const { return m_strFicheroParametros; }
    void strFicheroParametros(const QString& p_strFichero) {
        m_strFicheroParametros = p_strFichero;
        m_booKvo.reset();
    }

    // The value converted to a 32-bit integer; 0 after the box
    // "lngParametro" when it does not convert (an empty value included).
    std::int32_t lngParametro(const QString& p_strNombre) const;
    // Replaces the value held under the name (it moves to the end of the
    // order); a name that held none shows "Establecer valor Parámetro" and
    // the value is added all the same.
    void strParametro(const QString& p_strNombre, const QString& p_strValor);
    // The value held under the name, compared without regard to case; "KVO"
    // answers "S" or "N" from the parameter file itself. A name without
    // value shows the box "strParametro" and gives the empty text.
    QString strParametro(const QString& p_strNombre) const;
    // Whether the parameter file's section "Parametros" holds "KVO" = "S".
    // The file is read once for each file named: it is written before the
    // run and never changes during it, and every return asks.
    bool BooKvo() const;
    // The value of the first row whose order number is p_intContador; the
    // empty text when none has it.
    QString strParametroCont(std::int16_t p_intContador) const;

    // Replaces the configuration table with the rows of the file.
    bool booCargar_FicConfiguracion(const QString& p_strFichero);
    // Reads every configured value from p_strFichero or, when it is empty,
    // through the parameter dialog (p_booAceptado: whether the user
    // accepted it; the values are read either way). A named parameter file
    // that does not exist or cannot be read fails the load.
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado);
    // Tests the values in configuration order; false at the first that
    // fails, with the reason in p_strError.
    bool booValidarParametros(QString& p_strError) const;

    // How the dialog is shown once its rows are built: modally unless
    // replaced (the tests drive it themselves).
    std::function<void(frmCargarParametros&)> MostrarDialogo;

    const TablaConfiguracion& colConfiguracion() const { return m_colConfiguracion; }

private:
    TablaConfiguracion m_colConfiguracion;
    platform::Collection<QString> m_colValores;
    QString m_strFicheroParametros;
    mutable std::optional<bool> m_booKvo;  // of m_strFicheroParametros, once read
};

}  // namespace printmodmgr
