/*
 * Builds the merge screen and the popup for completed merges out of code rather than a stored
 * layout. Each builder makes a popup frame, adds widgets to its panel and collects their pointers
 * in a Parts struct, then adds the screen component to the frame's root and hands it the struct.
 * For the merge screen, four helpers fill Parts section by section, from the rank selector at the
 * top to the running merges at the bottom. Nothing here reacts to input or game state; that is
 * left to the screens.
 */
#include "Features/Artifacts/ArtifactsBuilders.h"

#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 kPanel{500.0f, 900.0f};
// The connecting lines take their heights from this value, so moving the sources moves the lines
// too, but not the result, whose position is fixed on its own.
constexpr float kSourceY = -280.0f;
constexpr float kSourceSize = 112.0f;
// Measured from one source to the next: at a size of 112 it leaves 28 between neighbours.
constexpr float kSourceSpacing = 140.0f;

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// The component sits on the root, not the panel, and gets the frame's group before the caller
// passes in its parts.
template <class Screen>
Screen* MakeScreen(const GuiPopupFrame& frame)
{
    auto* screen = frame.Root->AddComponent<Screen>();
    screen->SetFrame(frame.Group);
    return screen;
}

Engine::Image* AddArt(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                      std::string_view art, Engine::Color color = Engine::Color::White(),
                      Engine::Image::Type type = Engine::Image::Type::Simple)
{
    Engine::Image* image =
        GuiWidgets::AddImage(*GuiWidgets::AddRect(std::move(name), parent, layout), art, color, type);
    // Art must not catch clicks, since some of it lies on top of buttons, such as the notification
    // dots and the currency icons.
    image->SetRaycastTarget(false);
    return image;
}

// Places a rect from the middle of the panel's top edge: x counts from the centre and a negative y
// goes down.
GuiLayout Top(float x, float y, Engine::Vector2 size)
{
    return GuiLayout::At({0.5f, 1.0f}, {x, y}, size);
}

// A connecting line in its two looks (grass when its source is there, stone otherwise).
void AddLine(Engine::Transform& panel, std::string name, const GuiLayout& layout,
             Engine::GameObject*& enabled, Engine::GameObject*& disabled)
{
    // Both looks share one layout and differ only in tint and name. They come back through the
    // reference parameters, so the screen can switch between them.
    disabled = &AddArt(panel, name + " Off", layout, "Art/Foundry/Line", GuiStyle::Stone,
                       Engine::Image::Type::Sliced)
                    ->GetGameObject();
    enabled =
        &AddArt(panel, name + " On", layout, "Art/Foundry/Line", GuiStyle::Grass, Engine::Image::Type::Sliced)
             ->GetGameObject();
}

void AddSources(Engine::Transform& panel, GuiItemMergeScreen::Parts& parts)
{
    // The bar joining the three lines, and the line down to the result.
    AddArt(panel, "Join", Top(0.0f, kSourceY - 134.0f, {2.0f * kSourceSpacing + 14.0f, 14.0f}),
           "Art/Foundry/Line", GuiStyle::Stone, Engine::Image::Type::Sliced);
    // Index 3 is the line to the result; indices 0 to 2 belong to the sources, in the loop below.
    // Its y is -426, and its height of 30 matches the step to the result card at -456.
    AddLine(panel, "Line Result", Top(0.0f, kSourceY - 146.0f, {14.0f, 30.0f}), parts.EnabledLines[3],
            parts.DisabledLines[3]);
    for (size_t k = 0; k < 3; ++k)
    {
        // Gives -140, 0 and 140 for the three sources. The bar above is twice the spacing plus one
        // line width, 294 long, and so spans the outer lines from edge to edge.
        const float x = (float(k) - 1.0f) * kSourceSpacing;
        // The line's y is the source's less its size of 112, which makes -392.
        AddLine(panel, "Line " + std::to_string(k + 1), Top(x, kSourceY - 112.0f, {14.0f, 30.0f}),
                parts.EnabledLines[k], parts.DisabledLines[k]);
        const GuiLayout at = Top(x, kSourceY, {kSourceSize, kSourceSize});
        // The empty frame and the icon take the same place and the same art, so a source looks
        // framed whether or not it holds an artifact.
        parts.OriginalEmptyItems[k] =
            &AddArt(panel, "Empty " + std::to_string(k + 1), at, "Art/Foundry/Source")->GetGameObject();
        parts.OriginalItems[k] = GuiArtifactWidgetBuilders::BuildIcon(
            panel, "Source " + std::to_string(k + 1), at, "Art/Foundry/Source");
    }
}

