// Child program of the file tests: makes files the way a second (third...)
// process of the system would, and prints each full name on a line.
//
//   genval_ficheros temporal <folder> <count>
//       creates <count> temporary files with the prefix "KVO" and ends.
//   genval_ficheros unico <folder> <prefix> <length> <count>
//       claims <count> numbered files (".TXT"), holds them until its
//       standard input ends, then releases them (which deletes them).
#include "genval/clsFicheroTemporal.h"
#include "genval/clsFicheroUnico.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string modo = argv[1];
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    if (modo == "temporal") {
        const int n = std::stoi(argv[3]);
        for (int i = 0; i < n; ++i) {
            genval::clsFicheroTemporal t;
            const QString nombre = t.strCrear(carpeta, QStringLiteral("KVO"));
            std::printf("%s\n", nombre.toLocal8Bit().constData());
        }
        std::fflush(stdout);
        return 0;
    }
    if (modo == "unico" && argc >= 6) {
        const int n = std::stoi(argv[5]);
        std::vector<std::unique_ptr<genval::clsFicheroUnico>> tenidos;
        for (int i = 0; i < n; ++i) {
            auto u = std::make_unique<genval::clsFicheroUnico>();
            const QString nombre =
                u->strCrear(carpeta, QString::fromLocal8Bit(argv[3]), std::stoi(argv[4]), QStringLiteral("TXT"));
            std::printf("%s\n", nombre.toLocal8Bit().constData());
            tenidos.push_back(std::move(u));
        }
        std::fflush(stdout);
        std::string linea;
        while (std::getline(std::cin, linea)) {
        }
        return 0;
    }
    return 2;
}
