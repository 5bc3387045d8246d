/*
 * Builds the widget trees of the expedition screens and of the reward card in code. Each screen
 * builder makes a popup frame, adds labels, pictures and buttons to its panel, collects pointers
 * to the widgets the screen will drive in a Parts struct, and hands that to Finish, which puts the
 * screen component on the frame's root. Labels whose text depends on the expedition are made with
 * text id 0. BuildRewardScreen calls BuildCard for each cell of its grid.
 */
#include "Features/Expeditions/ExpeditionsBuilders.h"

#include "Features/Expeditions/ExpeditionsTextIds.h"
#include "Features/Expeditions/GuiExpeditionInfoPopup.h"
#include "Features/Expeditions/GuiExpeditionReward.h"
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"
#include "Features/Expeditions/GuiExpeditionScreen.h"
#include "Features/Expeditions/GuiExpeditionStartedPopup.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;
namespace Ids = ExpeditionsTextIds;

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// The component must not be null, as it is dereferenced without a check.
Engine::GameObject* ObjectOf(Engine::Component* component)
{
    return &component->GetGameObject();
}

Shared::LocalizedText* Label(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                             int32_t textId, float size, Color color = GuiStyle::Ink,
                             TextAnchor alignment = TextAnchor::MiddleLeft)
{
    Shared::LocalizedText* text =
        GuiWidgets::AddLabel(std::move(name), parent, layout, textId, size, color, alignment);
    // Best fit lets a long translation shrink to 60 percent of the asked size: a label of size 22
    // may go down to 13.2.
    text->SetBestFit(true, size * 0.6f, size);
    return text;
}

// A row of the detail screen: a caption at the left, its value at the right.
Shared::LocalizedText* AddRow(Engine::Transform& panel, std::string name, float y, int32_t captionId)
{
    // The caption's name is built from a copy of name, and it has to come first, because the value
    // label below moves the string away.
    Label(panel, name + " Label", GuiLayout::At({0.0f, 1.0f}, {40.0f, y}, {240.0f, 34.0f}), captionId, 22.0f,
          GuiStyle::Copper);
    // Only the value label is returned; the caption keeps the text given by its id, so no screen
    // needs a pointer to it.
    return Label(panel, std::move(name), GuiLayout::At({1.0f, 1.0f}, {-40.0f, y}, {180.0f, 34.0f}), 0, 24.0f,
                 GuiStyle::Ink, TextAnchor::MiddleRight);
}

void Pivot(GuiLayout& layout, Vector2 pivot)
{
    layout.Pivot = pivot;
}

// The screen on its frame's root, the frame's group its own.
template <class Screen, class Parts>
Screen* Finish(const GuiPopupFrame& frame, Parts parts)
{
    // The screen component is added last, when the widgets its parts point to exist. Parts arrives
    // by value, so it can be moved on whatever the caller passed.
    auto* screen = frame.Root->AddComponent<Screen>(std::move(parts));
    screen->SetFrame(frame.Group);
    return screen;
}

// A layout whose pivot lies on the top edge, at the side of its anchor. The y is then the place of
// the row's top, whatever its height, and x is measured from the matching side: anchor {1, 1} with
// x -40 leaves 40 units between the row and the right edge.
GuiLayout Row(Vector2 anchor, Vector2 position, Vector2 size)
{
    GuiLayout layout = GuiLayout::At(anchor, position, size);
    Pivot(layout, {anchor.x, 1.0f});
    return layout;
}

