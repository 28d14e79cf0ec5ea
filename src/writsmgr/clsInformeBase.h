#pragma once
// The writs' paged text report: a free text broken into lines of a fixed
// width on numbered pages, each with the title, the subtitle and the header
// lines above and a footer with the date and "Pág. n / m" below, on the
// process's current printer in Courier New.
//
// The page count in the footers is the number of pages the text really
// takes: it is counted by breaking the text as the printing breaks it, so
// a footer never says "3 / 2". A carriage return ends a line; the line feed
// after it goes with it, any other character after it is kept.
//
// In table mode it prints rows of cells under column titles, each row
// followed by a dash rule, and a totals line after the last row: a column
// may be totalled, and the totals label goes under the column Pos_Total
// names (0: the first column without a total).

#include "common/platform/Collection.h"
#include "common/platform/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace writsmgr {

// A row of a table: its cells by position, the first for the first column.
using FilaInforme = platform::Collection<QString>;
using FilasInforme = platform::Collection<FilaInforme>;

class clsInformeBase {
public:
    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    std::int16_t Pos_Total = 0;
    QString strLineaPie;
    std::int32_t Orientacion = 1;
    bool ModoTexto = false;
    QString m_Texto;
    // "EUS": the Euskera footer ("Orr. ", the date year first).
    QString strIdioma;
    // False: the report leaves the print document open when it is done, at
    // a new page, so that its pages go out in the caller's document and
    // what follows starts on a sheet of its own.
    bool booTerminarDocumento = true;

    // The rows of a table; the report keeps the caller's collection.
    void Datos(FilasInforme& p_colDatos) { m_colDatos = &p_colDatos; }
    void Inicializar();
    void AddCol(const QString& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin, std::int32_t p_Tipo,
                std::int32_t p_Alin_Tit, bool p_booTotal);
    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama);

    // The lines the text is printed as, N characters at most each.
    static QStringList LineasTexto(const QString& p_strTexto, int p_intCaracteres);
    // The pages those lines take, L lines a page (0 for an empty text).
    static std::int16_t intPaginas(const QString& p_strTexto, int p_intCaracteres, int p_intLineasPagina);
    // Cuts or pads a text to a width (10 right, 11 left, 12 centred).
    static QString strJustificar(const QString& p_strTexto, std::int32_t p_Alin, int p_intAncho);
    // A cell's value as text by its value type (32 a date, 33 a whole
    // number, 34 to 38 two, one, three, four and five decimals, grouped in
    // thousands; any other type as it is).
    static QString strFormatearValor(std::int32_t p_Tipo, const QString& p_strValor);

private:
    struct Columna {
        QString strTitulo;
        std::int16_t intAncho = 0;
        std::int32_t Alin = 0, Tipo = 0, AlinTit = 0;
        bool booTotal = false;
        platform::Currency curTotal;
    };

    void booLanzarTexto();
    void booLanzarInforme();
    void ImprimirCabecera();
    void ImprimirFila(const FilaInforme& p_Fila);
    void ImprimirTotales();
    void ImprimirPiePagina(int p_intPagina, int p_intPaginas);
    // The footer of this page, and the next page begun with its header.
    void SiguientePagina(int& p_intPagina, int p_intPaginas);
    void TerminarDocumento();

    std::int16_t m_intFilas = 0;
    FilasInforme* m_colDatos = nullptr;
    std::vector<Columna> m_colColumnas;
    std::vector<std::vector<std::pair<QString, int>>> m_colCabeceras;
};

}  // namespace writsmgr
