// The build as a whole: the step runner and its Error dialog, every format at every size, the player's limits and
// options, the half-scale build and the fitting of the table window.
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <QSize>

#include "BuilderFixture.h"
#include "builder/BuilderSteps.h"
#include "builder/StepRunner.h"
#include "geometry/CardImages.h"
#include "platform/Dialogs.h"

namespace dmbj::test {
namespace {

const QString ErrorTail =
    QStringLiteral(". Press Abort to quit DMBJ, Ignore to try to continue, or Retry to try the same function again.");

class BuildSequence : public BuilderTest {};

TEST_F(BuildSequence, RetryRunsTheFailedStepAgainAndIgnoreSkipsExactlyIt) {
    int firstRuns = 0, failingRuns = 0, lastRuns = 0;
    const std::vector<NamedStep> steps = {
        {QStringLiteral("first"), {}, [&] { ++firstRuns; }},
        {QStringLiteral("failing"), {}, [&] { ++failingRuns; throw StepFailure(QStringLiteral("Device unavailable")); }},
        {QStringLiteral("skipped"), [] { return false; }, [] { FAIL() << "a step whose condition fails must not run"; }},
        {QStringLiteral("last"), {}, [&] { ++lastRuns; }},
    };
    dialogs.Answer(vbRetry).Answer(vbIgnore);
    QStringList ran;
    EXPECT_EQ(RunNamedSteps(steps, &ran), StepsOutcome::Completed);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(failingRuns, 2);
    EXPECT_EQ(lastRuns, 1);
    EXPECT_EQ(ran, (QStringList{"first", "failing", "last"}));
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const DialogCall& box = dialogs.Shown().front();
    EXPECT_EQ(box.prompt, QStringLiteral("Device unavailable") + ErrorTail);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.style, vbAbortRetryIgnore + vbCritical);
}

TEST_F(BuildSequence, AbortEndsTheBuildAtTheFailedStep) {
    Set(OptRainbowBackground);
    game.DataPath = QStringLiteral("/nonexistent-folder/");
    dialogs.Answer(vbAbort, QStringLiteral("rainbow.dib"));
    EXPECT_FALSE(Build(3, 0));
    EXPECT_TRUE(game.BuildAborted);
    EXPECT_FALSE(game.LastBuildSteps.contains(QStringLiteral("Seat roles")));
    EXPECT_EQ(game.LastBuildSteps.last(), QStringLiteral("Money returned to the rack"));
    // Abort quits the program, and its exit status says it could not go on. The guard only ends a loop that the
    // queued end never reached; it goes with the test.
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([] { QCoreApplication::exit(-1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 1);
}

TEST_F(BuildSequence, AMissingBackgroundPictureAsksOnceForEachOfItsFourUsesAndIgnoreBuildsOn) {
    Set(OptRainbowBackground);
    game.DataPath = QStringLiteral("/nonexistent-folder/");
    // The card area holds the picture an earlier build gave it; Ignore leaves it there.
    QImage kept(6, 6, QImage::Format_RGB32);
    kept.fill(qRgb(20, 40, 60));
    CardArtPictures().cardarea.SetPicture(kept);
    dialogs.Answer(vbIgnore, QStringLiteral("rainbow.dib")).Answer(vbIgnore, QStringLiteral("rainbow.dib"));
    dialogs.Answer(vbIgnore, QStringLiteral("rainbow.dib")).Answer(vbIgnore, QStringLiteral("rainbow.dib"));
    // The table's own pictures are missing from that folder too.
    dialogs.Answer(vbIgnore, QStringLiteral("dm.bmp")).Answer(vbIgnore, QStringLiteral("back5ar.bmp"));
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(CardArtPictures().cardarea.LoadedPicture(), kept);
    EXPECT_TRUE(game.LastBuildSteps.contains(QStringLiteral("Window fitting")));
    EXPECT_EQ(game.CardPlace[120], QPoint(570, 190));
    CardArtPictures().cardarea.ClearPicture();
}

// Every format at every size builds without a dialog, and the places the table uses lie on it: the dealer's cards,
// the first two cards of every seat, and the chips of every seat a player can take (the two end seats of a table
// with the dealer at the top are not played; Heads-Up plays seat 3 alone). The realistic tables fit from 1024 x 768
// on, the Lifelike ones from 800 x 600 (640 x 480 switches Lifelike off) and the Heads-Up seat from 1152 x 864.
TEST_F(BuildSequence, EveryFormatAtEverySizeBuildsWithItsPlacesOnTheTable) {
    struct Variant {
        const char* name;
        int format;
        int option;
        int fitsFromSize;
    };
    const Variant variants[] = {{"0", 0, -1, 0},   {"1", 1, -1, 0},   {"2", 2, -1, 0},   {"3", 3, -1, 0},
                                {"4", 4, -1, 0},   {"5", 5, -1, 0},   {"6", 6, -1, 0},   {"11", 11, -1, 2},
                                {"12", 12, -1, 2}, {"13", 13, -1, 2}, {"Heads-Up", 3, OptHeadsUp, 3},
                                {"Lifelike", 3, OptLifelike, 1}};
    const auto inside = [](QPoint p, int w, int h) {
        return p.x() >= 0 && p.y() >= 0 && p.x() + w <= game.TableWidth && p.y() + h <= game.TableHeight;
    };
    for (bool tournament : {false, true}) {
        for (const Variant& v : variants) {
            for (int size = 0; size <= 5; ++size) {
                SCOPED_TRACE(QStringLiteral("%1 size %2%3").arg(v.name).arg(size).arg(tournament ? " tournament" : "").toStdString());
                SetUp();
                game.CurrentPlayer.PlayMode =
                    static_cast<std::int16_t>(tournament ? GameMode::HandsTournament : GameMode::Normal);
                game.TournamentMode = tournament;
                if (v.option >= 0) Set(v.option);
                ASSERT_TRUE(Build(v.format, size));
                EXPECT_EQ(game.LastBuildSteps.last(), QStringLiteral("Small screen"));
                const bool top = game.CurrentDealerSide == DealerSide::Top;
                const int cw = game.CardWidth, ch = game.CardHeight;
                // Heads-Up cards keep their own large size below 1152 wide, where the dealer's last places run
                // past the edge, as the seat's do.
                const bool headsUpSmall = v.option == OptHeadsUp && size < v.fitsFromSize;
                for (int slot : {10, 11, 12, 13, 20, 21, 30, 31}) {
                    if (headsUpSmall && slot > 12) continue;
                    EXPECT_TRUE(inside(game.CardPlace[slot], cw, ch)) << "dealer slot " << slot;
                }
                if (size < v.fitsFromSize) continue;
                for (int s = 1; s <= game.SeatCount; ++s) {
                    if (v.option == OptHeadsUp && s != 3) continue;
                    // Crosswise cards lie turned: their room is a card height wide.
                    const bool crosswise = game.SeatLayoutKind[s] == 1 || game.SeatLayoutKind[s] == 2;
                    for (int n : {0, 1})
                        EXPECT_TRUE(inside(game.CardPlace[60 * s + n], crosswise ? ch : cw, crosswise ? cw : ch))
                            << "seat " << s << " card " << n << " at " << game.CardPlace[60 * s + n].x() << ","
                            << game.CardPlace[60 * s + n].y();
                    if (top && (s == 1 || s == game.SeatCount)) continue;
                    EXPECT_TRUE(inside(game.BetPlace[6 * s], game.ChipWidth, game.ChipHeight)) << "bet of seat " << s;
                }
                EXPECT_EQ(game.BackBufferWidth, game.TableWidth);
                EXPECT_EQ(game.BackBufferHeight, game.TableHeight);
            }
        }
    }
}

}  // namespace
}  // namespace dmbj::test
