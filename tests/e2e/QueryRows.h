#pragma once
// The rows of a statement on a database file opened read-only, every value
// as text in the database layer's fixed form; a failed open or statement is
// a test failure.
#include "common/platform/Database.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace e2e {

inline std::vector<QStringList> queryRows(const QString& path, const QString& sql) {
    platform::Database db;
    EXPECT_TRUE(db.open(path, false, true)) << db.lastError().description().toStdString();
    platform::Snapshot s = db.openSnapshot(sql);
    EXPECT_TRUE(s.isOpen()) << sql.toStdString();
    std::vector<QStringList> out;
    for (; s.isOpen() && !s.eof(); s.moveNext()) {
        QStringList row;
        for (int i = 0; i < s.fieldCount(); ++i) row << s.value(i);
        out.push_back(row);
    }
    return out;
}

}  // namespace e2e
