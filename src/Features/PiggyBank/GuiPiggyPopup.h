#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>

namespace Ostrel::Game
{

class GuiButton;

// Explains the piggy bank before it is full; OK and the close button close it.
class GuiPiggyPopup final : public GuiScreen
{
public:
    GuiPiggyPopup() = default;
    GuiPiggyPopup(GuiButton* ok, GuiButton* close) : m_Buttons{ok, close} {}

    void OnPreopen() override;
    void OnClosed() override;

private:
    GuiButton* m_Buttons[2] = {};
    int32_t m_Handles[2] = {};
};

} // namespace Ostrel::Game
