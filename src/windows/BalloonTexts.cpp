/*
 * Holds the help balloon texts as one table for each window and looks them up by control name. A
 * lookup first picks the window's table, then walks its rows and their keys until one equals the
 * name. A control without a text gives a null string, which the balloon handler takes as the order
 * to show nothing. Two texts depend on the state of a tournament, so they have functions of their
 * own, and the caller decides when to ask those instead of the table.
 */
#include "windows/BalloonTexts.h"

#include <vector>

namespace dmbj {

namespace {

// Both members point at string literals, which live for the whole run, so a row owns no text. Keys
// and texts are read as Latin-1, so a character outside that set would come out wrong.
struct BalloonRow {
    std::vector<const char*> keys;  // the controls that share the text
    const char* text;
};

// The settings window `frmenvopt`.
const std::vector<BalloonRow>& SettingsRows() {
    // Built at the first call and kept for the run, so the returned reference stays valid. A panel
    // and the control on it share a row to show the same text. The panel numbers do not follow the
    // speed numbers evenly: panel 5 goes with speed 3, but panel 13 with speed 4.
    static const std::vector<BalloonRow> rows = {
        {{"optx(0)"},
         "Selecting this option allows doubling down on hands that have been created by splitting a pair."},
        {{"optx(1)"},
         "This common option allows doubling down on any first two cards, even if one of the cards is an Ace."},
        {{"optx(2)"},
         "The common form of surrender is allowed by setting this option. The player can Surrender a hand (throw it in) for half of the bet after the dealer has checked for Blackjack."},
        {{"optx(6)"},
         "With this option, the dealer will hit a soft 17 (e.g. Ace, 6 or Ace, 3, 3). With the option off, the dealer stands."},
        {{"optx(7)"},
         "Typically, the cards are dealt face up in five deck and larger games and face down in four deck and smaller games. Exceptions exist and the known exceptions are stored in the Casino File. You can override the casino rule here."},
        {{"optx(17)"},
         "With this option, the dealer will peek at the down card to check for Blackjack when the dealer up card is a ten."},
        {{"optx(18)"},
         "Normally, the dealer will peek at the down card when an Ace is showing as there is a good chance that a Blackjack exists."},
        {{"optx(22)"},
         "Almost universal, this option allows doubling down on two cards totaling 10 or 11 without using an Ace."},
        {{"optx(23)"},
         "With this option, seen in many European casinos, the dealer does not receive a second card until after the players have played their hands."},
        {{"optx(24)"},
         "This option adds two cards totaling nine to the double down options."},
        {{"optx(33)"},
         "This option adds all other totals without an Ace."},
        {{"optx(36)"},
         "This option adds two cards totaling eight to the double down options."},
        {{"optx(78)"},
         "Some island and Australian casinos allow double down on soft counts as above, but only if you have an Ace with an 8 or 9."},
        {{"opte(100)"},
         "The PC will provide simple sounds to indicate an error or to call attention actions. "},
        {{"opte(172)"},
         "In some casinos, the dealers call out hand totals. This can also help novices. This feature requires a sound card."},
        {{"cmbHDD"},
         "Select the desired rules for doubling on a hard hand"},
        {{"cmbSDD"},
         "Select the desired rules for doubling on a soft hand"},
        {{"Panel3D2(2)", "optspeed(0)"},
         "This option sets the speed at which the dealer deals cards."},
        {{"Panel3D2(3)", "optspeed(1)"},
         "This option sets the speed at which the other plays bet and make decisions."},
        {{"Panel3D2(4)", "optspeed(2)"},
         "With this option you can set the amount of time that you have to make an insurance or Bust Out decision. Also, if the Dealer doesn't wait for bet option is set, the amount of time that you have to bet before the deal starts. This is not a fixed speed, but is extended if you are moving your chips with the mouse."},
        {{"Panel3D2(5)", "optspeed(3)"},
         "This option sets the speed at which the dealer resolves bets."},
        {{"Panel3D2(13)", "optspeed(4)"},
         "Sets the speed at which the chips and the dealer's cards move on the table."},
        {{"scrdealpercent", "optdealpercent"},
         "This option sets the percentage of the cards that will be dealt before the dealer shuffles. The option is set from the Casino File according to the casino that you select. You can override the penetration here."},
        {{"Panel3D4", "optdecks"},
         "You can change the number of decks in the shoe by clicking on the arrows. Note: The strategy tables of the currently selected strategy will automatically be changed to the correct values for the number of decks selected."},
        {{"optplayers"},
         "Click on the arrows to change the number of computer players sitting at your table. Other players play a mediocre game unless you are in Tournament mode."},
        {{"Panel3D6", "optburn"},
         "After shuffling the deck, the dealer may burn (discard) a few cards. Click on the arrows to change the number of cards."},
        {{"Panel3D1(0)", "startmoney"},
         "You can change the size of your bankroll at the beginning of a session by typing a new number in the box at the right."},
        {{"optRounds"},
         "A fixed number of rounds is dealt instead of a percentage"},
        {{"optExp(1)", "optExp(2)", "optExp(3)"},
         "Setting your expertise to a low level whites out some of the options."},
        {{"cmdOptOK"},
         "Set the options and exit"},
        {{"cmdhelp"},
         "Click for additional help."},
        {{"cmdball"},
         "Click to turn Help Balloons off."},
    };
    return rows;
}

// The table window `frmtable`.
const std::vector<BalloonRow>& TableRows() {
    // The tournament button cmdGo has no row, because the caller answers it from its caption
    // before it looks here. The row of the limit sign is likewise passed over during a tournament,
    // so a change to its wording shows only outside one.
    static const std::vector<BalloonRow> rows = {
        {{"PnlErr"},
         "Shows the percentage of correct plays and/or bets. Also, indicates errors."},
        {{"PnlErrB"},
         "Shows the percentage of correct bets. Also, indicates errors."},
        {{"cmdq"},
         "Click here to display details after you have made a strategy error."},
        {{"cmdmarker"},
         "Click here to borrow money."},
        {{"pnltour(0)", "pnltour(1)", "pnltour(2)", "pnltour(3)", "pnltour(4)", "pnltour(5)"},
         "Displays each player's bankroll."},
        {{"pnltour(6)"},
         "The round number of the tournamnent."},
        {{"pnltour(7)"},
         "The hand number or time of the tournament."},
        {{"cmdlimit", "cmdlimitback"},
         "The current minimum and maximum bets are displayed here. Click to change the limits."},
        {{"cmdcont"},
         "This is the shoe containing undealt cards. Click here to deal the cards."},
        // Controls whose texts were kept under a differently lettered key: they show them too.
        {{"cmdStop"}, "Interrupt the tournament and display possible actions."},
        {{"cmdCam"}, "Click here to indicate that your bet is a camouflage bet."},
    };
    return rows;
}

// The tables window `frmtabhn`.
const std::vector<BalloonRow>& TablesRows() {
    // The help and balloon buttons have the same names and texts in the settings table. Each
    // window reads only its own rows, so a change of wording has to be made in both.
    static const std::vector<BalloonRow> rows = {
        {{"opta(0)"},
         "Reset the tables whenever you invoke Dalmora."},
        {{"opta(1)"},
         "Reset the tables whenever you begin a new session."},
        {{"opta(2)"},
         "Reset the tables only when you click on the RESET button below."},
        {{"optb(0)"},
         "Display the error tables for game play only."},
        {{"optb(1)"},
         "Display the error tables for drills only."},
        {{"optb(2)"},
         "Display the sum of the error tables for both game play and drills."},
        {{"vtab2"},
         "Click on the tabs to display different tables."},
        {{"cmdexit"},
         "Exit the Tables screen."},
        {{"cmdhelp"},
         "Click for additional help."},
        {{"cmdball"},
         "Click to turn Help Balloons off."},
        {{"cmdReset"}, "Reset the error tables now."},
        {{"cmdShow"}, "Switch between the Error Tables and the Index Tables."},
    };
    return rows;
}

const std::vector<BalloonRow>& RowsOf(BalloonWindow window) {
    // A static empty table, because the function returns a reference that must outlive the call.
    static const std::vector<BalloonRow> none;
    switch (window) {
        case BalloonWindow::Settings: return SettingsRows();
        case BalloonWindow::Table: return TableRows();
        case BalloonWindow::Tables: return TablesRows();
        // The caller changes the control's name to lower case before it asks for this window. As
        // keys are compared with case, any key added for it must be wholly in lower case.
        case BalloonWindow::Setup: return none;  // the setup window has no texts
    }
    // Reached only by a value outside the enumeration, which then counts as a window without
    // texts.
    return none;
}

}  // namespace

// The first matching key wins, so a key repeated further down would never be reached. For the
// table window, "pnltour(3)" passes four rows and matches the fourth key of the fifth, giving the
// bankroll text; asked for the settings window, the same name finds nothing.
QString BalloonTextFor(BalloonWindow window, const QString& controlName) {
    for (const BalloonRow& row : RowsOf(window))
        for (const char* key : row.keys)
            if (controlName == QLatin1String(key)) return QString::fromLatin1(row.text);
    // Null rather than merely empty: the caller tests isNull to tell a control without a balloon.
    return {};
}

// Lists the keys in table order, one entry for each key and not for each row: the table window's
// 11 rows give 17 keys. Duplicates are not removed, so a key entered twice shows up twice. The
// setup window gives an empty list.
QStringList BalloonKeys(BalloonWindow window) {
    QStringList keys;
    for (const BalloonRow& row : RowsOf(window))
        for (const char* key : row.keys) keys << QString::fromLatin1(key);
    return keys;
}

// The caption is compared whole and with case, so it must match what the button really shows:
// "&Start" or "start" would give no balloon. Whoever renames the button's caption must change the
// word here too.
QString TournamentButtonBalloonText(const QString& caption) {
    if (caption == QLatin1String("Start")) return QStringLiteral("Begin the tournament");
    if (caption == QLatin1String("Next")) return QStringLiteral("Start the next round.");
    if (caption == QLatin1String("Pause")) return QStringLiteral("Turn off the timer and pause the tournament.");
    if (caption == QLatin1String("Continue")) return QStringLiteral("Continue the current tournament.");
    // "Restart" stands on the button at a start into a round left unfinished, and goes on with that round.
    if (caption == QLatin1String("Restart")) return QStringLiteral("Continue the unfinished round.");
    // Null for any other caption, which the caller treats like a control without a text.
    return {};
}

// Stands in for the table row of both cmdlimit and cmdlimitback. The result is never null, so the
// caller still places this balloon above the sign, as it does with the usual text.
QString TournamentLimitSignBalloonText() {
    return QStringLiteral("The current minimum and maximum bets are displayed here. Each round of the tournament sets "
                          "its own limits.");
}

}  // namespace dmbj
