#include "presentation/StatusLine.h"

#include "platform/Timer.h"
#include "round/RoundCommon.h"
#include "round/Timers.h"

namespace dmbj {

void ShowStatusMessage(const QString& text, float colour, int /*kind*/) {
    if (text.isEmpty()) {
        game.StatusText.clear();
        game.StatusVisible = false;
        return;
    }
    if (game.StatusVisible && game.StatusText == text) return;
    if (text == QStringLiteral(" Place your bets ") &&
        (GetOption(OptLifelike) || (InTournament() && game.GoButtonCaption == QStringLiteral("Start"))))
        return;
    game.StatusText = text;
    game.StatusColor = colour;
    game.StatusVisible = true;
}

namespace {
std::function<void(const QString&)> messageWindow;
}  // namespace

void SetMessageWindowHook(std::function<void(const QString&)> show) { messageWindow = std::move(show); }

void ShowMessageWindow(const QString& text) {
    double now = NowSeconds();
    if (text == game.MessageWindowLastText && now - game.MessageWindowLastClose < 0.4) return;
    game.MessageWindowLastText = text;
    game.MessageWindowCount += 1;
    if (messageWindow) messageWindow(text);
    game.MessageWindowLastClose = NowSeconds();
}

namespace {
QString ToolKey(const QString& band, const QString& name) { return band + QLatin1Char('/') + name.toLower(); }
}  // namespace

void SetTool(const QString& band, const QString& name, const QString& caption, bool enabled) {
    auto& t = game.Tools[ToolKey(band, name)];
    t.Caption = caption;
    t.Enabled = enabled;
}

void EnableTool(const QString& band, const QString& name, bool enabled) {
    game.Tools[ToolKey(band, name)].Enabled = enabled;
}

QString ToolCaption(const QString& band, const QString& name) {
    auto it = game.Tools.find(ToolKey(band, name));
    return it == game.Tools.end() ? QString() : it->second.Caption;
}

bool ToolEnabled(const QString& band, const QString& name) {
    auto it = game.Tools.find(ToolKey(band, name));
    return it == game.Tools.end() || it->second.Enabled;
}

void MarkActiveSpot(int position) {
    game.MarkerPosition = position;
    Timer& t = MarkerTimer();
    t.SetEnabled(false);
    game.MarkerTimerArmed = position != 0;
    if (position == 0) return;
    t.SetInterval(4000);
    t.SetEnabled(true);
}

}  // namespace dmbj