// Lays two groups over the same rectangle beside the caption: a picture with a level for an
// ordinary reward, and an icon with a value for a multiplier. Both go into parts, so the screen
// can switch between them.
void AddDefaultReward(Engine::Transform& panel, GuiExpeditionScreen::Parts& parts)
{
    Label(panel, "Default Label", Row({0.0f, 1.0f}, {40.0f, -350.0f}, {240.0f, 64.0f}), Ids::DefaultReward,
          22.0f, GuiStyle::Copper);
    Engine::RectTransform* group =
        GuiWidgets::AddRect("Default Reward", panel, Row({1.0f, 1.0f}, {-40.0f, -350.0f}, {180.0f, 64.0f}));
    parts.DefaultRewardGroup = ObjectOf(group);
    parts.DefaultRewardImage = GuiWidgets::AddPicture(
        "Image", Of(group), GuiLayout::At({1.0f, 0.5f}, {-4.0f, 0.0f}, {60.0f, 60.0f}));
    parts.DefaultRewardLevel =
        Label(Of(group), "Level", GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 30.0f}), 0, 20.0f);
    Engine::RectTransform* multiplier = GuiWidgets::AddRect(
        "Default Multiplier", panel, Row({1.0f, 1.0f}, {-40.0f, -350.0f}, {180.0f, 64.0f}));
    parts.DefaultMultiplierGroup = ObjectOf(multiplier);
    GuiWidgets::AddPicture("Icon", Of(multiplier), GuiLayout::At({1.0f, 0.5f}, {-4.0f, 0.0f}, {60.0f, 60.0f}),
                           "Art/Icons/RewardMultiplier");
    parts.DefaultMultiplierValue =
        Label(Of(multiplier), "Value", GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 34.0f}), 0, 28.0f);
    // The groups cover each other, so one of them has to start switched off; the ordinary reward
    // is the one left on.
    multiplier->GetGameObject().SetActive(false);
}

// Adds the bottom part of the panel for the different states of an expedition. The locked and the
// in-progress band share one layout, and so do the send and claim buttons, so they overlap when
// shown together. None of them is switched off here; that choice is left to the holder of parts.
void AddStateParts(Engine::Transform& panel, GuiExpeditionScreen::Parts& parts)
{
    parts.DurationLabel =
        Label(panel, "Duration Label", GuiLayout::At({0.0f, 0.0f}, {40.0f, 180.0f}, {200.0f, 34.0f}),
              Ids::Duration, 22.0f, GuiStyle::Copper);
    parts.DurationValue =
        Label(panel, "Duration", GuiLayout::At({1.0f, 0.0f}, {-40.0f, 180.0f}, {200.0f, 34.0f}), 0, 26.0f,
              GuiStyle::Ink, TextAnchor::MiddleRight);

    Engine::RectTransform* locked =
        GuiWidgets::AddRect("Locked", panel, GuiLayout::BottomBand(40.0f, 80.0f, 40.0f));
    GuiWidgets::AddImage(*locked, "Art/Expeditions/Tier", Color::White(), Engine::Image::Type::Sliced);
    GuiWidgets::AddPicture("Lock", Of(locked), GuiLayout::At({0.0f, 0.5f}, {12.0f, 0.0f}, {52.0f, 52.0f}),
                           "Art/Icons/Lock");
    parts.Requirement =
        Label(Of(locked), "Requirement", GuiLayout::Fill(76.0f, 6.0f, 12.0f, 6.0f), 0, 24.0f, GuiStyle::Red);
    parts.LockedPart = ObjectOf(locked);

    Engine::RectTransform* running =
        GuiWidgets::AddRect("In Progress", panel, GuiLayout::BottomBand(40.0f, 80.0f, 40.0f));
    GuiWidgets::AddImage(*running, "Art/Expeditions/Tier", Color::White(), Engine::Image::Type::Sliced);
    // This caption is not kept in parts, as its text is settled by its id; only the countdown
    // beside it changes.
    Label(Of(running), "Back In", GuiLayout::At({0.0f, 0.5f}, {16.0f, 0.0f}, {170.0f, 40.0f}), Ids::BackIn,
          24.0f, GuiStyle::Copper);
    parts.Countdown =
        Label(Of(running), "Countdown", GuiLayout::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {220.0f, 44.0f}), 0,
              32.0f, GuiStyle::Ink, TextAnchor::MiddleRight);
    parts.InProgressPart = ObjectOf(running);

    const GuiLayout bottom = GuiLayout::At({0.5f, 0.0f}, {0.0f, 50.0f}, {250.0f, 76.0f});
    parts.SendButton =
        GuiWidgets::AddButton("Send", panel, bottom, "Art/Gui/Button_Green", Ids::Send, 30.0f).button;
    parts.ClaimButton =
        GuiWidgets::AddButton("Claim", panel, bottom, "Art/Gui/Button", Ids::Claim, 30.0f).button;
}
} // namespace

