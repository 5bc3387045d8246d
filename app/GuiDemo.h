#pragma once

namespace App
{

// The GUI toolkit's demo scene, reachable with --scene gui-demo: a screen canvas scaled from the
// 540 x 960 portrait reference inside the safe area, with a top bar, a panel of texts, a button
// that counts coins, a slider, a toggle, a progress bar and a radial cooldown, a name field, and a
// scroll list of rows with buttons and a scrollbar.
inline constexpr const char* GuiDemoSceneName = "gui-demo";

void RegisterGuiDemo();

} // namespace App
