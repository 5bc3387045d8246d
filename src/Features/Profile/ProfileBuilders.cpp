/*
 * Builds three pieces of the profile GUI in code: the status bar badge, the prestige rank-up popup
 * and the player's page. The builders share one course: make a root or popup frame, hang widgets
 * under it, note the pointers the component will need in its Parts, and add the component last.
 * The small helpers in the unnamed namespace give the repeated shapes. Positions pair an anchor in
 * the parent (0 to 1 on both axes) with an offset from it, y growing upward. A text ID of 0 marks
 * a text that is set later rather than fixed here.
 */
#include "Features/Profile/ProfileBuilders.h"

#include "Features/Profile/GuiPlayerInfoScreen.h"
#include "Features/Profile/GuiPlayerProfile.h"
#include "Features/Profile/GuiPlayerRankUpScreen.h"
#include "Features/Profile/ProfileTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"
#include "engine/Gui/Toggle.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;

// Shortens the step from a rect to the transform that children are parented to. The pointer is
// dereferenced unchecked, so rect must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Places a rect by its distance down from the parent's top middle. The distance is negated because
// offsets grow upward: y = 90 becomes an offset of -90. Pass y as a positive number; x stays 0 for
// a centred rect.
Engine::RectTransform* Top(Engine::Transform& parent, std::string name, float y, Engine::Vector2 size,
                           float x = 0.0f)
{
    return GuiWidgets::AddRect(std::move(name), parent, GuiLayout::At({0.5f, 1.0f}, {x, -y}, size));
}

// A button without a picture of its own over what it covers.
GuiButton* AddCover(Engine::Transform& parent, std::string name)
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Fill());
    // White at zero opacity draws nothing, but it is still a graphic that a press can hit. Without
    // an image here the button would have no surface of its own to be pressed on.
    GuiWidgets::AddImage(*rect, {}, GuiStyle::Hex(0xffffff, 0.0f));
    return rect->GetGameObject().AddComponent<GuiButton>();
}

// Hands back the label it was given, so that it can be wrapped round an AddLabel call inside an
// assignment.
Shared::LocalizedText* Outlined(Shared::LocalizedText* text)
{
    text->SetOutline(2.0f, GuiStyle::Ink);
    return text;
}

