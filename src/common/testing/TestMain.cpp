// The main of every test program: the start every program of ours makes, a
// QApplication on the offscreen platform (unless the environment names
// another), a message recorder in place of real dialogs, the built main
// folder's Jet conversion program (a test program lives elsewhere), then
// GoogleTest.
#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProcessStart.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    platform::initializeProcess();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setJetConverterProgram(QStringLiteral(RD_PROGRAM_DIR "/jetconvert"));
    platform::MessageRecorder recorder;
    platform::installMessageService(&recorder);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    platform::installMessageService(nullptr);
    return rc;
}
