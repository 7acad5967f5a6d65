#pragma once
// Playing-strategy files: loading the selected strategy into the working tables that the correct-play engine
// reads, with the rule variant that fits the casino rules and the codes that depend on decks or count system.
#include <QString>
#include <cstdint>

#include "shared/records/PlayStrategyRecord.h"

namespace dmbj {

// Loads the second strategy when one is set (and builds its lookup tables), then the playing strategy.
// False when a strategy file could not be loaded; the message has been shown and the tables kept as they were.
bool LoadPlayingStrategies();

// One complete load into the working tables; reads LoadingSecondStrategy and LoadingSwitchStrategy.
bool LoadStrategyFile();

// Converts a record read from a strategy file to version 3. True when anything changed.
bool MigrateStrategyRecord(PlayStrategyRecord& r);

// Copies the working tables of the second strategy into its lookup tables and sets its tags.
void BuildSecondStrategyTables();

// Keeps an index inside the player's accepted range (IndexLimit / AlwaysIndex).
std::int16_t ClampIndexToStrategyRange(std::int16_t x);

// The value of the deck-dependent code 1039 for the player's decks; other values unchanged.
std::int16_t ResolveDeckDependentIndex(std::int16_t x);

QString ConvertIntegerToText(int n);

// The file of playing strategy n: "USp<n>.dat" in the data folder, or in the other installation's folder for
// a negative n.
QString PlayStrategyFilePath(int n);

// The text shown in the tables window for special code 1001..1047; empty for other values.
QString SpecialCodeText(int code);

// The message of the last failed load (empty after a good one).
QString LastStrategyLoadError();

// Writes one edited cell of a working table (table kind, row, dealer column) into the file of playing strategy
// `number`, in the rule variant from which the load takes that cell, and into the strategy in memory. False,
// with the reason, when the file could not be read or written: the file then keeps its last good content.
bool StoreStrategyCell(int number, int kind, int row, int col, std::int16_t value, QString* error = nullptr);

}  // namespace dmbj
