#pragma once

namespace App
{

// The drawing layer's demo scene, reachable with --scene render-demo: sprites in several sorting
// layers, recoloured ships (tap one to repaint it), a sorting group, a nine-slice panel, texts in
// several sizes, a sprite mask and a rectangular mask, and shapes.
inline constexpr const char* RenderDemoSceneName = "render-demo";

void RegisterRenderDemo();

} // namespace App
