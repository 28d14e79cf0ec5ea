#include "retdesk/modMain.h"

#include "retdesk/ArchivosTrabajo.h"
#include "retdesk/ClsConfInstalacion.h"
#include "retdesk/ClsConversionBD.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/Mdi.h"
#include "retdesk/clsInstalacion.h"
#include "retdesk/modProcedimientos.h"

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "common/B_Utilidades_Comun.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/QtTranslations.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/UserInterfaceThread.h"
#include "screenmgr/F_INICIO.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace retdesk {

namespace {

ImportadorPrimeraVez& importadorPrimeraVez() {
    static ImportadorPrimeraVez fn;
    return fn;
}

// "A folder followed by a text": the two put together as they are.
QString strSeguido(const QString& p_strCarpeta, const QString& p_strTexto) {
    return platform::toSlashes(p_strCarpeta + p_strTexto);
}

// "A folder joined with a name": exactly one separator between them.
QString strUnido(const QString& p_strCarpeta, const QString& p_strNombre) {
    return BFG_FIC::strComponerRuta(p_strCarpeta, p_strNombre);
}

// Releases one shared object, whatever its release does.
template <typename Puntero>
void Soltar(Puntero& p_Objeto) {
    platform::guardedRunSilent([&] { p_Objeto.reset(); });
}

// Takes from the style what the main window's menu bar asks it for when it
// is made: the pictures of its extension button, whose reading loads the
// picture format plug-ins. Done while the loading steps run, the main
// window finds them loaded. Nothing is shown; a failure is ignored.
void PrepararVentanaPrincipal() {
    platform::guardedRunSilent([] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    });
}

// Runs the collected loading steps, in order, on a thread of their own,
// while this thread shows the start screen (when there is one to show) and
// then serves the steps' progress texts and boxes. A failure to show it is
// a failure of Main's, known once the steps have run.
void CargarMostrandoInicio(const std::vector<std::function<void()>>& p_colPasos, screenmgr::F_INICIO* p_frmInicio,
                           const QString& p_strTitulo, bool& p_booFallo) {
    bool booMostrada = true;
    platform::runBesideUserInterface(
        [&] {
            for (const auto& p : p_colPasos) p();
        },
        [&] {
            if (!p_frmInicio) return;
            booMostrada = platform::guardedRun(p_strTitulo, [&] { p_frmInicio->show(); });
            // Left to the events, behind the start screen's show.
            QTimer::singleShot(0, qApp, &PrepararVentanaPrincipal);
        });
    if (!booMostrada) p_booFallo = true;
}

}  // namespace

QString strNombreEjecutable() {
    if (!QCoreApplication::instance()) return QStringLiteral("retdesk");
    const QString nombre = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return nombre.isEmpty() ? QStringLiteral("retdesk") : nombre;
}

QString strFicheroINIPrograma() {
    return strUnido(platform::mainFolder(), strNombreEjecutable() + QStringLiteral(".INI"));
}

void InstalarTraduccionesQt(const QString& p_strIdioma) {
    platform::guardedRunSilent([&] { platform::installQtTranslationsForLanguage(p_strIdioma); });
}

void EstablecerImportadorPrimeraVez(ImportadorPrimeraVez p_fnImportador) {
    importadorPrimeraVez() = std::move(p_fnImportador);
}

bool booCompletarInstalacionArchivos(const ServiciosPrograma& p_Servicios) {
    return platform::guardedStep(QStringLiteral("Completar Instalación"), false, [&] {
        auto objInstalacion = std::make_unique<clsInstalacion>();
        objInstalacion->strFicheroINI = strFicheroINIPrograma();
        objInstalacion->strCarpetaTrabajo = p_Servicios.gstrCarpetaTrabajo;
        const bool booCompleta = objInstalacion->booCompletarInstalacion();
        objInstalacion.reset();
        return booCompleta;
    });
}

namespace {

// Main's run, one member a step in the order they run. Everything a step
// leaves for the later ones is a member: the loading steps run after the
// member that collected them has returned.
class Arranque {
public:
    explicit Arranque(ServiciosPrograma& p_Servicios)
        : m_Servicios(p_Servicios),
          m_strPrincipal(platform::mainFolder()),
          m_strFicheroINI(strFicheroINIPrograma()) {}

