/*
 * Assembles the medal screens, the card and the ribbon in code. Each builder creates its widgets
 * under a root, gathers pointers to them in a Parts struct and passes that to the component it
 * adds to the root. The struct has to be complete by then, because the card, ribbon and screen
 * constructors copy it and a pointer set afterwards would not reach them. Labels made with text id
 * 0 have no fixed text and are filled when a medal is shown.
 */
#include "Features/Medals/MedalsBuilders.h"

#include "Features/Medals/GuiMedalAcquiredPopup.h"
#include "Features/Medals/GuiMedalInfo.h"
#include "Features/Medals/GuiMedalInfoPopup.h"
#include "Features/Medals/GuiMedalRibbon.h"
#include "Features/Medals/GuiMedalsScreen.h"
#include "Features/Medals/MedalsTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;

// The colours of the three sets.
const Color BRONZE = GuiStyle::Hex(0xd08a4e);
const Color SILVER = GuiStyle::Hex(0xb8c2cc);
const Color GOLD = GuiStyle::Gold;

// Turns a rectangle into the parent for the next widgets; rect must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// For parts that hold a game object because they are switched on and off whole, such as the
// ribbon's Notify.
Engine::GameObject* ObjectOf(Engine::Component* component)
{
    return &component->GetGameObject();
}

// One background per set, stacked (the screens show the medal's).
struct SetBackgrounds
{
    Engine::GameObject* Bronze = nullptr;
    Engine::GameObject* Silver = nullptr;
    Engine::GameObject* Gold = nullptr;
};

// The three share one layout and one art and differ only in tint, so changing the set changes
// nothing but the colour. MedalsGui::ShowSetBackground picks the one to show.
SetBackgrounds AddSetBackgrounds(Engine::Transform& parent, const GuiLayout& layout, std::string_view art,
                                 Engine::Image::Type type)
{
    auto add = [&](std::string name, Color color)
    {
        Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, layout);
        // Decoration only: as a raycast target it would catch pointer events over its whole area.
        GuiWidgets::AddImage(*rect, art, color, type)->SetRaycastTarget(false);
        return &rect->GetGameObject();
    };
    // A braced list is evaluated from left to right, so the objects are created in the order
    // bronze, silver, gold, which must also match the order of the struct's fields.
    return {add("Background Bronze", BRONZE), add("Background Silver", SILVER), add("Background Gold", GOLD)};
}

// A progress bar with its "5 / 10" over it.
struct Progress
{
    Engine::Slider* Slider = nullptr;
    Shared::LocalizedText* Text = nullptr;
};

// The bar and the text are siblings with the same layout. The text is created second so that it is
// drawn over the bar, and as it is not the bar's child, MedalsGui::ShowProgress has to switch
// both.
Progress AddProgress(Engine::Transform& parent, const GuiLayout& layout)
{
    Progress made;
    made.Slider = GuiWidgets::AddProgressBar("Progress", parent, layout, GuiStyle::Grass);
    made.Text = GuiWidgets::AddLabel("Progress Text", parent, layout, 0, 18.0f, GuiStyle::Cream);
    made.Text->SetOutline(2.0f, GuiStyle::Ink);
    return made;
}

// For texts of unknown length: they wrap, and then shrink to as little as 70% of size to fit the
// box. A size of 19 may go down to 13.3, and 24 down to 16.8.
Shared::LocalizedText* Paragraph(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                                 float size, TextAnchor alignment)
{
    Shared::LocalizedText* text =
        GuiWidgets::AddLabel(std::move(name), parent, layout, 0, size, GuiStyle::Ink, alignment, false);
    text->SetWrap(true);
    text->SetBestFit(true, size * 0.7f, size);
    return text;
}

// The copies owned: a dark badge at the picture's lower right corner.
Shared::LocalizedText* AddCountBadge(Engine::Transform& picture)
{
    // The anchor {1, 0} is the picture's lower right corner; the offset moves the badge 6 to the
    // right and 4 down, so it hangs slightly over the edge.
    Shared::LocalizedText* count =
        GuiWidgets::AddLabel("Count", picture, GuiLayout::At({1.0f, 0.0f}, {6.0f, -4.0f}, {48.0f, 28.0f}), 0,
                             20.0f, GuiStyle::Cream);
    count->SetOutline(3.0f, GuiStyle::Ink);
    return count;
}
} // namespace

