/*
 * Checks reading, listing, writing and deleting in INI files, mostly by comparing the file's exact
 * bytes before and after. Most tests start from one awkward sample that is written afresh into a
 * scratch folder, and state the expected file as that sample with a single line changed. Later
 * tests turn to what surrounds a write: the lock file beside the INI file, two processes or two
 * threads writing at once, and a lock path already taken by a link.
 */
#include "common/platform/ProfileIni.h"
#include "common/platform/MessageService.h"

#include "common/tests/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

// Comments, blank lines, an unknown section, every line end, a repeated
// section and key, and Windows-1252 bytes: what a real INI file holds.
const QByteArray kSample =
    "; settings of the program\r\n"
    "stray=before any section\r\n"
    "[Opciones]\r\n"
    "Idioma = E \r\n"
    "  Quoted=\"  with blanks  \"\r\n"
    "Single='x'\r\n"
    "Mixed=\"abc'\r\n"
    "Lone=\"\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    ";Commented=1\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    "Path=C:\\A\xF1o\\x=y\r\n"
    "\r\n"
    "[Unknown Section]\n"
    "Key=unknown lf\n"
    "Other=cr\r"
    "  [ OPCIONES ]  \r\n"
    "Idioma=second section\r\n";

// Each test works in the scratch folder: put writes a file there, bytes reads one back and path
// gives its full name.
class ProfileIniTest : public ::testing::Test, protected ScratchFolder {
protected:
    // Writes the file again on every call, so calling it inside a loop undoes what the case before
    // did to it.
    QString sample() const {
        put("sample.ini", kSample);
        return path("sample.ini");
    }
};

// kSample with one line replaced (`from` must occur once).
QByteArray sampleWith(const QByteArray& from, const QByteArray& to) {
    // The count guards the expectation itself, since replace would change every occurrence.
    // "Idioma = E \r\n" is unique only because of its blanks; the second section spells the key
    // "Idioma=".
    EXPECT_EQ(kSample.count(from), 1) << from.constData();
    QByteArray bytes = kSample;
    return bytes.replace(from, to);
}

}  // namespace

