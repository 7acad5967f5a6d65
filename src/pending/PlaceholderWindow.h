#pragma once
// A bare window of a given name, shown modally in place of a window that has not landed yet, so that the
// commands that open it (and the tests that answer it with a modal script) work unchanged when it lands.
#include <QString>

namespace dmbj {

void ShowPlaceholderWindow(const QString& formName);

}  // namespace dmbj
