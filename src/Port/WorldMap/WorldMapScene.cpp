/*
 * Builds the world map's objects in code and handles taps on its markers. Build hangs the picture
 * and the markers on one art object, which the map switches on and off, and puts the two camera
 * boxes directly on the root. Each town marker asks the map's town list whether its port is open;
 * the answer decides both its padlock and whether a tap enters the port or offers it for sale. The
 * foundry marker passes its tap to the map.
 */
#include "Port/WorldMap/WorldMapScene.h"

#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Settings/PortSettings.h"
#include "Utils/LocalizedMeshText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/MeshText.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <string>

namespace Ostrel::Game
{
namespace
{

constexpr uint32_t INK = 0x24324a;
constexpr uint32_t CREAM = 0xfff4dc;
constexpr float LABEL_SIZE = 44.0f;
constexpr float LABEL_OFFSET = -70.0f;

const Engine::MeshFont& LabelFont()
{
    // The labels keep a pointer to this font, so it is a static that outlives them.
    static const Engine::MeshFont font("Quicksand-Bold");
    return font;
}

// "Port.01_Meadowbay" is shown as "Meadowbay".
std::string TownLabel(const std::string& settingsName)
{
    // Cuts at the last underscore: "Port.02_Old_Quay" would give "Quay", and a name without an
    // underscore is shown whole.
    const size_t underscore = settingsName.rfind('_');
    return underscore != std::string::npos ? settingsName.substr(underscore + 1) : settingsName;
}

// A marker's name under it: a literal text, or the text of an id in the current language.
Engine::MeshText* AddLabel(Engine::GameObject& pin, int32_t textID = 0)
{
    Engine::GameObject* label = Engine::CreateObjectAt("Label", {0.0f, LABEL_OFFSET}, &pin.GetTransform());
    Engine::MeshText* text = textID != 0 ? label->AddComponent<Shared::LocalizedMeshText>(textID)
                                         : label->AddComponent<Engine::MeshText>();
    text->SetFont(&LabelFont());
    text->SetFontSize(LABEL_SIZE);
    text->SetColor(Engine::Color::FromHex(CREAM));
    text->SetOutline(6.0f, Engine::Color::FromHex(INK));
    text->SetSortingLayerName("Default");
    // Draws above the marker (0) and the padlock (1) in the same layer.
    text->SetSortingOrder(2);
    return text;
}

} // namespace

bool WorldMapPin::CanOpen() const
{
    // Without a map or a town list there is nothing to lock, so the pin counts as open. Once a
    // list exists, a port missing from it counts as locked.
    if (Map == nullptr || Map->Towns() == nullptr)
        return true;
    const Town* town = Map->FindTown(Port);
    return town != nullptr && town->IsAvailable();
}

void WorldMapPin::Refresh()
{
    if (Lock != nullptr)
        Lock->SetActive(!CanOpen());
}

void WorldMapPin::OnPointerClick(Engine::PointerEventData&)
{
    // The finger that dragged the map is not a tap.
    if (IPortHost::Of(*this).IgnoreNextRelease())
        return;
    if (CanOpen())
        IPortHost::Of(*this).ShowPort(Port);
    else if (Map != nullptr)
        Map->OpenTownUnlockScreen(Port);
}

void WorldMapFoundryPin::OnPointerClick(Engine::PointerEventData&)
{
    // The map is tested here because, unlike a town pin, this marker has nothing to open without
    // one.
    if (IPortHost::Of(*this).IgnoreNextRelease() || Map == nullptr || Unlocking)
        return;
    Map->OpenFoundry();
}

void WorldMapScene::Build(WorldMap& map, const std::vector<const PortSettings*>& ports)
{
    Engine::GameObject& root = map.GetGameObject();
    // The children below are placed relative to the root, so the map's far-off position is set in
    // this one place.
    root.GetTransform().SetPosition({POSITION.x, POSITION.y, 0.0f});
    Engine::Transform* at = &root.GetTransform();

    Engine::GameObject* art = Engine::CreateObjectAt("Map", {0.0f, 0.0f}, at);
    Engine::CreateSprite("Sea And Islands", "Art/Map/WorldMap", {0.0f, 0.0f}, "Background", 0,
                         &art->GetTransform());
    auto* area =
        Engine::CreateObjectAt("Camera Area", {0.0f, 0.0f}, at)->AddComponent<Engine::BoxCollider2D>();
    // Larger than the view by 320 by 480 units, so a camera showing exactly VIEW_SIZE can move its
    // centre 160 sideways and 240 up or down from the middle.
    area->SetSize(AREA_SIZE);
    area->SetEnabled(false); // bounds only: taps go to the markers
    auto* view = Engine::CreateObjectAt("Camera Size", FIRST_VIEW, at)->AddComponent<Engine::BoxCollider2D>();
    view->SetSize(VIEW_SIZE);
    // Disabled like the area: WorldMap::Activate reads just its position and size.
    view->SetEnabled(false);
    map.m_CameraArea = area;
    map.m_CameraSize = view;
    map.m_MapArt = art;

    constexpr size_t places = std::size(PIN_POSITIONS);
    for (size_t i = 0; i < ports.size(); ++i)
    {
        // A skipped port still uses up its index, so the ports after it keep their places.
        if (ports[i] == nullptr)
            continue;
        const std::string& name = ports[i]->m_Name;
        Engine::Vector2 position = PIN_POSITIONS[i % places];
        // With four places, index 5 takes place 5 % 4 = 1 at (250, -139) and moves up by 5 / 4 = 1
        // picture height, to y = 2261.
        position.y += float(i / places) * AREA_SIZE.y; // beyond the picture: a later map extends it
        Engine::GameObject* pin = Engine::CreateObjectAt("Pin " + name, position, &art->GetTransform());
        Engine::CreateSprite("Marker", "Art/Map/TownPin", {0.0f, 0.0f}, "Default", 0, &pin->GetTransform());
        pin->AddComponent<Engine::BoxCollider2D>()->SetSize(PIN_SIZE);
        auto* marker = pin->AddComponent<WorldMapPin>(Shared::SettingsID(name));
        marker->Map = &map;
        // The padlock's state is set by Refresh, which the map calls for its pins when it opens.
        marker->Lock =
            &Engine::CreateSprite("Lock", "Art/Map/Lock", LOCK_OFFSET, "Default", 1, &pin->GetTransform())
                 ->GetGameObject();

        AddLabel(*pin)->SetText(TownLabel(name));
    }
    Engine::GameObject* foundry = Engine::CreateObjectAt("Foundry", FOUNDRY_POSITION, &art->GetTransform());
    Engine::CreateSprite("Marker", "Art/Map/FoundryPin", {0.0f, 0.0f}, "Default", 0,
                         &foundry->GetTransform());
    foundry->AddComponent<Engine::BoxCollider2D>()->SetSize(PIN_SIZE);
    foundry->AddComponent<WorldMapFoundryPin>()->Map = &map;
    // Uses a text id, so unlike the town names, which are literal, this label follows the
    // language.
    AddLabel(*foundry, FOUNDRY_NAME);
    // Hidden until the map is the active region.
    art->SetActive(false);
}

} // namespace Ostrel::Game