TEST_F(ProfileIniTest, ReadsValuesAsTheProfileFunctionsDo) {
    const QString ini = sample();
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // "<default>" occurs nowhere in the sample, so it tells a key that is missing from one whose
    // value is empty. The Path case also covers decoding: the file holds the single byte F1 and
    // the expected text the UTF-8 pair C3 B1, both of them "ñ".
    const Case cases[] = {
        {"Opciones", "Idioma", "E"},                // trimmed
        {"OPCIONES", "idioma", "E"},                // case ignored; the first section wins
        {" Opciones ", " Idioma ", "E"},            // the caller's names are trimmed too
        {"Opciones", "Quoted", "  with blanks  "},  // quotes removed, blanks inside kept
        {"Opciones", "Single", "x"},
        {"Opciones", "Mixed", "\"abc'"},  // quotes that do not match stay
        {"Opciones", "Lone", "\""},
        {"Opciones", "Empty", ""},  // present but empty: not the default
        {"Opciones", "NoEquals", "<default>"},
        {"Opciones", "Commented", "<default>"},
        {"Opciones", ";Commented", "<default>"},
        {"Opciones", "dup", "first"},
        {"Opciones", "Path", "C:\\A\xC3\xB1o\\x=y"},  // only the first "=" separates
        {"Unknown Section", "key", "unknown lf"},
        {"unknown section", "Other", "cr"},
        {"Opciones", "Key", "<default>"},  // a key of another section
        {"Missing", "Idioma", "<default>"},
        {"", "stray", "<default>"},  // lines before the first section belong to none
        {"Opciones", "", "<default>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        EXPECT_EQ(platform::readProfileString(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                              QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected));
    }
}

TEST_F(ProfileIniTest, MaxLengthCapsLikeTheCallersBuffer) {
    put("cap.ini", "[S]\r\nk=abcdef\r\nq=\"abcdef\"\r\n");
    struct Case {
        const char* key;
        int maxLength;
        const char* expected;
    };
    // The cap counts the closing zero of a C buffer, so n leaves n - 1 characters: 6 gives the
    // five of "abcde", 7 gives all six, and 1 gives nothing. Zero or a negative number means no
    // cap. For q, capping before the quotes go would leave a quote and "ab" instead of "abc".
    const Case cases[] = {
        {"k", 0, "abcdef"},        {"k", -5, "abcdef"},  {"k", 1, ""},    {"k", 2, "a"}, {"k", 6, "abcde"},
        {"k", 7, "abcdef"},        {"k", 255, "abcdef"}, {"q", 4, "abc"},  // quotes go before the cap
        {"missing", 3, "de"},                                              // the default is capped too
        {"missing", 0, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.maxLength);
        EXPECT_EQ(platform::readProfileString(path("cap.ini"), "S", c.key, "default", c.maxLength), c.expected);
    }
}

TEST_F(ProfileIniTest, ListsKeysAndSectionsInFileOrder) {
    const QString ini = sample();
    // A repeated key is listed once, in its first spelling, and a line without "=" or behind ";"
    // is no key. The keys come from the first of the two matching sections only.
    EXPECT_EQ(platform::profileKeys(ini, "opciones"),
              (QStringList{"Idioma", "Quoted", "Single", "Mixed", "Lone", "Empty", "dup", "Path"}));
    EXPECT_EQ(platform::profileKeys(ini, "UNKNOWN SECTION"), (QStringList{"Key", "Other"}));
    EXPECT_EQ(platform::profileKeys(ini, "Missing"), QStringList());
    // "[ OPCIONES ]" is not listed again, because section names are compared trimmed and without
    // regard to case.
    EXPECT_EQ(platform::profileSections(ini), (QStringList{"Opciones", "Unknown Section"}));
    EXPECT_TRUE(platform::hasProfileSection(ini, "unknown SECTION"));
    // The whole name must match; the beginning of one is not enough.
    EXPECT_FALSE(platform::hasProfileSection(ini, "Unknown"));
}

TEST_F(ProfileIniTest, MissingFileGivesDefaultsAndEmptyLists) {
    const QString ini = path("missing.ini");
    EXPECT_EQ(platform::readProfileString(ini, "S", "k", "fallback"), "fallback");
    // Without a default the result is empty. A null QString equals an empty one, so this does not
    // tell the two apart.
    EXPECT_EQ(platform::readProfileString(ini, "S", "k"), QString());
    EXPECT_TRUE(platform::profileKeys(ini, "S").isEmpty());
    EXPECT_TRUE(platform::profileSections(ini).isEmpty());
    EXPECT_FALSE(platform::hasProfileSection(ini, "S"));
}

TEST_F(ProfileIniTest, WriteCreatesFileAndSection) {
    const QString ini = path("new.ini");
    ASSERT_TRUE(platform::writeProfileString(ini, "Opciones", "Idioma", QStringLiteral("Año")));
    // The first section of a new file has no blank line before it, while the next one added below
    // does. "ñ" is stored as the one byte F1, not as UTF-8.
    EXPECT_EQ(bytes("new.ini"), QByteArray("[Opciones]\r\nIdioma=A\xF1o\r\n"));
    ASSERT_TRUE(platform::writeProfileString(ini, "Instalacion", "PrimeraVez", "N"));
    EXPECT_EQ(bytes("new.ini"), QByteArray("[Opciones]\r\nIdioma=A\xF1o\r\n\r\n[Instalacion]\r\nPrimeraVez=N\r\n"));
    EXPECT_EQ(platform::readProfileString(ini, "opciones", "IDIOMA"), QStringLiteral("Año"));
}

TEST_F(ProfileIniTest, WritesKeepEveryOtherLineByteForByte) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        QByteArray expected;
    };
    // A replaced line is rebuilt as key=value, so blanks and quotes around the old value go, but
    // its own line end stays: "Other=cr" keeps its lone CR. Added lines end in CRLF whatever the
    // lines around them use, as the Third case shows.
    const Case cases[] = {
        // Replaced in place, in the first matching section, keeping the file's spelling of the key.
        {"OPCIONES", "IDIOMA", "C", sampleWith("Idioma = E \r\n", "Idioma=C\r\n")},
        {"Opciones", "dup", "1", sampleWith("dup=first\r\n", "dup=1\r\n")},
        {"Opciones", "Empty", "now set", sampleWith("Empty=\r\n", "Empty=now set\r\n")},
        {"Unknown Section", "Other", "v", sampleWith("Other=cr\r", "Other=v\r")},
        {"Opciones", "Quoted", "", sampleWith("  Quoted=\"  with blanks  \"\r\n", "Quoted=\r\n")},
        // A new key goes after the section's last line, before its trailing blank line.
        {"Opciones", "Nueva", "\xC3\xB1", sampleWith("\r\n\r\n[Unknown", "\r\nNueva=\xF1\r\n\r\n[Unknown")},
        {"unknown section", "Third", "3", sampleWith("Other=cr\r", "Other=cr\rThird=3\r\n")},
        // A new section goes at the end after a blank line.
        {"Tramigune", "Mostrar", "S", kSample + "\r\n[Tramigune]\r\nMostrar=S\r\n"},
        // A character outside Windows-1252 is written as "?".
        {"Opciones", "Idioma", "\xCE\xA9", sampleWith("Idioma = E \r\n", "Idioma=?\r\n")},
    };
    // Every case starts from a fresh sample, so each expected text differs from kSample by that
    // one write alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        const QString ini = sample();
        ASSERT_TRUE(platform::writeProfileString(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                 QString::fromUtf8(c.value)));
        EXPECT_EQ(bytes("sample.ini"), c.expected);
    }
}

