/*
 * Builds the HUD as a tree of objects in code and hands the finished pieces back as
 * GuiGameMain::HudParts. Small helpers place rectangles, icons, texts and buttons; the builders of
 * the single widgets make a root, add the widget's component, collect pointers to the children in
 * a Parts struct and pass that on with SetParts. BuildHud runs them in order, then fills in what
 * they could not know: the canvas and the real ad slot. Some object names matter beyond the tree,
 * since FlyoverTargets finds its targets by path.
 */
#include "UI/GuiGame/Hud/GuiHudBuilders.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiSafeArea.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Hud/GuiBoosterBar.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

namespace
{
constexpr float STATUS_BAR_HEIGHT = 112.0f;
// Also the base for what floats above the bar: the feedback button starts at 118 + 8 = 126 and,
// being 60 high, ends at 186, below the scroll-up button at 118 + 82 = 200. A change here moves
// them together with the indicator.
constexpr float ACTION_BAR_HEIGHT = 118.0f;
constexpr float COUNTER_HEIGHT = 44.0f;
constexpr float ROUND_BUTTON = 92.0f;
// The height of the off-screen dock indicator's centre above the bottom of the HUD.
constexpr float INDICATOR_Y = ACTION_BAR_HEIGHT + 56.0f;

// A rectangle hung from a corner or edge of its parent (anchor and pivot alike).
Engine::RectTransform* Place(std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size)
{
    // As the pivot equals the anchor, the position is the distance between matching corners: {1,
    // 1} with {-8, -60} puts the top right corner 8 left of and 60 below the parent's.
    return GuiWidgets::AddRect(std::move(name), parent, GuiLayout::At(anchor, position, size));
}

// Makes a square picture that lets taps through to whatever lies under it, so an icon on a button
// does not block the button. Art that is not square keeps its proportions inside the square. A
// caller whose picture must catch taps has to switch the raycast target on again.
Engine::Image* Icon(std::string name, Engine::Transform& parent, std::string_view art, Engine::Vector2 anchor,
                    Engine::Vector2 position, float size)
{
    Engine::Image* image =
        GuiWidgets::AddImage(*Place(std::move(name), parent, anchor, position, {size, size}), art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Fills the parent except for the left and right insets. The text shrinks to fit, down to 60% of
// the given size: 24 may go to 14.4. The callers here pass id 0 with a literal or nothing, for
// texts that are set at runtime.
Shared::LocalizedText* Caption(Engine::Transform& parent, int32_t textId, std::string_view literal,
                               float size, Engine::Color color, Engine::TextAnchor alignment, float left,
                               float right)
{
    Shared::LocalizedText* text =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Text", parent, GuiLayout::Fill(left, 0.0f, right, 0.0f)),
                            textId, literal, size, color, alignment);
    text->SetBestFit(true, size * 0.6f, size);
    return text;
}

// A tappable counter: a cream pill with an icon at its left end and a number.
struct Counter
{
    GuiButton* Button = nullptr;
    Engine::RectTransform* Rect = nullptr;
    Engine::Image* Icon = nullptr;
    Shared::LocalizedText* Number = nullptr;
};

Counter AddCounter(std::string name, Engine::Transform& parent, Engine::Vector2 position, float width,
                   std::string_view icon, bool dark = false)
{
    Counter counter;
    counter.Rect = Place(std::move(name), parent, {0.0f, 1.0f}, position, {width, COUNTER_HEIGHT});
    GuiWidgets::AddImage(*counter.Rect, dark ? "Art/Hud/CounterDark" : "Art/Hud/Counter",
                         Engine::Color::White(), Engine::Image::Type::Sliced);
    counter.Button = counter.Rect->GetGameObject().AddComponent<GuiButton>();
    counter.Button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    // The icon's box runs from -8 to 44, so it sticks out of the pill on the left, and with 52
    // against a height of 44 also by 4 above and below. The number's left inset of 44 begins just
    // where the box ends; change both together.
    counter.Icon = Icon("Icon", counter.Rect->GetTransform(), icon, {0.0f, 0.5f}, {-8.0f, 0.0f}, 52.0f);
    counter.Icon->GetRectTransform()->SetPivot({0.0f, 0.5f});
    counter.Number =
        Caption(counter.Rect->GetTransform(), 0, "0", 24.0f, dark ? Engine::Color::White() : GuiStyle::Ink,
                Engine::TextAnchor::MiddleCenter, 44.0f, 10.0f);
    return counter;
}

// A round cream button with an icon, and maybe a caption ribbon under it.
struct RoundButton
{
    GuiButton* Button = nullptr;
    Engine::RectTransform* Rect = nullptr;
    Engine::Image* Icon = nullptr;
    Shared::LocalizedText* Caption = nullptr;
};

RoundButton AddRoundButton(std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, float size, std::string_view icon, int32_t captionId)
{
    RoundButton made;
    made.Rect = Place(std::move(name), parent, anchor, position, {size, size});
    GuiWidgets::AddImage(*made.Rect, "Art/Hud/RoundButton");
    made.Button = made.Rect->GetGameObject().AddComponent<GuiButton>();
    made.Button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    made.Icon = Icon("Icon", made.Rect->GetTransform(), icon, {0.5f, 0.5f}, {0.0f, 2.0f}, size * 0.6f);
    // An id of 0 makes a button without a ribbon, and Caption stays null. The ribbon is 12 wider
    // than the button, 104 under a button of 92, and its lower edge hangs 6 below the button's.
    if (captionId > 0)
    {
        made.Caption = GuiWidgets::AddText(
            *Place("Caption", made.Rect->GetTransform(), {0.5f, 0.0f}, {0.0f, -6.0f}, {size + 12.0f, 28.0f}),
            captionId, {}, 20.0f, GuiStyle::Cream);
        made.Caption->SetOutline(3.0f, GuiStyle::Ink);
        made.Caption->SetBestFit(true, 12.0f, 20.0f);
    }
    return made;
}

// An empty place for a widget of a later feature, hidden until the bar shows it.
Engine::GameObject* AddSlot(std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size)
{
    // The object is left active here; a caller that needs it off switches it off, as BuildHud does
    // for the mini-game slots.
    return &Place(std::move(name), parent, anchor, position, size)->GetGameObject();
}

GuiBoosterBar::BoosterItem AddBoosterItem(Engine::Transform& parent, std::string name, float y)
{
    Engine::RectTransform* rect = Place(std::move(name), parent, {0.0f, 1.0f}, {0.0f, y}, {176.0f, 42.0f});
    GuiWidgets::AddImage(*rect, "Art/Hud/Counter", Engine::Color::White(), Engine::Image::Type::Sliced);
    Icon("Icon", rect->GetTransform(), "Art/Hud/Booster", {0.0f, 0.5f}, {6.0f, 0.0f}, 38.0f);
    GuiBoosterBar::BoosterItem item;
    item.m_Group = &rect->GetGameObject();
    // In the 176 wide row the strength gets x 48 to 84 and the time 80 to 164. One is aligned left
    // and the other right, which keeps short texts apart.
    item.m_BooostPower = Caption(rect->GetTransform(), 0, {}, 22.0f, GuiStyle::Purple,
                                 Engine::TextAnchor::MiddleLeft, 48.0f, 92.0f);
    item.m_Timer = Caption(rect->GetTransform(), 0, {}, 20.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleRight,
                           80.0f, 12.0f);
    return item;
}
} // namespace

void GuiPrestigeBadge::GameStart()
{
    // The label is built with "0", so the current prestige is written once at the start. The user
    // data must exist by then.
    OnPrestigeChanged(GameServices::User()->PlayerPrestige());
}

void GuiPrestigeBadge::OnPrestigeChanged(int64_t prestige)
{
    if (m_Prestige != nullptr)
        m_Prestige->SetText(GuiStringBuilder::Get(prestige, true));
}

// Builds the top band with the profile, the counters and the objective. The parts leave here
// without a canvas, which BuildHud adds afterwards.
GuiStatusBar* GuiHudBuilders::BuildStatusBar(Engine::Transform& parent)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect("GuiStatusBar", parent, GuiLayout::TopBand(0.0f, STATUS_BAR_HEIGHT));
    GuiWidgets::AddImage(*root, "Art/Hud/StatusBar", Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* bar = root->GetGameObject().AddComponent<GuiStatusBar>();
    Engine::Transform& t = root->GetTransform();
    GuiStatusBar::Parts parts;

    Engine::RectTransform* profile = Place("Player Profile", t, {0.0f, 1.0f}, {8.0f, -6.0f}, {92.0f, 92.0f});
    GuiWidgets::AddImage(*profile, "Art/Hud/Profile");
    Engine::RectTransform* badge =
        Place("Prestige", profile->GetTransform(), {0.5f, 0.0f}, {0.0f, -8.0f}, {92.0f, 30.0f});
    GuiWidgets::AddImage(*badge, "Art/Hud/Counter", Engine::Color::White(), Engine::Image::Type::Sliced);
    Shared::LocalizedText* prestige = Caption(badge->GetTransform(), 0, "0", 20.0f, GuiStyle::Purple,
                                              Engine::TextAnchor::MiddleCenter, 6.0f, 6.0f);
    parts.PlayerProfile = profile->GetGameObject().AddComponent<GuiPrestigeBadge>(prestige);

    // The first row leaves gaps of 14: the soft cash pill ends at 118 + 150 = 268 and the next
    // starts at 282, then 400 and 414. The row's lower edge is at 10 + 44 = 54, so the income pill
    // at 60 clears it and ends at 104, inside the bar's 112.
    const Counter soft = AddCounter("Soft Cash", t, {118.0f, -10.0f}, 150.0f, "Art/Icons/Coin");
    const Counter hard = AddCounter("Hard Cash", t, {282.0f, -10.0f}, 118.0f, "Art/Icons/Gem");
    const Counter coal = AddCounter("Coal Cash", t, {414.0f, -10.0f}, 118.0f, "Art/Icons/Coal");
    // A dark pill: the income text is white, or tinted while the stable or the farm limits.
    const Counter income =
        AddCounter("Earnings Per Sec", t, {118.0f, -60.0f}, 190.0f, "Art/Icons/CoinPerSec", true);
    parts.SoftCashButton = soft.Button;
    parts.HardCashButton = hard.Button;
    parts.CoalCashButton = coal.Button;
    parts.EarningsPerSecButton = income.Button;
    parts.SoftCashNumber = soft.Number;
    parts.HardCashNumber = hard.Number;
    parts.CoalCashNumber = coal.Number;
    parts.CoalCashParent = &coal.Rect->GetGameObject();
    parts.EarningsPerSecNumber = income.Number;
    parts.EarningsPerSecIcon = income.Icon;
    parts.RectTransform = root;
    parts.SoftCurrencyChangeSound = "Audio/Coin";
    parts.HardCurrencyChangeSound = "Audio/Gem";
    parts.CoalCurrencyChangeSound = "Audio/Coin";

    // The league panel's place, where the objective goes while the league panel is not visible.
    Engine::RectTransform* league = Place("League Place", t, {1.0f, 1.0f}, {-8.0f, -60.0f}, {216.0f, 44.0f});

    // The objective is a child of the bar but hangs 6 below its 112 high band. The holder carries
    // the GuiObjective component, while the icon, check and text sit in a frame of their own, so
    // the frame's CanvasGroup covers them as one.
    Engine::RectTransform* holder = Place("GuiObjective", t, {1.0f, 1.0f}, {-8.0f, -118.0f}, {330.0f, 54.0f});
    Engine::RectTransform* frame = GuiWidgets::AddRect("Frame", holder->GetTransform(), GuiLayout::Fill());
    auto* group = frame->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiWidgets::AddImage(*frame, "Art/Hud/Counter", Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::Image* icon =
        Icon("Icon", frame->GetTransform(), "Art/Hud/Objective", {0.0f, 0.5f}, {12.0f, 0.0f}, 46.0f);
    Engine::Image* success =
        Icon("Success", frame->GetTransform(), "Art/Gui/Check", {1.0f, 0.5f}, {-28.0f, 0.0f}, 36.0f);
    Shared::LocalizedText* text = Caption(frame->GetTransform(), 0, {}, 21.0f, GuiStyle::Ink,
                                          Engine::TextAnchor::MiddleLeft, 62.0f, 14.0f);
    // Inside the pill's border: a long objective wraps into two smaller lines instead of touching it.
    text->GetRectTransform()->SetStretched(62.0f, 7.0f, 14.0f, 7.0f);
    // The pill is 54 high, less 7 above and 7 below, which leaves 40 for the wrapped lines; best
    // fit may take the size from 21 down to 12.6.
    text->SetWrap(true);
    auto* objective = holder->GetGameObject().AddComponent<GuiObjective>();
    objective->SetParts({&league->GetTransform(), group, &icon->GetGameObject(), success, text});
    parts.Objective = objective;

    bar->SetParts(std::move(parts));
    return bar;
}

GuiFlyoverTargets GuiHudBuilders::FlyoverTargets(const GuiStatusBar& bar)
{
    // The paths repeat the names given in BuildStatusBar and the "Icon" from AddCounter. Renaming
    // an object there breaks the lookup here without a compile error. The currencies aim at the
    // icon inside the pill, the last target at the whole profile.
    const Engine::Transform& t = bar.GetTransform();
    return {t.Find("Soft Cash/Icon"), t.Find("Hard Cash/Icon"), t.Find("Coal Cash/Icon"),
            t.Find("Player Profile")};
}

GuiBoosterBar* GuiHudBuilders::BuildBoosterBar(Engine::Transform& parent)
{
    Engine::RectTransform* root = GuiWidgets::AddRect(
        "GuiBoosterBar", parent, GuiLayout::At({0.0f, 1.0f}, {10.0f, -126.0f}, {176.0f, 150.0f}));
    auto* bar = root->GetGameObject().AddComponent<GuiBoosterBar>();
    // The bar switches this child on and off, not the root, so hiding the row leaves the object
    // that carries GuiBoosterBar active.
    Engine::RectTransform* items = GuiWidgets::AddRect("Boosters", root->GetTransform(), GuiLayout::Fill());
    GuiBoosterBar::Parts parts;
    parts.Parent = &items->GetGameObject();
    // Rows of 42 at a step of 48 leave gaps of 6, and the third ends at 96 + 42 = 138, within the
    // root's 150. GuiBoosterBar::GameInit hides the rows until there is something to show.
    parts.Booster1 = AddBoosterItem(items->GetTransform(), "Booster 1", 0.0f);
    parts.Booster2 = AddBoosterItem(items->GetTransform(), "Booster 2", -48.0f);
    parts.Booster3 = AddBoosterItem(items->GetTransform(), "Booster 3", -96.0f);
    bar->SetParts(parts);
    return bar;
}

GuiScreenScrollNotification* GuiHudBuilders::BuildScrollNotification(Engine::Transform& parent)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect("GuiScreenScrollNotification", parent,
                            GuiLayout::At({0.5f, 0.0f}, {0.0f, INDICATOR_Y}, {200.0f, 84.0f}));
    // The rectangle was hung by its bottom edge; with the pivot in the middle, INDICATOR_Y is the
    // height of its centre. At 174 and 84 high it spans 132 to 216, above the action bar's 118.
    // The scroll-down button is set up the same way and must stay in step.
    root->SetPivot({0.5f, 0.5f});
    root->SetAnchoredPosition({0.0f, INDICATOR_Y});
    auto* notification = root->GetGameObject().AddComponent<GuiScreenScrollNotification>();
    Engine::RectTransform* group =
        GuiWidgets::AddRect("Indicator Group", root->GetTransform(), GuiLayout::Fill());
    // The button over the group takes the taps on the indicator that shows (its pictures pass
    // them up), so that while neither shows nothing at its place is a dead tap.
    GuiWidgets::AddImage(*group, {}, GuiStyle::Hex(0xffffff, 0.0f))->SetRaycastTarget(false);
    auto* button = group->GetGameObject().AddComponent<GuiButton>();
    button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));

    Engine::Image* plain =
        Icon("Indicator", group->GetTransform(), "Art/Hud/Indicator", {0.5f, 0.5f}, {0.0f, 0.0f}, 84.0f);
    // Icon() turned taps off, but here the picture itself has to catch them, as the group's own
    // image does not.
    plain->SetRaycastTarget(true);
    Engine::RectTransform* priced =
        Place("Indicator Price", group->GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 64.0f});
    GuiWidgets::AddImage(*priced, "Art/Hud/IndicatorPrice", Engine::Color::White(),
                         Engine::Image::Type::Sliced);
    Icon("Arrow", priced->GetTransform(), "Art/Hud/ScrollDown", {0.0f, 0.5f}, {30.0f, 0.0f}, 40.0f);
    Engine::Image* currency =
        Icon("Currency", priced->GetTransform(), "Art/Icons/Coin", {0.0f, 0.5f}, {74.0f, 0.0f}, 40.0f);
    Shared::LocalizedText* price = Caption(priced->GetTransform(), 0, {}, 26.0f, GuiStyle::Ink,
                                           Engine::TextAnchor::MiddleCenter, 96.0f, 14.0f);
    // Both variants are centred on the group and would overlap, so neither shows until the
    // notification picks one.
    plain->GetGameObject().SetActive(false);
    priced->GetGameObject().SetActive(false);
    // Filled by position. The group and the two indicators are all GameObject pointers, so
    // swapping them would still compile.
    notification->SetParts({button, &group->GetGameObject(), &plain->GetGameObject(),
                            &priced->GetGameObject(), currency, price});
    return notification;
}

