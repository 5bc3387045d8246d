// The first town as a player sees it at the start of a game, at work and late in a game, drawn
// headless on a phone's screen: every panel over the port stands whole inside the screen's width,
// no two buttons lie over one another, no button of the port lies under the HUD, the dog stays free
// to tap, and every button a panel shows is drawn over the port's pictures.
#include "TownLayout.h"
#include "FirstTownSave.h"
#include "GameFixture.h"
#include "bench/LateGameSave.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserData.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"
#include "engine/Render/Renderer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

struct TownScene
{
    const char* Name;
    // Writes the save the game starts with (none for a new player).
    std::function<void(DataTown&, User&)> Save;
    // Plays the started town to the moment looked at.
    std::function<void(class TownLayoutTest&, Game&)> Play;
    // Seconds the player was away before the start.
    double AwaySeconds = 0.0;
};

class TownLayoutTest : public GameFixture, public testing::WithParamInterface<TownScene>
{
public:
    void PlayFrames(int32_t count) { Frames(count); }
    // Taps the shown button of that name as a finger does; false when none is shown.
    bool Tap(const std::string& name)
    {
        const std::optional<Engine::ShownObjects::Shown> button = Engine::ShownObjects::Find(name);
        if (!button)
            return false;
        Engine::Input::FingerDown(0, button->At);
        Frame();
        Engine::Input::FingerUp(0, button->At);
        Frame();
        return true;
    }

protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, true});
    }

    // The scene of the case, drawn.
    Game& Show()
    {
        if (GetParam().Save)
            WriteFirstTown(Now, GetParam().Save);
        Now = Now.AddSeconds(GetParam().AwaySeconds);
        Game& game = StartAndRun();
        GetParam().Play(*this, game);
        m_Whole = Draw(std::string("layout-first-town-") + GetParam().Name);
        return game;
    }

    // The drawing over the port alone (its pictures hidden), over a black and over a white
    // backdrop.
    void DrawPanelsAlone(Game& game)
    {
        std::vector<Engine::Renderer*> hidden;
        const Engine::Transform* root = &game.ActiveTown()->Port()->GetTransform();
        while (root->Parent() != nullptr)
            root = root->Parent();
        for (Engine::Renderer* renderer : root->GetGameObject().GetComponentsInChildren<Engine::Renderer>())
        {
            if (renderer->Enabled() && dynamic_cast<Engine::Graphic*>(renderer) == nullptr)
            {
                renderer->SetEnabled(false);
                hidden.push_back(renderer);
            }
        }
        std::vector<std::pair<Engine::Camera*, Engine::Color>> backdrops;
        for (Engine::Camera* camera : Engine::Camera::AllCameras())
            backdrops.emplace_back(camera, camera->BackgroundColor());
        for (const Engine::Color colour : {Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, Engine::Color::White()})
        {
            for (auto& [camera, previous] : backdrops)
                camera->SetBackgroundColor(colour);
            (colour.r == 0.0f ? m_OverBlack : m_OverWhite) = Draw();
        }
        for (auto& [camera, previous] : backdrops)
            camera->SetBackgroundColor(previous);
        for (Engine::Renderer* renderer : hidden)
            renderer->SetEnabled(true);
    }

    static std::vector<ScreenBox> PortButtons() { return TownLayout::Buttons(TownLayout::PortPanels()); }

    // The HUD's bars and panels a button of the port must not lie under.
    static std::vector<ScreenBox> HudBars()
    {
        std::vector<ScreenBox> bars;
        for (const ScreenBox& box : TownLayout::Graphics(TownLayout::Overlays()))
        {
            for (const char* bar :
                 {"HUD/GuiStatusBar", "HUD/GuiStatusBar/GuiObjective/Frame", "HUD/GuiActionBar/Background",
                  "HUD/GuiBoosterBar/Boosters/Booster 1", "HUD/GuiBoosterBar/Boosters/Booster 2",
                  "HUD/GuiBoosterBar/Boosters/Booster 3"})
            {
                if (Engine::ShownObjects::PathEndsWith(box.Path, bar))
                    bars.push_back(box);
            }
        }
        return bars;
    }

    Engine::PixelImage m_Whole;
    Engine::PixelImage m_OverBlack;
    Engine::PixelImage m_OverWhite;
};

TEST_P(TownLayoutTest, EveryPanelStandsWholeInsideTheScreensWidth)
{
    Show();
    const float width = float(Engine::Screen::Width());
    for (const ScreenBox& box : TownLayout::Graphics(TownLayout::PortPanels()))
    {
        EXPECT_GE(box.X0, -1.0f) << box.Describe() << " leaves the screen on the left";
        EXPECT_LE(box.X1, width + 1.0f) << box.Describe() << " leaves the screen on the right";
    }
}

