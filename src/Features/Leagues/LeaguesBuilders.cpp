/*
 * Builds in code the object trees of the league's status bar widget, its table entry and its three
 * popups. The builders share one pattern: create rectangles, pictures and labels, collect the
 * pointers the controlling component needs in its Parts, then hand the filled Parts to
 * AddComponent. No player data is read here, so league pictures start as bronze placeholders and
 * run-time texts start with id 0. Alternatives that take turns in one place are built on top of
 * each other; some are switched off here, the others stay on until their component picks one.
 */
#include "Features/Leagues/LeaguesBuilders.h"

#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"
#include "Features/Leagues/GuiLeaderboardInfo.h"
#include "Features/Leagues/GuiLeaderboardItem.h"
#include "Features/Leagues/GuiLeaderboardScreen.h"
#include "Features/Leagues/GuiLeaderboardStartScreen.h"
#include "Features/Leagues/LeaguesTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;

// Together with BUTTON_Y this makes a bottom button cover 34 to 112 above the panel's lower edge;
// content placed lower than 112 would run into it.
constexpr Vector2 BUTTON_SIZE{220.0f, 78.0f};
constexpr float BUTTON_Y = 34.0f;
// The row tints over the white row picture.
const Color ROW_NORMAL = GuiStyle::Hex(0xfffaf0);
// The promoted and demoted tints are pale partners of DARK_GRASS and GuiStyle::Red, which colour
// the matching separators and texts. Change them together, or a row and the separator above it
// stop matching.
const Color ROW_PROMOTED = GuiStyle::Hex(0xd4eecb);
const Color ROW_DEMOTED = GuiStyle::Hex(0xf6d3cc);
const Color DARK_GRASS = GuiStyle::Hex(0x4a9a4f);
// The preview backgrounds of tiers 0 to 6: bronze, silver, gold, platinum, diamond and beyond.
constexpr uint32_t TIER_COLOURS[GuiLeaderboardScreen::BACKGROUNDS] = {0xe7b98a, 0xd5dbe1, 0xf7df8a, 0xcfe8ec,
                                                                      0xc9e6f7, 0xd9c8ef, 0xf2c7d9};

// The last step of the three popup builders. It returns its argument so that AddComponent can be
// written inside the call, and it passes on the frame's group, which the builders do not put into
// the Parts.
template <class Screen>
Screen* MakeScreen(const GuiPopupFrame& frame, Screen* screen)
{
    screen->SetFrame(frame.Group);
    return screen;
}

// Gives the transform that the next child widget takes as its parent. The pointer is dereferenced
// at once, so it must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Turns a label or picture into the object that can be switched on and off, for Parts fields that
// hold a whole object. The component must not be null.
Engine::GameObject* ObjectOf(Engine::Component* component)
{
    return &component->GetGameObject();
}

// A text hung from the top centre of parent, y pixels below its top.
Shared::LocalizedText* TopLabel(Engine::Transform& parent, std::string name, float y, Vector2 size,
                                int32_t textId, float textSize, Color color, bool bold = true)
{
    // Wrapping and best fit work together: a long translation may first break into lines and then
    // shrink to 60 percent of textSize before it outgrows its box. With textSize 26 the range is
    // 15.6 to 26.
    Shared::LocalizedText* text =
        GuiWidgets::AddLabel(std::move(name), parent, GuiLayout::At({0.5f, 1.0f}, {0.0f, -y}, size), textId,
                             textSize, color, TextAnchor::MiddleCenter, bold);
    text->SetWrap(true);
    text->SetBestFit(true, textSize * 0.6f, textSize);
    return text;
}

// The green or plain button at the bottom of a panel.
GuiWidgets::Button BottomButton(Engine::Transform& parent, std::string name, std::string_view art,
                                int32_t caption)
{
    // Anchored to the bottom centre, so the button keeps its distance from the lower edge in
    // panels of different height, 620 for the start screen and 700 for the result screen.
    return GuiWidgets::AddButton(std::move(name), parent,
                                 GuiLayout::At({0.5f, 0.0f}, {0.0f, BUTTON_Y}, BUTTON_SIZE), art, caption,
                                 30.0f);
}

// A row status: the row picture in a tint, filling the row.
Engine::GameObject* RowStatus(Engine::Transform& row, std::string name, Color tint)
{
    // A row gets three of these in the same rectangle. Each is an object of its own, so a state is
    // shown by having one active and the other two inactive.
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), row, GuiLayout::Fill());
    // The tint is decoration and must not take touches from the table that scrolls beneath the
    // finger.
    GuiWidgets::AddImage(*rect, "Art/Leagues/Row", tint, Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    return &rect->GetGameObject();
}

