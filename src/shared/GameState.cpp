#include "shared/GameState.h"

namespace dmbj {

GameState game;

}  // namespace dmbj
