// The filing host: the check of a selection and the run itself. The run is
// one sequence of steps for both callers (selection rows with the selection
// window's facade, or the return form's one return with a facade of the
// run's own); a failed step sets the failure flag and the guarded steps after
// it are skipped, while the progress window, the last-run copies and the
// facade's clean-up always take place.
#include "retdesk/ClsPresentacion.h"
#include "retdesk/ClsPresentacionPasos.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modMain.h"
#include "retdesk/modProcedimientos.h"

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "filingmgr/clsGesPresentacion.h"
#include "genval/clsFicheroTemporal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>

namespace retdesk {

namespace {

// These names serve both as keys in an object set and as the object type given to the object
// manager, so the two uses must stay equal.
const QString kDEC560 = QStringLiteral("DEC560");
const QString kOTROS = QStringLiteral("OTROS");
const QString kTituloRun = QStringLiteral("Realizar Presentación");

}  // namespace

// ---------------------------------------------------------------------------
// Validation of a selection

bool ClsPresentacion::booValidarSeleccion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                          platform::Collection<QString>& p_colErrores) {
    // The checks add up instead of stopping at the first refusal: each one puts its message in
    // p_colErrores and clears booCorrecto, so the caller can show them together. A check that
    // itself breaks off also clears booCorrecto, but adds nothing to the list.
    const QString titulo = QStringLiteral("Validar Seleccion");
    bool booCorrecto = true;
    const auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    const auto rechazar = [&](std::int32_t p_lngNumero) {
        p_colErrores.add(strObtenerMensaje(m_Servicios, QStringLiteral("VAL"), p_lngNumero, strIdioma));
        booCorrecto = false;
    };
    // Type "I" brings in the checks on common fields, repeated declarants, size and surcharge; for
    // another type only the empty selection is refused.
    const bool booInternet = p_strTipo == QLatin1String("I");
    if (booInternet) {
        // Each field that is not common to the rows adds message 13 by itself, so a selection
        // mixing both years and periods carries that message twice.
        paso([&] {
            filingmgr::clsGesPresentacion comparador;
            for (const QString& campo :
                 {QStringLiteral("EJERCICIO"), QStringLiteral("PERIODO"), QStringLiteral("MODELO")})
                if (!comparador.booComprobarCampoComun(campo, p_colDeclaraciones)) rechazar(13);
        });
        // One internet file carries one return of each declarant, wherever
        // the second one stands in the selection.
        paso([&] {
            QSet<QString> vistos;
            for (const auto& fila : p_colDeclaraciones) {
                // Tax ids are compared trimmed and in capitals, so " 1234a" and "1234A" count as
                // the same declarant. The loop stops at the first repetition, which gives message
                // 16 once however many rows repeat.
                const QString nif = platform::upperCase(platform::trimBlanks(fila.value.value(QStringLiteral("NIF"))));
                if (vistos.contains(nif)) {
                    rechazar(16);
                    break;
                }
                vistos.insert(nif);
            }
        });
    }
    if (p_colDeclaraciones.count() == 0) rechazar(10);
    if (booInternet) {
        // The print module makes no internet file of more returns than this.
        if (p_colDeclaraciones.count() > presentacion::kMaximoDeclaracionesInternet) rechazar(11);
        // Item 37 is looked at only when the selection is a single return, and any amount other
        // than zero is refused with message 14. With two or more rows this step does nothing.
        paso([&] {
            if (p_colDeclaraciones.count() != 1) return;
            const platform::Currency recargo = FuncConversionYColecciones::curPAN_MEM(
                p_colDeclaraciones.valueAt(1).value(QStringLiteral("PARTIDA37")), 2);
            if (!recargo.isZero()) rechazar(14);
        });
    }
    return booCorrecto;
}

bool ClsPresentacion::booValidarSeleccion(objmgr::ConjuntoObjetos& p_Datos, QString& p_strTipo,
                                          platform::Collection<QString>& p_colErrores, bool p_booPantalla) {
    // A call without p_booPantalla gets false with no message added. A type other than "I" is
    // accepted without looking at the data at all.
    if (!p_booPantalla) return false;
    if (p_strTipo != QLatin1String("I")) return true;
    const QString titulo = QStringLiteral("Validar Seleccion");
    bool booCorrecto = true;
    const auto rechazar = [&](std::int32_t p_lngNumero) {
        p_colErrores.add(strObtenerMensaje(m_Servicios, QStringLiteral("VAL"), p_lngNumero, strIdioma));
        booCorrecto = false;
    };
    const auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    // The two checks are separate guarded steps, so a failure while reading item 37 does not keep
    // the second from running, and one return can gather both message 14 and message 18.
    paso([&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        const objmgr::InstanciaObjeto* declaracion = p_Datos.find(kDEC560);
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());
        platform::Currency recargo;
        gestor.RecuperarValor(kDEC560, strPartida(37), recargo, *declaracion);
        if (!recargo.isZero()) rechazar(14);
    });
    paso([&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        const objmgr::InstanciaObjeto* declaracion = p_Datos.find(kDEC560);
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());
        QString aplazamiento, deuda;
        gestor.RecuperarValor(kDEC560, QStringLiteral("APLAZAMIENTO"), aplazamiento, *declaracion);
        gestor.RecuperarValor(kDEC560, QStringLiteral("DEUDA"), deuda, *declaracion);
        // Either flag set to "S" is enough, and message 18 is added once even when both are.
        if (aplazamiento == QLatin1String("S") || deuda == QLatin1String("S")) rechazar(18);
    });
    return booCorrecto;
}

