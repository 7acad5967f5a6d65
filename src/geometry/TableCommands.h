#pragma once
// The table size and format commands and the rebuild after a settings change.
#include <QString>
#include <cstdint>

namespace dmbj {

// What a size or format command says when it is given while a round is in play.
QString TableChangeRefusedText();
// What the 640x480 size command says during a tournament, whose table is not drawn at that size.
QString TournamentSmallSizeRefusedText();

// The size tools (0..5) and the settings (20: size 2 without a rebuild). Refused while a hand is in play; chosen
// while the round's end runs (its cards gathered), it waits for that end (ApplyDeferredTableSize).
void SetTableSize(int size);
// The round is over: the size chosen during its end is put into effect.
void ApplyDeferredTableSize();
// Rebuilds the table in the stored format (the "table format" tool and the end of a size change). Refused while a
// round is in play.
void ChangeTableFormat();
// Rebuilds the table after settings that change its layout; Multi-Action survives it.
void RebuildTable();
// Returns every bet lying at the user's spots (all their hands and bet kinds) to the rack.
void ReturnUserMoney();
// The drills tool: no drill yet; the table keeps its size.
void OpenDrills();

}  // namespace dmbj
