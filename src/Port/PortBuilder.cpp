/*
 * Assembles a town's port: takes the base picture from the scene cache, measures it, stacks pooled
 * docks in a column below its lower edge and hands the result to the port together with the
 * simulation. The first stacking uses a fixed pitch; RebuildDocks restacks the port's docks by
 * their own sizes, starting from the base size and offset held by the port. A missing base or dock
 * template is logged and building goes on with what there is.
 */
#include "Port/PortBuilder.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/PortBaseResizer.h"
#include "Port/PortHost.h"
#include "Port/SceneCache.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"

#include <string>

namespace Ostrel::Game
{
namespace
{

void LogMissing(const PortSettings& settings, std::string_view what, std::string_view path)
{
    Shared::Log::ErrorAlways(std::string_view("PortBuilder: the " + std::string(what) + " \"" +
                                              std::string(path) + "\" of " + settings.m_Name +
                                              " is missing; the town is shown without it"));
}

} // namespace

Port* PortBuilder::Initialize(Port& port, PortSettings& portSettings, ::SimPort& simPort,
                              Town::TutorialContext& tutorialData)
{
    Engine::GameObject* base = SceneCache::GetTownTemplate(portSettings.BasePrefabPath, &port.GetTransform());
    Engine::Vector3 size;
    Engine::Vector2 offset;
    if (base != nullptr)
    {
        base->SetActive(true);
        base->GetTransform().SetPosition({Port::PORT_X_POS, 0.0f, 0.0f});
        std::tie(size, offset) = GetBaseObjectSize(*base);
    }
    else
        LogMissing(portSettings, "base object", portSettings.BasePrefabPath);

    std::vector<DockVisual*> docks;
    docks.reserve(DOCK_CAPACITY);
    Shared::GlobalResourceCache* cache = IPortHost::Of(port).ResourceCache();
    if (cache == nullptr || !cache->HasPool(portSettings.DockPrefabPath))
        LogMissing(portSettings, "dock template", portSettings.DockPrefabPath);
    else
    {
        Engine::Transform* parent = base != nullptr ? &base->GetTransform() : &port.GetTransform();
        // The lower edge of the base's box is its centre less half its height: an offset of 100
        // and a height of 800 start the column at -300.
        float y = offset.y - 0.5f * size.y;
        for (size_t i = 0; i < simPort.Docks().size(); ++i)
        {
            Engine::GameObject* object = cache->Get(portSettings.DockPrefabPath);
            DockVisual* dock = object != nullptr ? object->GetComponent<DockVisual>() : nullptr;
            if (dock == nullptr)
            {
                cache->Return(object);
                LogMissing(portSettings, "dock visual of the template", portSettings.DockPrefabPath);
                // Stopping instead of skipping keeps docks[i] matched to simulation dock i; the
                // list may then be shorter than simPort.Docks().
                break;
            }
            object->GetTransform().SetParent(parent);
            object->SetActive(true);
            object->SetName("Dock " + std::to_string(i) + " " + portSettings.m_Name);
            docks.push_back(dock);
            // Half a pitch before the dock and half after it centre the dock in its slot, so dock
            // i lies 2i + 1 half pitches below the base.
            y -= INITIAL_DOCK_HALF_PITCH;
            object->GetTransform().SetPosition(
                {VisualDockSetting(portSettings, i).XOffset + Port::PORT_X_POS + Port::DOCK_X_OFFSET, y,
                 0.0f});
            y -= INITIAL_DOCK_HALF_PITCH;
        }
    }
    // The offset goes before the size here, the reverse of the pair from GetBaseObjectSize; both
    // are Vector2, so a swap would still compile.
    tutorialData = port.Initialize(portSettings, simPort, offset, {size.x, size.y}, std::move(docks));
    return &port;
}

std::pair<Engine::Vector3, Engine::Vector2> PortBuilder::GetBaseObjectSize(const Engine::GameObject& object)
{
    if (const auto* resizer = object.GetComponent<PortBaseResizer>())
    {
        // The casts keep the fraction: 1920 by 1080 gives about 1.78 and the 16:9 box, while a
        // whole-number division would give 1 and the 4:3 box.
        const float ratio = float(Engine::Screen::Height()) / float(Engine::Screen::Width());
        const PortBaseResizer::ColliderSizes& box = resizer->ForAspect(ratio);
        return {{box.Size.x, box.Size.y, 0.0f}, box.Offset};
    }
    const auto [size, offset] = GetSize(object);
    return {{size.x, size.y, 0.0f}, offset};
}

std::pair<Engine::Vector2, Engine::Vector2> PortBuilder::GetSize(const Engine::GameObject& object)
{
    if (const auto* box = object.GetComponent<Engine::BoxCollider2D>())
        return {box->Size(), box->Offset()};
    return {{}, {}};
}

// Places every entry of DockVisuals, open or not; the second argument has no effect. Entries must
// not be null.
void PortBuilder::RebuildDocks(Port& port, int32_t)
{
    float y = port.BaseObjectOffset.y - 0.5f * port.BaseObjectSize.y;
    for (size_t i = 0; i < port.DockVisuals.size(); ++i)
    {
        DockVisual& dock = *port.DockVisuals[i];
        const auto [size, offset] = dock.GetSize(dock.DockSetup);
        // The dock's box may be off its origin, so the origin is shifted to put the box's top at
        // y. With y = -300, height 200 and offset 10 the dock goes to -410 and the next box starts
        // at -500.
        y -= 0.5f * size.y + offset.y;
        dock.GetTransform().SetPosition(
            {dock.DockSetup.XOffset + Port::PORT_X_POS + Port::DOCK_X_OFFSET, y, 0.0f});
        dock.OnDockRepositioned();
        y -= 0.5f * size.y - offset.y;
    }
}

// The result is a reference into the shared settings, or to one static default when the set or the
// index is missing, so it stays valid after the return.
const DockSetting& PortBuilder::VisualDockSetting(const PortSettings& portSettings, size_t index)
{
    static const DockSetting none;
    GameSettings* settings = GameSettings::Instance();
    const DockSettings* visual =
        settings != nullptr && settings->Docks ? settings->Docks->Get(portSettings.VisualDocks) : nullptr;
    if (visual == nullptr || index >= visual->DockSettingArray.size())
        return none;
    return visual->DockSettingArray[index];
}

} // namespace Ostrel::Game
