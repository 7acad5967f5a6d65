#include "strategy/BetStrategy.h"

#include <QDir>

#include "presentation/StatusLine.h"
#include "session/ApplySettings.h"
#include "session/NamesFileCheck.h"
#include "session/PlayerFile.h"
#include "platform/Files.h"
#include "platform/WholeRecord.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

constexpr int LastCardOfParts = 415;
constexpr int Parts = 6;

// Why the record cannot be a betting strategy: a name that is not text, a bet code below zero or past what the
// codes can say (three hands of 1,000 units, after the six subtractions of the decoding), a first bet of more hands
// than a strategy plays. Empty for a record that can be one.
QString BetStrategyDamage(const BetStrategyRecord& r) {
    if (!IsRecordText(r.Raw.mid(12, 26))) return QStringLiteral("its name is not text");
    if (r.HandCount < 0) return QStringLiteral("it plays %1 hands").arg(r.HandCount);
    if (r.FirstBetOn == -1 && (r.FirstBetHands < 0 || r.FirstBetHands > 3 || r.FirstBetUnits < 0 || r.FirstBetUnits > 1000))
        return QStringLiteral("its first bet is %1 hands of %2 units").arg(r.FirstBetHands).arg(r.FirstBetUnits);
    for (const auto* ramp : {&r.Ramp1, &r.Ramp2})
        for (int row = 0; row < BetStrategyRecord::RampRows; ++row)
            for (int col = 1; col < BetStrategyRecord::RampColumns; ++col) {
                const int code = (*ramp)[static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col))];
                if (code < 0 || code > 7000) return QStringLiteral("its bet ramps hold %1, which is no bet").arg(code);
            }
    return QString();
}

enum class BetRead { Read, Missing, Failed };

BetRead ReadBetStrategyFrom(const QString& path, BetStrategyRecord& out, bool mayRepair, QString* failure) {
    out = DecodeRecord<BetStrategyRecord>(QByteArray());
    if (!FileExists(path)) return BetRead::Missing;
    RecordFile f;
    if (!f.Open(path, BetStrategyRecord::Size)) return BetRead::Missing;
    // A file cut short is not read: its missing bytes are not a blank strategy.
    QString damage = FirstRecordMissing(f, QStringLiteral("strategy"));
    if (damage.isEmpty()) {
        out = DecodeRecord<BetStrategyRecord>(f.Read(1));
        if (f.ReadFailed()) {
            *failure = QStringLiteral("The betting strategy file %1 could not be read: %2")
                           .arg(QDir::toNativeSeparators(path), f.LastError());
            return BetRead::Failed;
        }
        damage = BetStrategyDamage(out);
    }
    f.Close();
    if (damage.isEmpty()) return BetRead::Read;
    out = DecodeRecord<BetStrategyRecord>(QByteArray());
    if (!mayRepair) {
        *failure = QStringLiteral("The betting strategy file %1 is damaged: %2.").arg(QDir::toNativeSeparators(path), damage);
        return BetRead::Failed;
    }
    const DamagedFileRepair repair = RepairAndReportDamagedFile(
        QStringLiteral("betting strategy"), path, damage,
        QStringLiteral("No copy of it came with the program, so it is not used: the betting strategy in play stays "
                       "as it was."));
    failure->clear();  // told already
    if (repair.replaced) return ReadBetStrategyFrom(path, out, false, failure);
    if (repair.shipped.isEmpty()) return BetRead::Failed;
    return ReadBetStrategyFrom(repair.shipped, out, false, failure);
}

// Reads record 1 of betting-strategy file n. A missing file is not created. A damaged one is set aside and the
// copy that came with the program read in its place (the user told once); `failure` gets what is still to be told
// when nothing could be read.
BetRead ReadBetStrategy(int n, BetStrategyRecord& out, QString* failure) {
    failure->clear();
    const QString path = ResolvePath(BetStrategyFilePath(n));
    const QString instead = ShippedCopyReadFor(path);
    if (!instead.isEmpty()) return ReadBetStrategyFrom(instead, out, false, failure);
    return ReadBetStrategyFrom(path, out, true, failure);
}

void CopyRamps(const BetStrategyRecord& r, int firstRow) {
    for (int row = 0; row < BetStrategyRecord::RampRows; ++row)
        for (int col = 1; col < BetStrategyRecord::RampColumns; ++col) {
            const auto at = static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col));
            game.BetRamp[static_cast<std::size_t>(firstRow + row)][static_cast<std::size_t>(col)] = r.Ramp1[at];
            game.BetRamp2[static_cast<std::size_t>(firstRow + row)][static_cast<std::size_t>(col)] = r.Ramp2[at];
        }
}

void TakeFirstBetAndChoices(const BetStrategyRecord& r) {
    game.BetStratFirstBet = r.FirstBetOn == -1 ? r.FirstBetHands * 1000 + r.FirstBetUnits - 1000 : 0;
    for (int i = 0; i < 6; ++i)
        game.BetStratChoice[static_cast<std::size_t>(3 + i)] = r.ProgressionChoices[static_cast<std::size_t>(i)];
    game.BetStratChoice[1] = r.ProgressionChoices[6];
    game.BetStratChoice[2] = r.ProgressionChoices[7];
    game.BetStratBaseCount = r.BaseCount;
    game.BetStratEntryState = r.EntryStateFlag != 0 ? -1 : 1;
}

