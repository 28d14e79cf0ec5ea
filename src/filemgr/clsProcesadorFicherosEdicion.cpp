// Format editing, saving the definition file and the correction of a
// record.
#include "filemgr/clsProcesadorFicheros.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/clsInformeErrores.h"
#include "common/platform/Paths.h"
#include "common/platform/TextCodec.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace filemgr {

using namespace texto;

namespace {

// The box without icon and with the program's own title.
void MostrarSencillo(const QString& p_strTexto) { platform::showPlain(QString(), p_strTexto); }

void MostrarNoSeEncuentraFormato(const QString& p_strFormato) {
    MostrarSencillo(QStringLiteral("No se encuentra el formato '") + p_strFormato + u'\'');
}

// The refusal of an empty file name for loading or saving.
bool booNombreFicheroVacio(const QString& p_strFichero) {
    if (!strRecortar(p_strFichero).isEmpty()) return false;
    platform::showInformation(QStringLiteral("Guardar Cambios"), QStringLiteral("No se pueden abrir el fichero '") +
                                                                     strRecortar(p_strFichero) +
                                                                     QStringLiteral(" ' nombre Vacío"));
    return true;
}

// The lines, Windows-1252 and each ended by CR LF, replacing the file
// whole: they go to a file of their own beside it, which takes the old
// one's name only once every byte is on disk, so a save that fails half-way
// (a full disk) keeps the file as it was.
bool booEscribirEntero(const QString& p_strFichero, const ColeccionTextos& p_Lineas) {
    const QString titulo = QStringLiteral("COL_FXT");
    QString destino = platform::resolvePath(p_strFichero);
    const QFileInfo info(destino);
    if (info.isSymLink()) destino = info.symLinkTarget();
    QByteArray bytes;
    for (const auto& e : p_Lineas) bytes += platform::encode(e.value + QStringLiteral("\r\n"));

    QTemporaryFile temporal(destino + QStringLiteral(".XXXXXX"));
    if (!temporal.open()) {
        platform::showInformation(titulo, QStringLiteral("No se puede abrir el fichero '") + p_strFichero +
                                              QStringLiteral("': ") + temporal.errorString());
        return false;
    }
    // A short write is not always an error of the device: the size on disk
    // is what tells.
    const bool escrito = temporal.write(bytes) == bytes.size() && temporal.flush() && ::fsync(temporal.handle()) == 0 &&
                         QFileInfo(temporal.fileName()).size() == bytes.size();
    if (!escrito) {
        platform::showInformation(
            titulo, QStringLiteral("No se puede escribir el fichero '") + p_strFichero + QStringLiteral("': ") +
                        (temporal.error() != QFileDevice::NoError ? temporal.errorString()
                                                                  : QString::fromLocal8Bit(std::strerror(EFBIG))));
        return false;
    }
    // The new file keeps the old one's permissions; a new one gets the
    // usual ones.
    if (QFileInfo::exists(destino)) {
        temporal.setPermissions(QFileInfo(destino).permissions());
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::fchmod(temporal.handle(), 0666 & ~mascara);
    }
    temporal.close();
    if (::rename(QFile::encodeName(temporal.fileName()).constData(), QFile::encodeName(destino).constData()) != 0) {
        platform::showInformation(titulo, QStringLiteral("No se puede escribir el fichero '") + p_strFichero +
                                              QStringLiteral("': ") + QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    temporal.setAutoRemove(false);
    return true;
}

}  // namespace

ClsFormato* clsProcesadorFicheros::BuscarFormato(const QString& p_strFormato) {
    auto* f = colFormatos_.find(p_strFormato);
    return f ? f->get() : nullptr;
}

// --- Formats

bool clsProcesadorFicheros::booBorrarFormato(const QString& p_strFormato) {
    const QString titulo = QStringLiteral("Error del Formato");
    return platform::guardedStep(titulo, false, [&] {
        if (!colFormatos_.remove(p_strFormato)) {
            platform::showInformation(
                titulo, QStringLiteral("No existe ") + p_strFormato + QStringLiteral("' en la Colección de Formatos"));
            return false;
        }
        return true;
    });
}

bool clsProcesadorFicheros::booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo) {
    const QString nuevo = strNormalizar(p_strNuevo);
    const bool ok = platform::guardedStep(QStringLiteral("Modificar Formato"), false, [&] {
        const int posicion = colFormatos_.indexOf(p_strViejo);
        if (posicion == 0) throw FalloFicheros(strTextoClaveInexistente());
        // A format without a name would be under no key at all.
        if (nuevo.isEmpty()) throw FalloFicheros(strTextoArgumentoNoValido());
        if (colFormatos_.contains(nuevo)) throw FalloFicheros(strTextoClaveDuplicada());
        std::unique_ptr<ClsFormato> formato = std::move(*colFormatos_.at(posicion));
        colFormatos_.removeAt(posicion);
        formato->strNombre(nuevo);
        colFormatos_.insertAt(posicion, std::move(formato), nuevo);
        return true;
    });
    if (!ok)
        platform::showInformation(QStringLiteral("Error del Formato"),
                                  QStringLiteral("El Formato ") + nuevo + QStringLiteral(" definido existe"));
    return ok;
}

void clsProcesadorFicheros::ColeccionFormato(ColeccionTextos& p_Datos) const {
    platform::guardedRun(QStringLiteral("Formatos"), [&] {
        p_Datos.clear();
        for (const auto& e : colFormatos_) p_Datos.add(e.value->strNombre());
    });
}

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("Formatos"), false, [&] {
        p_Datos.clear();
        bool ok = true;
        for (const auto& e : colFormatos_)
            if (!e.value->booExiste_Si_No_Tabla(p_Datos)) ok = false;
        return ok;
    });
}

