/*
 * Runs one offer button, which displays either an icon text or a countdown. Init sets the slot and
 * the callbacks, the two Show overloads choose the mode, and Tick drives the countdown. The
 * remaining time doubles as the mode: -1 means that no countdown runs.
 */
#include "Features/Offers/GuiOfferButton.h"

#include "UI/GuiGame/GuiButton.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiOfferButton::Init(int32_t index, std::function<void(int32_t)> callback,
                          std::function<void()> countdownOver)
{
    m_Index = index;
    m_Callback = std::move(callback);
    m_CountdownOver = std::move(countdownOver);
    // The listener is added once. It reads the callback and the index at the tap, so a repeated
    // Init takes effect without a second listener.
    if (m_Parts.Button != nullptr && m_Listener == 0)
        m_Listener = m_Parts.Button->AddListener(
            [this]
            {
                if (m_Callback)
                    m_Callback(m_Index);
            });
}

void GuiOfferButton::Show(const Sprite& icon, int32_t textID)
{
    if (m_Parts.Icon != nullptr)
        m_Parts.Icon->SetSpritePath(icon);
    // Ends an earlier countdown, so that Tick no longer overwrites the icon text.
    m_RemainingTime = -1.0;
    if (m_Parts.Text != nullptr)
    {
        m_Parts.Text->SetID(textID);
        m_Parts.Text->GetGameObject().SetActive(textID != 0);
    }
    GetGameObject().SetActive(true);
}

void GuiOfferButton::Show(const Sprite& icon, double remainingTime)
{
    if (m_Parts.Icon != nullptr)
        m_Parts.Icon->SetSpritePath(icon);
    m_RemainingTime = remainingTime;
    if (m_Parts.Text != nullptr)
    {
        m_Parts.Text->SetID(0);
        m_Parts.Text->GetGameObject().SetActive(true);
    }
    ShowCountdown();
    GetGameObject().SetActive(true);
}

void GuiOfferButton::Hide()
{
    m_RemainingTime = -1.0;
    GetGameObject().SetActive(false);
}

void GuiOfferButton::Tick(float deltaTime)
{
    // Once the time has reached zero, Tick stops here, which is why the callback fires a single
    // time per countdown. While the button itself is inactive, no time is taken off.
    if (m_RemainingTime <= 0.0 || !GetGameObject().ActiveSelf())
        return;
    m_RemainingTime -= double(deltaTime);
    if (m_RemainingTime <= 0.0)
    {
        // A frame of 0.016 s with 0.01 s left would give -0.006; the time is set to 0 before the
        // callback can read it.
        m_RemainingTime = 0.0;
        if (m_CountdownOver)
            m_CountdownOver();
    }
    ShowCountdown();
}

void GuiOfferButton::ShowCountdown()
{
    if (m_Parts.Text != nullptr)
        m_Parts.Text->SetText(
            Shared::DateTimeLocalization::ToTimeString(std::max(0.0, m_RemainingTime), true));
}

} // namespace Ostrel::Game