GuiMedalInfo* MedalsBuilders::BuildCard(Engine::Transform& parent)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect("Medal Card", parent, GuiLayout::Centered({}, {430.0f, CARD_HEIGHT}));
    // Tells the list's layout group how tall the card is. With CARD_SPACING added, each card
    // starts 156 + 8 = 164 below the one before, so card 3 starts 492 below card 0.
    root->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = CARD_HEIGHT;
    GuiWidgets::AddImage(*root, "Art/Gui/Card", Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Engine::Transform& card = Of(root);
    GuiMedalInfo::Parts parts;
    // The picture at the left, the texts and the progress in the middle, the reward over the claim
    // button at the right.
    parts.Image =
        GuiWidgets::AddPicture("Image", card, GuiLayout::At({0.0f, 0.5f}, {12.0f, 0.0f}, {92.0f, 92.0f}),
                               "Art/Medals/WorkersHelpOut_Bronze");
    // The badge is a child of the picture, not of the card, so it stays at the picture's corner if
    // the picture is moved.
    parts.Count = AddCountBadge(parts.Image->GetTransform());
    // The text column starts at 112, which is 8 past the picture's right edge at 12 + 92 = 104.
    // Measured from the top of the 156 high card, the title takes 12 to 44, the description 46 to
    // 102 and the progress bar 110 to 140. Changing one height means shifting the others.
    parts.Title =
        GuiWidgets::AddLabel("Title", card, GuiLayout::At({0.0f, 1.0f}, {112.0f, -12.0f}, {192.0f, 32.0f}), 0,
                             24.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.Title->SetBestFit(true, 14.0f, 24.0f);
    parts.Description =
        Paragraph(card, "Description", GuiLayout::At({0.0f, 1.0f}, {112.0f, -46.0f}, {192.0f, 56.0f}), 19.0f,
                  TextAnchor::UpperLeft);
    const Progress progress =
        AddProgress(card, GuiLayout::At({0.0f, 0.0f}, {112.0f, 16.0f}, {192.0f, 30.0f}));
    parts.Progress = progress.Slider;
    parts.ProgressText = progress.Text;

    // Measured from the card's right edge, the amount takes 10 to 60 and the picture 62 to 100, so
    // the pair stays within the width of the claim button below, 10 to 110.
    parts.RewardImage = GuiWidgets::AddPicture(
        "Reward Image", card, GuiLayout::At({1.0f, 1.0f}, {-62.0f, -18.0f}, {38.0f, 38.0f}), "Art/Icons/Gem");
    parts.RewardAmount = GuiWidgets::AddLabel("Reward Amount", card,
                                              GuiLayout::At({1.0f, 1.0f}, {-10.0f, -20.0f}, {50.0f, 34.0f}),
                                              0, 24.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.RewardAmount->SetBestFit(true, 14.0f, 24.0f);
    // The button has a caption but no action yet; GuiMedalInfo::Init adds the claim.
    parts.ClaimButton =
        GuiWidgets::AddButton("Claim", card, GuiLayout::At({1.0f, 0.0f}, {-10.0f, 14.0f}, {100.0f, 56.0f}),
                              "Art/Gui/Button_Green", GuiRewardTextIds::Claim, 22.0f)
            .button;
    return root->GetGameObject().AddComponent<GuiMedalInfo>(parts);
}

GuiMedalRibbon* MedalsBuilders::BuildRibbon(Engine::Transform& parent, std::string name)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Centered({}, {90.0f, 110.0f}));
    GuiMedalRibbon::Parts parts;
    // The group sits on the root, so the faint alpha set by GuiMedalRibbon::Show covers the
    // picture, the badge and the mark together.
    parts.CanvasGroup = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The image has zero alpha and is never seen; it gives the root an area where the button can
    // be hit.
    GuiWidgets::AddImage(*root, {}, GuiStyle::Hex(0xffffff, 0.0f));
    parts.Button = root->GetGameObject().AddComponent<GuiButton>();
    parts.Image =
        GuiWidgets::AddPicture("Image", Of(root), GuiLayout::Fill(), "Art/Medals/WorkersHelpOut_Bronze");
    parts.Count = AddCountBadge(Of(root));
    parts.Notify = ObjectOf(GuiWidgets::AddPicture(
        "Notify", Of(root), GuiLayout::At({1.0f, 1.0f}, {4.0f, 4.0f}, {30.0f, 30.0f}), "Art/Hud/Marker"));
    auto* ribbon = root->GetGameObject().AddComponent<GuiMedalRibbon>(parts);
    // Hidden last, once the ribbon is complete; GuiMedalRibbon::Show activates it when it has a
    // medal.
    root->GetGameObject().SetActive(false);
    return ribbon;
}

GuiMedalsScreen* MedalsBuilders::BuildScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiMedalsScreen", {500.0f, 860.0f}, MedalsTextIds::ScreenCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiMedalsScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;

    const GuiWidgets::ScrollList list = GuiWidgets::AddScrollList(
        panel, GuiLayout::Fill(22.0f, 26.0f, 44.0f, 86.0f),
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-24.0f, -30.0f}, {14.0f, -112.0f}}, CARD_SPACING);
    // The returned card is not kept, because GuiMedalsScreen::BuildCards takes the group's child 0
    // as its template. Nothing else may be put into the list's content ahead of it.
    BuildCard(Of(list.Content));
    parts.MedalsGroup = list.Layout;
    parts.ScrolledContent = list.Content;
    auto* screen = frame.Root->AddComponent<GuiMedalsScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

