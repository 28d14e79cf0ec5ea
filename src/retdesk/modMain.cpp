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

void Main(ServiciosPrograma& p_Servicios) {
    const QString strTitulo = QStringLiteral("Main");
    bool booFallo = false;
    bool booPrimeraVez = false;
    bool booPrimerPuesto = true;
    QString strIdioma = QStringLiteral("C");
    std::unique_ptr<screenmgr::F_INICIO> frmInicio;

    // One action of Main: an unexpected failure is shown under "Main" and
    // sets the flag; the following actions then see it.
    const auto accion = [&](auto&& p_Accion) {
        if (!platform::guardedRun(strTitulo, p_Accion)) booFallo = true;
    };
    // An action that runs only while nothing has failed. The loading steps
    // need no window: while colCarga is set they are collected, to run
    // later in order on a thread of their own (CargarMostrandoInicio).
    std::vector<std::function<void()>>* colCarga = nullptr;
    const auto paso = [&](auto&& p_Accion) {
        if (colCarga)
            colCarga->push_back([&accion, &booFallo, p_Accion] {
                if (!booFallo) accion(p_Accion);
            });
        else if (!booFallo)
            accion(p_Accion);
    };
    // The start screen is the user-interface thread's, whichever thread
    // the step runs on.
    const auto progreso = [&](const QString& p_strTexto) {
        if (frmInicio)
            platform::postToUserInterface(
                [objInicio = frmInicio.get(), p_strTexto] { objInicio->strMensaje(p_strTexto); });
    };

    const QString strPrincipal = platform::mainFolder();
    const QString strFicheroINI = strFicheroINIPrograma();

    // 1. Language.
    accion([&] {
        strIdioma =
            B_Utilidades_Comun::strLeerINI(strPrincipal, strNombreEjecutable() + QStringLiteral(".INI"),
                                           QStringLiteral("Opciones"), QStringLiteral("Idioma"), QStringLiteral("C"));
    });

    // 2. Installation, whatever came before.
    accion([&] {
        auto objConfiguracion = std::make_unique<ClsConfInstalacion>();
        objConfiguracion->AgregarArchivosRed(strUnido(strPrincipal, QStringLiteral("TD560W04.mdb")));
        objConfiguracion->AgregarArchivosRed(strUnido(strPrincipal, QStringLiteral("QX56004_RED.mdb")));
        objConfiguracion->StrFicheroINI = strFicheroINI;
        if (!objConfiguracion->booCompletarInstalacion()) booFallo = true;
        booPrimeraVez = objConfiguracion->booPrimeraVez();
        booPrimerPuesto = objConfiguracion->booPrimerPuesto();
        p_Servicios.gstrCarpetaTrabajo = objConfiguracion->strCarpetaTrabajo().toString();
        // From here on every file with taxpayers' data gets the
        // installation's mode.
        BFG_FINI::AplicarTipoInstalacion(strFicheroINI);
        SanearArchivosTrabajo(p_Servicios.gstrCarpetaTrabajo);
    });

    // 3. Companion tool. Its keys always go to "retdesk.INI"; the tool is
    // started with an argument vector, so no path is ever read by a shell,
    // and waited for before anything else is done.
    const QString strINIHerramienta = strUnido(strPrincipal, QStringLiteral("retdesk.INI"));
    const QString strFicheroHerramienta = strUnido(p_Servicios.gstrCarpetaTrabajo, QStringLiteral("retdesk.RZQ"));
    const QString strBDTrabajo = strUnido(p_Servicios.gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
    const QString strHerramienta = strUnido(strPrincipal, QStringLiteral("RZQ.exe"));
    paso([&] {
        // Both keys in one rewrite of the file, which ends as the two writes
        // one after the other would leave it: one replacement synced to disk
        // instead of two.
        BFG_FINI::EscribirValoresINI(strINIHerramienta,
                                     {{QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"), strFicheroHerramienta},
                                      {QStringLiteral("RZQ_AGREGAR"), QStringLiteral("Archivo"), strBDTrabajo}});
        // The wait for the tool only serves events: the start screen's
        // fonts load meanwhile.
        QTimer::singleShot(0, qApp, [] { screenmgr::F_INICIO::PrepararFuentes(); });
        if (!B_Utilidades_Comun::booLanzarProceso(strHerramienta, QStringList{strINIHerramienta}, true))
            booFallo = true;
    });

    // 4. Version template.
    paso([&] {
        const QString strPlantilla = strUnido(strPrincipal, QStringLiteral("BDV.mdb"));
        const QString strBDEntregada = strUnido(strPrincipal, QStringLiteral("TD560W04.mdb"));
        bool booCopiar = !BFG_FIC::booExisteFichero(strPlantilla);
        if (!booCopiar) {
            auto objConversion = std::make_unique<ClsConversionBD>();
            objConversion->AgregarTablasNuevas(QStringLiteral("T_VERSION"));
            objConversion->StrBDVacia = strPlantilla;
            booCopiar = !objConversion->booEsNuevaVersion(strPlantilla, strBDEntregada);
        }
        if (booCopiar && !BFG_FIC::booCopiarFichero(strBDEntregada, strPlantilla)) booFallo = true;
    });

    // 5. Installation file list.
    paso([&] {
        if (!booCompletarInstalacionArchivos(p_Servicios)) booFallo = true;
    });

    // 6. The screen manager, whatever came before, and the start screen.
    accion([&] { p_Servicios.goGestorPantallas = std::make_shared<screenmgr::clsGestorPantallas>(); });
    paso([&] {
        p_Servicios.goGestorPantallas->ObtenerPantallaInicio(frmInicio);
        if (!frmInicio) throw FalloPrograma(strTextoSinObjeto());
        frmInicio->strAplicacion =
            strTituloAplicacion() + QStringLiteral("\r\n\r\n") + strModelosAplicacion() + QStringLiteral("\r\n");
        frmInicio->strEjercicio = strEjercicioAplicacion();
    });

    // Steps 7 to 17 run on a thread of their own while the start screen is
    // shown: its first paint sets up the fonts, which takes about as long
    // as the loading. The steps themselves run in their order, each only
    // while nothing has failed, and hand their progress texts and boxes to
    // the user-interface thread, which shows them in the same order.
    std::vector<std::function<void()>> colPasosCarga;
    colCarga = &colPasosCarga;

    // 7. Network interface.
    paso([&] {
        progreso(QStringLiteral("Abriendo el Interfaz de Red ..."));
        p_Servicios.goGestorRed = std::make_unique<clsGestorRed>();
    });
    paso([&] {
        QString strCarpetaUsuarios = strSeguido(p_Servicios.gstrCarpetaTrabajo, QStringLiteral("\\_Usuarios"));
        if (!p_Servicios.goGestorRed->booInicializar(strCarpetaUsuarios)) {
            booFallo = true;
            return;
        }
        p_Servicios.goGestorRed->strBD_RED =
            strUnido(p_Servicios.gstrCarpetaTrabajo, QStringLiteral("QX56004_RED.MDB"));
        if (!p_Servicios.goGestorRed->booConectarAccesoCompartido()) {
            platform::showInformation(strTituloPrograma(),
                                      QStringLiteral("El programa está bloqueado por otro usuario."));
            booFallo = true;
        }
    });

    // 8. Reference database.
    paso([&] {
        progreso(QStringLiteral("Abriendo base de datos de lectura"));
        p_Servicios.goInterfazLectura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
    });
    paso([&] {
        if (!p_Servicios.goInterfazLectura->booConectar(strSeguido(strPrincipal, QStringLiteral("\\TD560R04.MDB")),
                                                        false, true))
            booFallo = true;
    });

    // 9. Working database.
    paso([&] {
        progreso(QStringLiteral("Abriendo base de datos de escritura"));
        p_Servicios.goInterfazEscritura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
    });
    paso([&] {
        if (!p_Servicios.goInterfazEscritura->booConectar(
                strSeguido(p_Servicios.gstrCarpetaTrabajo, QStringLiteral("\\TD560W04.mdb")), false, false))
            booFallo = true;
    });

    // 10. Messages.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de mensajes"));
        p_Servicios.goGestorMensajes = std::make_shared<msgmgr::clsGestorMensajes>();
    });
    paso([&] {
        // The reference database is open already (step 8): the manager
        // shares that connection.
        if (!p_Servicios.goGestorMensajes
                 ->booInicializar(p_Servicios.goInterfazLectura->Dtb(), QStringLiteral("CON"), QStringLiteral("CON"))
                 .toBool())
            booFallo = true;
    });

    // 11. Screens.
    paso([&] { progreso(QStringLiteral("Cargando el gestor de pantallas")); });
    paso([&] {
        if (!p_Servicios.goGestorPantallas->booCargarGestorPantallas(p_Servicios.goInterfazLectura.get()))
            booFallo = true;
    });

    // 12. Objects.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de objetos"));
        p_Servicios.goGestorObjetos = std::make_shared<objmgr::clsgestorObjetos>();
    });
    paso([&] {
        if (!p_Servicios.goGestorObjetos->booCargarGestorObjetos(*p_Servicios.goInterfazLectura)) booFallo = true;
    });

    // 13. Code lists.
    paso([&] {
        p_Servicios.Listas = std::make_shared<storemgr::ColeccionListas>();
        if (!booCargarListas(p_Servicios)) booFallo = true;
    });

    // 14. Errors.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de errores"));
        p_Servicios.goGestorErrores = std::make_shared<errmgr::clsGestorErrores>();
    });
    paso([&] {
        p_Servicios.goGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
        p_Servicios.goGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
        p_Servicios.goGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
        p_Servicios.goGestorErrores->strBDL = strUnido(strPrincipal, QStringLiteral("TD560R04.MDB"));
        p_Servicios.goGestorErrores->dtbBDL = p_Servicios.goInterfazLectura->Dtb();
        if (!p_Servicios.goGestorErrores->booInicializar()) booFallo = true;
    });

    // 15. Validations.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de validaciones"));
        p_Servicios.goGestorValidaciones = std::make_shared<formval::clsGesVal560>();
    });
    paso([&] {
        if (!p_Servicios.goGestorValidaciones->booInicializar(p_Servicios.goGestorObjetos, QStringLiteral("DECLARANTE"),
                                                              QStringLiteral("DEC560"), QStringLiteral("Titulo"),
                                                              p_Servicios.Listas))
            booFallo = true;
    });

    // 16. SQL connections and the working database's design.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de conexiones SQL"));
        p_Servicios.goGestorConexiones = std::make_shared<querymgr::clsGestorConexSQL>();
    });
    paso([&] {
        if (!p_Servicios.goGestorConexiones->booCargarConexiones(p_Servicios.goInterfazLectura.get())) booFallo = true;
    });
    paso([&] { p_Servicios.goGestorConexiones->colTablasExternas.add(QStringLiteral("PERSONAS")); });
    paso([&] {
        storemgr::ListaDiseño colDiseño;
        p_Servicios.goGestorConexiones->DiseñoBaseDatos(colDiseño);
        if (!p_Servicios.goInterfazEscritura->booValidarDiseñoBaseDatos(colDiseño).toBool()) booFallo = true;
    });

    // 17. Record formats of the print module's data file.
    paso([&] {
        progreso(QStringLiteral("Cargando el gestor de ficheros"));
        p_Servicios.goProcesadorFicheros = std::make_shared<filemgr::clsProcesadorFicheros>();
    });
    paso([&] {
        if (!p_Servicios.goProcesadorFicheros->booFormatos_Cargar(
                strSeguido(strPrincipal, QStringLiteral("\\ModImp\\_PRN\\F_ENT.TXT"))))
            booFallo = true;
    });

    colCarga = nullptr;
    CargarMostrandoInicio(colPasosCarga, !booFallo ? frmInicio.get() : nullptr, strTitulo, booFallo);

    // 18. First-run import: its outcome does not touch the flag.
    if (!booFallo && booPrimeraVez && booPrimerPuesto) {
        platform::guardedRunSilent([&] {
            if (const ImportadorPrimeraVez& importar = importadorPrimeraVez()) importar(p_Servicios, strBDTrabajo);
        });
    }

    // 19. First-run mark.
    paso([&] {
        if (booPrimeraVez)
            BFG_FINI::EscribirValorINI(strFicheroINI, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                       QStringLiteral("N"));
    });

    // 20. The start screen goes, in any case.
    accion([&] {
        if (frmInicio) {
            frmInicio->Descargar();
            frmInicio.reset();
        }
    });

    // 21. Outcome.
    if (booFallo) {
        platform::guardedRunSilent([&] {
            platform::showCritical(strTituloPrograma(),
                                   QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") +
                                       strTituloAplicacion() + QLatin1Char('-') + strEjercicioAplicacion() +
                                       QStringLiteral("'."));
        });
        LiberarObjetosGlobales(p_Servicios);
        return;
    }
    accion([&] {
        auto* ventana = new Mdi(p_Servicios);
        ventana->strIdioma(strIdioma);
        ventana->showMaximized();
    });
}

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
