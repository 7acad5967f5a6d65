#include "input/TypedBets.h"

#include "shared/GameState.h"

namespace dmbj {

void TableKeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
void TableKeyUp(int& keyCode, int shift) { (void)keyCode, (void)shift; }
void OpenTypedBetOnPlus(int keyAscii) { (void)keyAscii; }
void CommitTypedBet() {}
bool TypedBetBoxShown() { return game.TypedBetShown; }

}  // namespace dmbj
