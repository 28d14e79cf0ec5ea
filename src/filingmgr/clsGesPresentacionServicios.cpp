// The filing facade's services to the filing host: its dialogs shown in
// the right mode, the two boxes of the payment-method checks, the print
// module started and waited for, its error file read back and shown, the
// selection window brought back, the internet file's name and the
// internet-service prompt.
#include "common/BFG_FIC.h"
#include "common/DocumentosPdf.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Process.h"
#include "filingmgr/F_MOSTRAR.h"
#include "filingmgr/F_SELECCION.h"
#include "filingmgr/F_TRAMIGUNE.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/FicheroErroresModulo.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QDate>
#include <QFileInfo>
#include <QProcess>

namespace filingmgr {
namespace {

// One print module at a time: the wait lets events run, and a second run
// started from them would share the first one's working files.
bool g_booModuloEnMarcha = false;

// A tax id or model as part of a file name: a separator or a control
// character in it could put the file elsewhere, so it becomes "_".
QString strParteNombre(const QString& p_strTexto) {
    // Works on a copy and swaps one character for one, so the length stays: "12/3" comes back as
    // "12_3". strNombreFicheroInternet relies on this when it has already cut the tax id to eight
    // characters.
    QString texto = p_strTexto;
    for (QChar& c : texto)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return texto;
}

// A folder must not pass as a program: while colDividirComando tries the parts of a path with
// blanks, a part may well name an existing folder. Hence the isFile test as well as the permission
// test; a path that is not found gives false.
bool booEjecutable(const QString& p_strRuta) {
    const QString ruta = platform::findExisting(p_strRuta);
    if (ruta.isEmpty()) return false;
    const QFileInfo info(ruta);
    return info.isFile() && info.isExecutable();
}

}  // namespace

// show() returns at once, so the progress window stays up while the caller goes on working; the
// other dialogs here use exec() and hold the caller until they are closed. The texts are set first
// so that the window appears with them.
void clsGesPresentacion::MostrarFormularioAvance() {
    platform::guardedRunSilent([&] {
        frmAvance->strTitulo(objGestorMensajes.strMensaje(QStringLiteral("M_TRANSMISION")));
        frmAvance->strCancelar(objGestorMensajes.strMensaje(QStringLiteral("M_CANCELAR")));
        frmAvance->show();
    });
}

void clsGesPresentacion::MostrarFormularioImpresion() {
    platform::guardedRunSilent([&] { frmImpresora->exec(); });
}

// Hiding, showing the notice and bringing the form back run in three separate guards. In a single
// one, a failure of the notice would skip the last step and leave the caller's form hidden. A null
// form is allowed and just skipped.
void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) {
    platform::guardedRunSilent([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    platform::guardedRunSilent([&] { frmAvisoCartaPago->exec(); });
    platform::guardedRunSilent([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

void clsGesPresentacion::MostrarFormularioCambiarFP() {
    platform::guardedRunSilent([&] { frmCambiarFP->exec(); });
}

// The caller's form is hidden while the counts are shown and comes back whatever the box did. With
// 2 and 0 the text is M_MENSAJE1 followed by "2" and a line end; with 3 and 1, M_MENSAJE2 and "1"
// follow on the next line. With 0 and 0 there is nothing to confirm: no box appears and the answer
// stays "not cancelled".
void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario) {
    platform::guardedRunSilent([&] {
        if (p_Formulario) p_Formulario->hide();
    });
    p_booCancelado = false;
    platform::guardedRunSilent([&] {
        const QString titulo = objGestorMensajes.strMensaje(QStringLiteral("M_MENTITULO"));
        QString texto;
        if (p_intDomi > 0)
            texto = objGestorMensajes.strMensaje(QStringLiteral("M_MENSAJE1")) + QString::number(p_intDomi) +
                    QStringLiteral("\r\n");
        if (p_intCP > 0) texto += objGestorMensajes.strMensaje(QStringLiteral("M_MENSAJE2")) + QString::number(p_intCP);
        if (p_intDomi != 0 || p_intCP != 0) {
            // A box that could not be shown counts as Cancel: the run does
            // not go on without the user having seen the counts.
            p_booCancelado = true;
            p_booCancelado =
                platform::showMessage(platform::MessageKind::Information, titulo, texto,
                                      platform::MessageButtons::OkCancel) == platform::MessageAnswer::Cancel;
        }
    });
    platform::guardedRunSilent([&] {
        if (p_Formulario) p_Formulario->show();
    });
}

// p_strMensaje is the key of a message, not its text: it goes through objGestorMensajes like the
// title.
void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje) {
    platform::guardedRunSilent([&] {
        const QString titulo = objGestorMensajes.strMensaje(QStringLiteral("M_MENTITULO2"));
        platform::showInformation(titulo, objGestorMensajes.strMensaje(p_strMensaje));
    });
}

// The host hands a command line: the print module's path, one blank, the
// parameter file's path. Either path may hold blanks (a main folder under
// "Mis documentos"), so the program is the shortest part before a blank
// that names an executable file, and the rest is its one argument. A line
// that begins with a double quote, or in which no such part is found, is
// split as QProcess::splitCommand does (quotes keep blanks together). No
// shell ever reads it.
QStringList clsGesPresentacion::colDividirComando(const QString& p_strComando) {
    const QString comando = platform::trimBlanks(p_strComando);
    if (comando.isEmpty()) return {};
    if (!comando.startsWith(QLatin1Char('"'))) {
        // With "C:/Mis documentos/imp.exe C:/p.txt" the first try is "C:/Mis", which names no
        // executable file; the second blank gives "C:/Mis documentos/imp.exe", and "C:/p.txt" is
        // left as the argument. The line is trimmed, so no blank stands at position 0, and the
        // search ends when indexOf returns -1.
        for (int i = comando.indexOf(QLatin1Char(' ')); i > 0; i = comando.indexOf(QLatin1Char(' '), i + 1)) {
            const QString programa = comando.left(i);
            if (booEjecutable(programa)) return {programa, platform::trimBlanks(comando.mid(i + 1))};
        }
        // The loop only tests parts that end before a blank, so the line as a whole is tried here.
        // Without this, a program path with blanks and no argument would be cut into pieces by
        // splitCommand.
        if (booEjecutable(comando)) return {comando};
    }
    return QProcess::splitCommand(comando);
}

ResultadoModuloImpresion clsGesPresentacion::objEjecutarModuloImpresion(const QStringList& p_colComando,
                                                                        const QString& p_strFicheroErrores) const {
    // The first element is the program and the rest are its arguments. Each way out sets a state
    // that booLlamarModuloImpresion turns into a box, a viewer or the documents; this method shows
    // nothing for the states it sets.
    ResultadoModuloImpresion resultado;
    if (p_colComando.isEmpty() || platform::trimBlanks(p_colComando.first()).isEmpty()) {
        resultado.estado = ResultadoModuloImpresion::Estado::SinComando;
        resultado.strMensaje = QStringLiteral(
            "No se ha indicado el módulo de impresión: no se ha impreso ni "
            "presentado nada.");
        return resultado;
    }
    // The refused call leaves the flag alone, as it belongs to the run still waiting further up
    // the stack. It is a plain bool, meant for calls nested in one thread.
    if (g_booModuloEnMarcha) {
        resultado.estado = ResultadoModuloImpresion::Estado::EnMarcha;
        resultado.strMensaje = QStringLiteral("El módulo de impresión ya está en marcha: espere a que termine.");
        return resultado;
    }
    // From here to the line that clears the flag there must be no return: a flag left set would
    // answer EnMarcha to every later call.
    g_booModuloEnMarcha = true;
    const QString programa = platform::trimBlanks(p_colComando.first());
    const QString enDisco = platform::findExisting(programa);
    platform::ProcessResult proceso;
    // A failure while running ends up in the same structure as a normal end, so the judging below
    // has one input. The structure is reset first, so that nothing half filled from the broken run
    // is judged along with the error text.
    platform::guardedRunReported(
        [&](const platform::Failure& fallo) {
            proceso = platform::ProcessResult{};
            proceso.error = fallo.text;
        },
        [&] { proceso = platform::runAndWait(enDisco.isEmpty() ? programa : enDisco, p_colComando.mid(1)); });
    g_booModuloEnMarcha = false;
    // Only a program that neither started nor was found on disk gets this text, with the system's
    // detail in brackets if there is one: "no existe el programa. (detail)". One that was found
    // but would not start keeps its own error.
    if (!proceso.started && enDisco.isEmpty())
        proceso.error = QStringLiteral("no existe el programa.") +
                        (proceso.error.isEmpty() ? QString() : QStringLiteral(" (") + proceso.error + u')');
    // The name as the caller gave it is passed on, not the path found on disk.
    return FicheroErroresModulo::objJuzgar(programa, proceso, p_strFicheroErrores);
}

// For callers without an error file: the empty name goes on to the judging and, after a serious
// error, to the viewer.
bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strComando) {
    return booLlamarModuloImpresion(p_strComando, QString());
}

// True only for Correcto. A failure inside the guard has already been dealt with there, so it
// returns without a second box; resultado lives outside the lambda so that the switch can read it.
bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strComando, const QString& p_strFicheroErrores) {
    ResultadoModuloImpresion resultado;
    if (!platform::guardedRun(QStringLiteral("booLlamarModuloImpresion"), [&] {
            resultado = objEjecutarModuloImpresion(colDividirComando(p_strComando), p_strFicheroErrores);
        }))
        return false;
    using Estado = ResultadoModuloImpresion::Estado;
    // SinComando and EnMarcha have no case of their own and fall to the default, which shows the
    // message they carry. A start that failed differs from them only in the title of its box.
    switch (resultado.estado) {
    case Estado::Correcto: MostrarDocumentos(resultado); return true;
    case Estado::ErrorGrave:
        // The findings are the module's own answer: the user reads them.
        booMostrarFichero(p_strFicheroErrores);
        return false;
    case Estado::NoIniciado:
        platform::showInformation(QStringLiteral("booLanzarProceso"), resultado.strMensaje);
        return false;
    default: platform::showInformation(QStringLiteral("booLlamarModuloImpresion"), resultado.strMensaje); return false;
    }
}

void clsGesPresentacion::MostrarDocumentos(const ResultadoModuloImpresion& p_Resultado) const {
    DocumentosPdf::MostrarDocumentos(strIdioma, p_Resultado.strDocumentos, p_Resultado.strCarpetaDocumentos);
}

// Each step has its own guard, so a failure in loading or styling still lets the viewer open, and
// the delete is reached in every case once the viewer exists. exec() waits for the user, which is
// why the viewer can be deleted right after it.
void clsGesPresentacion::booMostrarFichero(const QString& p_strFichero) {
    const QString titulo = QStringLiteral("Mostrar Fichero");
    F_MOSTRAR* visor = nullptr;
    platform::guardedRun(titulo, [&] { visor = new F_MOSTRAR(); });
    if (!visor) return;
    platform::guardedRun(titulo, [&] { visor->strFichero = p_strFichero; });
    platform::guardedRun(titulo, [&] { visor->EstiloTexto(); });
    platform::guardedRun(titulo, [&] { visor->exec(); });
    platform::guardedRunSilent([&] { delete visor; });
}

// The window is made visible first, since a hidden one cannot take the focus; raise() then puts it
// above the others and activateWindow() asks for the keyboard. Without a window nothing happens.
void clsGesPresentacion::booActivarFormularioSeleccion() {
    platform::guardedRunSilent([&] {
        if (!frmSeleccion) return;
        frmSeleccion->show();
        frmSeleccion->raise();
        frmSeleccion->activateWindow();
    });
}

// Same steps as booActivarFormularioSeleccion, but on the window held in frmSeleccionActiva, which
// is a separate pointer.
void clsGesPresentacion::ActivarFormularioSeleccion() {
    platform::guardedRunSilent([&] {
        if (!frmSeleccionActiva) return;
        frmSeleccionActiva->show();
        frmSeleccionActiva->raise();
        frmSeleccionActiva->activateWindow();
    });
}

// Builds year, periodicity, period, type and identity, with the model as extension. 2023, "t", 2,
// one declaration, "12345678z" and "115" give "2023T02i12345678.115"; with several declarations
// the name is "2023T02cE000001.115" or the next free number. A wrong value is reported and
// replaced, not refused; an empty result means that no name could be formed.
QString clsGesPresentacion::strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                                     std::int16_t p_intNumeroPeriodo,
                                                     std::int32_t p_lngNumDeclaraciones, const QString& p_strNif,
                                                     const QString& p_strModelo, const QString& p_strRuta) const {
    QString resultado;
    platform::guardedRunSilent([&] {
        QString periodicidad = platform::upperCase(platform::trimBlanks(p_strPeriodicidad));
        int ejercicio = p_intEjercicio;
        // The year takes four digits, padded with zeros, so only 0 to 9999 fit: 5 becomes "0005".
        if (ejercicio < 0 || ejercicio > 9999) {
            const int actual = QDate::currentDate().year();
            platform::showInformation(QString(), QStringLiteral("Ejercicio incorrecto '") + QString::number(ejercicio) +
                                                     QStringLiteral("' se asume '") + QString::number(actual) +
                                                     QLatin1Char('\''));
            ejercicio = actual;
        }
        // Exactly 1 makes an individual file; 0 or any other count takes the collective form.
        const bool booUna = p_lngNumDeclaraciones == 1;
        const QString tipo = booUna ? QStringLiteral("i") : QStringLiteral("c");
        const QString identidad =
            booUna ? strParteNombre(platform::upperCase(platform::trimBlanks(p_strNif)).left(8)) : QString();
        const QString modelo = strParteNombre(platform::upperCase(platform::trimBlanks(p_strModelo)));
        // The box is shown before the value is replaced, so the user sees what was given. With "X"
        // no upper limit is set further down, and a period from 0 to 12 is kept as it is.
        if (periodicidad != QLatin1String("M") && periodicidad != QLatin1String("T") &&
            periodicidad != QLatin1String("S") && periodicidad != QLatin1String("A")) {
            platform::showInformation(
                QString(), QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '") +
                               periodicidad + QLatin1Char('\''));
            periodicidad = QStringLiteral("X");
        }
        int periodo = p_intNumeroPeriodo;
        if (periodo < 0 || periodo > 12) {
            platform::showInformation(QString(), QStringLiteral("Número de periodo erróneo '") +
                                                     QString::number(periodo) + QStringLiteral("' se asume 0"));
            periodo = 0;
        } else {
            // -1 means that no limit applies. A quarterly 7 passes the general range but exceeds
            // 4, so it is reported and becomes 0; a yearly filing drops its period without a box.
            int maximo = -1;
            if (periodicidad == QLatin1String("M")) maximo = 12;
            if (periodicidad == QLatin1String("T")) maximo = 4;
            if (periodicidad == QLatin1String("S")) maximo = 2;
            if (periodicidad == QLatin1String("A")) periodo = 0;
            if (maximo > 0 && (periodo < 1 || periodo > maximo)) {
                platform::showInformation(QString(), QStringLiteral("Número de periodo erróneo '") +
                                                         QString::number(periodo) + QStringLiteral("' ") +
                                                         QStringLiteral("para una periodicidad '") + periodicidad +
                                                         QStringLiteral("'.(Se asume 0)."));
                periodo = 0;
            }
        }
        const QString raiz = QStringLiteral("%1").arg(ejercicio, 4, 10, QLatin1Char('0')) + periodicidad +
                             QStringLiteral("%1").arg(periodo, 2, 10, QLatin1Char('0')) + tipo;
        const QString extension = QLatin1Char('.') + modelo;
        // An individual name follows from its data alone, so the same data give the same name
        // whether or not the file exists.
        if (booUna) {
            resultado = BFG_FIC::strComponerRuta(p_strRuta, raiz + identidad + extension);
            return;
        }
        // Takes the lowest free number: with E000001 and E000003 on disk the result is E000002.
        // The file is not created here, so a second call before the caller writes it gives the
        // same name.
        for (int n = 1; n <= 4999; ++n) {
            const QString candidato = BFG_FIC::strComponerRuta(
                p_strRuta, raiz + QLatin1Char('E') + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + extension);
            if (!BFG_FIC::booExisteFichero(candidato)) {
                resultado = candidato;
                return;
            }
        }
        // Proposing a name that is taken would only lead to overwriting
        // an earlier filing file.
        platform::showInformation(QString(), QStringLiteral("No queda ningún nombre libre para el fichero de internet "
                                                            "en la carpeta '") +
                                                 p_strRuta + QStringLiteral("'."));
    });
    return resultado;
}

// The prompt lives on the stack and is gone when the guard ends; a failure in it counts as false.
bool clsGesPresentacion::booMostrarConexionTramigune() {
    bool resultado = false;
    platform::guardedRunSilent([&] {
        F_TRAMIGUNE prompt;
        resultado = prompt.booConectarTramigune(strIdioma, strMensajePregunta, strMensajeCheck, strMensajeAviso,
                                                strFicConfiguracion);
    });
    return resultado;
}

}  // namespace filingmgr
