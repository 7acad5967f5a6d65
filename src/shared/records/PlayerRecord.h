#pragma once
// The names file: a header record (record 1) and one player record per player (record 2 on), 8,780 bytes each.
//
// Every field keeps its stored width. Text fields start as the zero bytes of a fresh record (a string of NUL
// characters of the field's width), so that a record made in memory encodes to zeros wherever nothing was set;
// a text field read from a file holds its padding, and callers trim it (`RecordText`).
//
// Arrays indexed from 1 in the file (the six computer seats) are held with one unused element in front, so that
// element i is seat i: `SeatKind[1]` .. `SeatKind[6]`. Arrays with more than one index are flat, first index
// fastest; the accessors below do the index arithmetic.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "platform/RecordCodec.h"

namespace dmbj {

// A text field of the given width as a fresh record holds it (zero bytes).
inline QString ZeroText(int width) { return QString(width, QChar(0)); }

// A stored text field with its padding (blanks and zero bytes) removed from both ends.
inline QString RecordText(const QString& field) {
    int b = 0, e = static_cast<int>(field.size());
    auto pad = [](QChar c) { return c == QChar(0) || c.isSpace(); };
    while (b < e && pad(field.at(b))) ++b;
    while (e > b && pad(field.at(e - 1))) --e;
    return field.mid(b, e - b);
}

// Record 1 of the names file. Only its first 252 bytes are used; a file holding only the header may be that
// short.
struct NamesHeaderRecord {
    static constexpr int Size = 252;
    QByteArray Raw;

    QString LastPlayer = ZeroText(30);  // name of the player of the last session
    QString Text30 = ZeroText(118);     // nothing reads it
    std::int16_t Block150 = 0;          // 300, written at creation and at every start
    std::int16_t Block164 = 0;          // the settings window's stored choice (StoreNamesHeaderChoice); nothing reads it

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 30, r.LastPlayer);
        io.Text(30, 118, r.Text30);
        // 148..149 reserved
        io.I16(150, r.Block150);
        // 152..163 reserved
        io.I16(164, r.Block164);
        // 166..251 reserved
    }
};

// One player: every setting, option flag, table limit, key and running total.
struct PlayerRecord {
    static constexpr int Size = 8780;
    QByteArray Raw;  // the bytes the record was read from; reserved bytes go back unchanged

