#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

namespace Engine
{
class Button;
}

namespace Ostrel::Game
{

// Asks whether to leave the game (the back key with no screen that closes on it): OK closes it and
// quits the game as the root says (its screens' host's Quit), cancel closes it.
class GuiExitGamePopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* Ok = nullptr;
        Engine::Button* Cancel = nullptr;
    };

    GuiExitGamePopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    ClickBinding m_OnOk;
    ClickBinding m_OnCancel;
};

} // namespace Ostrel::Game
