/*
 * Builds the widget trees of the three option popups in code. Each builder makes a popup frame,
 * adds the controls to its panel while collecting their pointers in a Parts record, and ends in
 * MakePopup, which creates the screen component from that record. Texts built with id 0 have no
 * fixed content and are filled at run time. Positions are plain numbers measured from a panel
 * edge, so moving one row means checking its neighbours and the panel height.
 */
#include "Features/Options/OptionsBuilders.h"

#include "Features/Options/GuiChangeNamePopup.h"
#include "Features/Options/GuiLanguagePopup.h"
#include "Features/Options/GuiOptionsPopup.h"
#include "Features/Options/OptionsRules.h"
#include "Features/Options/OptionsTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/GuiToggle.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/InputField.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Toggle.h"

namespace Ostrel::Game
{
namespace
{
using Engine::TextAnchor;
using Engine::Vector2;

// A centred row leaves (480 - 400) / 2 = 40 units free at each side of the panel.
constexpr float PANEL_WIDTH = 480.0f;
constexpr float ROW_WIDTH = 400.0f;

// Comes last in a builder because the screen takes its parts through the constructor:
// GuiOptionsPopup copies them there, so a pointer stored in the local record afterwards would not
// reach it.
template <class Screen, class Parts>
Screen* MakePopup(const GuiPopupFrame& frame, const Parts& parts)
{
    auto* popup = frame.Root->AddComponent<Screen>(parts);
    popup->SetFrame(frame.Group);
    return popup;
}

// A row of the panel, its top y below the panel's top edge.
Engine::RectTransform* Row(Engine::Transform& panel, std::string name, float y, float height)
{
    return GuiWidgets::AddRect(std::move(name), panel,
                               GuiLayout::At({0.5f, 1.0f}, {0.0f, -y}, {ROW_WIDTH, height}));
}

// The switch is two pictures on top of each other: the off art stays drawn on the toggle's own
// rect, and the on art fills the same rect as the check graphic, covering it while the toggle is
// on. Without a group the toggle switches independently of others.
GuiToggle* AddToggle(Engine::Transform& parent, const GuiLayout& layout, std::string_view offArt,
                     std::string_view onArt, Engine::ToggleGroup* group = nullptr,
                     std::string name = "Toggle")
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, layout);
    GuiWidgets::AddImage(*rect, offArt);
    Engine::RectTransform* check = GuiWidgets::AddRect("Check", rect->GetTransform(), GuiLayout::Fill());
    Engine::Image* checkImage = GuiWidgets::AddImage(*check, onArt);
    // The check picture stays out of hit testing, so the pointer meets the picture on the toggle's
    // own rect below it.
    checkImage->SetRaycastTarget(false);
    auto* toggle = rect->GetGameObject().AddComponent<GuiToggle>("Audio/Click");
    toggle->SetCheckGraphic(checkImage);
    toggle->SetToggleTransition(Engine::Toggle::ToggleTransition::None);
    if (group != nullptr)
        toggle->SetGroup(group);
    return toggle;
}

// A switch row: its label at the left, the state text and the switch at the right.
struct SwitchRow
{
    GuiToggle* Toggle = nullptr;
    Shared::LocalizedText* State = nullptr;
};

// Across the 400 units of the row the label takes 0 to 220, the state text 228 to 304 (its right
// edge 96 in from the row's) and the switch 312 to 400. That leaves gaps of 8, so widening one of
// them means narrowing another.
SwitchRow AddSwitchRow(Engine::Transform& panel, std::string name, float y, int32_t labelId)
{
    Engine::RectTransform* row = Row(panel, std::move(name), y, 56.0f);
    Engine::Transform& at = row->GetTransform();
    Shared::LocalizedText* label =
        GuiWidgets::AddLabel("Label", at, GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {220.0f, 52.0f}), labelId,
                             23.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    // A long translation shrinks from 23 down to 15 to stay within the label's box.
    label->SetBestFit(true, 15.0f, 23.0f);
    SwitchRow made;
    // Id 0 and the green are only starting values: GuiOptionsPopup::ShowSwitch sets both the text
    // and the colour when the popup opens.
    made.State =
        GuiWidgets::AddLabel("State", at, GuiLayout::At({1.0f, 0.5f}, {-96.0f, 0.0f}, {76.0f, 40.0f}), 0,
                             22.0f, GuiStyle::Grass, TextAnchor::MiddleRight);
    made.Toggle = AddToggle(at, GuiLayout::At({1.0f, 0.5f}, {0.0f, 0.0f}, {88.0f, 48.0f}),
                            "Art/Gui/SwitchOff", "Art/Gui/SwitchOn");
    return made;
}

// These buttons have no caption and share one picture, so the object name is all that tells them
// apart in the tree.
Engine::Button* AddLinkButton(Engine::Transform& parent, std::string name, const GuiLayout& layout)
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, layout);
    GuiWidgets::AddImage(*rect, "Art/Gui/Link");
    auto* button = rect->GetGameObject().AddComponent<GuiButton>();
    return button;
}

