/*
 * Builds the chest feature's object trees in code: the opening screen, its chest models and the
 * canvas of chest buttons. BuildChestOpenScreen registers the models, makes the popup frame and
 * passes one Parts record through the Add helpers, each of which creates objects and notes the
 * pointers the screen will need. The filled record is moved into the screen component at the end.
 * What the screen shows later, such as headers, rewards and the claim buttons, is built inactive.
 * Models are registered as template builders under their resource paths, so BuildScreenModel runs
 * through the template and is not called for the screen directly.
 */
#include "Features/Chests/ChestBuilders.h"

#include "Features/Chests/ChestSpawnerUI.h"
#include "Features/Chests/ChestTextIds.h"
#include "Features/Chests/GuiChestOpenScreen.h"
#include "SceneUI/Production/WorldPanelCanvas.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardBuilders.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
using Engine::TextAnchor;
using Engine::Vector2;

constexpr float ITEM_HEIGHT = 112.0f;
constexpr Vector2 ITEM_SIZE{420.0f, ITEM_HEIGHT};
// The bottom row: the ad doubling, OK and the gem doubling side by side (OK without the doubling
// alone in the middle).
constexpr float ROW_Y = 40.0f;
// Measured from the middle of the panel. A side button covers 82 to 242, which leaves 12 units to
// the OK button's edge at 70 and 8 to the panel's edge at 250. A change of one width has to be
// checked against the others.
constexpr float SIDE_X = 162.0f;
constexpr Vector2 SIDE_BUTTON{160.0f, 92.0f};
constexpr Vector2 OK_BUTTON{140.0f, 92.0f};
constexpr Vector2 OK_NO_ADS_BUTTON{220.0f, 92.0f};
// The distance from one reward row to the next: 112 of height and a gap of 6.
constexpr float ITEM_STEP = 118.0f;
// Read with the same index as HEADER_ART below, so both lists must keep the same order and length.
constexpr int32_t HEADER_TEXTS[4] = {ChestTextIds::FreeHeader, ChestTextIds::BasicHeader,
                                     ChestTextIds::EpicHeader, ChestTextIds::LegendaryHeader};
const char* const HEADER_ART[4] = {"Art/Chests/Header_Free", "Art/Chests/Header_Basic",
                                   "Art/Chests/Header_Epic", "Art/Chests/Header_Legendary"};

// Shortens the parent arguments below; the rect must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// The headers all lie in the same spot and start hidden, so whoever shows one has to keep the
// others off or they overlap.
void AddHeaders(GuiChestOpenScreen::Parts& parts, Engine::Transform& panel)
{
    for (size_t i = 0; i < 4; ++i)
    {
        Engine::RectTransform* header =
            GuiWidgets::AddRect("Header " + std::to_string(i), panel,
                                GuiLayout::At({0.5f, 1.0f}, {0.0f, -96.0f}, {300.0f, 50.0f}));
        // Raycasts are turned off on decoration so that it does not catch taps meant for the
        // controls.
        GuiWidgets::AddImage(*header, HEADER_ART[i], Engine::Color::White(), Engine::Image::Type::Sliced)
            ->SetRaycastTarget(false);
        GuiWidgets::AddLabel("Text", Of(header), GuiLayout::Fill(20.0f, 4.0f, 20.0f, 4.0f), HEADER_TEXTS[i],
                             26.0f, GuiStyle::Cream);
        header->GetGameObject().SetActive(false);
        parts.Headers[i] = &header->GetGameObject();
    }
}

// Builds the reward rows and the animation that reveals them on one group, so that switching the
// group on or off covers all rows at once.
void AddRewards(GuiChestOpenScreen::Parts& parts, Engine::Transform& panel)
{
    Engine::RectTransform* group =
        GuiWidgets::AddRect("Rewards", panel, GuiLayout::Fill(40.0f, 140.0f, 40.0f, 404.0f));
    auto* reveal = group->GetGameObject().AddComponent<Engine::Animation>();
    // Activating the group must not start a clip by itself; the screen gets the animation and the
    // clip names to play one when it wants.
    reveal->SetPlayAutomatically(false);
    for (std::string_view path : ChestBuilders::REVEAL_CLIPS)
    {
        std::shared_ptr<const Engine::AnimationClip> clip = Engine::AnimationAssets::LoadClip(path);
        // A clip that fails to load is left out of both the animation and the name list, so a name
        // in OpenChestClips belongs to a clip that was added. The list can end up shorter than
        // REVEAL_CLIPS, or empty.
        if (clip == nullptr)
            continue;
        // The name is read before the move below, after which clip may be null.
        parts.OpenChestClips.push_back(clip->Name);
        reveal->AddClip(std::move(clip));
    }
    parts.RewardAnimation = reveal;
    for (size_t i = 0; i < parts.Items.size(); ++i)
    {
        // Rows go down from the group's top edge: the third one, i = 2, lies at -4 - 236 = -240
        // and is named "Item 3".
        Engine::RectTransform* slot =
            GuiWidgets::AddRect("Item " + std::to_string(i + 1), Of(group),
                                GuiLayout::At({0.5f, 1.0f}, {0.0f, -4.0f - ITEM_STEP * float(i)}, ITEM_SIZE));
        parts.Items[i] = GuiRewardBuilders::BuildItemRewardTemplate(Of(slot));
    }
    group->GetGameObject().SetActive(false);
    parts.RewardGroup = &group->GetGameObject();
}

