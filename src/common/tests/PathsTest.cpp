/*
 * Checks path lookup that ignores case and accepts backslashes, and the folder settings, against
 * real files in temporary directories. CaseTree builds a tree of mixed spellings for
 * findExisting() and resolvePath(). FolderSettings saves the process-wide folder overrides and
 * puts them back after the test, and ScopedEnv does the same for an environment variable. The
 * Windows, system and PDF folders are looked up in a fixed order: the setter, then the folder's
 * own environment variable, then a default place derived from the user's directories.
 */
#include "common/platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"

#include <optional>
#include <sys/stat.h>

using namespace platform;

namespace {

void touch(const QString& path) {
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed ASSERT returns from this helper only; the caller goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(path.toUtf8());  // the content tells which spelling was opened
}

// A tree spelled the way the data spells nothing: lookups must find it.
class CaseTree : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure during set-up makes the framework skip the test body, so no lookup runs
        // against a missing tree.
        ASSERT_TRUE(dir_.isValid());
        // Three files differ only in case, so the tree needs a file system that tells case apart;
        // elsewhere they would collapse into one.
        for (const char* name : {"TD560W04.MDB", "ModImp/_PRN/F_ENT.txt", "BOTH.txt", "Both.txt", "both.txt",
                                 "data/x.txt", "lower.txt", "Ñandú.txt"})
            touch(at(QString::fromUtf8(name)));
        // An empty folder, so that a folder can be looked up for itself and not just on the way to
        // a file.
        QDir().mkpath(at("ModImp/_WMF"));
        touch(at("Data"));  // a file that differs from the folder "data" only in case
    }
    // Adds only the slash after the root. Backslashes in the relative part stay, so that the
    // function under test has to deal with them.
    QString at(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    // The framework builds a new fixture for each test, so every test gets a fresh tree, which is
    // deleted with this member.
    QTemporaryDir dir_;
};

