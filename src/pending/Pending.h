#pragma once
// Temporary stand-ins for procedures whose owners have not landed them yet: one procedure per file in this
// folder. When the real one lands, delete the stand-in and include the owner's header instead.

namespace dmbj {

bool GetOption(int number);                // session: option flags
void SetOption(int number, bool value);    // session: option flags

}  // namespace dmbj
