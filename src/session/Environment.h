#pragma once
// Shoe and speed settings in play, the delays they give, and the casino record.
#include <QString>

namespace dmbj {

// The values of the settings window's shoe and speed controls, as its OK button hands them over.
struct ShoeAndSpeedControls {
    int Decks = 4;           // spinner optdecks
    int DealPercent = 66;    // label optdealpercent
    int Speeds[4] = {60, 60, 50, 60};  // scroll bars optspeed(0..3): dealer, players, bet/insure, payoff
    int AnimationBar = 17;   // scroll bar optspeed(4), 4..25
    int Players = 5;         // spinner optplayers
    int Burn = 2;            // spinner optburn
};

// "G" (exactly) takes the stored settings into play (decks, players, penetration, burn cards); any other source
// stores the settings window's controls into the player record and leaves the values in play alone. Both then
// compute the delays from the player record's speeds.
void ApplyShoeAndSpeedSettings(const QString& source, const ShoeAndSpeedControls& controls = {});

// The delays in seconds from the player record's speeds.
void ComputeDelays();

// "back3b.rle" for casino file choice 0, "skdb.bin" for any other.
QString CasinoFileNameFor(int casinoFileChoice);

// Number of casinos in the current casino file.
int CasinoCount();

// Reads casino record `casino` of DataPath + CasinoFileName into CurrentCasino. -1 reads nothing. A number
// outside the file (0, 9999 or beyond its last record) is refused: CurrentCasino stays as it was and the result
// is false.
bool LoadCasinoRecord(int casino);

}  // namespace dmbj
