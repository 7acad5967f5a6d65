/*
 * Answers with an empty string whatever is asked, without reading a registry.
 */
#include "pending/Pending.h"

namespace dmbj {

QString ReadRegistryFolder(const QString&, const QString&) { return {}; }

}  // namespace dmbj
