#pragma once
// A "ush" file: one record of 6,080 bytes; only the name is read here, every other byte goes back as it was read.
#include <QByteArray>
#include <QString>

#include "platform/RecordCodec.h"

namespace dmbj {

struct UshFileRecord {
    static constexpr int Size = 6080;
    QByteArray Raw;

    QString Name;  // 50 characters at 3880

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        // 0..3879: text, integers and one-character texts, kept as read
        io.Text(3880, 50, r.Name);
        // 3930..6079: integers and text, kept as read
    }
};

}  // namespace dmbj