TEST_F(CaseTree, FindsEachComponentWithoutRegardToCase) {
    struct Case {
        const char* asked;
        const char* found;  // relative to the tree; nullptr: nothing
    };
    // Trailing and doubled separators drop out of the result, while "." and ".." stay as written.
    // For "bOTH.txt" no spelling is exact, and "BOTH.txt" wins because "O" sorts before "o".
    // "DATA" alone finds the file "Data" in the same way, but "DATA/X.TXT" needs a folder there,
    // so it passes over that file to "data".
    const Case cases[] = {
        {"td560w04.mdb", "TD560W04.MDB"},
        {"TD560W04.mdb", "TD560W04.MDB"},
        {"TD560W04.MDB", "TD560W04.MDB"},
        {"ModImp\\_PRN\\f_ent.txt", "ModImp/_PRN/F_ENT.txt"},
        {"modimp/_prn/F_Ent.TXT", "ModImp/_PRN/F_ENT.txt"},
        {"MODIMP\\_wmf\\", "ModImp/_WMF"},
        {"modimp//_PRN", "ModImp/_PRN"},
        {"ModImp//_PRN/", "ModImp/_PRN"},
        {"ModImp/./_PRN", "ModImp/./_PRN"},
        {"ModImp/_PRN/../_PRN/F_ENT.txt", "ModImp/_PRN/../_PRN/F_ENT.txt"},
        // Several spellings on disk: the exact one wins, else the first in
        // code-point order.
        {"both.txt", "both.txt"},
        {"Both.txt", "Both.txt"},
        {"BOTH.txt", "BOTH.txt"},
        {"bOTH.txt", "BOTH.txt"},
        // A component with more after it must be a folder.
        {"DATA/X.TXT", "data/x.txt"},
        {"data", "data"},
        {"DATA", "Data"},
        // Never upper-cased: the disk's spelling comes back.
        {"LOWER.TXT", "lower.txt"},
        {"ñANDÚ.TXT", "Ñandú.txt"},
        {"missing.mdb", nullptr},
        {"ModImp/missing/f_ent.txt", nullptr},
        {"ModImp/_PRN/f_ent.txt/more", nullptr},
        {"td560w04.mdb/x", nullptr},
        {"nandu.txt", nullptr},
    };
    for (const Case& c : cases) {
        const QString asked = at(QString::fromUtf8(c.asked));
        // Nothing found is reported as an empty string, not as the path that was asked for.
        const QString expected = c.found ? at(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(findExisting(asked), expected) << c.asked;
    }
    EXPECT_EQ(findExisting(QString()), QString());
    // The root has no component to look up and keeps its slash, although a trailing slash is
    // dropped elsewhere.
    EXPECT_EQ(findExisting(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(CaseTree, RelativePathsStayRelative) {
    // The current folder belongs to the whole process, so it is remembered here for the tests that
    // follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    const QString found = findExisting(QStringLiteral("modimp\\_prn\\f_ent.txt"));
    const QString resolved = resolvePath(QStringLiteral("modimp\\_prn\\New.txt"));
    // No component matches, so only the separators change and the caller's spelling stays.
    const QString missing = resolvePath(QStringLiteral("Nothing\\Here.txt"));
    // Only the three lookups need the tree as current folder; the checks below compare plain
    // strings.
    QDir::setCurrent(previous);
    EXPECT_EQ(found, QStringLiteral("ModImp/_PRN/F_ENT.txt"));
    EXPECT_EQ(resolved, QStringLiteral("ModImp/_PRN/New.txt"));
    EXPECT_EQ(missing, QStringLiteral("Nothing/Here.txt"));
}

TEST_F(CaseTree, ResolveKeepsExistingFoldersAndTheCallersNewName) {
    struct Case {
        const char* asked;
        const char* resolved;
    };
    // Components found on disk take the disk's spelling; from the first missing one on, the
    // caller's stays: "MODIMP\New.TXT" gives "ModImp/New.TXT". "DATA/new.txt" goes to the folder
    // "data", not the file "Data", since something follows it.
    const Case cases[] = {
        {"td560w04.mdb", "TD560W04.MDB"},      {"modimp/_prn/NEW.txt", "ModImp/_PRN/NEW.txt"},
        {"MODIMP\\New.TXT", "ModImp/New.TXT"}, {"nothere/Sub/New.txt", "nothere/Sub/New.txt"},
        {"DATA/new.txt", "data/new.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePath(at(QString::fromUtf8(c.asked))), at(QString::fromUtf8(c.resolved))) << c.asked;
    // Resolving creates nothing.
    EXPECT_FALSE(QFileInfo::exists(at("ModImp/_PRN/NEW.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("nothere")));
}

TEST(Paths, SlashesAndJoin) {
    // Only the separators change. Drive letter, case and blanks stay, and so does the double
    // separator in front of a server name, which a clean-up of repeated slashes would ruin.
    const std::pair<const char*, const char*> slashes[] = {
        {"a\\b\\c", "a/b/c"},
        {"", ""},
        {"C:\\Mis datos\\KVO.INI", "C:/Mis datos/KVO.INI"},
        {"a/b", "a/b"},
        {"\\\\server\\Share", "//server/Share"},
        {"TD560W04.mdb", "TD560W04.mdb"},
    };
    for (const auto& [in, out] : slashes) EXPECT_EQ(toSlashes(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    struct Join {
        const char* a;
        const char* b;
        const char* joined;
    };
    // Exactly one slash ends up at the seam: trailing separators of the first part and leading
    // ones of the second, of either kind, are merged, so "a//" and "\\b" give "a/b". An empty part
    // adds no slash, so "b" does not turn into the absolute "/b", while "/" as first part still
    // means the root.
    const Join joins[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},
        {"a//", "\\\\b", "a/b"},
        {"a\\", "b\\c", "a/b/c"},
        {"/", "x", "/x"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"", "", ""},
        {"/home/Main Folder", "ModImp\\_PRN\\F_ent.TXT", "/home/Main Folder/ModImp/_PRN/F_ent.TXT"},
    };
    for (const Join& j : joins)
        EXPECT_EQ(joinPath(QString::fromUtf8(j.a), QString::fromUtf8(j.b)), QString::fromUtf8(j.joined))
            << j.a << " + " << j.b;
}

// Sets or unsets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QString> value) : name_(name) {
        // Read before the new value is applied. old_ stays without a value when the variable was
        // not set, so the destructor unsets it again instead of leaving it empty.
        if (qEnvironmentVariableIsSet(name)) old_ = qEnvironmentVariable(name);
        apply(value);
    }
    // Objects for the same variable may nest: they are destroyed in reverse order, so each one
    // restores the value of the scope around it.
    ~ScopedEnv() { apply(old_); }

private:
    void apply(const std::optional<QString>& v) {
        // No value unsets the variable; an empty string still sets it.
        if (v)
            qputenv(name_, v->toUtf8());
        else
            qunsetenv(name_);
    }
    // The pointer is kept, not the text, so the name must outlive the object; the callers pass
    // string literals.
    const char* name_;
    std::optional<QString> old_;
};

// Every test here leaves the folder settings as it found them.
class FolderSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Runs even when an ASSERT has ended the test body early.
    void TearDown() override { setFolderOverrides(saved_); }
    QString at(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    // Filled while the fixture is constructed, before the body can change a setting.
    FolderOverrides saved_ = folderOverrides();
    QTemporaryDir dir_;
};

TEST_F(FolderSettings, MainFolderIsTheExecutablesUnlessSet) {
    // An empty string clears the setting and brings the default back.
    setMainFolder(QString());
    EXPECT_EQ(mainFolder(), QCoreApplication::applicationDirPath());
    // The setter stores the path in its final form: backslashes turned and the trailing slash
    // removed, as folderOverrides() shows below.
    setMainFolder(QStringLiteral("C:\\Retdesk\\Main/"));
    EXPECT_EQ(mainFolder(), QStringLiteral("C:/Retdesk/Main"));
    EXPECT_EQ(folderOverrides().main, QStringLiteral("C:/Retdesk/Main"));
    setMainFolder(QString());
    EXPECT_EQ(mainFolder(), QCoreApplication::applicationDirPath());
}

TEST_F(FolderSettings, WindowsAndSystemFolders) {
    struct Folder {
        const char* name;
        // Function pointers let both folders go through the same steps.
        QString (*get)();
        void (*set)(const QString&);
        const char* env;
        const char* leaf;
    };
    const Folder folders[] = {
        {"windows", &windowsFolder, &setWindowsFolder, "RETDESK_WINDOWS_DIR", "windows"},
        {"system", &systemFolder, &setSystemFolder, "RETDESK_SYSTEM_DIR", "system"},
    };
    // Points home into the temporary directory for the whole loop, so the default folders are not
    // created in the real home.
    ScopedEnv home("HOME", at("home"));
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        // A setting left in place would hide both the environment and the default.
        f.set(QString());
        {
            ScopedEnv xdg("XDG_CONFIG_HOME", at("xdg"));
            ScopedEnv env(f.env, std::nullopt);
            const QString expected = at(QStringLiteral("xdg/retdesk/") + QLatin1String(f.leaf));
            // Establishes that the folder is missing, so that finding it below proves the getter
            // made it.
            EXPECT_FALSE(QFileInfo::exists(expected));
            EXPECT_EQ(f.get(), expected);
            EXPECT_TRUE(QFileInfo(expected).isDir());  // created on first use
        }
        {
            // A relative XDG_CONFIG_HOME is not valid and falls back to ~/.config.
            ScopedEnv xdg("XDG_CONFIG_HOME", QStringLiteral("relative/config"));
            ScopedEnv env(f.env, std::nullopt);
            EXPECT_EQ(f.get(), at(QStringLiteral("home/.config/retdesk/") + QLatin1String(f.leaf)));
        }
        {
            ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
            ScopedEnv env(f.env, std::nullopt);
            EXPECT_EQ(f.get(), at(QStringLiteral("home/.config/retdesk/") + QLatin1String(f.leaf)));
        }
        // A usable XDG_CONFIG_HOME stays in force here, so the result shows that the folder's own
        // variable comes before it.
        ScopedEnv xdg("XDG_CONFIG_HOME", at("xdg"));
        ScopedEnv env(f.env, at(QStringLiteral("From Env/") + QLatin1String(f.name) + QLatin1Char('/')));
        EXPECT_EQ(f.get(), at(QStringLiteral("From Env/") + QLatin1String(f.name)));
        EXPECT_TRUE(QFileInfo(f.get()).isDir());
        // The setter wins over the environment.
        f.set(at(QStringLiteral("Set\\") + QLatin1String(f.name)));
        EXPECT_EQ(f.get(), at(QStringLiteral("Set/") + QLatin1String(f.name)));
        EXPECT_TRUE(QFileInfo(f.get()).isDir());
        // Clearing the setting uncovers the environment variable again, so the value set before
        // must not linger.
        f.set(QString());
        EXPECT_EQ(f.get(), at(QStringLiteral("From Env/") + QLatin1String(f.name)));
    }
}

// The permission bits of a file or folder, as the kernel has them.
unsigned mode(const QString& path) {
    struct stat st {};
    // The mask drops the file type and keeps the permission bits: a folder's 040700 becomes 0700.
    // A path that cannot be examined gives 0, which fails the comparisons with 0700 and 0750.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(FolderSettings, TempFolder) {
    setTempFolder(QString());
    {
        ScopedEnv tmp("TMPDIR", at("T m p"));
        // The folder must exist before the checks, because canonicalFilePath() returns an empty
        // string for a missing path.
        ASSERT_TRUE(QDir().mkpath(at("T m p")));
        EXPECT_EQ(tempFolder(), QDir::tempPath());
        EXPECT_EQ(tempFolder(), QFileInfo(at("T m p")).canonicalFilePath());
    }
    setTempFolder(at("mytemp/"));
    EXPECT_EQ(tempFolder(), at("mytemp"));  // never ends with "/"
}

TEST_F(FolderSettings, ThePdfFolderIsTheUsersOwnAndOwnerOnly) {
    setPdfOutputFolder(QString());
    setTempFolder(at("shared-temp"));  // never where prints go
    // Unset for the whole test, so that the default places are tried.
    ScopedEnv pdf("RETDESK_PDF_DIR", std::nullopt);
    ScopedEnv home("HOME", at("home"));
    ScopedEnv xdg("XDG_CONFIG_HOME", at("xdg"));
    ASSERT_TRUE(QDir().mkpath(at("run")));
    ASSERT_TRUE(QFile::setPermissions(at("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ScopedEnv runtime("XDG_RUNTIME_DIR", at("run"));
    {
        // No user-dirs file: the documents folder is ~/Documents.
        EXPECT_EQ(pdfOutputFolder(), at("home/Documents/retdesk-pdf"));
        EXPECT_TRUE(QFileInfo(pdfOutputFolder()).isDir());
        // A plain mkpath() under the common umask 022 would leave 0755, open for others to read.
        EXPECT_EQ(mode(at("home/Documents/retdesk-pdf")), 0700u);
    }
    {
        // The documents folder the user's desktop names.
        touch(at("xdg/user-dirs.dirs"));
        // touch() made the missing parent folder but wrote the path as content, so the file is
        // opened again and truncated.
        QFile dirs(at("xdg/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The value holds a literal $HOME, which the lookup has to expand to the home folder set
        // above.
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Mis documentos\"\n");
        // Closing flushes the text to disk, where the lookup reads it.
        dirs.close();
        EXPECT_EQ(pdfOutputFolder(), at("home/Mis documentos/retdesk-pdf"));
        EXPECT_EQ(mode(at("home/Mis documentos/retdesk-pdf")), 0700u);
        // Left in place, this file would go on naming the documents folder, and the next block
        // expects the default "Documents".
        QFile::remove(at("xdg/user-dirs.dirs"));
    }
    {
        // A folder that is already there keeps what its owner gave it.
        ASSERT_TRUE(QDir().mkpath(at("home2/Documents/retdesk-pdf")));
        // Owner 7 and group 5 make 0750, which differs from the 0700 of a newly made folder, so a
        // reset would show.
        ASSERT_TRUE(QFile::setPermissions(at("home2/Documents/retdesk-pdf"), QFile::ReadOwner | QFile::WriteOwner |
                                                                                 QFile::ExeOwner | QFile::ReadGroup |
                                                                                 QFile::ExeGroup));
        // Hides the outer HOME for this block only.
        ScopedEnv home2("HOME", at("home2"));
        EXPECT_EQ(pdfOutputFolder(), at("home2/Documents/retdesk-pdf"));
        EXPECT_EQ(mode(at("home2/Documents/retdesk-pdf")), 0750u);
    }
    {
        // No documents folder can be made (home is a file): the runtime folder.
        touch(at("not-a-home"));
        // No folder can be created beneath a plain file, so making the documents folder fails and
        // the fallback is reached.
        ScopedEnv fileHome("HOME", at("not-a-home"));
        EXPECT_EQ(pdfOutputFolder(), at("run/retdesk-pdf"));
        EXPECT_EQ(mode(at("run/retdesk-pdf")), 0700u);
    }
    // Checked last, so that it covers all the cases above, the fallback included.
    EXPECT_FALSE(QFileInfo::exists(at("shared-temp/retdesk-pdf")));
}

TEST_F(FolderSettings, ThePdfFolderSettingAndEnvironmentStay) {
    setPdfOutputFolder(QString());
    {
        ScopedEnv pdf("RETDESK_PDF_DIR", at("env-pdf"));
        EXPECT_EQ(pdfOutputFolder(), at("env-pdf"));
        EXPECT_EQ(mode(at("env-pdf")), 0700u);
        // Set while the variable is still in force, so the result shows that the setter wins.
        setPdfOutputFolder(at("set-pdf"));
        EXPECT_EQ(pdfOutputFolder(), at("set-pdf"));
        EXPECT_TRUE(QFileInfo(at("set-pdf")).isDir());
    }
    setTempFolder(at("mytemp"));
    // A copy of the settings, so the reset below does not change it.
    const FolderOverrides now = folderOverrides();
    EXPECT_EQ(now.temp, at("mytemp"));
    EXPECT_EQ(now.pdfOutput, at("set-pdf"));
    // A default-constructed value clears the overrides, the temporary folder among them.
    setFolderOverrides(FolderOverrides{});
    EXPECT_EQ(tempFolder(), QDir::tempPath());
    setFolderOverrides(now);
    EXPECT_EQ(pdfOutputFolder(), at("set-pdf"));
}

}  // namespace
