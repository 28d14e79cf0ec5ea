#include "common/platform/JetConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr char kJetSignature[] = "Standard Jet DB";

QString& converterProgram() {
    static QString program;
    return program;
}

// An error's description that names the user's file: the engine's own
// (the copy could not be written, a column name twice) have no place for
// it.
QString namingFile(const DatabaseError& error, const QString& shownName) {
    if (error.description().contains(shownName)) return error.description();
    return QStringLiteral("No se puede leer la base de datos '%1'. ").arg(shownName) + error.description();
}

// The box's text: the standard one for the number, naming the user's file,
// and why.
DatabaseError failure(int number, const QString& shownName, const QString& why) {
    const QString text = namingFile(DatabaseError::make(number, shownName), shownName) + QStringLiteral("\nMotivo: ") +
                         why + QLatin1Char('.');
    return DatabaseError(number, text, why);
}

// The child's own answer: its error's number on the first line, why on the
// second.
DatabaseError childRefusal(const QByteArray& output, const QString& shownName) {
    const qsizetype end = output.indexOf('\n');
    bool numeric = false;
    const int number = output.left(end).trimmed().toInt(&numeric);
    const QString why = end < 0 ? QString() : QString::fromUtf8(output.mid(end + 1)).trimmed();
    if (!numeric || number == DatabaseError::kNone)
        return failure(DatabaseError::kCorrupt, shownName, QStringLiteral("la conversión terminó sin decir por qué"));
    if (why.isEmpty()) return DatabaseError(number, namingFile(DatabaseError::make(number, shownName), shownName));
    return failure(number, shownName, why);
}

}  // namespace

JetHeader readJetHeader(const QString& path) {
    JetHeader h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return h;
    const QByteArray b = f.read(0x18);
    if (b.size() < 0x18 || b[0] != 0 || std::memcmp(b.constData() + 4, kJetSignature, 15) != 0) return h;
    // The version byte: 0 for Jet 3, 1 for Jet 4; later engines' files are
    // not Jet files this program reads.
    const unsigned char version = static_cast<unsigned char>(b[0x14]);
    if (version == 0) {
        h.jet = true;
        h.jet4 = false;
        h.pageSize = 2048;
    } else if (version == 1) {
        h.jet = true;
    }
    return h;
}

bool looksLikeJet(const QString& path) { return readJetHeader(path).jet; }

void setJetConverterProgram(const QString& path) { converterProgram() = path; }

QString jetConverterProgram() {
    if (!converterProgram().isEmpty()) return converterProgram();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("jetconvert"));
}

ProcessBounds jetConversionBounds(qint64 bytes) {
    constexpr qint64 kMiB = 1024 * 1024;
    const qint64 size = std::max<qint64>(bytes, 0);
    ProcessBounds b;
    b.milliseconds = int(std::min<qint64>(10000 + 2000 * ((size + kMiB - 1) / kMiB), 3600 * 1000));
    b.addressSpace = std::uint64_t(1024 * kMiB + 16 * size);
    return b;
}

ConvertedJetCopy::ConvertedJetCopy(const QString& jetPath, const QString& folder, const QString& shownName)
    : folder_(std::make_unique<QTemporaryDir>(folder + QStringLiteral("/jet-XXXXXX"))) {
    const QString shown = shownName.isEmpty() ? jetPath : shownName;
    if (!folder_->isValid()) {
        error_ = DatabaseError::make(DatabaseError::kCannotOpen, folder, folder_->errorString());
        return;
    }
    // QTemporaryDir makes the folder owner-only; said again, so that the
    // copy of the user's data is never readable by others.
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString copy = folder_->filePath(QStringLiteral("ORIGEN.MDB"));
    const QString program = jetConverterProgram();
    QByteArray output;
    const ProcessBounds bounds = jetConversionBounds(QFileInfo(jetPath).size());
    const ProcessResult r = runBounded(program, {jetPath, copy}, folder_->path(), bounds, &output);
    if (!r.started) {
        error_ = DatabaseError(DatabaseError::kCannotOpen,
                               QStringLiteral("No se puede leer la base de datos '%1': no se puede iniciar el "
                                              "programa de conversión '%2' (%3).")
                                   .arg(shown, program, r.error),
                               r.error);
    } else if (r.timedOut) {
        error_ = failure(DatabaseError::kCorrupt, shown,
                         QStringLiteral("su lectura no terminó en %1 segundos").arg(bounds.milliseconds / 1000));
    } else if (r.crashed) {
        error_ = failure(DatabaseError::kCorrupt, shown,
                         r.signal != 0 ? QStringLiteral("su lectura se detuvo por un fallo (señal %1)").arg(r.signal)
                                       : QStringLiteral("su lectura se detuvo por un fallo"));
    } else if (r.exitCode != 0) {
        error_ = childRefusal(output, shown);
    } else if (!QFileInfo(copy).isFile()) {
        error_ = failure(DatabaseError::kCorrupt, shown, QStringLiteral("la conversión no dejó ninguna copia"));
    } else {
        path_ = copy;
    }
    if (path_.isEmpty()) {
        // Nothing of a failed conversion stays behind.
        folder_->remove();
        if (error_.number() == DatabaseError::kNone)
            error_ = failure(DatabaseError::kCorrupt, shown, QStringLiteral("la conversión falló"));
    }
}

ConvertedJetCopy::~ConvertedJetCopy() = default;

}  // namespace platform
