#pragma once
// The start-up and shut-down of the main program, and the objects it
// shares with every window.
//
// Main runs before any window: it settles the installation, runs the
// companion tool, keeps the version template current, completes the
// installation file list, shows the start screen, takes a user slot, opens
// the reference and the working database, creates and loads the managers in
// a fixed order, checks the working database's design and loads the record
// formats of the print module's data file. One failure flag governs the
// sequence: a step runs only while nothing has failed, but the installation
// configurator, the creation of the screen manager, the closing of the start
// screen and the outcome run in any case. The outcome is either the main
// window, in the language of the program INI, or one critical box, after
// which every shared object is released and no window is left.
//
// The shared objects live in one ServiciosPrograma, which Main's caller
// owns for the whole run and Main fills; windows and other objects are
// handed it and borrow from it, and never release a member.
// LiberarObjetosGlobales releases them in a fixed order when start-up fails
// and when the main window unloads. The network manager is not among them:
// it lives until the process ends (TerminarProceso), when it removes this
// copy's locks, closes the network database and gives up the user slot.

#include "retdesk/EjercicioPrograma.h"
#include "retdesk/ServiciosPrograma.h"

#include <QString>

#include <functional>
#include <memory>

namespace retdesk {

// The fixed texts of this edition: the start screen and the failure box.
inline QString strTituloAplicacion() { return QStringLiteral("Declaración y Liquidación"); }
inline QString strModelosAplicacion() { return QStringLiteral("Modelos 560 - 561"); }
inline QString strEjercicioAplicacion() { return QString::number(kEjercicioPrograma); }

// The program INI: the main folder's INI named after the running
// executable ("retdesk.INI" for the shipped one). The companion tool's keys
// always go to "retdesk.INI", whatever the executable is called.
QString strNombreEjecutable();
QString strFicheroINIPrograma();

// Qt's own texts (standard buttons, dialogs) in the program's language:
// Castellano, or for Euskera the Basque catalogue when Qt has one and
// Castellano otherwise.
void InstalarTraduccionesQt(const QString& p_strIdioma);

// The first-run import of the previous edition's declarants: called, on the
// very first start of the first workstation only, with the program's shared
// objects and the working database that receives them. Its outcome never
// stops start-up. The executable sets the declarant importer's
// (ImportarDeclarantesPrimeraVez); nothing is called while none is set.
using ImportadorPrimeraVez = std::function<void(const ServiciosPrograma& p_Servicios, const QString& p_strBaseDestino)>;
void EstablecerImportadorPrimeraVez(ImportadorPrimeraVez p_fnImportador);

// Runs the start-up into p_Servicios, which must outlive the main window.
// Returns with the main window shown, or with nothing left in p_Servicios
// but the network manager after the failure box.
void Main(ServiciosPrograma& p_Servicios);
// Releases the shared objects (not the network manager); never fails.
void LiberarObjetosGlobales(ServiciosPrograma& p_Servicios);
// The installation file list of the work folder: true when every file is
// in place.
bool booCompletarInstalacionArchivos(const ServiciosPrograma& p_Servicios);
// The end of the process: the network manager goes, with its locks and its
// user slot. Main's caller calls it once the event loop has ended.
void TerminarProceso(ServiciosPrograma& p_Servicios);

}  // namespace retdesk