// A separator label: a band with a mark and a text in the zone's colour.
Engine::GameObject* SeparatorLabel(Engine::Transform& parent, std::string name, int32_t textId, Color color,
                                   std::string_view mark)
{
    // The margins of 8 above and below keep the band thinner than a row, which sets it apart from
    // the player entries.
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Fill(0.0f, 8.0f, 0.0f, 8.0f));
    // Takes over red, green and blue but sets its own alpha of 0.22, so the text in the full
    // colour stays readable on a faint band of the same hue.
    GuiWidgets::AddImage(*rect, "Art/Gui/Bar", Color{color.r, color.g, color.b, 0.22f},
                         Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // An empty mark means no picture, as for the middle zone, which moves nobody.
    if (!mark.empty())
        GuiWidgets::AddPicture("Mark", Of(rect), GuiLayout::At({0.0f, 0.5f}, {14.0f, 0.0f}, {26.0f, 26.0f}),
                               mark);
    // The text starts at 48 whether or not there is a mark, so the three separators line up. The
    // mark covers 14 to 40, which leaves a gap of 8.
    Shared::LocalizedText* text =
        GuiWidgets::AddLabel("Text", Of(rect), GuiLayout::Fill(48.0f, 0.0f, 12.0f, 0.0f), textId, 20.0f,
                             color, TextAnchor::MiddleLeft);
    text->SetBestFit(true, 12.0f, 20.0f);
    return &rect->GetGameObject();
}

// A mark with a number: the places gained (up) or lost (down).
struct MarkedNumber
{
    // Switched as a whole, so the mark and its number appear and vanish together.
    Engine::GameObject* Group = nullptr;
    Shared::LocalizedText* Number = nullptr;
};

MarkedNumber AddMarkedNumber(Engine::Transform& row, std::string name, std::string_view mark, Color color)
{
    // Covers 56 to 96 from the row's left edge, between the position number, which ends at 54, and
    // the name, which starts at 100. Up and down use the same spot, so showing both at once would
    // overlay them. Inside the height of 44, the 18 high mark hangs from the top and the 24 high
    // number stands on the bottom.
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(std::move(name), row, GuiLayout::At({0.0f, 0.5f}, {56.0f, 0.0f}, {40.0f, 44.0f}));
    GuiWidgets::AddPicture("Mark", Of(rect), GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {18.0f, 18.0f}), mark);
    MarkedNumber made;
    made.Group = &rect->GetGameObject();
    made.Number = GuiWidgets::AddLabel(
        "Number", Of(rect), GuiLayout::At({0.5f, 0.0f}, {0.0f, 0.0f}, {40.0f, 24.0f}), 0, 18.0f, color);
    return made;
}

// A reward: its currency picture and "15x".
struct RewardView
{
    // Holds the icon and the amount; hiding it hides both.
    Engine::GameObject* Group = nullptr;
    Engine::Image* Icon = nullptr;
    Shared::LocalizedText* Amount = nullptr;
};

RewardView AddRewardView(Engine::Transform& parent, std::string name, const GuiLayout& layout, float iconSize,
                         float textSize)
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, layout);
    RewardView made;
    made.Group = &rect->GetGameObject();
    // The gem is a placeholder that gives the picture a sprite from the start; the pointer is kept
    // so that the currency can be changed later.
    made.Icon = GuiWidgets::AddPicture(
        "Icon", Of(rect), GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), "Art/Icons/Gem");
    // The amount takes what the icon leaves of the layout's width, so a caller must give a width
    // well above iconSize + 4. In a table row 86 - 36 leaves 50, in the result screen 200 - 80
    // leaves 120.
    made.Amount = GuiWidgets::AddLabel("Amount", Of(rect), GuiLayout::Fill(iconSize + 4.0f, 0.0f, 0.0f, 0.0f),
                                       0, textSize, GuiStyle::Ink, TextAnchor::MiddleLeft);
    made.Amount->SetBestFit(true, textSize * 0.6f, textSize);
    return made;
}