TEST_F(ProfileIniTest, WrittenValuesReadBack) {
    const QString ini = sample();
    ASSERT_TRUE(platform::writeProfileString(ini, "Opciones", "Idioma", ""));
    // A key written with an empty value is present, so the default must not come back.
    EXPECT_EQ(platform::readProfileString(ini, "Opciones", "Idioma", "default"), "");
    ASSERT_TRUE(platform::writeProfileString(ini, "Opciones", "Padded", "  v  "));
    // The writer puts no quotes around a value, so blanks at its ends are lost when it is read: "
    // v  " comes back as "v". A caller that needs them cannot rely on a plain write.
    EXPECT_EQ(platform::readProfileString(ini, "Opciones", "Padded"), "v");
    ASSERT_TRUE(platform::writeProfileString(ini, "Opciones", "Accent", QStringLiteral("Ñandú €")));
    // The euro sign survives because Windows-1252 has a byte for it, unlike the omega of the write
    // cases.
    EXPECT_EQ(platform::readProfileString(ini, "Opciones", "accent"), QStringLiteral("Ñandú €"));
    // mid(7) skips the seven names from Idioma to dup. What is left shows that new keys follow
    // Path in the order they were written, and that rewriting Idioma added no second entry.
    EXPECT_EQ(platform::profileKeys(ini, "Opciones").mid(7), (QStringList{"Path", "Padded", "Accent"}));
}

TEST_F(ProfileIniTest, LastLineWithoutLineEnd) {
    struct Case {
        QByteArray before;
        const char* section;
        const char* key;
        QByteArray after;
    };
    // An added line must first end the open one, otherwise "x=1" and "y=2" would run together as
    // "x=1y=2". A new section needs one blank line before it, so a file that already ends in one
    // gets no other.
    const Case cases[] = {
        {"[A]\r\nx=1", "A", "y", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1", "B", "y", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\nx=1", "A", "x", "[A]\r\nx=2"},  // a replaced line keeps having no end
        {"[A]", "a", "k", "[A]\r\nk=2\r\n"},
        {"[A]\n\n", "B", "k", "[A]\n\n[B]\r\nk=2\r\n"},  // already ends in a blank line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.constData());
        put("open.ini", c.before);
        ASSERT_TRUE(platform::writeProfileString(path("open.ini"), c.section, c.key, "2"));
        EXPECT_EQ(bytes("open.ini"), c.after);
    }
}

