#pragma once

#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"

#include <functional>

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

// The special ad slot's offer of a bird or a sea animal for watching an ad: OK runs the ad callback
// and closes, close only closes.
class GuiUnlockAnimalPopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* Ok = nullptr;
        Engine::Button* CloseButton = nullptr;
        Engine::GameObject* BirdSection = nullptr;
        Engine::GameObject* DolphinSection = nullptr;
    };

    GuiUnlockAnimalPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The bird's section when isBird, else the dolphin's; onAds runs on OK.
    void SetData(bool isBird, std::function<void()> onAds);

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    std::function<void()> m_OnAds;
    ClickBinding m_OnOk;
    ClickBinding m_OnClose;
};

} // namespace Ostrel::Game
