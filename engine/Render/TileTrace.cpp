/*
 * Compares what each renderer draws in a frame with what it drew in the last one and writes the
 * names of those that changed to stderr. Item records into the current frame's map and looks the
 * renderer up in the last frame's; EndFrame swaps the two maps, so it has to follow the frame's
 * items.
 */
#include "engine/Render/TileTrace.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace Engine
{

namespace
{
constexpr int64_t kReportFrames = 150;

std::string PathOf(const Renderer& renderer)
{
    std::string path = renderer.GetGameObject().Name();
    const Transform* parent = renderer.GetGameObject().GetTransform().Parent();
    for (int depth = 0; parent != nullptr && depth < 3; ++depth, parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path + " (" + typeid(renderer).name() + ")";
}
} // namespace

bool TileTrace::Enabled()
{
    static const bool enabled = std::getenv("MARIGOLD_TILE_TRACE") != nullptr;
    return enabled;
}

void TileTrace::Item(const Renderer* renderer, const SDL_Rect& area, uint64_t key)
{
    if (renderer == nullptr)
        return;
    m_Now[renderer] = {area, key};
    const auto last = m_Last.find(renderer);
    // A renderer absent from the last frame counts as changed, so in the first frame each item
    // does.
    const bool same =
        last != m_Last.end() && last->second.key == key && SDL_RectEquals(&last->second.area, &area);
    if (!same)
        ++m_Changed[PathOf(*renderer)];
}

void TileTrace::EndFrame(int32_t tilesDrawn)
{
    m_Last.swap(m_Now);
    // After the swap this holds the older frame; left in place, its entries would pass for drawn
    // ones.
    m_Now.clear();
    m_Tiles += tilesDrawn;
    if (++m_Frames % kReportFrames != 0)
        return;
    std::string report = "Tile trace over " + std::to_string(kReportFrames) +
                         " frames: " + std::to_string(m_Tiles) + " tiles drawn; items drawn anew:";
    for (const auto& [name, count] : m_Changed)
        report += "\n  " + std::to_string(count) + "  " + name;
    // Straight to the error stream: benchmarks and tests silence the log.
    std::fprintf(stderr, "%s\n", report.c_str());
    m_Changed.clear();
    m_Tiles = 0;
}

} // namespace Engine