// Here y counts up from the panel's bottom edge, unlike in Row. Id 0 leaves the content to
// GuiOptionsPopup::UpdateTexts, which writes a formatted string.
Shared::LocalizedText* AddSmallText(Engine::Transform& panel, std::string name, float y)
{
    return GuiWidgets::AddLabel(std::move(name), panel,
                                GuiLayout::At({0.5f, 0.0f}, {0.0f, y}, {ROW_WIDTH, 26.0f}), 0, 18.0f,
                                GuiStyle::Ink, TextAnchor::MiddleCenter, false);
}
} // namespace

// Measured from the top of the 600-unit panel, the switch rows take 100 to 156 and 170 to 226, the
// language row 240 to 300, the page buttons 330 to 388 and the social buttons 410 to 470. The two
// small texts stand on the bottom edge at 60 and 30, which is 514 to 540 and 544 to 570 from the
// top.
GuiOptionsPopup* OptionsBuilders::BuildOptionsPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiOptionsPopup", {PANEL_WIDTH, 600.0f}, OptionsTextIds::OptionsCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    GuiOptionsPopup::Parts parts;
    parts.Close = GuiWidgets::AddCloseButton(panel).button;
    const SwitchRow gem = AddSwitchRow(panel, "Gem Confirm", 100.0f, OptionsTextIds::GemConfirm);
    parts.GemToggle = gem.Toggle;
    parts.GemText = gem.State;
    const SwitchRow battery = AddSwitchRow(panel, "Low Battery", 170.0f, OptionsTextIds::LowBattery);
    parts.LowBatteryToggle = battery.Toggle;
    parts.LowBatteryText = battery.State;

    Engine::RectTransform* language = Row(panel, "Language Row", 240.0f, 60.0f);
    GuiWidgets::AddLabel("Label", language->GetTransform(),
                         GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {180.0f, 52.0f}), OptionsTextIds::Language,
                         23.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    const GuiWidgets::Button languageButton = GuiWidgets::AddButton(
        "Language", language->GetTransform(), GuiLayout::At({1.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, 58.0f}),
        "Art/Gui/Button", 0, 24.0f);
    parts.Language = languageButton.button;
    // The language name is a text of its own inside the button, inset by 10 and 4 units, because
    // UpdateTexts changes its id with the language.
    parts.LanguageText =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", languageButton.rect->GetTransform(),
                                                 GuiLayout::Fill(10.0f, 4.0f, 10.0f, 4.0f)),
                            0, {}, 24.0f, GuiStyle::Cream);
    parts.LanguageText->SetOutline(2.0f, GuiStyle::Ink);

    const float linksY = 330.0f;
    const std::pair<GuiOptionsPopup::Link, int32_t> pages[] = {
        {GuiOptionsPopup::Privacy, OptionsTextIds::Privacy}, {GuiOptionsPopup::Terms, OptionsTextIds::Terms}};
    for (const auto& [link, caption] : pages)
    {
        // Two buttons 196 wide centred at -102 and 102 leave a gap of 8 and together span -200 to
        // 200, the full row width.
        const float x = link == GuiOptionsPopup::Privacy ? -102.0f : 102.0f;
        const GuiWidgets::Button button =
            GuiWidgets::AddButton(link == GuiOptionsPopup::Privacy ? "Privacy" : "Terms", panel,
                                  GuiLayout::At({0.5f, 1.0f}, {x, -linksY}, {196.0f, 58.0f}),
                                  "Art/Gui/Button_Green", caption, 20.0f);
        button.caption->SetBestFit(true, 12.0f, 20.0f);
        // Stored under the enum value, not the loop position, since GuiOptionsPopup looks up the
        // address by that same index.
        parts.Links[link] = button.button;
    }
    // The names must keep the enum's order from Twitter on, because the loop stores each button at
    // Twitter + i: i = 2 is both "Instagram" here and GuiOptionsPopup::Instagram.
    const char* social[] = {"Twitter", "Facebook", "Instagram", "Youtube"};
    for (size_t i = 0; i < 4; ++i)
    {
        // Steps of 74 from -111 give -111, -37, 37 and 111, so the four 60-unit buttons are
        // centred with gaps of 14.
        const float x = -111.0f + 74.0f * static_cast<float>(i);
        parts.Links[GuiOptionsPopup::Twitter + i] = AddLinkButton(
            panel, social[i], GuiLayout::At({0.5f, 1.0f}, {x, -(linksY + 80.0f)}, {60.0f, 60.0f}));
    }
    parts.AppVersion = AddSmallText(panel, "App Version", 60.0f);
    parts.UserID = AddSmallText(panel, "User ID", 30.0f);
    return MakePopup<GuiOptionsPopup>(frame, parts);
}