// The tier browser's arrow (pointing right; the left one is mirrored about its centre, so it
// stays in its place), its top y below the panel's top.
GuiButton* AddArrow(Engine::Transform& panel, std::string name, bool left, float y)
{
    constexpr float size = 64.0f;
    // The distance from the panel's side to the arrow's centre: 34 + 32 = 66. The centre is needed
    // because the pivot is moved there below.
    constexpr float inset = 34.0f + size * 0.5f;
    GuiLayout layout =
        GuiLayout::At({left ? 0.0f : 1.0f, 1.0f}, {left ? inset : -inset, -y - size * 0.5f}, {size, size});
    // The mirroring scale works about the pivot. With the pivot on the left edge at 34 the flipped
    // arrow would cover -30 to 34 and stick out of the panel; about the centre at 66 it stays on
    // 34 to 98. The position above already allows for this, so the two must change together.
    layout.Pivot = {0.5f, 0.5f};
    GuiWidgets::Button arrow = GuiWidgets::AddButton(std::move(name), panel, layout, "Art/Leagues/Arrow", 0);
    // An arrow has no stretchable border, so it is drawn as one picture in its own proportions and
    // not cut into slices.
    arrow.image->SetType(Engine::Image::Type::Simple);
    arrow.image->SetPreserveAspect(true);
    if (left)
        arrow.rect->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    return arrow.button;
}

// A group rectangle over the whole panel below the tier browser.
Engine::RectTransform* BodyGroup(Engine::Transform& panel, std::string name, float top)
{
    // The last margin is the one at the top. It must be larger than the lower end of the tier
    // browser, whose timer ends at 188 + 32 = 220; the callers pass 226 and 236.
    return GuiWidgets::AddRect(std::move(name), panel, GuiLayout::Fill(24.0f, 24.0f, 24.0f, top));
}

// The column captions over the table.
Engine::GameObject* AddColumnCaptions(Engine::Transform& group)
{
    // The band is as wide as the group, while the table below stops 22 short of its right side for
    // the scroll bar. The offset of -22 on the rewards caption therefore ends it at the table's
    // right edge. A change of the table's margin must be repeated here.
    Engine::RectTransform* rect =
        GuiWidgets::AddRect("Detailed Info", group, GuiLayout::TopBand(0.0f, 30.0f));
    GuiWidgets::AddPicture("Fame", Of(rect), GuiLayout::At({1.0f, 0.5f}, {-128.0f, 0.0f}, {26.0f, 26.0f}),
                           "Art/Rewards/Fame");
    GuiWidgets::AddLabel("Rewards", Of(rect), GuiLayout::At({1.0f, 0.5f}, {-22.0f, 0.0f}, {100.0f, 28.0f}),
                         LeaguesTextIds::Rewards, 18.0f, GuiStyle::Copper, TextAnchor::MiddleRight);
    return &rect->GetGameObject();
}

// The next tier's preview: its background colour and the first three rewards.
void AddNextPreview(Engine::Transform& group, GuiLeaderboardScreen::Parts& parts)
{
    // Covers 150 to 350 below the group's top, the same place as the card of AddPrevPreview, so
    // the two are alternatives.
    Engine::RectTransform* card = GuiWidgets::AddRect(
        "Preview Next", group, GuiLayout::At({0.5f, 1.0f}, {0.0f, -150.0f}, {400.0f, 200.0f}));
    parts.PreviewNextInfoGroup = &card->GetGameObject();
    // One full-size background for each tier, stored under the tier's index so that the index
    // alone selects it. They are made before the caption and rewards because later siblings draw
    // over earlier ones. All are left active here.
    for (int32_t i = 0; i < GuiLeaderboardScreen::BACKGROUNDS; ++i)
    {
        Engine::RectTransform* background =
            GuiWidgets::AddRect("Background " + std::to_string(i), Of(card), GuiLayout::Fill());
        GuiWidgets::AddImage(*background, "Art/Gui/Card", GuiStyle::Hex(TIER_COLOURS[i]),
                             Engine::Image::Type::Sliced)
            ->SetRaycastTarget(false);
        parts.PreviewNextBckLeague[size_t(i)] = &background->GetGameObject();
    }
    GuiWidgets::AddLabel("Caption", Of(card), GuiLayout::TopBand(14.0f, 34.0f, 20.0f),
                         LeaguesTextIds::Rewards, 24.0f, GuiStyle::Ink);
    // Columns are 124 apart and 110 wide, leaving gaps of 14. For i = 0, 1 and 2 they start at 30,
    // 154 and 278, so the third ends at 388 inside the card's 400; a further column would not fit.
    for (int32_t i = 0; i < GuiLeaderboardScreen::PREVIEWS; ++i)
    {
        const RewardView view = AddRewardView(
            Of(card), "Reward " + std::to_string(i + 1),
            GuiLayout::At({0.0f, 0.0f}, {30.0f + 124.0f * float(i), 40.0f}, {110.0f, 60.0f}), 48.0f, 26.0f);
        // The place is counted from 1, so i = 0 gives "#1". It needs no translation and is set
        // directly in place of a text id, and no pointer to it is kept because it does not change
        // with the tier. It starts at 104, just above the reward, which ends at 40 + 60 = 100.
        GuiWidgets::AddLabel(
            "Place", Of(card),
            GuiLayout::At({0.0f, 0.0f}, {30.0f + 124.0f * float(i), 104.0f}, {110.0f, 30.0f}), 0, 22.0f,
            GuiStyle::Copper)
            ->SetText("#" + std::to_string(i + 1));
        parts.PreviewNextReward[size_t(i)] = {view.Group, view.Icon, view.Amount};
    }
}

