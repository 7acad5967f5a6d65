#pragma once
// The table window's painting, its resize with the black backdrop, and the release of the table graphics of a
// table that is never shown.

namespace dmbj {

class TableForm;

// Copies the back buffer to the table picture over the window's client area. While the menu band is shown (the
// picture shifted up) 23 more rows are copied, so that the bottom of the table stays visible. On a Heads-Up table
// or with a custom backdrop the backdrop picture `backpic` is copied into `destpic` as well.
void PaintTableWindow(TableForm& form);
// Minimised: the auto-deal timer stops and the backdrop goes; otherwise the backdrop is shown behind the table
// (unless the desktop is to show). In both cases the table picture goes back to the window's corner and takes the
// window's outer size.
void ResizeTableWindow(TableForm& form);
// Frees the pictures of the loaded table window (unless the table graphics are to be kept): the background
// slot, the card art, the picture buffers; hides the signs and error panels and narrows the table picture.
void ReleaseTableGraphics();

}  // namespace dmbj
