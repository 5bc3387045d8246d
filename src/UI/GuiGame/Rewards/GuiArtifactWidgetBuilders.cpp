/*
 * Builds the object trees of the artifact icon and the artifact card in code, where an editor
 * scene could have held them. Both builders work the same way: they add child rectangles, images
 * and texts, gather pointers to them in a Parts struct, and attach the component last, when the
 * struct is complete. BuildIcon makes the framed slot and leaves its contents to AddIconParts,
 * which can also be called directly on an existing slot. Pictures and texts start empty here; the
 * components fill them when an artifact is shown.
 */
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"

#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
// Dereferences rect without a check, so it must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Adds an image that takes no raycasts, so a tap on it reaches whatever lies behind. An empty art
// path is used for pictures whose sprite is set later.
Engine::Image* AddArt(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                      std::string_view art, Engine::Color color = Engine::Color::White(),
                      Engine::Image::Type type = Engine::Image::Type::Simple)
{
    Engine::Image* image =
        GuiWidgets::AddImage(*GuiWidgets::AddRect(std::move(name), parent, layout), art, color, type);
    image->SetRaycastTarget(false);
    return image;
}

// A badge with its text over the lower edge of an icon.
Shared::LocalizedText* AddBadge(Engine::Transform& parent, std::string name, float size, std::string_view art,
                                Engine::Color color, Engine::GameObject*& group)
{
    // The badge is measured from the icon: for size 96 it is about 63 by 23, moved 4.8 below the
    // middle of the lower edge, with text of size 14.4.
    Engine::RectTransform* badge =
        GuiWidgets::AddRect(std::move(name), parent,
                            GuiLayout::At({0.5f, 0.0f}, {0.0f, -size * 0.05f}, {size * 0.66f, size * 0.24f}));
    GuiWidgets::AddImage(*badge, art, color, Engine::Image::Type::Sliced)->SetRaycastTarget(false);
    // The caller gets the badge object through group, so badge and text can be switched off
    // together rather than leaving an empty plate.
    group = &badge->GetGameObject();
    return GuiWidgets::AddText(*GuiWidgets::AddRect("Text", Of(badge), GuiLayout::Fill()), 0, {},
                               size * 0.15f, color == GuiStyle::Gold ? GuiStyle::Ink : GuiStyle::Cream);
}

Engine::Image* AddRing(Engine::Transform& parent, std::string name, Engine::Color color)
{
    Engine::Image* ring = AddArt(parent, std::move(name), GuiLayout::Fill(), GuiArtifactWidgetBuilders::RING,
                                 color, Engine::Image::Type::Filled);
    ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
    ring->SetFillOrigin(Engine::Image::RadialTop);
    ring->SetFillClockwise(true);
    ring->GetGameObject().SetActive(false);
    return ring;
}

// Left-aligned text without raycasts: a tap on the words must still press the card.
Shared::LocalizedText* AddCardText(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                                   float size, Engine::Color color, bool bold = true)
{
    Shared::LocalizedText* text = GuiWidgets::AddLabel(std::move(name), parent, layout, 0, size, color,
                                                       Engine::TextAnchor::MiddleLeft, bold);
    text->SetRaycastTarget(false);
    return text;
}
} // namespace

