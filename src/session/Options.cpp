/*
 * Maps an option number to one character in the player record's two flag arrays; reads and writes
 * share one range check, and the forms without a record act on game.CurrentPlayer.
 */
#include "session/Options.h"

#include "shared/GameState.h"

namespace dmbj {
namespace {

// The flag character of an option, or nullptr for a number outside both arrays.
template <class R>
auto FlagOf(R& record, int number) -> decltype(&record.OptionFlagsLow[0]) {
    if (number < OptionNumberFirst || number > OptionNumberLast) return nullptr;
    if (number < 100) return &record.OptionFlagsLow[static_cast<std::size_t>(number)];
    // The high array starts at option 100, so option 170 is its entry 70.
    return &record.OptionFlagsHigh[static_cast<std::size_t>(number - 100)];
}

}  // namespace

bool GetOption(const PlayerRecord& record, int number) {
    const char* flag = FlagOf(record, number);
    return flag && *flag == 'Y';
}

void SetOption(PlayerRecord& record, int number, bool value) {
    if (char* flag = FlagOf(record, number)) *flag = value ? 'Y' : 'N';
}

bool GetOption(int number) { return GetOption(game.CurrentPlayer, number); }

void SetOption(int number, bool value) { SetOption(game.CurrentPlayer, number, value); }

int BoxesPerSeat() {
    // Tested first, so OptMultiActionTwoBets left on without OptMultiAction still gives one box.
    if (!GetOption(OptMultiAction)) return 1;
    return GetOption(OptMultiActionTwoBets) ? 2 : 3;
}

}  // namespace dmbj
