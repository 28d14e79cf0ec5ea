#pragma once
// The main program started in this process as the real one starts (Main
// over a fresh copy of the built main folder), with its first notice
// answered, for the benchmarks that time its windows.

#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"
#include "retdesk/ServiciosPrograma.h"

#include <QString>

namespace benchsupport {

class ProgramaAbierto {
public:
    ProgramaAbierto();
    ~ProgramaAbierto();
    ProgramaAbierto(const ProgramaAbierto&) = delete;
    ProgramaAbierto& operator=(const ProgramaAbierto&) = delete;

    // The main window is open and nothing failed on the way.
    bool abierto() const { return abierto_; }
    // The working database of the running program.
    QString baseTrabajo() const;
    // The boxes shown so far, one line each, to print when something failed.
    void imprimirCajas() const;

private:
    platform::MessageRecorder cajas_;
    testsupport::TempMainFolder carpeta_;
    QString ini_;
    bool abierto_ = false;
    // What the program's start fills, as the executable's main owns it.
    retdesk::ServiciosPrograma servicios_;
};

}  // namespace benchsupport
