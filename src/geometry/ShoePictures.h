#pragma once
// The shoe and discard-tray displays. On Lifelike tables both are photographs chosen by fill level (65 each),
// moved by the shifts of the picture-adjustment record and laid onto the table through a pair of masks; on
// classic tables the shoe is the gauge of the control strip and the discards a stack in the tray frame.
#include <QRect>

#include "platform/PictureSurface.h"

namespace dmbj {

// Hidden picture boxes of the table window used by the Lifelike displays.
struct LifelikeHolders {
    PictureSurface picDCP;     // tray picture as loaded and adjusted
    PictureSurface picDCP2;    // shoe picture
    PictureSurface PicDCP2c;   // work box in which a picture is laid onto the background
    PictureSurface picDCP2b;   // shoe background mask
    PictureSurface PicDCP2d;   // shoe picture mask
    PictureSurface PicDCP2bx;  // tray background mask
    PictureSurface PicDCP2dx;  // tray picture mask
};
LifelikeHolders& LifelikePictures();

// Loads the four masks for the table size from the program folder ("...3" names at 800x600, "...4" elsewhere).
void LoadLifelikeMasks();

// Draws the discard display; mode 3 draws into the back buffer only (classic stack), else also on the screen.
void DrawDiscardTray(int mode);
// Draws the shoe display.
void DrawShoe();

// Cards dealt since the shuffle less those still lying in regions not cleared since (never below 0; 0 with the
// hidden tray level).
int CountDiscards();
// Level picture numbers, 485..549.
int TrayIndexFor(int discards);
int ShoeIndex();

// The area (x, y, width, height) of the table where the tray / shoe picture lies at the table size; empty where
// none is drawn.
QRect TrayPictureArea(int tableSize);
QRect ShoePictureArea(int tableSize);

// Moves a level picture by its shifts: x > 0 left, x < 0 right, y > 0 up, y < 0 down, one pixel per step, the
// uncovered edge keeping its pixels. Shifts are held inside the picture.
void ShiftLevelPicture(Picture& picture, int shiftX, int shiftY);

// Lays a held picture onto the table area through its picture mask and background mask, into the back buffer
// and onto the screen.
void LayPictureOntoTable(Picture& held, const Picture& pictureMask, const Picture& backgroundMask, const QRect& area);

}  // namespace dmbj
