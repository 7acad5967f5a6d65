// The play tools of the table window (the Controls band, the play buttons, the Foul button) show the state the
// round keeps, once the event loop is about to wait.
#include <QAbstractEventDispatcher>

#include "platform/Controls3D.h"
#include "platform/Toolbar.h"
#include "play/PlayButtons.h"
#include "round/RoundCommon.h"
#include "session/StartUpMenus.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class PlayTools : public TableWindowTest {
public:
    static void Idle() { emit QAbstractEventDispatcher::instance()->aboutToBlock(); }
    static Tool& ToolOf(const char* band, const char* name) {
        return W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(name));
    }
    // Caption and enabled state of a Controls tool as one text, e.g. "&Hit+" or " -".
    static std::string Shown(const char* name) {
        const Tool& t = ToolOf("Controls", name);
        return t.Caption().toStdString() + (t.Enabled() ? "+" : "-");
    }
};

TEST_F(PlayTools, TheControlsBandFollowsTheRound) {
    ASSERT_TRUE(Build(3, 1));
    SetPlayToolsAtStart(*W().BBar);
    Idle();
    EXPECT_EQ(Shown("cmdhit"), "&Deal+") << "the start's Deal tool stays";
    EXPECT_EQ(Shown("cmdstand"), " -");

    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<const char*, const char*>> tools;  // Controls tool, caption and + or -
        bool hitButton, foulButton;
    };
    game.CurrentSeat = 3;
    game.HandOwner[18] = SpotState::Human;
    const Step steps[] = {
        {"the user's decision",
         [] {
             SetPlayButtonState(PlayButton::Hit, -1);
             SetPlayButtonState(PlayButton::Stand, -1);
             SetPlayButtonState(PlayButton::Double, -1);
         },
         {{"cmdhit", "&Hit+"}, {"cmdstand", "&Stand+"}, {"cmddouble", "&Double+"}, {"cmdsplit", " -"},
          {"cmdinsure", " -"}},
         true, false},
        // The user's spot holds a bet and its first card: the offer has it to insure.
        {"insurance offered",
         [] {
             game.UserSpot1 = 18;
             game.MoneyTable[18][BetKind::MainBet] = Currency(10);
             game.CardValues[180] = 7;
             game.InsuranceOffered = -1;
         },
         {{"cmdinsure", "&Insure+"}},
         true, false},
        // While the error panel shows a verdict the table takes no key and the strip no click: nothing is lit, the
        // popup statistics' tools and Help keeping their captions.
        {"a verdict on show", [] { game.ErrorPauseBusy = true; },
         {{"cmdhit", " -"}, {"cmdstand", " -"}, {"cmddouble", " -"}, {"cmdinsure", " -"}, {"Tray", "&Tray-"},
          {"Errors", "&Errors-"}, {"Bankroll", "&Bankroll-"}, {"Shoe", "S&hoe-"}, {"Help", "Help-"}},
         false, false},
        {"the verdict gone", [] { game.ErrorPauseBusy = false; },
         {{"cmdhit", "&Hit+"}, {"cmdstand", "&Stand+"}, {"cmdinsure", "&Insure+"}, {"Tray", "&Tray+"},
          {"Errors", "&Errors+"}, {"Bankroll", "&Bankroll+"}, {"Shoe", "S&hoe+"}, {"Help", "Help+"}},
         true, false},
        {"the spot insured", [] { game.MoneyTable[18][BetKind::Insurance] = Currency(5); }, {{"cmdinsure", " -"}}, true,
         false},
        {"the hand over, insurance closed",
         [] {
             game.InsuranceOffered = 0;
             SwitchPlayButtonsOff();
             SetMenuTool(QStringLiteral(" "), false);
         },
         {{"cmdhit", " -"}, {"cmdstand", " -"}, {"cmddouble", " -"}, {"cmdinsure", " -"}, {"Menu", " -"}},
         false, false},
        {"the round over with dealer errors on",
         [] {
             SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
             SetPlayTool(PlayButton::Stand, QStringLiteral("&Rebet"), true);
             SetMenuTool(QStringLiteral("&Menu"), true);
             game.FoulEnabled = true;
             game.FoulToolCaption = QStringLiteral("&Foul");
         },
         {{"cmdhit", "&Deal+"}, {"cmdstand", "&Rebet+"}, {"Menu", "&Menu+"}, {"Foul", "&Foul+"}},
         false, true},
        // A verdict shown between rounds (a suggested play): the Menu tool is not lit either.
        {"a verdict between rounds", [] { game.ErrorPauseBusy = true; },
         {{"cmdhit", " -"}, {"Menu", "&Menu-"}, {"Help", "Help-"}, {"Foul", " -"}}, false, false},
        {"its pause over", [] { game.ErrorPauseBusy = false; },
         {{"cmdhit", "&Deal+"}, {"Menu", "&Menu+"}, {"Help", "Help+"}, {"Foul", "&Foul+"}}, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        Idle();
        for (const auto& [tool, shown] : s.tools) EXPECT_EQ(Shown(tool), shown) << tool;
        EXPECT_EQ(W().cmdhit->Enabled(), s.hitButton);
        EXPECT_EQ(W().cmderror->Enabled(), s.foulButton);
        EXPECT_EQ(ToolOf("PopB", "Foul").Enabled(), s.foulButton);
    }
}

TEST_F(PlayTools, TheBarIsDarkBehindItsLightText) {
    // The bar's text is light red (white under the pointer): on a light bar it could not be read.
    ASSERT_TRUE(Build(3, 1));
    SetPlayToolsAtStart(*W().BBar);
    // As the window shows it: the bar over the window's own background.
    const QImage bar = W().grab(W().BBar->geometry()).toImage();
    ASSERT_FALSE(bar.isNull());
    int dark = 0;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x) dark += qGray(bar.pixel(x, y)) < 64;
    EXPECT_GT(dark, bar.width() * bar.height() * 8 / 10);
}

}  // namespace
}  // namespace dmbj::test
