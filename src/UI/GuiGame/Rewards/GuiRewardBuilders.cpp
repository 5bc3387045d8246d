/*
 * Builds the widget trees of the reward and unlock popups in code. Each screen builder first makes
 * a popup frame, hangs texts, pictures and buttons on its panel, then adds the screen component to
 * the frame's root and hands it the widgets it has to drive. The helpers in the unnamed namespace
 * make the pieces that several screens share, such as the star lock, the amount row and the claim
 * button. Positions are written by hand, so moving one widget often means checking its neighbours.
 * Nothing is kept here between calls.
 */
#include "UI/GuiGame/Rewards/GuiRewardBuilders.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"

namespace Ostrel::Game
{

namespace
{
// Height of a reward list entry. The card, its preferred height in the list and the vertical place
// of the name in BuildRewardDisplay all derive from it, while the effect rows use fixed offsets
// that fit 112.
constexpr float kEntryHeight = 112.0f;
constexpr Engine::Vector2 kClaimSize{240.0f, 80.0f};

// Screen needs a SetFrame and must be constructible without arguments. The builders call this once
// their widgets exist and follow it with SetParts, as the component starts without them.
template <class Screen>
Screen* MakeScreen(const GuiPopupFrame& frame)
{
    auto* screen = frame.Root->AddComponent<Screen>();
    screen->SetFrame(frame.Group);
    return screen;
}

// Shortens the many places where a new rectangle becomes the parent of the next one. The pointer
// is dereferenced directly, so it must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// A text in a rectangle pinned at a point of parent.
Shared::LocalizedText* AddTextAt(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                                 int32_t textId, float size, Engine::Color color,
                                 Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                                 bool bold = true)
{
    // The text gets a rectangle of its own, so its place is independent of other graphics on the
    // parent. An id of 0 is passed where the builder has no fixed text at this point.
    return GuiWidgets::AddText(*GuiWidgets::AddRect(std::move(name), parent, layout), textId, {}, size, color,
                               alignment, bold);
}

// A picture kept in its proportions that lets taps through.
Engine::Image* AddPicture(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                          std::string_view art = {})
{
    Engine::Image* image = GuiWidgets::AddImage(*GuiWidgets::AddRect(std::move(name), parent, layout), art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A wrapped paragraph.
Shared::LocalizedText* AddParagraph(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                                    int32_t textId, float size = 23.0f)
{
    Shared::LocalizedText* text = AddTextAt(parent, std::move(name), layout, textId, size, GuiStyle::Ink,
                                            Engine::TextAnchor::MiddleCenter, false);
    text->SetWrap(true);
    return text;
}

// A framed town picture: the sea-and-sky frame, with the town's own picture over it when drawn.
Engine::Image* AddFramedPicture(Engine::Transform& panel, float y, Engine::Vector2 size)
{
    // y is measured from the panel's top edge, so it is negative to go down.
    Engine::RectTransform* frame =
        GuiWidgets::AddRect("Picture Frame", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, y}, size));
    GuiWidgets::AddImage(*frame, "Art/Rewards/TownFrame", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // Returns the inner picture and not the frame, so a caller that sets a sprite leaves the frame
    // as it is. The inset of 14 on each side turns a 440 by 250 frame into a 412 by 222 picture.
    return AddPicture(Of(frame), "Picture", GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f));
}

// The lock row: a lock, "stars needed", and the stars the player has of those needed.
struct StarLock
{
    // Root of the whole row, so switching this one object shows or hides the lock, the star and
    // both texts together.
    Engine::GameObject* Group = nullptr;
    // The one text of the row without a fixed id; the "stars needed" line above it is complete
    // once built and is not handed out.
    Shared::LocalizedText* Message = nullptr;
};

StarLock AddStarLock(Engine::Transform& panel, float y)
{
    Engine::RectTransform* group =
        GuiWidgets::AddRect("Locked", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, y}, {380.0f, 96.0f}));
    GuiWidgets::AddImage(*group, "Art/Gui/Card", GuiStyle::Hex(0xf2d398), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // The lock covers 18 to 78 from the left, and both text lines start beyond it: the caption at
    // 92, and below it the star at 92 to 132 with the message from 140.
    AddPicture(Of(group), "Lock", GuiLayout::At({0.0f, 0.5f}, {18.0f, 0.0f}, {60.0f, 60.0f}),
               "Art/Icons/Lock");
    AddTextAt(Of(group), "Stars Needed", GuiLayout::At({0.0f, 1.0f}, {92.0f, -10.0f}, {270.0f, 32.0f}),
              GuiRewardTextIds::StarsNeeded, 22.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft, false);
    AddPicture(Of(group), "Star", GuiLayout::At({0.0f, 0.0f}, {92.0f, 10.0f}, {40.0f, 40.0f}),
               "Art/Icons/Star");
    StarLock lock;
    lock.Message =
        AddTextAt(Of(group), "Message", GuiLayout::At({0.0f, 0.0f}, {140.0f, 8.0f}, {220.0f, 44.0f}), 0,
                  32.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleLeft);
    lock.Group = &group->GetGameObject();
    return lock;
}

// A currency amount with its picture, centred on a row.
struct AmountRow
{
    Shared::LocalizedText* Amount = nullptr;
    Engine::Image* Image = nullptr;
};

// The row's height sets the picture's size and the text's start, so only layout.Size has to change
// to scale it. A row of 190 by 44 gets a 44 by 44 picture and a text that starts at 54, which
// leaves 136 for the amount.
AmountRow AddAmountRow(Engine::Transform& parent, const GuiLayout& layout, float textSize,
                       Engine::Color color)
{
    Engine::RectTransform* row = GuiWidgets::AddRect("Amount", parent, layout);
    AmountRow made;
    made.Image = AddPicture(Of(row), "Currency",
                            GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {layout.Size.y, layout.Size.y}));
    made.Amount = AddTextAt(Of(row), "Value", GuiLayout::Fill(layout.Size.y + 10.0f, 0.0f, 0.0f, 0.0f), 0,
                            textSize, color, Engine::TextAnchor::MiddleLeft);
    return made;
}

