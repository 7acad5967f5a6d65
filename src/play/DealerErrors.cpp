// The Foul button: a caught dealer error is corrected, else " No dealer errors ".
#include <QVariantMap>

#include "presentation/PlayTools.h"
#include "platform/Currency.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include "play/PlayActions.h"
#include "play/PlayInternal.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

void CmdErrorClick() {
    // No deal comes while the answer shows: the auto-deal timer waits until it is armed again below.
    StopAutoDealTimer();
    // The button and its tools go grey at once: the waits below keep the window from following by itself.
    SetFoulTool(QStringLiteral(" "), false);
    if (game.DealerErrorHand == 0) {
        ShowStatusMessage(QStringLiteral(" No dealer errors "), 255.0f, 4);
        const float wait = game.PlayerDelay + game.DealDelay;
        WaitSeconds(wait);
        if (wait < 2.0f) WaitSeconds(1.0f);
        ShowStatusMessage(QString(), White, 0);
        ArmAutoDealTimer();
        return;
    }
    const int h = game.DealerErrorHand;
    if (h < 1 || h > 47) {  // never a valid hand: drop the record, and the deal goes on as after no error
        game.DealerErrorHand = 0;
        ArmAutoDealTimer();
        return;
    }
    // Show the round's cards of the dealer and of the hand again; the evidence keep their values afterwards.
    std::array<int, 20> evidence{};
    for (int i = 0; i < 10; ++i) {
        evidence.at(static_cast<std::size_t>(i)) = i;
        evidence.at(static_cast<std::size_t>(10 + i)) = h * 10 + i;
    }
    for (int slot : evidence) {
        const auto i = static_cast<std::size_t>(slot);
        const std::int16_t saved = game.CardValues[i];
        game.CardValues[i] = 1;
        if (game.RoundCards[i] != 0) DrawCardAtSlot(slot, game.RoundCards[i], 1);
        game.CardValues[i] = saved;
    }
    const QString name = game.DealerErrorName;
    const Currency amount(static_cast<long long>(game.DealerErrorAmount));
    const int logId = game.DealerErrorLogId;
    // The error is caught now: whatever runs while the message shows (a deal asked for meanwhile) finds no
    // pending error to report as missed.
    game.DealerErrorHand = 0;
    const Currency paidBefore = Money(h, Winnings) + Money(h, BlackjackBonus);
    if (name != QStringLiteral("Insurance Mispaid")) Money(h, Winnings) = Money(h, MainBet);
    if (name == QStringLiteral("Busted a good hand")) Money(h, Winnings) = amount;
    if (name == QStringLiteral("Insurance Mispaid")) Money(h, Winnings) = amount * 1.5;
    if (name == QStringLiteral("BJ Mispaid")) Money(h, BlackjackBonus) = Money(h, MainBet) / 2.0;
    DrawSpotBets(h, 0);
    MsgBox(QStringLiteral("You caught a dealer error: ") + name, vbOKOnly);
    ClearRoundFromTable();
    // The rack is drawn afresh over whatever the cleared table left there.
    game.RackChipsShown.fill(-1);
    UpdateChipRack(-1, 0);
    // The player's money after the hand logged last grows by what the correction put beside the bet (doubled, as
    // the log keeps money), and so does the logged money from the error's row on.
    const std::int32_t increase = Doubled(Money(h, Winnings) + Money(h, BlackjackBonus) - paidBefore);
    game.NetMoney += increase;
    if (GetOption(OptKeepLogs) && logId > 0) {
        PlayLogSetFields(logId, {{QStringLiteral("logerror"), QStringLiteral("C")},
                                                 {QStringLiteral("logstat"), QStringLiteral("W")}});
        PlayLogAddToField(logId, QStringLiteral("currentmoney"), increase);
    }
    ArmAutoDealTimer();
}

}  // namespace dmbj
