#pragma once
// Shared values that hand play reads or writes but that belong to topics whose owners have not added them yet.
// When an owner adds one of these to its own topic, the member becomes ambiguous in GameState: delete it here.
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/state/CardSlotState.h"

namespace dmbj::state {

struct PendingState {
    // Strategy and counting.
    int PercentCorrect = 0;
    // Input.
    Currency DoubleForLess{};
    Currency DragExtra1{};
    Currency DragExtra2{};
    int GestureLeft = 0;
    // Session.
    Currency MarkersOwed{};
    // Card and chip images (set with the table scale and by the card-image build).
    bool RealisticTable = false;      // table formats 11..13
    bool LifelikeOnStandard = false;  // Lifelike mode on a format that is not a realistic one
    bool LifelikeActive = false;      // the Lifelike option as it was when the table graphics were built
    int CardSetNumber = 0;
    bool RegenerateCards = true;
    int CardImageScaleNum = 20;
    int CardImageScaleDen = 20;
    int CardSizeScaleNum = 20;
    int CardSizeScaleDen = 20;
    int ChipStep = 3;
    // Classic shoe gauge in the control strip.
    int GaugeTop = 3;
    int GaugeInset = 13;
    int GaugeRight = 0;
    int GaugeMaxLength = 0;
    int GaugeHeight = 0;
};

}  // namespace dmbj::state
