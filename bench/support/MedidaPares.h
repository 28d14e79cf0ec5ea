#pragma once
// The one ratio rule of the benchmarks: the product and its baseline are run
// one right after the other, several times, and the ratio reported is the
// median of the ratios of each pair. A shared machine's speed drifts over
// seconds; two runs back to back see the same machine, so a paired ratio
// moves far less than the ratio of two separately taken medians.
//
// Every benchmark program prints its figures through TablaMedidas: one row
// a measure and size, with the product's and the baseline's median times,
// the paired ratios' least, median and greatest, its goal, and how the
// product's figure grew from the previous size (growth / size factor near 1
// is linear).

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

struct MedidaPar {
    double productoMs = 0;  // median of the product's runs
    double baseMs = 0;      // median of the baseline's runs
    double ratio = 0;       // median of the paired ratios
    double ratioMin = 0;    // the least and the greatest paired ratio: the
    double ratioMax = 0;    // spread the machine's noise gave the median
    int pares = 0;
};

// Runs `producto` and then `base`, `pares` times (after one warm-up pair
// that is not counted), and returns the medians. Each function runs the
// whole work once and must leave nothing behind that makes the next run
// cheaper or dearer.
MedidaPar medirPares(int pares, const std::function<void()>& producto, const std::function<void()>& base);
// The same rule where each run times itself and answers its milliseconds:
// for work whose set-up and tear-down cannot be kept out of a run (a
// process started for each run, which prepares its folder and exits after
// the moment measured).
MedidaPar medirParesTiempoPropio(int pares, const std::function<double()>& producto,
                                 const std::function<double()>& base);

double mediana(std::vector<double> valores);

class TablaMedidas {
public:
    explicit TablaMedidas(std::string titulo);
    // `tamano` is the measure's size (rows, returns, bytes); `meta` the
    // largest ratio the product may have (0: none set). With
    // `sinCrecerConTamano`, the goal also asks that the ratio not rise with
    // size: the median at each larger size of the measure stays within the
    // greatest ratio of its first size, so that the machine's noise alone
    // does not fail it while a cost that grows faster than the baseline's
    // does.
    void agregar(const std::string& medida, long long tamano, const MedidaPar& m, double meta,
                 bool sinCrecerConTamano = false);
    // A figure that is not a time of paired runs (a file's size, a peak of
    // memory), in `unidad`: the ratio is the product's over the baseline's.
    void agregarCifra(const std::string& medida, long long tamano, double producto, double base,
                      const std::string& unidad, double meta);
    // Prints the table to the standard output; answers whether every ratio
    // with a goal met it. When RD_BENCH_FIGURAS names a file, its rows are
    // also appended there, one tab-separated line each (title, measure,
    // size, product, baseline, unit, ratio, goal, met, growth, least ratio,
    // greatest ratio), so that scripts/bench.sh can show every program's
    // figures in one table.
    bool imprimir() const;

private:
    struct Fila {
        std::string medida;
        long long tamano;
        double producto;
        double base;
        double ratio;
        double ratioMin;
        double ratioMax;
        std::string unidad;
        double meta;
        bool sinCrecer;
    };
    // Whether row `i` meets its goal, and the text of the goal.
    bool cumple(size_t i) const;
    std::string textoMeta(size_t i) const;
    std::string titulo_;
    std::vector<Fila> filas_;
};

}  // namespace benchsupport
