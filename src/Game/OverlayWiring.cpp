/*
 * Builds the world's floating texts from a table of kinds and connects them, with the town panels,
 * to the running game. Making the flyover part creates a canvas holding one set-up with a hidden
 * template per table row, then the manager that drives them; the part afterwards passes the game's
 * init, update and done on to that manager. Install gives the manager class its view test and time
 * scale through static setters, and Uninstall clears both. The time scale refers to the Game
 * passed in, so Uninstall has to run before that Game is destroyed.
 */
#include "Game/OverlayWiring.h"

#include "Game/Game.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/Scene/PortScene.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/ProductionUIBuilder.h"
#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Promotion/PromoteUIBuilder.h"
#include "SceneUI/Stable/StableUIBuilder.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{

using SceneUI::FlyoverInterpolation;
using SceneUI::FlyoverUIType;

// The floating texts' canvas covers one screen of the port; the texts go where they are shown.
constexpr Engine::Vector2 FLYOVER_CANVAS_SIZE{1080.0f, 1920.0f};

// One row of the table below, filled by position, so the order of the fields must match the order
// of the values in each row. Rows may stop early: "Manual Booster" ends at its cache size and so
// has no picture, no backdrop and is not icon-only. A new field is easiest to add at the end with
// a default.
struct FlyoverKind
{
    const char* Name;
    FlyoverUIType Type;
    Engine::Color Color;
    float TextSize;
    float LiveTime;
    float MoveSpeed;
    FlyoverInterpolation Interpolation;
    int32_t CacheSize;
    // The picture beside the text (the one a request names replaces it), and a picture drawn behind
    // it; an icon-only kind shows its picture alone, centred.
    const char* Picture = nullptr;
    const char* Backdrop = nullptr;
    bool IconOnly = false;
};

// Shared by the three cargo kinds and the boosted text.
constexpr const char* CRATE = "Art/Port/Docks/Crate";

// The kinds the port raises: the ships' coins and their bonus and boosted forms, the coal towns'
// coal, the quay's boosted cargo, the figures' cargo texts and the manual boosters' effects; on the
// world map the markers' gained stars.
const FlyoverKind FLYOVER_KINDS[] = {
    {"Cargo", FlyoverUIType::CARGO, GuiStyle::Cream, 34.0f, 1.2f, 90.0f, FlyoverInterpolation::EASY_OUT, 30,
     CRATE},
    {"Coins", FlyoverUIType::SOFT_CURRENCY, GuiStyle::Gold, 40.0f, 1.4f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 20, "Art/Icons/Coin"},
    {"Coin Bonus", FlyoverUIType::SOFT_CURRENCY_BONUS, GuiStyle::Gold, 44.0f, 1.6f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 10, "Art/Icons/Coin"},
    {"Boosted Coins", FlyoverUIType::BOOSTED_SOFT_CURRENCY, GuiStyle::Copper, 44.0f, 1.4f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 20, "Art/Icons/Coin"},
    {"Coal", FlyoverUIType::COAL_CURRENCY, GuiStyle::Stone, 40.0f, 1.4f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 20, "Art/Icons/Coal"},
    {"Boosted Coal", FlyoverUIType::BOOSTED_COAL_CURRENCY, GuiStyle::Copper, 44.0f, 1.4f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 20, "Art/Icons/Coal"},
    {"Boosted Cargo", FlyoverUIType::BOOSTED_CARGO, GuiStyle::Copper, 36.0f, 1.0f, 1.0f,
     FlyoverInterpolation::EASY_IN, 10, CRATE},
    {"Waggon Cargo", FlyoverUIType::WAGGON_CARGO, GuiStyle::Cream, 32.0f, 1.2f, 80.0f,
     FlyoverInterpolation::EASY_OUT, 10, CRATE, nullptr, true},
    {"Manual Booster", FlyoverUIType::MANUAL_BOOSTER, GuiStyle::Gold, 34.0f, 1.6f, 70.0f,
     FlyoverInterpolation::EASY_OUT, 6},
    {"Boosted Text", FlyoverUIType::TEXT_BOOSTED, GuiStyle::Copper, 36.0f, 1.2f, 80.0f,
     FlyoverInterpolation::LINEAR, 10, CRATE, "Art/Flyovers/BoostFlash", true},
    {"Map Stars", FlyoverUIType::WORLD_MAP_STAR, GuiStyle::Gold, 40.0f, 1.4f, 110.0f,
     FlyoverInterpolation::EASY_OUT, 4, "Art/Icons/Star"},
};

