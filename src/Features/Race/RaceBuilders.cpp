/*
 * Assembles the race's popups, both mini-game HUDs, the race scene and the map pin from rects,
 * pictures, labels and sprites. Most builders collect pointers to the pieces in a Parts struct and
 * pass it to the component's constructor, so the struct has to be complete before AddComponent.
 * The objects belong to the tree under the given parent, and the pointers only refer into it.
 * Pieces for alternative states are often built at the same place, which leaves it to the
 * component to show the right one.
 */
#include "Features/Race/RaceBuilders.h"

#include "Features/Race/GuiMiniGameBattle.h"
#include "Features/Race/GuiMiniGameRace.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/GuiRaceStartScreen.h"
#include "Features/Race/GuiRaceUnlockScreens.h"
#include "Features/Race/MiniGameRace.h"
#include "Features/Race/RaceTextIds.h"
#include "Port/PortHost.h"
#include "Simulation/Settings/ChestSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/AudioManager.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Input/PointerEvents.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <string>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr Vector2 BUTTON_SIZE{230.0f, 80.0f};
const Color SEA = GuiStyle::Hex(0x1f6f8b);
const Color DIM = GuiStyle::Hex(0x24324a, 0.55f);
const Color LOW_ZONE = GuiStyle::Hex(0x7cc26b);
const Color HIGH_ZONE = GuiStyle::Hex(0xf7c948);
const Color BAR = GuiStyle::Hex(0x24324a, 0.85f);
// The minimap markers of lines 0 to 4; the player's (line 4) in gold.
constexpr uint32_t MARKER_COLOURS[GuiMiniGameRace::LINES] = {0xe05a47, 0x8e5cc4, 0x3fa7c9, 0x7cc26b,
                                                             0xf7c948};

