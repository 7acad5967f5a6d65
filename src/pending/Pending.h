#pragma once
// Temporary stand-ins for procedures of areas that have not landed yet, one per file in this folder.
// When the owner lands the real procedure, delete its stand-in here and include the owner's header instead.
#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/Codes.h"

namespace dmbj {

// Run time.
void WaitSeconds(float seconds);
void DoEvents();
float Rnd();
int MsgBox(const QString& text, int buttons, const QString& title);
// Strategy and counting.
void CountCard(int code);
void CheckPlayDecision(int action, int mode);
void GatePlayCorrection(int action);
PlayDecision GetCorrectPlay(int softTotal, int hardTotal, int upCard, int firstCard, int secondCard,
                            int mayDoubleHard, int mayDoubleSoft, int maySplit, int maySurrender,
                            DecisionKind& decision, int playCount);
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
void RevealDealerHoleCard();
void ClearRoundFromTable();
void DrawDiscardTray(int mode);
void RedrawHand(int spot);
void RefreshInsureTool();
void SetTableScale();
void ShowMessageWindow(const QString& text);
// Strategy (more).
void LoadPlayingStrategies();
// Sound devices.
int WaveInputDeviceCount();
// Statistics.
void ShowStatsPopup(int kind);

}  // namespace dmbj
