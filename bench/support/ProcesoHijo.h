#pragma once
// A program run by a benchmark in a process of its own, waited for.

#include <string>
#include <vector>

namespace benchsupport {

struct ResultadoHijo {
    int salida = -1;    // exit status; -1 when it did not start or end normally
    long picoKiB = -1;  // the child's peak resident size, as the kernel reports it
};

// Runs `argumentos` (the program looked up in PATH unless it holds a "/")
// and waits for it; its standard output goes to the file `salida` when one
// is given. The peak counts what the child had before its exec, which is
// this process's memory at the start: a benchmark that needs the child's
// own peak alone compares peaks of several sizes, or lets the child report
// its own high-water mark.
ResultadoHijo correrHijo(const std::vector<std::string>& argumentos, const std::string& salida = {});

// The same, with the child's own peak alone: it is started by GNU time
// (/usr/bin/time), which forks it from its own small process and reports
// the peak the child reached after its exec. picoKiB is -1 when it could
// not be read.
ResultadoHijo correrHijoConPicoPropio(const std::vector<std::string>& argumentos);

}  // namespace benchsupport