// Dereferences without a test, so it is only for rects that were just made; it exists because the
// widget calls want a parent as a Transform reference.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Accepts any component, so rects, pictures and labels can all be stored as plain objects to show
// and hide; null passes through as null.
Engine::GameObject* ObjectOf(Engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

Engine::RectTransform* Group(std::string name, Engine::Transform& parent, const GuiLayout& layout)
{
    return GuiWidgets::AddRect(std::move(name), parent, layout);
}

// The text wraps and may shrink to 60 percent of its size: a label of size 30 goes down to 18
// before it no longer fits. Labels whose text is filled in later pass 0 as the text id. Values
// that should stay on one line use GuiWidgets::AddLabel directly.
Shared::LocalizedText* Label(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                             int32_t textId, float size, Color color = GuiStyle::Ink, bool bold = true)
{
    Shared::LocalizedText* text = GuiWidgets::AddLabel(std::move(name), parent, layout, textId, size, color,
                                                       TextAnchor::MiddleCenter, bold);
    text->SetWrap(true);
    text->SetBestFit(true, size * 0.6f, size);
    return text;
}

// Takes y as a positive distance down from the parent's top edge and negates it, since the
// layout's axis points up: Top(96, ...) becomes the offset {0, -96}. The x counts from the middle.
GuiLayout Top(float y, Vector2 size, float x = 0.0f)
{
    return GuiLayout::At({0.5f, 1.0f}, {x, -y}, size);
}

// The counterpart for the lower edge: here y counts upwards and keeps its sign.
GuiLayout Bottom(float y, Vector2 size, float x = 0.0f)
{
    return GuiLayout::At({0.5f, 0.0f}, {x, y}, size);
}

// Uses one fixed spot, 36 above the parent's lower edge, so two such buttons under one panel with
// the same x cover each other and must not be shown together.
GuiButton* BottomButton(Engine::Transform& parent, std::string name, std::string_view art, int32_t caption,
                        float x = 0.0f)
{
    return GuiWidgets::AddButton(std::move(name), parent, Bottom(36.0f, BUTTON_SIZE, x), art, caption, 30.0f)
        .button;
}

// The frame can only be set once the component exists, so this runs last in each popup builder.
// Being a template, it returns the screen's own type and needs no cast.
template <class Screen>
Screen* Finish(const GuiPopupFrame& frame, Screen* screen)
{
    screen->SetFrame(frame.Group);
    return screen;
}

// The ship of the start screen: its frame, the hull and sails pictures, its name and the rest lock.
void BuildShipArea(Engine::Transform& panel, GuiRaceStartScreen::Parts& parts)
{
    Engine::RectTransform* mask = Group("Ship Mask", panel, Top(96.0f, {380.0f, 250.0f}));
    GuiWidgets::AddImage(*mask, "Art/Gui/Card", Color::White(), Engine::Image::Type::Sliced);
    parts.ShipMask = ObjectOf(mask);
    Engine::RectTransform* ship = Group("Ship", panel, Top(104.0f, {300.0f, 230.0f}));
    parts.Ship = ObjectOf(ship);
    // Hull and sails get the same layout so that the two pictures line up as one ship. The second
    // inset keeps the lowest 30 units free for the name label.
    parts.ShipImage = GuiWidgets::AddPicture("Hull", Of(ship), GuiLayout::Fill(0.0f, 30.0f, 0.0f, 0.0f));
    parts.ShipSails = GuiWidgets::AddPicture("Sails", Of(ship), GuiLayout::Fill(0.0f, 30.0f, 0.0f, 0.0f));
    parts.ShipName = Label(Of(ship), "Name", Bottom(0.0f, {300.0f, 34.0f}), 0, 24.0f);
    // Repeats the mask's place and size, 96 down and 380 by 250, so the dim covers exactly the
    // ship's frame; if one is moved, the other has to follow.
    Engine::RectTransform* dim = Group("Lock Background", panel, Top(96.0f, {380.0f, 250.0f}));
    GuiWidgets::AddImage(*dim, "", DIM);
    parts.LockBackground = ObjectOf(dim);
    // The icon, the caption and the timer are children of this group, so they appear and vanish
    // together. The dim is a separate object and has to be switched along with it.
    Engine::RectTransform* lock = Group("Lock", panel, Top(150.0f, {300.0f, 140.0f}));
    parts.LockGroup = ObjectOf(lock);
    GuiWidgets::AddPicture("Icon", Of(lock), Top(0.0f, {56.0f, 56.0f}), "Art/Icons/Lock");
    Label(Of(lock), "Resting", Top(60.0f, {300.0f, 36.0f}), RaceTextIds::Resting, 26.0f, GuiStyle::Cream);
    parts.LockTimer = Label(Of(lock), "Timer", Top(98.0f, {300.0f, 40.0f}), 0, 30.0f, GuiStyle::Cream);
    // The two arrows mirror each other: 34 in from the left edge here and -34 from the right edge
    // below, at the same height. Their caption id is 0, as the arrow art says enough.
    parts.PreviousButton =
        GuiWidgets::AddButton("Previous", panel,
                              GuiLayout::At({0.0f, 1.0f}, {34.0f, -220.0f}, {56.0f, 72.0f}),
                              "Art/Race/Arrow_Left", 0)
            .button;
    parts.NextButton =
        GuiWidgets::AddButton("Next", panel, GuiLayout::At({1.0f, 1.0f}, {-34.0f, -220.0f}, {56.0f, 72.0f}),
                              "Art/Race/Arrow_Right", 0)
            .button;
}

// A line of a caption and a value under the ship.
Shared::LocalizedText* ValueLine(Engine::Transform& panel, std::string name, float y, int32_t caption,
                                 Engine::GameObject*& group)
{
    // The whole line goes back through the reference so that caption and value can be hidden
    // together, while the return value is just the label that receives the number.
    Engine::RectTransform* line = Group(std::move(name), panel, Top(y, {380.0f, 36.0f}));
    group = ObjectOf(line);
    // The line is 380 wide. The caption's right inset of 190 ends it at 190, the value's left
    // inset of 200 starts it there, and with the facing alignments the two texts meet around a gap
    // of 10.
    GuiWidgets::AddLabel("Caption", Of(line), GuiLayout::Fill(0.0f, 0.0f, 190.0f, 0.0f), caption, 24.0f,
                         GuiStyle::Ink, TextAnchor::MiddleRight, false);
    return GuiWidgets::AddLabel("Value", Of(line), GuiLayout::Fill(200.0f, 0.0f, 0.0f, 0.0f), 0, 26.0f,
                                GuiStyle::Copper, TextAnchor::MiddleLeft);
}

void BuildRewards(Engine::Transform& panel, GuiRaceStartScreen::Parts& parts)
{
    // Next Race Info and No Ship are built with the same offset and size, so only one of the three
    // groups can be read at a time.
    Engine::RectTransform* rewards = Group("Rewards", panel, Top(440.0f, {400.0f, 150.0f}));
    parts.RewardsGroup = ObjectOf(rewards);
    Label(Of(rewards), "Caption", Top(0.0f, {400.0f, 34.0f}), RaceTextIds::Rewards, 22.0f, GuiStyle::Ink,
          false);
    for (size_t i = 0; i < ChestSettings::RACE_CHEST.size(); ++i)
    {
        // Only the part after the first dot names the picture: "A.B" gives "B". Without a dot,
        // find returns npos, and adding 1 wraps it to 0, so the whole name is kept.
        const std::string name = ChestSettings::RACE_CHEST[i].ToString();
        const std::string art = "Art/Chests/" + name.substr(name.find('.') + 1) + "_Small";
        // The offset centres a row of three: indices 0, 1 and 2 give -120, 0 and 120, which leaves
        // 24 between pictures 96 wide. Another number of chests needs another offset than 1.
        GuiWidgets::AddPicture("Chest " + std::to_string(i + 1), Of(rewards),
                               Top(44.0f, {96.0f, 96.0f}, (float(i) - 1.0f) * 120.0f), art);
    }
}

void BuildChargeArea(Engine::Transform& panel, GuiRaceStartScreen::Parts& parts)
{
    Engine::RectTransform* info = Group("Next Race Info", panel, Top(440.0f, {400.0f, 150.0f}));
    parts.NextRaceInfo = ObjectOf(info);
    parts.NextRaceImage = ObjectOf(GuiWidgets::AddPicture(
        "Image", Of(info), GuiLayout::At({0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 100.0f}),
        "Art/Race/NextRace"));
    Label(Of(info), "Caption", GuiLayout::At({0.5f, 0.5f}, {50.0f, 24.0f}, {280.0f, 36.0f}),
          RaceTextIds::NextRace, 22.0f, GuiStyle::Ink, false);
    parts.NextRaceTimer =
        Label(Of(info), "Timer", GuiLayout::At({0.5f, 0.5f}, {50.0f, -20.0f}, {280.0f, 44.0f}), 0, 32.0f);
    Engine::RectTransform* none = Group("No Ship", panel, Top(440.0f, {400.0f, 150.0f}));
    parts.NoShipGroup = ObjectOf(none);
    parts.NoShipText = Label(Of(none), "Text", GuiLayout::Fill(), 0, 26.0f);
    // The button has no caption of its own; icon and price stand in for it. The whole widget is
    // kept, not just its button, because its rect becomes their parent.
    GuiWidgets::Button recharge =
        GuiWidgets::AddButton("Recharge", panel, Bottom(36.0f, BUTTON_SIZE), "Art/Gui/Button_Green", 0);
    parts.RechargeButton = recharge.button;
    // Icon and price are placed around the button's middle: the icon spans -74 to -30 and the
    // price -28 to 72, so the pair looks centred although neither piece is.
    parts.RechargeCurrencyIcon =
        GuiWidgets::AddPicture("Currency", Of(recharge.rect),
                               GuiLayout::At({0.5f, 0.5f}, {-52.0f, 0.0f}, {44.0f, 44.0f}), "Art/Icons/Gem");
    parts.RechargeCurrencyValue = GuiWidgets::AddLabel(
        "Price", Of(recharge.rect), GuiLayout::At({0.5f, 0.5f}, {22.0f, 0.0f}, {100.0f, 50.0f}), 0, 30.0f,
        GuiStyle::Cream, TextAnchor::MiddleLeft);
    // Laid out against the panel and then moved under the button, so that hiding the button takes
    // the caption too. The offset 122 lies just above the button, which starts at 36 and is 80
    // tall and so ends at 116.
    GuiWidgets::AddLabel("Caption", panel, Bottom(122.0f, {300.0f, 32.0f}), RaceTextIds::Recharge, 22.0f,
                         GuiStyle::Ink)
        ->GetGameObject()
        .GetTransform()
        .SetParent(&Of(recharge.rect));
    // Shares its spot with the Recharge button above and the Play button made in BuildStartScreen,
    // so only one of the three may be active.
    parts.FreeRechargeButton =
        BottomButton(panel, "Free Recharge", "Art/Gui/Button_Green", RaceTextIds::FreeRecharge);
}

// A full-screen tutorial hint: a dim, a card with the text and, for the first, an OK button.
Engine::GameObject* Tutorial(Engine::Transform& parent, std::string name, int32_t textId, float y, bool dim,
                             GuiButton*& button)
{
    // The root fills the parent whether or not it is dimmed, so one object switches the whole
    // hint.
    Engine::RectTransform* root = Group(std::move(name), parent, GuiLayout::Fill());
    if (dim)
        GuiWidgets::AddImage(*root, "", DIM);
    Engine::RectTransform* card =
        Group("Card", Of(root), GuiLayout::At({0.5f, 0.5f}, {0.0f, y}, {440.0f, 200.0f}));
    GuiWidgets::AddImage(*card, "Art/Gui/Panel", Color::White(), Engine::Image::Type::Sliced);
    Label(Of(card), "Text", Top(20.0f, {390.0f, 100.0f}), textId, 26.0f);
    // The button is made for each hint, with or without the dim, and handed out through the
    // reference so that the HUD can listen to it.
    button = GuiWidgets::AddButton("Button", Of(card), Bottom(18.0f, {180.0f, 64.0f}), "Art/Gui/Button_Green",
                                   GuiTextIds::Ok, 26.0f)
                 .button;
    return ObjectOf(root);
}

void BuildMinimap(Engine::Transform& hud, GuiMiniGameRace::Parts& parts)
{
    // Shifted 50 to the right of the middle, away from the pause button in the upper left corner.
    Engine::RectTransform* map = Group("Minimap", hud, Top(12.0f, {380.0f, 72.0f}, 50.0f));
    parts.Minimap = ObjectOf(map);
    GuiWidgets::AddImage(*map, "", GuiStyle::Copper);
    // The inset of 4 on each side lets the copper rect behind show as a border 4 wide.
    GuiWidgets::AddImage(*Group("Inner", Of(map), GuiLayout::Fill(4.0f, 4.0f, 4.0f, 4.0f)), "",
                         GuiStyle::Cream);
    // The map runs from right to left: the start mark and the markers stand at 160, the finish
    // flag at -160, so a whole race covers 320 units.
    constexpr float LEFT = -160.0f;
    constexpr float RIGHT = 160.0f;
    Engine::RectTransform* track =
        Group("Track", Of(map), GuiLayout::Centered({0.0f, 0.0f}, {340.0f, 80.0f}));
    GuiWidgets::AddImage(*track, "", GuiStyle::Hex(0x3fa7c9));
    parts.Finish = Group("Finish", Of(map), GuiLayout::Centered({LEFT, 0.0f}, {24.0f, 30.0f}));
    GuiWidgets::AddImage(*parts.Finish, "Art/Race/MinimapFlag");
    parts.Start = Group("Start", Of(map), GuiLayout::Centered({RIGHT, 0.0f}, {6.0f, 56.0f}));
    GuiWidgets::AddImage(*parts.Start, "", GuiStyle::Cream);
    // Only the group goes into the parts, not the single markers, so what tells them apart is
    // their name and their order as children. Anything else added under this group would disturb
    // that order.
    parts.MinimapPlayersGroup = Group("Players", Of(map), GuiLayout::Fill());
    for (int32_t line = 0; line < GuiMiniGameRace::LINES; ++line)
    {
        Engine::RectTransform* marker =
            Group("Marker " + std::to_string(line), Of(parts.MinimapPlayersGroup),
                  GuiLayout::Centered({RIGHT, 20.0f - 10.0f * float(line)}, {14.0f, 14.0f}));
        GuiWidgets::AddImage(*marker, "Art/Race/Marker", GuiStyle::Hex(MARKER_COLOURS[line]));
    }
}

void BuildContest(Engine::Transform& hud, GuiMiniGameRace::Parts& parts)
{
    Engine::RectTransform* contest = Group("Contest", hud, Bottom(200.0f, {420.0f, 70.0f}));
    parts.Contest = ObjectOf(contest);
    parts.ContestBackground = Group("Bar", Of(contest), GuiLayout::Centered({0.0f, 0.0f}, {400.0f, 44.0f}));
    GuiWidgets::AddImage(*parts.ContestBackground, "", BAR);
    // The zones and the ball are children of the bar, so their positions count from its middle,
    // where all three begin. At equal centres the 60 wide high zone lies inside the 160 wide low
    // zone.
    parts.ContestAreaLo =
        Group("Low Zone", Of(parts.ContestBackground), GuiLayout::Centered({}, {160.0f, 36.0f}));
    GuiWidgets::AddImage(*parts.ContestAreaLo, "", LOW_ZONE);
    parts.ContestAreaHi =
        Group("High Zone", Of(parts.ContestBackground), GuiLayout::Centered({}, {60.0f, 36.0f}));
    GuiWidgets::AddImage(*parts.ContestAreaHi, "", HIGH_ZONE);
    parts.ContestBall = Group("Ball", Of(parts.ContestBackground), GuiLayout::Centered({}, {36.0f, 36.0f}));
    GuiWidgets::AddImage(*parts.ContestBall, "Art/Race/Ball");
    // The boost icon and text hang under the HUD and not under the contest group, so they can stay
    // visible after the contest is hidden; they need switching by themselves. The same holds for
    // the contest button.
    parts.BoostIcon = ObjectOf(
        GuiWidgets::AddPicture("Boost Icon", hud, Bottom(254.0f, {40.0f, 40.0f}, 120.0f), "Art/Race/Boost"));
    parts.BoostText = ObjectOf(Label(hud, "Boost Text", Bottom(254.0f, {110.0f, 40.0f}, 190.0f),
                                     RaceTextIds::Contest, 30.0f, GuiStyle::Cream));
    parts.ContestButton = GuiWidgets::AddButton("Contest Button", hud, Bottom(60.0f, {300.0f, 110.0f}),
                                                "Art/Gui/Button_Green", RaceTextIds::Contest, 40.0f)
                              .button;
}

// The race's camera, sea, pieces and waves under the race object.
void BuildSceneParts(Engine::GameObject& root, MiniGameRace::Parts& parts)
{
    // Everything below is parented to the race object, so the positions are local and the whole
    // scene moves and dies with it.
    Engine::Transform* at = &root.GetTransform();
    Engine::GameObject* cameraObject = Engine::CreateObjectAt("Race Camera", {0.0f, 0.0f}, at, -10.0f);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(RaceBuilders::HALF_VIEW_HEIGHT);
    camera->SetBackgroundColor(SEA);
    camera->SetDepth(1.0f);
    // The camera and its listener start disabled, so the idle scene neither draws over the game
    // nor competes with its listener. A race has to enable both and disable them again afterwards.
    camera->SetEnabled(false);
    parts.Camera = camera;
    parts.AudioListener = cameraObject->AddComponent<Engine::AudioListener>();
    parts.AudioListener->SetEnabled(false);
    // Sea and waves share the Background layer; order 0 here against 1 for the waves keeps the
    // waves on top of the water.
    parts.Sea =
        &Engine::CreateSprite("Sea", "Art/Race/Sea", {0.0f, 0.0f}, "Background", 0, at)->GetTransform();
    // Start and Finish hold equally many pieces, so one loop fills both. They are all created at
    // the scene's origin, which is not yet their place in a race.
    for (size_t i = 0; i < parts.Start.size(); ++i)
    {
        parts.Start[i] = &Engine::CreateSprite("Start " + std::to_string(i), "Art/Race/Buoy_Start",
                                               {0.0f, 0.0f}, "Default", 0, at)
                              ->GetTransform();
        parts.Finish[i] = &Engine::CreateSprite("Finish " + std::to_string(i), "Art/Race/Buoy_Finish",
                                                {0.0f, 0.0f}, "Default", 0, at)
                               ->GetTransform();
    }
    // The width of a portrait view of 540 by 960: the full height times 0.5625, so a half height
    // of 4 gives 8 * 0.5625 = 4.5.
    const float width = RaceBuilders::HALF_VIEW_HEIGHT * 2.0f * 540.0f / 960.0f;
    // Stepping the column by 5 and wrapping scatters the waves: with 12 of them the columns run 0,
    // 5, 10, 3, 8, 1 and so on. None repeats as long as the count isn't a multiple of 5. The
    // factor 1.2 lets the row reach past both sides of the view.
    for (int32_t i = 0; i < RaceBuilders::WAVES; ++i)
    {
        // Spread over the view in a fixed scatter, so every race looks alike.
        const float x = (float((i * 5) % RaceBuilders::WAVES) / RaceBuilders::WAVES - 0.5f) * width * 1.2f;
        // Rows climb evenly with the index, from -0.9 of the half height to just under 0.9. The
        // cast to float matters, as a whole-number division would give 0 for every wave.
        const float y = (float(i) / RaceBuilders::WAVES - 0.5f) * RaceBuilders::HALF_VIEW_HEIGHT * 1.8f;
        parts.Waves.push_back(
            &Engine::CreateSprite("Wave " + std::to_string(i), "Art/Race/Wave", {x, y}, "Background", 1, at)
                 ->GetTransform());
    }
    parts.Sea->GetGameObject().SetActive(false);
    // The race's sounds (tools/AudioGen): the start horn, the boost, the finish bell.
    Engine::GameObject* sounds = Engine::CreateObjectAt("Sfx", {0.0f, 0.0f}, at);
    // Each sound gets its own source on its own child object, so one can start while another still
    // plays. All go to the sounds group and not to the music, which a race lowers.
    const auto sound = [sounds](std::string name, std::string_view clip)
    {
        auto* source = Engine::CreateObjectAt(std::move(name), {0.0f, 0.0f}, &sounds->GetTransform())
                           ->AddComponent<Engine::AudioSource>(Engine::AudioClip::Load(clip));
        source->SetOutputGroup(AudioManager::SOUNDS_GROUP);
        return source;
    };
    parts.StartSound = sound("Start Horn", "Audio/ShipHorn");
    parts.BoostSound = sound("Boost", "Audio/Whoosh");
    parts.FinishSound = sound("Finish Bell", "Audio/Bell");
    parts.Sfx = sounds;
    // Switching the parent covers all three sources at once; a race has to activate it before it
    // plays any of them.
    sounds->SetActive(false);
}

// The race's pin: a tap (not the end of a drag) runs the callback.
class RacePin final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    // The callback is moved in and kept for the pin's whole life, so whatever it captures must
    // live at least as long.
    explicit RacePin(std::function<void()> onTap) : m_OnTap(std::move(onTap)) {}
    RacePin(const RacePin&) = default;
    void OnPointerClick(Engine::PointerEventData&) override
    {
        // The host is asked first, so a release that ends a drag over the pin is dropped. The
        // second test guards an empty callback, since calling an empty std::function throws.
        if (!IPortHost::Of(*this).IgnoreNextRelease() && m_OnTap)
            m_OnTap();
    }

private:
    std::function<void()> m_OnTap;
};
} // namespace

