// ini_writer <file> <section> <key prefix> <count>
// Writes <count> keys "<prefix><n>" = "value <n>" into one section of an INI
// file, one profile write each, so that the INI tests can run several writers
// against one file at once. Exits 0 when every write succeeded, 1 otherwise.
#include "common/platform/ProfileIni.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: ini_writer <file> <section> <key prefix> <count>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    bool ok = false;
    const int count = QString::fromLocal8Bit(argv[4]).toInt(&ok);
    if (!ok || count < 0) return 2;
    for (int n = 0; n < count; ++n) {
        if (!platform::writeProfileString(file, section, prefix + QString::number(n),
                                          QStringLiteral("value ") + QString::number(n))) {
            std::fprintf(stderr, "ini_writer: write %d failed\n", n);
            return 1;
        }
    }
    return 0;
}
