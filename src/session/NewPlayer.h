#pragma once
// The settings every new player starts from, and the creation of a new player in the names file.
#include <QString>

namespace dmbj {

// Turns CurrentPlayer into the new-player settings (the record is not written), takes the shoe values and
// delays into play, prepares the strategies and the statistics file and writes a blank error-tables record.
void ApplyNewUserDefaults();

// Creates a player named `name` from the defaults and adds it to the names file (after the last record), with a
// copy of the bonus template and a blank error-tables record. On return CurrentPlayerNumber is the new record
// number. False when the player record could not be written.
bool CreateNewUser(const QString& name);

// The table picture size and the font sizes for CurrentPlayer.TableSize.
void SetTableSizeValues();

}  // namespace dmbj