TEST_P(TownLayoutTest, NoTwoButtonsLieOverOneAnother)
{
    Show();
    std::vector<ScreenBox> buttons = PortButtons();
    for (ScreenBox& box : TownLayout::Buttons(TownLayout::Overlays()))
        buttons.push_back(std::move(box));
    ASSERT_GT(buttons.size(), size_t(4));
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
        {
            if (TownLayout::Nested(buttons[i], buttons[j]))
                continue;
            EXPECT_FALSE(buttons[i].Overlaps(buttons[j], 1.0f))
                << buttons[i].Describe() << " and " << buttons[j].Describe();
        }
}

TEST_P(TownLayoutTest, NoButtonOfThePortLiesUnderTheHud)
{
    Show();
    const std::vector<ScreenBox> bars = HudBars();
    ASSERT_GE(bars.size(), size_t(2)) << "the status bar and the action bar";
    for (const ScreenBox& button : PortButtons())
        for (const ScreenBox& bar : bars)
            EXPECT_FALSE(button.Overlaps(bar, 1.0f)) << button.Describe() << " under " << bar.Describe();
}

TEST_P(TownLayoutTest, NoPanelLiesOverTheDog)
{
    Game& game = Show();
    const Engine::Camera* camera = game.Camera()->ActiveCamera();
    ASSERT_NE(camera, nullptr);
    for (const Engine::Collider2D* collider : Engine::Collider2D::All())
    {
        const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(collider);
        const std::string path = TownLayout::PathOf(collider->GetGameObject());
        if (box == nullptr || path.find("/Dog/") == std::string::npos)
            continue;
        const ScreenBox dog = TownLayout::BoxOf(*box, *camera);
        for (const ScreenBox& part : TownLayout::Graphics(TownLayout::PortPanels()))
            EXPECT_FALSE(part.Overlaps(dog, 1.0f)) << part.Describe() << " over " << dog.Describe();
    }
}

TEST_P(TownLayoutTest, EveryButtonAPanelShowsIsDrawnOverThePortsPictures)
{
    Game& game = Show();
    DrawPanelsAlone(game);
    const std::vector<ScreenBox> buttons = PortButtons();
    ASSERT_FALSE(buttons.empty());
    for (const ScreenBox& button : buttons)
        EXPECT_EQ(TownLayout::Covered(button, m_Whole, m_OverBlack, m_OverWhite), 0)
            << button.Describe() << " is covered by the port's pictures";
}

// The name and the level of an upgrade button stand clear of the button's badges (the upgrade
// notification, the small highlight, the exclusive-ship star), whether a badge shows now or later.
TEST_P(TownLayoutTest, TheTextsOfAnUpgradeButtonStandClearOfItsBadges)
{
    Show();
    // Every badge shown for the look (a hidden part is not laid out), then as it was.
    std::vector<std::pair<Engine::GameObject*, bool>> badges;
    std::vector<std::pair<const Engine::Canvas*, Engine::GameObject*>> upgrades;
    for (const Engine::Canvas* canvas : TownLayout::PortPanels())
        for (Engine::RectTransform* rect :
             canvas->GetGameObject().GetComponentsInChildren<Engine::RectTransform>())
        {
            Engine::GameObject& upgrade = rect->GetGameObject();
            if (upgrade.Name() != "Upgrade")
                continue;
            upgrades.emplace_back(canvas, &upgrade);
            for (size_t i = 0; i < upgrade.ChildCount(); ++i)
            {
                auto* child = const_cast<Engine::GameObject*>(upgrade.ChildAt(i));
                badges.emplace_back(child, child->ActiveSelf());
                child->SetActive(true);
            }
        }
    Engine::Canvas::ForceUpdateCanvases();
    for (const auto& [canvas, upgrade] : upgrades)
    {
        auto part = [&, canvas = canvas, upgrade = upgrade](const char* name) -> std::optional<ScreenBox>
        {
            for (size_t i = 0; i < upgrade->ChildCount(); ++i)
            {
                const Engine::GameObject& child = *upgrade->ChildAt(i);
                if (const auto* box = child.GetComponent<Engine::RectTransform>();
                    box != nullptr && child.Name() == name)
                    return TownLayout::BoxOf(*box, *canvas);
            }
            return std::nullopt;
        };
        for (const char* text : {"Name", "Level", "Maxed"})
            for (const char* badge : {"Notification", "Highlight", "Exclusive"})
            {
                const std::optional<ScreenBox> a = part(text), b = part(badge);
                if (a && b)
                {
                    EXPECT_FALSE(a->Overlaps(*b, 0.5f)) << b->Describe() << " over " << a->Describe();
                }
            }
    }
    for (const auto& [object, active] : badges)
        object->SetActive(active);
    const size_t buttons = upgrades.size();
    EXPECT_GE(buttons, size_t(2)) << "the farm's and the stable's";
}

