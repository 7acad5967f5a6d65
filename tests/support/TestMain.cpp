// Test main: an offscreen Qt application around GoogleTest. Message boxes, input boxes and web pages that a
// test has not scripted fail it instead of waiting for a user; sounds are silent; standard folders are the
// test ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/Files.h"
#include "support/Seams.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    dmbj::test::InstallTestDefaults();
    // Saves still go through a new file renamed over the old one, without waiting for the disk each time.
    dmbj::SetWaitForDiskOnWrite(false);
    return RUN_ALL_TESTS();
}
