#pragma once
// Paths and the folders the system lives in. Paths join with "/", and a "\"
// in a path coming from data or from the system's own code is a separator
// too. An existing file or folder is found by name without regard to case,
// since the data and the code spell one file in several cases; a path is
// never upper-cased.

#include <QString>

namespace platform {

// "\" to "/"; nothing else changes.
QString toSlashes(const QString& path);
// Joins two parts with exactly one "/" between them.
QString joinPath(const QString& a, const QString& b);

// The existing file or folder that `path` names, each component matched
// without regard to case when the exact spelling is missing; the empty text
// when nothing matches. An exact match always wins.
QString findExisting(const QString& path);
// findExisting(path), or `path` itself (with slashes) when nothing exists:
// the spelling to use for a file that may have to be created. When only the
// last components are missing, the folders that exist keep their spelling
// on disk and the rest keeps the caller's.
QString resolvePath(const QString& path);

// The main folder (the folder of the running executable, unless set).
QString mainFolder();
void setMainFolder(const QString& folder);

// The "Windows folder" (where KVO.INI lives) and the "System folder".
// Defaults: $XDG_CONFIG_HOME/retdesk/windows and .../system, overridden by
// the environment variables RETDESK_WINDOWS_DIR and RETDESK_SYSTEM_DIR, or by
// the setters (tests). The folder is created on first use.
QString windowsFolder();
void setWindowsFolder(const QString& folder);
QString systemFolder();
void setSystemFolder(const QString& folder);

// The user's temporary folder, ending without "/" (QDir::tempPath unless set).
QString tempFolder();
void setTempFolder(const QString& folder);

// The folder where the built-in "PDF" printer writes its jobs: the setter's
// value, else RETDESK_PDF_DIR, else "retdesk-pdf" in the user's documents
// folder (XDG), or in the user's runtime folder when the documents folder
// cannot hold it. Created on first use, readable by its owner only.
QString pdfOutputFolder();
void setPdfOutputFolder(const QString& folder);

// Setting a folder to the empty text goes back to its default. The values
// the setters hold (empty: the default), so that a test fixture can put back
// exactly what it found.
struct FolderOverrides {
    QString main, windows, system, temp, pdfOutput;
};
FolderOverrides folderOverrides();
void setFolderOverrides(const FolderOverrides& overrides);

}  // namespace platform