void TakeRules(const BetStrategyRecord& r, std::size_t part) {
    game.BetStratExitRule[part] = r.ExitRule;
    game.BetStratEntryRule[part] = r.EntryRule;
    game.BetStratExitLimit[part] = r.ExitLimit;
    game.BetStratEntryLimit[part] = r.EntryLimit;
}

}  // namespace

QString BetStrategyFilePath(int n) {
    return game.DataPath + QStringLiteral("sambet") + QString::number(n) + QStringLiteral(".dm");
}

void ForwardToMessageWindow(const QString& text) { ShowMessageWindow(text); }

bool LoadBettingStrategy() {
    QString failure;
    const int number = game.CurrentPlayer.BetStrategyNumber;
    BetStrategyRecord record;
    const BetRead read = ReadBetStrategy(number, record, &failure);
    if (read == BetRead::Missing) {
        ForwardToMessageWindow(QStringLiteral("The betting strategy file %1 could not be found.")
                                   .arg(QDir::toNativeSeparators(ResolvePath(BetStrategyFilePath(number)))));
        return false;
    }
    // The part files are read before anything changes, so that a damaged one refuses the whole load.
    std::array<BetStrategyRecord, Parts> parts{};
    BetRead partRead = BetRead::Read;
    if (read == BetRead::Read && record.ByDepth != 0) {
        for (std::size_t p = 0; p < Parts && partRead != BetRead::Failed; ++p)
            // A part's file that is missing reads as a blank strategy, as unused parts do.
            partRead = ReadBetStrategy(record.PartFiles[p], parts[p], &failure);
    }
    if (read == BetRead::Failed || partRead == BetRead::Failed) {
        if (!failure.isEmpty()) ForwardToMessageWindow(failure);
        return false;
    }
    game.CurrentBetStrategy = record;
    if (record.HandCount > 3) {
        ForwardToMessageWindow(QStringLiteral(
            "The betting strategy selected requires more hands than there are table spots available"));
        return false;
    }
    SavePlayerRecord();
    game.BetStratByRunningCount = record.ByRunningCount;
    game.BetStratByDepth = record.ByDepth;
    game.BetStratHasRules = 0;
    for (auto& row : game.BetRamp) row.fill(0);
    for (auto& row : game.BetRamp2) row.fill(0);

    if (game.BetStratByDepth == 0) {
        game.BetRampRows = BetStrategyRecord::RampRows;
        TakeRules(record, 0);
        game.BetStratHasRules = game.BetStratInPlay = (record.EntryRule > 0 || record.ExitRule > 0) ? -1 : 0;
        CopyRamps(record, 0);
        TakeFirstBetAndChoices(record);
    } else {
        game.BetRampRows = BetStrategyRecord::RampRows * Parts;
        for (std::size_t i = 0; i < Parts; ++i) {
            game.BetStratPartFile[i] = record.PartFiles[i];
            game.BetStratPartStart[i] = std::min<int>(record.PartStarts[i], LastCardOfParts);
        }
        game.BetStratRowShift.fill(0);
        game.BetStratPartByCards.fill(0);
        for (int k = 1; k < Parts; ++k) {
            const int start = game.BetStratPartStart[static_cast<std::size_t>(k)];
            if (start <= 0) continue;
            for (int card = start; card <= LastCardOfParts; ++card) {
                game.BetStratRowShift[static_cast<std::size_t>(card)] = static_cast<std::int16_t>(22 * k);
                game.BetStratPartByCards[static_cast<std::size_t>(card)] = static_cast<std::int16_t>(k);
            }
        }
        for (int p = 0; p < Parts; ++p) {
            const BetStrategyRecord& part = parts[static_cast<std::size_t>(p)];
            game.CurrentBetStrategy = part;
            CopyRamps(part, 22 * p);
            if (p == 0) TakeFirstBetAndChoices(part);
            TakeRules(part, static_cast<std::size_t>(p));
            if (part.EntryRule < 1 && part.ExitRule < 1)
                game.BetStratExitRule[static_cast<std::size_t>(p)] = 1;
            else
                game.BetStratHasRules = -1;
            game.BetStratInPlay = game.BetStratHasRules;
        }
    }

    // Empty cells repeat the bet to their left; an empty start of a row bets one unit.
    for (int row = 0; row < game.BetRampRows; ++row)
        for (auto* ramp : {&game.BetRamp, &game.BetRamp2}) {
            auto& cells = (*ramp)[static_cast<std::size_t>(row)];
            if (cells[0] == 0) cells[0] = 1;
            for (std::size_t col = 1; col < cells.size(); ++col)
                if (cells[col] == 0) cells[col] = cells[col - 1];
        }

    for (std::size_t i = 1; i <= 8; ++i)
        if (game.BetStratChoice[i] == 1) game.BetStratChoice[i] = -1;
    bool allThree = true;
    for (std::size_t i = 3; i <= 8; ++i) allThree = allThree && game.BetStratChoice[i] == 3;
    game.BetStratChoicesDiffer = allThree ? 0 : -1;
    // The window's caption names the betting strategy in force.
    SetTableCaption();
    return true;
}

}  // namespace dmbj