// The panel is a fixed stack measured from its top: ship frame 96 to 346, speed 360 to 396, bonus
// 398 to 434, then rewards or charge info 440 to 590. In a height of 760 the bottom button begins
// at 644, which leaves room for the recharge caption between them. Making one block taller means
// moving those below it.
GuiRaceStartScreen* RaceBuilders::BuildStartScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiRaceStartScreen",
                                                                   {480.0f, 760.0f}, RaceTextIds::RaceName);
    Engine::Transform& panel = Of(frame.Panel);
    GuiRaceStartScreen::Parts parts;
    parts.Caption = frame.Caption;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    BuildShipArea(panel, parts);
    parts.ShipSpeed = ValueLine(panel, "Speed", 360.0f, RaceTextIds::Speed, parts.ShipSpeedGroup);
    parts.ShipSpeedBonus =
        ValueLine(panel, "Speed Bonus", 398.0f, RaceTextIds::SpeedBonus, parts.ShipSpeedBonusGroup);
    BuildRewards(panel, parts);
    BuildChargeArea(panel, parts);
    parts.PlayButton = BottomButton(panel, "Play", "Art/Gui/Button_Green", RaceTextIds::Play);
    return Finish(frame, frame.Root->AddComponent<GuiRaceStartScreen>(parts));
}