// A caption at the left of the panel and its value at the right, on one line.
Shared::LocalizedText* AddInfoLine(Engine::Transform& panel, std::string name, float y, int32_t caption)
{
    // The caption must be added before the value: this call reads name to form "Prestige Caption"
    // from "Prestige", while the next one moves name away. Around the panel's middle the caption
    // spans -210 to 10 and the value 10 to 210, so the two columns meet without overlapping.
    GuiWidgets::AddLabel(name + " Caption", panel,
                         GuiLayout::At({0.5f, 1.0f}, {-100.0f, -y}, {220.0f, 36.0f}), caption, 22.0f,
                         GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    return GuiWidgets::AddLabel(std::move(name), panel,
                                GuiLayout::At({0.5f, 1.0f}, {110.0f, -y}, {200.0f, 36.0f}), 0, 24.0f,
                                GuiStyle::Copper, TextAnchor::MiddleRight);
}

// A switch: its box with the check mark, and the caption at its right.
Engine::Toggle* AddSwitch(Engine::Transform& panel, std::string name, float x, float y, int32_t caption)
{
    Engine::RectTransform* box =
        GuiWidgets::AddRect(std::move(name), panel, GuiLayout::At({0.5f, 1.0f}, {x, -y}, {44.0f, 44.0f}));
    GuiWidgets::AddImage(*box, "Art/Gui/Box");
    // A margin of 4 on every side leaves the check mark 36 by 36 inside the 44 by 44 box.
    Engine::Image* check =
        GuiWidgets::AddPicture("Check", Of(box), GuiLayout::Fill(4.0f, 4.0f, 4.0f, 4.0f), "Art/Gui/Check");
    auto* toggle = box->GetGameObject().AddComponent<Engine::Toggle>();
    // Ties the mark to the toggle's state; otherwise it would be a plain picture that stays the
    // same whether the switch is on or off.
    toggle->SetCheckGraphic(check);
    // The caption is a child of the box and anchored to its right edge, so moving the switch needs
    // a change to x and y alone.
    GuiWidgets::AddLabel("Caption", Of(box), GuiLayout::At({1.0f, 0.5f}, {164.0f, 0.0f}, {150.0f, 40.0f}),
                         caption, 21.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    return toggle;
}

// Makes an empty row for the medal ribbons and returns the transform they are to be added under.
// With RIBBONS_PER_GRID at 4, the three gaps of 8 take 24 of the 384 width and leave 360, or 90
// for a ribbon. Wider ribbons, more of them or a larger gap need a wider grid.
Engine::Transform* AddRibbonGrid(Engine::Transform& panel, std::string name, float y)
{
    Engine::RectTransform* grid = Top(panel, std::move(name), y, {384.0f, 110.0f});
    auto* layout = grid->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->Spacing = 8.0f;
    // With control and forced expansion off on both axes, the layout only places the ribbons in a
    // row. They keep the size they were built with and are not stretched to fill spare width.
    layout->ChildControlWidth = false;
    layout->ChildControlHeight = false;
    layout->ChildForceExpandWidth = false;
    layout->ChildForceExpandHeight = false;
    return &grid->GetTransform();
}
} // namespace

// Builds the badge with a prestige pill at its foot, anchored to the status bar's top left corner.
// No model is set here, so the texts stay unfilled until the caller gives the returned component
// its data.
GuiPlayerProfile* ProfileBuilders::BuildProfile(Engine::Transform& statusBar)
{
    Engine::RectTransform* root = GuiWidgets::AddRect(
        "GuiPlayerProfile", statusBar, GuiLayout::At({0.0f, 1.0f}, {6.0f, -4.0f}, {96.0f, 104.0f}));
    Engine::Transform& t = Of(root);
    GuiPlayerProfile::Parts parts;
    parts.FlyoverPos = &t;
    Engine::RectTransform* badge =
        GuiWidgets::AddRect("Badge", t, GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {88.0f, 88.0f}));
    // Negative margins let the frame reach 4 beyond the badge on every side: 88 + 4 + 4 = 96, the
    // width of the whole profile.
    parts.Frame = &GuiWidgets::AddPicture("Frame", Of(badge), GuiLayout::Fill(-4.0f, -4.0f, -4.0f, -4.0f),
                                          "Art/Profile/Frame")
                       ->GetGameObject();
    Engine::RectTransform* rank = GuiWidgets::AddRect("Rank Icon", Of(badge), GuiLayout::Fill());
    GuiWidgets::AddImage(*rank, "Art/Hud/Profile");
    parts.RankIconGrp = &rank->GetGameObject();
    // The nickname hangs under the rank icon, so switching RankIconGrp off hides both together.
    parts.PlayerNickname = Outlined(
        GuiWidgets::AddLabel("Nickname", Of(rank), GuiLayout::At({0.5f, 1.0f}, {0.0f, 2.0f}, {96.0f, 20.0f}),
                             0, 14.0f, GuiStyle::Cream));
    parts.PlayerNickname->SetBestFit(true, 9.0f, 14.0f);
    parts.PlayerInfoButton = AddCover(Of(badge), "Player Info");

    // This group fills the same badge as the Player Info cover and is added after it, so while it
    // is active its button lies above the cover and takes the press. Switching the group off gives
    // the badge back to Player Info. Keep the two in this order.
    Engine::RectTransform* rankUp = GuiWidgets::AddRect("Rank Up", Of(badge), GuiLayout::Fill());
    parts.RankUpButtonParent = &rankUp->GetGameObject();
    GuiWidgets::Button button =
        GuiWidgets::AddButton("Rank Up Button", Of(rankUp), GuiLayout::Fill(), "Art/Profile/RankUp", 0);
    parts.RankUpButton = button.button;

    Engine::RectTransform* pill =
        GuiWidgets::AddRect("Prestige", t, GuiLayout::At({0.5f, 0.0f}, {0.0f, 0.0f}, {96.0f, 36.0f}));
    GuiWidgets::AddImage(*pill, "Art/Hud/Counter", Color::White(), Engine::Image::Type::Sliced);
    parts.PrestigeValueLabel = GuiWidgets::AddLabel(
        "Prestige Value", Of(pill), GuiLayout::At({0.5f, 1.0f}, {0.0f, -1.0f}, {84.0f, 24.0f}), 0, 19.0f,
        GuiStyle::Purple);
    parts.PrestigeValueLabel->SetBestFit(true, 11.0f, 19.0f);
    parts.ProgressBar = GuiWidgets::AddProgressBar(
        "Progress", Of(pill), GuiLayout::At({0.5f, 0.0f}, {0.0f, 5.0f}, {76.0f, 8.0f}), GuiStyle::Purple);
    // Parented to the rank-up button rather than to the pill, so the label appears and disappears
    // with RankUpButtonParent.
    parts.RewardLabel = Outlined(GuiWidgets::AddLabel(
        "Pending Ranks", Of(button.rect), GuiLayout::At({0.5f, 1.0f}, {0.0f, 4.0f}, {100.0f, 20.0f}), 0,
        15.0f, GuiStyle::Cream));
    parts.RewardLabel->SetBestFit(true, 9.0f, 15.0f);
    parts.VIPIcon =
        &GuiWidgets::AddPicture("VIP", Of(badge), GuiLayout::At({1.0f, 1.0f}, {6.0f, 4.0f}, {34.0f, 34.0f}),
                                "Art/Profile/VIP")
             ->GetGameObject();
    parts.Notify =
        &GuiWidgets::AddPicture("Notify", Of(badge),
                                GuiLayout::At({0.0f, 1.0f}, {-4.0f, 4.0f}, {26.0f, 26.0f}), "Art/Hud/Marker")
             ->GetGameObject();
    return root->GetGameObject().AddComponent<GuiPlayerProfile>(parts);
}

