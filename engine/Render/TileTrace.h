#pragma once

// Engine-internal: a debugging aid naming what the changed-tiles drawing draws again.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine
{

class Renderer;

// With MARIGOLD_TILE_TRACE set, each frame's drawn items are compared with the last frame's by
// renderer: the ones whose drawing (key or area) changed are counted by name (object path and
// renderer type), and every few seconds the counts are written to the error stream with the tiles drawn.
// Off (the default) it does nothing but one test of a flag per frame.
class TileTrace
{
public:
    static bool Enabled();

    void Item(const Renderer* renderer, const SDL_Rect& area, uint64_t key);
    void EndFrame(int32_t tilesDrawn);

private:
    struct Seen
    {
        SDL_Rect area;
        uint64_t key;
    };
    std::unordered_map<const Renderer*, Seen> m_Last;
    std::unordered_map<const Renderer*, Seen> m_Now;
    std::map<std::string, int64_t> m_Changed;
    int64_t m_Frames = 0;
    int64_t m_Tiles = 0;
};

} // namespace Engine
