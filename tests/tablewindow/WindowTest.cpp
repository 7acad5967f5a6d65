// The table window shows its back buffer, and the hidden picture holder starts afresh after each unload.
#include <QTimer>

#include "TableWindowFixture.h"
#include "geometry/CardImages.h"
#include "geometry/PictureHolders.h"
#include "platform/Picture.h"

namespace dmbj::test {
namespace {

class Window : public TableWindowTest {};

TEST_F(Window, TheLoadBuildsTheTableAndShowsTheBackBuffer) {
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    EXPECT_FALSE(w.PaintSuspended);
    EXPECT_EQ(w.ScaleWidth(), 800);
    EXPECT_EQ(w.ScaleHeight(), 550);
    const QImage& back = w.theback->Surface().Image();
    const QImage& screen = w.frmtableX->Screen().Image();
    ASSERT_EQ(screen.size(), QSize(800, 550));
    EXPECT_EQ(screen, back);
    // The felt is painted: the middle of the table is not the buffer's blank white.
    EXPECT_NE(back.pixel(400, 200) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(Window, APaintCopiesTheBackBufferUnlessPaintingIsSuspended) {
    ASSERT_TRUE(Build(0, 0));
    TableForm& w = W();
    PictureSurface& back = w.theback->Surface();
    back.Line(10, 10, 60, 40, RGB(255, 0, 255), LineForm::FilledBox);
    w.PaintSuspended = true;
    w.frmtableX->Paint();
    EXPECT_NE(w.frmtableX->Screen().Pixel(20, 20), RGB(255, 0, 255));
    w.PaintSuspended = false;
    w.frmtableX->Paint();
    EXPECT_EQ(w.frmtableX->Screen().Pixel(20, 20), RGB(255, 0, 255));
    EXPECT_EQ(w.frmtableX->Screen().Image(), back.Image());
}

TEST_F(Window, UnloadingTheWindowDetachesItsPictures) {
    ASSERT_TRUE(Build(0, 0));
    EXPECT_NE(TableTargets().Back, 0u);
    EXPECT_NE(TableTargets().Screen, 0u);
    EXPECT_NE(TableTargets().Strip, 0u);
    TableWindow().Unload();
    EXPECT_EQ(TableTargets().Back, 0u);
    EXPECT_EQ(TableTargets().BackSurface, nullptr);
    EXPECT_EQ(TableTargets().Screen, 0u);
    EXPECT_EQ(TableTargets().Strip, 0u);
}

// A window that refuses to close (the settings window refuses its close box) must not keep the program running
// with nothing on screen once the table window is gone.
class RefusesToClose : public Form {
public:
    RefusesToClose() : Form(QStringLiteral("frmrefuses")) {}
    void Form_QueryUnload(int& cancel, UnloadMode) override { cancel = 1; }
};

TEST_F(Window, UnloadingTheTableEndsTheProgramEvenWhenAnotherWindowRefusesToClose) {
    game.CurrentPlayer.QuickStartShown = 'Y';  // the first activation offers no wizard
    ASSERT_TRUE(Build(0, 2));
    W().Show();
    RefusesToClose other;
    other.Show();
    // A loop still running 5 s after the unload is the program running on. The guard and the unload go with the
    // test: a timer left armed past its end would end whatever event loop a later test runs (a message box's, at
    // once). Armed once the unload is over, the guard does not judge how long the unload takes.
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, &guard, [&guard] {
        TableWindow().Unload();
        guard.start(5000);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(TableWindow().IsLoaded());
}

TEST_F(Window, TheBuildLetsThePictureHolderGo) {
    ASSERT_TRUE(Build(1, 2));
    EXPECT_FALSE(Frm1024Loaded());
}

TEST(PictureHolder, AReferenceAfterAnUnloadFindsItFresh) {
    PictureHolder1024& first = Frm1024();
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    first.back7am.SetPicture(picture);
    EXPECT_EQ(first.back7am.Width(), 37);
    EXPECT_EQ(first.back7am.Height(), 21);
    EXPECT_EQ(first.Back7amOuterWidth(), 41);
    EXPECT_EQ(first.Back7amOuterHeight(), 25);
    UnloadFrm1024();
    EXPECT_FALSE(Frm1024Loaded());
    PictureHolder1024& again = Frm1024();
    EXPECT_TRUE(again.back7am.LoadedPicture().isNull());
    EXPECT_EQ(again.hubmp.Width(), 164);
    EXPECT_EQ(again.hubmp.Height(), 123);
    EXPECT_EQ(again.hubmp.Image(), HeadsUpSignPicture());
    UnloadFrm1024();
}

}  // namespace
}  // namespace dmbj::test

namespace dmbj::test {
namespace {

TEST_F(Window, ARebuildAtAnotherSizeShowsTheNewTable) {
    ASSERT_TRUE(Build(3, 0));
    ASSERT_TRUE(Build(1, 2));
    TableForm& w = W();
    EXPECT_EQ(w.ScaleWidth(), 1024);
    EXPECT_EQ(w.ScaleHeight(), 704);
    EXPECT_EQ(w.frmtableX->Screen().Image(), w.theback->Surface().Image());
}

TEST_F(Window, ShrinkingBeforeARebuildFreesTheLargePictures) {
    ASSERT_TRUE(Build(3, 2));
    game.TrayPictureLoaded = true;
    ShrinkPictureBuffers();
    EXPECT_EQ(W().theback->Surface().Width(), 100);
    EXPECT_EQ(W().theback->Surface().Height(), 100);
    EXPECT_EQ(CardArtPictures().set0bmpd.Width(), 100);
    EXPECT_FALSE(game.TrayPictureLoaded);
    // The next build gives the back buffer the table's size again.
    ASSERT_TRUE(Build(3, 2));
    EXPECT_EQ(W().theback->Surface().Width(), 1024);
}

TEST_F(Window, TheLargestTableIsMaximisedOnlyOnASmallScreen) {
    struct Case {
        bool hideTaskBar;
        int size, maxSize;
        double screen;
        bool maximise;
    };
    const Case cases[] = {{true, 2, 2, 1024, true},  {true, 2, 2, 1025, false}, {false, 2, 2, 800, false},
                          {true, 1, 2, 800, false}, {true, 5, 5, 1024, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " of " << c.maxSize << " on " << c.screen);
        Set(OptHideTaskBar, c.hideTaskBar);
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(c.size);
        game.MaxTableSize = c.maxSize;
        EXPECT_EQ(TableWantsMaximizing(c.screen), c.maximise);
    }
}

}  // namespace
}  // namespace dmbj::test