    QString Name = ZeroText(30);
    std::int16_t CasinoNumber = 0;  // record of the casino file; -1 read none; 9999 none chosen yet
    std::array<char, 201> OptionFlagsLow{};   // options 0..99 (element = option number)
    std::array<char, 201> OptionFlagsHigh{};  // options 100..300 (element = option number - 100)
    std::int16_t Decks = 0;
    std::int16_t Penetration = 0;
    std::int16_t DealerSpeed = 0;
    std::int16_t PlayersSpeed = 0;
    std::int16_t BetInsureSpeed = 0;
    std::int16_t PayoffSpeed = 0;
    std::int16_t ComputerPlayers = 0;
    std::int16_t TableFormat = 0;
    std::int16_t BurnCards = 0;
    std::int16_t LimitsChoice = 0;  // 0..4 a preset pair of TableLimits, 5 the custom pair
    std::int16_t TableSize = 0;     // 0..5
    Currency StartMoney;
    std::array<std::int16_t, 12> TableLimits{};  // 2i minimum, 2i + 1 maximum of range i; 10/11 the custom pair
    char NeedsCasino = 0;
    char SetupPending = 0;
    char NewPlayerWelcome = 0;
    char Char495 = 0;
    std::int16_t TournamentRounds = 0;
    std::int16_t RoundLength = 0;
    std::int16_t TournamentChips = 0;
    std::int16_t PlayMode = 0;  // a GameMode
    std::int16_t TournamentRound = 0;
    std::int16_t RoundProgress = 0;
    std::int16_t PlayStrategyNumber = 0;
    std::int16_t IndexLimit = 0;
    std::int16_t BetCountOn = 0;
    std::int16_t TenCountOn = 0;
    std::int32_t SessionStartMoney = 0;
    std::array<std::int16_t, 2> MouseButtonActions{};  // 0 right, 1 middle button
    std::int16_t SitOutAllowed = 0;
    std::array<std::int16_t, 51> Block530{};
    std::int16_t RoundKindFlag = 0;
    std::int16_t RotateFirstSeat = 0;
    std::int16_t HotSeat = 0;
    std::int16_t RoundChipIncrement = 0;
    std::array<std::int16_t, 7> SeatPlayStyle{};  // [1..6]
    std::array<std::int16_t, 7> SeatBetStyle{};   // [1..6]
    std::array<std::int16_t, 7> SeatEndPlay{};    // [1..6]
    std::array<std::int16_t, 7> SeatBetSize{};    // [1..6]
    std::array<std::int16_t, 7> SeatKind{};       // [1..6] 0 nobody, 1 computer, 2 human
    std::array<QString, 7> SeatNames{ZeroText(10), ZeroText(10), ZeroText(10), ZeroText(10),
                                      ZeroText(10), ZeroText(10), ZeroText(10)};  // [1..6]
    std::int16_t Block774 = 0;
    std::array<std::int16_t, 7> SeatInPlay{};  // [1..6]
    std::array<std::int16_t, 7> SeatSatOut{};  // [1..6]
    std::int16_t Block820 = 0;
    std::int16_t DeckPrecision = 0;
    std::int16_t TrueCountRounding = 0;
    std::int16_t LastDeckPrecision = 0;
    std::int16_t BiasStrength = 0;
    std::int32_t TableForeColor = 0;
    std::int32_t FeltColor = 0;
    std::int32_t BarTextColor = 0;
    std::int32_t CardAreaColor = 0;
    std::int32_t ChipTextColor = 0;
    std::int32_t BarBackColor = 0;
    std::int32_t MarkColor = 0;
    std::int16_t AnimationSpeed = 0;
    std::int16_t DeckEstimation = 0;
    std::int16_t ErrorResetRule = 0;
    std::int16_t ErrorDisplay = 0;
    Currency HandCharge;
    char CorrectionTipShown = 0;
    char Char889 = 0;
    std::int16_t HopEntryCount = 0;
    std::int16_t ExpertiseLevel = 0;
    std::int16_t CasinoFileChoice = 0;
    std::int16_t BiasedShoePercent = 0;
    std::array<std::int16_t, 417> RemovedCards{};  // position 52 x deck + code - 1
    std::int16_t EffectsVolume = 0;
    std::int16_t VoiceVolume = 0;
    char QuickStartShown = 0;
    float Block1946 = 0.0f;
    std::int16_t DeckRounding = 0;
    std::int16_t Colors256Shown = 0;
    std::int16_t PlainColors = 0;
    std::int16_t AlwaysIndex = 0;
    std::int16_t StrategyVariant = 0;
    std::int32_t SessionNumber = 0;
    std::array<std::int16_t, 42> DecisionCounts{};   // (kind 0..20, column 0..1)
    std::array<std::int16_t, 357> PopupRowHidden{};  // (panel 0..6, row 0..50)
    std::array<std::int16_t, 7> PopupOff{};
    std::int32_t BetStrategyNumber = 0;
    QString CaptionSuffix = ZeroText(40);
    std::array<std::int16_t, 2> KeepBankroll{};
    std::int16_t NewSessionAtStart = 0;
    std::int32_t TripNumber = 0;
    std::int16_t BettingUnit = 0;
    std::int16_t UserSpots = 0;
    std::int32_t SessionRounds = 0;
    Currency SessionTotalBet;
    Currency SessionMaxBet;
    Currency SessionMinBet;
    Currency SessionMaxBankroll;
    Currency SessionMinBankroll;
    Currency SessionBankrollSum;
    std::int32_t SecondStrategyNumber = 0;
    std::int32_t Block3250 = 0;
    std::int32_t Block3258 = 0;
    std::int16_t Block3274 = 0;
    std::array<std::int16_t, 600> CustomTables{};  // (row 0..9, dealer card 0..9, kind 0..5)
    std::int16_t Block4478 = 0;
    std::int16_t DealerErrorFrequency = 0;
    std::array<std::int16_t, 8> Block4484{};
    std::int16_t AltPlayersOn = 0;
    std::int16_t AltPlayers = 0;
    std::array<std::int32_t, 4> AccuracyCounts{};
    std::array<std::int16_t, 11> BetCountTags{};
    std::int16_t ShuffleOnOverBet = 0;
    std::int32_t Block4546 = 0;
    std::array<std::int16_t, 7> Block4550{};
    std::array<char, 21> ActionLetters{};
    std::int16_t Block4587 = 0;
    QString CasinoName = ZeroText(50);
    std::int16_t RoundsPerShoe = 0;
    std::array<char, 25> KeyMap{};  // by KeySlot
    std::array<std::int16_t, 120> Block4740{};
    std::int16_t Block5280 = 0;
    std::int32_t Block5282 = 0;
    std::int16_t CloseCallCards = 0;
    std::int16_t Block5908 = 0;
    std::int16_t Block5914 = 0;
    std::array<std::int16_t, 13> ShuffleTrackOptions{};
    std::array<std::int16_t, 11> Block5952{};
    std::int16_t ShuffleTrackingOn = 0;
    std::int16_t Block5978 = 0;
    QString Text5980 = ZeroText(50);
    std::int32_t PresetCountStart = 0;
    std::int32_t PresetCountEnd = 0;
    std::int32_t PresetCount = 0;
    std::int16_t Block6160 = 0;
    std::array<QString, 52> CardLabels = ZeroTexts<52>(12);  // (suit 0..3, rank - 1 0..12)
    std::int16_t CardLabelsOn = 0;
    std::int16_t Block6794 = 0;
    std::int16_t Block6810 = 0;
    std::array<std::int16_t, 20> LogHandsPerRound{};
    std::int16_t LogMaxRound = 0;
    std::int16_t ChipCountSeconds = 0;
    std::int32_t RoundMinBet = 0;
    std::int32_t RoundMaxBet = 0;

