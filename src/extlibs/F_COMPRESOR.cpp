/*
 * Collects trimmed names, joins them into one quoted list and hands it to the zip engine with the
 * password and the target path. Each engine setting is a guarded step of its own: a failure is
 * kept in a flag while the later steps still run, so the final answer needs both the engine's
 * success and a clear flag.
 */
#include "extlibs/F_COMPRESOR.h"

#include "common/platform/RuntimeFailure.h"
#include "extlibs/RuntimeError.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/TextTrim.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The name list has always been built with a 16-bit counter.
constexpr int kMostNames = 32767;
}  // namespace

void F_COMPRESOR::AddFile(const QString& p_strFile) {
    platform::guardedRun(QStringLiteral("AddFile"), [&] {
        const QString name = platform::trimBlanks(p_strFile);
        if (!name.isEmpty()) m_colFiles << name;
    });
}

QString F_COMPRESOR::strListaFiles() const {
    QStringList quoted;
    for (int i = 0; i < m_colFiles.size() && i < kMostNames; ++i)
        quoted << QLatin1Char('"') + platform::trimBlanks(m_colFiles.at(i)) + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

bool F_COMPRESOR::booComprimir() {
    const QString title = QStringLiteral("Comprimir");
    bool failed = false;
    auto step = [&](auto&& body) {
        if (!platform::guardedRun(title, body)) failed = true;
    };
    // With 32768 names this step fails and strListaFiles stops at 32767, so the answer is false
    // even if the engine succeeds.
    step([&] {
        if (m_colFiles.size() > kMostNames) throw platform::RuntimeFailure(platform::kErrOverflow);
    });
    // Resetting both fields first means an empty strPassword leaves no password from an earlier
    // run.
    step([&] {
        Compresor.encrypt = false;
        Compresor.password.clear();
        if (!strPassword.isEmpty()) {
            Compresor.encrypt = true;
            Compresor.password = strPassword;
        }
    });
    step([&] { Compresor.itemList = strListaFiles(); });
    step([&] { Compresor.zipFile = strArchivoZip; });
    // An archive never keeps entries of an older one; a missing file is fine.
    if (QFileInfo(strArchivoZip).isFile()) QFile::remove(strArchivoZip);
    int result = -1;
    step([&] {
        platform::BusyCursor busy;
        result = Compresor.compress();
    });
    return result == platform::ZipWriter::kOk && !failed;
}