GuiRaceFinishScreen* RaceBuilders::BuildFinishScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiRaceFinishScreen", {460.0f, 640.0f}, RaceTextIds::FinishCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiRaceFinishScreen::Parts parts;
    parts.Position = Label(panel, "Position", Top(96.0f, {300.0f, 90.0f}), 0, 72.0f, GuiStyle::Copper);
    // The two outcomes are separate groups that both fill the panel, each with its own text and
    // button, so the screen switches one object per outcome. The position label stays outside both
    // because it is shown either way.
    Engine::RectTransform* with = Group("With Reward", panel, GuiLayout::Fill());
    parts.WithReward = ObjectOf(with);
    parts.TextReward = ObjectOf(Label(Of(with), "Text", Top(200.0f, {400.0f, 60.0f}), RaceTextIds::WithReward,
                                      26.0f, GuiStyle::Ink, false));
    parts.RewardImage =
        GuiWidgets::AddPicture("Chest", Of(with), Top(270.0f, {200.0f, 200.0f}), "Art/Chests/Race_1st");
    parts.ClaimButton = BottomButton(Of(with), "Claim", "Art/Gui/Button_Green", GuiRewardTextIds::Claim);
    Engine::RectTransform* without = Group("Without Reward", panel, GuiLayout::Fill());
    parts.WithoutReward = ObjectOf(without);
    parts.TextNoReward = ObjectOf(Label(Of(without), "Text", Top(240.0f, {400.0f, 120.0f}),
                                        RaceTextIds::WithoutReward, 28.0f, GuiStyle::Ink, false));
    parts.OkButton = BottomButton(Of(without), "Ok", "Art/Gui/Button", GuiTextIds::Ok);
    return Finish(frame, frame.Root->AddComponent<GuiRaceFinishScreen>(parts));
}

