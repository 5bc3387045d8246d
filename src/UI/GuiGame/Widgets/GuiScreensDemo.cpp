/*
 * Builds two scenes entirely in code, each with its own camera, event system, screen manager and a
 * GuiGameRunner that is handed that manager. Register gives the scene manager the two build
 * functions, so nothing is created until a scene is built. In the main scene the counters and the
 * star come first because the main GUI is built from their transforms, and the buttons then look
 * the GUI up at each click. In the start scene the StartProgress component holds the running
 * state, a clock and a flag, and moves the screen on frame by frame.
 */
#include "UI/GuiGame/Widgets/GuiScreensDemo.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Widgets/GuiGameRunner.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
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

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace Ostrel::Game
{

namespace
{
// Both build functions call this before anything else, so neither scene relies on objects left by
// the other.
void MakeCameraAndEvents()
{
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetBackgroundColor(GuiStyle::Hex(0x1f6f8b));
    camera->SetMainCamera(true);
    Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
}

struct Counter
{
    Engine::RectTransform* icon = nullptr;
    Shared::LocalizedText* text = nullptr;
};

// Lays an icon and its value out from the bar's left edge; x is the icon's left side, because
// GuiLayout::At uses the anchor as the pivot too. For the coins x is 26, so the icon covers 26 to
// 76 and the value 86 to 186, which ends before the gems start at 200. The value is a literal and
// does not follow any game data.
Counter AddCounter(Engine::Transform& bar, float x, const char* art, const char* value)
{
    Counter counter;
    counter.icon = GuiWidgets::AddRect("Icon", bar, GuiLayout::At({0.0f, 0.5f}, {x, 2.0f}, {50.0f, 50.0f}));
    GuiWidgets::AddImage(*counter.icon, art)->SetPreserveAspect(true);
    counter.text = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Value", bar, GuiLayout::At({0.0f, 0.5f}, {x + 60.0f, 2.0f}, {100.0f, 50.0f})),
        0, value, 28.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    return counter;
}

// A demo button with a literal caption that runs action on its click.
void AddDemoButton(Engine::Transform& panel, int32_t index, const char* caption, std::function<void()> action)
{
    // Two columns, filled row by row: even indices go left, odd ones right. The halving is done on
    // integers before the cast, so both buttons of a pair get the same row. Index 5 gives x = 112
    // and y = 92 - 76 * 2 = -60. With buttons of 206 by 66 this leaves gaps of 18 between columns
    // and 10 between rows.
    const float x = index % 2 == 0 ? -112.0f : 112.0f;
    const float y = 92.0f - 76.0f * static_cast<float>(index / 2);
    // Caption id 0 makes AddButton leave its own caption out; the literal one is added below in
    // its place. The first four buttons, which open popups, differ in art from the four that start
    // flyovers.
    GuiWidgets::Button button =
        GuiWidgets::AddButton(caption, panel, GuiLayout::Centered({x, y}, {206.0f, 66.0f}),
                              index < 4 ? "Art/Gui/Button" : "Art/Gui/Button_Green", 0);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", button.rect->GetTransform(), GuiLayout::Fill(10.0f, 6.0f, 10.0f)), 0,
        caption, 24.0f, GuiStyle::Ink);
    button.button->AddListener(std::move(action));
}

// Opens the start screen, fills its bar over StartFillSeconds, then asks the question once.
class StartProgress : public Engine::Component
{
public:
    // Both pointers are borrowed and used without a null check, so the manager and its start
    // screen have to outlive this component.
    StartProgress(GuiGame* game, GuiStartScreen* screen) : m_Game(game), m_Screen(screen) {}
    StartProgress(const StartProgress&) = delete;

protected:
    void Start() override { m_Game->OpenScreen<GuiStartScreen>(true); }
    void Update() override
    {
        m_Time += Engine::Time::DeltaTime();
        // The cap keeps the share at 1 however long the scene runs on. After 1.5 of the 3 seconds
        // it is 0.5, shown as 50; rounding down means 100 appears only once the time is really up.
        const float share = std::min(m_Time / GuiScreensDemo::StartFillSeconds, 1.0f);
        // The bar is written only while the start screen is on top. The clock runs on regardless,
        // so a covered screen jumps to the current share when it comes back. This step stands
        // before the question, so the full bar is written before the popup covers it.
        if (m_Game->Top() == m_Screen)
            m_Screen->ShowProgress(static_cast<int32_t>(std::floor(share * 100.0f)));
        if (share >= 1.0f && !m_Asked)
        {
            // Set before the popup is requested: the share stays at 1 from here on, so without the
            // flag every later frame would ask again. A null result from OpenScreen is therefore
            // not retried either.
            m_Asked = true;
            if (auto* popup = m_Game->OpenScreen<GuiYesNoPopup>(false))
                popup->SetData(
                    GuiTextIds::ExitCaption, GuiTextIds::ExitText, [](bool) {}, -1, -1);
        }
    }

private:
    GuiGame* m_Game;
    GuiStartScreen* m_Screen;
    float m_Time = 0.0f;
    bool m_Asked = false;
};
} // namespace

// The check on each name makes repeated calls harmless: a scene already registered under that name
// keeps its builder.
void GuiScreensDemo::Register()
{
    if (!Engine::SceneManager::IsSceneRegistered(MainSceneName))
        Engine::SceneManager::RegisterScene(MainSceneName, &BuildMainScene);
    if (!Engine::SceneManager::IsSceneRegistered(StartSceneName))
        Engine::SceneManager::RegisterScene(StartSceneName, &BuildStartScene);
}

