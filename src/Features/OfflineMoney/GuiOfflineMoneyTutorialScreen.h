#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>

namespace Ostrel::Game
{

class GuiButton;

// The one-button explanation of the offline earnings that the tutorial's offline step opens.
// Closing it marks the offline money as presented and asks for the notification permission.
class GuiOfflineMoneyTutorialScreen final : public GuiScreen
{
public:
    GuiOfflineMoneyTutorialScreen() = default;
    explicit GuiOfflineMoneyTutorialScreen(GuiButton* okButton) : m_OkButton(okButton) {}
    GuiButton* OkButton() const { return m_OkButton; }

    void OnPreopen() override;
    void OnClosed() override;

private:
    GuiButton* m_OkButton = nullptr;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
