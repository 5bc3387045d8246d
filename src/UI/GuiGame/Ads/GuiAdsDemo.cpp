/*
 * Registers and builds a scene that shows the ad widgets without the full game. The scene gets a
 * camera, a canvas with a status bar, the ad slot and a panel of test buttons, then the main GUI
 * that the buttons talk to. A driver component stands in for the game root and the HUD: it starts
 * the ads manager, takes the slot through its lifecycle and updates both every frame. The slot's
 * services must be set before the driver starts it.
 */
#include "UI/GuiGame/Ads/GuiAdsDemo.h"

#include "Plugins/Ads/AdsManager.h"
#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/Ads/GuiRateMePopups.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/Widgets/GuiGameRunner.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"

namespace Ostrel::Game
{
namespace
{
// The slot of the demo is unlocked whatever the player's prestige.
class DemoSlotServices final : public GuiAdSlotServices
{
public:
    // Replaces just this one check. Clocks, unlock flags and the reward grant are inherited, so a
    // watched offer runs through the game's own grant.
    bool SlotUnlocked() override { return true; }
};

// Drives the ads manager and the slot in the engine's frame, as the game root and the HUD do.
class AdsDemoDriver : public Engine::Component
{
public:
    explicit AdsDemoDriver(GuiAdSlot* slot) : m_Slot(slot) {}
    AdsDemoDriver(const AdsDemoDriver&) = delete;

protected:
    // The order matters: the ads manager is initialised before the slot exists for the game, and
    // GameInit hooks the buttons before GameStart builds the schedule.
    void Start() override
    {
        AdsManager::Initialize();
        if (GuiAdSlot* slot = m_Slot.Get())
        {
            slot->GameInit();
            slot->GameStart();
        }
    }
    void Update() override
    {
        // The ads manager advances before the slot in each frame. The slot receives the scaled and
        // the unscaled time step, the manager just the scaled one.
        AdsManager::Update(Engine::Time::DeltaTime());
        if (GuiAdSlot* slot = m_Slot.Get())
            slot->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }
    // Unhooks the slot's buttons if it still exists. Driver and slot live under the same HUD, and
    // the slot may already be gone when the scene is torn down.
    void OnDestroy() override
    {
        if (GuiAdSlot* slot = m_Slot.Get())
            slot->GameDone();
    }

private:
    // A weak reference, because the slot belongs to its own object; each use checks that it is
    // still there.
    Engine::WeakRef<GuiAdSlot> m_Slot;
};

// Returns the icon and not the text, since the icon is what the main GUI later takes as its
// target. The value is a fixed literal that nothing in the scene updates.
Engine::RectTransform* AddCounter(Engine::Transform& bar, float x, const char* art, const char* value)
{
    Engine::RectTransform* icon =
        GuiWidgets::AddRect("Icon", bar, GuiLayout::At({0.0f, 0.5f}, {x, 2.0f}, {50.0f, 50.0f}));
    GuiWidgets::AddImage(*icon, art)->SetPreserveAspect(true);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Value", bar, GuiLayout::At({0.0f, 0.5f}, {x + 60.0f, 2.0f}, {100.0f, 50.0f})),
        0, value, 28.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    return icon;
}
} // namespace

// The check makes repeated calls harmless. Registering stores the build function; the scene is
// built when it is loaded.
void GuiAdsDemo::Register()
{
    if (!Engine::SceneManager::IsSceneRegistered(SceneName))
        Engine::SceneManager::RegisterScene(SceneName, &BuildScene);
}

void GuiAdsDemo::BuildScene(Engine::Scene&)
{
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetBackgroundColor(GuiStyle::Hex(0x1f6f8b));
    camera->SetMainCamera(true);
    Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();

    Engine::GameObject* hud = Engine::GameObject::Create("HUD");
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>(Engine::Vector2{540.0f, 960.0f}, 0.0f);
    hud->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* bar =
        GuiWidgets::AddRect("Status Bar", hud->GetTransform(), GuiLayout::TopBand(12.0f, 84.0f, 12.0f));
    GuiWidgets::AddImage(*bar, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::RectTransform* coins = AddCounter(bar->GetTransform(), 26.0f, "Art/Icons/Coin", "12,345");
    Engine::RectTransform* gems = AddCounter(bar->GetTransform(), 220.0f, "Art/Icons/Gem", "250");

    // The slot hangs under the status bar at the right edge, as the HUD places it.
    GuiAdSlot* slot = GuiAdsBuilders::BuildAdSlot(
        hud->GetTransform(), GuiLayout::At({1.0f, 1.0f}, {-14.0f, -110.0f},
                                           {GuiAdsBuilders::SLOT_WIDTH, GuiAdsBuilders::SLOT_HEIGHT}));
    // Has to come before the driver's Start, because GameStart sets up the schedule, which reads
    // from these services.
    slot->SetServices(std::make_shared<DemoSlotServices>());

    Engine::RectTransform* office = GuiWidgets::AddRect("Harbour Office", hud->GetTransform(),
                                                        GuiLayout::BottomBand(24.0f, 250.0f, 12.0f));
    GuiWidgets::AddImage(*office, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::Transform& panel = office->GetTransform();
    GuiButtonAds* speedUp = GuiAdsBuilders::BuildButtonAds(
        "Speed Up", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -36.0f}, {300.0f, 70.0f}), 0, "Free gems");
    // Plays an ad and, if it was watched to the end of the offer, sends gem icons from the button.
    // No gems are credited in this callback.
    speedUp->AddListener(
        [speedUp]
        {
            AdsManager::ShowRewardedVideo(EAdsPlacement::AdSlotDiamonds,
                                          [speedUp](bool watched)
                                          {
                                              // Looked up when the answer arrives, as the main GUI
                                              // is created further down, after this listener. If
                                              // it or its flyovers are absent, the effect is
                                              // skipped.
                                              GuiGameMain* main = GuiGameMain::Instance();
                                              if (watched && main != nullptr && main->Flyovers() != nullptr)
                                                  main->Flyovers()->GenerateMulti(
                                                      GuiFlyovers::EType::HardCurrency,
                                                      speedUp->GetTransform(), {30.0f, 20.0f}, 5, 0.05f,
                                                      true);
                                          });
        });
    GuiWidgets::Button feedback = GuiWidgets::AddButton(
        "Feedback", panel, GuiLayout::At({0.5f, 0.0f}, {-112.0f, 60.0f}, {206.0f, 66.0f}), "Art/Gui/Button",
        GuiAdsTextIds::FeedbackCaption, 24.0f);
    // The instance is fetched at the click for the same reason: at this point the main GUI has not
    // been built.
    feedback.button->AddListener([] { GuiGameMain::Instance()->OpenScreen<GuiFeedbackScreen>(true); });
    GuiWidgets::Button rate =
        GuiWidgets::AddButton("Rate", panel, GuiLayout::At({0.5f, 0.0f}, {112.0f, 60.0f}, {206.0f, 66.0f}),
                              "Art/Gui/Button", GuiAdsTextIds::RateReview, 24.0f);
    rate.button->AddListener([] { GuiGameMain::Instance()->OpenScreen<GuiRateMePopup>(true); });

    // The coin and gem icons of the status bar are passed as targets; the two remaining targets
    // stay null, as this scene has no widgets for them.
    GuiGameMain* main =
        GuiScreenBuilders::BuildMainGui({&coins->GetTransform(), &gems->GetTransform(), nullptr, nullptr});
    main->GetGameObject().AddComponent<GuiGameRunner>(main);
    // There is no tutorial in this scene, so the query always answers that no fade is active.
    GuiServices::SetTutorialFadeQuery([] { return false; });
    // Added last, when the slot has its services and the main GUI exists.
    hud->AddComponent<AdsDemoDriver>(slot);
}

} // namespace Ostrel::Game