// A lower tier's preview: a card with a tick.
Engine::GameObject* AddPrevPreview(Engine::Transform& group)
{
    // The same rectangle as the card of AddNextPreview, so switching between the two moves nothing
    // else.
    Engine::RectTransform* card = GuiWidgets::AddRect(
        "Preview Prev", group, GuiLayout::At({0.5f, 1.0f}, {0.0f, -150.0f}, {400.0f, 200.0f}));
    // The same pale green as ROW_PROMOTED but written out, so a change to one does not reach the
    // other.
    GuiWidgets::AddImage(*card, "Art/Gui/Card", GuiStyle::Hex(0xd4eecb), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    GuiWidgets::AddPicture("Check", Of(card), GuiLayout::Centered({0.0f, 0.0f}, {110.0f, 110.0f}),
                           "Art/Gui/Check");
    return &card->GetGameObject();
}

// A status line: a picture and a text, centred at y below the group's top.
Engine::GameObject* AddStatusLine(Engine::Transform& group, std::string name, std::string_view art,
                                  int32_t textId)
{
    // Locked and Completed share this place, so at most one should be active. It ends at 92 + 52 =
    // 144, six above the preview cards that start at 150.
    Engine::RectTransform* rect = GuiWidgets::AddRect(
        std::move(name), group, GuiLayout::At({0.5f, 1.0f}, {0.0f, -92.0f}, {360.0f, 52.0f}));
    GuiWidgets::AddPicture("Icon", Of(rect), GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}), art);
    GuiWidgets::AddLabel("Text", Of(rect), GuiLayout::Fill(60.0f, 0.0f, 0.0f, 0.0f), textId, 28.0f,
                         GuiStyle::Ink, TextAnchor::MiddleLeft);
    return &rect->GetGameObject();
}
} // namespace

// ---- the status bar widget -------------------------------------------------------------------