void GuiScreensDemo::BuildMainScene(Engine::Scene&)
{
    MakeCameraAndEvents();
    Engine::GameObject* hud = Engine::GameObject::Create("HUD");
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>(Engine::Vector2{540.0f, 960.0f}, 0.0f);
    hud->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* bar =
        GuiWidgets::AddRect("Status Bar", hud->GetTransform(), GuiLayout::TopBand(12.0f, 84.0f, 12.0f));
    GuiWidgets::AddImage(*bar, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    // Only the icons are used further on, as transforms for the main GUI.
    const Counter coins = AddCounter(bar->GetTransform(), 26.0f, "Art/Icons/Coin", "12,345");
    const Counter gems = AddCounter(bar->GetTransform(), 200.0f, "Art/Icons/Gem", "250");
    const Counter coal = AddCounter(bar->GetTransform(), 350.0f, "Art/Icons/Coal", "1,200");

    Engine::RectTransform* dock = GuiWidgets::AddRect("Harbour Office", hud->GetTransform(),
                                                      GuiLayout::BottomBand(24.0f, 420.0f, 12.0f));
    GuiWidgets::AddImage(*dock, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Title", dock->GetTransform(), GuiLayout::TopBand(22.0f, 44.0f, 30.0f)), 0,
        "Harbour office", 30.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleLeft);
    Engine::RectTransform* chest = GuiWidgets::AddRect("Reward Source", hud->GetTransform(),
                                                       GuiLayout::Centered({0.0f, 150.0f}, {120.0f, 120.0f}));
    GuiWidgets::AddImage(*chest, "Art/Icons/Star")->SetPreserveAspect(true);

    // The star goes in last, after the three counter icons, and serves again below as the source
    // of the flyovers.
    GuiGameMain* main =
        GuiScreenBuilders::BuildMainGui({&coins.icon->GetTransform(), &gems.icon->GetTransform(),
                                         &coal.icon->GetTransform(), &chest->GetTransform()});
    main->GetGameObject().AddComponent<GuiGameRunner>(main);
    // The demo shows its own counter bar instead of the game's HUD.
    if (Engine::Transform* hud = main->GetTransform().Find("HUD"))
        hud->GetGameObject().SetActive(false);
    // Without a game root the back key is the screens' alone.
    GuiServices::SetTutorialFadeQuery([] { return false; });

    Engine::Transform& panel = dock->GetTransform();
    // Captured by value as a pointer, since the button actions run long after this function has
    // returned. The star and the buttons both hang under the same HUD object.
    Engine::Transform* source = &chest->GetTransform();
    // The actions fetch the main GUI at the click instead of capturing it and use it unchecked, so
    // it must exist for as long as the buttons can be pressed.
    AddDemoButton(
        panel, 0, "Message",
        [] { GuiGameMain::Instance()->ShowPopup("Harbour news", "A merchant ship is due at noon.", false); });
    AddDemoButton(
        panel, 1, "Confirm",
        []
        { GuiGameMain::Instance()->ShowPopupYesNo("Sell cargo?", "Sell the spices for 1,250 coins?", {}); });
    AddDemoButton(panel, 2, "Gems short",
                  [] { GuiGameMain::Instance()->OpenScreen<GuiNotEnoughPopup>(true); });
    AddDemoButton(panel, 3, "Map locked",
                  [] { GuiGameMain::Instance()->OpenScreen<GuiMapLockedPopup>(true); });
    AddDemoButton(panel, 4, "Coins",
                  [source]
                  {
                      GuiGameMain::Instance()->Flyovers()->GenerateMulti(
                          GuiFlyovers::EType::MultiSoftCurrency, *source, {40.0f, 40.0f}, 12, 0.05f, true);
                  });
    AddDemoButton(panel, 5, "Gems",
                  [source]
                  {
                      GuiGameMain::Instance()->Flyovers()->GenerateMulti(
                          GuiFlyovers::EType::HardCurrency, *source, {30.0f, 30.0f}, 6, 0.08f, true);
                  });
    AddDemoButton(panel, 6, "Coal",
                  [source]
                  {
                      GuiGameMain::Instance()->Flyovers()->GenerateMulti(
                          GuiFlyovers::EType::MultiCoalCurrency, *source, {40.0f, 40.0f}, 10, 0.05f, true);
                  });
    AddDemoButton(panel, 7, "Text",
                  [source]
                  {
                      GuiGameMain::Instance()->Flyovers()->Text(
                          GuiFlyovers::FormatPlusCurrency(LargeNumber(1250.0)), *source,
                          Engine::Color::White(), 1.0f);
                  });
}

void GuiScreensDemo::BuildStartScene(Engine::Scene&)
{
    MakeCameraAndEvents();
    GuiGame* loading = GuiScreenBuilders::BuildLoadingGui();
    loading->GetGameObject().AddComponent<GuiGameRunner>(loading);
    // Opens the start screen once the manager has started, as the loading scene's manager does.
    loading->GetGameObject().AddComponent<StartProgress>(
        loading, loading->GetComponentInChildren<GuiStartScreen>(true));
}

} // namespace Ostrel::Game