    // Multi-index elements.
    std::int16_t& DecisionCount(int kind, int column) { return DecisionCounts[kind + column * 21]; }
    std::int16_t DecisionCount(int kind, int column) const { return DecisionCounts[kind + column * 21]; }
    std::int16_t& PopupRow(int panel, int row) { return PopupRowHidden[panel + row * 7]; }
    std::int16_t PopupRow(int panel, int row) const { return PopupRowHidden[panel + row * 7]; }
    std::int16_t& CustomTable(int row, int dealer, int kind) { return CustomTables[row + dealer * 10 + kind * 100]; }
    std::int16_t CustomTable(int row, int dealer, int kind) const {
        return CustomTables[row + dealer * 10 + kind * 100];
    }
    QString& CardLabel(int suit, int rankIndex) { return CardLabels[suit + rankIndex * 4]; }
    const QString& CardLabel(int suit, int rankIndex) const { return CardLabels[suit + rankIndex * 4]; }

    template <std::size_t N>
    static std::array<QString, N> ZeroTexts(int width) {
        std::array<QString, N> a;
        a.fill(ZeroText(width));
        return a;
    }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 30, r.Name);
        io.I16(30, r.CasinoNumber);
        // 32..35 reserved
        io.CharArray(36, r.OptionFlagsLow);
        io.CharArray(237, r.OptionFlagsHigh);
        io.I16(438, r.Decks);
        io.I16(440, r.Penetration);
        io.I16(442, r.DealerSpeed);
        io.I16(444, r.PlayersSpeed);
        io.I16(446, r.BetInsureSpeed);
        io.I16(448, r.PayoffSpeed);
        io.I16(450, r.ComputerPlayers);
        io.I16(452, r.TableFormat);
        io.I16(454, r.BurnCards);
        io.I16(456, r.LimitsChoice);
        io.I16(458, r.TableSize);
        io.Cur(460, r.StartMoney);
        io.I16Array(468, r.TableLimits);
        io.Char(492, r.NeedsCasino);
        io.Char(493, r.SetupPending);
        io.Char(494, r.NewPlayerWelcome);
        io.Char(495, r.Char495);
        // 496..499 reserved
        io.I16(500, r.TournamentRounds);
        io.I16(502, r.RoundLength);
        io.I16(504, r.TournamentChips);
        io.I16(506, r.PlayMode);
        io.I16(508, r.TournamentRound);
        io.I16(510, r.RoundProgress);
        io.I16(512, r.PlayStrategyNumber);
        io.I16(514, r.IndexLimit);
        io.I16(516, r.BetCountOn);
        io.I16(518, r.TenCountOn);
        io.I32(520, r.SessionStartMoney);
        io.I16Array(524, r.MouseButtonActions);
        io.I16(528, r.SitOutAllowed);
        io.I16Array(530, r.Block530);
        // 632..641 reserved
        io.I16(642, r.RoundKindFlag);
        io.I16(644, r.RotateFirstSeat);
        io.I16(646, r.HotSeat);
        io.I16(648, r.RoundChipIncrement);
        // 650..653 reserved
        for (int i = 1; i <= 6; ++i) {
            io.I16(654 + (i - 1) * 2, r.SeatPlayStyle[i]);
            io.I16(666 + (i - 1) * 2, r.SeatBetStyle[i]);
            io.I16(678 + (i - 1) * 2, r.SeatEndPlay[i]);
            io.I16(690 + (i - 1) * 2, r.SeatBetSize[i]);
            io.I16(702 + (i - 1) * 2, r.SeatKind[i]);
            io.Text(714 + (i - 1) * 10, 10, r.SeatNames[i]);
            io.I16(776 + (i - 1) * 2, r.SeatInPlay[i]);
            io.I16(788 + (i - 1) * 2, r.SeatSatOut[i]);
        }
        io.I16(774, r.Block774);
        // 800..819 reserved
        io.I16(820, r.Block820);
        // 822..833 reserved
        io.I16(834, r.DeckPrecision);
        io.I16(836, r.TrueCountRounding);
        io.I16(838, r.LastDeckPrecision);
        io.I16(840, r.BiasStrength);
        // 842..843 reserved
        io.I32(844, r.TableForeColor);
        io.I32(848, r.FeltColor);
        io.I32(852, r.BarTextColor);
        io.I32(856, r.CardAreaColor);
        io.I32(860, r.ChipTextColor);
        io.I32(864, r.BarBackColor);
        io.I32(868, r.MarkColor);
        io.I16(872, r.AnimationSpeed);
        io.I16(874, r.DeckEstimation);
        io.I16(876, r.ErrorResetRule);
        io.I16(878, r.ErrorDisplay);
        io.Cur(880, r.HandCharge);
        io.Char(888, r.CorrectionTipShown);
        io.Char(889, r.Char889);
        io.I16(890, r.HopEntryCount);
        io.I16(892, r.ExpertiseLevel);
        io.I16(894, r.CasinoFileChoice);
        // 896..905 reserved
        io.I16(906, r.BiasedShoePercent);
        // 908..936 reserved
        io.I16Array(937, r.RemovedCards);
        // 1771..1784 reserved
        io.I16(1785, r.EffectsVolume);
        io.I16(1787, r.VoiceVolume);
        io.Char(1789, r.QuickStartShown);
        // 1790..1945 reserved
        io.R32(1946, r.Block1946);
        // 1950..1951 reserved
        io.I16(1952, r.DeckRounding);
        io.I16(1954, r.Colors256Shown);
        io.I16(1956, r.PlainColors);
        // 1958..1959 reserved
        io.I16(1960, r.AlwaysIndex);
        io.I16(1962, r.StrategyVariant);
        // 1964..1967 reserved
        io.I32(1968, r.SessionNumber);
        io.I16Array(1972, r.DecisionCounts);
        // 2056..2059 reserved
        io.I16Array(2060, r.PopupRowHidden);
        io.I16Array(2774, r.PopupOff);
        io.I32(2788, r.BetStrategyNumber);
        io.Text(2792, 40, r.CaptionSuffix);
        io.I16Array(2832, r.KeepBankroll);
        io.I16(2836, r.NewSessionAtStart);
        io.I32(2838, r.TripNumber);
        // 2842..2845 reserved
        io.I16(2846, r.BettingUnit);
        io.I16(2848, r.UserSpots);
        io.I32(2850, r.SessionRounds);
        io.Cur(2854, r.SessionTotalBet);
        io.Cur(2862, r.SessionMaxBet);
        io.Cur(2870, r.SessionMinBet);
        io.Cur(2878, r.SessionMaxBankroll);
        io.Cur(2886, r.SessionMinBankroll);
        io.Cur(2894, r.SessionBankrollSum);
        // 2902..3245 reserved
        io.I32(3246, r.SecondStrategyNumber);
        io.I32(3250, r.Block3250);
        // 3254..3257 reserved
        io.I32(3258, r.Block3258);
        // 3262..3273 reserved
        io.I16(3274, r.Block3274);
        // 3276..3277 reserved
        io.I16Array(3278, r.CustomTables);
        io.I16(4478, r.Block4478);
        // 4480..4481 reserved
        io.I16(4482, r.DealerErrorFrequency);
        io.I16Array(4484, r.Block4484);
        io.I16(4500, r.AltPlayersOn);
        io.I16(4502, r.AltPlayers);
        io.I32Array(4504, r.AccuracyCounts);
        io.I16Array(4520, r.BetCountTags);
        io.I16(4542, r.ShuffleOnOverBet);
        // 4544..4545 reserved
        io.I32(4546, r.Block4546);
        io.I16Array(4550, r.Block4550);
        io.CharArray(4564, r.ActionLetters);
        // 4585..4586 reserved
        io.I16(4587, r.Block4587);
        // 4589..4662 reserved
        io.Text(4663, 50, r.CasinoName);
        io.I16(4713, r.RoundsPerShoe);
        io.CharArray(4715, r.KeyMap);
        io.I16Array(4740, r.Block4740);
        // 4980..5279 reserved
        io.I16(5280, r.Block5280);
        io.I32(5282, r.Block5282);
        // 5286..5887 reserved
        io.I16(5888, r.CloseCallCards);
        // 5890..5907 reserved
        io.I16(5908, r.Block5908);
        // 5910..5913 reserved
        io.I16(5914, r.Block5914);
        // 5916..5923 reserved
        io.I16Array(5924, r.ShuffleTrackOptions);
        // 5950..5951 reserved
        io.I16Array(5952, r.Block5952);
        // 5974..5975 reserved
        io.I16(5976, r.ShuffleTrackingOn);
        io.I16(5978, r.Block5978);
        io.Text(5980, 50, r.Text5980);
        // 6030..6063 reserved
        io.I32(6064, r.PresetCountStart);
        io.I32(6068, r.PresetCountEnd);
        // 6072..6075 reserved
        io.I32(6076, r.PresetCount);
        // 6080..6159 reserved
        io.I16(6160, r.Block6160);
        io.TextArray(6162, 12, r.CardLabels);
        io.I16(6786, r.CardLabelsOn);
        // 6788..6793 reserved
        io.I16(6794, r.Block6794);
        // 6796..6809 reserved
        io.I16(6810, r.Block6810);
        // 6812..6815 reserved
        io.I16Array(6816, r.LogHandsPerRound);
        io.I16(6856, r.LogMaxRound);
        io.I16(6858, r.ChipCountSeconds);
        io.I32(6860, r.RoundMinBet);
        io.I32(6864, r.RoundMaxBet);
        // 6868..8779 reserved (an earlier version kept the session's markers at 6868; a session's debt is not
        // stored: it ends with the session, as the bankroll does)
    }
};

}  // namespace dmbj