GuiExpeditionScreen* ExpeditionsBuilders::BuildScreen(Engine::Transform& parent)
{
    // Caption id 0 gives the frame no fixed title. The caption label is handed over as the Name
    // part instead, for the screen to fill.
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiExpeditionScreen", {500.0f, 800.0f}, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiExpeditionScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.Name = frame.Caption;
    parts.TownName = Label(panel, "Town", GuiLayout::TopBand(78.0f, 30.0f, 40.0f), 0, 22.0f, GuiStyle::Copper,
                           TextAnchor::MiddleCenter);
    parts.Icon =
        GuiWidgets::AddPicture("Icon", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -116.0f}, {300.0f, 150.0f}),
                               "Art/Expeditions/Wreck");
    // Made without Label so that it can wrap and stop shrinking at 14, where Label would allow 12
    // for this size.
    parts.Description = GuiWidgets::AddLabel("Description", panel, GuiLayout::TopBand(274.0f, 64.0f, 40.0f),
                                             0, 20.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    parts.Description->SetWrap(true);
    parts.Description->SetBestFit(true, 14.0f, 20.0f);
    AddDefaultReward(panel, parts);
    // The rows step down by 38, which leaves 4 units between rows 34 high. A change of one offset
    // has to be carried on to the rows below it, and to the town label and info button placed to
    // match.
    parts.NormalPicks = AddRow(panel, "Picks", -426.0f, Ids::Picks);
    parts.ExclusivePicks = AddRow(panel, "Exclusive Picks", -464.0f, Ids::ExclusivePicks);
    parts.ExclusiveShips = AddRow(panel, "Exclusive Ships", -502.0f, Ids::ExclusiveShips);
    // The value is cut from AddRow's width of 180 to 70, which makes room on the same line for the
    // info button, 120 units in from the right edge.
    parts.ExclusiveShips->GetRectTransform()->SetSizeDelta({70.0f, 34.0f});
    parts.ExclusiveShipsTown =
        Label(panel, "Exclusive Ships Town", GuiLayout::At({0.0f, 1.0f}, {40.0f, -536.0f}, {300.0f, 26.0f}),
              0, 18.0f, GuiStyle::Stone);
    parts.InfoButton =
        GuiWidgets::AddButton("Info", panel, GuiLayout::At({1.0f, 1.0f}, {-120.0f, -497.0f}, {44.0f, 44.0f}),
                              "Art/Gui/Knob", 0)
            .button;
    // The letter is not a localized text, so the label gets id 0 and its text directly. Its parent
    // is the button's own RectTransform, so it fills the button and moves with it.
    GuiWidgets::AddLabel("i", Of(parts.InfoButton->GetGameObject().GetComponent<Engine::RectTransform>()),
                         GuiLayout::Fill(), 0, 26.0f, GuiStyle::Cream)
        ->SetText("i");
    AddStateParts(panel, parts);
    return Finish<GuiExpeditionScreen>(frame, parts);
}

