#include "session/ColorScheme.h"

#include "platform/Form.h"
#include "platform/PictureButton.h"

namespace dmbj {

void PickColorScheme() {}
void ApplyColorScheme(Form& window) { (void)window; }
void ToggleHelpBalloons(PictureButton& button) { (void)button; }

}  // namespace dmbj
