#pragma once
// Small pictures the auxiliary windows' buttons carry (drawn, not loaded: nothing to ship).
#include <QImage>

namespace dmbj {

// A door with an arrow leaving it (the Exit and close buttons).
QImage ExitButtonPicture();
// A question mark in a circle (the help buttons).
QImage HelpButtonPicture();
// A pen over a line (the Rename button).
QImage RenameButtonPicture();
// The program's icon: a card and a chip, on the about window's grey.
QImage ProgramIconPicture();

}  // namespace dmbj
