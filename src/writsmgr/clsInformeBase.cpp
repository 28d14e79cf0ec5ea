/*
 * Lays out a report as lines of fixed-width text and sends them to the process's current printer.
 * Inicializar is the way in: it sets the orientation, then takes the free-text path or the table
 * path, and both fill a page up to a line limit and let SiguientePagina close it and begin the
 * next. The page total is worked out before printing starts, because the first footer already
 * shows it. Columns, header lines and rows must therefore be given before Inicializar. Table rows
 * add to their columns' totals while they print, so the totals line has to come last.
 */
#include "writsmgr/clsInformeBase.h"

#include "common/BFG_IMP.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"

#include <QDate>

#include <algorithm>
#include <limits>
#include <optional>

namespace writsmgr {

namespace {

// Characters a line of free text may hold. Orientation 2 is landscape; any other value counts as
// portrait, here and in the two functions below.
int intCaracteres(std::int32_t p_Orientacion) { return p_Orientacion == 2 ? 130 : 100; }
// Body lines a page takes. The header's lines are not in this count, and a table row uses up two.
int intLineasPagina(std::int32_t p_Orientacion) { return p_Orientacion == 2 ? 40 : 65; }
// Length of the rules in characters. The footer writes the same 150 and 118 on its own, so a
// change here has to be made there too.
int intRegla(int p_Orientacion) { return p_Orientacion == 2 ? 150 : 118; }

void LineaVacia() { BFG_IMP::ImprimirCadena(true, QString(), 9); }

// Asks the printer, not the report, for the orientation; the two agree because Inicializar hands
// Orientacion to the printer before anything prints.
int intReglaImpresora() { return intRegla(platform::Printer::instance().orientation()); }

void ImprimirLineaSubrayado() {
    platform::guardedRunSilent([] { BFG_IMP::ImprimirCadena(true, QString(intReglaImpresora(), u'_'), 9); });
}

void ImprimirLineasGuion(int p_intNumero) {
    platform::guardedRunSilent([&] {
        for (int i = 0; i < p_intNumero; ++i) BFG_IMP::ImprimirCadena(true, QString(intReglaImpresora(), u'-'), 9);
    });
}

void ImprimirLineasBlanco(int p_intNumero) {
    platform::guardedRunSilent([&] {
        for (int i = 0; i < p_intNumero; ++i) LineaVacia();
    });
}

// Grouped in thousands with the decimals asked (at most four, as currency
// holds).
QString strDecimales(const platform::Currency& p_curValor, int p_intDecimales) {
    return FuncConversionYColecciones::strMEM_PAN_Currency(p_curValor, true, static_cast<std::int16_t>(p_intDecimales),
                                                           true);
}

// Five decimals are one more than currency holds: the value's own digits
// are rounded at the fifth, so none of them is lost on the way. Empty for a
// value that is not above 0.
QString strCincoDecimales(const QString& p_strValor) {
    constexpr int kDecimales = 5;
    const std::optional<platform::DecimalText> numero = platform::parseNumber(p_strValor);
    if (!numero || numero->negative) return QString();
    const QString digitos = numero->integerDigits + numero->fractionDigits;
    if (std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c == u'0'; })) return QString();
    // The decimal point moves five places to the right, so that rounding to a whole number falls
    // on the fifth decimal. The digits 3 and 1415972 become 314159 and 72, round to 314160 and
    // print as 3,14160. A short fraction is first filled with zeros: 7 and 04 become 704000.
    const QString fraccion = numero->fractionDigits.leftJustified(kDecimales, u'0');
    platform::DecimalText escalado;
    escalado.integerDigits = numero->integerDigits + fraccion.left(kDecimales);
    escalado.fractionDigits = fraccion.mid(kDecimales);
    const std::optional<std::int64_t> unidades =
        platform::toWholeNumber(escalado, platform::Rounding::HalfAwayFromZero);
    if (!unidades) return QString();
    constexpr std::int64_t kEscala = 100000;
    // The remainder needs its leading zeros back: 704000 leaves 4000, which must print as 04000 to
    // give 7,04000.
    return FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(*unidades / kEscala)) + u',' +
           QStringLiteral("%1").arg(*unidades % kEscala, kDecimales, 10, QChar(u'0'));
}

}  // namespace

