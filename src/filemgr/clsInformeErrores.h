#pragma once
// The report of one correction: the record received, the record with every
// repair made so far, and one note for each problem the check of the
// record found. The check adds the notes; a note of a wrong prefix, suffix
// or numeric content repairs the field in the corrected record with the
// field's default value in its file form, when that value passes the
// field's own check.

#include "filemgr/Dato.h"
#include "filemgr/clsInformeNota.h"

#include <QString>

#include <cstdint>

namespace filemgr {

class ClsCampo;

class clsInformeErrores {
public:
    using Notas = platform::Collection<clsInformeNota>;

    // The record received and the corrected record both become the record;
    // the notes are dropped. The format's name is not kept.
    void Inicializar(const QString& p_strFormato, const QString& p_strRegistro);
    // Records a problem of the field in row p_lngFila (0 outside tables).
    void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const QString& p_strValor,
                     std::int32_t p_lngError, const QString& p_strDesCas, const QString& p_strDesEus);
    // The notes whose field was repaired.
    std::int32_t lngCorregidos() const;
    // Adds one notice {"ERROR_DESCRIPCION", "CAMPO_DESCRIPCION",
    // "CAMPO_VALOR"} for each repaired field that has a counter, in the
    // order found.
    void InformeModificaciones(ListaEntradas& p_colAvisos) const;
    QString strRegistro() const { return strRegistro_; }
    QString strRegistroCorregido() const { return strRegistroCorregido_; }
    const Notas& colNotas() const { return colNotas_; }

private:
    QString strRegistro_;
    QString strRegistroCorregido_;
    Notas colNotas_;
};

}  // namespace filemgr
