#pragma once
// Temporary stand-ins for procedures of areas that have not landed yet, one per file in this folder.
// When the owner lands the real procedure, delete its stand-in here and include the owner's header instead.
#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/Codes.h"
// Procedures that have landed, for the files that still reach them through this header.
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/CutCard.h"
#include "presentation/Chips.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "presentation/LimitSign.h"
#include "presentation/CountDisplay.h"
#include "round/BettingPhase.h"
#include "round/HotSeat.h"
#include "round/Pace.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "round/DealTriggers.h"
#include "round/Rebet.h"
#include "builder/WindowPlace.h"
#include "geometry/CardImages.h"
#include "geometry/ControlStrip.h"
#include "geometry/TableControls.h"
#include "geometry/TableGraphics.h"
#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TableFormats.h"
#include "geometry/LifelikeLayout.h"
#include "geometry/DealerStyle.h"
#include "round/Tournament.h"
#include "round/TournamentFiles.h"
#include "statistics/PopupStats.h"

class QWidget;

namespace dmbj {

class Form;

// Table geometry and images; input.

}  // namespace dmbj
