// Jet files a user hands the program (the previous edition's database, a
// sibling program's, a backup's Jet image), converted as the programs
// convert them: through the child program, one process for each input, so
// that whatever the Jet library does on it is seen as the child's end. The
// parent must answer every input with a copy that opens or an error naming
// the file, leave nothing of the conversion behind, and never take more
// than the conversion's bound. The child answers its own refusals on its
// standard output; one that ends without a word and without a signal was
// stopped by a sanitizer: that is a finding in our own code.
#include "FuzzSupport.h"

#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"

void fuzzsupport::prepare() {
    platform::setJetConverterProgram(QStringLiteral(RD_PROGRAM_DIR "/jetconvert"));
    QDir().mkpath(fuzzsupport::scratch().filePath(QStringLiteral("copias")));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("TD560_BDE.mdb"));
    const QString folder = fuzzsupport::scratch().filePath(QStringLiteral("copias"));
    {
        const platform::ConvertedJetCopy copy(file, folder);
        if (!copy.path().isEmpty()) {
            platform::Database db;
            db.setQueryBounds(2000, 200);
            if (!db.open(copy.path(), true, true)) std::abort();
            const QStringList tables = db.tableNames();
            for (qsizetype i = 0; i < tables.size() && i < 8; ++i)
                (void)db.openSnapshot(QStringLiteral("SELECT * FROM [") + tables[i] + QStringLiteral("]"), {}, 50);
        } else {
            const QString text = copy.error().description();
            if (!text.contains(file) || copy.error().detail().contains(QStringLiteral("sin decir por qué")))
                std::abort();
        }
    }
    if (!QDir(folder).isEmpty()) std::abort();
    return 0;
}