GuiMedalAcquiredPopup* MedalsBuilders::BuildAcquiredPopup(Engine::Transform& parent)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiMedalAcquiredPopup", parent, GuiLayout::Fill());
    auto* group = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Under the status bar, over the town.
    Engine::RectTransform* banner = GuiWidgets::AddRect(
        "Banner", Of(root), GuiLayout::At({0.5f, 1.0f}, {0.0f, -186.0f}, {460.0f, 132.0f}));
    // A second canvas group, on the object that carries the animation. Its alpha is separate from
    // that of the root's group, which goes to SetFrame.
    banner->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiMedalAcquiredPopup::Parts parts;
    // Created before the picture and the texts so that these are drawn on top.
    const SetBackgrounds backgrounds =
        AddSetBackgrounds(Of(banner), GuiLayout::Fill(), "Art/Medals/Banner", Engine::Image::Type::Sliced);
    parts.BackgroundBronze = backgrounds.Bronze;
    parts.BackgroundSilver = backgrounds.Silver;
    parts.BackgroundGold = backgrounds.Gold;
    parts.Image = GuiWidgets::AddPicture("Image", Of(banner),
                                         GuiLayout::At({0.0f, 0.5f}, {18.0f, 0.0f}, {108.0f, 108.0f}),
                                         "Art/Medals/WorkersHelpOut_Bronze");
    // This line reads the same for every medal, so its label is not kept in the parts.
    GuiWidgets::AddLabel("Caption", Of(banner),
                         GuiLayout::At({0.0f, 1.0f}, {140.0f, -12.0f}, {290.0f, 28.0f}),
                         MedalsTextIds::Acquired, 20.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    // The column starts at 140, 14 past the picture's edge at 18 + 108 = 126. On the 132 high
    // banner the caption takes 12 to 40 from the top, the title 40 to 78 and the bar 84 to 114.
    parts.Title = GuiWidgets::AddLabel("Title", Of(banner),
                                       GuiLayout::At({0.0f, 1.0f}, {140.0f, -40.0f}, {290.0f, 38.0f}), 0,
                                       28.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.Title->SetBestFit(true, 16.0f, 28.0f);
    const Progress progress =
        AddProgress(Of(banner), GuiLayout::At({0.0f, 0.0f}, {140.0f, 18.0f}, {290.0f, 30.0f}));
    parts.Progress = progress.Slider;
    parts.ProgressText = progress.Text;
    parts.Animation = banner->GetGameObject().AddComponent<Engine::Animation>();
    // Turned off before the clips are added, so that none starts by itself.
    parts.Animation->SetPlayAutomatically(false);
    // The clip is registered under the popup's own name for it, so the asset path can change
    // without touching the popup.
    parts.Animation->AddClip(Engine::AnimationAssets::LoadClip(CLIP_IN),
                             std::string(GuiMedalAcquiredPopup::ANIM_OPEN));
    parts.Animation->AddClip(Engine::AnimationAssets::LoadClip(CLIP_OUT),
                             std::string(GuiMedalAcquiredPopup::ANIM_CLOSE));
    auto* popup = root->GetGameObject().AddComponent<GuiMedalAcquiredPopup>(parts);
    popup->SetFrame(group);
    return popup;
}

GuiMedalInfoPopup* MedalsBuilders::BuildInfoPopup(Engine::Transform& parent)
{
    // The caption gets text id 0 because it doubles as the title: parts.Title points at it below,
    // and SetData writes the medal's name there.
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiMedalInfoPopup", {440.0f, 560.0f}, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiMedalInfoPopup::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    // The halo spans 86 to 276 from the panel's top and the picture 96 to 266. Both are centred at
    // 181, which leaves a rim of 10 around the picture; move or resize them together.
    const SetBackgrounds backgrounds =
        AddSetBackgrounds(panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -86.0f}, {190.0f, 190.0f}),
                          "Art/Medals/Halo", Engine::Image::Type::Simple);
    parts.BackgroundBronze = backgrounds.Bronze;
    parts.BackgroundSilver = backgrounds.Silver;
    parts.BackgroundGold = backgrounds.Gold;
    parts.Image =
        GuiWidgets::AddPicture("Image", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -96.0f}, {170.0f, 170.0f}),
                               "Art/Medals/WorkersHelpOut_Bronze");
    parts.Count = AddCountBadge(parts.Image->GetTransform());
    parts.Title = frame.Caption;
    parts.Description =
        Paragraph(panel, "Description", GuiLayout::At({0.5f, 1.0f}, {0.0f, -296.0f}, {380.0f, 110.0f}), 24.0f,
                  TextAnchor::MiddleCenter);
    const Progress progress = AddProgress(panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {320.0f, 36.0f}));
    parts.Progress = progress.Slider;
    parts.ProgressText = progress.Text;
    auto* popup = frame.Root->AddComponent<GuiMedalInfoPopup>(parts);
    popup->SetFrame(frame.Group);
    return popup;
}

} // namespace Ostrel::Game