// Mirrors the ad button on the other side of OK. Icon and amount are children of the button, so
// they appear and vanish with it.
void AddPremium(GuiChestOpenScreen::Parts& parts, Engine::Transform& panel)
{
    const GuiWidgets::Button premium = GuiWidgets::AddButton(
        "Premium Button", panel, GuiLayout::At({0.5f, 0.0f}, {SIDE_X, ROW_Y}, SIDE_BUTTON),
        "Art/Chests/Button_Premium", ChestTextIds::PremiumDouble, 20.0f);
    parts.PremiumButton = premium.button;
    parts.PremiumCaption = premium.caption;
    Engine::RectTransform* price = GuiWidgets::AddRect(
        "Price", Of(premium.rect), GuiLayout::At({0.5f, 0.0f}, {0.0f, 12.0f}, {130.0f, 34.0f}));
    parts.PremiumPriceIcon = GuiWidgets::AddPicture(
        "Icon", Of(price), GuiLayout::At({0.0f, 0.5f}, {18.0f, 0.0f}, {32.0f, 32.0f}), "Art/Icons/Gem");
    parts.PremiumPrice = GuiWidgets::AddLabel("Amount", Of(price), GuiLayout::Fill(40.0f, 0.0f, 0.0f, 0.0f),
                                              0, 26.0f, GuiStyle::Cream, TextAnchor::MiddleLeft);
    // The caption sits over the price.
    if (auto* caption = premium.caption->GetGameObject().GetComponent<Engine::RectTransform>())
    {
        // The anchors start at 0.45 of the button's height, about 41 of its 92 units, which leaves
        // the lower part to the price.
        caption->SetAnchorMin({0.0f, 0.45f});
        caption->SetAnchorMax({1.0f, 1.0f});
    }
    premium.rect->GetGameObject().SetActive(false);
}

// Builds the opening button and the buttons that take over after it. Open is the one left active,
// since the others belong to a chest that has been opened.
void AddButtons(GuiChestOpenScreen::Parts& parts, Engine::Transform& panel)
{
    const GuiWidgets::Button open = GuiWidgets::AddButton(
        "Open Button", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 150.0f}, {240.0f, 92.0f}),
        "Art/Gui/Button_Green", ChestTextIds::Open, 34.0f);
    parts.OpenButton = open.button;
    const GuiWidgets::Button ok =
        GuiWidgets::AddButton("Ok Button", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, ROW_Y}, OK_BUTTON),
                              "Art/Gui/Button", ChestTextIds::Ok);
    parts.OkButton = ok.button;
    ok.rect->GetGameObject().SetActive(false);
    // Shares its place with the OK button above, so the two are alternatives. At 220 wide it
    // reaches 110 from the middle and would overlap the side buttons, which begin at 82.
    const GuiWidgets::Button okNoAds = GuiWidgets::AddButton(
        "Ok No Ads", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, ROW_Y}, OK_NO_ADS_BUTTON),
        "Art/Gui/Button_Green", ChestTextIds::Ok, 30.0f);
    parts.OkNoAdsButton = okNoAds.button;
    okNoAds.rect->GetGameObject().SetActive(false);
    parts.AdsButton = GuiAdsBuilders::BuildButtonAds(
        "Ads Button", panel, GuiLayout::At({0.5f, 0.0f}, {-SIDE_X, ROW_Y}, SIDE_BUTTON), 0, "x2");
    parts.AdsButton->GetGameObject().SetActive(false);
    // A child of the ad button that covers it whole, so it can be seen only while that button is
    // active. Its raycasts are off, so it does not take the button's taps.
    Engine::RectTransform* noAd = GuiWidgets::AddRect(
        "No Ad", Of(parts.AdsButton->GetGameObject().GetComponent<Engine::RectTransform>()),
        GuiLayout::Fill());
    GuiWidgets::AddImage(*noAd, "Art/Chests/NoAd", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    noAd->GetGameObject().SetActive(false);
    parts.AdsNoAvailImage = &noAd->GetGameObject();
    AddPremium(parts, panel);
}
} // namespace