void clsInformeBase::AddCol(const QString& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin,
                            std::int32_t p_Tipo, std::int32_t p_Alin_Tit, bool p_booTotal) {
    platform::guardedRunSilent([&] {
        Columna c;
        c.strTitulo = p_strTitulo;
        c.intAncho = p_intAncho;
        c.Alin = p_Alin;
        c.Tipo = p_Tipo;
        // A title alignment of 0 means that the title follows its column's alignment.
        c.AlinTit = p_Alin_Tit == 0 ? p_Alin : p_Alin_Tit;
        c.booTotal = p_booTotal;
        m_colColumnas.push_back(std::move(c));
    });
}

void clsInformeBase::AddLineaCabecera() {
    platform::guardedRunSilent([&] { m_colCabeceras.emplace_back(); });
}

void clsInformeBase::AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama) {
    platform::guardedRunSilent([&] {
        // An item joins the header line opened last; given before any AddLineaCabecera, it has no
        // line to join and is dropped.
        if (!m_colCabeceras.empty()) m_colCabeceras.back().emplace_back(p_strValor, p_intTama);
    });
}

QString clsInformeBase::strJustificar(const QString& p_strTexto, std::int32_t p_Alin, int p_intAncho) {
    return platform::guardedStep(QStringLiteral("Imprimir Informe: strJustificar"), QString(), [&] {
        QString s = p_strTexto;
        while (!s.isEmpty() && s.back() == u' ') s.chop(1);
        // Trailing blanks are gone by now, so they never cause a cut. The cut piece is trimmed
        // because the cut can fall just after a blank, and the padding then restores the width:
        // "abc def" cut to 4 gives "abc" and one blank.
        if (s.size() > p_intAncho) s = platform::trimBlanks(s.left(p_intAncho));
        const qsizetype falta = p_intAncho - s.size();
        if (falta > 0) {
            // When centring, an odd blank goes to the right: "abc" in 10 has 7 to fill, 3 before
            // and 4 after. An alignment other than these three leaves the text short, which shifts
            // whatever follows on the line.
            if (p_Alin == 10)
                s = QString(falta, u' ') + s;
            else if (p_Alin == 11)
                s += QString(falta, u' ');
            else if (p_Alin == 12)
                s = QString(falta / 2, u' ') + s + QString(falta - falta / 2, u' ');
        }
        return s;
    });
}

QString clsInformeBase::strFormatearValor(std::int32_t p_Tipo, const QString& p_strValor) {
    // Filled only once a value has passed the tests of its type, so a typed cell that cannot be
    // read prints empty and not raw.
    QString texto;
    platform::guardedRunSilent([&] {
        if (p_Tipo < 32 || p_Tipo > 38) {
            texto = p_strValor;
            return;
        }
        if (p_Tipo == 32) {
            const platform::DecimalText inicio = platform::leadingNumber(p_strValor);
            const auto numero = platform::toWholeNumber(inicio, platform::Rounding::HalfToEven);
            // A date must begin with a number that rounds to at least 1, so an empty or zero value
            // ends here as an empty cell.
            if (!numero || *numero <= 0 || inicio.negative) return;
            const QString t = platform::trimBlanks(p_strValor);
            // Ten characters are read, which drops a time after the date, and the year-first form
            // is tried before the day-first ones: "2024-03-05 10:30" prints as 05/03/2024.
            QDate fecha = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!fecha.isValid()) fecha = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
            if (!fecha.isValid()) fecha = QDate::fromString(t.left(10), QStringLiteral("dd-MM-yyyy"));
            if (fecha.isValid()) texto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
            return;
        }
        if (p_Tipo == 38) {
            texto = strCincoDecimales(p_strValor);
            return;
        }
        const std::optional<platform::Currency> valor = platform::Currency::parse(p_strValor);
        if (!valor) return;
        switch (p_Tipo) {
        case 33: {
            // A half goes to the even neighbour: 2.5 prints as 2 and 3.5 as 4, while 0.5 becomes 0
            // and prints empty.
            const auto numero = platform::parseNumber(p_strValor);
            const auto entero = numero ? platform::toWholeNumber(*numero, platform::Rounding::HalfToEven,
                                                                 std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max())
                                       : std::nullopt;
            if (entero && *entero > 0)
                texto = FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(*entero));
            break;
        }
        case 34:
            // The only numeric type that shows negative amounts; the others leave the cell empty
            // unless the value is above 0.
            if (!valor->isZero()) texto = strDecimales(*valor, 2);
            break;
        default:
            // Type 35 is the exception with one decimal; 36 and 37 follow the type minus 33,
            // giving 3 and 4.
            if (*valor > platform::Currency()) texto = strDecimales(*valor, p_Tipo == 35 ? 1 : p_Tipo - 33);
            break;
        }
    });
    return texto;
}

