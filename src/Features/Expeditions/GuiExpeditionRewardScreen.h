#pragma once

#include "Features/Expeditions/ExpeditionPicks.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
class AudioSource;
class GameObject;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GeneralReward;
class GuiButtonAds;
class GuiExpeditionReward;
class I_Expedition;
class IExpeditionScreensHost;

// The reward grid of a finished expedition: one card per generated reward, the default card
// already turned. The player turns over as many as the expedition allows, may watch an ad for more,
// and claims: the end sequence plays on every card (unpicked ones turn and fade, multiplier cards
// multiply the picked amounts in turn, currency flies to the HUD), then the expedition ends, which
// grants the picks. The back key does not close it.
class GuiExpeditionRewardScreen final : public GuiScreen
{
public:
    static constexpr float END_DELAY = 0.25f;
    // The claim button's place right of the ad button (centred when alone).
    static constexpr float CLAIM_BESIDE_AD_X = 110.0f;

    struct Parts
    {
        Shared::LocalizedText* TownName = nullptr;
        Engine::GameObject* InfoGroup = nullptr;
        Shared::LocalizedText* RemainingText = nullptr;
        GuiButtonAds* AdButton = nullptr;
        Shared::LocalizedText* AdText = nullptr;
        GuiButton* ClaimButton = nullptr;
        Engine::AudioSource* MultiplySound = nullptr;
        // One per grid cell, in grid order.
        std::vector<GuiExpeditionReward*> Cards;
    };

    GuiExpeditionRewardScreen() = default;
    explicit GuiExpeditionRewardScreen(Parts parts) : m_Parts(std::move(parts)) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetHost(IExpeditionScreensHost* host) { m_Host = host; }
    void SetData(I_Expedition& expedition);

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnClosed() override;

    const ExpeditionPicks& Picks() const { return m_Picks; }
    const ExpeditionEndSequence* Sequence() const { return m_SyncObject.get(); }
    int32_t CoinsCount() const { return m_CoinsCount; }
    bool Claiming() const { return m_Claiming; }

    // The buttons' actions.
    void OnPick(int32_t index);
    void OnAd();
    void OnClaim();

private:
    void ShowButtons();
    void ShowClaim(bool shown, bool besideAd);
    void LockCards(bool locked);
    void Count(const GeneralReward* reward, int32_t index);
    Engine::Routine ClaimSequence();

    Parts m_Parts;
    IExpeditionScreensHost* m_Host = nullptr;
    I_Expedition* m_Expedition = nullptr;
    ExpeditionPicks m_Picks;
    std::unique_ptr<ExpeditionEndSequence> m_SyncObject;
    int32_t m_CoinsCount = 0;
    int32_t m_PickCount = 0;
    bool m_Claiming = false;
    int32_t m_AdHandle = 0;
    int32_t m_ClaimHandle = 0;
    // The liveness token of the ad's answer.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