GuiLeaderboardInfo* LeaguesBuilders::BuildInfo(Engine::Transform& place)
{
    // Builds two siblings under place, one for the running league and one for offline, each
    // filling it. The component goes on place itself, which stays active while the two are
    // switched.
    GuiLeaderboardInfo::Parts parts;
    parts.PlayerDiffUpColor = DARK_GRASS;
    parts.PlayerDiffDownColor = GuiStyle::Red;

    Engine::RectTransform* group = GuiWidgets::AddRect("League", place, GuiLayout::Fill());
    // Unlike the decorative pictures, this one stays a raycast target, since the button added next
    // gets its clicks through it.
    GuiWidgets::AddImage(*group, "Art/Hud/Counter", Color::White(), Engine::Image::Type::Sliced);
    parts.LeaderboardButton = group->GetGameObject().AddComponent<GuiButton>();
    parts.LeaderboardButton->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    parts.LeaderboardGroup = &group->GetGameObject();
    parts.LeagueIcon =
        GuiWidgets::AddPicture("Icon", Of(group), GuiLayout::At({0.0f, 0.5f}, {-6.0f, 0.0f}, {52.0f, 52.0f}),
                               "Art/Leagues/Bronze_Small");
    parts.LeagueName = GuiWidgets::AddLabel("Name", Of(group), GuiLayout::Fill(50.0f, 0.0f, 66.0f, 0.0f), 0,
                                            20.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.LeagueName->SetBestFit(true, 12.0f, 20.0f);
    // Lies exactly over the name as its alternative, so it starts hidden.
    parts.LeagueOfflineLabel =
        GuiWidgets::AddLabel("Offline", Of(group), GuiLayout::Fill(50.0f, 0.0f, 66.0f, 0.0f),
                             LeaguesTextIds::Offline, 20.0f, GuiStyle::Stone, TextAnchor::MiddleLeft);
    parts.LeagueOfflineLabel->GetGameObject().SetActive(false);
    parts.LeaderboardPosition = GuiWidgets::AddLabel(
        "Position", Of(group), GuiLayout::At({1.0f, 0.5f}, {-12.0f, 0.0f}, {60.0f, 34.0f}), 0, 24.0f,
        GuiStyle::Purple, TextAnchor::MiddleRight);
    parts.LeaderboardPosition->SetBestFit(true, 14.0f, 24.0f);

    // The change of place, over the name while it shows.
    Engine::RectTransform* diff =
        GuiWidgets::AddRect("Diff", Of(group), GuiLayout::Fill(48.0f, 5.0f, 64.0f, 5.0f));
    // The bar lies over the name and would otherwise take the clicks meant for the button of the
    // whole group.
    GuiWidgets::AddImage(*diff, "Art/Gui/Bar", GuiStyle::Cream, Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    parts.LeaderboardDiffGroup = &diff->GetGameObject();
    // Up and down share one spot; the text starts at 34, past the 24 wide mark that begins at 6.
    parts.LeaderboardPositionUp = ObjectOf(GuiWidgets::AddPicture(
        "Up", Of(diff), GuiLayout::At({0.0f, 0.5f}, {6.0f, 0.0f}, {24.0f, 24.0f}), "Art/Leagues/PlaceUp"));
    parts.LeaderboardPositionDown = ObjectOf(
        GuiWidgets::AddPicture("Down", Of(diff), GuiLayout::At({0.0f, 0.5f}, {6.0f, 0.0f}, {24.0f, 24.0f}),
                               "Art/Leagues/PlaceDown"));
    // The green is just a start value; both colours for the direction travel in the Parts.
    parts.LeaderboardPositionDiff =
        GuiWidgets::AddLabel("Text", Of(diff), GuiLayout::Fill(34.0f, 0.0f, 4.0f, 0.0f), 0, 22.0f, DARK_GRASS,
                             TextAnchor::MiddleLeft);
    diff->GetGameObject().SetActive(false);

    Engine::RectTransform* offline = GuiWidgets::AddRect("League Offline", place, GuiLayout::Fill());
    GuiWidgets::AddImage(*offline, "Art/Hud/Counter", Color::White(), Engine::Image::Type::Sliced);
    GuiWidgets::AddPicture("Icon", Of(offline), GuiLayout::At({0.0f, 0.5f}, {6.0f, 0.0f}, {34.0f, 34.0f}),
                           "Art/Leagues/Offline");
    GuiWidgets::AddLabel("Text", Of(offline), GuiLayout::Fill(46.0f, 0.0f, 10.0f, 0.0f),
                         LeaguesTextIds::Offline, 20.0f, GuiStyle::Stone, TextAnchor::MiddleLeft);
    parts.LeaderboardGroupOffline = &offline->GetGameObject();
    // Both siblings start hidden, so the widget shows neither state before it has been given a
    // model.
    offline->GetGameObject().SetActive(false);
    group->GetGameObject().SetActive(false);
    // Being on place is also what lets LeaguesPart find an existing widget again with GetComponent
    // and not build a second one.
    return place.GetGameObject().AddComponent<GuiLeaderboardInfo>(parts);
}

// ---- the table -------------------------------------------------------------------------------

GuiLeaderboardItem* LeaguesBuilders::BuildItemTemplate(Engine::Transform& parent)
{
    // The width of 430 is that of the table: the popup's 500 less 24 on both sides and 22 for the
    // scroll bar. The same ROW_HEIGHT goes to the layout element, which tells a layout group how
    // high the entry wants to be.
    Engine::RectTransform* root = GuiWidgets::AddRect(
        "Leaderboard Item", parent, GuiLayout::Centered({}, {430.0f, GuiLeaderboardItem::ROW_HEIGHT}));
    GuiLeaderboardItem::Parts parts;
    parts.Layout = root->GetGameObject().AddComponent<Engine::LayoutElement>();
    parts.Layout->PreferredHeight = GuiLeaderboardItem::ROW_HEIGHT;

    // An entry is either a separator or a player row. Both halves fill the root and exist in each
    // entry, so one template serves both kinds and switching a group is enough to choose.
    Engine::RectTransform* separator = GuiWidgets::AddRect("Separator", Of(root), GuiLayout::Fill());
    parts.SeparatorGroup = &separator->GetGameObject();
    parts.SeparatorPromote = SeparatorLabel(Of(separator), "Promote", LeaguesTextIds::SeparatorPromote,
                                            DARK_GRASS, "Art/Leagues/PlaceUp");
    parts.SeparatorNormal =
        SeparatorLabel(Of(separator), "Normal", LeaguesTextIds::SeparatorNormal, GuiStyle::Ink, {});
    parts.SeparatorDemote = SeparatorLabel(Of(separator), "Demote", LeaguesTextIds::SeparatorDemote,
                                           GuiStyle::Red, "Art/Leagues/PlaceDown");

    Engine::RectTransform* item = GuiWidgets::AddRect("Item", Of(root), GuiLayout::Fill());
    Engine::Transform& row = Of(item);
    parts.ItemGroup = &item->GetGameObject();
    // The fills come first and the player's marker after them, so the marker draws over the tint,
    // and the numbers and names made later draw over both.
    parts.StatusNormal = RowStatus(row, "Status Normal", ROW_NORMAL);
    parts.StatusPromoted = RowStatus(row, "Status Promoted", ROW_PROMOTED);
    parts.StatusDemoted = RowStatus(row, "Status Demoted", ROW_DEMOTED);
    Engine::RectTransform* indicator = GuiWidgets::AddRect("Player", row, GuiLayout::Fill());
    GuiWidgets::AddImage(*indicator, "Art/Leagues/RowPlayer", Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    parts.PlayerIndicator = &indicator->GetGameObject();

    parts.PositionNumber = GuiWidgets::AddLabel(
        "Position", row, GuiLayout::At({0.0f, 0.5f}, {8.0f, 0.0f}, {46.0f, 40.0f}), 0, 24.0f, GuiStyle::Ink);
    const MarkedNumber up = AddMarkedNumber(row, "Up", "Art/Leagues/PlaceUp", DARK_GRASS);
    const MarkedNumber down = AddMarkedNumber(row, "Down", "Art/Leagues/PlaceDown", GuiStyle::Red);
    parts.GroupPosUp = up.Group;
    parts.PosUpNumber = up.Number;
    parts.GroupPosDown = down.Group;
    parts.PosDownNumber = down.Number;
    // The name takes the space left over between fixed columns: 100 on the left for position and
    // change of place, 180 on the right for value and reward. Widening a column means changing
    // these margins too.
    parts.PlayerName = GuiWidgets::AddLabel("Name", row, GuiLayout::Fill(100.0f, 0.0f, 180.0f, 0.0f), 0,
                                            22.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.PlayerName->SetBestFit(true, 14.0f, 22.0f);
    parts.Value =
        GuiWidgets::AddLabel("Value", row, GuiLayout::At({1.0f, 0.5f}, {-112.0f, 0.0f}, {70.0f, 36.0f}), 0,
                             22.0f, GuiStyle::Purple, TextAnchor::MiddleRight);
    parts.Value->SetBestFit(true, 14.0f, 22.0f);
    const RewardView reward = AddRewardView(
        row, "Reward", GuiLayout::At({1.0f, 0.5f}, {-10.0f, 0.0f}, {86.0f, 40.0f}), 32.0f, 22.0f);
    parts.RewardParent = reward.Group;
    parts.RewardIcon = reward.Icon;
    parts.RewardValue = reward.Amount;

    auto* entry = root->GetGameObject().AddComponent<GuiLeaderboardItem>(parts);
    // A template must not show up as an entry itself; a copy of it has to be activated before it
    // can be seen.
    root->GetGameObject().SetActive(false);
    return entry;
}

GuiLeaderboardScreen* LeaguesBuilders::BuildScreen(Engine::Transform& parent)
{
    // Lays out the tier browser at the top and two bodies in the same area below it: the table for
    // the player's own tier, and the information for another tier.
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiLeaderboardScreen", {500.0f, 860.0f}, LeaguesTextIds::TableCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiLeaderboardScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    // Hung on the popup's root and not in the list's content, so it is not laid out as a row.
    parts.ItemTemplate = BuildItemTemplate(frame.Root->GetTransform());

    // The tier browser.
    parts.LeagueLeftButton = AddArrow(panel, "Left", true, 92.0f);
    parts.LeagueRightButton = AddArrow(panel, "Right", false, 92.0f);
    parts.LeagueIcon = GuiWidgets::AddPicture("League Icon", panel,
                                              GuiLayout::At({0.5f, 1.0f}, {0.0f, -64.0f}, {84.0f, 84.0f}),
                                              "Art/Leagues/Bronze");
    parts.LeagueName = TopLabel(panel, "League Name", 150.0f, {300.0f, 36.0f}, 0, 28.0f, GuiStyle::Copper);
    Engine::RectTransform* timer =
        GuiWidgets::AddRect("Timer", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -188.0f}, {260.0f, 32.0f}));
    GuiWidgets::AddPicture("Clock", Of(timer), GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f}),
                           "Art/Leagues/Clock");
    parts.LeagueTimer = GuiWidgets::AddLabel("Time", Of(timer), GuiLayout::Fill(38.0f, 0.0f, 0.0f, 0.0f), 0,
                                             22.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    parts.OfflineIndicator = ObjectOf(GuiWidgets::AddPicture(
        "Offline", panel, GuiLayout::At({1.0f, 1.0f}, {-40.0f, -184.0f}, {40.0f, 40.0f}),
        "Art/Leagues/Offline"));

    // The player's tier: the captions and the table.
    Engine::RectTransform* unlocked = BodyGroup(panel, "Unlocked", 226.0f);
    parts.UnlockedGroup = &unlocked->GetGameObject();
    parts.DetailedInfoGroup = AddColumnCaptions(Of(unlocked));
    // The table leaves 34 at the top for the captions' 30 and 22 on the right for the bar. The bar
    // is 14 wide and 34 shorter than the group; shifting its centre down by half of that, 17, puts
    // the missing part at the top, so it runs alongside the table to the bottom.
    const GuiWidgets::ScrollList table = GuiWidgets::AddScrollList(
        Of(unlocked), GuiLayout::Fill(0.0f, 0.0f, 22.0f, 34.0f),
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, -17.0f}, {14.0f, -34.0f}}, 4.0f);
    parts.ScrollRect = table.Scroll;
    parts.ScrollBar = table.Bar;

    // Another tier: what moves people in and out of it, and its state.
    Engine::RectTransform* other = BodyGroup(panel, "Other", 236.0f);
    // The two lines fill 0 to 80, above the status line at 92. Their texts start empty because
    // they hold a number of places that is known later.
    parts.InfoPromote =
        TopLabel(Of(other), "Info Promote", 0.0f, {420.0f, 40.0f}, 0, 22.0f, DARK_GRASS, false);
    parts.InfoDemote =
        TopLabel(Of(other), "Info Demote", 40.0f, {420.0f, 40.0f}, 0, 22.0f, GuiStyle::Red, false);
    parts.LockedGroup = AddStatusLine(Of(other), "Locked", "Art/Icons/Lock", LeaguesTextIds::Locked);
    parts.CompletedGroup = AddStatusLine(Of(other), "Completed", "Art/Gui/Check", LeaguesTextIds::Completed);
    AddNextPreview(Of(other), parts);
    parts.PreviewPrevInfoGroup = AddPrevPreview(Of(other));
    // The four states of another tier start hidden, so none flashes up before the screen has
    // chosen. The "Other" rectangle itself is not in the Parts: the screen reaches its children
    // one by one.
    for (Engine::GameObject* hidden :
         {parts.LockedGroup, parts.CompletedGroup, parts.PreviewNextInfoGroup, parts.PreviewPrevInfoGroup})
        hidden->SetActive(false);

    return MakeScreen(frame, frame.Root->AddComponent<GuiLeaderboardScreen>(parts));
}