// Each pass takes one line off the front of the remaining text. The width must be above 0: each
// branch then removes at least one character, while a width of 0 would remove nothing and the loop
// would not end.
QStringList clsInformeBase::LineasTexto(const QString& p_strTexto, int p_intCaracteres) {
    QStringList lineas;
    QString resto = p_strTexto;
    while (!resto.isEmpty()) {
        // The last piece prints whole once it fits on one line.
        if (!resto.contains(u'\r') && !resto.contains(u'\n') && resto.size() <= p_intCaracteres) {
            lineas << resto;
            break;
        }
        // Only one line's worth is looked at. A line end inside it wins over a blank, so a short
        // paragraph is not joined to the next.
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
            const qsizetype quitar =
                resto.at(fin) == u'\r' && fin + 1 < resto.size() && resto.at(fin + 1) == u'\n' ? 2 : 1;
            // The line feed was looked up in resto, not in vista, so a pair split by the edge of
            // the view still goes as one. A line end that closes the text adds no empty line.
            resto.remove(0, fin + quitar);
            continue;
        }
        // The blank stays on the line it ends. At width 10, "abc defghijkl" gives "abc " and then
        // "defghijkl", which fits whole. A word with no blank in view is cut at the width.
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
    // Rounded up: at 65 lines a page, 130 lines take 2 pages and 131 take 3. p_intLineasPagina
    // must not be 0.
    const qsizetype n = LineasTexto(p_strTexto, p_intCaracteres).size();
    return static_cast<std::int16_t>(n / p_intLineasPagina + (n % p_intLineasPagina ? 1 : 0));
}

void clsInformeBase::ImprimirCabecera() {
    // Each step is guarded by itself, so one that fails costs its own line and not the rest of the
    // header.
    auto paso = [](auto&& p) { platform::guardedRunSilent(p); };
    paso([&] { LineaVacia(); });
    paso([&] { BFG_IMP::ImprimirCadena(true, strTitulo, 16); });
    paso([&] { LineaVacia(); });
    paso([&] { BFG_IMP::ImprimirCadena(true, strSubTitulo, 12); });
    paso([&] { LineaVacia(); });
    for (const auto& linea : m_colCabeceras) {
        paso([&] {
            QString texto;
            // One blank parts the items, so each takes its width plus 1; titles, cells and totals
            // are joined the same way.
            for (const auto& [valor, ancho] : linea) texto += strJustificar(valor, 11, ancho) + u' ';
            BFG_IMP::ImprimirCadena(true, texto, 9);
        });
        paso([&] { LineaVacia(); });
    }
    if (ModoTexto) {
        paso([&] { ImprimirLineaSubrayado(); });
        paso([&] { LineaVacia(); });
        return;
    }
    paso([&] { ImprimirLineasBlanco(2); });
    paso([&] {
        QString titulos;
        for (const Columna& c : m_colColumnas) titulos += strJustificar(c.strTitulo, c.AlinTit, c.intAncho) + u' ';
        BFG_IMP::ImprimirCadena(true, titulos, 8);
    });
    paso([&] { ImprimirLineaSubrayado(); });
}