// The green claim button at the bottom of a panel.
GuiWidgets::Button AddClaimButton(const GuiPopupFrame& frame)
{
    // The button reaches from 34 to 114 above the panel's bottom edge. Content of a panel that
    // uses it has to end above 114; the reward list, for one, stops at 130.
    return GuiWidgets::AddButton("Claim", Of(frame.Panel),
                                 GuiLayout::At({0.5f, 0.0f}, {0.0f, 34.0f}, kClaimSize),
                                 "Art/Gui/Button_Green", GuiRewardTextIds::Claim, 30.0f);
}

// An info line of the town unlock screen: an icon and a wrapped text.
Engine::GameObject* AddInfoGroup(Engine::Transform& panel, std::string name, float y, std::string_view icon,
                                 int32_t textId)
{
    // The group is returned and not its text, because the wording is fixed by textId and what
    // remains to be controlled is whether the line shows. The text starts at 58, which is the 46
    // wide icon and a gap of 12.
    Engine::RectTransform* group =
        GuiWidgets::AddRect(std::move(name), panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, y}, {430.0f, 66.0f}));
    AddPicture(Of(group), "Icon", GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f}), icon);
    Shared::LocalizedText* text =
        AddTextAt(Of(group), "Text", GuiLayout::Fill(58.0f, 0.0f, 0.0f, 0.0f), textId, 19.0f, GuiStyle::Ink,
                  Engine::TextAnchor::MiddleLeft, false);
    text->SetWrap(true);
    return &group->GetGameObject();
}
} // namespace