// ---------------------------------------------------------------------------
// The proposal of the internet file's name

namespace presentacion {

QString strNombreFicheroInternet(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
                                 std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo, QString& p_strNif) {
    // An empty result means that there is no proposal, whether the data did not allow one or the
    // step failed. p_strNif is trimmed in place, so the caller's own string changes.
    return platform::guardedStep(QStringLiteral("Nombre de Fichero Internet"), QString(), [&]() -> QString {
        const QString periodo = platform::trimBlanks(p_strPeriodo);
        p_strNif = platform::trimBlanks(p_strNif);
        if (periodo.isEmpty()) return QString();
        // The period is split into leading digits and a last letter: "02T" gives the number 2 and
        // the letter "T", while "A" has no digits and gives the number 0. "123T" is refused for
        // having three digits, and "xT" for not having a digit before the letter.
        const QString digitos = periodo.left(periodo.size() - 1);
        if (digitos.size() > 2) return QString();
        for (const QChar c : digitos)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
        const QString letra = periodo.right(1);
        const int numero = digitos.isEmpty() ? 0 : digitos.toInt();
        if (p_lngEjercicio < 0) return QString();
        const QString modelo = platform::trimBlanks(p_strModelo);
        if (modelo.isEmpty()) return QString();
        // The proposal is a file in the program's own folder for internet
        // files, which a fresh main folder does not have yet: without it
        // the print module could not write the archive there.
        const QString carpeta = BFG_FIC::strComponerRuta(platform::mainFolder(), QStringLiteral("Internet"));
        QDir().mkpath(carpeta);
        filingmgr::clsGesPresentacion ges;
        // The facade takes the year as a 16-bit number, so it is held at 32767 before the cast;
        // negative years were turned away above. The number of at most two digits fits as it is.
        return ges.strNombreFicheroInternet(static_cast<std::int16_t>(std::min(p_lngEjercicio, 32767)), letra,
                                            static_cast<std::int16_t>(numero), p_lngNumDeclaraciones, p_strNif, modelo,
                                            carpeta);
    });
}

}  // namespace presentacion

// ---------------------------------------------------------------------------
// The run

namespace {

// One print module run at a time from this program: the run lets window
// events go, and a second run would mix its returns into the first's files.
bool g_booEnMarcha = false;

// One run from start to end. The caller sets exactly one of filas and formulario before calling
// booEjecutar, and sets ges only when it has a facade of its own. The steps speak to each other
// through the members: each leaves its results there for the next, and failures are passed on in
// the flags, not in return values.
class Ejecucion {
public:
    Ejecucion(ClsPresentacion& p_Host, const QString& p_strTipo, bool& p_booRefresh)
        : host_(p_Host),
          servicios_(p_Host.objServicios()),
          tipo_(p_strTipo),
          refresh_(p_booRefresh) {}

    FuncColecciones::ColeccionRegistros* filas = nullptr;  // from the selection window
    objmgr::ConjuntoObjetos* formulario = nullptr;         // from the return form
    filingmgr::clsGesPresentacion* ges = nullptr;          // the caller's facade, or none

    bool booEjecutar();

private:
    // Runs the step whatever happened before, and records its failure. It is meant for steps that
    // must take place even after a failure, such as closing the progress window.
    void paso(const std::function<void()>& p_Paso) {
        if (!platform::guardedRun(kTituloRun, p_Paso)) fallo_ = true;
    }
    // Runs the step only while nothing has failed. Since fallo_ is never cleared during a run, the
    // first failure skips every later step started through here.
    void pasoSiNoFallo(const std::function<void()>& p_Paso) {
        if (!fallo_) paso(p_Paso);
    }
    void CrearFachada();
    void CrearFicheros();
    void DatosEjecucion();
    void Opciones();
    void Respuestas();
    void DeclaracionesSeleccion();
    void DeclaracionFormulario();
    void ValidarDeclarante(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strNif, const QString& p_strNombre,
                           std::int32_t p_lngGrupo);
    void AvisoInternet(objmgr::ConjuntoObjetos& p_Datos, std::int32_t p_lngPosicion, std::int32_t p_lngTotal);
    void Resultado();
    void MoverFicheros();

