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
// Only the text mode is built: nothing in the program prints a table
// through this report.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace writsmgr {

class clsInformeBase {
public:
    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    QString strLineaPie;
    std::int32_t Orientacion = 1;
    bool ModoTexto = false;
    QString m_Texto;
    // "EUS": the Euskera footer ("Orr. ", the date year first).
    QString strIdioma;
    // False: the report leaves the print document open when it is done, so
    // that its pages go out in the caller's document.
    bool booTerminarDocumento = true;

    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama);
    void Inicializar();

    // The lines the text is printed as, N characters at most each.
    static QStringList LineasTexto(const QString& p_strTexto, int p_intCaracteres);
    // The pages those lines take, L lines a page (0 for an empty text).
    static std::int16_t intPaginas(const QString& p_strTexto, int p_intCaracteres, int p_intLineasPagina);
    // Cuts or pads a text to a width (10 right, 11 left, 12 centred).
    static QString strJustificar(const QString& p_strTexto, std::int32_t p_Alin, int p_intAncho);

private:
    void ImprimirCabecera();
    void ImprimirPiePagina(int p_intPagina, int p_intPaginas);

    std::vector<std::vector<std::pair<QString, int>>> m_colCabeceras;
};

}  // namespace writsmgr