TEST_F(ProfileIniTest, RefusesWritesThatWouldAddLines) {
    const QString ini = sample();
    // A line break in a section, key or value would be read back as further lines; the first case
    // would even open a section of its own. A key that is empty once trimmed is refused too, since
    // it could not be found again.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Opciones", "Idioma", "E\r\n[Injected]\r\nk=v"},
        {"Opciones", "Idioma", "E\nx=y"},
        {"Opciones", "a\rb", "v"},
        {"Op\nciones", "k", "v"},
        {"Opciones", "", "v"},
        {"Opciones", "  ", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        EXPECT_FALSE(platform::writeProfileString(ini, c.section, c.key, c.value));
        // Compared after each case, so a refused write is known to have left every byte alone.
        EXPECT_EQ(bytes("sample.ini"), kSample);
    }
}

// Several keys in one write leave the file as the writes one after another
// do; one that cannot be written writes none of them.
TEST_F(ProfileIniTest, SeveralKeysInOneWriteAsOneAfterAnother) {
    // The second case sets Idioma twice under different spellings, so the later value must win on
    // the same line. The third puts two keys into a section that its own first entry creates, so
    // an entry must see what the entries before it did.
    const std::vector<std::vector<platform::ProfileEntry>> cases = {
        {{"RZQ", "ArchivoRZQ", "/w/retdesk.RZQ"}, {"RZQ_AGREGAR", "Archivo", "/w/TD560W04.mdb"}},
        {{"Opciones", "Idioma", "C"}, {"opciones", "Nueva", "1"}, {"OPCIONES", "IDIOMA", "E"}},
        {{"Unknown Section", "Third", "3"}, {"Nueva", "k", "AÃ±o"}, {"nueva", "k2", ""}},
    };
    for (const auto& entries : cases) {
        SCOPED_TRACE(entries.front().section.toStdString());
        const QString ini = sample();
        for (const auto& e : entries) ASSERT_TRUE(platform::writeProfileString(ini, e.section, e.key, e.value));
        // Has to be read before the next sample() call, which overwrites the same file.
        const QByteArray oneAfterAnother = bytes("sample.ini");
        const QString together = sample();
        ASSERT_TRUE(platform::writeProfileStrings(together, entries));
        EXPECT_EQ(bytes("sample.ini"), oneAfterAnother);
        // And into a file that is not there yet.
        QFile::remove(path("a.ini"));
        // The case before left both files behind; without removing them the writes would not start
        // from nothing.
        QFile::remove(path("b.ini"));
        for (const auto& e : entries)
            ASSERT_TRUE(platform::writeProfileString(path("a.ini"), e.section, e.key, e.value));
        ASSERT_TRUE(platform::writeProfileStrings(path("b.ini"), entries));
        EXPECT_EQ(bytes("b.ini"), bytes("a.ini"));
    }
    const QString ini = sample();
    // The valid entry comes first on purpose: writing entry by entry would already have changed
    // Idioma when the bad one was met. The comparison below shows that neither call wrote
    // anything.
    EXPECT_FALSE(platform::writeProfileStrings(ini, {{"Opciones", "Idioma", "C"}, {"Opciones", "k", "a\r\nb"}}));
    EXPECT_FALSE(platform::writeProfileStrings(ini, {{"Opciones", "Idioma", "C"}, {"Opciones", " ", "v"}}));
    EXPECT_EQ(bytes("sample.ini"), kSample);
}

TEST_F(ProfileIniTest, WriteIntoAMissingFolderFails) {
    // The write fails rather than creating the missing folders.
    EXPECT_FALSE(platform::writeProfileString(path("no/such/folder/x.ini"), "S", "k", "v"));
    EXPECT_FALSE(QFile::exists(path("no/such/folder/x.ini")));
}