// Builds the bottom band and the buttons floating above it. The notification is stored in the
// parts as a bare pointer, so it has to be built first and stay alive while the bar uses it.
// Canvas, Piggy and Offers remain null here: BuildHud sets the first, SetPiggy and SetOffers the
// others.
GuiActionBar* GuiHudBuilders::BuildActionBar(Engine::Transform& parent,
                                             GuiScreenScrollNotification* notification)
{
    Engine::RectTransform* root =
        GuiWidgets::AddRect("GuiActionBar", parent, GuiLayout::BottomBand(0.0f, ACTION_BAR_HEIGHT));
    // Added before the buttons, so that as an earlier sibling it is drawn behind them.
    Engine::RectTransform* background =
        GuiWidgets::AddRect("Background", root->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*background, "Art/Hud/ActionBar", Engine::Color::White(),
                         Engine::Image::Type::Sliced);
    auto* bar = root->GetGameObject().AddComponent<GuiActionBar>();
    Engine::Transform& t = root->GetTransform();
    GuiActionBar::Parts parts;
    parts.RectTransform = root;

    const RoundButton shop =
        AddRoundButton("Shop", t, {0.0f, 0.0f}, {16.0f, 14.0f}, ROUND_BUTTON, "Art/Hud/Shop", 20201001);
    parts.Shop = shop.Button;
    // The slots continue the row with gaps of 14: the shop covers x 16 to 108 and the offers 122
    // to 214, mirrored on the right by the map and the piggy bank. The ad slot in the middle is a
    // placeholder that BuildHud replaces.
    parts.OffersObject = AddSlot("Offers", t, {0.0f, 0.0f}, {122.0f, 14.0f}, {ROUND_BUTTON, ROUND_BUTTON});
    parts.AdSlot = AddSlot("Ad Slot", t, {0.5f, 0.0f}, {0.0f, 14.0f}, {ROUND_BUTTON, ROUND_BUTTON});
    parts.PiggyObject = AddSlot("Piggy", t, {1.0f, 0.0f}, {-122.0f, 14.0f}, {ROUND_BUTTON, ROUND_BUTTON});

    // Starts with the look for a town. Both sprites go into the parts below, so the bar can change
    // the picture and the caption when the world map opens.
    const RoundButton map = AddRoundButton("Map", t, {1.0f, 0.0f}, {-16.0f, 14.0f}, ROUND_BUTTON,
                                           "Art/Hud/Map", GuiActionBar::MAP_CAPTION_IN_TOWN);
    parts.Map = map.Button;
    parts.MapIcon = map.Icon;
    parts.MapText = map.Caption;
    parts.MapLocked =
        &Icon("Locked", map.Rect->GetTransform(), "Art/Icons/Lock", {1.0f, 1.0f}, {-4.0f, -4.0f}, 40.0f)
             ->GetGameObject();
    parts.MapNotify =
        &Icon("Marker", map.Rect->GetTransform(), "Art/Hud/Marker", {0.0f, 1.0f}, {10.0f, -8.0f}, 32.0f)
             ->GetGameObject();
    // Agrees with the bar's m_MapNotificationActive, which starts as false.
    parts.MapNotify->SetActive(false);
    parts.IconForMap = "Art/Hud/Map";
    parts.IconForPort = "Art/Hud/Port";

    parts.Feedback = AddRoundButton("Feedback", t, {1.0f, 0.0f}, {-16.0f, ACTION_BAR_HEIGHT + 8.0f}, 60.0f,
                                    "Art/Hud/Feedback", 0)
                         .Button;

    const RoundButton up = AddRoundButton("Scroll Up", t, {1.0f, 0.0f}, {-14.0f, ACTION_BAR_HEIGHT + 82.0f},
                                          72.0f, "Art/Hud/ScrollUp", 0);
    parts.ScrollUp = up.Button;
    parts.ScrollUpImage = up.Icon;
    // Shares the arrow's centre and is about its size, 44 against 72 * 0.6 = 43.2, so the two
    // cover each other. Both are handed over, and this one starts hidden.
    parts.ScrollUpNotification = Icon("Low Production", up.Rect->GetTransform(), "Art/Hud/LowProduction",
                                      {0.5f, 0.5f}, {0.0f, 2.0f}, 44.0f);
    parts.ScrollUpNotification->GetGameObject().SetActive(false);
    // Drawn where the off-screen dock indicator stands, whose place it takes.
    const RoundButton down =
        AddRoundButton("Scroll Down", t, {0.5f, 0.0f}, {0.0f, INDICATOR_Y}, 76.0f, "Art/Hud/ScrollDown", 0);
    // Moving the pivot to the middle makes the 76 button concentric with the 84 indicator; hung by
    // the bottom edge it would sit 38 higher.
    down.Rect->SetPivot({0.5f, 0.5f});
    down.Rect->SetAnchoredPosition({0.0f, INDICATOR_Y});
    parts.ScrollDown = down.Button;
    parts.ScrollNotification = notification;

    bar->SetParts(std::move(parts));
    return bar;
}

