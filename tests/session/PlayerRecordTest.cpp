/*
 * Pins down the byte layout of the player and names-header records by encoding and decoding them
 * in memory. Random bytes show that nothing is lost on the way, and chosen fields show that they
 * lie at their file offsets.
 */
#include <gtest/gtest.h>

#include <random>

#include "shared/records/PlayerRecord.h"

namespace dmbj {
namespace {

// The standard fixes the sequence of mt19937, so a seed gives the same bytes on any platform and a
// failure can be repeated.
QByteArray RandomBytes(int n, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>(gen() & 0xFF);
    return b;
}

TEST(PlayerRecord, EveryByteSurvivesAReadAndWrite) {
    for (unsigned seed : {1u, 2u, 3u}) {
        QByteArray bytes = RandomBytes(PlayerRecord::Size, seed);
        EXPECT_EQ(EncodeRecord(DecodeRecord<PlayerRecord>(bytes)), bytes);
        QByteArray header = RandomBytes(NamesHeaderRecord::Size, seed);
        EXPECT_EQ(EncodeRecord(DecodeRecord<NamesHeaderRecord>(header)), header);
    }
}

TEST(PlayerRecord, ARecordMadeInMemoryIsAllZeros) {
    EXPECT_EQ(EncodeRecord(PlayerRecord{}), QByteArray(PlayerRecord::Size, '\0'));
    EXPECT_EQ(EncodeRecord(NamesHeaderRecord{}), QByteArray(NamesHeaderRecord::Size, '\0'));
}

TEST(PlayerRecord, SeatArraysAreIndexedBySeatAndMultiIndexArraysRunFirstIndexFastest) {
    PlayerRecord r;
    r.SeatKind[1] = 7;
    r.SeatKind[6] = 9;
    r.SeatNames[2] = "Ann";
    r.DecisionCount(15, 1) = 0x0102;
    r.PopupRow(6, 50) = -1;
    r.CustomTable(9, 9, 5) = 0x0304;
    r.CardLabel(3, 12) = "K";
    QByteArray b = EncodeRecord(r);
    EXPECT_EQ(b[702], 7);
    // Seats count from 1 in two-byte steps, so seat 6 lies at 702 + 5 * 2 = 712.
    EXPECT_EQ(b[712], 9);
    EXPECT_EQ(b.mid(724, 10), QByteArray("Ann       "));
    // The first index has 21 values, so (15, 1) is element 36, at byte 1972 + 72 = 2044.
    EXPECT_EQ(b[1972 + (15 + 21) * 2], 0x02);
    EXPECT_EQ(b[2772], '\xFF');
    EXPECT_EQ(b[2773], '\xFF');
    EXPECT_EQ(b[4476], 0x04);
    EXPECT_EQ(b.mid(6774, 12), QByteArray("K           "));
    EXPECT_EQ(RecordText(DecodeRecord<PlayerRecord>(b).SeatNames[2]), "Ann");
}

TEST(PlayerRecord, RecordTextDropsBlanksAndZeroBytes) {
    EXPECT_EQ(RecordText(QString("Bob") + QString(5, QChar(0))), "Bob");
    EXPECT_EQ(RecordText("  Bob  "), "Bob");
    EXPECT_EQ(RecordText(ZeroText(30)), "");
}

}  // namespace
}  // namespace dmbj