// Starts from a copy of keep, then creates Group, Image and Rank only where they are null. The
// other parts are new on each call and replace whatever keep held, and Button and ShortRank come
// from the arguments.
GuiArtifactIconItem* GuiArtifactWidgetBuilders::AddIconParts(Engine::RectTransform& slot, float size,
                                                             GuiButtonCustom* button,
                                                             const GuiArtifactIconItem::Parts* keep)
{
    GuiArtifactIconItem::Parts parts;
    if (keep != nullptr)
        parts = *keep;
    parts.Button = button;
    // The limit is exclusive: an icon of 96 shows the bare rank number, one of exactly 100 the
    // longer text.
    parts.ShortRank = size < 100.0f;
    const float margin = size * 0.1f;
    // This look hangs on the slot and not on the group, so with a separate group it can be shown
    // while the group is hidden. At size 120 the margin is 12 on each side.
    parts.NoItem = &AddArt(Of(&slot), "No Item", GuiLayout::Fill(margin, margin, margin, margin), NO_ITEM)
                        ->GetGameObject();
    parts.NoItem->SetActive(false);
    if (parts.Group == nullptr)
        parts.Group = &GuiWidgets::AddRect("Icon", Of(&slot), GuiLayout::Fill())->GetGameObject();
    Engine::Transform& group = parts.Group->GetTransform();
    // The rings fill the whole group while a picture made below is inset by 16% per side, which
    // leaves a border for the ring around it.
    parts.Cooldown = AddRing(group, "Cooldown", GuiStyle::Stone);
    parts.Progress = AddRing(group, "Progress", GuiStyle::Grass);
    if (parts.Image == nullptr)
    {
        const float inset = size * 0.16f;
        parts.Image = AddArt(group, "Picture", GuiLayout::Fill(inset, inset, inset, inset), {});
        parts.Image->SetPreserveAspect(true);
    }
    // Text id 0 means no fixed text here; the label is written by code and stays inactive until a
    // timer is asked for.
    parts.Timer = GuiWidgets::AddLabel("Timer", group, GuiLayout::At({0.5f, 0.5f}, {}, {size, size * 0.3f}),
                                       0, size * 0.17f, GuiStyle::Cream);
    parts.Timer->SetOutline(2.0f, GuiStyle::Ink);
    parts.Timer->GetGameObject().SetActive(false);
    // A kept Rank brings its own RankGroup from keep, which is left untouched and may be null.
    // Otherwise AddBadge sets both.
    if (parts.Rank == nullptr)
        parts.Rank = AddBadge(group, "Rank", size, "Art/Rewards/RankBadge", GuiStyle::Stone, parts.RankGroup);
    // AddBadge writes TopRankGroup through its reference parameter, so the group is set before the
    // next line hides it.
    parts.TopRank =
        AddBadge(group, "Top Rank", size, TOP_RANK_BADGE, Engine::Color::White(), parts.TopRankGroup);
    parts.TopRankGroup->SetActive(false);
    // At size 100 the dot is 26 by 26, anchored to the upper right corner and moved in by 10 on
    // both axes.
    const Engine::Vector2 dot{size * 0.26f, size * 0.26f};
    parts.Notification =
        &AddArt(group, "Notification", GuiLayout::At({1.0f, 1.0f}, {-size * 0.1f, -size * 0.1f}, dot),
                "Art/Units/Notice")
             ->GetGameObject();
    parts.Notification->SetActive(false);
    // The component copies the struct when it is constructed, so later changes to this local would
    // not reach it. Attach it after the last part is set.
    return slot.GetGameObject().AddComponent<GuiArtifactIconItem>(parts);
}

// The slot is treated as a square whose side is layout.Size.x, so layout must carry a real width;
// the parts inside are scaled from it.
GuiArtifactIconItem* GuiArtifactWidgetBuilders::BuildIcon(Engine::Transform& parent, std::string name,
                                                          const GuiLayout& layout, std::string_view frameArt,
                                                          bool tappable)
{
    Engine::RectTransform* slot = GuiWidgets::AddRect(std::move(name), parent, layout);
    GuiWidgets::AddImage(*slot, frameArt)->SetRaycastTarget(tappable);
    auto* button = tappable ? slot->GetGameObject().AddComponent<GuiButtonCustom>() : nullptr;
    // Hiding the icon hides its frame too.
    GuiArtifactIconItem::Parts keep;
    // Only the group is given, so AddIconParts still makes the picture and the rank badge, as
    // children of the slot itself.
    keep.Group = &slot->GetGameObject();
    return AddIconParts(*slot, layout.Size.x, button, &keep);
}

