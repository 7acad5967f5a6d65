#pragma once
// Temporary stand-ins for procedures whose owners have not landed them yet. One procedure per file in this folder;
// whoever sees the real one land deletes the stand-in and its line here.
#include <QString>

namespace dmbj {

void SetTableScale();            // presentation
void LoadPlayingStrategies();    // strategy
void ShowMessageWindow(const QString& text);  // presentation
int WaveInputDeviceCount();      // platform sound

}  // namespace dmbj