    void Ejecutar() {
        PrepararFuentesAntes();
        LeerListasAntes();
        LeerIdioma();
        CompletarInstalacion();
        LanzarHerramienta();
        ActualizarPlantilla();
        CompletarListaArchivos();
        PrepararPantallaInicio();
        CargarConPantallaInicio();
        EsperarHerramienta();
        ImportarPrimeraVez();
        MarcarPrimeraVez();
        CerrarPantallaInicio();
        Concluir();
    }

private:
    // One action of Main: an unexpected failure is shown under "Main" and
    // sets the flag; the following actions then see it.
    void accion(const std::function<void()>& p_Accion) {
        if (!platform::guardedRun(m_strTitulo, p_Accion)) m_booFallo = true;
    }
    // An action that runs only while nothing has failed. The loading steps
    // need no window: while m_colCarga is set they are collected, to run
    // later in order on a thread of their own (CargarMostrandoInicio).
    void paso(std::function<void()> p_Accion) {
        if (m_colCarga)
            m_colCarga->push_back([this, p_Accion = std::move(p_Accion)] {
                if (!m_booFallo) accion(p_Accion);
            });
        else if (!m_booFallo)
            accion(p_Accion);
    }
    // The start screen is the user-interface thread's, whichever thread
    // the step runs on.
    void progreso(const QString& p_strTexto) {
        if (m_frmInicio)
            platform::postToUserInterface(
                [objInicio = m_frmInicio.get(), p_strTexto] { objInicio->strMensaje(p_strTexto); });
    }

    // The fonts' set-up (the font database, the faces, the letters the
    // start screen shows) is the longest part of the start screen's first
    // paint: it runs on a thread of its own while the steps up to that
    // show run.
    void PrepararFuentesAntes() {
        platform::guardedRunSilent([&] {
            m_FuentesAntes = std::make_unique<platform::BackgroundWork>([] {
                screenmgr::F_INICIO::PrepararFuentes();
                return true;
            });
        });
    }

    // The code lists are the longest read of the loading, and they need
    // nothing of what comes before them but the reference database: they
    // are read on a thread of their own, over a connection of their own,
    // while the start-up goes on, and step 13 takes them when the read
    // asked nothing. A read that failed or asked anything is done again in
    // its turn, where its boxes are shown.
    void LeerListasAntes() {
        const QString strBDReferencia = strSeguido(m_strPrincipal, QStringLiteral("\\TD560R04.MDB"));
        platform::guardedRunSilent([&] {
            m_ListasAntes = std::make_unique<platform::BackgroundWork>([this, strBDReferencia] {
                m_ListasLeidas = colListasLeidasAntes(strBDReferencia);
                return m_ListasLeidas != nullptr;
            });
        });
    }

    // 1. Language.
    void LeerIdioma() {
        accion([this] {
            m_strIdioma = B_Utilidades_Comun::strLeerINI(m_strPrincipal, strNombreEjecutable() + QStringLiteral(".INI"),
                                                         QStringLiteral("Opciones"), QStringLiteral("Idioma"),
                                                         QStringLiteral("C"));
        });
    }

    // 2. Installation, whatever came before.
    void CompletarInstalacion() {
        accion([this] {
            auto objConfiguracion = std::make_unique<ClsConfInstalacion>();
            objConfiguracion->AgregarArchivosRed(strUnido(m_strPrincipal, QStringLiteral("TD560W04.mdb")));
            objConfiguracion->AgregarArchivosRed(strUnido(m_strPrincipal, QStringLiteral("QX56004_RED.mdb")));
            objConfiguracion->StrFicheroINI = m_strFicheroINI;
            if (!objConfiguracion->booCompletarInstalacion()) m_booFallo = true;
            m_booPrimeraVez = objConfiguracion->booPrimeraVez();
            m_booPrimerPuesto = objConfiguracion->booPrimerPuesto();
            m_Servicios.gstrCarpetaTrabajo = objConfiguracion->strCarpetaTrabajo().toString();
            // From here on every file with taxpayers' data gets the
            // installation's mode.
            BFG_FINI::AplicarTipoInstalacion(m_strFicheroINI);
            SanearArchivosTrabajo(m_Servicios.gstrCarpetaTrabajo);
        });
    }

