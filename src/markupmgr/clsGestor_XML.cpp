/*
 * Builds the compressed document from a layout file and the data of the returns. booCargarFormato
 * must come first, since the sections it stores by name decide which lines are written.
 * AddDeclaracion then appends one block per return to a temporary file and keeps that return's
 * texts, and booGenerarFichero joins header, blocks and texts into a body. booCrearFicheroEnvio
 * digests the body, wraps it and compresses it, and the result is renamed over the target. The
 * writing helpers report trouble by raising m_intFallos, which callers compare before and after a
 * stretch of work.
 */
#include "markupmgr/clsGestor_XML.h"

#include "markupmgr/FuncConversionXML.h"
#include "extlibs/clsCompresorZip.h"
#include "extlibs/clsFicTemporal.h"
#include "extlibs/clsKvoMD5.h"
#include "common/FuncColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/TempFileName.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTime>

#include <cstdio>

namespace markupmgr {

namespace {

using Fallo = platform::RuntimeFailure;

QString strTextoClaveInexistente() {
    return QStringLiteral("No existe ningún elemento con esa clave en la colección.");
}
QString strTextoFichero(const QString& p_strFichero) {
    return QStringLiteral("Error de acceso a la ruta o el archivo '") + p_strFichero + QStringLiteral("'.");
}
QString strRecortar(const QString& p) { return FuncionesBasicas::strQuitarBlancos(p); }
QString strNumero(qint64 n) { return QString::number(n); }

// An empty name or a missing file is simply skipped, so clean-up code can call this without
// knowing how far the work got.
void borrar(const QString& p_strFichero) {
    if (!p_strFichero.isEmpty() && QFileInfo::exists(p_strFichero)) QFile::remove(p_strFichero);
}

// A free name beside the file, hidden, for its replacement to be written
// under: renamed over the file, it replaces it in one step on the same file
// system. When none can be made there (the folder is missing or cannot be
// written), a name the writing will fail on all the same.
QString strAlLado(const QString& p_strFichero) {
    const QFileInfo info(p_strFichero);
    const QString nombre = u'.' + info.fileName();
    // What a run killed while it wrote there left behind holds taxpayers'
    // data: gone once nobody has touched it for long.
    platform::removeAbandonedFiles(info.dir().path(), {nombre + QStringLiteral(".??????")},
                                   platform::kAbandonedAfterSeconds);
    // Qt replaces the six X with random characters, which is the shape the clean-up pattern above
    // looks for: "a.zip" gives a name like ".a.zip.Qw3rTy".
    QTemporaryFile nuevo(info.dir().filePath(nombre + QStringLiteral(".XXXXXX")));
    // The empty file must outlive this object, because it keeps the name taken until the archive
    // is written there.
    nuevo.setAutoRemove(false);
    if (nuevo.open()) return nuevo.fileName();
    return info.dir().filePath(nombre + QStringLiteral(".nuevo"));
}

}  // namespace

clsGestor_XML::clsGestor_XML() {
    strKVONET = platform::joinPath(QCoreApplication::applicationDirPath(), QStringLiteral("KVONET.TXT"));
    // A failure here is silent, but the name then stays empty, AbrirFichero refuses it, and the
    // first AddDeclaracion marks the document as incomplete.
    platform::guardedRunSilent([&] { m_strAcumulado = clsFicTemporal().strCrear(); });
}

clsGestor_XML::~clsGestor_XML() {
    // The accumulated blocks belong to this object and go with it; a failure to delete them must
    // not leave the destructor as an exception.
    platform::guardedRunSilent([&] { borrar(m_strAcumulado); });
}

// --- The layout

bool clsGestor_XML::DescomponerRegistro(const QString& p_strRegistro, QStringList& p_colItems,
                                        const QString& p_strSeparador, int p_intCampos) {
    // Splits one record into trimmed fields and pads with empty ones up to p_intCampos; extra
    // fields are kept. With "|" and 5 fields, "R0| A ||3" gives "R0", "A", "", "3" and "".
    return platform::guardedStep(QStringLiteral("DescomponerRegistro"), false, [&] {
        p_colItems.clear();
        const QChar separador = p_strSeparador.isEmpty() ? QChar() : p_strSeparador[0];
        QString actual;
        for (const QChar c : p_strRegistro) {
            if (c == u'\t' || c == u'\n' || c == u'\r') continue;
            // A separator that is not exactly one character long never splits, so the whole record
            // becomes a single field.
            if (p_strSeparador.size() == 1 && c == separador) {
                p_colItems << strRecortar(actual);
                actual.clear();
            } else {
                actual += c;
            }
        }
        // Text after the last separator has nothing to close it, so it is added here. A record
        // ending in a separator adds no field of its own.
        if (!actual.isEmpty()) p_colItems << strRecortar(actual);
        while (p_colItems.size() < p_intCampos) p_colItems << QString();
        return true;
    });
}

void clsGestor_XML::AgregarElementoFormato(SeccionXML& p_Seccion, const QStringList& p_colItems) const {
    clsCampo_XML campo;
    platform::guardedRun(QStringLiteral("Agregar Elemento Formato"), [&] {
        // Counts fields from 1, as the layout does, and gives an empty text past the end. Field 1
        // is the section name, which booCargarFormato handles.
        auto item = [&](int n) { return p_colItems.value(n - 1); };
        campo.strNombre = item(2);
        campo.lngContador = lngPAN_MEM_Long(item(3));
        campo.strVDefecto = item(4);
        campo.strObjeto = item(5);
        campo.strPropiedad = item(6);
        campo.booTratable = booPAN_MEM_Boolean(item(7));
        campo.booImprimible = booPAN_MEM_Boolean(item(8));
        campo.strFTO_XML = item(9);
        campo.lngLongitud = lngPAN_MEM_Long(item(10));
    });
    // Outside the guarded step, so a line whose conversion failed still takes its place in the
    // section and the order of the others holds.
    p_Seccion.push_back(campo);
}

bool clsGestor_XML::booCargarFormato(const QString& p_strNF) {
    return platform::guardedStep(QStringLiteral("Cargar formatos"), false, [&] {
        // The previous layout is dropped before the new one is looked for, so it is gone even when
        // the load fails.
        m_colSecciones.clear();
        const QString ruta = platform::findExisting(p_strNF);
        if (ruta.isEmpty() || QFileInfo(ruta).isDir())
            throw Fallo(QStringLiteral("No se encontró el archivo '") + p_strNF + QStringLiteral("'."));
        const auto lineas = platform::readTextLines(ruta);
        if (!lineas) throw Fallo(strTextoFichero(p_strNF));

        QString nombre;
        SeccionXML seccion;
        auto guardar = [&] {
            // A run of lines without a section name is not kept.
            if (nombre.isEmpty()) return;
            // Lines of one section must stand together. With sections R0, RI and R0 again, the
            // second run of R0 finds its name taken and the load fails.
            if (!m_colSecciones.add(seccion, nombre)) throw Fallo(FuncColecciones::strTextoClaveDuplicada());
        };
        for (const QString& linea : *lineas) {
            QStringList items;
            // Asking for 10 fields guarantees that items[0] exists below, even for an empty line.
            if (!DescomponerRegistro(linea, items, QStringLiteral("|"), 10)) continue;
            if (items[0] != nombre) {
                guardar();
                seccion.clear();
                nombre = items[0];
            }
            AgregarElementoFormato(seccion, items);
        }
        // The loop stores a section when the next name appears, and after the last section no name
        // follows.
        guardar();
        return true;
    });
}

// --- Lines and sections

QString clsGestor_XML::strEscaparXML(const QString& p_strTexto) {
    QString out;
    out.reserve(p_strTexto.size());
    // One pass over the original characters, so the ampersands that begin the replacements are not
    // escaped again.
    for (const QChar c : p_strTexto) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        // Both kinds of quote are replaced because the result also goes inside quoted attributes,
        // such as the ID in strFormarLineaXML.
        case u'\'': out += QStringLiteral("&apos;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// The name goes in unescaped, so it has to be a valid element name already.
QString clsGestor_XML::strEtiquetaApertura(const QString& p_strNombre) { return u'<' + p_strNombre + u'>'; }

QString clsGestor_XML::strEtiquetaCierre(const QString& p_strNombre) {
    return QStringLiteral("</") + p_strNombre + u'>';
}

QString clsGestor_XML::strFormarLineaXML(const QString& p_strNombre, const QString& p_strValor,
                                         std::optional<bool> p_booImprimible, std::optional<bool> p_booTratable) {
    return platform::guardedStep(QStringLiteral("Formar linea XML"), QString(), [&] {
        // Trimming serves just this test: a value of blanks gives an empty element, while any
        // other value is written with its outer blanks.
        const bool vacio = strRecortar(p_strValor).isEmpty();
        // With neither flag given, the name itself is the element. With at least one, the line is
        // a CMP element carrying the name as an attribute, and a flag left out is written as N.
        if (!p_booImprimible && !p_booTratable) {
            if (vacio) return u'<' + p_strNombre + QStringLiteral(" />");
            return strEtiquetaApertura(p_strNombre) + strEscaparXML(p_strValor) + strEtiquetaCierre(p_strNombre);
        }
        const QString cmp = QStringLiteral("<CMP ID='") + strEscaparXML(p_strNombre) + QStringLiteral("' IMP='") +
                            (p_booImprimible.value_or(false) ? u'S' : u'N') + QStringLiteral("' PRC='") +
                            (p_booTratable.value_or(false) ? u'S' : u'N') + u'\'';
        if (vacio) return cmp + QStringLiteral(" />");
        return cmp + u'>' + strEscaparXML(p_strValor) + QStringLiteral("</CMP>");
    });
}

bool clsGestor_XML::booBuscarValor(const MapaValores* p_Datos, std::int32_t p_lngContador, QString& p_strValor) {
    // Cleared first, so a miss leaves an empty value and not the caller's earlier one.
    p_strValor.clear();
    if (!p_Datos) return false;
    // The field's counter is the key: counter 7 reads "K_7". A key found with an empty value still
    // returns true, which spares the caller's "not treated" box.
    const QString* v = p_Datos->find(QStringLiteral("K_") + strNumero(p_lngContador));
    if (!v) return false;
    p_strValor = *v;
    return true;
}

bool clsGestor_XML::booGenerarSeccion(const QString& p_strSeccion, const MapaValores* p_Datos, QStringList& p_colLineas,
                                      bool p_booPlano, const std::optional<QString>& p_strResumen) const {
    return platform::guardedStep(QStringLiteral("Generar sección"), false, [&] {
        const SeccionXML* seccion = m_colSecciones.find(p_strSeccion);
        // An unknown section makes the step return false, which EscribirSeccion counts as a
        // failure; an unloaded layout ends here too.
        if (!seccion) throw Fallo(strTextoClaveInexistente());
        for (const clsCampo_XML& c : *seccion) {
            QString valor;
            // The order of these cases is the precedence: V forces an empty value, then comes a
            // fixed default, then the three names filled in here, and last the data map. A default
            // given to FCREAC, for example, wins over the date.
            if (strRecortar(c.strVDefecto) == u"V") {
                // always empty
            } else if (!c.strVDefecto.isEmpty()) {
                valor = c.strVDefecto;
            } else if (c.strNombre == u"FCREAC") {
                valor = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
            } else if (c.strNombre == u"HCREAC") {
                valor = QTime::currentTime().toString(QStringLiteral("HHmmss"));
            } else if (c.strNombre == u"HASH") {
                // The digest arrives just with the RC section; in a section generated without it
                // the value stays empty.
                valor = p_strResumen.value_or(QString());
            } else if (!booBuscarValor(p_Datos, c.lngContador, valor) && !booDesarrollo) {
                // The box does not stop the section: the field is still written below with an
                // empty value.
                platform::showInformation(QStringLiteral("Generar Sección"),
                                          QStringLiteral("Elemento no tratado:") + c.strNombre);
            }
            p_colLineas << (p_booPlano ? strFormarLineaXML(c.strNombre, valor)
                                       : strFormarLineaXML(c.strNombre, valor, c.booImprimible, c.booTratable));
        }
        return true;
    });
}

void clsGestor_XML::EscribirSeccion(const QString& p_strSeccion, QFile& p_Fichero, const MapaValores* p_Datos,
                                    bool p_booPlano, const std::optional<QString>& p_strResumen) const {
    QStringList lineas;
    // All lines are made before the first is written, so a section that fails leaves no half-open
    // element in the file.
    if (!booGenerarSeccion(p_strSeccion, p_Datos, lineas, p_booPlano, p_strResumen)) {
        ++m_intFallos;
        return;
    }
    const bool ok = platform::guardedRun(QStringLiteral("Escribir sección"), [&] {
        // Sections whose names start with RP share one element name: a section "RP1" is read from
        // the layout under that name but written as RP.
        const QString etiqueta = p_strSeccion.startsWith(u"RP") ? QStringLiteral("RP") : p_strSeccion;
        EscribirLinea(&p_Fichero, strEtiquetaApertura(etiqueta), true);
        for (const QString& l : lineas) EscribirLinea(&p_Fichero, l, true);
        EscribirLinea(&p_Fichero, strEtiquetaCierre(etiqueta), true);
    });
    // Covers exceptions alone; EscribirLinea does not throw for a failed write but counts it
    // itself.
    if (!ok) ++m_intFallos;
}

// --- Files

std::unique_ptr<QFile> clsGestor_XML::AbrirFichero(const QString& p_strFichero) const {
    auto f = std::make_unique<QFile>(p_strFichero);
    // Append mode lets the document builders close a file, join another to it and open it again to
    // go on at its end.
    if (p_strFichero.isEmpty() || !f->open(QIODevice::WriteOnly | QIODevice::Append) ||
        !platform::applyDataFileMode(*f)) {
        ++m_intFallos;
        platform::showInformation(QStringLiteral("Abrir fichero"), strTextoFichero(p_strFichero));
    }
    // Never null, though it may not be open: callers can pass it to EscribirLinea at once but must
    // check isOpen before writing a section.
    return f;
}

void clsGestor_XML::EscribirLinea(QFile* p_Fichero, const QString& p_strTexto, bool p_booSaltoLinea) const {
    QByteArray bytes = platform::encode(p_strTexto);
    // The line end is written out as bytes because the file is not opened in text mode, so it is
    // the same on each platform.
    if (p_booSaltoLinea) bytes += "\r\n";
    if (!p_Fichero || !p_Fichero->isOpen()) {
        // The open already said why; every line missing from it still
        // counts against the document.
        ++m_intFallos;
        return;
    }
    // This catches what the buffer refuses at once; a full disk may not show until CerrarFichero
    // flushes.
    if (p_Fichero->write(bytes) != bytes.size()) {
        ++m_intFallos;
        platform::showInformation(QStringLiteral("Escribir linea"), strTextoFichero(p_Fichero->fileName()));
    }
}

void clsGestor_XML::CerrarFichero(std::unique_ptr<QFile>& p_Fichero) const {
    if (!p_Fichero) return;
    if (p_Fichero->isOpen()) {
        // Flushed apart from close, because QFile's close ignores errors from its own flush and a
        // cut file would pass as complete.
        const bool ok = p_Fichero->flush();
        p_Fichero->close();
        if (!ok || p_Fichero->error() != QFileDevice::NoError) {
            ++m_intFallos;
            platform::showInformation(QStringLiteral("Cerrar fichero"), strTextoFichero(p_Fichero->fileName()));
        }
    }
    // Leaves the caller's pointer null, so closing again does nothing.
    p_Fichero.reset();
}

bool clsGestor_XML::booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen) const {
    return platform::guardedStep(QStringLiteral("Concatenar Ficheros"), false, [&] {
        QFile origen(p_strOrigen);
        // The length is fixed before copying and sets the end of the loop: 1300 bytes go as pieces
        // of 512, 512 and 276.
        const qint64 tamano = QFileInfo(p_strOrigen).size();
        if (!origen.open(QIODevice::ReadOnly)) throw Fallo(strTextoFichero(p_strOrigen));
        QFile destino(p_strDestino);
        // Read and write mode keeps what the file holds; write-only mode would empty it. The seek
        // below then moves to its end.
        if (!destino.open(QIODevice::ReadWrite)) throw Fallo(strTextoFichero(p_strDestino));
        if (!destino.seek(destino.size())) throw Fallo(strTextoFichero(p_strDestino));
        qint64 copiado = 0;
        while (copiado < tamano) {
            const QByteArray trozo = origen.read(std::min<qint64>(512, tamano - copiado));
            // An empty piece before the expected length means a read error or a file that shrank;
            // without this throw the loop would never end.
            if (trozo.isEmpty()) throw Fallo(strTextoFichero(p_strOrigen));
            if (destino.write(trozo) != trozo.size()) throw Fallo(strTextoFichero(p_strDestino));
            copiado += trozo.size();
        }
        // Checked here because the destructor, which would otherwise flush, cannot report a
        // failure.
        if (!destino.flush()) throw Fallo(strTextoFichero(p_strDestino));
        return true;
    });
}

void clsGestor_XML::CopiarFicheroEvidencia(const QString& p_strOrigen, const QString& p_strDestino) const {
    // The evidence copy holds the taxpayers' data of the run: it is kept
    // for the owner only, and a copy that cannot be made stops nothing.
    platform::guardedRunSilent([&] {
        QFile origen(p_strOrigen);
        if (p_strDestino.isEmpty() || !origen.open(QIODevice::ReadOnly)) return;
        // QSaveFile writes under another name and replaces the target on commit, so each early
        // return leaves the previous evidence copy as it was.
        QSaveFile destino(platform::resolvePath(p_strDestino));
        if (!destino.open(QIODevice::WriteOnly)) return;
        if (!platform::applyDataFileMode(destino)) return;
        if (destino.write(origen.readAll()) < 0) {
            destino.cancelWriting();
            return;
        }
        destino.commit();
    });
}

// --- The returns and the document

void clsGestor_XML::AddDeclaracion(const MapaValores& p_Datos, const ColeccionTextos& p_colPDF, bool p_booPresentador) {
    // Remembered so that a failure anywhere in this return's block, even one that threw nothing,
    // is noticed at the end.
    const int fallos = m_intFallos;
    const bool ok = platform::guardedRun(QStringLiteral("Añadir declaración"), [&] {
        // The presenter's own entry takes number 0. With two entries already stored, the next is 2
        // when there is a presenter and 3 when there is not, so p_booPresentador must be the same
        // in all calls and in booGenerarFichero.
        const qint64 numero = static_cast<qint64>(m_colDeclaraciones.size()) + (p_booPresentador ? 0 : 1);
        auto f = AbrirFichero(m_strAcumulado);
        EscribirLinea(f.get(), QStringLiteral("<DECLAR NAME='") + strNumero(numero) + QStringLiteral("'>"), true);
        if (f->isOpen()) {
            EscribirSeccion(QStringLiteral("RI"), *f, &p_Datos, true);
            EscribirSeccion(strNomRegistroP, *f, &p_Datos, false);
        }
        EscribirLinea(f.get(), QStringLiteral("</DECLAR>"), true);
        CerrarFichero(f);
    });
    // Nothing here lowers this flag again: one damaged block stays in the accumulated file, so
    // booGenerarFichero refuses from then on.
    if (!ok || m_intFallos != fallos) m_booDeclaracionIncompleta = true;
    // Stored even after a failure, since the size of this list gives the next number. The texts
    // are written later, as the REG entries.
    m_colDeclaraciones.push_back(p_colPDF);
}

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const MapaValores& p_colDatos,
                                      bool p_booPresentador) {
    const QString archivo = platform::resolvePath(p_strFichero);
    // The last run's file stays as it is until this run's is whole and has
    // passed every check: a refused run, one killed on the way or a full
    // disk never leaves the user without any file.
    QString nuevo;
    const bool resultado = platform::guardedStep(QStringLiteral("Generar fichero"), false, [&] {
        const qint64 n = static_cast<qint64>(m_colDeclaraciones.size());
        // Exactly the maximum is still accepted. Beyond it, the accumulated blocks are deleted as
        // well as the run refused.
        if (n > lngMaxDeclaraciones) {
            strCodigoError = QStringLiteral("E1");
            borrar(m_strAcumulado);
            return false;
        }
        // A document with a return's block missing or cut would carry a
        // valid digest over damaged content: it is never made.
        if (m_booDeclaracionIncompleta) return false;

        const int fallos = m_intFallos;
        const QString cuerpo = clsFicTemporal().strCrear();
        if (cuerpo.isEmpty()) return false;
        bool ok = true;
        auto f = AbrirFichero(cuerpo);
        if (f->isOpen()) EscribirSeccion(QStringLiteral("R0"), *f, &p_colDatos, true);
        // The presenter's entry is not counted as a return: five entries with a presenter give 4.
        EscribirLinea(f.get(),
                      QStringLiteral("<RD NUMERO='") + strNumero(p_booPresentador ? n - 1 : n) + QStringLiteral("'>"),
                      true);
        // Closed before joining, so that the header is on disk and the blocks land after it.
        CerrarFichero(f);
        if (!booConcatenarFicheros(cuerpo, m_strAcumulado)) ok = false;
        if (ok) {
            f = AbrirFichero(cuerpo);
            EscribirLinea(f.get(), QStringLiteral("</RD>"), true);
            EscribirLinea(f.get(), QStringLiteral("<DATOS>"), true);
            // Starts as the numbering in AddDeclaracion does, so a REG and the DECLAR of the same
            // return carry the same number.
            qint64 k = p_booPresentador ? 0 : 1;
            for (const ColeccionTextos& textos : m_colDeclaraciones) {
                EscribirLinea(f.get(), QStringLiteral("<REG NAME='") + strNumero(k++) + QStringLiteral("'>"), true);
                qint64 j = 1;
                for (const auto& t : textos)
                    EscribirLinea(f.get(),
                                  QStringLiteral("<SUBREG ORDEN='") + strNumero(j++) + QStringLiteral("'>") +
                                      strEscaparXML(t.value) + QStringLiteral("</SUBREG>"),
                                  true);
                EscribirLinea(f.get(), QStringLiteral("</REG>"), true);
            }
            // No line end here: the body is digested exactly as it stands, and
            // booCrearFicheroEnvio adds the line end afterwards.
            EscribirLinea(f.get(), QStringLiteral("</DATOS>"), false);
            CerrarFichero(f);
            if (m_intFallos != fallos) ok = false;
        }
        if (ok) {
            // In the target's own folder, because the rename below cannot cross file systems.
            nuevo = strAlLado(archivo);
            ok = booCrearFicheroEnvio(cuerpo, nuevo);
        }
        borrar(cuerpo);
        // The system's rename replaces an existing target in one step, whereas QFile::rename
        // refuses when the target exists.
        if (ok && ::rename(QFile::encodeName(nuevo).constData(), QFile::encodeName(archivo).constData()) != 0) {
            strCodigoError = QStringLiteral("E3");
            ok = false;
        }
        return ok;
    });
    // Declared outside the guarded step so that the unfinished file can be removed after an
    // exception too; still empty if the run stopped earlier, and then nothing is deleted.
    if (!resultado) platform::guardedRunSilent([&] { borrar(nuevo); });
    return resultado;
}

bool clsGestor_XML::booCrearFicheroEnvio(const QString& p_strCuerpo, const QString& p_strFichero) {
    bool ok = true;
    bool comprimido = false;
    platform::guardedRun(QStringLiteral("Crear fichero"), [&] {
        const int fallos = m_intFallos;
        QString resumen;
        {
            clsKvoMD5 marca;
            marca.booUtilizarTemporal = true;
            // The digest covers the body alone, before the envelope exists, because the RC section
            // that carries it is part of that envelope.
            if (marca.booCodificarFichero(p_strCuerpo)) {
                resumen = marca.strMD5();
            } else {
                platform::showMessage(platform::MessageKind::Critical, QStringLiteral("Generar fichero"),
                                      QStringLiteral("Error al generar el MD5"));
                ok = false;
            }
            if (!marca.strFicheroCodificado().isEmpty()) marca.DestruirFicheroTemporal();
        }
        // Leaves just the guarded step. The checks after it still run and, with comprimido false,
        // set E3.
        if (!ok) return;

        const QString documento = clsFicTemporal().strCrear();
        if (documento.isEmpty()) {
            ok = false;
            return;
        }
        auto f = AbrirFichero(documento);
        EscribirLinea(f.get(), QStringLiteral("<ENVIO>"), true);
        // RC gets no data map, so its values come from defaults, the clock and the digest.
        if (f->isOpen()) EscribirSeccion(QStringLiteral("RC"), *f, nullptr, true, resumen);
        CerrarFichero(f);
        if (!booConcatenarFicheros(documento, p_strCuerpo)) {
            ok = false;
        } else {
            f = AbrirFichero(documento);
            // Writes a bare line end, closing the last line of the body, which was left open on
            // purpose for the digest.
            EscribirLinea(f.get(), QString(), true);
            EscribirLinea(f.get(), QStringLiteral("</ENVIO>"), true);
            CerrarFichero(f);
            // Takes in each write and close since the start of this step, so a short document is
            // never compressed.
            if (m_intFallos != fallos) ok = false;
        }
        if (ok) {
            // Only a completed document replaces the evidence of the last one.
            CopiarFicheroEvidencia(documento, strKVONET);
            clsCompresorZip zip;
            zip.AddFile(documento);
            if (zip.booComprimir(p_strFichero)) {
                comprimido = true;
            } else {
                platform::showInformation(QStringLiteral("Crear Fichero"),
                                          QStringLiteral("Error al comprimir fichero"));
                ok = false;
            }
        }
        borrar(documento);
    });

    // Looked at after the guarded step, when the archive has its final size, and reached even if
    // that step threw.
    const QFileInfo archivo(p_strFichero);
    // Existence alone proves nothing, since strAlLado may already have created the file empty;
    // comprimido tells whether the archive was written.
    if (!comprimido || !archivo.exists()) {
        // Nothing was made: that is not "too large".
        strCodigoError = QStringLiteral("E3");
        ok = false;
    } else if (archivo.size() > lngMaxTamaño) {
        // An archive of exactly the maximum size passes. A larger one is deleted here, before it
        // can be renamed over the last good file.
        strCodigoError = QStringLiteral("E2");
        borrar(p_strFichero);
        ok = false;
    }
    return ok;
}

}  // namespace markupmgr
