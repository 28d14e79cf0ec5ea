#pragma once
// Turns one data file into PDF417 barcode pictures: the file is compressed
// with the PKWARE implode stream (clsCompresorPkware) into a temporary copy,
// the compressed bytes are encoded by the PDF417 encoder in force
// (platform::pdf417Encoder) into one symbol (block) or a Macro PDF417
// sequence, and each block is written as a one-bit device-independent bitmap
// into a unique temporary file. The encoder's settings are library-wide, so
// two generators must not encode at the same time.
//
// Failures are reported by a False result and intError (10, 20, 30, 40,
// 200), which no later success clears.

#include "extlibs/Pdf417Encoder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class clsCompresorPkware;

class clsPDF {
public:
    clsPDF();
    // Deletes the bitmaps of a successful generation (when
    // booBorrarBMPsCreados); a failed generation leaves its files.
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados = true;
    // The first value of the encoder's row/column setting: the symbol's rows.
    qint16 intFormato() const;
    void setIntFormato(qint16 value);
    qint16 intNum_Maximo_Bloques() const;
    // The last block attempted; after a success, the number of bitmaps.
    qint16 intNum_Bloques() const;
    qint16 intError() const;
    qint16 intContador() const;
    bool booGenerado() const;
    bool booIniciado() const;
    void setIntNum_Maximo_Bloques(qint16 value);
    void setIntContador(qint16 value);
    bool booGenerar();
    void Borrar();
    // The bitmap file of block p_intInd (1 to intNum_Bloques); an empty
    // variant otherwise.
    QVariant strNF_Bloque(qint16 p_intInd) const;
    QString strNF_Origen() const;
    void setStrNF_Origen(const QString& value);

private:
    void Reiniciar();
    bool booConfigurarPDF();
    bool booCodificarBloques();
    static void BorrarFichero(const QString& p_strFichero);

    qint16 m_intFormato = 58;
    qint16 m_intNum_Maximo_Bloques = 1;
    qint16 m_intNum_Bloques = 0;
    qint16 m_intError = 0;
    qint16 m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    QString m_strNF_Origen;
    QString strNF_Comprimido;
    QStringList m_colBloques{QString()};  // entry i-1 = block i; at least one entry
    std::unique_ptr<clsCompresorPkware> m_objCompresor;
    platform::Pdf417Record m_udtEntrada;
    platform::Pdf417Record m_udtSalida;
    qint32 m_lngTrabajo = 0;
};
