#pragma once
// INI values by folder and file name, starting a program and waiting for
// it, the Tab key, and the version in a window's caption.

#include "common/platform/Process.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace B_Utilidades_Comun {

// The INI file `p_strFichero` in `p_strCarpeta`: the folder "($WINDIR)" (any
// case, blanks around) is the Windows folder, an empty folder the current
// one; one "/" between folder and file name.
QString strResolverRutaINI(const QString& p_strCarpeta, const QString& p_strFichero);
// The Windows folder as the platform gives it.
QString strObtenerDirectorioWindows();
// The first `p_lngLongitud` characters; "" when the length is 0 or less.
QString strIzquierda(const QString& p_strTexto, std::int32_t p_lngLongitud);

// The key's value (at most 1,023 characters, not trimmed), or the default.
QString strLeerINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto);
void EscribirINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                 const QString& p_strClave, const QString& p_strValor);
// As EscribirINI, for a file given by its path.
void EscribirINIFichero(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strValor);

// Starts a program and, with `p_booEsperar`, waits until it ends (window
// events keep running meanwhile; the caller guards against re-entry).
//
// The command line is split into the program and its arguments by
// QProcess::splitCommand, never by a shell: blanks separate arguments, a
// part in double quotes keeps its blanks ("a b" is one argument), and three
// double quotes in a row stand for one literal quote. A path that may hold
// blanks must therefore be quoted; callers that hold the program and its
// arguments apart use the second form, which passes them untouched.
//
// True when the command line is blank (nothing started), when the program
// was started and, if asked, waited for to its end. False, after a box
// titled "booLanzarProceso", when it could not be started, or when it was
// started but could not be waited for (it is not reported as finished). The
// exit code is not judged here; `p_Resultado`, when given, receives what the
// platform knows of the run (exit code, crash).
bool booLanzarProceso(const QString& p_strComando, bool p_booEsperar, platform::ProcessResult* p_Resultado = nullptr);
bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_colArgumentos, bool p_booEsperar,
                      platform::ProcessResult* p_Resultado = nullptr);
// The verdict both forms give on what the platform reported, with the box.
bool booResultadoLanzamiento(const platform::ProcessResult& p_Resultado, bool p_booEsperar);
// The waiting form in two halves, for a caller with work of its own to do
// while the program runs: the start, and later the wait, each with the
// verdict and box booLanzarProceso gives at that point.
bool booIniciarProceso(const QString& p_strPrograma, const QStringList& p_colArgumentos,
                       platform::StartedProcess& p_Proceso);
bool booEsperarProceso(platform::StartedProcess& p_Proceso, platform::ProcessResult* p_Resultado = nullptr);

// A Tab key press for the control that has the focus, which moves the focus
// on as Tab does (focusNextChild); then the key code is set to 0 so that the
// key being handled (Enter) is dropped.
void EnviarTecla_Tab(std::int16_t& KeyAscii);

// Appends " (vMAJOR.MINOR)" to the window's caption, or " (Test
// vMAJOR.MINOR.REVISION)" for a build whose revision is not 0; the version
// is the application's (QCoreApplication::applicationVersion).
void PonerVersionEnTitulo(QWidget* p_Form);

// A test build: the application's version has a revision above 0 ("4.0.1").
bool booVersionPruebas();

}  // namespace B_Utilidades_Comun
