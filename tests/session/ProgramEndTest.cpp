/*
 * Checks the clean-up at the end of the program: picture slots are freed, session files closed and
 * timers stopped, while the player's record is not saved. The test fills slots, opens files and
 * starts timers, then releases them and looks at both the game state and the file on disk.
 */
#include "SessionFixture.h"
#include "platform/Gdi.h"
#include "platform/GraphicsSlots.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include "session/PlayerFile.h"
#include "session/ProgramEnd.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class ProgramEndTest : public SessionFixture {};

TEST_F(ProgramEndTest, FreesTheTablePicturesAndClosesTheFilesWithoutWritingThePlayer) {
    test::InstantClockScope clock;
    GdiHandle screen = CreateCompatibleDC(0);
    ASSERT_TRUE(MakeGraphicsSlot(game.DCBitmaps, game.SavedObjects, 6, game.TableBackgroundDC, screen, screen, 8, 8));
    ASSERT_TRUE(MakeGraphicsSlot(game.DCBitmaps, game.SavedObjects, 4, game.BuilderDC4, screen, screen, 8, 8));
    // The release sets these fields to zero, so the old handles are kept to ask afterwards whether
    // the objects are gone.
    const GdiHandle background = game.TableBackgroundDC, bitmap6 = game.DCBitmaps[6];
    // Slot 5 was already freed by a rebuild.

    WriteAll(Data("namesruxa.dat"), QByteArray(2 * 8780, '\0'));
    ASSERT_TRUE(OpenNamesFile());
    ASSERT_TRUE(OpenErrorTablesFile());
    game.CurrentPlayerNumber = 2;
    game.CurrentPlayer.Decks = 6;  // changed after the last write: not saved at the end
    AutoDealTimer().SetInterval(7750);
    AutoDealTimer().SetEnabled(true);
    MinuteTimer().SetInterval(60000);
    MinuteTimer().SetEnabled(true);

    ReleaseProgramResources();
    EXPECT_EQ(game.TableBackgroundDC, 0);
    EXPECT_EQ(game.BuilderDC4, 0);
    EXPECT_EQ(game.DCBitmaps[6], 0);
    EXPECT_FALSE(IsLiveDc(background));
    EXPECT_FALSE(IsLiveBitmap(bitmap6));
    EXPECT_FALSE(NamesFile().IsOpen());
    EXPECT_FALSE(SavePlayerErrorTables());  // its file is closed
    // A save would have left Decks = 6 in record 2.
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), QByteArray(2 * 8780, '\0'));
    EXPECT_FALSE(AutoDealTimer().Enabled());
    EXPECT_FALSE(MinuteTimer().Enabled());
    ReleaseProgramResources();  // nothing left to free
    // This DC belongs to the test and is in no slot, so the test deletes it.
    DeleteDC(screen);
}

}  // namespace
}  // namespace dmbj