    // 3. Companion tool. Its keys always go to "retdesk.INI"; the tool is
    // started with an argument vector, so no path is ever read by a shell.
    // A tool that cannot be started stops the start-up here; one that runs
    // is waited for once the loading is done (EsperarHerramienta): it only
    // reads its INI and the working database, and until then the start-up
    // only reads those too (the template and the file list write other
    // files), so it finds what it would have found had it been waited for
    // here.
    void LanzarHerramienta() {
        m_strINIHerramienta = strUnido(m_strPrincipal, QStringLiteral("retdesk.INI"));
        m_strFicheroHerramienta = strUnido(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("retdesk.RZQ"));
        m_strBDTrabajo = strUnido(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
        m_strHerramienta = strUnido(m_strPrincipal, QStringLiteral("RZQ.exe"));
        paso([this] {
            // Both keys in one rewrite of the file, which ends as the two
            // writes one after the other would leave it: one replacement
            // synced to disk instead of two.
            BFG_FINI::EscribirValoresINI(
                m_strINIHerramienta, {{QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"), m_strFicheroHerramienta},
                                      {QStringLiteral("RZQ_AGREGAR"), QStringLiteral("Archivo"), m_strBDTrabajo}});
            if (!B_Utilidades_Comun::booIniciarProceso(m_strHerramienta, QStringList{m_strINIHerramienta},
                                                       m_Herramienta))
                m_booFallo = true;
        });
    }

    // The companion tool started in step 3 ends before anything writes to
    // the working database or the INI it reads (the first-run import and
    // mark), whatever the loading came to: its check is never cut short.
    void EsperarHerramienta() {
        accion([this] {
            if (m_Herramienta.running() && !B_Utilidades_Comun::booEsperarProceso(m_Herramienta)) m_booFallo = true;
        });
    }

    // 4. Version template.
    void ActualizarPlantilla() {
        paso([this] {
            const QString strPlantilla = strUnido(m_strPrincipal, QStringLiteral("BDV.mdb"));
            const QString strBDEntregada = strUnido(m_strPrincipal, QStringLiteral("TD560W04.mdb"));
            bool booCopiar = !BFG_FIC::booExisteFichero(strPlantilla);
            if (!booCopiar) {
                auto objConversion = std::make_unique<ClsConversionBD>();
                objConversion->AgregarTablasNuevas(QStringLiteral("T_VERSION"));
                objConversion->StrBDVacia = strPlantilla;
                booCopiar = !objConversion->booEsNuevaVersion(strPlantilla, strBDEntregada);
            }
            if (booCopiar && !BFG_FIC::booCopiarFichero(strBDEntregada, strPlantilla)) m_booFallo = true;
        });
    }

    // 5. Installation file list.
    void CompletarListaArchivos() {
        paso([this] {
            if (!booCompletarInstalacionArchivos(m_Servicios)) m_booFallo = true;
        });
    }

    // 6. The screen manager, whatever came before, and the start screen.
    void PrepararPantallaInicio() {
        accion([this] { m_Servicios.goGestorPantallas = std::make_shared<screenmgr::clsGestorPantallas>(); });
        paso([this] {
            m_Servicios.goGestorPantallas->ObtenerPantallaInicio(m_frmInicio);
            if (!m_frmInicio) throw FalloPrograma(strTextoSinObjeto());
            m_frmInicio->strAplicacion =
                strTituloAplicacion() + QStringLiteral("\r\n\r\n") + strModelosAplicacion() + QStringLiteral("\r\n");
            m_frmInicio->strEjercicio = strEjercicioAplicacion();
        });
    }

    // Steps 7 to 17 run on a thread of their own while the start screen is
    // shown: its first paint sets up the fonts, which takes about as long
    // as the loading. The steps themselves run in their order, each only
    // while nothing has failed, and hand their progress texts and boxes to
    // the user-interface thread, which shows them in the same order.
    void CargarConPantallaInicio() {
        std::vector<std::function<void()>> colPasosCarga;
        m_colCarga = &colPasosCarga;
        AbrirRedYBases();
        CargarGestores();
        ComprobarDiseñoTrabajo();
        CargarFormatosFichero();
        m_colCarga = nullptr;
        CargarMostrandoInicio(colPasosCarga, !m_booFallo ? m_frmInicio.get() : nullptr, m_strTitulo, m_booFallo);
    }

    // 7 to 9. Network interface, reference and working database.
    void AbrirRedYBases() {
        paso([this] {
            progreso(QStringLiteral("Abriendo el Interfaz de Red ..."));
            m_Servicios.goGestorRed = std::make_unique<clsGestorRed>();
        });
        paso([this] {
            QString strCarpetaUsuarios = strSeguido(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("\\_Usuarios"));
            if (!m_Servicios.goGestorRed->booInicializar(strCarpetaUsuarios)) {
                m_booFallo = true;
                return;
            }
            m_Servicios.goGestorRed->strBD_RED =
                strUnido(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("QX56004_RED.MDB"));
            if (!m_Servicios.goGestorRed->booConectarAccesoCompartido()) {
                platform::showInformation(strTituloPrograma(),
                                          QStringLiteral("El programa está bloqueado por otro usuario."));
                m_booFallo = true;
            }
        });

        paso([this] {
            progreso(QStringLiteral("Abriendo base de datos de lectura"));
            m_Servicios.goInterfazLectura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
        });
        paso([this] {
            if (!m_Servicios.goInterfazLectura->booConectar(
                    strSeguido(m_strPrincipal, QStringLiteral("\\TD560R04.MDB")), false, true))
                m_booFallo = true;
        });

        paso([this] {
            progreso(QStringLiteral("Abriendo base de datos de escritura"));
            m_Servicios.goInterfazEscritura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
        });
        paso([this] {
            if (!m_Servicios.goInterfazEscritura->booConectar(
                    strSeguido(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("\\TD560W04.mdb")), false, false))
                m_booFallo = true;
        });
    }

    // 10 to 15. Messages, screens, objects, code lists, errors and
    // validations.
    void CargarGestores() {
        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de mensajes"));
            m_Servicios.goGestorMensajes = std::make_shared<msgmgr::clsGestorMensajes>();
        });
        paso([this] {
            // The reference database is open already: the manager shares
            // that connection.
            if (!m_Servicios.goGestorMensajes
                     ->booInicializar(m_Servicios.goInterfazLectura->Dtb(), QStringLiteral("CON"),
                                      QStringLiteral("CON"))
                     .toBool())
                m_booFallo = true;
        });

        paso([this] { progreso(QStringLiteral("Cargando el gestor de pantallas")); });
        paso([this] {
            if (!m_Servicios.goGestorPantallas->booCargarGestorPantallas(m_Servicios.goInterfazLectura.get()))
                m_booFallo = true;
        });

        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de objetos"));
            m_Servicios.goGestorObjetos = std::make_shared<objmgr::clsgestorObjetos>();
        });
        paso([this] {
            if (!m_Servicios.goGestorObjetos->booCargarGestorObjetos(*m_Servicios.goInterfazLectura)) m_booFallo = true;
        });

