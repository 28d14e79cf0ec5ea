/*
 * Two engine objects do the ZIP work, and this code moves names between them and one list held
 * through a shared pointer. Compressing drains that list into the engine, while extracting starts
 * a new list and fills it with the entry names. A step that fails ends in a false result or empty
 * text. strArchivo depends on the list and folder left by the last booDescomprimir, so it has to
 * be called after one that succeeded.
 */
#include "extlibs/clsCompresorZip.h"

#include "common/BFG_FIC.h"
#include "extlibs/F_COMPRESOR.h"
#include "extlibs/F_DESCOMPRESOR.h"
#include "common/platform/RuntimeFailure.h"

// Steps of the facade fail without a box of their own (guardedRunSilent):
// the engines report.

clsCompresorZip::clsCompresorZip() : m_colFiles(std::make_shared<Names>()) {}

std::shared_ptr<clsCompresorZip::Names> clsCompresorZip::colFiles() const { return m_colFiles; }
void clsCompresorZip::setColFiles(std::shared_ptr<Names> value) { m_colFiles = std::move(value); }

void clsCompresorZip::AddFile(const QString& p_strFile) {
    platform::guardedRunSilent([&] {
        if (m_colFiles) m_colFiles->add(p_strFile);
    });
}

bool clsCompresorZip::booComprimir(const QString& p_strFile) {
    bool result = false;
    bool failed = false;
    std::unique_ptr<F_COMPRESOR> window;
    if (!platform::guardedRunSilent([&] { window = std::make_unique<F_COMPRESOR>(); })) return false;
    // Positions count from 1, and removing the first name brings the next one to the front. With A
    // and B, both rounds read position 1. A name leaves the list only after the engine has taken
    // it.
    while (!failed && m_colFiles && m_colFiles->count() > 0) {
        failed = !platform::guardedRunSilent([&] {
            window->AddFile(m_colFiles->valueAt(1));
            m_colFiles->removeAt(1);
        });
    }
    platform::guardedRunSilent([&] {
        window->strPassword = strPassword;
        window->strArchivoZip = p_strFile;
    });
    // If this step fails, the assignment never happens and result keeps its initial false.
    platform::guardedRunSilent([&] { result = window->booComprimir(); });
    return result;
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino) {
    bool failed = false;
    // A new list, not a cleared one: a caller still holding the pointer from colFiles keeps the
    // earlier names. It also guarantees a list to fill when setColFiles was given null.
    m_colFiles = std::make_shared<Names>();
    m_strCarpetaExtraccion.clear();
    F_DESCOMPRESOR window;
    Names names;
    window.strCarpetaDestino = p_strCarpetaDestino;
    window.strPassword = strPassword;
    window.strArchivoZip = p_strFileZip;
    if (window.booDescomprimir(names)) {
        while (!failed && names.count() > 0) {
            failed = !platform::guardedRunSilent([&] {
                m_colFiles->add(names.valueAt(1));
                names.removeAt(1);
            });
        }
    } else {
        failed = true;
    }
    if (failed) return false;
    m_strCarpetaExtraccion = p_strCarpetaDestino;
    return true;
}

QString clsCompresorZip::strArchivo(qint32 p_lngNumArchivo) {
    QString path;
    platform::guardedRun(QStringLiteral("Descomprimir Archivo"), [&] {
        // With three names, 1 and 3 pass, while 0 and 4 leave the path empty.
        if (!m_colFiles || p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles->count()) return;
        path = BFG_FIC::strComponerRuta(m_strCarpetaExtraccion, m_colFiles->valueAt(p_lngNumArchivo));
    });
    return path;
}
