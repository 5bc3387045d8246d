/*
 * Builds the widget trees of the two star screens and of the mini star toast in code. Each builder
 * makes a frame, adds the pictures, rows and buttons to it, collects their pointers in a Parts
 * struct and passes that to the component it adds to the root. AddRow lays out a single row, and
 * AddRows stacks the five rows both screens share. Texts and icons that depend on the unit are
 * left open here and filled in later through GuiStarRows.
 */
#include "Features/Stars/StarsBuilders.h"

#include "Features/Stars/GuiNewMiniStarPopup.h"
#include "Features/Stars/GuiNewStarScreen.h"
#include "Features/Stars/GuiStartEnhanceScreen.h"
#include "Features/Stars/StarsTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;

constexpr const char* ROW_ART = "Art/Stars/Row";
// Only the picture at build time: FillProduction replaces it whenever it is given an icon that is
// not empty.
constexpr const char* PRODUCTION_ICON = "Art/Units/Cargo";
constexpr const char* STABLE_ICON = "Art/Units/Waggon";
constexpr const char* WORKERS_ICON = "Art/Units/Worker";
constexpr const char* UPGRADES_ICON = "Art/Stars/Upgrades";

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// A row: the background, the icon at the left, the caption and the gain at the right; y is the
// row's centre below the panel's top.
GuiStarUpgrade AddRow(Engine::Transform& panel, std::string name, float y, std::string_view icon,
                      int32_t caption)
{
    // Callers give y as a distance downwards, while offsets from the top anchor go down as
    // negative numbers, hence the minus. A y of 300 becomes an offset of -300.
    Engine::RectTransform* rect = GuiWidgets::AddRect(
        std::move(name), panel,
        GuiLayout::At({0.5f, 1.0f}, {0.0f, -y}, {StarsBuilders::ROW_WIDTH, StarsBuilders::ROW_HEIGHT}));
    GuiStarUpgrade row;
    row.Parent = &rect->GetGameObject();
    row.Background = GuiWidgets::AddImage(*rect, ROW_ART, Color::White(), Engine::Image::Type::Sliced);
    // The background takes no taps. This matters in the toast, which uses the same row and must
    // let taps through to what lies below.
    row.Background->SetRaycastTarget(false);
    row.Image = GuiWidgets::AddPicture("Image", Of(rect),
                                       GuiLayout::At({0.0f, 0.5f}, {12.0f, 0.0f}, {64.0f, 64.0f}), icon);
    row.Caption =
        GuiWidgets::AddLabel("Caption", Of(rect), GuiLayout::At({0.0f, 0.5f}, {88.0f, 0.0f}, {180.0f, 64.0f}),
                             caption, 21.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    // Captions differ in length by language and unit kind, so they may wrap and shrink from 21
    // down to 14 to stay inside the 180 by 64 box.
    row.Caption->SetWrap(true);
    row.Caption->SetBestFit(true, 14.0f, 21.0f);
    // Text id 0 because there is no fixed text; the GuiStarRows fillers set the value.
    row.BonusValue = GuiWidgets::AddLabel("BonusValue", Of(rect),
                                          GuiLayout::At({1.0f, 0.5f}, {-14.0f, 0.0f}, {130.0f, 56.0f}), 0,
                                          32.0f, GuiStyle::Grass, TextAnchor::MiddleRight);
    row.BonusValue->SetOutline(3.0f, GuiStyle::Ink);
    row.BonusValue->SetBestFit(true, 16.0f, 32.0f);
    return row;
}

// The three rows of a farm or dock, and the stable's two at the first two places.
struct Rows
{
    GuiStarUpgrade Production, Workers, Upgrades, ProductionStable, UpgradesStable;
};

Rows AddRows(Engine::Transform& panel, float top)
{
    // Row height plus a gap of 10, so 94 from one row to the next. With top at 300 the rows are
    // placed at 300, 394 and 488.
    constexpr float STEP = StarsBuilders::ROW_HEIGHT + 10.0f;
    Rows rows;
    // Caption 0, since the caption depends on the unit's kind and FillProduction sets it.
    rows.Production = AddRow(panel, "GroupOverallProduction", top, PRODUCTION_ICON, 0);
    rows.Workers = AddRow(panel, "GroupWorkers", top + STEP, WORKERS_ICON, StarsTextIds::WorkersCaption);
    rows.Upgrades =
        AddRow(panel, "GroupUpgrades", top + 2 * STEP, UPGRADES_ICON, StarsTextIds::UpgradesCaption);
    // The stable's rows take the same places as Production and Workers. They don't collide because
    // GuiStarRows::Fill shows just one of the two sets.
    rows.ProductionStable = AddRow(panel, "GroupOverallProductionStable", top, STABLE_ICON, 0);
    rows.UpgradesStable =
        AddRow(panel, "GroupUpgradesStable", top + STEP, UPGRADES_ICON, StarsTextIds::UpgradesCaption);
    return rows;
}

// The won stars: the big one in the middle, four small ones beside it (shown by the screen).
std::vector<Engine::Transform*> AddStars(Engine::Transform& panel)
{
    std::vector<Engine::Transform*> stars;
    // The big star has to be pushed first: GuiNewStarScreen::Parts expects it at the front,
    // followed by the small ones in order.
    stars.push_back(&GuiWidgets::AddPicture("Star", panel,
                                            GuiLayout::At({0.5f, 1.0f}, {0.0f, -120.0f}, {170.0f, 170.0f}),
                                            "Art/Stars/BigStar")
                         ->GetTransform());
    // Left and right alternate, going outwards. Indexes 0 and 1 are the inner pair, 76 in size and
    // 140 below the top; 2 and 3 are the outer pair, 60 in size and 156 below, so the stars form
    // an arc. The names run from Star1 to Star4.
    const float offsets[] = {-118.0f, 118.0f, -182.0f, 182.0f};
    for (int32_t i = 0; i < 4; ++i)
        stars.push_back(
            &GuiWidgets::AddPicture("Star" + std::to_string(i + 1), panel,
                                    GuiLayout::At({0.5f, 1.0f}, {offsets[i], -(i < 2 ? 140.0f : 156.0f)},
                                                  {i < 2 ? 76.0f : 60.0f, i < 2 ? 76.0f : 60.0f}),
                                    "Art/Icons/Star")
                 ->GetTransform());
    return stars;
}

// A template because the two Parts structs have no common base and share only the names of these
// five fields. Renaming one of them in either struct breaks the build here.
template <class Parts>
void PutRows(Parts& parts, const Rows& rows)
{
    parts.GroupOverallProduction = rows.Production;
    parts.GroupWorkers = rows.Workers;
    parts.GroupUpgrades = rows.Upgrades;
    parts.GroupOverallProductionStable = rows.ProductionStable;
    parts.GroupUpgradesStable = rows.UpgradesStable;
}
} // namespace