    // host_ gives the language and receives booTramiguneMostrado; refresh_ is the caller's own
    // flag, so what is set there is seen outside the run even when the run ends in failure.
    ClsPresentacion& host_;
    const ServiciosPrograma& servicios_;
    QString tipo_;
    bool& refresh_;
    // Filled only when the caller brought no facade. ges then points into it, so the two have to
    // be let go together.
    std::unique_ptr<filingmgr::clsGesPresentacion> propia_;

    bool fallo_ = false;
    // Set when a declarant is refused by validation. It is kept apart from fallo_ so that the
    // remaining returns are still validated and their errors listed; booEjecutar turns it into a
    // failure after the last one.
    bool validacion_ = false;
    bool cancelado_ = false;
    bool canceladoUsuario_ = false;  // the options or a notice were cancelled
    std::int32_t domiciliacion_ = 0;
    std::int32_t cartaPago_ = 0;
    // The data common to the whole run, put into the object set of each return: place and date
    // when printing, and the reference in test versions.
    objmgr::InstanciaObjeto otros_;
    // The paths stay empty until CrearFicheros has made the files, and MoverFicheros passes over
    // an empty one.
    QString ficheroDatos_, ficheroParametros_, ficheroErrores_;

    // Data describing the run as a whole. With several rows selected nif_ stays empty and
    // deudaAplaza_ false, because neither has one value for all of them.
    QString modelo_, periodo_, nif_, nombre_;
    std::int32_t ejercicio_ = 0;
    std::int32_t numero_ = 0;
    bool deudaAplaza_ = false;