GuiItemArtifact* GuiArtifactWidgetBuilders::BuildCard(Engine::Transform& parent, std::string name,
                                                      float width)
{
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Centered({}, {width, CARD_HEIGHT}));
    // Lets a layout group that stacks the cards read the height of a row from the card.
    rect->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = CARD_HEIGHT;
    // The card's tap area (its looks are drawn by the children).
    GuiWidgets::AddImage(*rect, {}, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    GuiItemArtifact::Parts parts;
    // Three backgrounds with the same art and different tints.
    // GuiItemArtifact::SetAdditionalParams shows one of them at a time.
    parts.NormalParent = &AddArt(Of(rect), "Normal", GuiLayout::Fill(), "Art/Gui/Card",
                                 Engine::Color::White(), Engine::Image::Type::Sliced)
                              ->GetGameObject();
    parts.AssignedParent = &AddArt(Of(rect), "Assigned", GuiLayout::Fill(), "Art/Gui/Card",
                                   GuiStyle::Hex(0xcfe8c4), Engine::Image::Type::Sliced)
                                ->GetGameObject();
    parts.AssignedSameSlotParent = &AddArt(Of(rect), "Same Slot", GuiLayout::Fill(), "Art/Gui/Card",
                                           GuiStyle::Hex(0xf7e3a0), Engine::Image::Type::Sliced)
                                        ->GetGameObject();
    parts.Button = rect->GetGameObject().AddComponent<GuiButton>();
    // Positions are the top-left corners of the parts on the card.
    const GuiLayout picture = GuiLayout::At({0.0f, 1.0f}, {14.0f, -10.0f}, {96.0f, 96.0f});
    // Uses the same rectangle as the valid picture but stays outside the Valid group, because Init
    // switches the two against each other.
    parts.ItemInvalidGroup = &AddArt(Of(rect), "Invalid", picture, NO_ITEM)->GetGameObject();
    Engine::RectTransform* valid = GuiWidgets::AddRect("Valid", Of(rect), GuiLayout::Fill());
    parts.ItemValidGroup = &valid->GetGameObject();
    Engine::Transform& v = Of(valid);
    parts.ItemImage = AddArt(v, "Picture", picture, {});
    parts.ItemImage->SetPreserveAspect(true);
    // Needed only as the output of AddBadge. It is not kept in the parts, since the card shows its
    // rank badge at any rank.
    Engine::GameObject* rankGroup = nullptr;
    parts.ItemRank = AddBadge(Of(GuiWidgets::AddRect("Rank Anchor", v, picture)), "Rank", 96.0f,
                              "Art/Rewards/RankBadge", GuiStyle::Stone, rankGroup);
    // Starts at 92, over the right edge of the picture, which spans 14 to 110.
    parts.ItemCount = AddCardText(v, "Count", GuiLayout::At({0.0f, 1.0f}, {92.0f, -6.0f}, {44.0f, 26.0f}),
                                  20.0f, GuiStyle::Copper);
    // The text column starts 18 past the picture. The 44 kept free on the right holds the equipped
    // mark, 30 wide and 10 from the edge. A card 600 wide gets lines of 428. The last line ends at
    // 104 + 28 = 132, inside the height of 140.
    const float textX = 128.0f;
    const Engine::Vector2 line{width - textX - 44.0f, 28.0f};
    parts.ItemName =
        AddCardText(v, "Name", GuiLayout::At({0.0f, 1.0f}, {textX, -12.0f}, line), 22.0f, GuiStyle::Ink);
    parts.BoostDesc = AddCardText(v, "Effect", GuiLayout::At({0.0f, 1.0f}, {textX, -44.0f}, line), 18.0f,
                                  GuiStyle::Ink, false);
    parts.BoostValue =
        AddCardText(v, "Value", GuiLayout::At({0.0f, 1.0f}, {textX, -74.0f}, line), 22.0f, GuiStyle::Grass);
    parts.BoostDuration = AddCardText(v, "Duration", GuiLayout::At({0.0f, 1.0f}, {textX, -104.0f}, line),
                                      17.0f, GuiStyle::Copper, false);
    // The equipped mark of both assigned looks.
    for (Engine::GameObject* look : {parts.AssignedParent, parts.AssignedSameSlotParent})
        parts.AssignedLabels.push_back(&AddArt(look->GetTransform(), "Equipped",
                                               GuiLayout::At({1.0f, 1.0f}, {-10.0f, -10.0f}, {30.0f, 30.0f}),
                                               "Art/Gui/Check")
                                            ->GetGameObject());
    // Part of the Valid group, so the dot disappears with it on a card without an artifact.
    parts.Notification =
        &AddArt(v, "Notification", GuiLayout::At({0.0f, 1.0f}, {6.0f, -6.0f}, {28.0f, 28.0f}),
                "Art/Units/Notice")
             ->GetGameObject();
    parts.Notification->SetActive(false);
    auto* card = rect->GetGameObject().AddComponent<GuiItemArtifact>(parts);
    rect->GetGameObject().SetActive(false);
    return card;
}

} // namespace Ostrel::Game
