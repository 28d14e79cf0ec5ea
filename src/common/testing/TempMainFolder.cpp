/*
 * Builds a throwaway set of program folders on disk and redirects the platform folders to it for
 * as long as the object lives. The constructor saves the current overrides, fills the tree through
 * copyTree, reports the first error as a test failure and then installs its own overrides. Every
 * folder path is derived from the temporary directory's root. Objects that overlap must be
 * destroyed in reverse order, since each restores the overrides it found.
 */
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

#ifdef RD_PROGRAM_DIR
static const char* const kProgramDir = RD_PROGRAM_DIR;
#else
static const char* const kProgramDir = "";
#endif

bool copyTree(const QString& from, const QString& to, QString* error) {
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("cannot create %1").arg(to);
        return false;
    }
    const QDir source(from);
    // Hidden and System bring in dot files and broken links. Links to directories are not
    // followed, so their contents are not copied.
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // With from "/a" and to "/t", "/a/x/y.ini" becomes "/t/x/y.ini".
        const QString target = platform::joinPath(to, source.relativeFilePath(info.filePath()));
        bool ok = true;
        // The link test comes first because isDir() follows links and would turn a linked
        // directory into an empty one.
        if (info.isSymLink())
            ok = QFile::link(info.symLinkTarget(), target);
        else if (info.isDir())
            ok = QDir().mkpath(target);
        else
            ok = QFile::copy(info.filePath(), target);  // keeps the permissions
        if (!ok) {
            *error = QStringLiteral("cannot copy %1 to %2").arg(info.filePath(), target);
            // What was copied so far stays in place.
            return false;
        }
    }
    return true;
}

TempMainFolder::TempMainFolder() : previous_(platform::folderOverrides()) {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("cannot create a temporary directory: %1").arg(dir_.errorString());
    } else {
        const QString program = programDir();
        if (!program.isEmpty() && QFileInfo(program).isDir()) {
            copyTree(program, mainFolder(), &error_);
        } else if (!QDir().mkpath(mainFolder())) {
            error_ = QStringLiteral("cannot create %1").arg(mainFolder());
        }
        // The error_ test keeps the first message from being overwritten by a later one.
        for (const QString& f : {windowsFolder(), systemFolder(), tempFolder(), pdfFolder()})
            if (error_.isEmpty() && !QDir().mkpath(f)) error_ = QStringLiteral("cannot create %1").arg(f);
    }
    if (!error_.isEmpty()) ADD_FAILURE() << "TempMainFolder: " << error_.toStdString();
    // This runs after a failure too, because ADD_FAILURE records it without leaving the
    // constructor.
    platform::setFolderOverrides({mainFolder(), windowsFolder(), systemFolder(), tempFolder(), pdfFolder()});
}

TempMainFolder::~TempMainFolder() { platform::setFolderOverrides(previous_); }

QString TempMainFolder::root() const { return dir_.path(); }
QString TempMainFolder::mainFolder() const { return platform::joinPath(root(), QStringLiteral("program")); }
QString TempMainFolder::windowsFolder() const { return platform::joinPath(root(), QStringLiteral("windows")); }
QString TempMainFolder::systemFolder() const { return platform::joinPath(root(), QStringLiteral("system")); }
QString TempMainFolder::tempFolder() const { return platform::joinPath(root(), QStringLiteral("tmp")); }
QString TempMainFolder::pdfFolder() const { return platform::joinPath(root(), QStringLiteral("pdf")); }
QString TempMainFolder::path(const QString& relative) const { return platform::joinPath(mainFolder(), relative); }

QString TempMainFolder::programDir() { return QString::fromUtf8(kProgramDir); }

}  // namespace testsupport
