#pragma once

#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ostrel::Game
{

class CommoditySettings;
class DockVisual;

// What the porters, waggons, farm and stable of the port scene reach outside their own folder,
// each behind a narrow seam with a default: whether a world point is on or near the screen (the
// game camera's check; default: always), the floating cargo texts of the in-world overlays
// (default: none shown), and the two points of a dock that the waggons use (default: the dock's
// waggon waypoint and its cargo pile, else fixed offsets from the dock). The main
// scene installs the real ones; tests install fakes. Main thread only.
class UnitVisualServices
{
public:
    // The kinds of floating texts the figures raise, numbered as the overlay numbers them.
    enum class FlyoverType : int32_t
    {
        CARGO = 0,
    };

    // One floating text: its words, the commodity whose small picture decorates it, where it rises.
    struct FlyoverInfo
    {
        std::string Text;
        const CommoditySettings* Commodity = nullptr;
        FlyoverType Type = FlyoverType::CARGO;
        Engine::Vector3 Position;
    };

    // Where the waggons stop beside a dock, relative to the dock, when the dock names no point.
    static constexpr Engine::Vector3 DEFAULT_WAYPOINT_OFFSET{-330.0f, 120.0f, 0.0f};
    static constexpr Engine::Vector3 DEFAULT_CARGO_OFFSET{-200.0f, 120.0f, 0.0f};

    using Visibility = std::function<bool(Engine::Vector3 position)>;
    using Flyover = std::function<void(const FlyoverInfo& info)>;
    using DockPoint = std::function<Engine::Vector3(const DockVisual& dock)>;

    static bool IsVisibleOrCloseToVisible(Engine::Vector3 position);
    static void SetVisibility(Visibility visibility);

    static void ShowFlyoverInfo(const FlyoverInfo& info);
    static void SetFlyover(Flyover flyover);

    static Engine::Vector3 DockWaggonWaypoint(const DockVisual& dock);
    static Engine::Vector3 DockCargoPos(const DockVisual& dock);
    static void SetDockPoints(DockPoint waypoint, DockPoint cargo);

    // Every seam back to its default (and the figures' random source to its seed).
    static void Reset();

private:
    struct SlotSet
    {
        Visibility Visible;
        Flyover Text;
        DockPoint Waypoint;
        DockPoint Cargo;
    };
    static SlotSet& Slots();
};

} // namespace Ostrel::Game
