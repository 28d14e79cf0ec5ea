// The text views of the formats, the listing of a data file, and the format
// report and data.
#include "filemgr/clsProcesadorFicheros.h"

#include "filemgr/AjusteTexto.h"
#include "filemgr/FalloFicheros.h"
#include "filemgr/TransicionRegistro.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"

namespace filemgr {

using namespace texto;

// --- Grids, summaries and list views

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& p_strFormato, ColeccionTextos& p_Lista) const {
    return platform::guardedStep(QStringLiteral("Grid Campos"), false,
                                 [&] { return FormatoPorNombre(p_strFormato).booGridCampos(p_Lista); });
}

// The list is emptied once here, and then the formats add to it in collection order. The result of
// each booGridCampos call is dropped, so a format that answers false does not keep the later ones
// out.
void clsProcesadorFicheros::ResumenFormatos(ColeccionTextos& p_Lista) const {
    platform::guardedRunSilent([&] {
        p_Lista.clear();
        for (const auto& e : colFormatos_) e.value->booGridCampos(p_Lista);
    });
}

// The master is passed on as a modifiable collection. A table's listing removes the row
// collections it has used, so callers should not count on finding p_Maestro as they left it.
bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& p_strFor, ColeccionDatos& p_Maestro,
                                                  ColeccionTextos& p_colList) const {
    return platform::guardedStep(QStringLiteral("Listbox_MAO"), false, [&] {
        return FormatoPorNombre(p_strFor).booLstbox_Maestro_For(p_Maestro, p_colList);
    });
}

// --- Data-file listing

void clsProcesadorFicheros::TratarFicheroDatos(const QString& p_strFichero, ColeccionDatos& p_Contenedor) const {
    platform::guardedRun(QStringLiteral("Tratamiento Datos"), [&] {
        // Emptied before the file is read, so an unreadable file leaves an empty listing and not
        // the previous one.
        p_Contenedor.clear();
        // Lives across the whole loop: each record's type is judged against the state left by the
        // records before it.
        QChar estado = u' ';
        const auto lineas = platform::readTextLines(platform::resolvePath(p_strFichero));
        if (!lineas) throw FalloFicheros(QStringLiteral("No se puede leer el fichero '") + p_strFichero + u'\'');
        for (const QString& linea : *lineas) {
            if (strRecortar(linea).isEmpty()) continue;
            ColeccionDatos valores;
            // A line no format takes apart ends the listing: what follows
            // it cannot be placed in the sequence.
            if (!booDescomponerRegistroDatos(linea, valores)) break;
            // Guards the at(1) below, which is dereferenced without a check.
            if (valores.isEmpty()) continue;
            const QString tipo = strTextoDato(*valores.at(1));
            // A record whose type is not accepted in the current state is left out and the listing
            // goes on, unlike a line that cannot be taken apart.
            if (!booTransicionRegistro(tipo, estado)) continue;
            p_Contenedor.add(Dato(strLineaRegla()));
            p_Contenedor.add(Dato(QStringLiteral("    Formato: ") + tipo));
            p_Contenedor.add(Dato(strLineaRegla()));
            // Each listed record adds four entries: rule, heading, rule and the nested values, so
            // two records make eight. The values are moved last because the type is read from them
            // first.
            p_Contenedor.add(Dato(std::move(valores)));
        }
    });
}

// --- Format report and data

bool clsProcesadorFicheros::ObtenerInformeFormatos(const QString& p_strFormato, ColeccionTextos& p_Lineas) const {
    // A blank name selects every format. A name that matches none still returns true with no
    // lines, so true does not mean that something was found.
    return platform::guardedStep(QStringLiteral("Obtener informe"), false, [&] {
        p_Lineas.clear();
        const QString nombre = strNormalizar(p_strFormato);
        for (const auto& e : colFormatos_)
            if (nombre.isEmpty() || strNormalizar(e.value->strNombre()) == nombre) e.value->ObtenerInforme(p_Lineas);
        return true;
    });
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("Impresión de Formatos"), false, [&] {
        if (strRecortar(p_strFormato).isEmpty()) {
            // Every format a print job of its own.
            bool ok = true;
            // Each call comes back with one name and takes the branch below, which relies on the
            // names not being blank. A format that fails is remembered and the rest are still
            // printed.
            for (const auto& e : colFormatos_)
                if (!booFormato_A_Impresora(e.value->strNombre())) ok = false;
            return ok;
        }
        ColeccionTextos lineas;
        if (!ObtenerInformeFormatos(p_strFormato, lineas)) return false;
        return booGenerarImpreso(lineas, true);
    });
}

// A blank name puts the reports of all the formats into one file, where printing makes one job for
// each.
bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) const {
    return platform::guardedStep(QStringLiteral("Fichero de Formatos"), false, [&] {
        ColeccionTextos lineas;
        if (!ObtenerInformeFormatos(p_strFormato, lineas)) return false;
        return booGenerarFichero(p_strFichero, lineas);
    });
}

void clsProcesadorFicheros::ObtenerDatosFormato(const QString& p_strFormato, ListaDatosCampos& p_Datos) const {
    platform::guardedRun(QStringLiteral("Obtener Datos Formato"),
                         [&] { FormatoPorNombre(p_strFormato).ObtenerDatosFormato(p_Datos); });
}

}  // namespace filemgr