GuiGeneralRewardItem* GuiRewardBuilders::BuildRewardDisplay(Engine::Transform& parent, std::string name,
                                                            Display display)
{
    // The display fills its parent, so several built under one card lie on top of each other and
    // at most one should be active at a time. GuiItemReward::Init sees to that.
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Fill());
    Engine::Transform& t = Of(rect);
    GuiGeneralRewardItem::Parts parts;
    // These two kinds carry a description and a value of their effect below the name, so their
    // name has to sit higher.
    const bool effect = display == Display::Booster || display == Display::Artifact;
    // Blueprint and fame look the same for every reward, so their art is set once here. The other
    // kinds, the multiplier included, start without an art path.
    const std::string_view fixedArt = display == Display::Blueprint ? "Art/Rewards/Blueprint"
                                      : display == Display::Fame    ? "Art/Rewards/Fame"
                                                                    : std::string_view();
    parts.ItemImage =
        AddPicture(t, "Picture", GuiLayout::At({0.0f, 0.5f}, {14.0f, 0.0f}, {84.0f, 84.0f}), fixedArt);
    // Without effect rows the name is centred on the entry, give or take a unit: -56 + 17 = -39,
    // and with its height of 32 it ends at -71, around the middle at -56. With them it starts at
    // -24 and ends at -56, where the effect line begins.
    const float nameY = effect ? -24.0f : -kEntryHeight * 0.5f + 17.0f;
    parts.ItemName = AddTextAt(t, "Name", GuiLayout::At({0.0f, 1.0f}, {112.0f, nameY}, {190.0f, 32.0f}), 0,
                               24.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    // The name was created with id 0; the three kinds that have a fixed name replace it here.
    // Currency, booster and artifact names stay without one.
    if (display == Display::Blueprint)
        parts.ItemName->SetID(GuiRewardTextIds::BlueprintName);
    if (display == Display::Fame)
        parts.ItemName->SetID(GuiRewardTextIds::FameName);
    if (display == Display::Multiplier)
        parts.ItemName->SetID(GuiRewardTextIds::MultiplierName);
    // A display gets either ItemValue or Count, never both. The currency amount is the wider of
    // the two, 170 against 110, and has the larger type.
    if (display == Display::Currency)
        parts.ItemValue = AddTextAt(t, "Value", GuiLayout::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {170.0f, 56.0f}),
                                    0, 38.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleRight);
    else
        parts.Count = AddTextAt(t, "Count", GuiLayout::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {110.0f, 56.0f}), 0,
                                36.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleRight);
    // The rows follow each other without a gap: the effect from -56 to -82 and its value from -82
    // to -108, which leaves 4 of the 112 high entry. A taller row would run over the card's edge.
    if (effect)
    {
        parts.BoostDesc =
            AddTextAt(t, "Effect", GuiLayout::At({0.0f, 1.0f}, {112.0f, -56.0f}, {200.0f, 26.0f}), 0, 19.0f,
                      GuiStyle::Ink, Engine::TextAnchor::MiddleLeft, false);
        parts.BoostValue =
            AddTextAt(t, "Effect Value", GuiLayout::At({0.0f, 1.0f}, {112.0f, -82.0f}, {200.0f, 26.0f}), 0,
                      21.0f, GuiStyle::Hex(0x4a9a4f), Engine::TextAnchor::MiddleLeft);
    }
    if (display == Display::Artifact)
    {
        // The caption takes the strip from -2 to -24 at the top of the card, which is why the name
        // is then moved down from -24 to -26.
        parts.ItemCaption =
            AddTextAt(t, "Caption", GuiLayout::At({0.0f, 1.0f}, {112.0f, -2.0f}, {200.0f, 22.0f}), 0, 16.0f,
                      GuiStyle::Copper, Engine::TextAnchor::MiddleLeft, false);
        parts.ItemName->GetRectTransform()->SetAnchoredPosition({112.0f, -26.0f});
        parts.ItemRank = AddTextAt(t, "Rank", GuiLayout::At({0.0f, 0.0f}, {16.0f, 2.0f}, {80.0f, 30.0f}), 0,
                                   18.0f, GuiStyle::Cream);
        parts.ItemRank->SetOutline(2.0f, GuiStyle::Ink);
        // The badge has the same rectangle as the plain rank text, so the two would overlap if
        // both showed. Its group is handed out separately from its text so that the badge and its
        // number can be switched as one.
        Engine::RectTransform* top =
            GuiWidgets::AddRect("Top Rank", t, GuiLayout::At({0.0f, 0.0f}, {16.0f, 2.0f}, {80.0f, 30.0f}));
        GuiWidgets::AddImage(*top, "Art/Rewards/RankBadge", GuiStyle::Gold, Engine::Image::Type::Sliced)
            ->SetRaycastTarget(false);
        parts.ItemTopRank = GuiWidgets::AddText(*GuiWidgets::AddRect("Text", Of(top), GuiLayout::Fill()), 0,
                                                {}, 17.0f, GuiStyle::Ink);
        parts.ItemTopRankGroup = &top->GetGameObject();
    }
    return rect->GetGameObject().AddComponent<GuiGeneralRewardItem>(parts);
}

