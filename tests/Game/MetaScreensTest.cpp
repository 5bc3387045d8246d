// The reward model and the captains as the running first town shows them, drawn headless through
// the window's drawing path on a 540 x 960 screen: the reward list with one card of each kind, and
// a dock's upgrade screen with a two-slot captain and two artifacts, hired and placed through the
// town. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source
// folder's docs/screens), there too.
#include "EquippedDock.h"
#include "GameFixture.h"

#include "support/Screenshots.h"

#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "UI/GuiGame/Units/GuiUpgradeScreen.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Render/Camera.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <set>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// A rectangle of the drawn frame, top left to bottom right.
struct PixelRect
{
    // Rows count downward from the top of the frame, so y0 is the upper edge and y1 the lower one.
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Both tests start through StartInTown, map widgets to frame pixels with OnScreen and count
// colours there, so they check what was painted as well as what the objects report.
class MetaScreensTest : public GameFixture
{
protected:
    // The base fixture is set up first; the screens are chosen here because StartInTown starts the
    // game later.
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // The first town with its first docks at work and money for captains.
    Town& StartInTown()
    {
        // The save is written before StartAndRun, so the game comes up with this town instead of
        // being changed while it runs. The lambda only edits the data it is handed.
        WriteFirstTownSave(
            [](DataTown& town, UserData& data)
            {
                town.Production.Level = 40;
                town.Stable.Level = 40;
                // Levels fall by 8 per dock: docks 0, 1 and 2 get 40, 32 and 24. The save must
                // already hold at least three docks.
                for (size_t i = 0; i < 3; ++i)
                {
                    town.Port.m_Docks[i]->Level = 40 - 8 * int32_t(i);
                    town.Port.m_Docks[i]->Status = DockStatus::ACTIVE;
                }
                data.AddCurrency(Currency::Soft(LargeNumber(1.0e9)), "Test");
                data.AddCurrency(Currency::Hard(LargeNumber(500.0)), "Test");
            });
        GameServices::Unlocks().SetDockUpgradeUnlocked(true);
        Town* town = StartAndRun().ActiveTown();
        EXPECT_NE(town, nullptr);
        Frames(30);
        return *town;
    }

    // Where a rectangle of the GUI lies in the drawn frame.
    static PixelRect OnScreen(const Engine::RectTransform& rect)
    {
        // Corners 0 and 2 are the lower left and the upper right, enough for a rectangle that is
        // not rotated. The rows are then flipped: with low.y 860 and high.y 900 the result spans
        // rows 60 to 100 of the 960.
        const auto corners = rect.WorldCorners();
        Engine::Vector3 low = corners[0];
        Engine::Vector3 high = corners[2];
        const Engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<Engine::Canvas>();
        // Without a canvas or an event camera the corners are taken as screen points already and
        // skip the projection.
        const Engine::Camera* camera = canvas != nullptr ? canvas->RootCanvas()->EventCamera() : nullptr;
        if (camera != nullptr)
        {
            low = camera->WorldToScreenPoint(low);
            high = camera->WorldToScreenPoint(high);
        }
        // Screen points count from the bottom, the frame's rows from the top.
        return {int32_t(low.x), 960 - int32_t(high.y), int32_t(high.x), 960 - int32_t(low.y)};
    }
    // The Ink outlines every picture of the game has, inside a rectangle.
    static int32_t Outline(const Engine::PixelImage& image, const PixelRect& at)
    {
        // Callers hold this count against a lower bound, not an exact number, so a small change in
        // a picture does not fail them.
        return Count(image, at.x0, at.y0, at.x1, at.y1, 0x24324a, 30);
    }

