/*
 * Starts a program with posix_spawnp, waits for it and reports its exit status and peak memory.
 * The second function runs the same path with GNU time in front and takes the peak from the report
 * that time writes to a temporary file.
 */
#include "ProcesoHijo.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace benchsupport {

ResultadoHijo correrHijo(const std::vector<std::string>& argumentos, const std::string& salida) {
    ResultadoHijo resultado;
    if (argumentos.empty()) return resultado;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    if (!salida.empty())
        posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        rusage uso{};
        // wait4 gives the usage of this one child; a child ended by a signal leaves both fields at
        // -1.
        if (wait4(pid, &estado, 0, &uso) == pid && WIFEXITED(estado)) {
            resultado.salida = WEXITSTATUS(estado);
            resultado.picoKiB = uso.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&acciones);
    return resultado;
}

ResultadoHijo correrHijoConPicoPropio(const std::vector<std::string>& argumentos) {
    char informe[] = "/tmp/rd-pico-XXXXXX";
    const int fd = ::mkstemp(informe);
    if (fd < 0) return {};
    ::close(fd);
    std::vector<std::string> conTime{"/usr/bin/time", "-f", "%M", "-o", informe};
    conTime.insert(conTime.end(), argumentos.begin(), argumentos.end());
    ResultadoHijo r = correrHijo(conTime);
    std::ifstream leido(informe);
    long pico = -1;
    // When the program exits with a non-zero status, GNU time writes a message before the figure,
    // so the read fails and the peak is -1 while salida keeps the status.
    if (!(leido >> pico)) pico = -1;
    r.picoKiB = pico;
    std::remove(informe);
    return r;
}

}  // namespace benchsupport
