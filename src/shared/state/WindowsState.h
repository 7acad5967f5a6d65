#pragma once
// Shared values of the settings, limits and keyboard windows.
#include <cstdint>

#include "shared/records/PlayerRecord.h"

namespace dmbj::state {

struct WindowsState {
    bool CasinoRuleOptions = false;  // the settings window stores the rule boxes even in casino mode (never set)
    int SettingsLoading = 0;         // -1 while the settings window's load runs its seat step, then 3
    int HighlightedControl = 0;      // control number - 1000 of a highlighted caption, 0 for none

    // A settings change confirmed while a round was being played waits here until the round is over; only the
    // settings window's own fields of this record are taken over then.
    bool SettingsDeferred = false;
    PlayerRecord SettingsDeferredRecord{};
};

}  // namespace dmbj::state