    // Writes the frames side by side as one picture (<build>/screens/name.png and, with
    // MARIGOLD_WRITE_SCREENS, there too).
    static void SaveSideBySide(const std::vector<Engine::PixelImage>& frames, const std::string& name)
    {
        // The size of the whole picture comes from the first frame, so there must be one, and the
        // others must have its size. A failed ASSERT here leaves only this helper; the calling
        // test goes on.
        ASSERT_FALSE(frames.empty());
        const int32_t width = frames[0].width;
        const int32_t height = frames[0].height;
        // Three frames of 540 x 960 make a surface of 1620 x 960.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width * int32_t(frames.size()), height, 32,
                                                              SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface, nullptr);
        for (size_t f = 0; f < frames.size(); ++f)
            for (int32_t y = 0; y < height; ++y)
            {
                // The pitch is in bytes and may be larger than four times the width, so the row's
                // address is worked out on a byte pointer before the cast to pixels.
                auto* row =
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
                // Each frame starts where the one before ended: with a width of 540, column 0 of
                // frame 1 lands in column 540.
                for (int32_t x = 0; x < width; ++x)
                    row[int32_t(f) * width + x] = frames[f].At(x, y);
            }
        // The build folder is always written. The environment variable's value is itself the
        // second folder, and an empty value counts as unset.
        std::vector<std::filesystem::path> files = {std::filesystem::path(MARIGOLD_BINARY_DIR) / "screens"};
        if (const char* docs = std::getenv("MARIGOLD_WRITE_SCREENS"); docs != nullptr && *docs != '\0')
            files.emplace_back(docs);
        for (const std::filesystem::path& folder : files)
        {
            std::filesystem::create_directories(folder);
            // IMG_SavePNG returns 0 on success. EXPECT keeps going after a failure, so the other
            // folder is still tried and the surface is still freed.
            EXPECT_EQ(IMG_SavePNG(surface, (folder / (name + ".png")).string().c_str()), 0) << SDL_GetError();
        }
        SDL_FreeSurface(surface);
    }
};

// Builds one reward of each kind, checks the card objects first, then scrolls through the list to
// check that their pictures are really drawn.
TEST_F(MetaScreensTest, TheRewardListShowsACardOfEveryKind)
{
    Town& town = StartInTown();
    // Each lambda sets a single field and leaves the rest at the defaults, so a definition stands
    // for one kind only.
    auto define = [](auto set)
    {
        GeneralRewardDefinition definition;
        set(definition);
        return definition;
    };
    const std::vector<GeneralRewardDefinition> definitions = {
        define([](GeneralRewardDefinition& d) { d.Multiplier = 2; }),
        define([](GeneralRewardDefinition& d) { d.ArtifactLevel = 2; }),
        define([](GeneralRewardDefinition& d)
               { d.Booster = Ostrel::Shared::SettingsID("Booster.Global_2x_1h"); }),
        define([](GeneralRewardDefinition& d) { d.PortProduction = 600.0f; }),
        define([](GeneralRewardDefinition& d) { d.WorldProduction = 1800.0f; }),
        define([](GeneralRewardDefinition& d) { d.Currency = Currency::Hard(LargeNumber(50)); }),
        define([](GeneralRewardDefinition& d) { d.BlueprintParts = 3; }),
        define([](GeneralRewardDefinition& d) { d.Fame = 25; }),
    };
    const IRewardService::RewardList rewards = RewardService::CreateAll(definitions, town.SimPort());
    ASSERT_EQ(rewards.size(), definitions.size()) << "every kind is made";
    auto* screen = GuiRewardScreen::Open(rewards, "", {});
    ASSERT_NE(screen, nullptr);
    Frames(15);

    // One active item per reward is needed, since the cards are collected once here and used again
    // at each scroll position below.
    const auto& items = screen->ScrollHandler()->ActiveItems();
    ASSERT_EQ(items.size(), rewards.size());
    std::vector<GuiGeneralRewardItem*> cards;
    for (const auto* item : items)
    {
        const auto* entry = dynamic_cast<const GuiItemReward*>(item);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Shown(), nullptr) << "a card of its own kind";
        const Engine::Image* picture = entry->Shown()->GetParts().ItemImage;
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->Enabled() && picture->GetSprite() != nullptr)
            << "the picture, not the empty look";
        cards.push_back(entry->Shown());
    }
    // The set compares addresses: two items sharing one card object would make it smaller than the
    // list.
    std::set<const GuiGeneralRewardItem*> distinctKinds;
    for (size_t i = 0; i < cards.size(); ++i)
        distinctKinds.insert(cards[i]);
    EXPECT_EQ(distinctKinds.size(), cards.size());

    // The top of the list, its middle and its end: each card's picture drawn where it is wholly seen.
    Engine::ScrollRect* scroll = screen->GetParts().ScrollRect;
    ASSERT_NE(scroll, nullptr);
    // Taken once, because the viewport stays put while the cards move inside it.
    const PixelRect viewport = OnScreen(*scroll->GetGameObject().GetComponent<Engine::RectTransform>());
    std::vector<Engine::PixelImage> frames;
    // Collected over all three positions, as a card need not be wholly visible at each of them.
    std::vector<bool> seen(cards.size(), false);
    for (const float position : {1.0f, 0.5f, 0.0f})
    {
        // 1 is the top of the list and 0 its end. The frames that follow let the new position take
        // effect before the picture is taken.
        scroll->SetVerticalNormalizedPosition(position);
        Frames(5);
        frames.push_back(Draw());
        for (size_t i = 0; i < cards.size(); ++i)
        {
            // Worked out again for every position, since scrolling moves the card.
            const PixelRect at = OnScreen(*cards[i]->ImageTransform());
            // Only the upper and lower edges matter in a vertical list. With a viewport of rows
            // 200 to 800, a picture at 780 to 860 is skipped, because its cut outline could fall
            // below the bound.
            if (at.y0 < viewport.y0 || at.y1 > viewport.y1)
                continue;
            // Marked before the outline is counted, so a badly drawn card is reported once, not
            // again as unseen.
            seen[i] = true;
            EXPECT_GT(Outline(frames.back(), at), 150) << "card " << i;
        }
    }
    // Without this a card that was cut off at all three positions would pass unchecked.
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_TRUE(seen[i]) << "card " << i << " is seen whole somewhere in the list";
    // The checks in the loops are EXPECTs, so the picture is written even when one of them fails.
    SaveSideBySide(frames, "reward-kinds");
}

