#pragma once
// The filing facade: the public class of the filing library and the only
// one the main program creates. One facade stands for one filing
// configuration ("PRESENTACION" unless named otherwise):
//   - it loads the configuration from the reference database: the message
//     table of the filing windows, the query columns, the filter combos and
//     the initial order, and restores the user's order and filter values
//     from the settings file; it keeps a connection of its own to the
//     working database;
//   - it builds the selection query over the list query of the returns
//     (strConsulta, "LST03" for the main program) and keeps its rows;
//   - it opens the selection window and waits, events running, until the
//     window closes.
//
// Calling order of the main program:
//     clsGesPresentacion ges;
//     ges.strIdioma = ...; ges.strBD = <working database>; ges.strCaption = ...;
//     ges.strConsulta = "LST03"; ges.strFicConfiguracion = <program INI>;
//     ges.booHabilitarFormaPago = true; ges.objPresentacion = &host;
//     if (ges.booCargarConfiguracion(<reference database>)) ges.booMostrarPantallaSeleccion();
//     ges.Cerrar();
//
// Settings file (strFicConfiguracion), N = strNombre:
//   ["Gestion de Presentaciones - N"] "Numero Campos Ordenacion", "Campo
//   Ordenacion 1"...: the order by column names; "Numero Campos": the
//   number of sections ["N - Campo 1"]... each with "Nombre" and "Valor
//   Seleccion". They are written only by a facade whose configuration
//   loaded, so a facade that failed to load, or was never loaded, leaves
//   what the user saved as it was.
//
// Names that reach SQL (the tables of the configuration, the list query,
// its columns) are written between brackets, and a column must be one the
// list query has; filter values are quoted texts or plain numbers. A filter
// value counts only on a column that a filter combo shows.

#include "common/FuncColecciones.h"
#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Collection.h"
#include "common/platform/Database.h"
#include "filingmgr/F_AVANCE.h"
#include "filingmgr/F_AVISOFORMAPAGO.h"
#include "filingmgr/F_CAMBIARFP.h"
#include "filingmgr/F_IMPRESORA.h"
#include "filingmgr/ResultadoModuloImpresion.h"
#include "filingmgr/clsArbolErrores.h"
#include "filingmgr/clsGesMSG.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace filingmgr {

class F_SELECCION;
class InterfazGrabarDatosBanco;
class InterfazPresentacion;
class clsCampoConsulta;
class clsComboConsulta;

class clsGesPresentacion {
public:
    using ColeccionCampos = platform::Collection<std::shared_ptr<clsCampoConsulta>>;
    using ColeccionCombos = platform::Collection<std::shared_ptr<clsComboConsulta>>;

    clsGesPresentacion();
    ~clsGesPresentacion();
    clsGesPresentacion(const clsGesPresentacion&) = delete;
    clsGesPresentacion& operator=(const clsGesPresentacion&) = delete;

    QString strNombre = QStringLiteral("PRESENTACION");
    QString strIdioma = QStringLiteral("C");  // "C" Castellano, anything else Euskera
    QString strCaption;                       // caption of the selection window
    QString strBD;                            // the working database
    platform::Database dtbW;                  // the facade's own connection to it
    QString strConsulta;                      // the list query of the returns
    bool booExclusivo = false;
    // The settings file; by default "filingmgr.INI" in the main folder.
    QString strFicConfiguracion;
    InterfazPresentacion* objPresentacion = nullptr;  // the filing host (not owned)
    bool booHabilitarFormaPago = false;
    bool booHabilitarInternet = true;
    InterfazGrabarDatosBanco* objGrabDatosBanco = nullptr;  // not owned
    QString strModelo;
    ColeccionCampos colCampos;                             // in "ORDEN" order, keyed by strNombre
    ColeccionCombos colCombos;                             // in "ORDEN" order, keyed by strNombre
    FuncColecciones::ColeccionRegistros colDeclaraciones;  // the last selection, one row per return
    ColeccionCampos colOrden;                              // the order, major column first: columns of colCampos
    // The dialogs of a run, driven by the filing host (services below).
    std::unique_ptr<F_IMPRESORA> frmImpresora = std::make_unique<F_IMPRESORA>();
    std::unique_ptr<F_AVANCE> frmAvance = std::make_unique<F_AVANCE>();
    QPointer<F_SELECCION> frmSeleccion;  // the selection window while it is open
    std::unique_ptr<F_AVISOFORMAPAGO> frmAvisoCartaPago = std::make_unique<F_AVISOFORMAPAGO>();
    std::unique_ptr<F_CAMBIARFP> frmCambiarFP = std::make_unique<F_CAMBIARFP>();
    clsGesMSG objGestorMensajes;
    clsArbolErrores objArbolErrores;

