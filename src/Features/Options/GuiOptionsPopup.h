#pragma once

#include "Features/Options/OptionsBinding.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/GuiToggle.h"
#include "engine/Render/Color.h"

#include <array>
#include <functional>
#include <string>

namespace Engine
{
class Button;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// The device options: the gem-spend confirmation and low-battery switches (a toggle that is on
// means its option is off), the language (opening the language popup), the links to the game's
// pages, the version and the player's user id. Every change is saved at once. Closed by its button
// or the back key; every handler it connects on opening goes on closing.
class GuiOptionsPopup final : public GuiScreen
{
public:
    // The links' order in Parts::Links and in the settings' record.
    enum Link : size_t
    {
        Privacy,
        Terms,
        Twitter,
        Facebook,
        Instagram,
        Youtube,
        LINK_COUNT
    };

    struct Parts
    {
        Engine::Button* Close = nullptr;
        Engine::Button* Language = nullptr;
        Shared::LocalizedText* LanguageText = nullptr;
        GuiToggle* GemToggle = nullptr;
        Shared::LocalizedText* GemText = nullptr;
        GuiToggle* LowBatteryToggle = nullptr;
        Shared::LocalizedText* LowBatteryText = nullptr;
        std::array<Engine::Button*, LINK_COUNT> Links{};
        Shared::LocalizedText* AppVersion = nullptr;
        Shared::LocalizedText* UserID = nullptr;
    };

    GuiOptionsPopup() = default;
    explicit GuiOptionsPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    // The player's user id, read each time the texts are written.
    void SetUserID(std::function<std::string()> userID) { m_UserID = std::move(userID); }

    // The state texts' colours: green while the option is on, red while it is off.
    Engine::Color ColorOn = GuiStyle::Grass;
    Engine::Color ColorOff = GuiStyle::Red;

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnPreopen() override;
    void OnClosed() override;

    // The settings' link of a button ("" when the settings have none).
    static std::string LinkOf(Link link);
    // Opens a link through the platform's opener; an empty link opens nothing.
    static bool OpenLink(const std::string& url);

private:
    void UpdateTexts();
    void ShowSwitch(Shared::LocalizedText* text, bool on) const;
    void OnGemToggle(bool value);
    void OnLowBatteryToggle(bool value);

    Parts m_Parts;
    std::function<std::string()> m_UserID;
    ClickBinding m_OnClose;
    ClickBinding m_OnLanguage;
    std::array<ClickBinding, LINK_COUNT> m_OnLinks;
    ValueBinding<GuiToggle, bool> m_OnGem;
    ValueBinding<GuiToggle, bool> m_OnLowBattery;
    int32_t m_LanguageHandle = 0;
};

} // namespace Ostrel::Game
