#pragma once
// A fresh main folder for one test: a temporary directory holding a copy of
// the built main folder (RD_PROGRAM_DIR; an empty main folder when the build
// has not laid one out yet), and beside it the test's own Windows folder,
// System folder, temporary folder and PDF folder. While the object lives the
// platform folders point there; its destructor puts back exactly the
// settings it found and removes the directory. Nothing a test writes reaches
// the build's main folder or the user's own folders.
//
//     class StoreTest : public ::testing::Test {
//     protected:
//         TempMainFolder folder_;
//     };
//
// or derive from MainFolderTest below.

#include "common/platform/Paths.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class TempMainFolder {
public:
    TempMainFolder();
    ~TempMainFolder();
    TempMainFolder(const TempMainFolder&) = delete;
    TempMainFolder& operator=(const TempMainFolder&) = delete;

    // False when the directory could not be made or the copy failed; the
    // constructor has then already added a test failure saying why.
    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    QString root() const;        // the temporary directory holding all below
    QString mainFolder() const;  // <root>/program
    QString windowsFolder() const;
    QString systemFolder() const;
    QString tempFolder() const;
    QString pdfFolder() const;
    // A path inside the main folder ("\" accepted), spelled as given.
    QString path(const QString& relative) const;

    // The main folder that was copied (empty when none was built).
    static QString programDir();

private:
    QTemporaryDir dir_;
    platform::FolderOverrides previous_;
    QString error_;
};

// A fixture whose every test runs in its own TempMainFolder.
class MainFolderTest : public ::testing::Test {
protected:
    TempMainFolder folder_;
};

// Copies the tree `from` into `to` (created), keeping permissions and
// symbolic links. False and `error` set on the first failure.
bool copyTree(const QString& from, const QString& to, QString* error);

}  // namespace testsupport
