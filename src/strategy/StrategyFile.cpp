/*
 * Turns a numbered strategy file into the tables the game plays by. A record is read and checked,
 * then Prepare picks the cells for the rules in force, replaces symbolic codes by numbers, mixes
 * in a reference strategy and applies the player's index limits, working in a private
 * PreparedStrategy. Apply then copies the result into the shared game state. Switch targets are
 * prepared during the same load and cached, so a switch needs an earlier full load. A single
 * edited cell can also be written back, into the layer a load would take it from.
 */
#include "strategy/StrategyFile.h"

#include <QDir>
#include <array>
#include <map>

#include "presentation/StatusLine.h"
#include "session/NamesFileCheck.h"
#include "session/SharedUtilities.h"
#include "platform/Currency.h"
#include "platform/Files.h"
#include "platform/WholeRecord.h"
#include "session/Options.h"
#include "shared/Codes.h"
#include "shared/GameState.h"
#include "statistics/CountsPage.h"

namespace dmbj {

using state::StrategyTable;

namespace {

// The strategy that supplies the cells a player's strategy variant does not keep for itself; it is
// read on each full load, before the player's own.
constexpr int ReferenceStrategyNumber = 5;
// A marker, not an amount: it lies far outside the real tags, which run from -1000 to 1000 tenths,
// so sums over tags must replace it first, as Prepare does with 5.
constexpr int ColourOnlyTag = 10000;

// The six working tables in StrategyTableKind order, with what else a load produces. A load prepares one of
// these completely before anything of the game state changes, so a failed load changes nothing.
struct PreparedStrategy {
    PlayStrategyRecord Record;
    std::array<StrategyTable, 6> Tables{};
    // Indexed by card value 1 to 10, in tenths of a point; element 0 is unused. The same holds for
    // CountTagsLow.
    std::array<std::int16_t, 11> CountTags{};
    std::array<std::int16_t, 11> CountTagsLow{};
    int TrueCountMethod = 0;
    // In tenths, or one of the special codes 9998 and 9999.
    int InsuranceIndex = 0;
    // Stays 1 unless the true-count method is 2, where Prepare computes it from the tags and the
    // number of decks.
    int CountStartOffset = 1;
    int CountKeyValue = 0;
};

// Working table kind of each table of the strategy file.
constexpr std::array<int, 6> KindOfFileTable = {
    static_cast<int>(StrategyTableKind::Split),      static_cast<int>(StrategyTableKind::HardHitStand),
    static_cast<int>(StrategyTableKind::SoftDouble), static_cast<int>(StrategyTableKind::HardDouble),
    static_cast<int>(StrategyTableKind::SoftHitStand), static_cast<int>(StrategyTableKind::Surrender)};

// State that outlives a single load: the two messages decide whether Fail still has something to
// show, and the cache serves later switches.
struct LoaderState {
    QString lastError;
    QString reportedError;  // the message the user has already been shown in a box of its own
    // Switch targets prepared with the strategy that names them: switching never reads a file mid-shoe.
    std::map<int, PreparedStrategy> switchCache;
};
LoaderState& Loader() {
    static LoaderState s;
    return s;
}

// Position i holds the text of cell code 1001 + i, so the order is fixed by the codes stored in
// strategy files. For example 1010 is the pivot, 1039 the QC entry and 1043 the first group.
// Inserting a line would shift the codes after it.
const std::array<const char*, 47> SpecialTexts = {
    "*A - Surrender 10,6 only",
    "*B - Surrender except for 8,7",
    "*C - 7,7 Hit < 0; else Hit < 13",
    "*D - Stand with 3 or more cards",
    "*E - <-6 Hit; >6 Double; else Double if not 6,2",
    "*F - 7,7 Hit < 1; else Hit < 15",
    "*G - 15; 7,7 Hit < 6 with 2-deck; Hit < 11 with shoe",
    "*H - Hit < 2 with shoe; else Hit < 0",
    "*I - Hit unless 7,7 vs. 10 and >= -6",
    "*J - Pivot",
    "*K - Pivot+2",
    "*L - Hit unless 7,7 vs. 10 and >= -1",
    "*M - If 9,5 then 6 else 5",
    "*N - If 7,7: 0 for 1 deck or 4 for 2 deck; else hit",
    "*O - Use Insurance Table",
    "*P - Use Negative of Insurance Table",
    "*VR - 21 + 3 * remaining decks",
    "*VP - 21 - 7 * remaining decks",
    "*Q - Hit 10,2",
    "*R - Don't Double 2,9 and 3,8",
    "*S3 - Stand, except hit with 3 or more cards",
    "*S4 - Stand, except hit with 4 or more cards",
    "*S5 - Stand, except hit with 5 or more cards",
    "*S6 - Stand, except hit with 6 or more cards",
    "*D3 - Double, except hit with 3 or more cards",
    "*D4 - Double, except hit with 4 or more cards",
    "*D5 - Double, except hit with 5 or more cards",
    "*D6 - Double, except hit with 6 or more cards",
    "*R3 - Surrender, except hit with 3 or more cards",
    "*R3* - Stand with 3 or 4 cards and hit with 5 cards",
    "*R4 - Surrender, except hit with 4 or more cards",
    "*Rh - Surrender on first two cards, otherwise hit",
    "*S4* - Hit with 4 or more cards or any 678 possible",
    "*S5* - Hit with 5 or more cards or any 678 possible",
    "*S5' - Hit with 5 or more cards or suited 678 possible",
    "*S5\" - Hit with 5 or more cards or spaded 678 possible",
    "*S6\" - Hit with 6 or more cards or spaded 678 possible",
    "*P$ - Split, except hit when two sevens are suited",
    "*QC - for 1, 2, 4, 6 & 8 decks - 2, 0, -3, -6 & -10",
    "*KC - Key Count",
    "*SC - Starting Count",
    "*RP - Real Pivot",
    "*G1 - Group I",
    "*G2 - Group II",
    "*G3 - Group III",
    "*G4 - Group IV",
    "*G5 - Group V",
};

// -1 has all bits set, so ANDing it with a stored flag gives that flag back, whether the file
// marks yes as -1 or as 1.
int Flag(bool b) { return b ? -1 : 0; }

// Decks as an index of the by-decks arrays of the record (1..8).
std::size_t DeckSlot() {
    // The deck count is clamped before it becomes an index, so 0 decks reads the one-deck entry
    // and 10 decks the eight-deck entry.
    int d = game.CurrentPlayer.Decks;
    if (d < 1) d = 1;
    if (d > 8) d = 8;
    return static_cast<std::size_t>(d - 1);
}

// The threshold is stored one below the last deck count of the lower group: with a threshold of 1,
// two decks still use the base cells and three decks count as more.
bool MoreDecks(const PlayStrategyRecord& r) { return game.CurrentPlayer.Decks > r.DeckThreshold + 1; }

// The rule variant whose cells become the base of the working tables.
int BaseVariant(const PlayStrategyRecord& r) {
    const int more = Flag(MoreDecks(r)), h17 = Flag(GetOption(OptDealerHitsSoft17));
    const auto& f = r.VariantFlags;
    // The combined variant is tested first, because either single test below would also succeed
    // when both rules and both flags are on.
    if ((h17 & more & f[1] & f[2]) != 0) return RuleVariant::MoreDecksHitsSoft17;
    if ((more & f[1]) != 0) return RuleVariant::MoreDecks;
    if ((h17 & f[2]) != 0) return RuleVariant::HitsSoft17;
    return RuleVariant::Base;
}

// Expects the record the cells are chosen for, since the deck threshold and the flag for more
// decks can differ between strategies.
int DoubleAfterSplitVariant(const PlayStrategyRecord& selected) {
    return (Flag(MoreDecks(selected)) & selected.VariantFlags[1]) != 0 ? RuleVariant::DoubleAfterSplitMoreDecks
                                                                       : RuleVariant::DoubleAfterSplit;
}
bool DoubleAfterSplitApplies(const PlayStrategyRecord& r) {
    return (Flag(GetOption(OptDoubleAfterSplit)) & r.VariantFlags[0]) != 0;
}
bool NoHoleCardApplies(const PlayStrategyRecord& r) {
    return (Flag(GetOption(OptNoHoleCard)) & r.VariantFlags[3]) != 0;
}

// Lays the cells of a variant over the working tables, skipping empty cells (and, with a mask, marked ones).
void Overlay(std::array<StrategyTable, 6>& tables, const PlayStrategyRecord& r, int variant,
             const PlayMaskRecord* unmarkedOnly = nullptr) {
    // The file's table order differs from the working order, so the outer loop runs over file
    // tables and translates each to its kind for writing and for the mask.
    for (int t = 0; t < 6; ++t) {
        const int kind = KindOfFileTable[static_cast<std::size_t>(t)];
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                const std::int16_t v = r.Cell(variant, t, row, col);
                // An empty cell means the variant has nothing to say here, so the value of the
                // layer below stays.
                if (v == StrategyCell::Empty) continue;
                // A mask value of -1 marks a cell the player's own strategy keeps, so the overlay
                // must not replace it.
                if (unmarkedOnly && unmarkedOnly->Cells[static_cast<std::size_t>(
                                        PlayMaskRecord::CellIndex(row, col, kind))] == -1)
                    continue;
                tables[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = v;
            }
    }
}

// Unlike Overlay this copies empty cells too, so it must come first: it fills the whole set of
// tables that the overlays then change.
void CopyVariant(std::array<StrategyTable, 6>& tables, const PlayStrategyRecord& r, int variant) {
    for (int t = 0; t < 6; ++t) {
        const auto kind = static_cast<std::size_t>(KindOfFileTable[static_cast<std::size_t>(t)]);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                tables[kind][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = r.Cell(variant, t, row, col);
    }
}

// Gives the reference record the rule treatment inside itself: the chosen variant and the overlays land in
// its variant 0.
void PrepareReference(PlayStrategyRecord& ref) {
    // The layers are built in separate tables and written back at the end, because the base may be
    // variant 0 itself. The other variants of the record stay as read, and Prepare still overlays
    // from them later.
    std::array<StrategyTable, 6> tables{};
    CopyVariant(tables, ref, BaseVariant(ref));
    if (DoubleAfterSplitApplies(ref)) Overlay(tables, ref, DoubleAfterSplitVariant(ref));
    if (NoHoleCardApplies(ref)) Overlay(tables, ref, RuleVariant::NoHoleCard);
    for (int t = 0; t < 6; ++t) {
        const auto kind = static_cast<std::size_t>(KindOfFileTable[static_cast<std::size_t>(t)]);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                ref.Cell(0, t, row, col) = tables[kind][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
}

// Gives the treated cell only after PrepareReference has run, since it reads variant 0. The loop
// turns a working kind back into the file's table position.
std::int16_t ReferenceCell(const PlayStrategyRecord& ref, int kind, int row, int col) {
    for (int t = 0; t < 6; ++t)
        if (KindOfFileTable[static_cast<std::size_t>(t)] == kind) return ref.Cell(0, t, row, col);
    return 0;
}

// The cell is passed by reference, so a callback changes the table in place.
template <class F>
void ForEachCell(std::array<StrategyTable, 6>& tables, F f) {
    for (int kind = 0; kind < 6; ++kind)
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                f(kind, row, col, tables[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

// Accepts ordinary indices and codes, the separate band of reversed indices from -31999 to -31001,
// and the three named markers. -31000 belongs to neither band.
bool IsStrategyCell(int v) {
    return (v >= -30999 && v <= 30999) || (v >= -31999 && v <= -31001) || v == StrategyCell::Never ||
           v == StrategyCell::Always || v == StrategyCell::Empty;
}

// Expects a tag already converted to tenths; 1000 tenths is 100 points.
bool IsCountTag(int tenths) { return (tenths >= -1000 && tenths <= 1000) || tenths == ColourOnlyTag; }

bool IsFlag(int v) { return v == 0 || v == -1 || v == 1; }

// Why the record cannot be a playing strategy: a name that is not text, or a value that none of its field's
// meanings allows. Empty for a record that can be one. Edits of the tables window stay inside these ranges.
QString PlayStrategyDamage(const PlayStrategyRecord& stored) {
    if (!IsRecordText(stored.Raw.left(30))) return QStringLiteral("its name is not text");
    // The version is checked before the conversion below, which would otherwise treat a negative
    // version as an old record and convert it.
    if (stored.Version < 0 || stored.Version > 3)
        return QStringLiteral("its record version, %1, is none this program knows").arg(stored.Version);
    // The limits below are those of the current format, so an old record is judged on a converted
    // copy; the caller's record stays as stored. An old tag of 5000 saturates to 32767 in the
    // conversion and is then refused.
    PlayStrategyRecord r = stored;
    MigrateStrategyRecord(r);
    if (r.TrueCountMethod < 0 || r.TrueCountMethod > 3)
        return QStringLiteral("its true-count method, %1, is none this program knows").arg(r.TrueCountMethod);
    for (std::size_t i = 0; i < 4; ++i)
        if (!IsFlag(r.VariantFlags[i])) return QStringLiteral("its rule-variant marks are not yes-or-no values");
    for (std::size_t v = 1; v <= 10; ++v) {
        if (!IsCountTag(r.CountTags[v]))
            return QStringLiteral("its count tag for card value %1 is %2 tenths, more than any count gives a card")
                .arg(v)
                .arg(r.CountTags[v]);
        // Red tags are checked only when the record uses them, so leftover values in an unused
        // field do not condemn a file.
        if (r.UsesRedTags != 0 && !IsCountTag(r.RedTags[v]))
            return QStringLiteral("its count tag of the red cards of value %1 is %2 tenths, more than any count "
                                  "gives a card")
                .arg(v)
                .arg(r.RedTags[v]);
    }
    for (int v = 0; v <= RuleVariant::NoHoleCard; ++v)
        for (int t = 0; t < 6; ++t)
            for (int row = 0; row < 10; ++row)
                for (int col = 0; col < 10; ++col)
                    if (!IsStrategyCell(r.Cell(v, t, row, col)))
                        return QStringLiteral("its tables hold %1, which is no entry of a strategy table")
                            .arg(r.Cell(v, t, row, col));
    for (std::int16_t g : r.GroupIndices)
        if (!IsStrategyCell(g)) return QStringLiteral("its group indices hold %1, which is no index").arg(g);
    // The switch points matter only with switching on. 0 and 9999 pass because they mark unused
    // entries, which LoadStrategyFile skips.
    if (r.SwitchOn != 0)
        for (std::size_t i = 0; i < 6; ++i)
            if (r.SwitchPoints[i] < 0 || r.SwitchPoints[i] > 9999)
                return QStringLiteral("its strategy switch table starts an entry at card %1").arg(r.SwitchPoints[i]);
    return QString();
}

bool ReadStrategyFrom(int number, const QString& path, PlayStrategyRecord& out, bool migrate, bool mayRepair);

bool ReadStrategyRecord(int number, PlayStrategyRecord& out, bool migrate, bool mayRepair = true) {
    const QString named = PlayStrategyFilePath(number);
    // Only a negative number can give an empty path, when the folder of the other installation is
    // not set.
    if (named.isEmpty()) {
        Loader().lastError =
            QStringLiteral("Playing strategy %1 belongs to another installation, and no folder is set for it.").arg(number);
        return false;
    }
    const QString path = ResolvePath(named);
    const QString instead = ShippedCopyReadFor(path);
    // The copy read in place of a damaged file is neither converted on disk nor repaired, so both
    // permissions are withdrawn.
    if (!instead.isEmpty()) return ReadStrategyFrom(number, instead, out, false, false);
    // A file of another installation is only read: it is that installation's to mend.
    return ReadStrategyFrom(number, path, out, migrate, mayRepair && number >= 0);
}

// Reads record 1 of the strategy file at `path`. A damaged file (cut short, or bytes no strategy can hold) is
// never read as a strategy nor written back: with `mayRepair` it is set aside, the user is told once, and the
// copy that came with the program is read in its place.
bool ReadStrategyFrom(int number, const QString& path, PlayStrategyRecord& out, bool migrate, bool mayRepair) {
    if (!FileExists(path)) {
        Loader().lastError = QStringLiteral("The playing strategy file %1 could not be found.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The record size is passed so that the file is addressed in whole records; this code uses
    // record 1 alone.
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::Size)) {
        Loader().lastError = QStringLiteral("The playing strategy file %1 could not be opened: %2")
                                 .arg(QDir::toNativeSeparators(path), file.LastError());
        return false;
    }
    // A file cut short is not read: its missing bytes would read as zeros, and the conversion would write them
    // back as a whole record.
    QString damage = FirstRecordMissing(file, QStringLiteral("strategy"));
    // Decoding waits until the record is known to be complete, and a failed read returns before
    // the contents are judged, so a read error is not taken for damage and does not start a
    // repair.
    if (damage.isEmpty()) {
        out = DecodeRecord<PlayStrategyRecord>(file.Read(1));
        if (file.ReadFailed()) {
            Loader().lastError = QStringLiteral("The playing strategy file %1 could not be read: %2")
                                     .arg(QDir::toNativeSeparators(path), file.LastError());
            return false;
        }
        damage = PlayStrategyDamage(out);
    }
    if (damage.isEmpty()) {
        // A file whose record needed no conversion is left untouched; a converted one is written back.
        if (migrate && MigrateStrategyRecord(out)) file.Write(1, EncodeRecord(out));
        file.Close();
        return true;
    }
    // The handle is released before the repair, which has to set this very file aside.
    file.Close();
    if (!mayRepair) {
        Loader().lastError = QStringLiteral("The playing strategy file %1 is damaged: %2.")
                                 .arg(QDir::toNativeSeparators(path), damage);
        return false;
    }
    QString message;
    const DamagedFileRepair repair = RepairAndReportDamagedFile(
        QStringLiteral("playing strategy"), path, damage,
        QStringLiteral("No copy of it came with the program, so it is not used: the strategy in play stays as it "
                       "was."),
        &message);
    Loader().lastError = message;
    // With both messages equal, Fail stays silent if the load ends here. If the second read below
    // fails for another reason, lastError changes and Fail shows the new message.
    Loader().reportedError = message;
    // The new file is read with repair switched off, so this recursion cannot go round again if
    // that file is damaged as well.
    if (repair.replaced) return ReadStrategyFrom(number, path, out, migrate, false);
    // Nothing was put in place of the damaged file and there is no copy to read, so the load fails
    // and the strategy in play stays.
    if (repair.shipped.isEmpty()) return false;
    return ReadStrategyFrom(number, repair.shipped, out, false, false);
}

// Record fields and cells are 16 bits wide. Limiting keeps the sign of a large result: 40000
// becomes 32767, where a plain conversion would wrap to -25536.
int Saturate16(long long v) {
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return static_cast<int>(v);
}

// Everything of one load (steps of the rule variant, pivots, groups, mixing, clamps) into `out`.
bool Prepare(int number, bool second, bool switching, const PlayStrategyRecord& referenceRaw, PreparedStrategy& out) {
    int variantCode = game.CurrentPlayer.StrategyVariant;
    bool keepSurrender = false;
    // Codes above 50 carry an offset of 100 that also asks to keep surrender cells: 101 becomes
    // variant 1 with surrender and 102 becomes variant 2 with surrender.
    if (variantCode > 50) {
        variantCode -= 100;
        keepSurrender = true;
    }
    // PrepareReference changes its argument, and LoadStrategyFile passes the same raw reference
    // for each switch target, so the work is done on a copy.
    PlayStrategyRecord reference = referenceRaw;
    PlayStrategyRecord& r = out.Record;
    if (!ReadStrategyRecord(number, r, true)) return false;
    // The starting counts by decks are complete from the load on: each new shoe's running count starts there.
    CompleteStartingCounts(r);

    for (std::size_t v = 1; v <= 10; ++v) {
        out.CountTags[v] = r.CountTags[v];
        // Without red tags both arrays get the same values, so code that reads the two need not
        // ask whether the strategy tells colours apart.
        out.CountTagsLow[v] = r.UsesRedTags != 0 ? r.RedTags[v] : r.CountTags[v];
    }
    out.TrueCountMethod = r.TrueCountMethod;
    const int code = r.InsuranceCode;
    // The three codes are passed on as they are; -9999 is replaced further down, once
    // CountStartOffset is known. Other strategies take the index for the number of decks.
    out.InsuranceIndex = (code == 9998 || code == 9999 || code == -9999) ? code : r.InsuranceByDecks[DeckSlot()];

    auto& tables = out.Tables;
    // Each later layer wins over the earlier ones. StoreStrategyCell looks for its target in the
    // same order, so a change here must be made there too.
    CopyVariant(tables, r, BaseVariant(r));
    if (DoubleAfterSplitApplies(r)) Overlay(tables, r, DoubleAfterSplitVariant(r));
    if (NoHoleCardApplies(r)) Overlay(tables, r, RuleVariant::NoHoleCard);

    PrepareReference(reference);

    const int decks = game.CurrentPlayer.Decks;
    out.CountStartOffset = 1;
    out.CountKeyValue = 0;
    if (out.TrueCountMethod == 2) {
        // Adds both tag arrays for values 1 to 9, so that halving the sum gives the average over
        // the colours. A colour-only tag counts 5 tenths in each array, which averages to half a
        // point.
        long long s = 0;
        for (std::size_t v = 1; v <= 9; ++v) {
            s += out.CountTags[v] == ColourOnlyTag ? 5 : out.CountTags[v];
            s += out.CountTagsLow[v] == ColourOnlyTag ? 5 : out.CountTagsLow[v];
        }
        // Value 10 is weighted by 4, then all is multiplied by four suits and the decks and
        // divided by 10 to get points. With tags of 10 for values 2 to 7, 0 for 8 and 9, and -10
        // for 1 and 10, s is 100 and h is 50. Six decks then give (-40 + 50) * 4 * 6 / 10 = 24.
        const long long h = RoundHalfEven(static_cast<double>(s) / 2.0);
        out.CountStartOffset =
            Saturate16(RoundHalfEven(static_cast<double>((out.CountTags[10] * 4LL + h) * 4LL * decks) / 10.0));
        // Relies on the starting counts completed above. A starting count of -20 with an offset of
        // 24 gives 4.
        out.CountKeyValue = Saturate16(static_cast<long long>(r.StartCountByDecks[DeckSlot()]) + out.CountStartOffset);
        const double insurance = r.InsuranceByDecks[DeckSlot()] / 10.0;
        // These codes stand for values that depend on the count, so they are settled here, before
        // the player's limits. An insurance index of 30 tenths turns 1015 into 3 and 1016 into -3,
        // or into -2 in the hard hit-or-stand table. With another count method the codes stay in
        // the cells.
        ForEachCell(tables, [&](int kind, int, int, std::int16_t& cell) {
            switch (cell) {
                case 1015: cell = static_cast<std::int16_t>(RoundHalfEven(insurance)); break;
                case 1016:
                    cell = static_cast<std::int16_t>(RoundHalfEven(
                        kind == static_cast<int>(StrategyTableKind::HardHitStand) ? -insurance + 1.0 : -insurance));
                    break;
                case 1010: cell = static_cast<std::int16_t>(out.CountStartOffset); break;
                case 1042: cell = static_cast<std::int16_t>(out.CountKeyValue); break;
                case 1011: cell = static_cast<std::int16_t>(Saturate16(out.CountStartOffset + 2LL)); break;
                default: break;
            }
        });
    }
    // GroupIndices holds eight deck entries for each of five groups in turn: code 1045 with four
    // decks reads element 3 + 8 * 2 = 19. A group entry may itself be 1039, which the last pass of
    // this method still resolves.
    ForEachCell(tables, [&](int, int, int, std::int16_t& cell) {
        if (cell >= 1043 && cell <= 1047)
            cell = r.GroupIndices[DeckSlot() + 8 * static_cast<std::size_t>(cell - 1043)];
    });
    // The index is in tenths while the offset is in points, hence the factor 10. An offset of 24
    // gives 260 with six decks and 240 with two.
    if (r.InsuranceCode == -9999) out.InsuranceIndex = 10 * out.CountStartOffset + (decks > 2 ? 20 : 0);

    // The second strategy keeps its own cells throughout; the mixing with the reference applies to
    // the main strategy and its switch targets.
    if (!second) {
        if (variantCode == 1 || variantCode == 2) {
            auto keep = [&](int kind, int row, int col) {
                using K = StrategyTableKind;
                // Row r of this table is the hard total 17 - r, so the kept rows 1, 2, 4 and 5 are
                // 16, 15, 13 and 12.
                if (kind == static_cast<int>(K::HardHitStand))
                    return (row == 1 && (col == 7 || col == 8)) || (row == 2 && col == 8) ||
                           (row == 4 && (col == 0 || col == 1)) || (row == 5 && col <= 4);
                // Here row r is the total 11 - r, so the kept cells belong to 11, 10 and 9.
                if (kind == static_cast<int>(K::HardDouble))
                    return (row == 0 && col == 9) || (row == 1 && (col == 8 || col == 9)) ||
                           (row == 2 && (col == 0 || col == 5));
                // The two split cells are the only difference between variants 1 and 2.
                if (kind == static_cast<int>(K::Split)) return variantCode == 1 && row == 1 && (col == 3 || col == 4);
                if (kind == static_cast<int>(K::Surrender))
                    return keepSurrender && ((row == 2 && col >= 7) || (row == 3 && col == 8));
                // The two soft tables have no kept cells, so they come wholly from the reference.
                return false;
            };
            ForEachCell(tables, [&](int kind, int row, int col, std::int16_t& cell) {
                if (!keep(kind, row, col)) cell = ReferenceCell(reference, kind, row, col);
            });
        } else if (variantCode == -1) {
            // In this variant the player's mask, not a fixed list, decides cell by cell what comes
            // from the strategy itself.
            const auto& mask = game.PlayMaskA;
            ForEachCell(tables, [&](int kind, int row, int col, std::int16_t& cell) {
                if (mask.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(row, col, kind))] != -1)
                    cell = ReferenceCell(reference, kind, row, col);
            });
            if (DoubleAfterSplitApplies(r)) Overlay(tables, reference, DoubleAfterSplitVariant(r), &mask);
            if (NoHoleCardApplies(reference)) Overlay(tables, reference, RuleVariant::NoHoleCard, &mask);
        }
    }

    const PlayerRecord& player = game.CurrentPlayer;
    // 99 and -99 mean no limit. The pass comes after the mixing, so the limits also hold for cells
    // taken from the reference.
    if (player.IndexLimit < 99 || player.AlwaysIndex > -99)
        ForEachCell(tables, [](int, int, int, std::int16_t& cell) { cell = ClampIndexToStrategyRange(cell); });
    // Runs after the limits, so the index that replaces 1039 is not cut by them: with eight decks
    // it stays -10 even if AlwaysIndex is -5.
    ForEachCell(tables, [](int, int, int, std::int16_t& cell) { cell = ResolveDeckDependentIndex(cell); });

    if (!switching) {
        r.Name = r.Name.trimmed();
    }
    return true;
}

// Expects a completely prepared strategy and has no way to fail, so the tables, tags and insurance
// index in the game state come from the same load. The list of switch points is not touched, so it
// survives a switch.
void Apply(const PreparedStrategy& p, bool switching) {
    game.CurrentPlayStrategy = p.Record;
    using K = StrategyTableKind;
    game.HardStandTable = p.Tables[static_cast<std::size_t>(K::HardHitStand)];
    game.HardDoubleTable = p.Tables[static_cast<std::size_t>(K::HardDouble)];
    game.SoftDoubleTable = p.Tables[static_cast<std::size_t>(K::SoftDouble)];
    game.PairSplitTable = p.Tables[static_cast<std::size_t>(K::Split)];
    game.SoftStandTable = p.Tables[static_cast<std::size_t>(K::SoftHitStand)];
    game.SurrenderTable = p.Tables[static_cast<std::size_t>(K::Surrender)];
    game.CountTags = p.CountTags;
    game.CountTagsLow = p.CountTagsLow;
    game.TrueCountMethod = p.TrueCountMethod;
    game.InsuranceIndex = p.InsuranceIndex;
    game.CountStartOffset = p.CountStartOffset;
    game.CountKeyValue = p.CountKeyValue;
    // After a switch the name shown stays that of the strategy the player chose.
    if (!switching) game.StrategyName = p.Record.Name;
    game.PlayStrategyLoaded = true;
}

// Tells the user why a load failed, unless a box of its own has said it already.
bool Fail() {
    // Messages that RepairAndReportDamagedFile has put on screen are stored in both fields, and
    // this comparison keeps them from appearing twice.
    if (Loader().lastError != Loader().reportedError) ShowMessageWindow(Loader().lastError);
    return false;
}

}  // namespace

// Negative numbers name a strategy of another installation: -12 gives USp12.dat in its folder. The
// file name is appended without a separator, so both that folder and DataPath must end with one.
QString PlayStrategyFilePath(int n) {
    if (n < 0) {
        // No usable folder: no path (the open then fails) rather than a file of the current folder.
        const QString folder = ReadRegistryFolder(RegistryRoot::LocalMachine, QStringLiteral("Software\\Halvex"),
                                                  QStringLiteral("Loc"));
        if (folder.isEmpty()) return QString();
        // The number is widened before the minus sign because the lowest int has no positive
        // counterpart.
        return folder + QStringLiteral("USp") + QString::number(-static_cast<long long>(n)) + QStringLiteral(".dat");
    }
    return game.DataPath + QStringLiteral("USp") + QString::number(n) + QStringLiteral(".dat");
}

QString SpecialCodeText(int code) {
    // Ordinary indices and unknown codes give an empty text, which also keeps the table access in
    // range.
    if (code < 1001 || code > 1047) return {};
    return QString::fromLatin1(SpecialTexts[static_cast<std::size_t>(code - 1001)]);
}

QString LastStrategyLoadError() { return Loader().lastError; }

// Brings an old record to version 3 in memory and reports whether anything changed; writing it
// back is the caller's decision. The steps must run from the oldest version up. A second call
// changes nothing.
bool MigrateStrategyRecord(PlayStrategyRecord& r) {
    bool changed = false;
    if (r.Version < 2) {
        r.Version = 2;
        // Before version 2 tags were whole points, so 1 becomes 10 tenths.
        for (std::size_t v = 1; v <= 10; ++v) r.CountTags[v] = static_cast<std::int16_t>(Saturate16(r.CountTags[v] * 10LL));
        changed = true;
    }
    // Runs for each version and after the scaling above, so an old tag of 100 first becomes 1000
    // and then the colour-only marker. The marker itself is not 1000 and is left alone on the next
    // load.
    for (std::size_t v = 1; v <= 10; ++v)
        if (r.CountTags[v] == 1000) {
            r.CountTags[v] = ColourOnlyTag;
            changed = true;
        }
    if (r.Version < 3) {
        r.Version = 3;
        // Older records have one insurance value for a single deck and one for more decks; they
        // are spread over the eight deck entries.
        r.InsuranceByDecks[0] = r.InsuranceCode;
        for (std::size_t d = 1; d < 8; ++d) r.InsuranceByDecks[d] = r.InsuranceMultiDeck;
        changed = true;
    }
    return changed;
}

// Removes indices the player does not use. With an IndexLimit of 10 and an AlwaysIndex of -5, 12
// becomes Never and -7 becomes Always, while 8 stays.
std::int16_t ClampIndexToStrategyRange(std::int16_t x) {
    const int max = game.CurrentPlayer.IndexLimit, min = game.CurrentPlayer.AlwaysIndex;
    if (x == StrategyCell::Empty) return x;
    // Reversed indices must be handled before the comparison with min, which would turn them into
    // Always because their stored values are so low. Here the distance from zero decides, on both
    // sides.
    if (x >= -31999 && x <= -31001) {
        const int index = x - StrategyCell::ReverseIndexOffset;
        return (index < 0 ? -index : index) <= max ? x : StrategyCell::Always;
    }
    // The upper bound of 1000 spares the special codes, which are not indices and would otherwise
    // become Never.
    if (x > max && x < 1000) return StrategyCell::Never;
    if (x < min) return StrategyCell::Always;
    return x;
}

std::int16_t ResolveDeckDependentIndex(std::int16_t x) {
    // Ordered by decks from 1 to 8, so six decks give -6; with a deck count outside that range the
    // code stays in the cell.
    static constexpr std::array<std::int16_t, 8> ByDecks = {2, 0, -2, -3, -5, -6, -8, -10};
    const int decks = game.CurrentPlayer.Decks;
    if (x == 1039 && decks >= 1 && decks <= 8) return ByDecks[static_cast<std::size_t>(decks - 1)];
    return x;
}

QString ConvertIntegerToText(int n) { return QString::number(n); }

bool LoadStrategyFile() {
    LoaderState& loader = Loader();
    const bool switching = game.LoadingSwitchStrategy;
    const bool second = game.LoadingSecondStrategy;
    if (switching) {
        // A switch takes its tables from the cache alone. If the target could not be prepared, the
        // strategy in play simply continues.
        auto it = loader.switchCache.find(game.SwitchedStrategy);
        if (it == loader.switchCache.end()) return false;  // reported when the naming strategy was loaded
        Apply(it->second, true);
        return true;
    }

    PlayStrategyRecord reference;
    // Read without conversion, which is enough here: the conversion touches only the version,
    // count tags and insurance values, and the reference supplies only cells, flags and its deck
    // threshold.
    if (!ReadStrategyRecord(ReferenceStrategyNumber, reference, false)) return Fail();
    PreparedStrategy prepared;
    // Both reads and the whole preparation are done before the first assignment to the game state,
    // so returning here leaves the old strategy in play.
    if (!Prepare(game.CurrentPlayer.PlayStrategyNumber, second, false, reference, prepared)) return Fail();

    const PlayStrategyRecord& r = prepared.Record;
    game.StrategySwitching = r.SwitchOn != 0;
    // Cached targets were prepared for the previous decks, options and player settings, so they
    // are dropped on each full load.
    loader.switchCache.clear();
    if (game.StrategySwitching) {
        for (std::size_t i = 0; i < 6; ++i) {
            const int point = r.SwitchPoints[i];
            // An unused entry gets card 9999 whichever way the file marks it. This includes a
            // first entry of 0.
            if (point == 0 || point == 9999) {
                game.StrategySwitchCards[i] = 9999;
                continue;
            }
            game.StrategySwitchTo[i] = r.SwitchStrategies[i];
            // The first used entry starts with the shoe whatever its stored point: a point of 20
            // in entry 0 becomes 0, while in entry 1 it stays 20.
            game.StrategySwitchCards[i] = i == 0 ? 0 : point;
            const int target = r.SwitchStrategies[i];
            // Several entries may name the same target; one prepared copy serves them all.
            if (loader.switchCache.count(target)) continue;
            PreparedStrategy switched;
            if (target == game.CurrentPlayer.PlayStrategyNumber) {
                switched = prepared;
            } else if (!Prepare(target, second, true, reference, switched)) {
                // A target that fails does not fail the load: the user is told, it stays out of
                // the cache, and the main strategy is still applied below.
                Fail();
                continue;
            }
            loader.switchCache.emplace(target, switched);
        }
    }
    game.SwitchedStrategy = -100;
    Apply(prepared, false);
    // Also forgets the error of a failed switch target, so after a successful load the text is
    // empty.
    loader.lastError.clear();
    return true;
}

// Loads the second strategy first, because it passes through the same working tables as the main
// one and its cells must be copied to the lookup tables before the main load overwrites them.
bool LoadPlayingStrategies() {
    PlayerRecord& player = game.CurrentPlayer;
    bool ok = true;
    if (player.SecondStrategyNumber != 0) {
        // The number is about to be narrowed to 16 bits. 40000 would wrap to -25536 and so name a
        // file of another installation.
        if (player.SecondStrategyNumber < -32768 || player.SecondStrategyNumber > 32767) {
            Loader().lastError = QStringLiteral("The second playing strategy number %1 is out of range.")
                                     .arg(player.SecondStrategyNumber);
            ok = Fail();
        } else {
            // The loader takes its number from the player record, so the second number is put
            // there for the call and the player's own is restored whether the load worked or not.
            const auto saved = player.PlayStrategyNumber;
            player.PlayStrategyNumber = static_cast<std::int16_t>(player.SecondStrategyNumber);
            game.LoadingSecondStrategy = true;
            const bool loaded = LoadStrategyFile();
            game.LoadingSecondStrategy = false;
            if (loaded) BuildSecondStrategyTables();
            player.PlayStrategyNumber = saved;
            ok = loaded;
        }
    }
    // The call stands before ok so that the main strategy is loaded even when the second one
    // failed.
    return LoadStrategyFile() && ok;
}

// Reads the tables and the record currently in the game state, so it must run right after the
// second strategy was loaded.
void BuildSecondStrategyTables() {
    const auto& flags = game.CurrentPlayStrategy.CardValueFlags;
    // The flags are counted from 0 and the tags from 1, hence the shift by one.
    for (std::size_t v = 1; v <= 10; ++v)
        if (flags[v - 1] != 0) game.SecondCountTags[v] = 1;
    for (int b = 0; b < 10; ++b) {
        // Block 0 takes the last table column and blocks 1 to 9 take columns 0 to 8. Each block
        // has 30 slots: block 4 with hard total 16 reads row 1, column 3 into slot 4 * 30 + 16 =
        // 136.
        const auto col = static_cast<std::size_t>(b == 0 ? 9 : b - 1);
        auto at = [b](int p) { return static_cast<std::size_t>(b * 30 + p); };
        for (int row = 0; row <= 9; ++row)
            game.HardStandLookup[at(17 - row)] = game.HardStandTable[static_cast<std::size_t>(row)][col];
        for (int row = 0; row <= 6; ++row)
            game.HardDoubleLookup[at(11 - row)] = game.HardDoubleTable[static_cast<std::size_t>(row)][col];
        for (int row = 0; row <= 7; ++row)
            game.SoftDoubleLookup[at(10 - row)] = game.SoftDoubleTable[static_cast<std::size_t>(row)][col];
        for (int row = 1; row <= 8; ++row)
            game.SoftStandLookup[at(10 - row)] = game.SoftStandTable[static_cast<std::size_t>(row)][col];
        // Row 0 goes to slot 1, and rows 1 to 9 go to slots 10 down to 2.
        for (int row = 0; row <= 9; ++row)
            game.PairSplitLookup[at(row == 0 ? 1 : 11 - row)] = game.PairSplitTable[static_cast<std::size_t>(row)][col];
    }
}

// Changes one cell in the file and, for the player's strategy, in the record in memory. The
// working tables are not rebuilt, so the edit reaches them with the next load.
bool StoreStrategyCell(int number, int kind, int row, int col, std::int16_t value, QString* error) {
    auto failWith = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (kind < 0 || kind > 5 || row < 0 || row > 9 || col < 0 || col > 9)
        return failWith(QStringLiteral("The cell lies outside the strategy tables."));
    // The caller names a working kind, while the record is addressed by the file's table order;
    // each kind occurs once, so the range check above guarantees a match.
    int table = -1;
    for (int t = 0; t < 6; ++t)
        if (KindOfFileTable[static_cast<std::size_t>(t)] == kind) table = t;
    const QString path = ResolvePath(PlayStrategyFilePath(number));
    // This run plays the shipped copy in place of a damaged file it could not replace: an edit kept in the data
    // folder would not be what is played.
    if (!ShippedCopyReadFor(path).isEmpty())
        return failWith(QStringLiteral("The playing strategy file %1 is damaged and could not be replaced, so edits "
                                       "cannot be kept in it.")
                            .arg(QDir::toNativeSeparators(path)));
    // The record is read without conversion, so writing it back changes the one cell and keeps its
    // stored version.
    PlayStrategyRecord r;
    // A file damaged since the load is not mended here: the edit is refused, and the next load mends it.
    if (!ReadStrategyRecord(number, r, false, false)) return failWith(Loader().lastError);
    // The cell the load takes: the last overlay that applies and holds a value there, else the base variant.
    int variant = BaseVariant(r);
    // Writing to the base while an overlay holds a value here would have no effect on play, since
    // the next load would cover it again. An empty overlay cell is not filled, as that would tie
    // the edit to this rule.
    if (DoubleAfterSplitApplies(r) && r.Cell(DoubleAfterSplitVariant(r), table, row, col) != StrategyCell::Empty)
        variant = DoubleAfterSplitVariant(r);
    if (NoHoleCardApplies(r) && r.Cell(RuleVariant::NoHoleCard, table, row, col) != StrategyCell::Empty)
        variant = RuleVariant::NoHoleCard;
    r.Cell(variant, table, row, col) = value;
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::Size))
        return failWith(QStringLiteral("The playing strategy file %1 could not be opened: %2")
                            .arg(QDir::toNativeSeparators(path), file.LastError()));
    if (!file.Write(1, EncodeRecord(r)))
        return failWith(QStringLiteral("The playing strategy file %1 could not be written: %2")
                            .arg(QDir::toNativeSeparators(path), file.LastError()));
    file.Close();
    // Done only after the file was written, so a failed edit leaves the record in memory as it
    // was.
    if (number == game.CurrentPlayer.PlayStrategyNumber) game.CurrentPlayStrategy.Cell(variant, table, row, col) = value;
    return true;
}

}  // namespace dmbj

