#include "MedidaPares.h"

#include <algorithm>
#include <cstdlib>

namespace benchsupport {
namespace {

double msDesde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace

double mediana(std::vector<double> valores) {
    if (valores.empty()) return 0;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

MedidaPar medirPares(int pares, const std::function<void()>& producto, const std::function<void()>& base) {
    producto();
    base();
    std::vector<double> tp, tb, ratios;
    for (int i = 0; i < pares; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        producto();
        const double p = msDesde(t0);
        t0 = std::chrono::steady_clock::now();
        base();
        const double b = msDesde(t0);
        tp.push_back(p);
        tb.push_back(b);
        if (b > 0) ratios.push_back(p / b);
    }
    MedidaPar m;
    m.productoMs = mediana(tp);
    m.baseMs = mediana(tb);
    m.ratio = mediana(ratios);
    m.pares = pares;
    return m;
}

TablaMedidas::TablaMedidas(std::string titulo) : titulo_(std::move(titulo)) {}

void TablaMedidas::agregar(const std::string& medida, long long tamano, const MedidaPar& m, double meta) {
    filas_.push_back({medida, tamano, m.productoMs, m.baseMs, m.ratio, "ms", meta});
}

void TablaMedidas::agregarCifra(const std::string& medida, long long tamano, double producto, double base,
                                const std::string& unidad, double meta) {
    filas_.push_back({medida, tamano, producto, base, base > 0 ? producto / base : 0, unidad, meta});
}

bool TablaMedidas::imprimir() const {
    bool todas = true;
    std::FILE* figuras = nullptr;
    if (const char* fichero = std::getenv("RD_BENCH_FIGURAS"); fichero && *fichero) figuras = std::fopen(fichero, "a");
    std::printf("\n%s (times: median of paired runs)\n", titulo_.c_str());
    std::printf("%-34s %10s %11s %11s %4s %7s %6s %5s %14s\n", "measure", "size", "product", "baseline", "unit",
                "ratio", "goal", "met", "growth/size");
    for (size_t i = 0; i < filas_.size(); ++i) {
        const Fila& f = filas_[i];
        std::string crecimiento = "";
        if (i > 0 && filas_[i - 1].medida == f.medida && filas_[i - 1].tamano > 0 && filas_[i - 1].producto > 0) {
            const double factorTamano = static_cast<double>(f.tamano) / static_cast<double>(filas_[i - 1].tamano);
            const double factorCifra = f.producto / filas_[i - 1].producto;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.2f/%.0f=%.2f", factorCifra, factorTamano, factorCifra / factorTamano);
            crecimiento = buf;
        }
        const bool cumple = f.meta <= 0 || f.ratio <= f.meta;
        todas = todas && cumple;
        char meta[16] = "-";
        if (f.meta > 0) std::snprintf(meta, sizeof meta, "%.2f", f.meta);
        const char* cumplida = f.meta > 0 ? (cumple ? "yes" : "NO") : "-";
        std::printf("%-34s %10lld %11.2f %11.2f %4s %7.2f %6s %5s %14s\n", f.medida.c_str(), f.tamano, f.producto,
                    f.base, f.unidad.c_str(), f.ratio, meta, cumplida, crecimiento.c_str());
        if (figuras)
            std::fprintf(figuras, "%s\t%s\t%lld\t%.2f\t%.2f\t%s\t%.2f\t%s\t%s\t%s\n", titulo_.c_str(), f.medida.c_str(),
                         f.tamano, f.producto, f.base, f.unidad.c_str(), f.ratio, meta, cumplida,
                         crecimiento.empty() ? "-" : crecimiento.c_str());
    }
    if (figuras) std::fclose(figuras);
    return todas;
}

}  // namespace benchsupport