// Equips the dock before its upgrade screen opens, then compares the portrait and the artifact
// slots with the drawn frame.
TEST_F(MetaScreensTest, TheDockScreenShowsItsTwoSlotCaptainAndItsArtifacts)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    EquipDockWithTwoBoosters(port, dock);

    Port& scene = *town.Port();
    // The dock and its visual are both taken at index 0 and must belong together.
    ASSERT_TRUE(
        Ostrel::Game::IPortHost::Of(scene).OpenUpgradeScreen(port, &scene, dock, *scene.DockVisuals[0]));
    Frames(30);
    auto* screen = dynamic_cast<GuiUpgradeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    // No frame runs between this picture and the OnScreen calls below, so their rectangles match
    // what was drawn.
    const Engine::PixelImage image = Draw("upgrade-screen-captain-artifacts");

    const GuiUpgradeScreen::Parts& parts = screen->GetParts();
    ASSERT_NE(parts.CaptainImage, nullptr);
    const PixelRect portrait = OnScreen(*parts.CaptainImage->GetRectTransform());
    // The dock captain's blue coat and its outlines.
    EXPECT_GT(Count(image, portrait.x0, portrait.y0, portrait.x1, portrait.y1, 0x1f6f8b), 200)
        << "the portrait";
    EXPECT_GT(Outline(image, portrait), 150);
    ASSERT_NE(parts.Items, nullptr);
    const auto& slots = parts.Items->Slots();
    // The first two slots must be visible and any further ones hidden, though a hidden slot must
    // still have its rank object.
    for (size_t slot = 0; slot < slots.size(); ++slot)
    {
        const bool used = slot < 2;
        ASSERT_NE(slots[slot].Rank, nullptr);
        EXPECT_EQ(slots[slot].Button->GetGameObject().ActiveInHierarchy(), used) << slot;
        // A hidden slot paints nothing, so there are no pixels to count.
        if (!used)
            continue;
        const PixelRect badge = OnScreen(*slots[slot].Rank->GetComponent<Engine::RectTransform>());
        EXPECT_GT(Count(image, badge.x0, badge.y0, badge.x1, badge.y1, 0x9aa5b1), 100)
            << "slot " << slot << " rank";
        const PixelRect icon = OnScreen(*slots[slot].Icon->GetRectTransform());
        EXPECT_GT(Outline(image, icon), 100) << "slot " << slot << " picture";
    }
    // The pixel counts only show that a badge is there; the number on the second one is checked
    // through its text.
    EXPECT_EQ(slots[1].RankText->Text(), "4");
}

} // namespace
} // namespace GameTests
