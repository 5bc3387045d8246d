#pragma once

#include "Port/WorldMap/WorldMapTextIds.h"
#include "Shared/SettingsID.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/PointerEvents.h"

#include <vector>

class PortSettings;

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

class WorldMap;

// A town's marker on the world map: a tap on it (not the end of a drag) opens that town once the
// player has it, and offers it for sale (the map's town unlock screen) while it is locked.
class WorldMapPin final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    WorldMapPin() = default;
    explicit WorldMapPin(Shared::SettingsID port) : Port(std::move(port)) {}
    WorldMapPin(const WorldMapPin&) = default;

    Shared::SettingsID Port;
    // The map whose town list says which towns are open (nullptr: every town is).
    WorldMap* Map = nullptr;
    // The padlock shown while the town is locked (may be nullptr).
    Engine::GameObject* Lock = nullptr;

    // Whether the tap opens the town.
    bool CanOpen() const;
    // The padlock follows whether the town is open.
    void Refresh();
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

// The foundry's marker on the world map: a tap on it (not the end of a drag) opens the foundry's
// lock or its gift (WorldMap::OpenFoundry).
class WorldMapFoundryPin final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    WorldMapFoundryPin() = default;
    WorldMapFoundryPin(const WorldMapFoundryPin&) = default;

    WorldMap* Map = nullptr;
    // The foundry's lock is animating its opening: a tap does nothing meanwhile.
    bool Unlocking = false;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

// The world map's content as code: the map picture (the sea with the islands of the towns), the
// box that sets the camera's size, the area that bounds panning, one marker per town and the
// foundry's marker. World
// units are half a reference pixel, as in the towns; the map lies far to the side of the ports.
class WorldMapScene
{
public:
    static constexpr Engine::Vector2 POSITION{6000.0f, 0.0f};
    // The picture's size: the panning area.
    static constexpr Engine::Vector2 AREA_SIZE{1400.0f, 2400.0f};
    // The camera shows this much of it (a portrait screen of the reference width).
    static constexpr Engine::Vector2 VIEW_SIZE{1080.0f, 1920.0f};
    // The markers' places, map-local, in the order of the configured ports (more ports wrap): on
    // their islands, which the picture draws at 0.82 of their height around its middle.
    static constexpr Engine::Vector2 PIN_POSITIONS[] = {
        {-260.0f, -508.0f}, {250.0f, -139.0f}, {-210.0f, 271.0f}, {230.0f, 648.0f}};
    // Where the first view of the map is centred, map-local: every marker and its name between
    // the status bar and the action bar.
    static constexpr Engine::Vector2 FIRST_VIEW{0.0f, 100.0f};
    static constexpr Engine::Vector2 PIN_SIZE{160.0f, 200.0f};
    // The padlock over a locked town's flag, marker-local.
    static constexpr Engine::Vector2 LOCK_OFFSET{0.0f, 112.0f};
    // The foundry's marker, map-local, and its name's text id.
    static constexpr Engine::Vector2 FOUNDRY_POSITION{260.0f, 353.0f};
    static constexpr int32_t FOUNDRY_NAME = WorldMapTextIds::FoundryName;

    // Gives the map its picture, boxes and the markers of the ports (in their configured order).
    static void Build(WorldMap& map, const std::vector<const PortSettings*>& ports);
};

} // namespace Ostrel::Game
