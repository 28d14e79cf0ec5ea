#pragma once
// The run driver of the print module. It owns the run's services, sets
// them up from the print module's definition files in a fixed order, reads
// the parameters (the parameter file named on the command line, or the
// parameter dialog when there is none), checks the data file, keeps
// last-run copies of the parameter, data and error files in the print
// module folder, and reads the data file return by return, handing each
// return to its own per-return processor (clsMI560) and writing every
// finding of the run to the error file at the end.
//
// The caller learns the outcome from the error file only: a run that
// reaches the data file always leaves one, whose last entry is "209"
// (nothing failed) or "210". Every way the run can fail also leaves a
// grave ("GRV") entry, so that the error file of a failed run can never be
// read as a success. A set-up failure, a cancelled dialog or a missing
// data file leave no error file.

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/EtapasMI560.h"
#include "printmod/TiposPRN.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {
class clsProcesadorFicheros;
}
namespace markupmgr {
class clsGestor_XML;
}
namespace objmgr {
class clsgestorObjetos;
}
namespace printmodmgr {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
class clsInterfazAlmac;
}  // namespace printmodmgr
namespace printproc {
class ClsProcesadorImpresion;
}
namespace progressmgr {
class clsGestorProgreso;
}

namespace printmod {

// How a run ended, and the exit status of the program.
enum class ResultadoEjecucion : int {
    // The run reached its end and its error file is complete.
    FicheroErroresEscrito = 0,
    FalloInicializacion = 1,
    DialogoCancelado = 2,
    SinFicheroDatos = 3,
    // The loop ran but the error file could not be written whole.
    FicheroErroresIncompleto = 4,
};

class clsMain {
public:
    // p_strLineaComandos: the command tail, the parameter file's path
    // (empty: the parameter dialog). p_strCarpetaModulo: the print module
    // folder, holding "_PRN", "_WMF" and the last-run copies.
    // p_Etapas: the stages after loading (when null, EtapasImpresion over
    // EtapasMI560Reglas: validation and computed values, then barcode,
    // printing and the internet file).
    clsMain(const QString& p_strLineaComandos, const QString& p_strCarpetaModulo,
            std::unique_ptr<EtapasMI560> p_Etapas = nullptr, const VersionPrograma& p_Version = versionPrograma());
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The whole run. Always false: the answer is the error file.
    bool booRealizarDeclaraciones(progressmgr::clsGestorProgreso& p_GestorProgreso);
    // How the last run ended.
    ResultadoEjecucion Resultado() const { return m_Resultado; }

    // The services, for those who drive a run by hand (tests).
    printmodmgr::clsGestorParametros& objParametros() { return *m_objParametros; }
    printproc::ClsProcesadorImpresion& objImpresion() { return *m_objImpresion; }
    bool booContinuar() const { return m_booContinuar; }

private:
    bool booInicializarAplicacion();
    bool booComprobarFicheroDatos();
    bool booLeerFicheroDatos(progressmgr::clsGestorProgreso& p_GestorProgreso);
    // The reading's state and its steps (clsMainLectura.cpp).
    struct LecturaDatos;
    bool booTratarDeclaracion(ColeccionRegistros& p_colLineas, ConjuntoObjetos& p_colDatosDeclaracion,
                              ColeccionErrores& p_colErrores, progressmgr::clsGestorProgreso& p_GestorProgreso);

    // A processor lent every service of the run.
    void PrepararProceso(class clsMI560& p_Proceso, progressmgr::clsGestorProgreso* p_GestorProgreso);
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    QString strRutaModulo(const QString& p_strNombre) const;
    QString strTituloAplicacion() const;
    bool booAgregarEntrada(ColeccionErrores& p_colErrores, const QString& p_strCodigo, const QString& p_strTipo,
                           const QString& p_strDescripcion, const QString& p_strReferencia);

    // The services, created in this order.
    std::unique_ptr<printmodmgr::clsGestorParametros> m_objParametros;
    std::unique_ptr<filemgr::clsProcesadorFicheros> m_objFicherosEntrada;
    std::unique_ptr<printproc::ClsProcesadorImpresion> m_objImpresion;
    std::unique_ptr<printmodmgr::clsInterfazAlmac> m_objAlmacen;
    std::unique_ptr<objmgr::clsgestorObjetos> m_objObjetos;
    std::unique_ptr<printmodmgr::ClsGestorErrores> m_objErrores;
    std::unique_ptr<filemgr::clsProcesadorFicheros> m_objFicherosPDF;
    std::unique_ptr<markupmgr::clsGestor_XML> m_objXML;
    std::unique_ptr<printmodmgr::clsGestorMensajes> m_objMensajes;
    bool m_booContinuar = true;

    std::unique_ptr<EtapasMI560> m_objEtapas;
    VersionPrograma m_Version;
    QString m_strLineaComandos;
    QString m_strCarpetaModulo;
    QString m_strFicheroDatos;
    std::int16_t m_intContadorDeclaraciones = 0;
    ResultadoEjecucion m_Resultado = ResultadoEjecucion::FalloInicializacion;
};

}  // namespace printmod