// --- Fields

void clsProcesadorFicheros::InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo) {
    ClsFormato* formato = BuscarFormato(p_strFormato);
    if (!formato) {
        platform::showInformation(QStringLiteral("Insertar Campo Vacio"), strTextoClaveInexistente());
        MostrarNoSeEncuentraFormato(p_strFormato);
        return;
    }
    formato->AgregarCampoVacio(p_strCampo);
}

bool clsProcesadorFicheros::booABM_Campo(const QString& p_strFormato, const QString& p_strCampo,
                                         const ColeccionTextos& p_Datos, bool p_booBorrar) {
    ClsFormato* formato = BuscarFormato(p_strFormato);
    if (!formato) {
        MostrarNoSeEncuentraFormato(p_strFormato);
        return false;
    }
    // The format's own operations show their boxes.
    return platform::guardedStepSilent(false, [&] {
        if (p_booBorrar) return formato->booBorrarCampo(p_strCampo);
        if (!p_strCampo.isEmpty()) return formato->booModificarCampo(p_strCampo, p_Datos);
        return formato->booAgregarCampo(p_Datos, true);
    });
}

// --- The definition file

bool clsProcesadorFicheros::booTratarFicheroFor(const QString& p_strFichero) {
    if (booNombreFicheroVacio(p_strFichero)) return false;
    return booFormatos_Cargar(p_strFichero);
}

bool clsProcesadorFicheros::booFicheroFor_Guardar(const QString& p_strFichero) const {
    if (booNombreFicheroVacio(p_strFichero)) return false;
    return booFormatos_Guardar(p_strFichero);
}

bool clsProcesadorFicheros::booFicheroFor_GuardarCambios() const {
    if (strFicheroFormatos.isEmpty()) {
        platform::showInformation(QStringLiteral("Guardar Cambios"),
                                  QStringLiteral("No se pueden guardar los cambios si no se ha cargado previamente "
                                                 "el formato"));
        return false;
    }
    return booFormatos_Guardar(strFicheroFormatos);
}

bool clsProcesadorFicheros::booFormatos_Guardar(const QString& p_strFichero) const {
    const QString titulo = QStringLiteral("Guardar Formatos");
    return platform::guardedStep(titulo, false, [&] {
        // Items are padded with blanks, and the loader splits at one
        // character and drops tabs and line ends: any other separator
        // writes a file that does not load back.
        const QChar s = strSeparador_.size() == 1 ? strSeparador_[0] : QChar(u' ');
        if (s == u' ' || s == u'\t' || s == u'\r' || s == u'\n') {
            platform::showInformation(titulo, QStringLiteral("El separador '") + strSeparador_ +
                                                  QStringLiteral("' no sirve para guardar los formatos: debe ser un "
                                                                 "solo carácter que no sea un blanco."));
            return false;
        }
        ColeccionTextos lineas;
        for (const auto& e : colFormatos_)
            if (!e.value->booFicheroFormato(strSeparador_, lineas)) return false;
        return booEscribirEntero(p_strFichero, lineas);
    });
}

// --- Correction

QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                                         ListaEntradas& p_colModificaciones) const {
    return platform::guardedStep(QStringLiteral("strCorregirErroresFormato"), QString(), [&] {
        const ClsFormato& formato = FormatoPorNombre(p_strFormato);
        clsInformeErrores informe;
        informe.Inicializar(formato.strNombre(), p_strRegistro);
        ColeccionTextos mensajes;  // the report says what the caller needs
        formato.booVerificarRegistro(p_strRegistro, mensajes, &informe);
        if (informe.lngCorregidos() < 1) return p_strRegistro;
        informe.InformeModificaciones(p_colModificaciones);
        return informe.strRegistroCorregido();
    });
}

}  // namespace filemgr
