#include "session/NewSession.h"

#include <QDateTime>

#include "session/Options.h"
#include "session/PlayLog.h"
#include "shared/GameState.h"

namespace dmbj {

void BeginPlayLogSession() {
    PlayerRecord& r = game.CurrentPlayer;
    if (GetOption(OptKeepLogs)) {
        if (GetOption(OptReplaceLogEachSession)) DeletePlayLogRowsOfUser(game.CurrentPlayerNumber);
        const Currency money = r.PlayMode != 2 ? Currency(r.TournamentChips) : r.StartMoney;
        r.SessionNumber += 1;
        AddPlayLogRow({
            {"currentmoney", (money + money).ToDouble()},
            {"logmarkers", 0},
            {"tips", 0},
            {"logbet", 0},
            {"logoverunder", 0},
            {"logsidebet", "N"},
            {"logdd", "N"},
            {"logsplit", "N"},
            {"logins", "N"},
            {"logbj", "C"},
            {"logcasnam", static_cast<int>(r.CasinoNumber)},
            {"logsession", r.SessionNumber},
            {"loguser", game.CurrentPlayerNumber},
            {"LogDate", QDate::currentDate().toString(Qt::ISODate)},
            {"trip", r.TripNumber},
        });
    }
    r.SessionRounds = 0;
    r.SessionTotalBet = Currency(0);
    r.SessionMaxBet = Currency(0);
    r.SessionMaxBankroll = Currency(0);
    r.SessionBankrollSum = Currency(0);
    r.SessionMinBet = Currency(99999999);
    r.SessionMinBankroll = Currency(99999999);
}

}  // namespace dmbj
