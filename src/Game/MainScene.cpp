/*
 * Installs the game's process-wide types and registers the builders of the main scene and the
 * intro, which then create their objects in code. The main scene's builder makes the camera,
 * input, ports and world map first and the game object after them, then links them through
 * setters, because the map's interface and the game need each other. The intro's builder assembles
 * its picture under an inactive root and wakes it last, so that the animator finds every object it
 * moves. Both scenes set the same sorting layers and use the same camera set-up.
 */
#include "Game/MainScene.h"

#include "Game/Game.h"
#include "Game/Intro.h"
#include "Game/OverlayWiring.h"
#include "Game/RootWorldMapHosts.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Port/GameCamera.h"
#include "Port/InputTouch.h"
#include "Port/Scene/PortScene.h"
#include "Port/SceneCache.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/Dock/DockUIBuilders.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "Shared/Json/TypeRegistry.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserWorld.h"
#include "Utils/Json/AnimationData.h"
#include "Utils/TypeInfo.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/Targets.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/MeshText.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/SpriteRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace Ostrel::Game
{
namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// The portrait reference screen is 5.4 x 9.6 world units (100 pixels each).
constexpr float HALF_SCREEN_HEIGHT = 4.8f;
// The full screen in world units; the height is twice HALF_SCREEN_HEIGHT. The intro derives its
// left edge (-2.7) and the size of its night cover from these.
constexpr float SCREEN_WIDTH = 5.4f;
constexpr float SCREEN_HEIGHT = 9.6f;
// The sky and sea pictures are both placed at this height, so changing it moves them together.
constexpr float HORIZON = 0.2f;
constexpr const char* INTRO_CONTROLLER = "Anim/Intro/Intro";

constexpr uint32_t INK = 0x24324a;
constexpr uint32_t SKY = 0x9fd8f0;
constexpr uint32_t GOLD = 0xf7c948;
constexpr uint32_t ORANGE = 0xf39c40;
constexpr uint32_t CREAM = 0xfff4dc;

// The opacity of the drawing on its object, for the intro's fades (the clip's Alpha curves); a
// text's outline fades with it.
class IntroFade final : public Engine::Component, public Engine::IAlphaTarget
{
public:
    // For drawings without text, where the outline values are not used.
    IntroFade() = default;
    IntroFade(float outlineWidth, Color outline) : m_OutlineWidth(outlineWidth), m_Outline(outline) {}
    IntroFade(const IntroFade&) = delete;

    float GetAlpha() const override { return m_Alpha; }
    // Applies to whichever of the three drawings the object carries. The value replaces a
    // drawing's opacity instead of scaling it: the night cover is created at 0.85, and the first
    // call overrides that.
    void SetAlpha(float alpha) override
    {
        m_Alpha = alpha;
        GameObject& object = GetGameObject();
        if (auto* shape = object.GetComponent<Engine::ShapeRenderer>())
            shape->SetColor(WithAlpha(shape->GetColor(), alpha));
        if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>())
            sprite->SetColor(WithAlpha(sprite->GetColor(), alpha));
        if (auto* text = object.GetComponent<Engine::MeshText>())
        {
            text->SetColor(WithAlpha(text->GetColor(), alpha));
            // Worked out from the stored outline colour each time, not from the text's current
            // one, so repeated fades do not compound. An outline of opacity 0.8 at alpha 0.5 is
            // drawn at 0.4.
            text->SetOutline(m_OutlineWidth, WithAlpha(m_Outline, m_Outline.a * alpha));
        }
    }

private:
    static Color WithAlpha(Color color, float alpha)
    {
        color.a = alpha;
        return color;
    }

    float m_Alpha = 1.0f;
    float m_OutlineWidth = 0.0f;
    Color m_Outline;
};

// Made on the first call and kept until the program ends, because the title text is given a
// pointer to it.
const Engine::MeshFont& TitleFont()
{
    static const Engine::MeshFont font("Quicksand-Bold");
    return font;
}

// The sorting layers of the game's pictures, back to front.
void SetSortingLayers()
{
    Engine::SortingLayer::SetLayers(
        {MainScene::BACKGROUND_LAYER, "Default", "Ships", MainScene::FOREGROUND_LAYER, "Hud"});
}

