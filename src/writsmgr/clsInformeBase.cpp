#include "writsmgr/clsInformeBase.h"

#include "common/BFG_IMP.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"

#include <QDate>

namespace writsmgr {

namespace {

int intCaracteres(std::int32_t p_Orientacion) { return p_Orientacion == 2 ? 130 : 100; }
int intLineasPagina(std::int32_t p_Orientacion) { return p_Orientacion == 2 ? 40 : 65; }
int intRegla(int p_Orientacion) { return p_Orientacion == 2 ? 150 : 118; }

void LineaVacia() { BFG_IMP::ImprimirCadena(true, QString(), 9); }

}  // namespace

void clsInformeBase::AddLineaCabecera() {
    platform::guardedRunSilent([&] { m_colCabeceras.emplace_back(); });
}

void clsInformeBase::AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama) {
    platform::guardedRunSilent([&] {
        if (!m_colCabeceras.empty()) m_colCabeceras.back().emplace_back(p_strValor, p_intTama);
    });
}

QString clsInformeBase::strJustificar(const QString& p_strTexto, std::int32_t p_Alin, int p_intAncho) {
    return platform::guardedStep(QStringLiteral("Imprimir Informe: strJustificar"), QString(), [&] {
        QString s = p_strTexto;
        while (!s.isEmpty() && s.back() == u' ') s.chop(1);
        if (s.size() > p_intAncho) s = platform::trimBlanks(s.left(p_intAncho));
        const qsizetype falta = p_intAncho - s.size();
        if (falta > 0) {
            if (p_Alin == 10) s = QString(falta, u' ') + s;
            else if (p_Alin == 11) s += QString(falta, u' ');
            else if (p_Alin == 12) s = QString(falta / 2, u' ') + s + QString(falta - falta / 2, u' ');
        }
        return s;
    });
}

QStringList clsInformeBase::LineasTexto(const QString& p_strTexto, int p_intCaracteres) {
    QStringList lineas;
    QString resto = p_strTexto;
    while (!resto.isEmpty()) {
        // The last piece prints whole once it fits on one line.
        if (!resto.contains(u'\r') && !resto.contains(u'\n') && resto.size() <= p_intCaracteres) {
            lineas << resto;
            break;
        }
        const QString vista = resto.left(p_intCaracteres);
        qsizetype fin = -1;
        for (qsizetype i = 0; i < vista.size(); ++i)
            if (vista.at(i) == u'\r' || vista.at(i) == u'\n') {
                fin = i;
                break;
            }
        if (fin >= 0) {
            lineas << resto.left(fin);
            // CR LF is one line end; a lone CR or LF is one too, and the
            // character after it stays.
            const qsizetype quitar = resto.at(fin) == u'\r' && fin + 1 < resto.size() && resto.at(fin + 1) == u'\n' ? 2 : 1;
            resto.remove(0, fin + quitar);
            continue;
        }
        const qsizetype blanco = vista.lastIndexOf(u' ');
        if (blanco >= 0) {
            lineas << resto.left(blanco + 1);
            resto.remove(0, blanco + 1);
        } else {
            lineas << vista;
            resto.remove(0, vista.size());
        }
    }
    return lineas;
}

std::int16_t clsInformeBase::intPaginas(const QString& p_strTexto, int p_intCaracteres, int p_intLineasPagina) {
    const qsizetype n = LineasTexto(p_strTexto, p_intCaracteres).size();
    return static_cast<std::int16_t>(n / p_intLineasPagina + (n % p_intLineasPagina ? 1 : 0));
}

void clsInformeBase::ImprimirCabecera() {
    auto paso = [](auto&& p) { platform::guardedRunSilent(p); };
    paso([&] { LineaVacia(); });
    paso([&] { BFG_IMP::ImprimirCadena(true, strTitulo, 16); });
    paso([&] { LineaVacia(); });
    paso([&] { BFG_IMP::ImprimirCadena(true, strSubTitulo, 12); });
    paso([&] { LineaVacia(); });
    for (const auto& linea : m_colCabeceras) {
        paso([&] {
            QString texto;
            for (const auto& [valor, ancho] : linea) texto += strJustificar(valor, 11, ancho) + u' ';
            BFG_IMP::ImprimirCadena(true, texto, 9);
        });
        paso([&] { LineaVacia(); });
    }
    paso([&] {
        BFG_IMP::ImprimirCadena(true, QString(intRegla(platform::Printer::instance().orientation()), u'_'), 9);
    });
    paso([&] { LineaVacia(); });
}

void clsInformeBase::ImprimirPiePagina(int p_intPagina, int p_intPaginas) {
    platform::guardedRunSilent([&] {
        platform::Printer& impresora = platform::Printer::instance();
        impresora.setFontTransparent(true);
        impresora.setFontName(QStringLiteral("Courier new"));
        impresora.setFontSize(9);
        impresora.setFontBold(false);
        if (!platform::upperCase(platform::trimBlanks(impresora.fontName())).startsWith(QLatin1String("COURIER NEW")) &&
            !platform::upperCase(platform::trimBlanks(impresora.fontName())).startsWith(QLatin1String("LIBERATION MONO")))
            impresora.setFontName(QStringLiteral("Courier"));
        const bool booApaisado = Orientacion == 2;
        impresora.setCurrentX(100);
        impresora.setCurrentY(booApaisado ? 10500 : 15500);
        impresora.print(QString(booApaisado ? 150 : 118, u'_'));
        QString pie = strLineaPie;
        if (pie.isEmpty()) {
            const bool booEuskera = strIdioma == QLatin1String("EUS");
            pie = QDate::currentDate().toString(booEuskera ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy")) +
                  QString(booApaisado ? 125 : 80, u' ') + (booEuskera ? QStringLiteral("Orr. ") : QStringLiteral("Pág. ")) +
                  QString::number(p_intPagina) + QStringLiteral(" / ") + QString::number(p_intPaginas);
        }
        impresora.setCurrentX(100);
        impresora.setCurrentY(booApaisado ? 10800 : 15800);
        impresora.print(pie);
    });
}

void clsInformeBase::Inicializar() {
    if (!platform::guardedStep(QStringLiteral("Inicializar Informe"), false, [&] {
            platform::Printer::instance().setOrientation(Orientacion);
            return true;
        }))
        return;
    if (!ModoTexto) return;
    platform::guardedRun(QStringLiteral("Lanzar Texto"), [&] {
        const int N = intCaracteres(Orientacion);
        const int L = intLineasPagina(Orientacion);
        const QStringList lineas = LineasTexto(m_Texto, N);
        const int m = static_cast<int>(lineas.size() / L + (lineas.size() % L ? 1 : 0));
        platform::Printer& impresora = platform::Printer::instance();
        impresora.setCurrentX(0);
        impresora.setCurrentY(0);
        ImprimirCabecera();
        int pagina = 1;
        int j = 0;
        for (const QString& linea : lineas) {
            if (j == L) {
                ImprimirPiePagina(pagina, m);
                impresora.newPage();
                impresora.setCurrentX(0);
                impresora.setCurrentY(0);
                ImprimirCabecera();
                j = 0;
                ++pagina;
            }
            platform::guardedRunSilent([&] { BFG_IMP::ImprimirCadena(false, linea, 9); });
            ++j;
        }
        ImprimirPiePagina(pagina, m);
        if (booTerminarDocumento) impresora.endDoc();
    });
}

}  // namespace writsmgr