void clsInformeBase::ImprimirFila(const FilaInforme& p_Fila) {
    platform::guardedRunSilent([&] {
        QString linea;
        for (size_t i = 0; i < m_colColumnas.size(); ++i) {
            Columna& c = m_colColumnas[i];
            const int posicion = static_cast<int>(i) + 1;
            // Positions in the collection start at 1, one ahead of the vector's index. A row with
            // fewer cells than columns gets blank ones.
            const QString valor = posicion <= p_Fila.count() ? *p_Fila.at(posicion) : QString();
            linea += strJustificar(strFormatearValor(c.Tipo, valor), c.Alin, c.intAncho) + u' ';
            if (!c.booTotal) continue;
            // The raw cell is added, not its printed text: a negative amount that type 35 shows as
            // empty still lowers the total. A cell that is no amount adds nothing.
            if (const auto importe = platform::Currency::parse(valor)) c.curTotal += *importe;
        }
        BFG_IMP::ImprimirCadena(false, linea, 8);
        ImprimirLineasGuion(1);
    });
}

void clsInformeBase::ImprimirTotales() {
    platform::guardedRunSilent([&] {
        ImprimirLineaSubrayado();
        LineaVacia();
        QString linea;
        for (size_t i = 0; i < m_colColumnas.size(); ++i) {
            const Columna& c = m_colColumnas[i];
            const auto posicion = static_cast<std::int16_t>(i + 1);
            QString texto = strFormatearValor(c.Tipo, c.curTotal.toPlainText());
            // A zero total prints blank. The numeric types already give an empty text for it; the
            // test for "0" serves the types that pass a value through unchanged.
            if (!c.booTotal || texto == QLatin1String("0")) texto.clear();
            // The first column without a total claims the label, and the choice stays in the
            // field, so later columns no longer qualify. If all columns are totalled it stays 0
            // and no label prints. A totalled column named by the caller shows the label in place
            // of its total.
            if (!c.booTotal && Pos_Total == 0) Pos_Total = posicion;
            linea += (posicion == Pos_Total ? strJustificar(Literal_Total, 12, c.intAncho)
                                            : strJustificar(texto, c.Alin, c.intAncho)) +
                     u' ';
        }
        BFG_IMP::ImprimirCadena(true, linea, 9);
        LineaVacia();
    });
}

void clsInformeBase::ImprimirPiePagina(int p_intPagina, int p_intPaginas) {
    platform::guardedRunSilent([&] {
        platform::Printer& impresora = platform::Printer::instance();
        impresora.setFontTransparent(true);
        impresora.setFontName(QStringLiteral("Courier new"));
        impresora.setFontSize(9);
        impresora.setFontBold(false);
        // The name is read back because the printer may settle on another font than the one asked
        // for. Liberation Mono has the widths of Courier New and is accepted; anything else is
        // replaced by Courier.
        if (!platform::upperCase(platform::trimBlanks(impresora.fontName())).startsWith(QLatin1String("COURIER NEW")) &&
            !platform::upperCase(platform::trimBlanks(impresora.fontName()))
                 .startsWith(QLatin1String("LIBERATION MONO")))
            impresora.setFontName(QStringLiteral("Courier"));
        const bool booApaisado = Orientacion == 2;
        impresora.setCurrentX(100);
        impresora.setCurrentY(booApaisado ? 10500 : 15500);
        impresora.print(QString(booApaisado ? 150 : 118, u'_'));
        QString pie = strLineaPie;
        // A footer line set by the caller replaces both the date and the page number.
        if (pie.isEmpty()) {
            const bool booEuskera = strIdioma == QLatin1String("EUS");
            // The blanks push the page number towards the right end of the rule: in portrait, 10
            // characters of date, 80 blanks and "Pág. 1 / 2" make 100 of 118.
            pie = QDate::currentDate().toString(booEuskera ? QStringLiteral("yyyy/MM/dd")
                                                           : QStringLiteral("dd/MM/yyyy")) +
                  QString(booApaisado ? 125 : 80, u' ') +
                  (booEuskera ? QStringLiteral("Orr. ") : QStringLiteral("Pág. ")) + QString::number(p_intPagina) +
                  QStringLiteral(" / ") + QString::number(p_intPaginas);
        }
        impresora.setCurrentX(100);
        impresora.setCurrentY(booApaisado ? 10800 : 15800);
        impresora.print(pie);
    });
}