GuiRaceUnlockScreen* RaceBuilders::BuildUnlockScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiRaceUnlockScreen",
                                                                   {440.0f, 420.0f}, RaceTextIds::RaceName);
    Engine::Transform& panel = Of(frame.Panel);
    GuiRaceUnlockScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    Engine::RectTransform* locked = Group("Locked", panel, GuiLayout::Fill());
    parts.LockedGroup = ObjectOf(locked);
    Label(Of(locked), "Text", Top(100.0f, {380.0f, 80.0f}), RaceTextIds::Locked, 26.0f, GuiStyle::Ink, false);
    // Star and count form a pair around the middle: the star spans -120 to -40 and the text begins
    // at -40, so its left alignment puts the number right beside the star.
    GuiWidgets::AddPicture("Star", Of(locked), Top(200.0f, {80.0f, 80.0f}, -80.0f), "Art/Icons/Star");
    parts.LockedMessage = GuiWidgets::AddLabel("Stars", Of(locked), Top(200.0f, {180.0f, 80.0f}, 50.0f), 0,
                                               40.0f, GuiStyle::Copper, TextAnchor::MiddleLeft);
    return Finish(frame, frame.Root->AddComponent<GuiRaceUnlockScreen>(parts));
}

// Picture and text never change, so the button is the only part handed over. No close button is
// added here, as the claim is the step that MiniGames uses to mark the race as unlocked.
GuiRaceUnlockedScreen* RaceBuilders::BuildUnlockedScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiRaceUnlockedScreen",
                                                                   {440.0f, 520.0f}, RaceTextIds::RaceName);
    Engine::Transform& panel = Of(frame.Panel);
    GuiWidgets::AddPicture("Pin", panel, Top(90.0f, {120.0f, 144.0f}), "Art/Race/RacePin");
    Label(panel, "Text", Top(250.0f, {390.0f, 140.0f}), RaceTextIds::Unlocked, 26.0f, GuiStyle::Ink, false);
    GuiRaceUnlockedScreen::Parts parts;
    parts.ClaimButton = BottomButton(panel, "Claim", "Art/Gui/Button_Green", GuiTextIds::Ok);
    return Finish(frame, frame.Root->AddComponent<GuiRaceUnlockedScreen>(parts));
}