GuiNewStarScreen* StarsBuilders::BuildNewStarScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiNewStarScreen", {480.0f, 740.0f}, StarsTextIds::NewStarCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiNewStarScreen::Parts parts;
    parts.Stars = AddStars(panel);
    PutRows(parts, AddRows(panel, 300.0f));
    parts.OkButton =
        GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 64.0f}, {220.0f, 76.0f}),
                              "Art/Gui/Button_Green", StarsTextIds::Ok)
            .button;
    // The constructor copies parts, so every pointer must be filled in before this call; a later
    // change to the local struct would not reach the screen.
    auto* screen = frame.Root->AddComponent<GuiNewStarScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

GuiStartEnhanceScreen* StarsBuilders::BuildStartEnhanceScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiStartEnhanceScreen", {480.0f, 760.0f}, StarsTextIds::EnhanceCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiStartEnhanceScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    GuiWidgets::AddPicture("Enhancing", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -100.0f}, {130.0f, 130.0f}),
                           "Art/Units/Enhancing");
    // Starts 50 higher than on the new star screen, with rows at 250, 344 and 438, while the
    // duration line and the button are placed from the bottom edge.
    PutRows(parts, AddRows(panel, 250.0f));
    // Caption and time read as one line: both are 150 above the bottom, the caption aligned right
    // and the time aligned left. The caption's box ends at -60 + 140 = 80 and the time's begins at
    // 150 - 60 = 90, which leaves a gap of 10.
    GuiWidgets::AddLabel("Duration Caption", panel,
                         GuiLayout::At({0.5f, 0.0f}, {-60.0f, 150.0f}, {280.0f, 36.0f}),
                         StarsTextIds::EnhanceDuration, 22.0f, GuiStyle::Ink, TextAnchor::MiddleRight, false);
    parts.Duration = GuiWidgets::AddLabel("Duration", panel,
                                          GuiLayout::At({0.5f, 0.0f}, {150.0f, 150.0f}, {120.0f, 36.0f}), 0,
                                          26.0f, GuiStyle::Copper, TextAnchor::MiddleLeft);
    parts.OkButton =
        GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 64.0f}, {240.0f, 76.0f}),
                              "Art/Gui/Button_Green", StarsTextIds::EnhanceButton)
            .button;
    auto* screen = frame.Root->AddComponent<GuiStartEnhanceScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

GuiNewMiniStarPopup* StarsBuilders::BuildMiniStarPopup(Engine::Transform& parent)
{
    // The root fills the parent and carries the popup component, while the visible part is the
    // child Frame, so the two can be handled separately through Parts.
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiNewMiniStarPopup", parent, GuiLayout::Fill());
    GuiNewMiniStarPopup::Parts parts;
    Engine::RectTransform* frame = GuiWidgets::AddRect(
        "Frame", Of(root), GuiLayout::At({0.5f, 1.0f}, {0.0f, -250.0f}, {440.0f, 182.0f}));
    parts.Frame = &frame->GetGameObject();
    parts.FrameGroup = parts.Frame->AddComponent<Engine::CanvasGroup>();
    // Taps pass through the whole frame, including whatever is added under it.
    parts.FrameGroup->SetBlocksRaycasts(false);
    GuiWidgets::AddImage(*frame, "Art/Gui/Panel", Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // The positive offset lifts the star above the frame's top edge.
    GuiWidgets::AddPicture("MiniStar", Of(frame), GuiLayout::At({0.5f, 1.0f}, {0.0f, 18.0f}, {64.0f, 64.0f}),
                           "Art/Units/MiniStar");
    GuiWidgets::AddLabel("Caption", Of(frame), GuiLayout::At({0.5f, 1.0f}, {0.0f, -26.0f}, {300.0f, 30.0f}),
                         StarsTextIds::MiniStarCaption, 22.0f, GuiStyle::Copper);
    // The toast has room for one row, so its frame is 182 high and it goes without workers and
    // upgrades. The 400 wide row leaves 20 on either side of the 440 wide frame.
    parts.GroupOverallProduction = AddRow(Of(frame), "GroupOverallProduction", 74.0f, PRODUCTION_ICON, 0);
    auto* popup = root->GetGameObject().AddComponent<GuiNewMiniStarPopup>(parts);
    return popup;
}

} // namespace Ostrel::Game
