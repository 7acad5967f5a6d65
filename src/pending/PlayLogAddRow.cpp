/*
 * Hands out the row numbers 1, 2, 3 and on while the program runs; the fields are not stored.
 */
#include "pending/Pending.h"

namespace dmbj {

int PlayLogAddRow(const QVariantMap& /*fields*/) {
    static int lastId = 0;
    return ++lastId;
}

}  // namespace dmbj
