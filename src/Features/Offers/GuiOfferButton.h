#pragma once

#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Component.h"

#include <cstdint>
#include <functional>

namespace Engine
{
class Image;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// One button of the HUD's offer column: a product's icon with its icon text or the countdown of
// its offer's run. A tap calls back with the button's slot; a countdown that runs out asks the
// column for an earlier refresh, once. The button sits on the same object, so the listener goes
// with it.
class GuiOfferButton final : public Engine::Component
{
public:
    struct Parts
    {
        GuiButton* Button = nullptr;
        Engine::Image* Icon = nullptr;
        Shared::LocalizedText* Text = nullptr;
    };

    explicit GuiOfferButton(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void Init(int32_t index, std::function<void(int32_t)> callback, std::function<void()> countdownOver);
    void Show(const Sprite& icon, int32_t textID);
    void Show(const Sprite& icon, double remainingTime);
    void Hide();
    // Counts the countdown down by the frame time.
    void Tick(float deltaTime);

    int32_t Index() const { return m_Index; }
    double RemainingTime() const { return m_RemainingTime; }

private:
    void ShowCountdown();

    Parts m_Parts;
    int32_t m_Index = -1;
    int32_t m_Listener = 0;
    std::function<void(int32_t)> m_Callback;
    std::function<void()> m_CountdownOver;
    double m_RemainingTime = -1.0;
};

} // namespace Ostrel::Game