GuiExpeditionInfoPopup* ExpeditionsBuilders::BuildInfoPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiExpeditionInfoPopup",
                                                                   {460.0f, 640.0f}, Ids::BonusCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiExpeditionInfoPopup::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.TownName = Label(panel, "Town", GuiLayout::TopBand(78.0f, 30.0f, 40.0f), 0, 22.0f, GuiStyle::Copper,
                           TextAnchor::MiddleCenter);
    Label(panel, "Ships Caption", GuiLayout::At({0.0f, 1.0f}, {60.0f, -120.0f}, {160.0f, 28.0f}),
          Ids::BonusShips, 20.0f, GuiStyle::Copper);
    Label(panel, "Picks Caption", GuiLayout::At({1.0f, 1.0f}, {-60.0f, -120.0f}, {160.0f, 28.0f}),
          Ids::BonusPicks, 20.0f, GuiStyle::Copper, TextAnchor::MiddleRight);
    // The marks hang under a container of their own, apart from the tier rows, so one mark can be
    // switched without touching its row, and all of them at once through SelectionContainer.
    Engine::RectTransform* marks = GuiWidgets::AddRect("Selection", panel, GuiLayout::Fill());
    parts.SelectionContainer = ObjectOf(marks);
    for (size_t k = 0; k < GuiExpeditionInfoPopup::TIERS; ++k)
    {
        // Rows are 56 high and step by 64, so 8 units stay free between them. For k 2 the row runs
        // from -288 to -344 and its mark from -284 to -348; the mark stands out by 4 units above
        // and below and by 6 at each side.
        const float y = -160.0f - 64.0f * static_cast<float>(k);
        // Names count from one, so k 0 gives Stage01. The zero is fixed text and no padding: a
        // tenth mark would be called Stage010.
        const std::string stage = "Stage0" + std::to_string(k + 1);
        Engine::RectTransform* mark =
            GuiWidgets::AddRect(stage, Of(marks), Row({0.5f, 1.0f}, {0.0f, y + 4.0f}, {392.0f, 64.0f}));
        GuiWidgets::AddImage(*mark, "Art/Expeditions/TierMark", Color::White(), Engine::Image::Type::Sliced);
        Engine::RectTransform* tier = GuiWidgets::AddRect("Tier " + std::to_string(k + 1), panel,
                                                          Row({0.5f, 1.0f}, {0.0f, y}, {380.0f, 56.0f}));
        GuiWidgets::AddImage(*tier, "Art/Expeditions/Tier", Color::White(), Engine::Image::Type::Sliced);
        GuiWidgets::AddPicture("Ship", Of(tier), GuiLayout::At({0.0f, 0.5f}, {10.0f, 0.0f}, {44.0f, 44.0f}),
                               "Art/Expeditions/ExclusiveShip");
        // Neither label of the row is kept in parts. Only the row's object goes out, through
        // TierContainers, so the child names are what tells the two labels apart.
        Label(Of(tier), "NumberShip", GuiLayout::At({0.0f, 0.5f}, {62.0f, 0.0f}, {140.0f, 40.0f}), 0, 26.0f);
        Label(Of(tier), "Number", GuiLayout::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {140.0f, 40.0f}), 0, 28.0f,
              GuiStyle::Ink, TextAnchor::MiddleRight);
        parts.TierContainers[k] = ObjectOf(tier);
        // The marks start switched off, so no tier looks chosen before one is.
        mark->GetGameObject().SetActive(false);
    }
    parts.Slider = GuiWidgets::AddProgressBar(
        "Slider", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {360.0f, 36.0f}), GuiStyle::Purple);
    // The text takes the same rectangle as the slider and so lies over the bar; the outline keeps
    // the cream letters readable on any colour behind them.
    parts.SliderText = GuiWidgets::AddLabel("Slider Text", panel,
                                            GuiLayout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {360.0f, 36.0f}), 0,
                                            20.0f, GuiStyle::Cream);
    parts.SliderText->SetOutline(2.0f, GuiStyle::Ink);
    return Finish<GuiExpeditionInfoPopup>(frame, parts);
}

GuiExpeditionStartedPopup* ExpeditionsBuilders::BuildStartedPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiExpeditionStartedPopup",
                                                                   {460.0f, 380.0f}, Ids::SentCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiExpeditionStartedPopup::Parts parts;
    // The message wraps and is given no best fit here, so a long one takes more lines instead of
    // smaller letters.
    parts.Message = GuiWidgets::AddLabel("Message", panel, GuiLayout::Fill(40.0f, 130.0f, 40.0f, 90.0f), 0,
                                         24.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    parts.Message->SetWrap(true);
    parts.OkButton =
        GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {200.0f, 70.0f}),
                              "Art/Gui/Button_Green", 20109001)
            .button;
    return Finish<GuiExpeditionStartedPopup>(frame, parts);
}