GuiLanguagePopup* OptionsBuilders::BuildLanguagePopup(Engine::Transform& parent)
{
    const auto languages = OptionsRules::ShippedLanguages();
    // The panel grows by one 76-unit step per language: two languages give 170 + 152 = 322. The
    // list's insets of 40 and 110 leave 172 of that, enough for two rows that end at 76 + 64 =
    // 140.
    const float height = 170.0f + 76.0f * static_cast<float>(languages.size());
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiLanguagePopup", {PANEL_WIDTH, height}, OptionsTextIds::Language);
    Engine::Transform& panel = frame.Panel->GetTransform();
    GuiLanguagePopup::Parts parts;
    parts.Close = GuiWidgets::AddCloseButton(panel).button;
    Engine::RectTransform* list =
        GuiWidgets::AddRect("Toggles", panel, GuiLayout::Fill(30.0f, 40.0f, 30.0f, 110.0f));
    // The group has to exist before the loop, as every language toggle joins it.
    parts.Group = list->GetGameObject().AddComponent<Engine::ToggleGroup>(false);
    for (size_t i = 0; i < languages.size(); ++i)
    {
        // The object name is the key of the language: OptionsRules::LanguageOfName turns the same
        // spelling back into the enum value.
        const std::string name(OptionsRules::NameOf(languages[i]));
        // Rows are 64 high in steps of 76, so 12 units stay free between them.
        const GuiLayout layout =
            GuiLayout::At({0.5f, 1.0f}, {0.0f, -76.0f * static_cast<float>(i)}, {ROW_WIDTH, 64.0f});
        Engine::RectTransform* row = GuiWidgets::AddRect(name, list->GetTransform(), layout);
        GuiWidgets::AddImage(*row, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced);
        Engine::RectTransform* check = GuiWidgets::AddRect(
            "Check", row->GetTransform(), GuiLayout::At({0.0f, 0.5f}, {14.0f, 0.0f}, {44.0f, 44.0f}));
        GuiWidgets::AddImage(*check, "Art/Gui/Radio")->SetRaycastTarget(false);
        // The dot is the toggle's check graphic and sits inside the ring. Neither takes the
        // pointer, which leaves the card behind them to receive it, so the row can be clicked on
        // its radio mark as well.
        Engine::Image* dot = GuiWidgets::AddImage(
            *GuiWidgets::AddRect("Dot", check->GetTransform(), GuiLayout::Fill()), "Art/Gui/RadioDot");
        dot->SetRaycastTarget(false);
        GuiWidgets::AddLabel("Label", row->GetTransform(), GuiLayout::Fill(76.0f, 0.0f, 12.0f, 0.0f),
                             OptionsRules::LanguageTextId(languages[i]), 26.0f, GuiStyle::Ink,
                             TextAnchor::MiddleLeft);
        auto* toggle = row->GetGameObject().AddComponent<GuiToggle>("Audio/Click");
        toggle->SetCheckGraphic(dot);
        toggle->SetToggleTransition(Engine::Toggle::ToggleTransition::None);
        toggle->SetGroup(parts.Group);
    }
    return MakePopup<GuiLanguagePopup>(frame, parts);
}

// From the top of the 400-unit panel the label takes 100 to 136 and the input 146 to 216. The
// confirm button stands 40 above the bottom edge, which is 292 to 360.
GuiChangeNamePopup* OptionsBuilders::BuildChangeNamePopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiChangeNamePopup", {PANEL_WIDTH, 400.0f}, OptionsTextIds::ChangeNameCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    GuiChangeNamePopup::Parts parts;
    parts.Close = GuiWidgets::AddCloseButton(panel).button;
    GuiWidgets::AddLabel("Label", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -100.0f}, {ROW_WIDTH, 36.0f}),
                         OptionsTextIds::NameLabel, 23.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    Engine::RectTransform* fieldRect = Row(panel, "Input", 146.0f, 70.0f);
    GuiWidgets::AddImage(*fieldRect, "Art/Gui/Field", Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* field = fieldRect->GetGameObject().AddComponent<Engine::InputField>();
    // The text starts empty with id 0, since its content is what the field shows and not a
    // localised string. The insets of 18 and 8 keep it off the field's border.
    Shared::LocalizedText* text = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Text", fieldRect->GetTransform(), GuiLayout::Fill(18.0f, 8.0f, 18.0f, 8.0f)), 0,
        {}, 28.0f, GuiStyle::Ink, TextAnchor::MiddleCenter);
    field->SetTextComponent(text);
    parts.Field = field;
    const GuiWidgets::Button confirm =
        GuiWidgets::AddButton("Confirm", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 40.0f}, {220.0f, 68.0f}),
                              "Art/Gui/Button_Green", OptionsTextIds::Confirm, 26.0f);
    // A name out of bounds greys the button out.
    confirm.button->SetTargetGraphic(confirm.image);
    parts.Confirm = confirm.button;
    return MakePopup<GuiChangeNamePopup>(frame, parts);
}

} // namespace Ostrel::Game
