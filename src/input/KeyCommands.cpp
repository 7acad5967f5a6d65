#include "input/KeyCommands.h"

#include "shared/GameState.h"

namespace dmbj {

int KeyMapChar(KeySlot slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (i >= game.CurrentPlayer.KeyMap.size()) return 0;
    return static_cast<unsigned char>(game.CurrentPlayer.KeyMap[i]);
}

void TableKeyPress(int& keyAscii) { (void)keyAscii; }

void TakeBackSeatBets(int betSeat) { (void)betSeat; }

int KeyBetSeat() { return 0; }

}  // namespace dmbj