// Builds a two-sided card under one clickable root. The face holds two alternatives, the reward
// and the multiplier, each with its own canvas group so that it can be handled as a whole. The
// multiplier and the face both start inactive: a new card shows its back, and a face that is
// merely switched on shows the reward.
GuiExpeditionReward* ExpeditionsBuilders::BuildCard(Engine::Transform& parent)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect("Card", parent, GuiLayout::Centered({}, {CARD_WIDTH, CARD_HEIGHT}));
    // White at alpha 0 is not seen but still gives the root an area to click. The back and the
    // face switch their raycast targets off, so that a click reaches the button on the root.
    GuiWidgets::AddImage(*root, {}, GuiStyle::Hex(0xffffff, 0.0f));
    GuiExpeditionReward::Parts parts;
    parts.Button = root->GetGameObject().AddComponent<GuiButton>();
    Engine::RectTransform* back = GuiWidgets::AddRect("Back", Of(root), GuiLayout::Fill());
    GuiWidgets::AddImage(*back, "Art/Expeditions/CardBack")->SetRaycastTarget(false);
    parts.Back = ObjectOf(back);
    Engine::RectTransform* face = GuiWidgets::AddRect("Face", Of(root), GuiLayout::Fill());
    GuiWidgets::AddImage(*face, "Art/Expeditions/CardFace")->SetRaycastTarget(false);
    parts.Face = ObjectOf(face);

    Engine::RectTransform* reward = GuiWidgets::AddRect("Reward", Of(face), GuiLayout::Fill());
    parts.RewardGroup = reward->GetGameObject().AddComponent<Engine::CanvasGroup>();
    parts.RewardImage = GuiWidgets::AddPicture("Image", Of(reward),
                                               GuiLayout::At({0.5f, 1.0f}, {0.0f, -10.0f}, {56.0f, 56.0f}));
    parts.Amount = Label(Of(reward), "Amount", GuiLayout::BottomBand(10.0f, 28.0f, 8.0f), 0, 22.0f,
                         GuiStyle::Ink, TextAnchor::MiddleCenter);
    parts.BoosterAmount = Label(Of(reward), "Booster Amount", GuiLayout::BottomBand(40.0f, 20.0f, 8.0f), 0,
                                16.0f, GuiStyle::Purple, TextAnchor::MiddleCenter);

    Engine::RectTransform* multiplier = GuiWidgets::AddRect("Multiplier", Of(face), GuiLayout::Fill());
    parts.MultiplierGroup = multiplier->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiWidgets::AddPicture("Icon", Of(multiplier),
                           GuiLayout::At({0.5f, 1.0f}, {0.0f, -12.0f}, {60.0f, 60.0f}),
                           "Art/Icons/RewardMultiplier");
    parts.MultiplierValue = Label(Of(multiplier), "Value", GuiLayout::BottomBand(8.0f, 36.0f, 6.0f), 0, 30.0f,
                                  GuiStyle::Purple, TextAnchor::MiddleCenter);
    multiplier->GetGameObject().SetActive(false);
    face->GetGameObject().SetActive(false);

    parts.Animation = root->GetGameObject().AddComponent<Engine::Animation>();
    // The clips belong to picking and multiplying, so none may start by itself when the card
    // appears.
    parts.Animation->SetPlayAutomatically(false);
    // Each clip is registered under the same name that ends its asset path, so one constant serves
    // for loading and for playing. The view is turned into a string first, because a literal and a
    // string_view cannot be joined with a plus.
    for (std::string_view clip : {GuiExpeditionReward::ANIM_PICK, GuiExpeditionReward::ANIM_PICK_MULTIPLIER,
                                  GuiExpeditionReward::ANIM_MULTIPLIER})
        parts.Animation->AddClip(Engine::AnimationAssets::LoadClip("Anim/Expeditions/" + std::string(clip)),
                                 std::string(clip));
    // The card has no popup frame, so it does without Finish, but here too the component comes
    // after the widgets in its parts.
    return root->GetGameObject().AddComponent<GuiExpeditionReward>(parts);
}

