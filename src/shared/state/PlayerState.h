#pragma once
#include <QString>

#include "shared/records/PlayerRecord.h"

namespace dmbj::state {

// The current player and where the data files live.
struct PlayerState {
    PlayerRecord CurrentPlayer{};
    NamesHeaderRecord NamesHeader{};  // record 1 of the names file
    int CurrentPlayerNumber = -1;  // record number in the names file; -1 no player loaded
    QString DataPath;              // folder prefix of the data files (with a trailing separator)
    QString AppFolder;             // folder prefix of the shipped, read-only files (with a trailing separator)
};

}  // namespace dmbj::state