// The HUD becomes a child of the slot and carries the component itself, so the slot object stays
// as the main GUI made it.
GuiMiniGameRace* RaceBuilders::BuildHud(Engine::GameObject& slot)
{
    Engine::RectTransform* hud = Group("Race Hud", slot.GetTransform(), GuiLayout::Fill());
    GuiMiniGameRace::Parts parts;
    BuildMinimap(Of(hud), parts);
    parts.PauseButton =
        GuiWidgets::AddButton("Pause", Of(hud), GuiLayout::At({0.0f, 1.0f}, {46.0f, -48.0f}, {64.0f, 64.0f}),
                              "Art/Race/Pause", 0)
            .button;
    BuildContest(Of(hud), parts);
    parts.PlayerInfoRect = Group("Player Info", Of(hud), GuiLayout::Centered({}, {180.0f, 40.0f}));
    // With the pivot at the left middle the label extends to the right of the point where it is
    // placed, so its position marks the start of the text.
    parts.PlayerInfoRect->SetPivot({0.0f, 0.5f});
    parts.PlayerInfo =
        GuiWidgets::AddText(*parts.PlayerInfoRect, 0, "", 26.0f, GuiStyle::Cream, TextAnchor::MiddleLeft);
    // Created empty and hidden, so no blank label shows before there is a text and a place for it.
    parts.PlayerInfo->GetGameObject().SetActive(false);
    // The start and end texts are built at the same spot, as they belong to opposite ends of a
    // race.
    parts.AnimStart =
        ObjectOf(Label(Of(hud), "Start Clip", GuiLayout::Centered({0.0f, 120.0f}, {400.0f, 120.0f}),
                       RaceTextIds::Play, 90.0f, GuiStyle::Gold));
    parts.AnimEnd = ObjectOf(Label(Of(hud), "End Clip", GuiLayout::Centered({0.0f, 120.0f}, {400.0f, 120.0f}),
                                   RaceTextIds::FinishCaption, 60.0f, GuiStyle::Gold));
    parts.Tutorial01 =
        Tutorial(Of(hud), "Tutorial 1", RaceTextIds::Tutorial1, 80.0f, true, parts.Tutorial01Button);
    // The second hint passes no dim, so the race stays fully visible around its card.
    parts.Tutorial02 =
        Tutorial(Of(hud), "Tutorial 2", RaceTextIds::Tutorial2, 40.0f, false, parts.Tutorial02Button);
    return hud->GetGameObject().AddComponent<GuiMiniGameRace>(parts);
}