    // "N" stands unless a print run's options say otherwise, so an internet run goes on with both
    // at "N".
    QString deuda_ = QStringLiteral("N");
    QString aplazamiento_ = QStringLiteral("N");
    QString localidad_, dia_, mes_, anyo_, impresora_, internet_;
    std::int16_t copiasInteresado_ = 0;
    std::int16_t copiasAdministracion_ = 0;
};

// The order matters: the data of the run are needed to fill the options window, the answers to
// build OTROS, and OTROS to write each return. The parameter file comes after the returns, and the
// print module is called only once both files are complete.
bool Ejecucion::booEjecutar() {
    refresh_ = false;
    if (!ges) CrearFachada();
    CrearFicheros();
    DatosEjecucion();
    Opciones();
    Respuestas();
    // OTROS is created for both kinds of run because each return's set includes it, but only a
    // printed return receives the place and date the user gave.
    pasoSiNoFallo([&] {
        exigir(servicios_.goGestorObjetos).booCrearObjeto(kOTROS, otros_);
        if (tipo_ != QLatin1String("P")) return;
        const objmgr::clsgestorObjetos& gestor = exigir(servicios_.goGestorObjetos);
        gestor.AsignarValor(kOTROS, QStringLiteral("LOCALIDAD"), localidad_, otros_);
        gestor.AsignarValor(kOTROS, QStringLiteral("DIA"), dia_, otros_);
        gestor.AsignarValor(kOTROS, QStringLiteral("MES"), mes_, otros_);
        gestor.AsignarValor(kOTROS, QStringLiteral("ANYO"), anyo_, otros_);
    });
    // The error tree belongs to the facade, which may be the caller's and outlive this run, so it
    // is initialised here before the returns add their errors. This step also marks a run without
    // a facade as failed.
    paso([&] {
        if (!ges) throw FalloPrograma(strTextoSinObjeto());
        ges->objArbolErrores.Inicializar();
        ges->objArbolErrores.strModelo(modelo_);
    });
    if (!fallo_ && ges) {
        // The bar does not measure the number of returns: it goes up by one over a fixed range and
        // turns back at the end, so it shows movement and not a share of the work done.
        paso([&] {
            filingmgr::F_AVANCE& avance = *ges->frmAvance;
            avance.lngIncremento = 1;
            avance.lngMaximo = 10000;
            avance.lngMinimo = 1;
            avance.booAutoReverse = true;
            avance.booAutoIncremento = true;
            avance.strMensaje(QString());
            ges->MostrarFormularioAvance();
        });
        if (filas)
            DeclaracionesSeleccion();
        else
            DeclaracionFormulario();
        // A plain step, so the progress window is taken down even if a return failed. The events
        // are let through so that it is gone from the screen before the error window or the print
        // module comes up.
        paso([&] {
            ges->frmAvance->Descargar(true);
            QCoreApplication::processEvents();
        });
    }
    // Only now does a refused declarant count as a failure, when all the returns have gone through
    // the loop. Setting fallo_ keeps the parameter file from being written and the print module
    // from being called.
    if (validacion_) {
        fallo_ = true;
        paso([&] { ges->objArbolErrores.MostrarVentana(&ges->objGestorMensajes, true); });
    }
    // Every key is written in both kinds of run, with a neutral value for what does not apply:
    // printing leaves FICHEROINTERNET empty, and an internet run gives 0 for both numbers of
    // copies.
    pasoSiNoFallo([&] {
        const QString seccion = QStringLiteral("Parametros");
        const bool booImpresion = tipo_ == QLatin1String("P");
        const auto escribir = [&](const char* p_strClave, const QString& p_strValor) {
            B_Utilidades_Comun::EscribirINIFichero(ficheroParametros_, seccion, QString::fromLatin1(p_strClave),
                                                   p_strValor);
        };
        escribir("FICHERODATOS", ficheroDatos_);
        escribir("FICHEROERRORES", ficheroErrores_);
        escribir("FICHEROINTERNET", booImpresion ? QString() : internet_);
        escribir("COPIASINTERESADO", QString::number(booImpresion ? copiasInteresado_ : 0));
        escribir("COPIASADMINISTRACION", QString::number(booImpresion ? copiasAdministracion_ : 0));
        escribir("IMPRESORA", impresora_);
        escribir("KVO", QStringLiteral("S"));
        escribir("IDIOMA", host_.strIdioma);
    });
    // Both are called whatever happened: Resultado leaves at once after a failure, while
    // MoverFicheros still has to clear the working files. It must come second, as the print module
    // reads those files during Resultado.
    Resultado();
    MoverFicheros();
    // A facade made for this run is closed and released, and ges is set to null because it would
    // point to a destroyed object. The caller's facade is left alive and only its selection window
    // is made active again.
    paso([&] {
        if (propia_) {
            propia_->Cerrar();
            propia_.reset();
            ges = nullptr;
        } else if (ges) {
            ges->booActivarFormularioSeleccion();
        }
    });
    return !fallo_;
}

// Builds the facade for a run started from the return form. Its language, database, query and INI
// file are set before booCargarConfiguracion, which is given the configuration database. If the
// object cannot be created, ges stays null, which the later steps test for.
void Ejecucion::CrearFachada() {
    paso([&] {
        propia_ = std::make_unique<filingmgr::clsGesPresentacion>();
        ges = propia_.get();
        ges->strIdioma = host_.strIdioma;
        ges->strBD = BFG_FIC::strComponerRuta(servicios_.gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
        ges->strCaption = QString();
        ges->strConsulta = QStringLiteral("LST03");
        ges->strFicConfiguracion = strFicheroINIPrograma();
        ges->booExclusivo = false;
        ges->booCargarConfiguracion(BFG_FIC::strComponerRuta(platform::mainFolder(), QStringLiteral("TD560R04.MDB")));
    });
}

void Ejecucion::CrearFicheros() {
    paso([&] {
        // An empty name means that the file could not be made, and ends the step. Files created
        // before it keep their paths in the members, so MoverFicheros still removes or moves them.
        for (QString* fichero : {&ficheroDatos_, &ficheroParametros_, &ficheroErrores_}) {
            genval::clsFicheroTemporal temporal;
            *fichero = temporal.strCrear(QString(), QStringLiteral("KVO"));
            if (fichero->isEmpty())
                throw FalloPrograma(
                    QStringLiteral("No se ha podido crear un fichero de trabajo en la carpeta temporal."));
        }
    });
}

// Gathers what the options window needs. From a selection, model, period and year are taken from
// the first row, which booValidarSeleccion requires to be common in an internet selection. The
// list cannot be empty here, as booRealizarPresentacion turns that away.
void Ejecucion::DatosEjecucion() {
    paso([&] {
        if (filas) {
            const FuncColecciones::FilaRegistro primera = filas->valueAt(1);
            modelo_ = primera.value(QStringLiteral("MODELO"));
            periodo_ = primera.value(QStringLiteral("PERIODO"));
            ejercicio_ = presentacion::lngNumeroInicial(primera.value(QStringLiteral("EJERCICIO")));
            numero_ = filas->count();
            // The tax id and the result belong to the run only when there is a single return. Item
            // 39 has to be above zero to enable the debt and deferral options: 120.50 does, while
            // 0 and -30 do not.
            if (numero_ == 1) {
                nif_ = primera.value(QStringLiteral("NIF"));
                deudaAplaza_ =
                    presentacion::curNumeroInicial(primera.value(QStringLiteral("PARTIDA39"))) > platform::Currency();
            }
            // These two counts are used only by the notice AvisoInternet shows for several
            // returns. The return form needs none, being one return, and leaves them at 0.
            presentacion::CalcularFormaPago(domiciliacion_, cartaPago_, *filas);
            return;
        }
        const objmgr::clsgestorObjetos& gestor = exigir(servicios_.goGestorObjetos);
        const objmgr::InstanciaObjeto* declaracion = formulario->find(kDEC560);
        const objmgr::InstanciaObjeto* declarante = formulario->find(strObjetoDeclarante());
        if (!declaracion || !declarante) throw FalloPrograma(strTextoNoEnColeccion());
        platform::Currency resultado;
        gestor.RecuperarValor(kDEC560, QStringLiteral("MODELO"), modelo_, *declaracion);
        gestor.RecuperarValor(kDEC560, QStringLiteral("PERIODO"), periodo_, *declaracion);
        gestor.RecuperarValor(kDEC560, QStringLiteral("EJERCICIO"), ejercicio_, *declaracion);
        gestor.RecuperarValor(kDEC560, strPartida(39), resultado, *declaracion);
        gestor.RecuperarValor(strObjetoDeclarante(), QStringLiteral("NIF"), nif_, *declarante);
        gestor.RecuperarValor(strObjetoDeclarante(), QStringLiteral("NOMBRE"), nombre_, *declarante);
        numero_ = 1;
        deudaAplaza_ = resultado > platform::Currency();
    });
}

// Hands the window its starting values and shows it; Respuestas reads the answers from the same
// window as soon as this returns.
void Ejecucion::Opciones() {
    paso([&] {
        if (!ges) throw FalloPrograma(strTextoSinObjeto());
        filingmgr::F_IMPRESORA& opciones = *ges->frmImpresora;
        opciones.strIdioma = host_.strIdioma;
        opciones.booImpresion = tipo_ == QLatin1String("P");
        opciones.booHabilDeudaAplaza = deudaAplaza_;
        // A copy is passed because strNombreFicheroInternet trims its argument in place, and nif_
        // is used later as it was read.
        QString nif = nif_;
        opciones.strValorParametro(QStringLiteral("FIN"),
                                   presentacion::strNombreFicheroInternet(ejercicio_, periodo_, numero_, modelo_, nif));
        ges->MostrarFormularioImpresion();
    });
}

void Ejecucion::Respuestas() {
    if (!ges) {
        fallo_ = true;
        return;
    }
    filingmgr::F_IMPRESORA& opciones = *ges->frmImpresora;
    // Leaving the window without accepting is not reported, but counts as a failure so that the
    // guarded steps are skipped. canceladoUsuario_ tells MoverFicheros to leave the copies of the
    // last run alone.
    if (!opciones.booAceptarPulsado) {
        fallo_ = true;
        canceladoUsuario_ = true;
        return;
    }
    paso([&] {
        deuda_ = QStringLiteral("N");
        aplazamiento_ = QStringLiteral("N");
        // An internet run takes only the file name and the printer; place, date and copies belong
        // to printing. Returning here leaves the copies at 0.
        if (!opciones.booImpresion) {
            internet_ = opciones.strValorParametro(QStringLiteral("FIN"));
            impresora_ = opciones.strValorParametro(QStringLiteral("IMP"));
            return;
        }
        deuda_ = opciones.strValorParametro(QStringLiteral("DEU"));
        aplazamiento_ = opciones.strValorParametro(QStringLiteral("APL"));
        localidad_ = opciones.strValorParametro(QStringLiteral("LOC"));
        const QString fecha = platform::trimBlanks(opciones.strValorParametro(QStringLiteral("FEC")));
        impresora_ = opciones.strValorParametro(QStringLiteral("IMP"));
        // Text that is not a whole number, blank included, is refused as a type mismatch, and a
        // number such as 40000, too large for 16 bits, as an overflow. Both are thrown, so the
        // surrounding step records the failure.
        const auto copias = [](const QString& p_strTexto) {
            bool booNumero = false;
            const int valor = platform::trimBlanks(p_strTexto).toInt(&booNumero);
            if (!booNumero) throw FalloPrograma(strTextoTiposDistintos());
            if (valor < -32768 || valor > 32767) throw FalloPrograma(strTextoDesbordamiento());
            return static_cast<std::int16_t>(valor);
        };
        copiasInteresado_ = copias(opciones.strValorParametro(QStringLiteral("INT")));
        copiasAdministracion_ = copias(opciones.strValorParametro(QStringLiteral("ADM")));
        // The date must be a real one in exactly this form: "31/02/2024" is refused. "05/03/2024"
        // becomes day "5", the name in third place of the list MESES, in the language of the run,
        // and year "2024".
        const QDate dia = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) throw FalloPrograma(strTextoTiposDistintos());
        dia_ = QString::number(dia.day());
        // The month number is used as a position counted from 1, so MESES has to stay in calendar
        // order.
        const storemgr::ListaCodigos* meses = exigir(servicios_.Listas).find(QStringLiteral("MESES"));
        if (!meses || !meses->containsPosition(dia.month())) throw FalloPrograma(strTextoNoEnColeccion());
        mes_ =
            meses->valueAt(dia.month())
                .value(host_.strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
        // The year is filled to four digits with zeros, so 987 would be written "0987".
        anyo_ = QStringLiteral("%1").arg(dia.year(), 4, 10, QLatin1Char('0'));
    });
}

// Validates the declarant of one return and files its errors in the error tree under the group
// p_lngGrupo, the return's position in the run. A refusal sets validacion_ and not fallo_, which
// is what lets the next returns be read and validated too.
void Ejecucion::ValidarDeclarante(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strNif, const QString& p_strNombre,
                                  std::int32_t p_lngGrupo) {
    pasoSiNoFallo([&] {
        std::shared_ptr<errmgr::clsListaErrores> lista = exigir(servicios_.goGestorErrores).objCrearListaErrores();
        if (!lista) throw FalloPrograma(strTextoSinObjeto());
        formval::clsGesVal560& validador = exigir(servicios_.goGestorValidaciones);
        validador.strIdioma = host_.strIdioma;
        const objmgr::InstanciaObjeto* declarante = p_Datos.find(strObjetoDeclarante());
        if (!declarante) throw FalloPrograma(strTextoNoEnColeccion());
        if (!validador.booValidarDeclarante(*declarante, *lista)) {
            validacion_ = true;
            presentacion::MostrarMensajesError(servicios_, *ges, *lista, p_strNif, p_strNombre, p_lngGrupo,
                                               host_.strIdioma);
        }
    });
}

// Gives the user a last chance to cancel an internet run before the return is written to the data
// file. Nothing is shown once something has failed or been refused.
void Ejecucion::AvisoInternet(objmgr::ConjuntoObjetos& p_Datos, std::int32_t p_lngPosicion, std::int32_t p_lngTotal) {
    if (fallo_ || validacion_ || tipo_ != QLatin1String("I")) return;
    paso([&] {
        bool booModificado = false;
        // A single return has its bank data shown, and the user may change them in p_Datos. The
        // refresh flag is then set at once, so the caller rereads its data even if the run fails
        // later.
        if (p_lngTotal == 1) {
            presentacion::booAvisoDatosBancarios(servicios_, *ges, p_Datos, cancelado_, booModificado,
                                                 ges->frmAvance.get());
            if (booModificado) refresh_ = true;
        } else if (p_lngPosicion == 1) {
            // The facade takes the counts as 16-bit numbers, so 40000 is passed as 32767. In a run
            // of five returns this notice can appear only with the first, since it speaks for the
            // whole selection.
            const auto corto = [](std::int32_t n) { return static_cast<std::int16_t>(std::min(n, 32767)); };
            ges->MostrarMensajeDomiciliacionCartaPago(corto(domiciliacion_), corto(cartaPago_), cancelado_,
                                                      ges->frmAvance.get());
        }
    });
    // Tested outside the guarded step, so that a cancellation stops the run and is remembered as
    // the user's own.
    if (cancelado_) {
        fallo_ = true;
        canceladoUsuario_ = true;
    }
}

// Takes each selected row through the same path: read from the database, complete, validate, give
// notice, write. The row supplies the key and a name for the error messages; the figures that are
// written come from the database.
void Ejecucion::DeclaracionesSeleccion() {
    const bool booPruebas = B_Utilidades_Comun::booVersionPruebas();
    std::int32_t posicion = 0;
    for (const auto& entrada : *filas) {
        ++posicion;
        const FuncColecciones::FilaRegistro& fila = entrada.value;
        objmgr::InstanciaObjeto declarante, declaracion;
        objmgr::ConjuntoObjetos datos;
        QString nif, periodo, nombre;
        std::int32_t ejercicio = 0, contador = 0;
        paso([&] {
            nif = fila.value(QStringLiteral("NIF"));
            ejercicio = presentacion::lngNumeroInicial(fila.value(QStringLiteral("EJERCICIO")));
            periodo = fila.value(QStringLiteral("PERIODO"));
            nombre = fila.value(QStringLiteral("NOMBRE"));
            contador = presentacion::lngNumeroInicial(fila.value(QStringLiteral("CONTADOR")));
        });
        // Started even after an earlier failure, unlike the steps that follow, so the progress
        // window can still name the declarant of each remaining row.
        paso([&] {
            clsDeclarante objDeclarante(servicios_);
            if (!objDeclarante.booBAS_MEM(declarante, nif)) fallo_ = true;
        });
        // The declarant has to be read first, as the return is loaded with it as an argument. The
        // counter completes the key together with tax id, year and period.
        pasoSiNoFallo([&] {
            clsDeclaracion objDeclaracion(servicios_);
            if (!objDeclaracion.booBAS_MEM(declaracion, declarante, ejercicio, periodo, contador)) fallo_ = true;
        });
        pasoSiNoFallo([&] {
            exigir(servicios_.goGestorObjetos)
                .AsignarValor(kDEC560, QStringLiteral("IDIOMA"), host_.strIdioma, declaracion);
        });
        pasoSiNoFallo([&] {
            datos.add(declarante, strObjetoDeclarante());
            datos.add(declaracion, kDEC560);
            datos.add(otros_, kOTROS);
        });
        // The answers given once in the options window are applied to each return here, before
        // validation and before the return is written.
        pasoSiNoFallo([&] { presentacion::AsignarAplazamientoDeuda(servicios_, datos, deuda_, aplazamiento_); });
        ValidarDeclarante(datos, nif, nombre, posicion);
        // In test versions the return's counter is its reference: counter 7 gives REFERENCIA "7".
        // It is set in this return's set and kept in otros_, where the next return replaces it
        // with its own.
        if (!fallo_ && !validacion_ && booPruebas)
            paso([&] {
                objmgr::InstanciaObjeto* o = datos.find(kOTROS);
                if (!o) throw FalloPrograma(strTextoNoEnColeccion());
                exigir(servicios_.goGestorObjetos)
                    .AsignarValor(kOTROS, QStringLiteral("REFERENCIA"), QString::number(contador), *o);
                otros_ = *o;
            });
        AvisoInternet(datos, posicion, filas->count());
        // Each return is written with a call of its own to the same data file. From the first
        // refused declarant on nothing more is written, because the run will not reach the print
        // module.
        if (!fallo_ && !validacion_)
            paso([&] {
                if (!presentacion::booCrearFichero(servicios_, datos, ficheroDatos_, host_.strIdioma)) fallo_ = true;
            });
        // The bar advances for every row, including those skipped after a failure. The name is
        // looked for before it is read because the instance may have been left without it when the
        // declarant could not be loaded.
        paso([&] {
            QString nombreLeido;
            if (declarante.contains(QStringLiteral("NOMBRE")))
                exigir(servicios_.goGestorObjetos)
                    .RecuperarValor(strObjetoDeclarante(), QStringLiteral("NOMBRE"), nombreLeido, declarante);
            ges->frmAvance->Avanzar(nombreLeido);
            QCoreApplication::processEvents();
        });
    }
}

void Ejecucion::DeclaracionFormulario() {
    objmgr::ConjuntoObjetos datos;
    // Works on the caller's own objects: the language, debt and deferral values are set in the
    // form's return itself, and the set for the run is put together from it afterwards.
    pasoSiNoFallo([&] {
        objmgr::InstanciaObjeto* declaracion = formulario->find(kDEC560);
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());
        exigir(servicios_.goGestorObjetos)
            .AsignarValor(kDEC560, QStringLiteral("IDIOMA"), host_.strIdioma, *declaracion);
        presentacion::AsignarAplazamientoDeuda(servicios_, *formulario, deuda_, aplazamiento_);
    });
    pasoSiNoFallo([&] {
        datos.add(formulario->value(strObjetoDeclarante()), strObjetoDeclarante());
        datos.add(formulario->value(kDEC560), kDEC560);
        datos.add(otros_, kOTROS);
    });
    // The form holds one return, so it is position 1 of a total of 1. That total makes
    // AvisoInternet show the bank data and not the counts.
    ValidarDeclarante(datos, nif_, nombre_, 1);
    AvisoInternet(datos, 1, 1);
    if (!fallo_ && !validacion_)
        paso([&] {
            if (!presentacion::booCrearFichero(servicios_, datos, ficheroDatos_, host_.strIdioma)) fallo_ = true;
        });
    // The run's data file carries bank data changed in the notice; the
    // form's own declarant keeps them too.
    if (!fallo_)
        paso([&] {
            if (const objmgr::InstanciaObjeto* d = datos.find(strObjetoDeclarante()))
                formulario->replace(strObjetoDeclarante(), *d);
        });
}

// Runs the print module on the finished files and, if it succeeds, brings the database up to date.
// Returns are not marked in the tables before the module's success is known, so a failed filing
// leaves them as they were.
void Ejecucion::Resultado() {
    if (fallo_) return;
    bool booCorrecto = false;
    paso([&] {
        // The parameter file is the only argument; the module learns the other paths, the copies,
        // the printer and the language from it.
        const QString comando = BFG_FIC::strComponerRuta(platform::mainFolder(), QStringLiteral("ModImp/printmod")) +
                                QLatin1Char(' ') + ficheroParametros_;
        // The facade judges the run: exit status, a complete error file with
        // its closing entry and no grave entry; anything else is a failure
        // it has shown (a grave entry shows the error file itself).
        booCorrecto = ges->booLlamarModuloImpresion(comando, ficheroErrores_);
    });
    // booCorrecto is still false when the call itself broke off, so a thrown failure and a refusal
    // by the facade end the same way.
    if (!booCorrecto) {
        fallo_ = true;
        return;
    }
    // Set before the tables are updated, so the caller rereads them even if the update fails
    // halfway.
    refresh_ = true;
    paso([&] {
        // The whole rows are handed over as keys, since they already hold tax id, period, year and
        // counter under the names used for the form's key below.
        if (filas) {
            std::vector<FuncColecciones::FilaRegistro> claves;
            claves.reserve(static_cast<std::size_t>(filas->count()));
            for (const auto& fila : *filas) claves.push_back(fila.value);
            presentacion::booActualizarTablas(servicios_, claves, tipo_);
            return;
        }
        const objmgr::clsgestorObjetos& gestor = exigir(servicios_.goGestorObjetos);
        const objmgr::InstanciaObjeto* declaracion = formulario->find(kDEC560);
        const objmgr::InstanciaObjeto* declarante = formulario->find(strObjetoDeclarante());
        if (!declaracion || !declarante) throw FalloPrograma(strTextoNoEnColeccion());
        QString nif, periodo;
        std::int32_t ejercicio = 0, contador = 0;
        gestor.RecuperarValor(strObjetoDeclarante(), QStringLiteral("NIF"), nif, *declarante);
        gestor.RecuperarValor(kDEC560, QStringLiteral("PERIODO"), periodo, *declaracion);
        gestor.RecuperarValor(kDEC560, QStringLiteral("EJERCICIO"), ejercicio, *declaracion);
        gestor.RecuperarValor(kDEC560, QStringLiteral("CONTADOR"), contador, *declaracion);
        // A row with the same four names as a selection row, so booActualizarTablas can serve both
        // callers.
        FuncColecciones::FilaRegistro clave;
        clave.add(nif, QStringLiteral("NIF"));
        clave.add(periodo, QStringLiteral("PERIODO"));
        clave.add(QString::number(ejercicio), QStringLiteral("EJERCICIO"));
        clave.add(QString::number(contador), QStringLiteral("CONTADOR"));
        presentacion::booActualizarTablas(servicios_, {clave}, tipo_);
        // Reached only for an internet return filed from the form, after the tables were updated
        // without a failure. The host keeps the answer because this run and its facade are gone
        // when the caller looks at it.
        if (tipo_ == QLatin1String("I")) host_.booTramiguneMostrado = ges->booMostrarConexionTramigune();
    });
}

// Turns the three working files into the last-run copies in the main folder, or removes them after
// a cancellation. A run that failed for another reason still leaves its copies, so its data,
// errors and parameters can be looked at.
void Ejecucion::MoverFicheros() {
    const QString carpeta = platform::mainFolder();
    const struct {
        const QString& origen;
        const char* destino;
    } ficheros[] = {{ficheroDatos_, "KVODAT.TXT"}, {ficheroErrores_, "KVOERR.TXT"}, {ficheroParametros_, "KVOPAR.TXT"}};
    for (const auto& f : ficheros) {
        if (f.origen.isEmpty()) continue;
        // The lock file a profile write leaves beside a file goes with the
        // file: nobody else ever wrote this run's own.
        QFile::remove(f.origen + QStringLiteral(".lock"));
        // A run the user cancelled produced nothing: the copies of the last
        // run that did stay as they are.
        if (canceladoUsuario_) {
            QFile::remove(f.origen);
            continue;
        }
        // The working file holds taxpayers' data: it goes whether or not its
        // copy could be made, never to stay behind in the temporary folder.
        if (!presentacion::booMoverFichero(f.origen, BFG_FIC::strComponerRuta(carpeta, QString::fromLatin1(f.destino))))
            QFile::remove(f.origen);
    }
}

}  // namespace