    // Saves the settings (only after a configuration that loaded) and
    // releases everything; a second call saves nothing.
    void Cerrar();
    // Loads the configuration from the reference database p_strBDL and
    // opens the working database; true when nothing failed.
    bool booCargarConfiguracion(const QString& p_strBDL);
    // The selection query, its filter values bound; an empty text on
    // failure (a box said why).
    SentenciaSQL strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    // Runs the selection query into colDeclaraciones; amounts ("IMPORTE")
    // in their screen form. A failed run leaves no rows.
    bool booCargarDeclaraciones();
    // Opens the selection window and returns when it has closed.
    bool booMostrarPantallaSeleccion();
    // The descriptions of the order's columns joined by ", ".
    QString strListaOrdenacion() const;
    // True when fewer than two rows, or every row's value under p_strCampo
    // (trimmed, upper-case) equals the first row's.
    bool booComprobarCampoComun(const QString& p_strCampo,
                                const FuncColecciones::ColeccionRegistros& p_colDeclaraciones) const;

    // Services to the filing host (clsGesPresentacionServicios.cpp).
    // The progress window, titled "M_TRANSMISION", shown modeless.
    void MostrarFormularioAvance();
    // The options dialog, modal.
    void MostrarFormularioImpresion();
    // The payment-method notice, modal, with p_Formulario hidden meanwhile.
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    // The change of payment method, modal.
    void MostrarFormularioCambiarFP();
    // The counts of returns paid by direct debit and by payment document in
    // one OK/Cancel box ("M_MENTITULO"); Cancel sets p_booCancelado.
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    // Message p_strMensaje in a box titled "M_MENTITULO2".
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);
    // Starts the print module with the command line (its path, a blank, the
    // parameter file) and waits, events running, until it ends. True only
    // when it started and exited 0; otherwise a box says what happened.
    // With the error file, true only when that file is complete and holds
    // no grave entry; a file with one is shown in the viewer.
    bool booLlamarModuloImpresion(const QString& p_strComando);
    bool booLlamarModuloImpresion(const QString& p_strComando, const QString& p_strFicheroErrores);
    // The same run, given as its argument vector, judged without any box.
    ResultadoModuloImpresion objEjecutarModuloImpresion(const QStringList& p_colComando,
                                                        const QString& p_strFicheroErrores) const;
    // A command line as an argument vector (see the .cpp for the rule).
    static QStringList colDividirComando(const QString& p_strComando);
    // The file in the text viewer, modal.
    void booMostrarFichero(const QString& p_strFichero);
    // After a run whose documents the "PDF" printer wrote: where they are,
    // in a box that offers to open the folder.
    void MostrarDocumentos(const ResultadoModuloImpresion& p_Resultado) const;
    // Brings the selection window back to the front.
    void booActivarFormularioSeleccion();
    // The full path of the proposed internet filing file ("" when no name is
    // free, after a box).
    QString strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                     const QString& p_strNif, const QString& p_strModelo,
                                     const QString& p_strRuta) const;
    void ActivarFormularioSeleccion();
    // The internet-service prompt; true when the user accepted and the page
    // was opened.
    bool booMostrarConexionTramigune();

    // For the library's own classes: a column's name in SQL (bracketed; it
    // must be a column of the list query) and the list query's name; both
    // raise the library's failure otherwise. The collation that orders
    // names the Spanish way, as an ORDER BY term's suffix.
    QString strNombreCampoSQL(const clsCampoConsulta& p_objCampo) const;
    QString strNombreConsultaSQL() const;
    static QString strOrdenEspanol();
    // The settings file a facade uses unless told otherwise.
    static QString strFicheroConfiguracionBiblioteca();

private:
    bool booCargarCampos(platform::Database& p_Dtb);
    bool booCargarCombos(platform::Database& p_Dtb);
    void CargarOrdenacionInicial();
    // The SQL names of the columns joined by ",", each followed by
    // p_strSufijo; p_booCorrecto false after a failure (its box shown).
    QString strListaCampos(const ColeccionCampos& p_colCampos, const QString& p_strSufijo, bool& p_booCorrecto);
    // " WHERE [A]=? AND ..." of the filters the window shows, their values
    // appended to p_Valores.
    QString strClausulaWhere(bool& p_booCorrecto, platform::SqlParameters& p_Valores);
    // Reads the list query's columns from the working database.
    void ComprobarConsulta();

    QPointer<F_SELECCION> frmSeleccionActiva;
    // Texts of the internet-service prompt, read with the configuration.
    QString strMensajePregunta;
    QString strMensajeCheck;
    QString strMensajeAviso;

    bool m_booColecciones = true;            // until Cerrar releases them
    bool m_booConfiguracionCargada = false;  // the last load succeeded
    bool m_booMostrando = false;             // the selection window's wait runs
    QStringList m_lstCamposConsulta;         // the list query's columns; empty until read
};

}  // namespace filingmgr