GuiItemReward* GuiRewardBuilders::BuildItemRewardTemplate(Engine::Transform& parent)
{
    Engine::RectTransform* rect =
        GuiWidgets::AddRect("Reward Item", parent, GuiLayout::Centered({}, {420.0f, kEntryHeight}));
    // The card's own size does not reach the scroll list's layout group; this preferred height is
    // what tells it how tall an entry is.
    rect->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = kEntryHeight;
    GuiWidgets::AddImage(*rect, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Engine::Transform& t = Of(rect);
    GuiItemReward::Children children;
    // Soft and hard money use the same kind of display and differ only in name and field.
    // GuiItemReward::ChildFor chooses between them by the currency's type, so each must go into
    // its own field.
    children.SoftMoney = BuildRewardDisplay(t, "Soft Money", Display::Currency);
    children.HardMoney = BuildRewardDisplay(t, "Hard Money", Display::Currency);
    // The artifact display belongs in the field called Item, since ChildFor returns that one for
    // an artifact.
    children.Item = BuildRewardDisplay(t, "Artifact", Display::Artifact);
    children.Booster = BuildRewardDisplay(t, "Booster", Display::Booster);
    children.Blueprint = BuildRewardDisplay(t, "Blueprint", Display::Blueprint);
    children.Fame = BuildRewardDisplay(t, "Fame", Display::Fame);
    children.Multiplier = BuildRewardDisplay(t, "Multiplier", Display::Multiplier);
    auto* item = rect->GetGameObject().AddComponent<GuiItemReward>(children);
    // Done last, when the whole template is in place. Its seven displays are still active
    // underneath, and it is Init that hides them.
    rect->GetGameObject().SetActive(false);
    return item;
}

GuiArtifactIconItem* GuiRewardBuilders::BuildArtifactIcon(Engine::Transform& parent, std::string name,
                                                          float x, float y)
{
    // x counts from the middle of the parent's top edge and y from that edge, negative to go down.
    // The side of 120 appears here and again in the AddIconParts call below, and the two have to
    // stay equal for the icon to match its slot.
    Engine::RectTransform* slot =
        GuiWidgets::AddRect(std::move(name), parent, GuiLayout::At({0.5f, 1.0f}, {x, y}, {120.0f, 120.0f}));
    GuiWidgets::AddImage(*slot, "Art/Rewards/Slot")->SetRaycastTarget(false);
    return GuiArtifactWidgetBuilders::AddIconParts(*slot, 120.0f, nullptr);
}

GuiRewardScreen* GuiRewardBuilders::BuildRewardScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiRewardScreen", {490.0f, 760.0f}, GuiRewardTextIds::RewardCaption);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(Of(frame.Panel));
    // Built without a fixed text, as the caption is the only wording this builder decides. It ends
    // 166 below the panel's top, and the list starts at 180.
    Shared::LocalizedText* description =
        AddParagraph(Of(frame.Panel), "Description", GuiLayout::TopBand(86.0f, 80.0f, 40.0f), 0, 24.0f);

    // The insets leave 130 at the bottom for the claim button and 180 at the top for caption and
    // description, so a panel 760 high shows 450 of the list. The 44 on the right keeps the
    // entries clear of the scrollbar.
    Engine::RectTransform* viewport =
        GuiWidgets::AddRect("Viewport", Of(frame.Panel), GuiLayout::Fill(26.0f, 130.0f, 44.0f, 180.0f));
    // The backing, the mask and the scroll rect all sit on the viewport object. Unlike the
    // decorative images, this one does not have its raycast target switched off.
    GuiWidgets::AddImage(*viewport, {}, GuiStyle::Hex(0xf2d398, 0.45f));
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    auto* scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    // Tied to the viewport's top edge over its full width, with the pivot on that edge, so the
    // list grows downwards. Its height of 0 is only a start, since the size fitter below sets it
    // from the entries.
    Engine::RectTransform* content = GuiWidgets::AddRect(
        "Content", Of(viewport), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    auto* layout = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Padding = {8.0f, 8.0f, 8.0f, 8.0f};
    layout->Spacing = 8.0f;
    // Entries keep their preferred height instead of being stretched over spare room. Three take 8
    // + 3 * 112 + 2 * 8 + 8 = 368 and fit in the 450 high viewport; a fourth makes it 488, and the
    // list scrolls.
    layout->ChildForceExpandHeight = false;
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Stretched along the panel's right edge and 330 shorter than it, so 430 high. The shift of
    // -25 gives it the same centre as the viewport, (130 - 180) / 2, and it ends 10 short of it at
    // both ends. New viewport insets need new numbers here.
    Engine::RectTransform* track =
        GuiWidgets::AddRect("Scrollbar", Of(frame.Panel),
                            {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-18.0f, -25.0f}, {14.0f, -330.0f}});
    GuiWidgets::AddImage(*track, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.2f), Engine::Image::Type::Sliced);
    Engine::RectTransform* handle = GuiWidgets::AddRect("Handle", Of(track), GuiLayout::Fill());
    GuiWidgets::AddImage(*handle, "Art/Gui/Bar", GuiStyle::Copper, Engine::Image::Type::Sliced);
    auto* scrollbar = track->GetGameObject().AddComponent<Engine::Scrollbar>();
    scrollbar->SetDirection(Engine::SlideDirection::BottomToTop);
    scrollbar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(scrollbar);

    const GuiWidgets::Button claim = AddClaimButton(frame);
    // Put under the root and not under the content, so the template is never one of the list's own
    // entries.
    GuiItemReward* item = BuildItemRewardTemplate(frame.Root->GetTransform());
    auto* screen = MakeScreen<GuiRewardScreen>(frame);
    // The parts go in by position, so this order has to follow that of the screen's parts. The
    // other screens fill theirs by name.
    screen->SetParts({close.button, claim.button, scrollbar, scroll, description, item});
    return screen;
}