TEST_F(ProfileIniTest, DeletesKeysAndSections) {
    struct Case {
        const char* section;
        const char* key;
        QByteArray expected;
    };
    // Only the first of two equal keys goes, so after deleting "dup" the line "DUP=second" is the
    // one that counts. A key or section that is not there is a success that changes nothing. An
    // empty key deletes the whole section, from its header up to the next header.
    const Case cases[] = {
        {"opciones", "SINGLE", sampleWith("Single='x'\r\n", "")},
        {"Opciones", "dup", sampleWith("dup=first\r\n", "")},
        {"Opciones", "nothing", kSample},
        {"Nowhere", "k", kSample},
        {"unknown section", "", sampleWith("[Unknown Section]\nKey=unknown lf\nOther=cr\r", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        const QString ini = sample();
        ASSERT_TRUE(platform::deleteProfileKey(ini, c.section, c.key));
        EXPECT_EQ(bytes("sample.ini"), c.expected);
    }
    const QString ini = sample();
    ASSERT_TRUE(platform::deleteProfileSection(ini, "UNKNOWN SECTION"));
    EXPECT_EQ(bytes("sample.ini"), sampleWith("[Unknown Section]\nKey=unknown lf\nOther=cr\r", ""));
    // Deleting the first of two "Opciones" sections uncovers the second.
    ASSERT_TRUE(platform::deleteProfileSection(ini, "Opciones"));
    EXPECT_EQ(platform::readProfileString(ini, "Opciones", "Idioma"), "second section");

    // A missing file has nothing to delete, which counts as success, and the call must not create
    // the file.
    EXPECT_TRUE(platform::deleteProfileKey(path("missing.ini"), "S", "k"));
    EXPECT_TRUE(platform::deleteProfileSection(path("missing.ini"), "S"));
    EXPECT_FALSE(QFile::exists(path("missing.ini")));
}

TEST_F(ProfileIniTest, LeavesNoTemporaryFilesBehind) {
    const QString ini = path("clean.ini");
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(platform::writeProfileString(ini, "S", QString::number(n), "v"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would be noticed.
    // The lock file is expected to stay after the writes.
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"clean.ini", "clean.ini.lock"}));
}

TEST_F(ProfileIniTest, TwoProcessesWritingAtOnceLoseNoKey) {
    const QString helper = QStringLiteral(RD_COMMON_HELPERS_DIR "/ini_writer");
    ASSERT_TRUE(QFile::exists(helper)) << "build the ini_writer target";
    const QString ini = path("shared.ini");
    // Both write into one section, so every write of one rewrites the lines of the other.
    put("shared.ini", "; shared\r\n[Compartida]\r\nexisting=1\r\n");
    constexpr int kPerProcess = 200;
    QProcess a, b;
    // Both processes are started before either is waited for, so their writes overlap. The last
    // two arguments are the key prefix and the count: this one writes a0 to a199.
    a.start(helper, {ini, "Compartida", "a", QString::number(kPerProcess)});
    b.start(helper, {ini, "Compartida", "b", QString::number(kPerProcess)});
    for (QProcess* p : {&a, &b}) {
        // The limit is in milliseconds, two minutes for each process, so a lock that is never
        // released fails the test instead of hanging it.
        ASSERT_TRUE(p->waitForFinished(120000)) << p->errorString().toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    // Two hundred keys from each process and the one already there: 401.
    EXPECT_EQ(platform::profileKeys(ini, "Compartida").size(), 2 * kPerProcess + 1);
    // The right number of keys does not prove the right values, so each one is read back.
    // Collecting the names lets a failure show every loss at once.
    QStringList lost;
    for (const char* prefix : {"a", "b"}) {
        for (int n = 0; n < kPerProcess; ++n) {
            const QString key = QString::fromLatin1(prefix) + QString::number(n);
            if (platform::readProfileString(ini, "Compartida", key) != "value " + QString::number(n)) lost.append(key);
        }
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " keys lost: " << lost.join(' ').toStdString();
    EXPECT_EQ(platform::readProfileString(ini, "Compartida", "existing"), "1");
}

TEST_F(ProfileIniTest, TwoThreadsWritingAtOnceLoseNoKey) {
    const QString ini = path("threads.ini");
    constexpr int kPerThread = 100;
    // Captures by reference, which holds because both threads are joined before ini goes out of
    // scope.
    auto writer = [&](const QString& section, bool* ok) {
        *ok = true;
        // The write stands to the left of &&, so it still runs after an earlier failure, and a
        // single failure keeps the flag false to the end.
        for (int n = 0; n < kPerThread; ++n)
            *ok = platform::writeProfileString(ini, section, "k" + QString::number(n), QString::number(n)) && *ok;
    };
    bool okA = false, okB = false;
    // Neither the file nor a section exists yet, so the threads also compete to create them. Each
    // has a flag of its own, read only after the joins.
    std::thread ta(writer, QStringLiteral("A"), &okA);
    std::thread tb(writer, QStringLiteral("B"), &okB);
    ta.join();
    tb.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
    EXPECT_EQ(platform::profileKeys(ini, "A").size(), kPerThread);
    EXPECT_EQ(platform::profileKeys(ini, "B").size(), kPerThread);
    QStringList sections = platform::profileSections(ini);
    // The order in the file depends on which thread wrote first, so the names are sorted before
    // comparing.
    sections.sort();
    EXPECT_EQ(sections, (QStringList{"A", "B"})) << "each section created once";
}

namespace {

// Something planted where the INI file's lock file goes: a link (to a file
// of someone else's, or to nowhere) or a second name of another file. No
// write happens then, the user is told once which file to remove, and what
// the plant names stays as it was.
TEST_F(ProfileIniTest, APlantedLockFileRefusesTheWritesWithOneBox) {
    struct Case {
        const char* name;
        bool hardLink;
        bool dangling;
    } cases[] = {{"link", false, false}, {"dangling_link", false, true}, {"second_name", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so the count of boxes starts at zero. The INI name is the
        // case's own as well, so no case meets the lock path of another.
        platform::ScopedMessageRecorder boxes;
        const QString ini = path(QString::fromLatin1(c.name) + QStringLiteral(".INI"));
        const QString other = path(QString::fromLatin1(c.name) + QStringLiteral("-privado.txt"));
        // The dangling link needs its target missing; a hard link could not be made at all without
        // an existing file.
        if (!c.dangling) put(QString::fromLatin1(c.name) + QStringLiteral("-privado.txt"), "de otro");
        const QByteArray from = QFile::encodeName(other), to = QFile::encodeName(ini + QStringLiteral(".lock"));
        // link and symlink take their arguments in the same order: the existing name first, then
        // the new one, here the lock path.
        ASSERT_EQ(c.hardLink ? ::link(from.constData(), to.constData()) : ::symlink(from.constData(), to.constData()),
                  0);
        EXPECT_FALSE(platform::writeProfileString(ini, "Instalacion", "PrimeraVez", "N"));
        // Another section and key but the same lock path: the write is refused again, yet the
        // count below stays at one box.
        EXPECT_FALSE(platform::writeProfileString(ini, "Opciones", "Idioma", "E"));
        EXPECT_FALSE(QFile::exists(ini));
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].kind, platform::MessageKind::Warning);
        EXPECT_TRUE(boxes.requests()[0].text.contains(ini + QStringLiteral(".lock")));
        EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("es un enlace o no es un archivo corriente")));
        // Opening the lock path through the dangling link could have created its target, so the
        // target must still be missing.
        if (c.dangling)
            EXPECT_FALSE(QFile::exists(other));
        else
            EXPECT_EQ(bytes(QString::fromLatin1(c.name) + QStringLiteral("-privado.txt")), QByteArray("de otro"));
    }
}

}  // namespace
