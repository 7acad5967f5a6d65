#pragma once
// The rule interlocks of the settings window: when a rule box becomes ticked or unticked, other rule boxes are
// ticked, cleared, enabled or disabled so that the rules on screen stay compatible. The rules are written for
// every rule option 0..99; a window that lacks a box simply skips the steps on it.
#include <functional>

namespace dmbj {

// What the rules act on. Setting a box to a new value may raise its Click, which runs the rules again for
// that box (nested); the rules assume nothing about it.
class RuleBoxes {
public:
    virtual ~RuleBoxes() = default;
    // Whether the window has rule box n.
    virtual bool Has(int n) const = 0;
    // Box n ticked (false for a box the window lacks).
    virtual bool Ticked(int n) const = 0;
    // Ticks or clears box n (nothing for a box the window lacks or one that already shows the value).
    virtual void SetTicked(int n, bool on) = 0;
    virtual void SetEnabled(int n, bool on) = 0;
    // Clears environment box n (only 118 is ever cleared by the rules).
    virtual void ClearEnvironmentBox(int n) = 0;
    // The decks spinner, and the penetration display's refresh.
    virtual void SetDecks(int decks) = 0;
    virtual void RefreshPenetration() = 0;
};

// The eleven special games and side bets, at most one of which stays ticked.
inline constexpr int SpecialGames[11] = {11, 14, 38, 39, 54, 55, 56, 64, 94, 96, 97};

// Runs the whole rule list once for the event "box `element` became `value`" (-1 ticked, 0 unticked). Reads the
// stored flag of option 14 (not box 14); writes the player's removed-card marks for the Spanish 21 package.
void RunRuleInterlocks(RuleBoxes& boxes, int element, int value);

// The 32 shoe positions of the tens (rank 10) of eight decks: 9, 22, ..., 412.
bool IsTenPosition(int position);

}  // namespace dmbj