void AddRankSelector(Engine::Transform& panel, GuiItemMergeScreen::Parts& parts)
{
    // Returns the button and hands its notification dot back through the last parameter, so that
    // one call fills two fields of Parts.
    const auto arrow = [&](std::string name, float x, std::string_view art, Engine::GameObject*& dot)
    {
        GuiWidgets::Button made =
            GuiWidgets::AddButton(std::move(name), panel, Top(x, -170.0f, {64.0f, 64.0f}), art, 0);
        // A child of the arrow, anchored to its upper right corner and pulled in by 6 each way, so
        // it follows the button.
        dot = &AddArt(Of(made.rect), "Notification",
                      GuiLayout::At({1.0f, 1.0f}, {-6.0f, -6.0f}, {26.0f, 26.0f}), "Art/Units/Notice")
                   ->GetGameObject();
        return made.button;
    };
    parts.ButtonItemLevelLeft = arrow("Left", -160.0f, "Art/Units/ArrowLeft", parts.ButtonLeftNotification);
    parts.ButtonItemLevelRight =
        arrow("Right", 160.0f, "Art/Units/ArrowRight", parts.ButtonRightNotification);
    // Rank, count and caption stand below one another at -156, -192 and -226, between the two
    // arrows and above the sources.
    parts.SelectedItemLevel =
        GuiWidgets::AddLabel("Rank", panel, Top(0.0f, -156.0f, {240.0f, 40.0f}), 0, 32.0f, GuiStyle::Copper);
    parts.SelectedItemLevelCount =
        GuiWidgets::AddLabel("Count", panel, Top(0.0f, -192.0f, {240.0f, 28.0f}), 0, 20.0f, GuiStyle::Ink,
                             Engine::TextAnchor::MiddleCenter, false);
    parts.OriginalCaption =
        GuiWidgets::AddLabel("Caption", panel, Top(0.0f, -226.0f, {440.0f, 28.0f}), 0, 19.0f, GuiStyle::Ink,
                             Engine::TextAnchor::MiddleCenter, false);
}

