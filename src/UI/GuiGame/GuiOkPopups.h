#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

namespace Ostrel::Game
{

class GuiButton;

// A popup that only informs: its OK button closes it.
class GuiOkPopup : public GuiScreen
{
public:
    void SetOkButton(GuiButton* button) { m_OkButton = button; }
    GuiButton* OkButton() const { return m_OkButton; }

    void OnPreopen() override;
    void OnClosed() override;

protected:
    GuiOkPopup() = default;

private:
    GuiButton* m_OkButton = nullptr;
    ClickBinding m_OnOk;
};

// The world map is still locked (the action bar's map button).
class GuiMapLockedPopup final : public GuiOkPopup
{
};

// A locked ship category was chosen (the ship choice and dock upgrade screens).
class GuiShipsLockedPopup final : public GuiOkPopup
{
};

// Changing ships has been unlocked; opening it marks the news as seen.
class GuiShipChangeUnlockedPopup final : public GuiOkPopup
{
public:
    void OnPreopen() override;
};

// Repainting ships has been unlocked; opening it marks the news as seen.
class GuiRepaintUnlockedPopup final : public GuiOkPopup
{
public:
    void OnPreopen() override;
};

} // namespace Ostrel::Game
