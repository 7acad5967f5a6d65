/*
 * Loads a bare window, waits while it is shown modally, then unloads it unless that has already
 * happened.
 */
#include "pending/PlaceholderWindow.h"

#include "platform/Form.h"

namespace dmbj {

void ShowPlaceholderWindow(const QString& formName) {
    auto* form = new Form(formName);
    form->Load();
    form->Show(vbModal);
    if (!form->IsUnloaded()) form->Unload();
}

}  // namespace dmbj
