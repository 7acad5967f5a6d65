// Every record decoder: the bytes as a record of each type. A record written back unchanged gives the bytes it
// was read from, reserved bytes and text included (a short record with zeros added), so that a load and a save
// lose nothing.
#include "FuzzHarness.h"
#include "shared/records/BetStrategyRecord.h"
#include "shared/records/BonusRecord.h"
#include "shared/records/CasinoRecord.h"
#include "shared/records/ErrorTablesRecord.h"
#include "shared/records/OverUnderRecord.h"
#include "shared/records/PlayMaskRecord.h"
#include "shared/records/PlayStrategyRecord.h"
#include "shared/records/PlayerRecord.h"

using namespace dmbj;

namespace {

template <class R>
void RoundTrip(const QByteArray& bytes) {
    QByteArray expected = bytes.left(R::Size);
    expected.resize(R::Size, '\0');
    const R r = DecodeRecord<R>(bytes);
    DMBJ_FUZZ_CHECK(EncodeRecord(r) == expected);
    // A record made in memory from the fields alone (no bytes behind it) writes the same fields back.
    R fresh = r;
    fresh.Raw = QByteArray();
    DMBJ_FUZZ_CHECK(EncodeRecord(DecodeRecord<R>(EncodeRecord(fresh))) == EncodeRecord(fresh));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RoundTrip<NamesHeaderRecord>(bytes);
    RoundTrip<PlayerRecord>(bytes);
    RoundTrip<CasinoRecord>(bytes);
    RoundTrip<StataRecord>(bytes);
    RoundTrip<BonusRecord>(bytes);
    RoundTrip<BetStrategyRecord>(bytes);
    RoundTrip<ErrorTablesRecord>(bytes);
    RoundTrip<OverUnderRecord>(bytes);
    RoundTrip<PlayMaskRecord>(bytes);
    RoundTrip<PlayStrategyRecord>(bytes);
    return 0;
}