        paso([this] {
            if (m_ListasAntes && m_ListasAntes->result()) {
                m_Servicios.Listas = std::move(m_ListasLeidas);
                return;
            }
            m_Servicios.Listas = std::make_shared<storemgr::ColeccionListas>();
            if (!booCargarListas(m_Servicios)) m_booFallo = true;
        });

        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de errores"));
            m_Servicios.goGestorErrores = std::make_shared<errmgr::clsGestorErrores>();
        });
        paso([this] {
            m_Servicios.goGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
            m_Servicios.goGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
            m_Servicios.goGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
            m_Servicios.goGestorErrores->strBDL = strUnido(m_strPrincipal, QStringLiteral("TD560R04.MDB"));
            m_Servicios.goGestorErrores->dtbBDL = m_Servicios.goInterfazLectura->Dtb();
            if (!m_Servicios.goGestorErrores->booInicializar()) m_booFallo = true;
        });

        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de validaciones"));
            m_Servicios.goGestorValidaciones = std::make_shared<formval::clsGesVal560>();
        });
        paso([this] {
            if (!m_Servicios.goGestorValidaciones->booInicializar(
                    m_Servicios.goGestorObjetos, QStringLiteral("DECLARANTE"), QStringLiteral("DEC560"),
                    QStringLiteral("Titulo"), m_Servicios.Listas))
                m_booFallo = true;
        });
    }

    // 16. SQL connections and the working database's design.
    void ComprobarDiseñoTrabajo() {
        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de conexiones SQL"));
            m_Servicios.goGestorConexiones = std::make_shared<querymgr::clsGestorConexSQL>();
        });
        paso([this] {
            if (!m_Servicios.goGestorConexiones->booCargarConexiones(m_Servicios.goInterfazLectura.get()))
                m_booFallo = true;
        });
        paso([this] { m_Servicios.goGestorConexiones->colTablasExternas.add(QStringLiteral("PERSONAS")); });
        paso([this] {
            storemgr::ListaDiseño colDiseño;
            m_Servicios.goGestorConexiones->DiseñoBaseDatos(colDiseño);
            if (!m_Servicios.goInterfazEscritura->booValidarDiseñoBaseDatos(colDiseño).toBool()) m_booFallo = true;
        });
    }

    // 17. Record formats of the print module's data file.
    void CargarFormatosFichero() {
        paso([this] {
            progreso(QStringLiteral("Cargando el gestor de ficheros"));
            m_Servicios.goProcesadorFicheros = std::make_shared<filemgr::clsProcesadorFicheros>();
        });
        paso([this] {
            if (!m_Servicios.goProcesadorFicheros->booFormatos_Cargar(
                    strSeguido(m_strPrincipal, QStringLiteral("\\ModImp\\_PRN\\F_ENT.TXT"))))
                m_booFallo = true;
        });
    }

    // 18. First-run import: its outcome does not touch the flag.
    void ImportarPrimeraVez() {
        if (!m_booFallo && m_booPrimeraVez && m_booPrimerPuesto) {
            platform::guardedRunSilent([&] {
                if (const ImportadorPrimeraVez& importar = importadorPrimeraVez())
                    importar(m_Servicios, m_strBDTrabajo);
            });
        }
    }

    // 19. First-run mark.
    void MarcarPrimeraVez() {
        paso([this] {
            if (m_booPrimeraVez)
                BFG_FINI::EscribirValorINI(m_strFicheroINI, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                           QStringLiteral("N"));
        });
    }

    // 20. The start screen goes, in any case.
    void CerrarPantallaInicio() {
        accion([this] {
            if (m_frmInicio) {
                m_frmInicio->Descargar();
                m_frmInicio.reset();
            }
        });
    }

    // 21. Outcome.
    void Concluir() {
        if (m_booFallo) {
            platform::guardedRunSilent([] {
                platform::showCritical(strTituloPrograma(),
                                       QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") +
                                           strTituloAplicacion() + QLatin1Char('-') + strEjercicioAplicacion() +
                                           QStringLiteral("'."));
            });
            LiberarObjetosGlobales(m_Servicios);
            return;
        }
        accion([this] {
            auto* ventana = new Mdi(m_Servicios);
            ventana->strIdioma(m_strIdioma);
            ventana->showMaximized();
        });
    }

    ServiciosPrograma& m_Servicios;
    const QString m_strTitulo = QStringLiteral("Main");
    const QString m_strPrincipal;
    const QString m_strFicheroINI;
    QString m_strINIHerramienta;
    QString m_strFicheroHerramienta;
    QString m_strBDTrabajo;
    QString m_strHerramienta;
    platform::StartedProcess m_Herramienta;
    bool m_booFallo = false;
    bool m_booPrimeraVez = false;
    bool m_booPrimerPuesto = true;
    QString m_strIdioma = QStringLiteral("C");
    std::unique_ptr<screenmgr::F_INICIO> m_frmInicio;
    std::vector<std::function<void()>>* m_colCarga = nullptr;
    // Last, so that they go first: the work ahead ends before anything it
    // could outlive.
    std::shared_ptr<storemgr::ColeccionListas> m_ListasLeidas;
    std::unique_ptr<platform::BackgroundWork> m_ListasAntes;
    std::unique_ptr<platform::BackgroundWork> m_FuentesAntes;
};

}  // namespace

void Main(ServiciosPrograma& p_Servicios) { Arranque(p_Servicios).Ejecutar(); }

void LiberarObjetosGlobales(ServiciosPrograma& p_Servicios) {
    Soltar(p_Servicios.goGestorPantallas);
    Soltar(p_Servicios.goGestorObjetos);
    Soltar(p_Servicios.goGestorConexiones);
    Soltar(p_Servicios.goInterfazLectura);
    Soltar(p_Servicios.goInterfazEscritura);
    Soltar(p_Servicios.Listas);
    Soltar(p_Servicios.goGestorValidaciones);
    Soltar(p_Servicios.goGestorErrores);
    Soltar(p_Servicios.goGestorMensajes);
    Soltar(p_Servicios.goProcesadorFicheros);
}

void TerminarProceso(ServiciosPrograma& p_Servicios) {
    LiberarObjetosGlobales(p_Servicios);
    Soltar(p_Servicios.goGestorRed);
}

}  // namespace retdesk
