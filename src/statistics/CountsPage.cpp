/*
 * Turns the stored integers of a playing strategy into the texts and button choices of the counts
 * page, and fills in missing starting counts per deck.
 */
#include "statistics/CountsPage.h"

#include <QLocale>
#include <algorithm>

#include "platform/Currency.h"

namespace dmbj {

bool CompleteStartingCounts(PlayStrategyRecord& r) {
    if (r.StartCountReady != 0) return false;
    r.StartCountReady = 1;
    for (int i = 0; i < 8; ++i) {
        // Widened to 64 bits before clamping, so the product cannot overflow. Base 0 and step -4
        // give -20 at i = 5, the count for six decks.
        const long long v = static_cast<long long>(r.StartCountBase) + static_cast<long long>(i) * r.StartCountStep;
        r.StartCountByDecks[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::clamp(v, -32768LL, 32767LL));
    }
    return true;
}

QString CountTagText(int tenths) {
    if (tenths == 10000) return QStringLiteral("*");
    return QLocale().toString(static_cast<float>(tenths) / 10.0f, 'g', QLocale::FloatingPointShortest);
}

QString InsuranceIndexText(int tenths) { return QString::number(RoundHalfEven(tenths / 10.0)); }

int InsuranceRuleButton(int code) {
    if (code == 9999) return 0;
    if (code == -9999) return 1;
    if (code == 9998) return 3;
    if (code < 9998) return 2;
    return -1;
}

bool InsuranceDecksShown(int code) { return code != -9999 && code < 9999; }

}  // namespace dmbj
