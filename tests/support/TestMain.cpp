// Test main: an offscreen Qt application around GoogleTest. Message boxes, input boxes and web pages that a
// test has not scripted fail it instead of waiting for a user; sounds are silent; standard folders are the
// test ones. A test that leaves a modal window's script or the message window's hook behind fails, and what it
// left is taken away before the next test starts: a later test would otherwise meet the leftover, whose captures
// may be gone, wherever the shuffle puts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/Files.h"
#include "platform/Form.h"
#include "presentation/StatusLine.h"
#include "support/Seams.h"

namespace {

class LeftoverGuard : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QStringList scripts = dmbj::ClearModalScripts();
        if (!scripts.isEmpty())
            ADD_FAILURE() << "the test left modal window scripts installed: " << scripts.join(QStringLiteral(", ")).toStdString();
        if (dmbj::SetMessageWindowHook(nullptr))
            ADD_FAILURE() << "the test left the message window's hook installed";
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    dmbj::test::InstallTestDefaults();
    // Appended after the result printer, so it runs before the printer reports the test's end.
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverGuard);
    // Saves still go through a new file renamed over the old one, without waiting for the disk each time.
    dmbj::SetWaitForDiskOnWrite(false);
    return RUN_ALL_TESTS();
}
