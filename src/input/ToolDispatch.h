#pragma once
// The toolbar's events: every tool of every band reaches its command by the tool's name.
#include <QString>

namespace dmbj {

// The host of the program's web pages; the web tools open paths under it.
inline constexpr const char* kWebHost = "https://dmbj.example.org";

// A click on a tool (any band), by the tool's name.
void ToolClick(const QString& toolName);
// A band opened: the auto-deal timer stops.
void BandOpen();
// The pointer entered a tool: the control strip's hover popups.
void ToolHover(const QString& toolName);
// The pointer left a tool: nothing happens.
void ToolLeave(const QString& toolName);

// The address a web tool opens (empty for a tool that is not a web link).
QString WebToolAddress(const QString& toolName);

}  // namespace dmbj
