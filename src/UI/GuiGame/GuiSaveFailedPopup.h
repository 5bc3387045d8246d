#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "User/Save/ISaveFailureHost.h"

#include <string>
#include <string_view>

namespace Engine
{
class Button;
}

namespace Ostrel::Game
{

// The player's notice that the game cannot write its save: a caption, a text with the reason and
// what the game does about it (it keeps trying; nothing is lost once the data folder can be
// written again), and OK.
class GuiSaveFailedPopup : public GuiScreen
{
public:
    static constexpr int32_t CAPTION_TEXT_ID = 20109070;
    // "{0}" is the reason.
    static constexpr int32_t BODY_TEXT_ID = 20109071;

    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* Text = nullptr;
        Engine::Button* Ok = nullptr;
    };

    GuiSaveFailedPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void SetReason(std::string_view reason);

    void OnPreopen() override;
    void OnClosed() override;

    // Opens it over everything in the main scene's screen manager, with the reason; false when
    // there is no such manager (yet) or it has no such popup.
    static bool Show(std::string_view reason);

private:
    Parts m_Parts;
    ClickBinding m_OnOk;
};

// Tells the player once each time the save stops being written: the popup opens at the first
// failed save pass it can be shown for (one before the screens exist waits for the next try), and
// again only after a save has been written in between.
class GuiSaveFailureNotice final : public ISaveFailureHost
{
public:
    void SaveFailed(std::string_view reason) override;
    void SaveWritten() override { m_Shown = false; }

    bool Shown() const { return m_Shown; }

private:
    bool m_Shown = false;
};

} // namespace Ostrel::Game