// Builds the popup with the widgets of all its states at once: the offers, the claim button and
// the plain OK. Which of them show is decided later through RankUpButtons, so several share the
// same space on the panel.
GuiPlayerRankUpScreen* ProfileBuilders::BuildRankUpScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiPlayerRankUpScreen", {480.0f, 720.0f}, ProfileTextIds::RankUpCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiPlayerRankUpScreen::Parts parts;
    parts.RankUpHeader = Top(panel, "Rank Up Header", 90.0f, {300.0f, 190.0f});
    // A 1 by 1 marker with nothing to draw: just its position counts. It stands 20 lower than the
    // header (110 against 90) and gives the place the header takes when no offers are shown. The
    // reward header has a marker of its own, 18 lower (318 against 300).
    parts.RankUpHeaderNoAds = &Top(panel, "Rank Up Header No Ads", 110.0f, {1.0f, 1.0f})->GetTransform();
    GuiWidgets::AddPicture("Badge", Of(parts.RankUpHeader),
                           GuiLayout::At({0.5f, 1.0f}, {0.0f, -30.0f}, {150.0f, 150.0f}),
                           "Art/Profile/RankBadge");
    GuiWidgets::AddLabel("Rank", Of(parts.RankUpHeader),
                         GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {240.0f, 32.0f}), ProfileTextIds::Rank,
                         24.0f, GuiStyle::Copper);
    parts.Level = Outlined(GuiWidgets::AddLabel("Level", Of(parts.RankUpHeader),
                                                GuiLayout::At({0.5f, 1.0f}, {0.0f, -78.0f}, {130.0f, 56.0f}),
                                                0, 46.0f, GuiStyle::Cream));
    parts.RewardHeader = Top(panel, "Reward Header", 300.0f, {400.0f, 120.0f});
    parts.RewardHeaderNoAds = &Top(panel, "Reward Header No Ads", 318.0f, {1.0f, 1.0f})->GetTransform();
    GuiWidgets::AddLabel("Reward Caption", Of(parts.RewardHeader),
                         GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {300.0f, 32.0f}), ProfileTextIds::Reward,
                         24.0f, GuiStyle::Copper);
    Engine::RectTransform* row = Top(Of(parts.RewardHeader), "Reward Row", 40.0f, {400.0f, 80.0f});
    // The row's background is decoration, so it is taken out of hit testing and does not catch
    // presses.
    GuiWidgets::AddImage(*row, "Art/Stars/Row", Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    parts.RewardImage =
        GuiWidgets::AddPicture("Reward Image", Of(row),
                               GuiLayout::At({0.0f, 0.5f}, {16.0f, 0.0f}, {60.0f, 60.0f}), "Art/Icons/Coin");
    parts.RewardValue = GuiWidgets::AddLabel("Reward Value", Of(row),
                                             GuiLayout::At({0.0f, 0.5f}, {90.0f, 0.0f}, {290.0f, 56.0f}), 0,
                                             36.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.RewardValue->SetBestFit(true, 18.0f, 36.0f);

    // The ad and gem buttons stand side by side: centred on -105 and 105 and 200 wide, they span
    // -205 to -5 and 5 to 205, with a gap of 10 between them. Changing one width calls for moving
    // both.
    GuiWidgets::Button ads =
        GuiWidgets::AddButton("Ads", panel, GuiLayout::At({0.5f, 0.0f}, {-105.0f, 170.0f}, {200.0f, 96.0f}),
                              "Art/Gui/Button_Green", 0, 24.0f);
    parts.AdsButton = ads.button;
    GuiWidgets::AddPicture("Ad Icon", Of(ads.rect),
                           GuiLayout::At({0.0f, 0.5f}, {14.0f, 0.0f}, {48.0f, 48.0f}), "Art/Ads/AdVideo");
    // The button itself was given text ID 0, and its text goes into this separate label, set to
    // the right of the ad icon and reachable through Parts.
    parts.AdsButtonCaption = GuiWidgets::AddLabel("Ads Button Caption", Of(ads.rect),
                                                  GuiLayout::At({0.0f, 0.5f}, {68.0f, 0.0f}, {122.0f, 60.0f}),
                                                  0, 24.0f, GuiStyle::Ink);
    parts.AdsCaption = Outlined(GuiWidgets::AddLabel(
        "Ads Caption", Of(ads.rect), GuiLayout::At({0.5f, 1.0f}, {0.0f, 26.0f}, {200.0f, 26.0f}), 0, 20.0f,
        GuiStyle::Cream));
    // Covers the whole ad button with a grey face and "..." for the time no ad can be shown. It is
    // added after the icon and the captions so that it lies over them; built earlier, it would
    // have them drawn on top of it.
    Engine::RectTransform* noAd = GuiWidgets::AddRect("No Ad", Of(ads.rect), GuiLayout::Fill());
    GuiWidgets::AddImage(*noAd, "Art/Gui/Button", GuiStyle::Hex(0x9aa5b1));
    GuiWidgets::AddLabel("No Ad Caption", Of(noAd), GuiLayout::Fill(8.0f, 8.0f, 8.0f, 8.0f), 0, 22.0f,
                         GuiStyle::Cream)
        ->SetText("...");
    parts.AdsNotAvailable = &noAd->GetGameObject();

    GuiWidgets::Button premium = GuiWidgets::AddButton(
        "Premium", panel, GuiLayout::At({0.5f, 0.0f}, {105.0f, 170.0f}, {200.0f, 96.0f}), "Art/Gui/Button",
        0);
    parts.PremiumButton = premium.button;
    parts.PremiumCaption = Outlined(GuiWidgets::AddLabel(
        "Premium Caption", Of(premium.rect), GuiLayout::At({0.5f, 1.0f}, {0.0f, -10.0f}, {180.0f, 32.0f}), 0,
        22.0f, GuiStyle::Cream));
    parts.PremiumIcon =
        GuiWidgets::AddPicture("Premium Icon", Of(premium.rect),
                               GuiLayout::At({0.5f, 0.0f}, {-30.0f, 14.0f}, {36.0f, 36.0f}), "Art/Icons/Gem");
    parts.PremiumValue = Outlined(GuiWidgets::AddLabel(
        "Premium Value", Of(premium.rect), GuiLayout::At({0.5f, 0.0f}, {24.0f, 14.0f}, {70.0f, 36.0f}), 0,
        26.0f, GuiStyle::Cream, TextAnchor::MiddleLeft));
    // Sits at the same height as the two offers and overlaps both, spanning -120 to 120. That
    // works because no state from RankUpRules sets Claim together with Ads or Premium. A new state
    // that shows them together would need another place for this button.
    parts.ClaimButton =
        GuiWidgets::AddButton("Claim", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 170.0f}, {240.0f, 86.0f}),
                              "Art/Gui/Button_Green", ProfileTextIds::Claim)
            .button;
    parts.OkButtonNoBonus =
        GuiWidgets::AddButton("No Bonus", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {220.0f, 70.0f}),
                              "Art/Gui/Button", ProfileTextIds::NoThanks, 24.0f)
            .button;
    // The screen keeps its Parts by value, so the pointers must be filled in before this call; one
    // set on the local parts afterwards would not reach the screen.
    auto* screen = frame.Root->AddComponent<GuiPlayerRankUpScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