// The bar and the boost button that follow a waggon lie over no button of a panel, also while the
// waggon loads below the stable.
TEST_P(TownLayoutTest, NoWaggonsBarOrBoostLiesOverAButton)
{
    Show();
    const std::vector<ScreenBox> buttons = PortButtons();
    for (const ScreenBox& part : TownLayout::Graphics(TownLayout::PortPanels()))
    {
        if (part.Path.find("/Waggon Cargo(Clone)") == std::string::npos &&
            part.Path.find("/Waggon Boost(Clone)") == std::string::npos)
            continue;
        for (const ScreenBox& button : buttons)
        {
            if (part.Object == button.Object || TownLayout::Nested(part, button))
                continue;
            EXPECT_FALSE(part.Overlaps(button, 1.0f)) << part.Describe() << " over " << button.Describe();
        }
    }
}

// The first town of a late game: the farm, the stable and ten docks far upgraded, the eleventh dock
// waiting for its build, the player rich.
void WriteLateTown(DataTown& town, User& user)
{
    town.Production.Level = 140;
    town.Stable.Level = 140;
    for (size_t i = 0; i < 10; ++i)
    {
        town.Port.m_Docks[i]->Level = 80 + 8 * int32_t(i);
        town.Port.m_Docks[i]->Status = DockStatus::ACTIVE;
    }
    town.Port.m_Docks[10]->Status = DockStatus::WAIT_FOR_BUILD_START;
    user.Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(1.0e12)), "Test");
}

// The first town left for two hours with the farm and the stable far upgraded and run by their
// captains, the first dock at work.
void WriteTownLeftWithCaptains(DataTown& town, User& user)
{
    town.Production.Level = 140;
    town.Stable.Level = 140;
    town.Port.m_Docks[0]->Level = 80;
    town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
    town.Production.Captains.push_back(Bench::AssignedCaptain("Captain.Farm_Deckhand", 0));
    town.Stable.Captains.push_back(Bench::AssignedCaptain("Captain.Stable_Deckhand", 0));
    user.Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(1.0e12)), "Test");
}

const TownScene SCENES[] = {
    {"start", nullptr, [](TownLayoutTest& test, Game&) { test.PlayFrames(90); }},
    {"at-work",
     [](DataTown& town, User&)
     {
         town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
         town.Port.m_Docks[0]->Level = 5;
         town.Port.m_Docks[1]->Status = DockStatus::WAIT_FOR_CLEAR_DEBRIS_START;
     },
     [](TownLayoutTest& test, Game& game)
     {
         // The farm's workers and the waggons sent until the ship waits for the porters with
         // cargo on the quay: the dock's send button shows.
         const ::SimDock& first = *game.ActiveTown()->SimPort()->Docks().front();
         for (int32_t i = 0; i < 1800 && !first.ShipIsReadyForManualLoad(); ++i)
         {
             if (!test.Tap("Go Workers/Body") && !test.Tap("Send Waggons/Body"))
                 test.PlayFrames(1);
         }
         EXPECT_TRUE(first.ShipIsReadyForManualLoad());
         test.PlayFrames(4);
     }},
    {"late", &WriteLateTown,
     [](TownLayoutTest& test, Game& game)
     {
         GameServices::Unlocks().SetShopUnlocked(true);
         test.PlayFrames(30);
         Town& town = *game.ActiveTown();
         const Engine::Vector3 third = town.Port()->DockVisuals[2]->GetTransform().Position();
         const Engine::Vector3 fourth = town.Port()->DockVisuals[3]->GetTransform().Position();
         town.ScrollToView((third + fourth) * 0.5f, true, false);
         test.PlayFrames(120);
     }},
    {"back-after-an-absence", &WriteTownLeftWithCaptains,
     [](TownLayoutTest& test, Game&)
     {
         // The offline money of the absence taken, the waggons at work again.
         for (int32_t i = 0; i < 120 && !test.Tap("GuiOfflineMoneyScreen/Panel/Ok"); ++i)
             test.PlayFrames(1);
         // A waggon loads at the stable, right under its panel.
         test.PlayFrames(30);
     },
     2.0 * 3600.0},
};

INSTANTIATE_TEST_SUITE_P(FirstTown, TownLayoutTest, testing::ValuesIn(SCENES),
                         [](const testing::TestParamInfo<TownScene>& info)
                         {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace GameTests
