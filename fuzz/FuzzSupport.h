#pragma once
// What every fuzz target shares: an offscreen Qt application, boxes that
// answer themselves (nothing may wait for a person), and the input written
// into a file of a scratch folder, since the parsers read files as the
// program hands them a user's file.

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// What a target sets up once, after the application: each target defines it.
void prepare();

inline void start(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QApplication> app(new QApplication(*argc, *argv));
    static platform::ScopedMessageRecorder boxes;
    platform::setTempFolder(scratch().path());
}

// Forgets the boxes of the last input, so that memory stays flat.
inline void clearBoxes() {
    if (auto* r = dynamic_cast<platform::MessageRecorder*>(&platform::messageService())) r->clear();
}

// The input as the file `name` of the scratch folder; its path.
inline QString asFile(const uint8_t* data, size_t size, const QString& name) {
    clearBoxes();
    const QString path = scratch().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    f.close();
    return path;
}

}  // namespace fuzzsupport

// libFuzzer calls it once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::start(argc, argv);
    fuzzsupport::prepare();
    return 0;
}