// Builds the page from top to bottom with fixed distances from the panel's top, so making one line
// taller means moving those below it. The ribbon grids stay empty here; ProfilePart::Install has
// the host fill them when it builds the page.
GuiPlayerInfoScreen* ProfileBuilders::BuildInfoScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiPlayerInfoScreen", {500.0f, 900.0f}, ProfileTextIds::PlayerCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiPlayerInfoScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.Name =
        GuiWidgets::AddLabel("Name", panel, GuiLayout::At({0.5f, 1.0f}, {-70.0f, -96.0f}, {280.0f, 44.0f}), 0,
                             32.0f, GuiStyle::Copper, TextAnchor::MiddleLeft);
    parts.Name->SetBestFit(true, 18.0f, 32.0f);
    parts.ChangeNameButton =
        GuiWidgets::AddButton("Change Name", panel,
                              GuiLayout::At({0.5f, 1.0f}, {150.0f, -94.0f}, {150.0f, 50.0f}),
                              "Art/Gui/Button", ProfileTextIds::ChangeName, 18.0f)
            .button;

    parts.Prestige = AddInfoLine(panel, "Prestige", 156.0f, ProfileTextIds::Prestige);
    parts.Progress = GuiWidgets::AddProgressBar(
        "Progress", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -198.0f}, {420.0f, 30.0f}), GuiStyle::Purple);
    // A child of the bar that fills it, so the text lies over the progress and follows the bar if
    // that is moved or resized.
    parts.PrestigeProgress = Outlined(GuiWidgets::AddLabel(
        "Prestige Progress", parts.Progress->GetTransform(), GuiLayout::Fill(), 0, 18.0f, GuiStyle::Cream));
    parts.PlayingTime = AddInfoLine(panel, "Playing Time", 248.0f, ProfileTextIds::PlayingTime);
    parts.ShipsOwned = AddInfoLine(panel, "Ships Owned", 292.0f, ProfileTextIds::ShipsOwned);
    parts.MusicToggle = AddSwitch(panel, "Music", -190.0f, 346.0f, ProfileTextIds::MusicOff);
    parts.SoundToggle = AddSwitch(panel, "Sounds", 30.0f, 346.0f, ProfileTextIds::SoundsOff);
    parts.OptionsButton =
        GuiWidgets::AddButton("Options", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -408.0f}, {220.0f, 60.0f}),
                              "Art/Gui/Button", ProfileTextIds::Options, 22.0f)
            .button;
    GuiWidgets::Button medals = GuiWidgets::AddButton(
        "Medals Info", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -484.0f}, {400.0f, 44.0f}),
        "Art/Hud/Counter", 0, 24.0f);
    parts.MedalsInfoButton = medals.button;
    parts.MedalsCaption =
        GuiWidgets::AddLabel("Medals Caption", Of(medals.rect), GuiLayout::Fill(), 0, 24.0f, GuiStyle::Ink);
    // The order is bronze, silver, gold. The grids are 110 high and start 118 apart (536, 654,
    // 772), which leaves a gap of 8 between rows.
    parts.MedalGrids = {AddRibbonGrid(panel, "Medals Bronze", 536.0f),
                        AddRibbonGrid(panel, "Medals Silver", 654.0f),
                        AddRibbonGrid(panel, "Medals Gold", 772.0f)};
    auto* screen = frame.Root->AddComponent<GuiPlayerInfoScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

} // namespace Ostrel::Game