GuiTownUnlockScreen* GuiRewardBuilders::BuildTownUnlockScreen(Engine::Transform& parent)
{
    // No fixed caption is given here; the caption's text is handed over in MainCaption instead.
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiTownUnlockScreen", {500.0f, 850.0f}, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiTownUnlockScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.MainCaption = frame.Caption;
    parts.TownImage = AddFramedPicture(panel, -88.0f, {440.0f, 250.0f});
    parts.TownDescription =
        AddParagraph(panel, "Description", GuiLayout::TopBand(348.0f, 70.0f, 36.0f), 0, 22.0f);
    // The coal line has the same place as the first info line, at -420, so the two are
    // alternatives and would overlap if both showed. The second line starts at -494, which is 66
    // for a line and a gap of 8 below the first.
    parts.InfoGroup1 = AddInfoGroup(panel, "Info 1", -420.0f, "Art/Icons/Coin", GuiRewardTextIds::TownInfo1);
    parts.InfoGroup2 = AddInfoGroup(panel, "Info 2", -494.0f, "Art/Icons/Star", GuiRewardTextIds::TownInfo2);
    parts.InfoGroupCoal =
        AddInfoGroup(panel, "Info Coal", -420.0f, "Art/Icons/Coal", GuiRewardTextIds::CoalTownInfo);
    AddTextAt(panel, "Main Goods", GuiLayout::At({0.5f, 1.0f}, {-60.0f, -574.0f}, {220.0f, 70.0f}),
              GuiRewardTextIds::MainGoods, 22.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleRight);
    parts.TownResource =
        AddPicture(panel, "Goods", GuiLayout::At({0.5f, 1.0f}, {90.0f, -568.0f}, {80.0f, 80.0f}));

    // The lock row spans 36 to 132 above the panel's bottom and the buy button 34 to 134, so they
    // cover each other. LockedGroup and BuyButton are both handed out, which lets the screen show
    // the one that applies.
    const StarLock lock = AddStarLock(panel, 36.0f);
    parts.LockedGroup = lock.Group;
    parts.LockedMessage = lock.Message;

    // Created with id 0 because its face is made of two children: the "unlock" line from 8 to 42
    // below its top and the price row from 44 to 88.
    const GuiWidgets::Button buy =
        GuiWidgets::AddButton("Buy", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 34.0f}, {300.0f, 100.0f}),
                              "Art/Gui/Button_Green", 0);
    AddTextAt(Of(buy.rect), "Unlock", GuiLayout::TopBand(8.0f, 34.0f, 10.0f), GuiRewardTextIds::Unlock, 24.0f,
              GuiStyle::Ink);
    const AmountRow price =
        AddAmountRow(Of(buy.rect), GuiLayout::At({0.5f, 0.0f}, {0.0f, 12.0f}, {190.0f, 44.0f}), 30.0f,
                     Engine::Color::White());
    price.Amount->SetOutline(2.0f, GuiStyle::Ink);
    parts.BuyButton = buy.button;
    parts.BuyPrice = price.Amount;
    parts.BuyPriceImage = price.Image;

    auto* screen = MakeScreen<GuiTownUnlockScreen>(frame);
    screen->SetParts(parts);
    return screen;
}