bool ClsPresentacion::booRealizarPresentacion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones,
                                              QString& p_strTipo, bool& p_booRefrescar,
                                              filingmgr::clsGesPresentacion& p_objGesPresentacion) {
    // The flag is cleared before the refusals, so a call turned away never leaves an old value in
    // it. A second call while a run is going on, possible because the run lets events through,
    // returns false without showing anything.
    p_booRefrescar = false;
    if (g_booEnMarcha || p_colDeclaraciones.count() == 0) return false;
    g_booEnMarcha = true;
    Ejecucion ejecucion(*this, p_strTipo, p_booRefrescar);
    ejecucion.filas = &p_colDeclaraciones;
    ejecucion.ges = &p_objGesPresentacion;
    const bool resultado = ejecucion.booEjecutar();
    g_booEnMarcha = false;
    return resultado;
}

// The form's run brings no facade, so the run makes and closes its own. p_Datos is changed along
// the way: it receives the language, the debt and deferral values and any bank data altered in the
// notice.
bool ClsPresentacion::booRealizarPresentacion(objmgr::ConjuntoObjetos& p_Datos, QString& p_strTipo,
                                              bool& p_booRefrescar) {
    p_booRefrescar = false;
    if (g_booEnMarcha) return false;
    g_booEnMarcha = true;
    Ejecucion ejecucion(*this, p_strTipo, p_booRefrescar);
    ejecucion.formulario = &p_Datos;
    const bool resultado = ejecucion.booEjecutar();
    g_booEnMarcha = false;
    return resultado;
}

}  // namespace retdesk
