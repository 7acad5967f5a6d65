/*
 * Drives the sound effects, the wave volume and the spoken hand totals against a sink that records
 * file names, synchronous flags and volume words. Options and cards live in global state, so the
 * fixture clears both before a test switches on what it needs. The hand totals also depend on
 * random numbers, which are scripted so that both the words said and the number of draws can be
 * checked.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/Random.h"
#include "presentation/Sound.h"
#include "session/Options.h"
#include "shared/Cards.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

constexpr int Ace = 1;

class SoundTest : public ::testing::Test {
  protected:
    // Without this reset, options and cards set by an earlier test would leak into the next one.
    void SetUp() override {
        game = GameState{};
        for (int n = 0; n <= 300; ++n) SetOption(n, false);
    }
    static void On(std::initializer_list<int> options) {
        for (int n : options) SetOption(n, true);
    }
    // Lays cards by rank (0 an empty slot) from the slot on, face up.
    static void Lay(int slot, std::initializer_list<int> ranks) {
        // A rank of 0 still uses up a slot, with value 0 and no face shown, so {0, 2} puts the 2
        // in the second slot.
        for (int rank : ranks) {
            const auto s = static_cast<std::size_t>(slot++);
            game.TableCards[s] = static_cast<std::int16_t>(rank);
            game.CardValues[s] = static_cast<std::int16_t>(rank ? GetCardValue(rank) : 0);
            game.SlotFace[s] = rank ? 1 : 0;
        }
    }
    // The records pile up over calls, so the tests clear them before each case they measure.
    test::RecordingSoundSink sound;
};

TEST_F(SoundTest, EffectCodesPlayTheirFilesOnlyWithBothSoundOptions) {
    struct Case {
        int code;
        const char* file;  // nullptr: nothing plays
        bool synchronous;
    };
    // Codes 2 and 6 share a file and differ only in whether the call waits for it. The silent
    // codes cover gaps between the valid ones as well as values below and above them.
    const Case cases[] = {
        {1, "cl1.wav", false},    {2, "shuf.wav", true},      {3, "chips2.wav", false},
        {4, "drip2.wav", false},  {6, "shuf.wav", false},     {20, "buzz.wav", false},
        {31, "push2.wav", false}, {32, "chipin2.wav", false}, {33, "stupid2.wav", false},
        {0, nullptr, false},      {5, nullptr, false},        {8, nullptr, false},
        {12, nullptr, false},     {30, nullptr, false},       {34, nullptr, false},
        {-1, nullptr, false},
    };
    On({OptSoundOn, OptWaveSounds});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        sound.played.clear();
        PlaySoundEffect(static_cast<SoundEffect>(c.code));
        if (!c.file) {
            EXPECT_TRUE(sound.played.empty());
            continue;
        }
        ASSERT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(sound.played[0].name, QString::fromLatin1(c.file));
        EXPECT_EQ(sound.played[0].synchronous, c.synchronous);
    }
    // Either option off silences every code.
    sound.played.clear();
    // One option is off at a time and is put back on afterwards, so each is shown to silence the
    // effects by itself.
    for (int off : {OptSoundOn, OptWaveSounds}) {
        SetOption(off, false);
        for (const Case& c : cases) PlaySoundEffect(static_cast<SoundEffect>(c.code));
        SetOption(off, true);
    }
    EXPECT_EQ(sound.Names(), QStringList{});
}

TEST_F(SoundTest, WaveVolumeGivesTheSameWordToBothChannels) {
    struct Case {
        int level;
        quint32 word;
    };
    // From level 2 to 102 the word is level times 640 in both halves: 76 gives 48640. Level 103
    // would give 65920, more than 16 bits hold, so it and higher levels give the full word; level
    // 1 and below give 0.
    for (Case c : {Case{-5, 0u}, Case{0, 0u}, Case{1, 0u}, Case{2, 1280u | (1280u << 16)},
                   Case{76, 48640u | (48640u << 16)}, Case{100, 64000u | (64000u << 16)},
                   Case{102, 65280u | (65280u << 16)}, Case{103, 0xFFFFFFFFu}, Case{32767, 0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.level);
        sound.volumes.clear();
        SetOption(OptSetVolume, true);
        SetWaveVolume(c.level);
        EXPECT_EQ(sound.volumes, std::vector<quint32>{c.word});
        SetOption(OptSetVolume, false);
        SetWaveVolume(c.level);
        // The list is not cleared after the first call, so a size of 1 proves the second call
        // added nothing.
        EXPECT_EQ(sound.volumes.size(), 1u) << "the volume is never touched with the option off";
    }
}

// The dealer's call-outs. Voice level 50 and effects level 20 tell the two volume words apart.
TEST_F(SoundTest, HandTotalsAreCalledOutByTheRules) {
    // At 640 a level, 50 gives 32000 and 20 gives 12800.
    const quint32 voice = 32000u | (32000u << 16), effects = 12800u | (12800u << 16);
    struct Case {
        const char* name;
        std::vector<int> on;  // options besides the wave sounds, the voice and the volume
        std::vector<int> off;
        int slot;
        std::vector<int> ranks;
        int faceDown;  // a slot whose card lies face down, or -1
        int splits;
        // The random numbers the call-out is expected to use, in order. A spoken total takes two,
        // the first for "thats" and the second for the reading; a bust takes one; silence takes
        // none.
        std::vector<float> draws;
        QStringList said;
        // True also for some silent cases: with a single card nothing is said, yet both volume
        // words are still set.
        bool volumeTouched;
    };
    const int user = 60;
    // An ace and a 6 are called as 17, "or", 7 for the user, but as 17 alone for the dealer at
    // slot 0 or for split aces that may not be hit. The split rule looks at the first card: 6 and
    // ace after a split still gets both totals. In the bust cases 10 + 6 + 9 = 25, and the one
    // draw picks among three files, changing between 0.333 and 0.336 and again between 0.66 and
    // 0.666.
    const std::vector<Case> cases = {
        {"voice off", {}, {OptVoiceHandTotals}, user, {10, 7}, -1, 0, {}, {}, false},
        {"wave sounds off", {}, {OptWaveSounds}, user, {10, 7}, -1, 0, {}, {}, false},
        {"seven and a half", {OptSevenAndAHalf}, {}, user, {10, 7}, -1, 0, {}, {}, false},
        {"user hand with cards face down", {OptCardsFaceDown}, {}, user, {10, 7}, -1, 0, {}, {}, false},
        {"dealer with cards face down",
         {OptCardsFaceDown},
         {},
         0,
         {10, 7},
         -1,
         0,
         {0.5f, 0.9f},
         {"17b.wav"},
         true},
        {"hard 17, first reading", {}, {}, user, {10, 7}, -1, 0, {0.1f, 0.5f}, {"17.wav"}, true},
        {"hard 12 has one reading", {}, {}, user, {10, 2}, -1, 0, {0.1f, 0.9f}, {"12.wav"}, true},
        {"hard 20, second reading", {}, {}, user, {10, 10}, -1, 0, {0.1f, 0.9f}, {"20b.wav"}, true},
        {"thats above 0.85", {}, {}, user, {10, 8}, -1, 0, {0.86f, 0.1f}, {"thats.wav", "18.wav"}, true},
        {"no thats at 0.84", {}, {}, user, {10, 8}, -1, 0, {0.84f, 0.1f}, {"18.wav"}, true},
        {"one card only", {}, {}, user, {10}, -1, 0, {}, {}, true},
        {"a card face down", {}, {}, 0, {10, 7}, 1, 0, {}, {}, true},
        {"a face-down third card", {}, {}, user, {2, 3, 4}, user + 2, 0, {}, {}, true},
        {"total below 4", {}, {}, user, {0, 2}, -1, 0, {}, {}, true},
        {"soft 17", {}, {}, user, {Ace, 6}, -1, 0, {0.2f, 0.3f}, {"17.wav", "or.wav", "7.wav"}, true},
        {"soft 16, second reading",
         {},
         {},
         user,
         {Ace, 5},
         -1,
         0,
         {0.7f, 0.9f},
         {"16b.wav", "or.wav", "6.wav"},
         true},
        {"soft 21 has no or", {}, {}, user, {Ace, 10}, -1, 0, {0.9f, 0.1f}, {"thats.wav", "21.wav"}, true},
        {"dealer soft 17 as best total", {}, {}, 0, {Ace, 6}, -1, 0, {0.1f, 0.1f}, {"17.wav"}, true},
        {"split aces that take no card", {}, {}, user, {Ace, 6}, -1, 1, {0.1f, 0.1f}, {"17.wav"}, true},
        {"split aces that may hit",
         {OptHitSplitAces},
         {},
         user,
         {Ace, 6},
         -1,
         1,
         {0.1f, 0.1f},
         {"17.wav", "or.wav", "7.wav"},
         true},
        {"split hand not of aces",
         {},
         {},
         user,
         {6, Ace},
         -1,
         2,
         {0.1f, 0.1f},
         {"17.wav", "or.wav", "7.wav"},
         true},
        {"bust at 0", {}, {}, user, {10, 6, 9}, -1, 0, {0.0f}, {"bust.wav"}, true},
        {"bust at 0.333", {}, {}, user, {10, 6, 9}, -1, 0, {0.333f}, {"bust.wav"}, true},
        {"over at 0.336 (rounded up)", {}, {}, user, {10, 6, 9}, -1, 0, {0.336f}, {"over.wav"}, true},
        {"over at 0.66", {}, {}, user, {10, 6, 9}, -1, 0, {0.66f}, {"over.wav"}, true},
        {"too much at 0.666 (rounded up)", {}, {}, 0, {10, 6, 9}, -1, 0, {0.666f}, {"toomuch.wav"}, true},
        {"too much at 0.99", {}, {}, user, {10, 6, 9}, -1, 0, {0.99f}, {"toomuch.wav"}, true},
        {"volume option off", {}, {OptSetVolume}, user, {10, 7}, -1, 0, {0.1f, 0.1f}, {"17.wav"}, false},
        {"sound switched on changes nothing",
         {OptSoundOn},
         {},
         user,
         {10, 7},
         -1,
         0,
         {0.1f, 0.1f},
         {"17.wav"},
         true},
    };
    constexpr float sentinel = 0.123f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture runs this once for the whole test, so it is called again here to keep one
        // case's cards and options out of the next.
        SetUp();
        On({OptWaveSounds, OptVoiceHandTotals, OptSetVolume});
        for (int n : c.on) SetOption(n, true);
        // Comes after the common options and the case's own, so that a case can take away one of
        // the common ones.
        for (int n : c.off) SetOption(n, false);
        game.CurrentPlayer.VoiceVolume = 50;
        game.CurrentPlayer.EffectsVolume = 20;
        game.SplitCount = c.splits;
        // Laid one at a time because Lay takes an initializer list, which cannot be made from a
        // vector.
        for (std::size_t i = 0; i < c.ranks.size(); ++i) Lay(c.slot + static_cast<int>(i), {c.ranks[i]});
        // Must follow the laying, which turns each card face up.
        if (c.faceDown >= 0) game.SlotFace[static_cast<std::size_t>(c.faceDown)] = 0;
        std::vector<float> draws = c.draws;
        // The sentinel sits just behind the expected draws. If the call-out takes exactly that
        // many, the next Rnd() returns it; one draw more or fewer gives a different number.
        draws.push_back(sentinel);
        ScriptRandom(draws);
        sound.played.clear();
        sound.volumes.clear();

        SpeakHandTotal(c.slot);

        // Joined in playing order, so the order of the words is tested along with the words.
        EXPECT_EQ(sound.Names().join(' ').toStdString(), c.said.join(' ').toStdString());
        for (const auto& p : sound.played) EXPECT_TRUE(p.synchronous) << p.name.toStdString();
        EXPECT_EQ(Rnd(), sentinel) << "the call-out drew another number of random values";
        // The voice level is set first and the effects level after it, so later effects are not
        // left at the voice's volume. Only the order of the two words is checked, not where they
        // fall among the sounds.
        const std::vector<quint32> volumes =
            c.volumeTouched ? std::vector<quint32>{voice, effects} : std::vector<quint32>{};
        EXPECT_EQ(sound.volumes, volumes);
    }
}

}  // namespace
}  // namespace dmbj