GuiGameMain::HudParts GuiHudBuilders::BuildHud(GuiGameMain& main)
{
    Engine::Transform& canvas = main.GetTransform();
    GuiGameMain::HudParts hud;
    // Below the screens and their fade: the HUD is the canvas' first child, in a safe area.
    Engine::RectTransform* root = GuiWidgets::AddRect("HUD", canvas, GuiLayout::Fill());
    root->GetGameObject().AddComponent<GuiSafeArea>();
    root->GetTransform().SetAsFirstSibling();
    Engine::Transform& t = root->GetTransform();

    // The notification comes before the action bar, which takes its pointer.
    hud.StatusBar = BuildStatusBar(t);
    hud.BoosterBar = BuildBoosterBar(t);
    hud.ScrollNotification = BuildScrollNotification(t);
    hud.ActionBar = BuildActionBar(t, hud.ScrollNotification);
    GuiStatusBar::Parts statusParts = hud.StatusBar->GetParts();
    statusParts.Canvas = main.Canvas();
    hud.StatusBar->SetParts(std::move(statusParts));
    // SetParts replaces the whole struct, so a copy of the current parts is changed and set back;
    // a fresh Parts would lose the pointers to the buttons.
    GuiActionBar::Parts actionParts = hud.ActionBar->GetParts();
    actionParts.Canvas = main.Canvas();
    // The special ad slot at the right edge below the status bar takes the place the action bar
    // keeps for it (the bar shows it once it is unlocked); the HUD registry drives it.
    GuiAdSlot* adSlot = GuiAdsBuilders::BuildAdSlot(
        t, GuiLayout::At({1.0f, 1.0f}, {-14.0f, -110.0f},
                         {GuiAdsBuilders::SLOT_WIDTH, GuiAdsBuilders::SLOT_HEIGHT}));
    // Removes the placeholder, which would otherwise stay in the bar as an empty rectangle that
    // nothing points to. The bar itself keeps the old pointer until SetParts below, so it must not
    // be updated in between.
    if (actionParts.AdSlot != nullptr)
        Engine::Object::Destroy(actionParts.AdSlot);
    actionParts.AdSlot = &adSlot->GetGameObject();
    hud.ActionBar->SetParts(std::move(actionParts));

    // Two bare markers without graphics, of which only the transforms are handed on: one at the
    // top centre 200 down, the other near the left end at the height of the status bar.
    hud.NotificationPos1 =
        &Place("Notification Pos 1", t, {0.5f, 1.0f}, {0.0f, -200.0f}, {10.0f, 10.0f})->GetTransform();
    hud.NotificationPos2 =
        &Place("Notification Pos 2", t, {0.0f, 1.0f}, {190.0f, -32.0f}, {10.0f, 10.0f})->GetTransform();
    hud.MiniGameBattle = AddSlot("Mini Game Battle", t, {0.5f, 0.5f}, {}, {540.0f, 960.0f});
    hud.MiniGameRace = AddSlot("Mini Game Race", t, {0.5f, 0.5f}, {}, {540.0f, 960.0f});
    hud.MiniGameBattle->SetActive(false);
    hud.MiniGameRace->SetActive(false);

    // The shop's darker background, right above the usual fade.
    Engine::RectTransform* shopFade = GuiWidgets::AddRect("Screen Fade Shop", canvas, GuiLayout::Fill());
    GuiWidgets::AddImage(*shopFade, {}, GuiStyle::Hex(0x24324a, 0.85f));
    // The new fade is the canvas' last child, so moving it leaves the usual fade's index as it is:
    // with that at 3, this one goes to 4 and the later siblings move up by one. Without a usual
    // fade it stays last.
    if (Engine::GameObject* fade = main.ScreenFade())
        shopFade->GetTransform().SetSiblingIndex(fade->GetTransform().GetSiblingIndex() + 1);
    shopFade->GetGameObject().SetActive(false);
    hud.ScreenFadeShop = &shopFade->GetGameObject();
    hud.Root = &root->GetGameObject();
    // The HUD is handed over switched off, and whoever shows it activates Root. The shop fade
    // hangs from the canvas instead, so Root does not affect it and it needs its own switch.
    hud.Root->SetActive(false);
    return hud;
}

} // namespace Ostrel::Game
