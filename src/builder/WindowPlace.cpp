// The table window around the built table: its size and picture, and its place on the screen.
#include "builder/WindowPlace.h"

#include "geometry/TableWindow.h"
#include "platform/Form.h"
#include "session/SharedUtilities.h"

namespace dmbj {

Form* LoadedTableWindow() { return TableWindow().Peek(); }

void StretchTableScreen() {
    // The window's client area takes the table's size and the table picture covers it.
    if (TableForm* form = TableWindow().Peek()) form->FitToTable();
}

void CenterTableWindow() {
    if (Form* form = LoadedTableWindow()) CenterForm(form);
}

}  // namespace dmbj