void AddResultAndButtons(Engine::Transform& panel, GuiItemMergeScreen::Parts& parts)
{
    const GuiLayout result = Top(0.0f, -456.0f, {440.0f, GuiArtifactWidgetBuilders::CARD_HEIGHT});
    // The empty result and the card overlap, so the screen has to show one or the other.
    parts.NewEmptyItem =
        &AddArt(panel, "Result Empty", Top(0.0f, -462.0f, {128.0f, 128.0f}), "Art/Foundry/Result")
             ->GetGameObject();
    Engine::RectTransform* slot = GuiWidgets::AddRect("Result", panel, result);
    parts.NewItem = GuiArtifactWidgetBuilders::BuildCard(Of(slot), "Result Card", 440.0f);
    // Made active explicitly, because this card is shown itself; the completed popup's card, built
    // by the same function, is left as BuildCard made it.
    parts.NewItem->GetGameObject().SetActive(true);
    parts.ButtonRefresh = GuiWidgets::AddButton("Refresh", panel, Top(-120.0f, -612.0f, {180.0f, 70.0f}),
                                                "Art/Gui/Button", ArtifactsBuilders::REDRAW_TEXT, 24.0f)
                              .button;
    // Shares its row with the redraw button: widths of 180 and 220 around -120 and 100 leave 20
    // between them.
    GuiWidgets::Button merge = GuiWidgets::AddButton("Merge", panel, Top(100.0f, -612.0f, {220.0f, 70.0f}),
                                                     "Art/Gui/Button_Green", 0);
    parts.ButtonMerge = merge.button;
    parts.ButtonMergePriceImage =
        AddArt(Of(merge.rect), "Currency", GuiLayout::At({0.0f, 0.5f}, {36.0f, 0.0f}, {40.0f, 40.0f}), {});
    // The icon depends on the currency of the price, so its proportions are kept within the square
    // of 40.
    parts.ButtonMergePriceImage->SetPreserveAspect(true);
    // The left margin of 64 keeps the price clear of the icon, which lies within the button's
    // first 56 units.
    parts.ButtonMergePrice = GuiWidgets::AddLabel(
        "Price", Of(merge.rect), GuiLayout::Fill(64.0f, 0.0f, 10.0f, 0.0f), 0, 28.0f, GuiStyle::Cream);
    parts.ButtonMergePrice->SetOutline(2.0f, GuiStyle::Ink);
    // This message and the next have the same rect, on the row of the two buttons, and would cover
    // each other if shown together.
    parts.MergeNotEnoughItems = GuiWidgets::AddLabel(
        "Not Enough Items", panel, Top(0.0f, -612.0f, {440.0f, 60.0f}), 0, 21.0f, GuiStyle::Red);
    parts.MergeNotEnoughItems->SetWrap(true);
    parts.MergeNotEnoughSlots =
        GuiWidgets::AddLabel("Not Enough Slots", panel, Top(0.0f, -612.0f, {440.0f, 60.0f}),
                             ArtifactsBuilders::SLOTS_FULL_TEXT, 21.0f, GuiStyle::Red);
}

void AddRunning(Engine::Transform& panel, GuiItemMergeScreen::Parts& parts)
{
    AddArt(panel, "Furnaces Band", Top(0.0f, -700.0f, {460.0f, 180.0f}), "Art/Gui/Card",
           GuiStyle::Hex(0xf2d398), Engine::Image::Type::Sliced);
    GuiWidgets::AddLabel("Furnaces", panel, Top(-150.0f, -708.0f, {140.0f, 24.0f}),
                         ArtifactsBuilders::FURNACES_TEXT, 18.0f, GuiStyle::Copper);
    for (size_t k = 0; k < 3; ++k)
    {
        GuiItemMergeScreen::InProgressSlot& slot = parts.MergeInProgress[k];
        // Gives -150, -54 and 42; a step of 96 with slots of 86 leaves 10 between them and keeps
        // the right side free for the finish buttons.
        const GuiLayout at = Top(-150.0f + 96.0f * float(k), -740.0f, {86.0f, 86.0f});
        // The glow is 22 larger than the slot and starts 11 higher, half of the difference, so
        // that it shows as a rim around it.
        slot.Highlight = &AddArt(panel, "Glow " + std::to_string(k + 1),
                                 Top(-150.0f + 96.0f * float(k), -729.0f, {108.0f, 108.0f}), "Art/Units/Glow",
                                 GuiStyle::Gold)
                              ->GetGameObject();
        slot.EmptyItem = &AddArt(panel, "Furnace " + std::to_string(k + 1), at, "Art/Foundry/RunningSlot")
                              ->GetGameObject();
        slot.Item = GuiArtifactWidgetBuilders::BuildIcon(panel, "Running " + std::to_string(k + 1), at,
                                                         "Art/Foundry/RunningSlot");
        // The group is the icon's own object: switching it hides the running artifact but leaves
        // the empty furnace and the glow alone.
        slot.Group = &slot.Item->GetGameObject();
    }
    GuiWidgets::Button premium = GuiWidgets::AddButton("Finish", panel, Top(150.0f, -746.0f, {150.0f, 60.0f}),
                                                       "Art/Gui/Button_Green", 0);
    AddArt(Of(premium.rect), "Gem", GuiLayout::At({0.0f, 0.5f}, {28.0f, 0.0f}, {32.0f, 32.0f}),
           "Art/Icons/Gem")
        ->SetPreserveAspect(true);
    parts.PremiumMergeButtonPrice = GuiWidgets::AddLabel(
        "Price", Of(premium.rect), GuiLayout::Fill(50.0f, 0.0f, 8.0f, 0.0f), 0, 26.0f, GuiStyle::Cream);
    parts.PremiumMergeButtonPrice->SetOutline(2.0f, GuiStyle::Ink);
    // Hangs below the button as its child. It is not kept in Parts, so the screen has no handle of
    // its own for it.
    GuiWidgets::AddLabel("Finish Caption", Of(premium.rect),
                         GuiLayout::At({0.5f, 0.0f}, {0.0f, -28.0f}, {170.0f, 24.0f}),
                         ArtifactsBuilders::FINISH_TEXT, 16.0f, GuiStyle::Ink);
    parts.PremiumMergeButton = premium.button;
    // Lies almost exactly over the gem button (y -744 against -746), so only one of the two can be
    // shown at a time.
    parts.VIPButtonFinish =
        GuiWidgets::AddButton("Finish VIP", panel, Top(150.0f, -744.0f, {150.0f, 64.0f}), "Art/Gui/Button",
                              ArtifactsBuilders::FINISH_FREE_TEXT, 22.0f)
            .button;
}
} // namespace