GuiTownUnlockedScreen* GuiRewardBuilders::BuildTownUnlockedScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiTownUnlockedScreen", {490.0f, 760.0f}, GuiRewardTextIds::WelcomeCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiTownUnlockedScreen::Parts parts;
    // Here the description is a single large heading line, not a wrapped paragraph as on the
    // unlock screen.
    parts.TownDescription =
        AddTextAt(panel, "Town", GuiLayout::TopBand(88.0f, 50.0f, 30.0f), 0, 36.0f, GuiStyle::Copper);
    parts.TownImage = AddFramedPicture(panel, -146.0f, {430.0f, 260.0f});
    // Added after the framed picture and overlapping its lower right corner: the frame ends at
    // -406, while the goods reach from -350 to -436. The gift line follows at 446.
    parts.TownResource =
        AddPicture(panel, "Goods", GuiLayout::At({0.5f, 1.0f}, {170.0f, -350.0f}, {86.0f, 86.0f}));
    AddTextAt(panel, "Gift", GuiLayout::TopBand(446.0f, 40.0f, 30.0f), GuiRewardTextIds::WelcomeGift, 24.0f,
              GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    const AmountRow reward = AddAmountRow(
        panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -500.0f}, {200.0f, 70.0f}), 44.0f, GuiStyle::Copper);
    parts.RewardAmount = reward.Amount;
    parts.RewardImage = reward.Image;
    // This builder adds no close button, so the claim button is the only one it makes.
    parts.ClaimButton = AddClaimButton(frame).button;
    auto* screen = MakeScreen<GuiTownUnlockedScreen>(frame);
    screen->SetParts(parts);
    return screen;
}

GuiFoundryUnlockScreen* GuiRewardBuilders::BuildFoundryUnlockScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiFoundryUnlockScreen", {480.0f, 640.0f}, GuiRewardTextIds::FoundryName);
    Engine::Transform& panel = Of(frame.Panel);
    GuiFoundryUnlockScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.MainCaption = frame.Caption;
    parts.TownImage = AddFramedPicture(panel, -88.0f, {400.0f, 240.0f});
    // The framed picture comes without art of its own. There is just one foundry, so its sprite
    // can be set at build time, while the town screens leave theirs open.
    parts.TownImage->SetSpritePath("Art/Rewards/Foundry");
    parts.TownDescription = AddParagraph(panel, "Description", GuiLayout::TopBand(350.0f, 90.0f, 40.0f),
                                         GuiRewardTextIds::FoundryDescription);
    // The bottom of this panel holds the lock row alone; no buy button is built to share the place
    // with it.
    const StarLock lock = AddStarLock(panel, 40.0f);
    parts.LockedGroup = lock.Group;
    parts.LockedMessage = lock.Message;
    auto* screen = MakeScreen<GuiFoundryUnlockScreen>(frame);
    screen->SetParts(parts);
    return screen;
}

GuiFoundryUnlockedScreen* GuiRewardBuilders::BuildFoundryUnlockedScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiFoundryUnlockedScreen", {490.0f, 660.0f}, GuiRewardTextIds::FoundryGiftCaption);
    Engine::Transform& panel = Of(frame.Panel);
    // Picture and paragraph are the same each time, so neither is kept in the parts.
    AddPicture(panel, "Foundry", GuiLayout::At({0.5f, 1.0f}, {0.0f, -84.0f}, {200.0f, 150.0f}),
               "Art/Rewards/Foundry");
    AddParagraph(panel, "Text", GuiLayout::TopBand(240.0f, 70.0f, 40.0f), GuiRewardTextIds::FoundryGiftText);
    GuiFoundryUnlockedScreen::Parts parts;
    // Steps of 140 with icons 120 wide leave gaps of 20, and the row is 400 wide in a panel of
    // 490. The icons end at -440, above the amount row at -468.
    parts.Item1 = BuildArtifactIcon(panel, "Item 1", -140.0f, -320.0f);
    parts.Item2 = BuildArtifactIcon(panel, "Item 2", 0.0f, -320.0f);
    parts.Item3 = BuildArtifactIcon(panel, "Item 3", 140.0f, -320.0f);
    const AmountRow reward = AddAmountRow(
        panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -468.0f}, {210.0f, 64.0f}), 40.0f, GuiStyle::Copper);
    parts.RewardAmount = reward.Amount;
    parts.RewardImage = reward.Image;
    parts.ClaimButton = AddClaimButton(frame).button;
    auto* screen = MakeScreen<GuiFoundryUnlockedScreen>(frame);
    screen->SetParts(parts);
    return screen;
}

void GuiRewardBuilders::BuildAll(Engine::Transform& parent)
{
    // The returned pointers can be dropped, because each screen is a component on its frame's
    // root. Each call builds all five anew, so it belongs once per parent.
    BuildRewardScreen(parent);
    BuildTownUnlockScreen(parent);
    BuildTownUnlockedScreen(parent);
    BuildFoundryUnlockScreen(parent);
    BuildFoundryUnlockedScreen(parent);
}

} // namespace Ostrel::Game
