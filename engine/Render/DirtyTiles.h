#pragma once

// Engine-internal: which parts of the screen a frame draws again (game code does not use this header).

#include "engine/Render/PixelBox.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

// The screen in square tiles, each with a key of everything drawn over it in the last frame: the
// keys of the drawn items that touch it, in drawing order. A frame folds its items' keys into the
// tiles they touch; the tiles whose key differs from the last frame's are the ones drawn again
// (whatever moved, appeared, went, changed its look or its place in the order, in this frame or
// the last), and the rest of the screen keeps the last frame's pixels.
class DirtyTiles
{
public:
    static constexpr int32_t TileSize = 16;

    // Starts a frame of a screen of width x height pixels; another size than the last frame's
    // forgets it.
    void Begin(int32_t width, int32_t height);
    // The screen no longer holds the last frame: every tile is drawn.
    void Forget() { m_LastKnown = false; }
    // Something drawn over area (screen pixels, cut to the screen) with this key. A tile wholly
    // within hides (pixels it covers whole, whatever was under them) shows only this and what is
    // drawn after it: its key starts again from this one.
    void Add(const SDL_Rect& area, uint64_t key, const PixelCover& hides = {});
    // The rectangles to draw this frame (changed tiles merged along rows, then rows of the same
    // span), each cut to the screen; the whole screen when whole or when the last frame is not
    // known. The frame's keys become the last frame's.
    const std::vector<SDL_Rect>& Finish(bool whole);

    int32_t Count() const { return static_cast<int32_t>(m_Keys.size()); }
    // Tiles drawn by the last Finish.
    int32_t Drawn() const { return m_Drawn; }
    // The rectangles of the last Finish.
    const std::vector<SDL_Rect>& Rects() const { return m_Rects; }

private:
    // The tiles each box of hides covers whole, in tile units (empty boxes past its own).
    std::array<PixelBox, PixelCover::MaxBoxes> WholeTiles(const PixelCover& hides) const;

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Columns = 0;
    int32_t m_Rows = 0;
    std::vector<uint64_t> m_Keys;
    std::vector<uint64_t> m_Last;
    bool m_LastKnown = false;
    std::vector<SDL_Rect> m_Rects;
    std::vector<size_t> m_Open;
    std::vector<size_t> m_NextOpen;
    int32_t m_Drawn = 0;
};

} // namespace Engine
