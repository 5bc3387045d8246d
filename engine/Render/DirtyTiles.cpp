#include "engine/Render/DirtyTiles.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine
{

namespace
{
constexpr uint64_t kEmptyTile = 0x6a09e667f3bcc909ull;
// What a tile's key starts again from under something that covers it whole.
constexpr uint64_t kHiddenTile = 0xbb67ae8584caa73bull;

// Folds a key into a tile's, order included (a and b, then b and a, differ). For each key it maps
// tile keys one to one, so two frames whose items differ in a single key never fold to one key.
uint64_t Fold(uint64_t tile, uint64_t key)
{
    return std::rotl((tile ^ key) * 0x9e3779b97f4a7c15ull, 29);
}
} // namespace

void DirtyTiles::Begin(int32_t width, int32_t height)
{
    if (width != m_Width || height != m_Height)
    {
        m_Width = std::max(0, width);
        m_Height = std::max(0, height);
        m_Columns = (m_Width + TileSize - 1) / TileSize;
        m_Rows = (m_Height + TileSize - 1) / TileSize;
        m_Last.assign(static_cast<size_t>(m_Columns) * static_cast<size_t>(m_Rows), kEmptyTile);
        m_LastKnown = false;
    }
    m_Keys.assign(m_Last.size(), kEmptyTile);
}

void DirtyTiles::Add(const SDL_Rect& area, uint64_t key, const PixelCover& hides)
{
    const int32_t x0 = std::max(0, area.x);
    const int32_t y0 = std::max(0, area.y);
    const int32_t x1 = std::min(m_Width, area.x + area.w);
    const int32_t y1 = std::min(m_Height, area.y + area.h);
    if (x1 <= x0 || y1 <= y0)
        return;
    const int32_t firstColumn = x0 / TileSize;
    const int32_t lastColumn = (x1 - 1) / TileSize;
    const std::array<PixelBox, PixelCover::MaxBoxes> whole = WholeTiles(hides);
    // Every tile hidden by this key ends up with the same key.
    const uint64_t hidden = Fold(kHiddenTile, key);
    for (int32_t row = y0 / TileSize; row <= (y1 - 1) / TileSize; ++row)
    {
        uint64_t* tiles = m_Keys.data() + static_cast<size_t>(row) * static_cast<size_t>(m_Columns);
        for (int32_t column = firstColumn; column <= lastColumn; ++column)
            tiles[column] = Fold(tiles[column], key);
        // Then the columns of this row that a box spanning it hides.
        for (const PixelBox& box : whole)
        {
            const int32_t from = std::max(box.x0, firstColumn);
            const int32_t to = std::min(box.x1, lastColumn + 1);
            if (row >= box.y0 && row < box.y1 && from < to)
                std::fill(tiles + from, tiles + to, hidden);
        }
    }
}

std::array<PixelBox, PixelCover::MaxBoxes> DirtyTiles::WholeTiles(const PixelCover& hides) const
{
    // The tiles each box hides whole (none past its boxes), its pixels cut to the screen: columns
    // [x0, x1) of rows [y0, y1) (a box reaching the screen's edge hides the tile the edge cuts).
    const PixelCover cover = hides.Within({0, 0, m_Width, m_Height});
    std::array<PixelBox, PixelCover::MaxBoxes> whole{};
    const auto past = [](int32_t to, int32_t size)
    { return to == size ? (to + TileSize - 1) / TileSize : to / TileSize; };
    for (size_t i = 0; i < cover.count; ++i)
    {
        const PixelBox& box = cover.boxes[i];
        whole[i] = {(box.x0 + TileSize - 1) / TileSize, (box.y0 + TileSize - 1) / TileSize,
                    past(box.x1, m_Width), past(box.y1, m_Height)};
    }
    return whole;
}

const std::vector<SDL_Rect>& DirtyTiles::Finish(bool whole)
{
    m_Rects.clear();
    if (whole || !m_LastKnown)
    {
        if (m_Width > 0 && m_Height > 0)
            m_Rects.push_back({0, 0, m_Width, m_Height});
        m_Drawn = Count();
    }
    else
    {
        m_Drawn = 0;
        // The rectangles reaching down to the row above: a run of the same span extends one.
        m_Open.clear();
        for (int32_t row = 0; row < m_Rows; ++row)
        {
            m_NextOpen.clear();
            const size_t base = static_cast<size_t>(row) * static_cast<size_t>(m_Columns);
            for (int32_t column = 0; column < m_Columns;)
            {
                if (m_Keys[base + column] == m_Last[base + column])
                {
                    ++column;
                    continue;
                }
                const int32_t start = column;
                while (column < m_Columns && m_Keys[base + column] != m_Last[base + column])
                    ++column;
                m_Drawn += column - start;
                const int32_t x = start * TileSize;
                const int32_t w = (column - start) * TileSize;
                const auto same =
                    std::find_if(m_Open.begin(), m_Open.end(),
                                 [&](size_t i) { return m_Rects[i].x == x && m_Rects[i].w == w; });
                if (same != m_Open.end())
                {
                    m_Rects[*same].h += TileSize;
                    m_NextOpen.push_back(*same);
                }
                else
                {
                    m_NextOpen.push_back(m_Rects.size());
                    m_Rects.push_back({x, row * TileSize, w, TileSize});
                }
            }
            m_Open.swap(m_NextOpen);
        }
        for (SDL_Rect& rect : m_Rects)
        {
            rect.w = std::min(rect.w, m_Width - rect.x);
            rect.h = std::min(rect.h, m_Height - rect.y);
        }
    }
    m_Last.swap(m_Keys);
    m_LastKnown = true;
    return m_Rects;
}

} // namespace Engine
