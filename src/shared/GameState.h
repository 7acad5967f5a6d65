/*
 * Joins the topic structs into one type and declares the one object of it, so callers write
 * game.CurrentPlayer or game.UserSpot1 without naming a topic. Values pass through it between
 * functions that never call each other, such as the window handle StartUpTableWindow stores. A
 * reader therefore depends on the writer having run first.
 */
#pragma once
// All state that more than one part of the program reads or writes, in one object. Each topic keeps its own
// header under shared/state/; every member has its start value, so `game = GameState{}` resets the program.
#include "shared/state/CardSlotState.h"
#include "shared/state/SessionState.h"
#include "shared/state/RoundState.h"
#include "shared/state/TournamentState.h"
#include "shared/state/PlayState.h"
#include "shared/state/PresentationState.h"
#include "shared/state/InputState.h"
#include "shared/state/StatisticsState.h"
#include "shared/state/WindowsState.h"
#include "shared/state/CountState.h"
#include "shared/state/DelayState.h"
#include "shared/state/GeometryState.h"
#include "shared/state/HandState.h"
#include "shared/state/MoneyState.h"
#include "shared/state/PlayerState.h"
#include "shared/state/RoundFlags.h"
#include "shared/state/ShoeState.h"
#include "shared/state/StrategyState.h"
#include "shared/state/CardArtState.h"
#include "shared/state/TableLayoutState.h"
#include "shared/state/ChipDisplayState.h"
#include "shared/state/StartUpState.h"
#include "shared/state/AuxWindowsState.h"
#include "shared/state/KeyInputState.h"
#include "shared/state/CommandState.h"

namespace dmbj {

// Plain inheritance puts all topics' members into one flat set of names. A name declared in two
// topics is ambiguous and fails to compile where it is used through game. A reset by assignment
// also replaces CurrentPlayer, so the player record has to be loaded again afterwards.
struct GameState : state::PlayerState,
                   state::ShoeState,
                   state::CardSlotState,
                   state::HandState,
                   state::MoneyState,
                   state::CountState,
                   state::StrategyState,
                   state::GeometryState,
                   state::RoundFlags,
                   state::DelayState,
                   state::SessionState,
                   state::RoundState,
                   state::TournamentState,
                   state::PlayState,
                   state::PresentationState,
                   state::InputState,
                   state::StatisticsState,
                   state::WindowsState,
                   state::CardArtState,
                   state::TableLayoutState,
                   state::ChipDisplayState,
                   state::StartUpState,
                   state::AuxWindowsState,
                   state::KeyInputState,
                   state::CommandState {};

// Only a declaration; GameState.cpp holds the single definition, so every file that includes this
// header shares the same object.
extern GameState game;

}  // namespace dmbj