GuiChestOpenScreen* ChestBuilders::BuildChestOpenScreen(Engine::Transform& parent)
{
    // Done before the screen is built, so that the model paths already have their templates once
    // it exists.
    RegisterScreenModels();
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiChestOpenScreen", PANEL_SIZE, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiChestOpenScreen::Parts parts;
    parts.Caption = frame.Caption;
    AddHeaders(parts, panel);
    // The stage is 250 by 250 and the chest root in it 200 by 200, which leaves a rim of 25 on
    // each side.
    Engine::RectTransform* stage = GuiWidgets::AddRect(
        "Stage", panel,
        GuiLayout::At({0.5f, 1.0f}, {0.0f, -150.0f}, {MODEL_SIZE.x + 50.0f, MODEL_SIZE.y + 50.0f}));
    GuiWidgets::AddImage(*stage, "Art/Chests/Stage")->SetRaycastTarget(false);
    // Left empty here; the screen receives its transform as the place for the chest model.
    parts.ChestRoot =
        &GuiWidgets::AddRect("Chest Root", Of(stage), GuiLayout::Centered({}, MODEL_SIZE))->GetTransform();
    AddRewards(parts, panel);
    AddButtons(parts, panel);
    // Added after the tree is complete, so the component gets its parts in one go. The local
    // record must not be used after the move.
    auto* screen = frame.Root->AddComponent<GuiChestOpenScreen>();
    screen->SetFrame(frame.Group);
    screen->SetParts(std::move(parts));
    return screen;
}

// Fills the root it is given and returns nothing, which is the shape a template builder needs. The
// closed and the opened picture fill the same area, so swapping them does not shift the chest.
void ChestBuilders::BuildScreenModel(Engine::GameObject& root, std::string_view picture)
{
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(MODEL_SIZE);
    // Larger than the model, 270 by 270, so that it shows around the chest's edge. It starts
    // hidden.
    Engine::RectTransform* glow =
        GuiWidgets::AddRect("Glow", root.GetTransform(), GuiLayout::Centered({}, MODEL_SIZE * 1.35f));
    GuiWidgets::AddImage(*glow, "Art/Chests/Glow")->SetRaycastTarget(false);
    glow->GetGameObject().SetActive(false);
    Engine::RectTransform* art = GuiWidgets::AddRect("Art", root.GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*art, picture)->SetRaycastTarget(false);
    // The opened chest, lid swung back, that the opening swaps in for the closed one.
    Engine::RectTransform* open = GuiWidgets::AddRect("Open", root.GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*open, OpenPicture(picture))->SetRaycastTarget(false);
    open->GetGameObject().SetActive(false);
    // Without the controller the model still works as a still picture; it just has no Animator, so
    // code that looks for one on the root must allow for that.
    if (std::shared_ptr<const Engine::AnimatorController> controller =
            Engine::AnimationAssets::LoadController(CONTROLLER))
        root.AddComponent<Engine::Animator>(std::move(controller));
}

// "Art/A" gives "Art/A_Open". The suffix goes at the very end, so the path must come without a
// file extension.
std::string ChestBuilders::OpenPicture(std::string_view picture)
{
    return std::string(picture) + "_Open";
}

// Does nothing while the game settings or their chest list are missing, so the settings must be
// loaded before the screen is built.
void ChestBuilders::RegisterScreenModels()
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Chests)
        return;
    for (ChestSettings* kind : settings->Chests->GetAllOf(true))
    {
        const std::string& path = kind->ChestVisualUi.ResourcePath();
        // A path that already loads is skipped, so an existing template is kept and not replaced
        // by the built one.
        if (path.empty() || Engine::Resources::LoadTemplate(path) != nullptr)
            continue;
        const std::string picture = kind->Sprite().Big();
        // The picture path is captured by value because the builder can run long after this loop's
        // local string is gone.
        Engine::Resources::RegisterTemplate(path, [picture](Engine::GameObject& root)
                                            { BuildScreenModel(root, picture); });
    }
}

// The panel component sits on the canvas object itself, so panel, canvas and button live and go
// together.
ChestSpawnerUI* ChestBuilders::BuildChestButtons(Engine::Transform& parent)
{
    Engine::RectTransform* canvas =
        WorldPanelCanvas::Create("Chest Buttons", &parent, {0.0f, 0.0f}, BUTTONS_CANVAS_SIZE);
    auto* panel = canvas->GetGameObject().AddComponent<ChestSpawnerUI>();
    SceneUI::SimpleButtonUI* button = SceneUI::SceneWidgetBuilders::BuildSimpleButton(
        "Chest Button", canvas->GetTransform(), GuiLayout::Centered({}, BUTTON_SIZE), "Art/Chests/Tap", {});
    // The panel keeps the button as the one it works from; it has to be set before the panel is
    // used.
    panel->m_ChestButton = button;
    return panel;
}

} // namespace Ostrel::Game