GuiItemMergeScreen* ArtifactsBuilders::BuildMergeScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiItemMergeScreen", kPanel, FOUNDRY_CAPTION);
    Engine::Transform& panel = Of(frame.Panel);
    GuiItemMergeScreen::Parts parts;
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    // The header component receives the caption and the close button, so Parts needs no close
    // button of its own.
    parts.DefaultHeader = frame.Root->AddComponent<GuiDefaultHeader>(frame.Caption, close.button);
    AddArt(panel, "Furnace", Top(-170.0f, -84.0f, {96.0f, 72.0f}), "Art/Foundry/Furnace")
        ->SetPreserveAspect(true);
    AddArt(panel, "Coal", Top(120.0f, -90.0f, {40.0f, 40.0f}), "Art/Icons/Coal")->SetPreserveAspect(true);
    parts.ItemCurrencyValue = GuiWidgets::AddLabel("Coal Value", panel, Top(200.0f, -90.0f, {110.0f, 40.0f}),
                                                   0, 26.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    AddRankSelector(panel, parts);
    AddSources(panel, parts);
    AddResultAndButtons(panel, parts);
    AddRunning(panel, parts);
    auto* screen = MakeScreen<GuiItemMergeScreen>(frame);
    // Comes after all the helpers, so the screen receives the full set of widgets.
    screen->SetParts(parts);
    return screen;
}

GuiItemMergeCompletedPopup* ArtifactsBuilders::BuildCompletedPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiItemMergeCompletedPopup",
                                                                   {470.0f, 620.0f}, COMPLETED_CAPTION);
    Engine::Transform& panel = Of(frame.Panel);
    // The list leaves 20 free at both sides of the 470 wide panel, so the cards of 410 fit into
    // the remaining 430.
    const GuiWidgets::ScrollList list = GuiWidgets::AddScrollList(
        panel, GuiLayout::Fill(20.0f, 120.0f, 20.0f, 90.0f),
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-12.0f, 5.0f}, {12.0f, -220.0f}}, 8.0f);
    GuiItemMergeCompletedPopup::Parts parts;
    parts.ScrollRect = list.Scroll;
    // A single card is built inside the list's content and passed on as the prefab; filling the
    // list is up to the popup.
    parts.ArtifactPrefab = GuiArtifactWidgetBuilders::BuildCard(Of(list.Content), "Artifact Item", 410.0f);
    // Anchored to the panel's bottom edge, unlike the merge screen's buttons, so it keeps its
    // distance from there if the panel's height changes.
    parts.OkButton =
        GuiWidgets::AddButton("OK", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 34.0f}, {240.0f, 80.0f}),
                              "Art/Gui/Button_Green", GuiTextIds::Ok, 30.0f)
            .button;
    auto* popup = MakeScreen<GuiItemMergeCompletedPopup>(frame);
    popup->SetParts(parts);
    return popup;
}

} // namespace Ostrel::Game
