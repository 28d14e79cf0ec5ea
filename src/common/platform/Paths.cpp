#include "common/platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>

namespace platform {
namespace {

// The setters' values; empty means "use the default".
QMutex g_mutex;
FolderOverrides g_overrides;

QString overrideOf(QString FolderOverrides::*member) {
    QMutexLocker lock(&g_mutex);
    return g_overrides.*member;
}

void setOverride(QString FolderOverrides::*member, const QString& folder) {
    QMutexLocker lock(&g_mutex);
    g_overrides.*member = folder;
}

// A folder as this module hands it out: slashes, no trailing "/" (except the
// root itself). Case and everything else stay as given.
QString asFolder(const QString& folder) {
    QString f = toSlashes(folder);
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

// Creating may fail (a read-only home); the caller then fails on its own
// file with its own message, which says more than anything we could say here.
QString created(const QString& folder) {
    QDir().mkpath(folder);
    return folder;
}

// A folder made readable by its owner only when this creates it (an
// existing one keeps what its owner gave it); its parents as usual.
QString createdOwnerOnly(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

QString configHome() {
    // XDG: a relative XDG_CONFIG_HOME is invalid and must be ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return asFolder(xdg);
    return joinPath(QDir::homePath(), QStringLiteral(".config"));
}

QString fromEnvironment(const char* name) { return asFolder(qEnvironmentVariable(name)); }

// The setter's value, else the environment's, else the default; created.
template <typename Default>
QString configuredFolder(QString FolderOverrides::*member, const char* environment, Default fallback) {
    QString f = overrideOf(member);
    if (f.isEmpty()) f = fromEnvironment(environment);
    if (f.isEmpty()) f = fallback();
    return created(f);
}

QString executableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell; the kernel can.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// Existing entries of `folder` whose names equal `name` without regard to
// case, in code-point order so that the choice does not depend on the file
// system's listing order or the locale.
QStringList caseVariants(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList out;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) out << entry;
    std::sort(out.begin(), out.end());
    return out;
}

QString childOf(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

// Walks `path` component by component. `matched` receives the existing
// prefix as spelled on disk, `rest` the components from the first one that
// has no match on. True when every component matched.
bool walk(const QString& path, QString* matched, QStringList* rest) {
    const QString p = toSlashes(path);
    QString current = p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A path that exists as spelled matches exactly at every component (each
    // one before the last a folder): one look at the disk instead of one a
    // component.
    if (!p.isEmpty() && QFileInfo::exists(p)) {
        for (const QString& part : parts) current = childOf(current, part);
        *matched = current;
        rest->clear();
        return true;
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A component with more after it must be a folder; a file of the
        // same name in another case must not hide the folder.
        const bool needFolder = i + 1 < parts.size();
        const auto fits = [needFolder](const QString& candidate) {
            const QFileInfo info(candidate);
            return needFolder ? info.isDir() : info.exists();
        };
        QString next;
        if (fits(childOf(current, part))) {
            next = childOf(current, part);
        } else if (part != QLatin1String(".") && part != QLatin1String("..")) {
            for (const QString& variant : caseVariants(current, part)) {
                if (fits(childOf(current, variant))) {
                    next = childOf(current, variant);
                    break;
                }
            }
        }
        if (next.isEmpty()) {
            *matched = current;
            *rest = parts.mid(i);
            return false;
        }
        current = next;
    }
    *matched = current;
    rest->clear();
    return !p.isEmpty();
}

}  // namespace

QString toSlashes(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString joinPath(const QString& a, const QString& b) {
    QString left = toSlashes(a);
    QString right = toSlashes(b);
    if (left.isEmpty()) return right;
    if (right.isEmpty()) return left;
    while (left.endsWith(QLatin1Char('/'))) left.chop(1);
    while (right.startsWith(QLatin1Char('/'))) right.remove(0, 1);
    return left + QLatin1Char('/') + right;
}

QString findExisting(const QString& path) {
    QString matched;
    QStringList rest;
    return walk(path, &matched, &rest) ? matched : QString();
}

QString resolvePath(const QString& path) {
    QString matched;
    QStringList rest;
    if (walk(path, &matched, &rest)) return matched;
    // The missing tail keeps the caller's spelling; the folders that do
    // exist keep theirs, so that a new file lands beside its siblings.
    if (matched.isEmpty()) return toSlashes(path);
    QString out = matched;
    for (const QString& part : rest) out = childOf(out, part);
    return out;
}

QString mainFolder() {
    const QString set = overrideOf(&FolderOverrides::main);
    return set.isEmpty() ? asFolder(executableFolder()) : set;
}

void setMainFolder(const QString& folder) { setOverride(&FolderOverrides::main, asFolder(folder)); }

QString windowsFolder() {
    return configuredFolder(&FolderOverrides::windows, "RETDESK_WINDOWS_DIR",
                            [] { return joinPath(configHome(), QStringLiteral("retdesk/windows")); });
}

void setWindowsFolder(const QString& folder) { setOverride(&FolderOverrides::windows, asFolder(folder)); }

QString systemFolder() {
    return configuredFolder(&FolderOverrides::system, "RETDESK_SYSTEM_DIR",
                            [] { return joinPath(configHome(), QStringLiteral("retdesk/system")); });
}

void setSystemFolder(const QString& folder) { setOverride(&FolderOverrides::system, asFolder(folder)); }

QString tempFolder() {
    const QString set = overrideOf(&FolderOverrides::temp);
    return set.isEmpty() ? asFolder(QDir::tempPath()) : set;
}

void setTempFolder(const QString& folder) { setOverride(&FolderOverrides::temp, asFolder(folder)); }

QString pdfOutputFolder() {
    QString f = overrideOf(&FolderOverrides::pdfOutput);
    if (f.isEmpty()) f = fromEnvironment("RETDESK_PDF_DIR");
    if (!f.isEmpty()) return createdOwnerOnly(f);
    // The user's own folders, never a shared one: what is printed there is
    // a tax return. The documents folder, where the user looks for what
    // was printed; the runtime folder when there is no documents folder.
    const QString leaf = QStringLiteral("retdesk-pdf");
    QString first;
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::RuntimeLocation}) {
        const QString base = QStandardPaths::writableLocation(location);
        if (base.isEmpty()) continue;
        const QString candidate = createdOwnerOnly(joinPath(asFolder(base), leaf));
        if (QFileInfo(candidate).isDir()) return candidate;
        if (first.isEmpty()) first = candidate;
    }
    // Nowhere to make it: the printer reports it with this name.
    return first.isEmpty() ? joinPath(QDir::homePath(), leaf) : first;
}

void setPdfOutputFolder(const QString& folder) { setOverride(&FolderOverrides::pdfOutput, asFolder(folder)); }

FolderOverrides folderOverrides() {
    QMutexLocker lock(&g_mutex);
    return g_overrides;
}

void setFolderOverrides(const FolderOverrides& overrides) {
    QMutexLocker lock(&g_mutex);
    g_overrides = overrides;
}

}  // namespace platform