// ---- the start and result screens ------------------------------------------------------------

GuiLeaderboardStartScreen* LeaguesBuilders::BuildStartScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiLeaderboardStartScreen", {460.0f, 620.0f}, LeaguesTextIds::StartCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiLeaderboardStartScreen::Parts parts;
    // The three messages share one box, and none is hidden here, so the component has to leave
    // just one active.
    parts.PromotionGroup = ObjectOf(TopLabel(panel, "Promotion", 96.0f, {400.0f, 64.0f},
                                             LeaguesTextIds::StartPromoted, 26.0f, DARK_GRASS));
    parts.DemotionGroup = ObjectOf(TopLabel(panel, "Demotion", 96.0f, {400.0f, 64.0f},
                                            LeaguesTextIds::StartDemoted, 26.0f, GuiStyle::Red));
    parts.SameGroup = ObjectOf(
        TopLabel(panel, "Same", 96.0f, {400.0f, 64.0f}, LeaguesTextIds::StartSame, 26.0f, GuiStyle::Ink));
    parts.LeagueImage = GuiWidgets::AddPicture("League Image", panel,
                                               GuiLayout::At({0.5f, 1.0f}, {0.0f, -140.0f}, {180.0f, 180.0f}),
                                               "Art/Leagues/Bronze");
    parts.LeagueName = TopLabel(panel, "League Name", 356.0f, {400.0f, 44.0f}, 0, 34.0f, GuiStyle::Copper);
    // A fixed caption that needs no pointer; the time itself is the separate label below it, since
    // only that changes.
    TopLabel(panel, "Ends In", 410.0f, {400.0f, 32.0f}, LeaguesTextIds::EndsIn, 22.0f, GuiStyle::Ink, false);
    parts.LeagueTimer = TopLabel(panel, "Timer", 446.0f, {400.0f, 38.0f}, 0, 28.0f, GuiStyle::Ink);
    parts.OkButton = BottomButton(panel, "Ok", "Art/Gui/Button_Green", GuiTextIds::Ok).button;
    return MakeScreen(frame, frame.Root->AddComponent<GuiLeaderboardStartScreen>(parts));
}