// Makes one child of the canvas for a kind: an object with the set-up component and, under it, the
// template that the set-up's Root points to. The template's parts are optional, but its canvas
// group and text are made for every kind, icon-only ones included.
void AddFlyoverSetup(Engine::Transform& at, const FlyoverKind& kind)
{
    Engine::GameObject* object = Engine::GameObject::Create(kind.Name, &at);
    auto* setup = object->AddComponent<SceneUI::FlyoverUISetup>();
    Engine::RectTransform* rect =
        GuiWidgets::AddRect("Template", object->GetTransform(), GuiLayout::Centered({}, {360.0f, 64.0f}));
    auto* flyover = rect->GetGameObject().AddComponent<SceneUI::FlyoverUI>();
    flyover->m_FlyoverInfoRoot = rect->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The picture's side follows the text size: 40 gives 56. A backdrop is 1.8 times the picture,
    // so "Boosted Text" at 36 has a picture of about 50 and a backdrop of about 91.
    const float icon = kind.TextSize * 1.4f;
    // Made before the picture, as it has to lie behind it.
    if (kind.Backdrop != nullptr)
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Backdrop", rect->GetTransform(),
                                                  GuiLayout::Centered({}, {icon * 1.8f, icon * 1.8f})),
                             kind.Backdrop);
    // Beside a text the picture's centre moves left by 0.6 of its side, 33.6 for a picture of 56,
    // so it ends 5.6 short of the template's middle, where the text begins. An icon-only picture
    // stays in the middle.
    if (kind.Picture != nullptr)
        flyover->m_Image = GuiWidgets::AddImage(
            *GuiWidgets::AddRect(
                "Picture", rect->GetTransform(),
                GuiLayout::Centered({kind.IconOnly ? 0.0f : -icon * 0.6f, 0.0f}, {icon, icon})),
            kind.Picture);
    // The inset of 180 is half the template's width of 360, so the two numbers have to change
    // together. Without a picture beside it the text sits on the template's own rect instead, and
    // the comparison with rect below then picks centred over left alignment.
    Engine::RectTransform* text =
        kind.Picture != nullptr && !kind.IconOnly
            ? GuiWidgets::AddRect("Text", rect->GetTransform(), GuiLayout::Fill(180.0f, 0.0f, 0.0f, 0.0f))
            : rect;
    flyover->m_Text =
        GuiWidgets::AddText(*text, 0, "", kind.TextSize, kind.Color,
                            text != rect ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleCenter);
    // A template is never shown itself: its copies are, once the manager has made them.
    rect->GetGameObject().SetActive(false);
    setup->Root = flyover;
    setup->Type = kind.Type;
    setup->CACHE_SIZE = kind.CacheSize;
    setup->LiveTime = kind.LiveTime;
    setup->MoveSpeed = kind.MoveSpeed;
    setup->Interpolation = kind.Interpolation;
}

// The root's part over the scene's flyover object: it follows the object while it lives.
class SceneFlyovers final : public IGamePart
{
public:
    SceneFlyovers()
    {
        if (Engine::GameObject* object = OverlayWiring::BuildFlyovers())
            m_Manager = object->GetComponent<SceneUI::FlyoverManagerUI>();
    }
    // Not copyable: a second part would drive the same manager, updating it twice a frame.
    SceneFlyovers(const SceneFlyovers&) = delete;
    SceneFlyovers& operator=(const SceneFlyovers&) = delete;

    void GameInit() override
    {
        if (SceneUI::FlyoverManagerUI* manager = m_Manager.Get())
            manager->GameInit();
    }
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override
    {
        if (SceneUI::FlyoverManagerUI* manager = m_Manager.Get())
            manager->GameUpdate(deltaTime, unscaledDeltaTime);
    }
    void GameDone() override
    {
        if (SceneUI::FlyoverManagerUI* manager = m_Manager.Get())
            manager->GameDone();
    }

private:
    // The object belongs to the scene and can go before this part does, so the reference is weak
    // and is asked again at each call. Once it is empty, init, update and done do nothing.
    Engine::WeakRef<SceneUI::FlyoverManagerUI> m_Manager;
};

// The manager's view test. It looks up the game and its camera at each call rather than keeping
// them, and without either one every position counts as in view.
bool OnView(Engine::Vector3 position)
{
    const Game* game = Game::Instance();
    const GameCamera* camera = game != nullptr ? game->Camera() : nullptr;
    return camera == nullptr || camera->IsVisibleOrCloseToVisible(position);
}

} // namespace

// The builder is a static function that holds no game, so it can be set before any root exists,
// and Uninstall leaves it in place.
void OverlayWiring::InstallTownPanels()
{
    PortScene::SetTownPanelsBuilder(&BuildTownPanels);
}

// Each panel becomes a child of its own building, and the marker a child of the base, so the
// offsets are measured from that parent and the panels move with it.
void OverlayWiring::BuildTownPanels(Engine::GameObject& base, Engine::GameObject& farm,
                                    Engine::GameObject& stable)
{
    ProductionUIBuilder::Build(&farm.GetTransform(), {FARM_PANEL_X, FARM_PANEL_Y});
    StableUIBuilder::Build(&stable.GetTransform(), {STABLE_PANEL_X, STABLE_PANEL_Y});
    PromoteUIBuilder::Build(&base.GetTransform(), {PROMOTE_X, PROMOTE_Y});
}

Engine::GameObject* OverlayWiring::BuildFlyovers()
{
    Engine::RectTransform* root =
        WorldPanelCanvas::Create("World Flyovers", nullptr, {0.0f, 0.0f}, FLYOVER_CANVAS_SIZE);
    for (const FlyoverKind& kind : FLYOVER_KINDS)
        AddFlyoverSetup(root->GetTransform(), kind);
    // Added last, when the set-ups it works from are already in place under the same object.
    root->GetGameObject().AddComponent<SceneUI::FlyoverManagerUI>();
    return &root->GetGameObject();
}

std::unique_ptr<IGamePart> OverlayWiring::MakeFlyoverManager()
{
    return std::make_unique<SceneFlyovers>();
}

void OverlayWiring::Install(Game& game)
{
    SceneUI::FlyoverManagerUI::SetVisibility(&OnView);
    // Captures the game by reference and asks it at each call, so a changed time scale takes
    // effect without installing again.
    SceneUI::FlyoverManagerUI::SetTimeScale([&game] { return game.ReducedTimeScaleUI(); });
}

// The empty functions replace the ones from Install, which drops the reference to the game held by
// the time scale.
void OverlayWiring::Uninstall()
{
    SceneUI::FlyoverManagerUI::SetVisibility({});
    SceneUI::FlyoverManagerUI::SetTimeScale({});
}

} // namespace Ostrel::Game