GuiExpeditionRewardScreen* ExpeditionsBuilders::BuildRewardScreen(Engine::Transform& parent)
{
    const auto& grid = GenericSettingsAccess::Current().Expeditions.RewardsGridSize;
    // Sizes below 1 are raised to 1, so there is at least one card and the grid's width stays
    // positive: 0 columns would give -8 below.
    const int32_t columns = std::max(1, grid.x);
    const int32_t rows = std::max(1, grid.y);
    // Gaps stand between cards only, so the last one is taken off again: 5 columns give 5 * 112 -
    // 8 = 552, and 4 rows give 4 * 132 - 8 = 520 in height.
    const float gridWidth = static_cast<float>(columns) * (CARD_WIDTH + CARD_GAP) - CARD_GAP;
    const float gridHeight = static_cast<float>(rows) * (CARD_HEIGHT + CARD_GAP) - CARD_GAP;
    // The panel grows with the grid but is at least 500 wide: 4 columns need exactly 440 + 60, and
    // 5 need 612. Of the 330 units of extra height, 120 lie above the grid for the caption and
    // town, and 210 below it for the info bar and buttons.
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiExpeditionRewardScreen", {std::max(500.0f, gridWidth + 60.0f), gridHeight + 330.0f},
        Ids::RewardCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiExpeditionRewardScreen::Parts parts;
    parts.TownName = Label(panel, "Town", GuiLayout::TopBand(78.0f, 30.0f, 40.0f), 0, 22.0f, GuiStyle::Copper,
                           TextAnchor::MiddleCenter);
    Engine::RectTransform* cells =
        GuiWidgets::AddRect("Grid", panel, Row({0.5f, 1.0f}, {0.0f, -120.0f}, {gridWidth, gridHeight}));
    // Cells are filled row by row from the top left, and parts.Cards keeps that order. With 5
    // columns, card 7 falls in column 2 of row 1, at x 224 and 132 units down.
    for (int32_t i = 0; i < columns * rows; ++i)
    {
        GuiExpeditionReward* card = BuildCard(Of(cells));
        auto* rect = card->GetGameObject().GetComponent<Engine::RectTransform>();
        const float x = static_cast<float>(i % columns) * (CARD_WIDTH + CARD_GAP);
        const float y = static_cast<float>(i / columns) * (CARD_HEIGHT + CARD_GAP);
        // BuildCard centres its card, so anchors and pivot first move to the top left corner. The
        // position then counts from the grid's corner to the card's, with y negated because it
        // grows upwards.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({x, -y});
        parts.Cards.push_back(card);
    }
    // The info bar and the two buttons below share the bottom of the panel and are all left on, so
    // they overlap until the screen hides what it does not need.
    Engine::RectTransform* info =
        GuiWidgets::AddRect("Info", panel, GuiLayout::BottomBand(70.0f, 70.0f, 60.0f));
    GuiWidgets::AddImage(*info, "Art/Expeditions/Tier", Color::White(), Engine::Image::Type::Sliced);
    Label(Of(info), "Picks Left", GuiLayout::At({0.0f, 0.5f}, {20.0f, 0.0f}, {240.0f, 40.0f}), Ids::PicksLeft,
          26.0f, GuiStyle::Copper);
    parts.RemainingText =
        Label(Of(info), "Remaining", GuiLayout::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {100.0f, 48.0f}), 0, 36.0f,
              GuiStyle::Ink, TextAnchor::MiddleRight);
    parts.InfoGroup = ObjectOf(info);
    // The ad and claim buttons use the same offset with opposite signs, which centres the pair on
    // the panel.
    parts.AdButton = GuiAdsBuilders::BuildButtonAds(
        "Ad", panel,
        GuiLayout::At({0.5f, 0.0f}, {-GuiExpeditionRewardScreen::CLAIM_BESIDE_AD_X, 70.0f}, {200.0f, 76.0f}),
        Ids::MorePicks);
    // The label hangs on the ad button, so it moves and hides with it, and sits at its top right
    // corner like a badge.
    parts.AdText = Label(Of(parts.AdButton->GetGameObject().GetComponent<Engine::RectTransform>()),
                         "Ad Picks", GuiLayout::At({1.0f, 1.0f}, {6.0f, 14.0f}, {60.0f, 36.0f}), 0, 24.0f,
                         GuiStyle::Purple, TextAnchor::MiddleCenter);
    parts.AdText->SetOutline(3.0f, GuiStyle::Cream);
    parts.ClaimButton = GuiWidgets::AddButton(
                            "Claim", panel,
                            GuiLayout::At({0.5f, 0.0f}, {GuiExpeditionRewardScreen::CLAIM_BESIDE_AD_X, 70.0f},
                                          {200.0f, 76.0f}),
                            "Art/Gui/Button", Ids::Claim, 30.0f)
                            .button;
    parts.MultiplySound =
        frame.Root->AddComponent<Engine::AudioSource>(Engine::AudioClip::Load("Audio/Multiply"));
    // Looping lets the sound run on until it is stopped, however long the amounts take to count
    // up, instead of ending with the clip.
    parts.MultiplySound->SetLoop(true);
    // Moved and not copied, as these parts own the list of cards and are not used again here.
    return Finish<GuiExpeditionRewardScreen>(frame, std::move(parts));
}

} // namespace Ostrel::Game
