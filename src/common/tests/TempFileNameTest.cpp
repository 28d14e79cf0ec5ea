/*
 * Asks makeTempFileName for fifty files in one folder and checks that no name comes twice, that
 * each file exists and that other users cannot read it.
 */
#include "common/platform/TempFileName.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

TEST(TempFileName, ClaimsDistinctOwnerOnlyFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::set<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString name = platform::makeTempFileName(dir.path(), QStringLiteral("KVOX"), 0);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("KVO")));
        EXPECT_TRUE(QFileInfo::exists(name));
        // Taxpayers' data must not be readable by other users of /tmp.
        EXPECT_EQ(QFileInfo(name).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFileDevice::Permissions());
        names.insert(name);
    }
    // The set drops duplicates, so 50 entries mean 50 different names.
    EXPECT_EQ(names.size(), 50u);
    // No file can be created in a folder that does not exist, and the caller learns it from an
    // empty name.
    EXPECT_TRUE(
        platform::makeTempFileName(dir.filePath(QStringLiteral("missing")), QStringLiteral("KVO"), 0).isEmpty());
}