// The orthographic size is half the visible height, so 4.8 shows 9.6 units. The camera stands 10
// units back from the plane at z = 0 where the pictures lie.
Engine::Camera* MakeCamera(const char* name, Color background, float depth)
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(HALF_SCREEN_HEIGHT);
    camera->SetBackgroundColor(background);
    camera->SetDepth(depth);
    return camera;
}

// The configured ports' settings in their order (none without settings).
std::vector<const PortSettings*> ConfiguredPorts()
{
    // Ids that are empty or have no settings are left out, so the list can be shorter than
    // PortsInGame: a port, an empty id and another port give two entries. The pointers are not
    // owned by the list.
    std::vector<const PortSettings*> ports;
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic || !settings->Ports)
        return ports;
    for (const Shared::SettingsID& id : settings->Generic->PortsInGame)
    {
        if (const PortSettings* port =
                Shared::SettingsIDExtensions::HasValue(id) ? settings->Ports->Get(id) : nullptr)
            ports.push_back(port);
    }
    return ports;
}

} // namespace

void MainScene::StartUp()
{
    RegisterJsonTypes();
    Unsorted::TypeInfo::SetDescriptions(&Shared::Json::TypeRegistry::Instance());
    UserWorld::Register();
    GuiStringBuilder::InstallDisplay();
    Shared::Json::AnimationData::Install();
}

void MainScene::Register(std::function<GameSubsystems()> subsystems)
{
    // The factory is stored and called at each build, not here, since the subsystems are moved
    // into the game object and every build needs its own set. An empty function selects the
    // defaults.
    Engine::SceneManager::RegisterScene(
        NAME, [subsystems = std::move(subsystems)](Engine::Scene& scene)
        { Build(scene, subsystems ? subsystems() : GameSubsystems::Defaults()); });
    Engine::SceneManager::RegisterScene(Intro::INTRO_SCENE, &BuildIntro);
}

void MainScene::Build(Engine::Scene&, GameSubsystems subsystems)
{
    // Comes first because the backdrop layer's id is looked up by name a few lines below.
    SetSortingLayers();
    Engine::Camera* camera = MakeCamera("World Camera", Color::FromHex(SKY), 0.0f);
    camera->SetMainCamera(true);
    // The sea, the land and the shore, kept between frames.
    camera->SetBackdropLayerID(Engine::SortingLayer::NameToID(BACKGROUND_LAYER));
    auto* gameCamera = camera->GetGameObject().AddComponent<GameCamera>();
    // The main scene's ears, on the world camera (the loading scene switches its own off).
    gameCamera->SetAudioListener(camera->GetGameObject().AddComponent<Engine::AudioListener>());
    // Taps on the scene's colliders (the map's town markers).
    camera->GetGameObject().AddComponent<Engine::Physics2DRaycaster>();
    // Its own, even beside the loading scene's: that one goes with the loading scene, and this one
    // takes over (only the first enabled one works).
    GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
    auto* input = GameObject::Create("Input")->AddComponent<InputTouch>();

    // One list serves both the ports and the world map, so they cover the same ports in the same
    // order. Without settings it is empty and the scene is still built.
    const std::vector<const PortSettings*> ports = ConfiguredPorts();
    auto* cache = GameObject::Create("Scene Cache")->AddComponent<SceneCache>();
    // The docks' panels are the overlay layer's.
    SceneUI::DockUIBuilders::Install();
    // Done before the ports are populated, so the panel builders are already in place by then.
    OverlayWiring::InstallTownPanels();
    PortScene::Populate(*cache, ports);
    GameObject::Create("Online Status")->AddComponent<OnlineStatus>();
    auto* map = GameObject::Create("World Map")->AddComponent<WorldMap>();
    WorldMapScene::Build(*map, ports);
    auto* game = GameObject::Create("Game")->AddComponent<Game>(std::move(subsystems));
    // The map's interface needs a reference to the game, and the game needs the map. Both are
    // therefore created first and joined here, which is why this cannot move above the creation of
    // the game.
    map->SetWorldMapUI(
        std::make_unique<SceneUI::WorldMapUI>(*map, std::make_unique<RootWorldMapUIHost>(*game)));
    game->SetWorldMap(map);
    game->SetCameraObject(&camera->GetGameObject());
    game->SetCamera(gameCamera);
    game->SetInput(input);
    game->SetPortTemplate(PortScene::BuildPortTemplate());
}

