#pragma once

#include "Plugins/RateMe/RateMe.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/RoutineScheduler.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class UserData;

// The question of the rate-me flow: yes leads to the reward popup (or, once the reward is paid,
// straight to the store), no to the "no" popup, close just closes (the question comes again at
// the next trigger). Once the flow is finished it never opens again.
class GuiRateMePopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* ButtonClose = nullptr;
        Engine::Button* ButtonYes = nullptr;
        Engine::Button* ButtonNo = nullptr;
    };

    GuiRateMePopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // False while no player is loaded or the flow is finished; otherwise opens the question over
    // the current screen (hiding it) and answers true.
    static bool Show();

    void OnInitialize() override;

    void OnYes();
    void OnNo();

private:
    Parts m_Parts;
};

// The "no" popup: the feedback screen, or the store after all.
class GuiRateMeNoPopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* ButtonClose = nullptr;
        Engine::Button* ButtonClose2 = nullptr;
        Engine::Button* ButtonFeedback = nullptr;
        Engine::Button* ButtonReview = nullptr;
    };

    GuiRateMeNoPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void OnInitialize() override;

    void OnFeedback();
    void OnReview();

private:
    Parts m_Parts;
};

// The "yes" popup: a one-time reward first (its icons fly to the counter, the reward is paid half
// a second later), then thanks with the way to the store. The back key closes it only while the
// thanks are shown.
class GuiRateMeYesPopup : public GuiScreen
{
public:
    struct Parts
    {
        Engine::GameObject* Group01 = nullptr;
        Engine::Button* ButtonClaim = nullptr;
        Shared::LocalizedText* RewardLabel = nullptr;
        Engine::Image* RewardIcon = nullptr;
        Engine::GameObject* Group02 = nullptr;
        Engine::Button* ButtonReview = nullptr;
        Engine::Button* ButtonClose = nullptr;
        Engine::Button* ButtonClose2 = nullptr;
    };

    GuiRateMeYesPopup() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    float GroupSwitchDelay() const { return m_GroupSwitchDelay; }
    void SetGroupSwitchDelay(float delay) { m_GroupSwitchDelay = delay; }

    bool IsClosedByBackButton() const override;
    void OnInitialize() override;
    void OnPreopen() override;

    void OnClaim();
    void OnReview();
    bool ThanksShown() const;

private:
    void ShowThanks();

    Parts m_Parts;
    float m_GroupSwitchDelay = RateMeFlow::GROUP_SWITCH_DELAY;
    Engine::RoutineHandle m_Claim;
};

} // namespace Ostrel::Game