GuiLeaderboardFinishedScreen* LeaguesBuilders::BuildFinishedScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiLeaderboardFinishedScreen", {460.0f, 700.0f}, LeaguesTextIds::FinishedCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiLeaderboardFinishedScreen::Parts parts;

    // Leagues, result and reward are separate groups, so the result can be revealed in parts. The
    // bands do not touch: this one covers 80 to 300, the next 312 to 442.
    Engine::RectTransform* leagues = GuiWidgets::AddRect("Leagues", panel, GuiLayout::TopBand(80.0f, 220.0f));
    parts.LeaguesGroup = &leagues->GetGameObject();
    parts.LeagueImage = GuiWidgets::AddPicture("League Image", Of(leagues),
                                               GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {160.0f, 160.0f}),
                                               "Art/Leagues/Bronze");
    parts.LeagueName =
        TopLabel(Of(leagues), "League Name", 172.0f, {400.0f, 40.0f}, 0, 30.0f, GuiStyle::Copper);

    Engine::RectTransform* result = GuiWidgets::AddRect("Result", panel, GuiLayout::TopBand(312.0f, 130.0f));
    parts.ResultGroup = &result->GetGameObject();
    parts.LeaguePosition = TopLabel(Of(result), "Position", 0.0f, {300.0f, 70.0f}, 0, 60.0f, GuiStyle::Ink);
    // The three outcomes share one box under the position, so one at a time may be active.
    parts.TextPromoted = ObjectOf(TopLabel(Of(result), "Promoted", 78.0f, {400.0f, 44.0f},
                                           LeaguesTextIds::Promoted, 24.0f, DARK_GRASS));
    parts.TextStay = ObjectOf(
        TopLabel(Of(result), "Stay", 78.0f, {400.0f, 44.0f}, LeaguesTextIds::Stay, 24.0f, GuiStyle::Ink));
    parts.TextDemoted = ObjectOf(TopLabel(Of(result), "Demoted", 78.0f, {400.0f, 44.0f},
                                          LeaguesTextIds::Demoted, 24.0f, GuiStyle::Red));

    // Fills the panel so that the button inside is placed as if it sat on the panel itself, while
    // hiding the group takes the button along.
    Engine::RectTransform* reward = GuiWidgets::AddRect("Reward", panel, GuiLayout::Fill());
    parts.RewardGroup = &reward->GetGameObject();
    // Covers 136 to 216 above the bottom, 24 clear of the claim button, which ends at 112.
    const RewardView view = AddRewardView(
        Of(reward), "Amount", GuiLayout::At({0.5f, 0.0f}, {0.0f, 136.0f}, {200.0f, 80.0f}), 76.0f, 40.0f);
    parts.RewardImage = view.Icon;
    parts.RewardAmount = view.Amount;
    parts.ClaimButton =
        BottomButton(Of(reward), "Claim", "Art/Gui/Button_Green", GuiRewardTextIds::Claim).button;

    // The counterpart of the reward group, with its own button in the same spot as the claim
    // button. It starts hidden, since two active groups would stack their buttons.
    Engine::RectTransform* none = GuiWidgets::AddRect("No Reward", panel, GuiLayout::Fill());
    parts.NoRewardGroup = &none->GetGameObject();
    TopLabel(Of(none), "Text", 470.0f, {400.0f, 60.0f}, LeaguesTextIds::NoReward, 24.0f, GuiStyle::Ink,
             false);
    parts.OkButton = BottomButton(Of(none), "Ok", "Art/Gui/Button", GuiTextIds::Ok).button;
    none->GetGameObject().SetActive(false);
    return MakeScreen(frame, frame.Root->AddComponent<GuiLeaderboardFinishedScreen>(parts));
}

} // namespace Ostrel::Game