void clsInformeBase::Inicializar() {
    // If the orientation cannot be set nothing is printed, since line widths and footer positions
    // depend on it.
    if (!platform::guardedStep(QStringLiteral("Inicializar Informe"), false, [&] {
            platform::Printer::instance().setOrientation(Orientacion);
            return true;
        }))
        return;
    if (ModoTexto)
        booLanzarTexto();
    else
        booLanzarInforme();
}

void clsInformeBase::SiguientePagina(int& p_intPagina, int p_intPaginas) {
    // The footer belongs to the old sheet and the old number, so it goes out before newPage and
    // before the counter moves.
    ImprimirPiePagina(p_intPagina, p_intPaginas);
    platform::Printer& impresora = platform::Printer::instance();
    impresora.newPage();
    impresora.setCurrentX(0);
    impresora.setCurrentY(0);
    ImprimirCabecera();
    ++p_intPagina;
}

void clsInformeBase::TerminarDocumento() {
    // Left open, the document goes on on a sheet of its own: what the
    // caller prints next must not land on the report's last page.
    if (booTerminarDocumento)
        platform::Printer::instance().endDoc();
    else
        platform::Printer::instance().newPage();
}

void clsInformeBase::booLanzarTexto() {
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
            // The page turns when a further line arrives, not when the page is full, so exactly 65
            // portrait lines stay on one page.
            if (j == L) {
                SiguientePagina(pagina, m);
                j = 0;
            }
            // A line that fails to print is still counted, which keeps the page turns in step with
            // m.
            platform::guardedRunSilent([&] { BFG_IMP::ImprimirCadena(false, linea, 9); });
            ++j;
        }
        ImprimirPiePagina(pagina, m);
        TerminarDocumento();
    });
}

void clsInformeBase::booLanzarInforme() {
    const QString titulo = QStringLiteral("Lanzar Informe");
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };
    m_intFilas = 0;
    // A report given no collection is treated like one with no rows.
    paso([&] { m_intFilas = static_cast<std::int16_t>(m_colDatos ? m_colDatos->count() : 0); });
    // No rows: no header, no page, the document as it was.
    if (m_intFilas <= 0) return;
    platform::Printer& impresora = platform::Printer::instance();
    const int L = intLineasPagina(Orientacion);
    // A row takes two lines, and a page starts a new one while it has a
    // line left: 33 rows a portrait page, 20 a landscape one. A page full
    // of rows has no room left above its footer for the totals: they go on
    // a page of their own, and the count says so.
    const int porPagina = (L + 1) / 2;
    const int paginasFilas = (m_intFilas + porPagina - 1) / porPagina;
    const int filasUltima = m_intFilas - (paginasFilas - 1) * porPagina;
    const bool booTotalesAparte = 2 * filasUltima >= L;
    const int m = paginasFilas + (booTotalesAparte ? 1 : 0);
    paso([&] {
        impresora.setCurrentX(0);
        impresora.setCurrentY(0);
        ImprimirCabecera();
    });
    int pagina = 1;
    int contador = 0;
    for (int fila = 1; fila <= m_intFilas; ++fila) {
        // The 33rd portrait row finds 64 and still prints; the 34th finds 66 and turns the page,
        // matching porPagina.
        if (contador >= L) {
            paso([&] { SiguientePagina(pagina, m); });
            contador = 0;
        }
        paso([&] { ImprimirFila(*m_colDatos->at(fila)); });
        contador += 2;
    }
    if (booTotalesAparte) paso([&] { SiguientePagina(pagina, m); });
    paso([&] { ImprimirTotales(); });
    // The footer stands at its own place on the page; the empty lines that
    // would run down to it are not printed, as a line past the page's end
    // would start a page of its own.
    paso([&] { ImprimirPiePagina(pagina, m); });
    paso([&] { TerminarDocumento(); });
}

}  // namespace writsmgr
