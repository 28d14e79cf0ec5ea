/*
 * Times a product against its baseline in adjacent pairs, reduces the pairs to medians and judges
 * the resulting rows against their goals. medirPares only wraps its two functions in a clock and
 * leaves the pairing to medirParesTiempoPropio. The table keeps its rows in the order they were
 * added, and both the growth column and the flat goal depend on that order: the sizes of one
 * measure go in one after another, smallest first.
 */
#include "MedidaPares.h"

#include <algorithm>
#include <cstdlib>

namespace benchsupport {
namespace {

double msDesde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace

// Takes its values by copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 4, 1, 3, 2 gives 2.5. An empty list gives 0.
double mediana(std::vector<double> valores) {
    if (valores.empty()) return 0;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

MedidaPar medirParesTiempoPropio(int pares, const std::function<double()>& producto,
                                 const std::function<double()>& base) {
    producto();
    base();
    std::vector<double> tp, tb, ratios;
    for (int i = 0; i < pares; ++i) {
        const double p = producto();
        const double b = base();
        tp.push_back(p);
        tb.push_back(b);
        // A pair whose baseline time is zero or negative adds no ratio, though its times still
        // enter the two medians. With no ratios at all, the three ratio fields stay 0.
        if (b > 0) ratios.push_back(p / b);
    }
    MedidaPar m;
    m.productoMs = mediana(tp);
    m.baseMs = mediana(tb);
    // This is not productoMs / baseMs: the pairs 10/10, 30/20 and 24/30 have ratios 1, 1.5 and
    // 0.8, so the median is 1, while the medians 24 and 20 would give 1.2.
    m.ratio = mediana(ratios);
    if (!ratios.empty()) {
        const auto [menor, mayor] = std::minmax_element(ratios.begin(), ratios.end());
        m.ratioMin = *menor;
        m.ratioMax = *mayor;
    }
    m.pares = pares;
    return m;
}

MedidaPar medirPares(int pares, const std::function<void()>& producto, const std::function<void()>& base) {
    const auto cronometrado = [](const std::function<void()>& trabajo) {
        // The reference held here is to a parameter of medirPares, which outlives every run
        // because the measuring ends before it returns.
        return [&trabajo] {
            const auto t0 = std::chrono::steady_clock::now();
            trabajo();
            return msDesde(t0);
        };
    };
    return medirParesTiempoPropio(pares, cronometrado(producto), cronometrado(base));
}

TablaMedidas::TablaMedidas(std::string titulo) : titulo_(std::move(titulo)) {}

void TablaMedidas::agregar(const std::string& medida, long long tamano, const MedidaPar& m, double meta,
                           bool sinCrecerConTamano) {
    filas_.push_back(
        {medida, tamano, m.productoMs, m.baseMs, m.ratio, m.ratioMin, m.ratioMax, "ms", meta, sinCrecerConTamano});
}

void TablaMedidas::agregarCifra(const std::string& medida, long long tamano, double producto, double base,
                                const std::string& unidad, double meta) {
    // A single figure has no spread, so its ratio also serves as least and greatest; a zero
    // baseline gives ratio 0.
    const double ratio = base > 0 ? producto / base : 0;
    filas_.push_back({medida, tamano, producto, base, ratio, ratio, ratio, unidad, meta, false});
}

// The flat goal compares with the earliest row of the same measure, not the previous one. If that
// row's greatest ratio is 1.30, a later median of 1.25 passes and 1.35 fails, even under a goal of
// 1.50. The earliest row has only its own goal to meet.
bool TablaMedidas::cumple(size_t i) const {
    const Fila& f = filas_[i];
    if (f.meta > 0 && f.ratio > f.meta) return false;
    if (!f.sinCrecer) return true;
    for (size_t j = 0; j < i; ++j)
        if (filas_[j].medida == f.medida) return f.ratio <= filas_[j].ratioMax;
    return true;
}

std::string TablaMedidas::textoMeta(size_t i) const {
    const Fila& f = filas_[i];
    char meta[32] = "-";
    if (f.meta > 0) std::snprintf(meta, sizeof meta, f.sinCrecer ? "%.2f,flat" : "%.2f", f.meta);
    return meta;
}

bool TablaMedidas::imprimir() const {
    bool todas = true;
    std::FILE* figuras = nullptr;
    // Append mode lets several programs add to one file. If it cannot be opened, the table is
    // still printed.
    if (const char* fichero = std::getenv("RD_BENCH_FIGURAS"); fichero && *fichero) figuras = std::fopen(fichero, "a");
    std::printf("\n%s (times: median of paired runs)\n", titulo_.c_str());
    std::printf("%-34s %10s %11s %11s %4s %7s %7s %7s %9s %5s %14s\n", "measure", "size", "product", "baseline", "unit",
                "min", "ratio", "max", "goal", "met", "growth/size");
    for (size_t i = 0; i < filas_.size(); ++i) {
        const Fila& f = filas_[i];
        std::string crecimiento = "";
        // Only the row just before is compared, and zero sizes or figures are left out as they
        // would be divisors. From size 1000 at 10 ms to 4000 at 44 ms, the text is 4.40/4=1.10.
        if (i > 0 && filas_[i - 1].medida == f.medida && filas_[i - 1].tamano > 0 && filas_[i - 1].producto > 0) {
            const double factorTamano = static_cast<double>(f.tamano) / static_cast<double>(filas_[i - 1].tamano);
            const double factorCifra = f.producto / filas_[i - 1].producto;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.2f/%.0f=%.2f", factorCifra, factorTamano, factorCifra / factorTamano);
            crecimiento = buf;
        }
        const bool cumplida = cumple(i);
        // A row with no goal shows "-" and, since cumple answers true for it, does not affect the
        // result.
        const bool conMeta = f.meta > 0 || f.sinCrecer;
        todas = todas && cumplida;
        const std::string meta = textoMeta(i);
        const char* textoCumplida = conMeta ? (cumplida ? "yes" : "NO") : "-";
        std::printf("%-34s %10lld %11.2f %11.2f %4s %7.2f %7.2f %7.2f %9s %5s %14s\n", f.medida.c_str(), f.tamano,
                    f.producto, f.base, f.unidad.c_str(), f.ratioMin, f.ratio, f.ratioMax, meta.c_str(), textoCumplida,
                    crecimiento.c_str());
        if (figuras)
            std::fprintf(figuras, "%s\t%s\t%lld\t%.2f\t%.2f\t%s\t%.2f\t%s\t%s\t%s\t%.2f\t%.2f\n", titulo_.c_str(),
                         f.medida.c_str(), f.tamano, f.producto, f.base, f.unidad.c_str(), f.ratio, meta.c_str(),
                         textoCumplida, crecimiento.empty() ? "-" : crecimiento.c_str(), f.ratioMin, f.ratioMax);
    }
    if (figuras) std::fclose(figuras);
    return todas;
}

}  // namespace benchsupport
