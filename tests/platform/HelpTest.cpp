#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Help.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

TEST(Help, OpensTheHelpPageAtTheContextsAnchor) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("help");
    QFile page(dir.filePath("help/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();

    test::RecordingUrlOpener opener;
    EXPECT_TRUE(ShowHelpTopic(dir.path() + "/", 213));
    EXPECT_TRUE(ShowHelpTopic(dir.path(), 0));
    EXPECT_TRUE(ShowHelpIndex(dir.path() + "/"));
    ASSERT_EQ(opener.opened.size(), 3u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(dir.filePath("help/index.html")).resolved(QUrl("#ctx213")));
    EXPECT_TRUE(opener.opened[0].isLocalFile());
    EXPECT_EQ(opener.opened[0].fragment(), "ctx213");
    EXPECT_EQ(opener.opened[1].fragment(), "");
    EXPECT_EQ(opener.opened[2].fragment(), "index");
}

TEST(Help, AMissingHelpFileIsReportedAndNothingIsOpened) {
    QTemporaryDir dir;
    test::RecordingUrlOpener opener;
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "help pages could not be found");
    EXPECT_FALSE(ShowHelpTopic(dir.path() + "/", 26));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(dialogs.Texts().join("").contains("help/index.html"));
}

}  // namespace
}  // namespace dmbj