void MainScene::BuildIntro(Engine::Scene&)
{
    // Repeated here so that the intro does not depend on the main scene having been built first.
    // Its camera has depth 5 against the world camera's 0.
    SetSortingLayers();
    // The intro is heard while the world camera (and its listener) is off.
    MakeCamera("Intro Camera", Color::FromHex(INK), 5.0f)
        ->GetGameObject()
        .AddComponent<Engine::AudioListener>();
    GameObject* root = GameObject::Create("Intro");
    root->SetActive(false); // the animator binds its curves to the whole scene when it wakes
    Engine::Transform* at = &root->GetTransform();

    Engine::CreateSprite("Sky", "Art/Intro/DawnSky", {0.0f, HORIZON}, BACKGROUND_LAYER, 0, at);
    // Glow and sun share a centre 0.65 below the horizon. Within the background layer the order is
    // sky 0, glow 1, sun 2, sea 3, so the sea covers whatever part of them lies behind it.
    Engine::CreateShape("Sun Glow", Engine::ShapeKind::Circle, {1.05f, -0.45f}, {1.6f, 1.6f},
                        Color::FromHex(ORANGE, 0.45f), BACKGROUND_LAYER, 1, at);
    Engine::CreateShape("Sun", Engine::ShapeKind::Circle, {1.05f, -0.45f}, {1.0f, 1.0f}, Color::FromHex(GOLD),
                        BACKGROUND_LAYER, 2, at);
    Engine::CreateSprite("Sea", "Art/Intro/Sea", {0.0f, HORIZON}, BACKGROUND_LAYER, 3, at);
    Engine::CreateSprite("Harbour", "Art/Intro/Harbour", {-SCREEN_WIDTH / 2.0f, -0.75f}, "Default", 0, at);
    // The right edge of the screen is at 2.7, so the sloop's origin starts 1.2 units outside it.
    Engine::CreateSprite("Sloop", "Art/Intro/Sloop", {3.9f, -1.55f}, "Ships", 0, at);
    // The gulls hang under one parent, so moving it moves both. Their positions are relative to
    // it: the second one stands at (-0.05, 2.5) in the root's space.
    GameObject* gulls = Engine::CreateObjectAt("Gulls", {-0.6f, 2.2f}, at);
    Engine::CreateSprite("Gull", "Art/Intro/Gull", {0.0f, 0.0f}, "Default", 1, &gulls->GetTransform());
    Engine::CreateSprite("Gull", "Art/Intro/Gull", {0.55f, 0.3f}, "Default", 1, &gulls->GetTransform())
        ->GetTransform()
        .SetLocalScale({0.75f, 0.75f, 1.0f});

    // Covers the whole reference screen in the foreground layer at order 0; the title has order 5
    // in the same layer and so stays in front of it.
    auto* night = Engine::CreateShape("Night", Engine::ShapeKind::Rectangle, {0.0f, 0.0f},
                                      {SCREEN_WIDTH, SCREEN_HEIGHT}, Color::FromHex(INK, 0.85f),
                                      FOREGROUND_LAYER, 0, at);
    night->GetGameObject().AddComponent<IntroFade>();
    GameObject* title = Engine::CreateObjectAt("Title", {0.0f, 3.1f}, at);
    auto* text = title->AddComponent<Engine::MeshText>();
    text->SetFont(&TitleFont());
    text->SetText("Marigold");
    text->SetFontSize(0.8f);
    text->SetColor(Color::FromHex(CREAM, 0.0f));
    text->SetSortingLayerName(FOREGROUND_LAYER);
    text->SetSortingOrder(5);
    // The text colour above is already transparent, but the outline has its own opacity. This call
    // hides it too and sets the fade's stored alpha to 0.
    title->AddComponent<IntroFade>(0.05f, Color::FromHex(INK))->SetAlpha(0.0f);

    // Added once all the children exist, and while the root is still inactive, so it does not wake
    // yet.
    auto* animator =
        root->AddComponent<Engine::Animator>(Engine::AnimationAssets::LoadController(INTRO_CONTROLLER));
    root->AddComponent<Intro>(animator);
    // Must stay last: an object added after this would be missing when the animator binds its
    // curves.
    root->SetActive(true);
}

} // namespace Ostrel::Game
