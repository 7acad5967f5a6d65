#pragma once
// Placeholder: the full field layout is filled in with the record's own work.
#include <QByteArray>

#include "platform/RecordCodec.h"

namespace dmbj {

struct PlayStrategyRecord {
    static constexpr int Size = 14042;
    QByteArray Raw;  // the bytes the record was read from; reserved bytes go back unchanged

    template <class Self, class IO>
    static void Fields(Self& /*r*/, IO& /*io*/) {}
};

}  // namespace dmbj