GuiMiniGameBattle* RaceBuilders::BuildBattleHud(Engine::GameObject& slot)
{
    Engine::RectTransform* hud = Group("Battle Hud", slot.GetTransform(), GuiLayout::Fill());
    auto* battle = hud->GetGameObject().AddComponent<GuiMiniGameBattle>();
    // This component takes no parts struct, so its zone is assigned after it is added. On a slot
    // of 540 by 960 the insets leave an area of 420 by 280 in the upper half. MiniGames::GameStart
    // passes the corners of this HUD's zone to the battle.
    battle->EnemyZone = Group("Enemy Zone", Of(hud), GuiLayout::Fill(60.0f, 520.0f, 60.0f, 160.0f));
    return battle;
}

MiniGameRace* RaceBuilders::BuildScene(Engine::Transform& parent)
{
    Engine::GameObject* root = Engine::CreateObjectAt("MiniGameRace", SCENE_POSITION, &parent);
    MiniGameRace::Parts parts;
    // Room for the minimap above the lines and for the contest below them.
    parts.EmptySpaceTop = 0.12f;
    // The two shares add up to 0.40, just as the defaults of 0.2 each do, so the lines keep their
    // room and only move up.
    parts.EmptySpaceBottom = 0.28f;
    // Has to run before the component is added below, because MiniGameRace copies the parts in its
    // constructor and would miss pointers filled in later.
    BuildSceneParts(*root, parts);
    return root->AddComponent<MiniGameRace>(parts);
}

// The sprite is a child, while the collider and the click handler sit on the pin itself, so the
// tap area follows PIN_SIZE and not the picture. The caller keeps the returned object and has to
// destroy it, since its parent is the map.
Engine::GameObject* RaceBuilders::BuildPin(Engine::Transform& map, std::function<void()> onTap)
{
    Engine::GameObject* pin = Engine::CreateObjectAt("Race Pin", PIN_POSITION, &map);
    Engine::CreateSprite("Marker", "Art/Race/RacePin", {0.0f, 0.0f}, "Default", 0, &pin->GetTransform());
    pin->AddComponent<Engine::BoxCollider2D>()->SetSize(PIN_SIZE);
    pin->AddComponent<RacePin>(std::move(onTap));
    return pin;
}

} // namespace Ostrel::Game
