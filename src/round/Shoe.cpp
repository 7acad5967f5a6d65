/*
 * Keeps the shoe as a pool of card codes in which a dealt card leaves a zero, deals from it,
 * refills it and burns cards. A deal first settles whether a shuffle or the cut card is due, then
 * picks a filled position, at random or in pool order. A shuffle ends with the burn, which deals
 * through the same routine, so a depth counter guards against a shuffle inside a shuffle.
 * CardsDealt ties it together: it counts the cards gone, indexes an ordered shoe and, above 9000,
 * says that no shoe is in play.
 */
#include "round/Shoe.h"

#include <algorithm>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/DepthPictures.h"
#include "presentation/ErrorPanels.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "round/RoundCommon.h"
#include "presentation/CutCard.h"
#include "geometry/ControlStrip.h"
#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"

namespace dmbj {

namespace {

constexpr int MaxDecks = 8;
constexpr int MaxBurnCards = 20;  // burn slots 40..59

// Six decks of 52 give 312 positions, 0 to 311. The result is only as good as DecksInPlay, so the
// dealing and shuffling code clamps that first.
int ShoeSize() { return game.CardsPerDeck * game.DecksInPlay; }

// Decks of the shoe, brought into the range the pool holds.
void ClampDecks() { game.DecksInPlay = std::clamp(game.DecksInPlay, 1, MaxDecks); }

// The position may be one already emptied; the caller has to test it and draw again.
int RandomPosition() {
    double r = static_cast<double>(Rnd()) * game.CardsPerDeck * game.DecksInPlay;
    // The upper bound catches a product that rounds up to the shoe size, which would index one
    // past the last card.
    return std::clamp(static_cast<int>(r), 0, ShoeSize() - 1);
}

// Swaps the running count for a preset one over a stretch of the shoe, then puts the real count
// back with the stretch's change added. Count 3 with preset 5 stores 503 and shows 5; if the
// stretch moves it to 9, the end gives 503 + 9 - 500 - 5 = 7, which is 3 + 4.
void PresetCountSegment() {
    auto& p = game.CurrentPlayer;
    if ((p.ShuffleTrackingOn & p.Block6160) == 0) return;
    // The number of the card about to be dealt, counted from 1, so this must run before CardsDealt
    // goes up.
    long next = static_cast<long>(game.CardsDealt) + 1;
    if (next == p.PresetCountStart && game.PresetCountBase == 0) {
        // The offset of 500 keeps a saved count of zero or slightly below apart from 0, which
        // means that no stretch is open.
        game.PresetCountBase = static_cast<int>(RoundHalfEven(game.RunningCount + 500.0));
        game.RunningCount = static_cast<float>(p.PresetCount);
    }
    if (next >= p.PresetCountEnd && game.PresetCountBase > 250) {
        game.RunningCount = static_cast<float>(game.PresetCountBase + game.RunningCount - 500 - p.PresetCount);
        game.PresetCountBase = 0;
    }
}

void CutCardCheck() {
    // No shoe in play (above 9000), e.g. a card asked for while the shuffle of a tournament's Start still waits:
    // the new shoe comes with this card, and no cut card comes out of the old one.
    if (game.CardsDealt > 9000) return;
    // CutCardInShoe lets the cut card come out once per shoe; ShuffleShoe sets it again. A shoe
    // played for a fixed number of rounds has no cut card to wait for.
    if (game.CardsDealt > CutCardLimit() && game.CurrentPlayer.RoundsPerShoe == 0 && game.CutCardInShoe) {
        game.InputBusy = true;
        game.NewShoeDue = true;
        game.CutCardInShoe = false;
        // Read before the marker is switched off, so that it can be put back once the cut card has
        // been shown.
        int marker = game.MarkerPosition;
        MarkActiveSpot(0);
        if (!GetOption(OptNoCutCardWarning) && !game.SilentDealing && !game.ShuffleRequested) {
            game.CutCardOut = 4;
            DrawShoe();
            ShowCutCard();
            MarkActiveSpot(marker);
            WaitSeconds(game.PlayerDelay / 2);
        }
        // The cut card borrowed the card work picture.
        if (TableGraphicsAttached()) CardArtPictures().cardarea.SetPixelSize(game.CardHeight, game.CardHeight);
    }
}

// A practice rule of the biased shoe or of many-card hands sends the card back.
bool PracticeRuleRejects(int value) {
    // A rejected card stays in the pool and the deal loop picks again, so the rules shift the odds
    // without removing cards.
    auto& p = game.CurrentPlayer;
    int percent = p.BiasedShoePercent > 0 ? p.BiasedShoePercent : 50;
    // The rules hold only for the first part of the shoe: 312 cards at 50 percent give 156, so
    // they apply while 0 to 155 cards are dealt.
    if (!(static_cast<double>(game.CardsPerDeck) * game.DecksInPlay / (100.0 / percent) > game.CardsDealt))
        return false;
    int tag = game.CountTags[std::clamp(value, 0, 10)];
    if (p.BiasStrength < 0) {
        // A strength of -18 gives a limit of 0.5, so about half the cards with a positive tag are
        // refused. Strengths from -1 to -9 give a limit of 1 or more and refuse nothing.
        float limit = static_cast<float>(9.0 / std::abs(p.BiasStrength));
        if (limit < Rnd() && tag > 0) return true;
    }
    if (p.BiasStrength > 0) {
        // The mirror case thins out negative tags: strength 10 gives 0.87, so about 13 percent of
        // them are refused.
        float limit = static_cast<float>(8.7 / p.BiasStrength);
        if (limit < Rnd() && tag < 0) return true;
    }
    if (GetOption(OptManyCardHands)) {
        // High cards are refused more often: a 5 about 60 percent of the time, a 10 about 80
        // percent, a 1 or 2 never. Tens that pass meet the next test, which leaves about 6 percent
        // of them.
        if (value * Rnd() > 2) return true;
        if (value == 10 && Rnd() > 0.3f) return true;
    }
    return false;
}

}  // namespace

// Six decks of 52 at 75 percent give 23400 / 100 - 1 = 233. The test is "more than", so the cut
// card comes out when 234 cards, exactly 75 percent, are gone.
int CutCardLimit() {
    int cards = game.CardsPerDeck * game.DecksInPlay * game.Penetration;
    return static_cast<int>(cards / 100.0 - 1);
}

int CardsLeftInShoe() {
    int n = 0;
    // Bounded by the array as well, so that a large deck setting cannot read past its end.
    int size = std::min(ShoeSize(), state::ShoePositions);
    for (int i = 0; i < size; ++i)
        if (game.ShoeCards[i] != 0) ++n;
    return n;
}

bool DealCardToSlot(int slot, int face, float delay) {
    ClampDecks();
    game.AnimStepFactor = (game.CurrentPlayer.TableSize == 0 || game.CurrentPlayer.TableSize == 1) ? 3 : 2;
    // Runs ahead of any shuffle below; a shuffle then drops an open stretch by clearing
    // PresetCountBase.
    PresetCountSegment();
    game.ErrorText.clear();
    HideErrorDetails();
    if (game.CurrentPlayer.RoundsPerShoe > 0 && game.RoundsSinceShuffle >= game.CurrentPlayer.RoundsPerShoe) ShuffleShoe();
    CutCardCheck();

    // Releases the input that CutCardCheck may have blocked.
    game.InputBusy = false;
    game.ShufflingForDeal = true;
    // Here the whole shoe has been dealt. The next test catches the state without a shoe, also
    // when the shuffle just tried returned early and left CardsDealt above 9000.
    if (game.CardsDealt > ShoeSize() - 1 && game.CurrentPlayer.RoundsPerShoe == 0) ShuffleShoe();
    if (game.CardsDealt > 9000) ShuffleShoe();
    game.ShufflingForDeal = false;
    ClampDecks();

    // A shoe that the shuffle could not refill has nothing to deal.
    if (CardsLeftInShoe() == 0) {
        // Holes can outnumber what CardsDealt says, so the pool itself is counted. A shuffle that
        // returns early leaves it empty, and the deal then fails instead of searching forever.
        game.ShufflingForDeal = true;
        ShuffleShoe();
        game.ShufflingForDeal = false;
        if (CardsLeftInShoe() == 0) return false;
    }

    int position = 0;
    int code = 0;
    for (;;) {
        position = RandomPosition();
        if (game.ShoeInOrder && game.CardsDealt >= 0 && game.CardsDealt < ShoeSize()) {
            // An ordered shoe is dealt front to back, with CardsDealt as the next position. If
            // that position is empty, the search below falls back to random ones.
            position = game.CardsDealt;
            DrawDepthTick();
        }
        int misses = 0;
        while (game.ShoeCards[position] == 0) {
            position = RandomPosition();
            // Near the end of a shoe most draws hit holes. After more than 468 misses with 52-card
            // decks the shoe is treated as spent and shuffled.
            if (++misses > 9 * game.CardsPerDeck) {
                ShuffleShoe();
                if (CardsLeftInShoe() == 0) return false;
                position = RandomPosition();
                misses = 0;
            }
        }
        code = game.ShoeCards[position];
        // A chosen card replaces only the code that is dealt; the position drawn is still the one
        // emptied below.
        if (GetOption(OptChooseCards) && !GetOption(OptTeamPlay) && !GetOption(OptWonging) &&
            game.ChosenCard >= 1 && game.ChosenCard <= 52)
            code = game.ChosenCard;
        // Filled before the practice rules are asked, so a rejected card is overwritten on the
        // next pass. A slot outside the range still uses up a card but records and draws nothing.
        if (slot >= 0 && slot < state::CardSlotCount) {
            game.TableCards[slot] = static_cast<std::int16_t>(code);
            game.RoundCards[slot] = static_cast<std::int16_t>(code);
            game.SlotShoeIndex[slot] = static_cast<std::int16_t>(position);
            game.CardValues[slot] = static_cast<std::int16_t>(GetCardValue(code));
        }
        if (!PracticeRuleRejects(GetCardValue(code))) break;
    }

    // Emptied only once the card is accepted.
    game.ShoeCards[position] = 0;
    game.CardsDealt += 1;
    game.CardMotion = 45;
    if (slot >= 0 && slot < state::CardSlotCount) DrawCardAtSlot(slot, game.TableCards[slot], face);
    game.CardMotion = 0;
    if (!game.SilentDealing) {
        PlaySoundEffect(SoundEffect::Card);
        DrawShoe();
        WaitSeconds(delay);
    }
    return true;
}

// Runs in two halves. The first resets counts and flags and clears the tray; the second refills
// the pool. The early returns between them leave ShoeCards and CardsDealt as they were, so a
// caller must check that cards are there.
void ShuffleShoe() {
    auto& p = game.CurrentPlayer;
    game.TrayLevelShown = -5;
    game.ShoeLevelShown = -5;
    game.PresetCountBase = 0;
    game.RoundsSinceShuffle = 0;
    game.ShuffleRequested = false;
    game.CardsPerDeck = GetOption(OptSevenAndAHalf) ? 40 : 52;
    game.TargetTotal = GetOption(OptSevenAndAHalf) ? 15 : 21;
    ClampDecks();
    game.BetStratInPlay = game.BetStratHasRules;
    // With no shoe in play the table is cleared, so no old card is held out of the new shoe
    // further down.
    if (game.CardsDealt > 9000) {
        game.RoundCards.fill(0);
        game.TableCards.fill(0);
        game.CardValues.fill(0);
    }
    // With the option on, a setting of 75 lands between 65 and 85; the clamp then keeps any
    // setting within 25 to 100.
    int penetration = p.Penetration;
    if (GetOption(OptVaryPenetration))
        penetration = static_cast<int>(RoundHalfEven(penetration + 20.0 * Rnd() - 10.0));
    game.Penetration = std::clamp(penetration, 25, 100);
    game.ErrorText.clear();
    HideErrorDetails();

    // Events run during the waits below and may start another shuffle. The inner one then sees a
    // depth above 1 and gives up, while the outer one goes on to refill the pool.
    game.ShuffleDepth += 1;
    game.FirstRoundOfShoe = true;
    game.NewShoePending = true;
    game.CutCardOut = 0;

    ResetCountsForNewShoe();
    game.ShoeGathered = true;
    game.NewShoeDue = false;
    game.CutCardInShoe = true;
    if (GetOption(OptLifelike)) {
        int dealt = game.CardsDealt;
        // CardsDealt is borrowed to draw the table without a shoe and with an empty tray, then
        // restored because the shuffle may still be broken off.
        game.CardsDealt = 10000;
        DrawShoe();
        game.CardsDealt = 0;
        DrawDiscardTray(0);
        game.CardsDealt = dealt;
    } else {
        DrawDiscardTrayFrame(0);
    }
    if (GetOption(OptHeadsUp)) {
        // The tray is drawn empty; the shoe in play keeps its count until the new shoe is laid out, so that a
        // shuffle broken off below leaves it as it was.
        int dealt = game.CardsDealt;
        game.CardsDealt = 0;
        DrawDiscardTray(0);
        game.CardsDealt = dealt;
    }

    // Floored at zero because an inner shuffle that gave up has already reset the depth.
    auto stop = [] { game.ShuffleDepth = std::max(0, game.ShuffleDepth - 1); };
    // A tournament that is not running gets its new shoe when its next round is set up. Until then the table
    // neither shows nor sounds a shuffle, and the status box keeps what it says: the round's result stands until
    // the Go button is pressed, whatever the shoe.
    if (TournamentHeld()) {
        stop();
        return;
    }
    if (!game.SilentDealing) {
        DoEvents();
        if (!GetOption(OptLifelike)) {
            ShowStatusMessage(QStringLiteral(" Shuffling "), state::ColorWhite);
        } else {
            PlaySoundEffect(SoundEffect::ShuffleWait);
            WaitSeconds(0.4f);
            PlaySoundEffect(SoundEffect::ShuffleWait);
        }
        // The flag was cleared above, so finding it set means that something handled in the
        // meantime asked for a new shoe.
        if (game.NewShoeDue) {
            stop();
            return;
        }
        WaitSeconds(game.DealDelay);
        game.NewShoeDue = false;
        game.CutCardInShoe = true;
    }
    // The Go button may have paused the tournament while the shuffle waited.
    if (TournamentHeld()) {
        stop();
        return;
    }
    if (game.AbortWait || game.ShuffleDepth > 1) {
        game.AbortWait = false;
        game.ShuffleDepth = 0;
        return;
    }

    game.GaugeValueShown = -1;
    game.GaugeWidthShown = -1;
    // Restarts at zero; removed cards and cards on the table are added back below as already gone.
    game.CardsDealt = 0;
    game.HandsThisShoe = 0;
    DrawControlStrip();
    game.ShoeCards.fill(0);
    game.ShoeGathered = false;
    bool tracking = p.ShuffleTrackingOn != 0;
    bool sevenAndAHalf = game.CardsPerDeck == 40;
    int i = 0;
    for (int d = 0; d < game.DecksInPlay; ++d) {
        for (int k = 1; k <= game.CardsPerDeck; ++k, ++i) {
            int rank = k % 13;
            if (!(sevenAndAHalf && (rank == 8 || rank == 9 || rank == 10)))
                game.ShoeCards[i] = static_cast<std::int16_t>(k);
            // Removed cards are kept by pool position, not by card code. Each leaves a hole and
            // counts as dealt, so it also brings the cut card nearer.
            if (p.RemovedCards[i] != 0 && !tracking) {
                game.ShoeCards[i] = 0;
                game.CardsDealt += 1;
            }
        }
    }

    // The cards still on the table stay out of the new shoe; those already seen count again.
    for (int s = 0; s < 480; ++s) {
        int code = game.TableCards[s];
        if (code <= 0 || game.CardValues[s] <= 0) continue;
        // The counts were reset above, so cards the player has already seen must be counted anew.
        if (game.CardCounted[s] == 'Y') CountCard(code);
        // Before any ordering, a code sits at code - 1 in each deck: with 52-card decks code 14 is
        // at 13, 65, 117 and so on. The first copy still there is taken out, so two equal cards on
        // the table empty two decks' positions.
        for (int pos = code - 1; pos >= 0 && pos < ShoeSize(); pos += game.CardsPerDeck) {
            if (game.ShoeCards[pos] == code) {
                game.ShoeCards[pos] = 0;
                break;
            }
        }
        game.CardsDealt += 1;
    }

    if (tracking) {
        ClearDepthPictures();
        if (game.ShoeInOrder) {
            game.ShoeInOrder = false;
        } else {
            int n = ShoeSize();
            // Refills every position, which also undoes the holes made above for cards on the
            // table.
            for (int j = 0; j < n; ++j) game.ShoeCards[j] = static_cast<std::int16_t>(j % game.CardsPerDeck + 1);
            // A Fisher-Yates shuffle: each position from the last down swaps with a random one at
            // or below it. The min keeps r from passing j.
            for (int j = n - 1; j > 0; --j) {
                int r = std::min(static_cast<int>(Rnd() * (j + 1)), j);
                std::swap(game.ShoeCards[j], game.ShoeCards[r]);
            }
            ShowMessageWindow(QStringLiteral("Cards randomized."));
            // Switches PresetCountSegment off, since its stretch no longer matches the new order.
            p.Block6160 = 0;
            game.ShoeInOrder = true;
        }
        // An ordered shoe has no holes and is dealt by index, so it must start at position 0.
        game.CardsDealt = 0;
    } else {
        game.ShoeInOrder = false;
    }

    if (!game.SilentDealing) {
        DrawShoe();
        ShowStatusMessage(QString(), state::ColorWhite);
    }
    // A shoe the player's removed cards have left short burns only what it holds: a burn card from an empty
    // shoe would ask for yet another shoe.
    if (p.BurnCards > 0 && !game.SilentDealing)
        DealBurnCards(std::min({static_cast<int>(p.BurnCards), MaxBurnCards, CardsLeftInShoe()}));
    stop();
}

void DealBurnCards(int count) {
    // Keeps the slots within 40 to 59.
    count = std::clamp(count, 0, MaxBurnCards);
    game.SkipBackBufferBlits = true;
    // Holds the tray back while the cards lie on the table; it is redrawn once at the end.
    game.TrayUpdateSuspended = true;
    bool faceUp = GetOption(OptShowBurnCards);
    const bool headsUp = GetOption(OptHeadsUp);
    const int stripHeight = static_cast<int>(RoundHalfEven(TableTargets().StripScaleHeight));
    if (game.CurrentDealerSide == DealerSide::Top) {
        // Centres the row: a table 1000 wide with three cards of width 71 starts at (1000 - 225) /
        // 2, rounded to 388.
        int x = static_cast<int>(RoundHalfEven((game.TableWidth - (game.CardWidth + 4.0) * count) / 2.0));
        for (int i = 1; i <= count; ++i) {
            int slot = 39 + i;
            int y = headsUp ? 3
                            : static_cast<int>(RoundHalfEven(static_cast<double>(game.TableHeight) *
                                                             game.TableScaleNum / game.TableScaleDen * 0.2));
            // The Heads-Up row along the top edge runs under the control strip from its fourth card on.
            if (headsUp && i >= 4) y = stripHeight + 3;
            game.CardPlace[slot] = QPoint(x, y);
            if (faceUp) {
                game.CardCounted[slot] = 'N';
                DealCardToSlot(slot, 1, 0);
                WaitSeconds(game.DealDelay);
            } else {
                DealCardToSlot(slot, 0, 0);
                WaitSeconds(game.DealDelay / 2);
            }
            x += game.CardWidth + 5;
        }
        // The burn cards never entered the back buffer: copying it back takes them off the table.
        if (count > 0)
            CopyRectToScreen(game.CardPlace[40].x(), game.CardPlace[40].y(), (game.CardWidth + 4) * count,
                             game.CardHeight + (headsUp ? stripHeight : 0));
    } else {
        // For a dealer at the side the cards form a column, each a card's width plus 4 below the
        // last.
        int y = static_cast<int>(RoundHalfEven(
            (game.TableHeight - (game.CardWidth + 4.0) * count - 4 + game.CardWidth - game.CardHeight) / 2.0));
        for (int i = 1; i <= count; ++i) {
            int slot = 39 + i;
            // Left and right mirror each other: 2.2 card heights from the right edge leaves the
            // same 1.2 heights free beyond a card lying sideways.
            double x = game.CurrentDealerSide == DealerSide::Left ? game.CardHeight * 1.2
                                                                  : game.TableWidth - game.CardHeight * 2.2;
            game.CardPlace[slot] = QPoint(static_cast<int>(RoundHalfEven(x)), y);
            DealCardToSlot(slot, faceUp ? 1 : 0, 0);
            y += game.CardWidth + 4;
            WaitSeconds(game.DealDelay);
        }
        // Worked out again because y has moved down past the column by now.
        const int firstY = static_cast<int>(RoundHalfEven(
            (game.TableHeight - (game.CardWidth + 4.0) * count - 4 + game.CardWidth - game.CardHeight) / 2.0));
        const double slotX = game.CurrentDealerSide == DealerSide::Left ? game.CardHeight * 1.2
                                                                        : game.TableWidth - game.CardHeight * 2.2;
        CopyRectToScreen(static_cast<int>(RoundHalfEven(slotX)) - game.CardHeight + game.CardWidth, firstY,
                         game.CardHeight + game.CardWidth, (game.CardWidth + 4) * 5 + game.CardHeight - game.CardWidth);
    }
    game.TrayUpdateSuspended = false;
    DrawDiscardTray(0);
    game.SkipBackBufferBlits = false;
    // Cleared so that a later shuffle does not take the burn cards for cards still on the table
    // and hold them out of the shoe.
    for (int i = 1; i <= count; ++i) {
        game.CardValues[39 + i] = 0;
        game.TableCards[39 + i] = 0;
    }
}

}  // namespace dmbj
