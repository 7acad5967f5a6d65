#pragma once
// Temporary stand-ins for procedures of areas that have not landed yet, one per file in this folder.
// When the owner lands the real procedure, delete its stand-in here and include the owner's header instead.
#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/Codes.h"

namespace dmbj {

// Round engine.
void DealCardToSlot(int slot, int face, float delay);
void PaceRound(float seconds);
void RunBettingPhase();
void ShuffleShoe();
void ArmAutoDealTimer();
void EndHotSeatTurns();
void ShowPlayerTurn(int seat, const QString& text);
void ShowSeatChipTotals(int seat);
void SaveTournamentHandRecord();
// Table presentation (bookkeeping).
void DrawCardAtSlot(int slot, int card, int face);
void TurnUpHandCards(int firstSlot, const QString& how);
void MarkActiveSpot(int position);
void SpeakHandTotal(int slot);
void DrawSpotBets(int spot, int mode);
void UpdateChipRack(int stack, int mode);
void AnimateChipMove(int from, int to, Currency amount, int offsetX, int offsetY);
void ShowStatusMessage(const QString& text, float colour, int kind);
void PlaySoundEffect(SoundEffect effect);
void ShowMessageWindow(const QString& text);
void RevealDealerHoleCard();
void ClearRoundFromTable();
void DrawDiscardTray(int mode);
void RedrawHand(int spot);
void SetTableScale();
void ReleaseCardImages();
// Sound devices.
int WaveInputDeviceCount();
// Statistics.
void ShowStatsPopup(int kind);

}  // namespace dmbj
