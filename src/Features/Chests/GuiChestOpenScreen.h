#pragma once

#include "Features/Chests/ChestOpenSteps.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SimPort;

namespace Engine
{
class Animation;
class Animator;
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class ChestVisual;
class GuiButton;
class GuiButtonAds;
class GuiItemReward;
class IChest;

// One chest being opened: its model, the open button, the reveal of up to three reward panels, the
// doubling of the contents by a rewarded ad or by gems (kinds the generic settings' PortChests
// list, once golden chests are unlocked, and never a free chest), and the claim through the town's
// chest manager with its flyovers. Opened for a chest waiting in the port (by the chest buttons,
// with its model there) or for a reward chest made in the first town (Open). The claim runs once;
// a refused ad or a declined payment leaves the contents and the claim buttons as they were. The
// back key does not close it. Main thread only.
class GuiChestOpenScreen final : public GuiScreen, private ChestOpenSteps::IView
{
public:
    static constexpr int32_t PANELS = 3;
    // Seconds from the claim to the close, and between the steps of a doubling's display.
    static constexpr float CLOSE_DELAY = 0.4f;
    static constexpr float CHANGE_DELAY = 0.5f;
    static constexpr int32_t SOFT_FLYOVERS = 10;
    static constexpr Engine::Vector2 FLYOVER_SPREAD{50.0f, 20.0f};
    static constexpr float FLYOVER_DELAY = 0.04f;
    // The model's states and its opening flag.
    static constexpr std::string_view STATE_IDLE = "Chest_Idle";
    static constexpr std::string_view STATE_OPEN = "Chest_Open";
    static constexpr std::string_view PARAM_OPEN = "Open";

    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        // Free, basic, epic, legendary.
        std::array<Engine::GameObject*, 4> Headers{};
        Engine::Transform* ChestRoot = nullptr;
        Engine::Animation* RewardAnimation = nullptr;
        // The reveal clips' names, one per reward count from 1.
        std::vector<std::string> OpenChestClips;
        float RewardAnimationSpeed = 1.0f;
        Engine::GameObject* RewardGroup = nullptr;
        std::array<GuiItemReward*, PANELS> Items{};
        GuiButton* OpenButton = nullptr;
        GuiButton* OkButton = nullptr;
        GuiButton* OkNoAdsButton = nullptr;
        GuiButtonAds* AdsButton = nullptr;
        GuiButton* PremiumButton = nullptr;
        Engine::GameObject* AdsNoAvailImage = nullptr;
        Shared::LocalizedText* AdsCaption = nullptr;
        Shared::LocalizedText* PremiumCaption = nullptr;
        Shared::LocalizedText* PremiumPrice = nullptr;
        Engine::Image* PremiumPriceIcon = nullptr;
    };

    // One of the screen's step routines: its timer, its stage and whether it runs.
    struct RoutineData
    {
        float Timer = 0.0f;
        int32_t Stage = 0;
        bool IsActive = false;
        void SetActive(bool active)
        {
            IsActive = active;
            Timer = 0.0f;
            Stage = 0;
        }
    };

    GuiChestOpenScreen() : m_Steps(*this) {}

    void SetParts(Parts parts) { m_Parts = std::move(parts); }
    const Parts& GetParts() const { return m_Parts; }

    // A reward chest of the kind made in port (the first town's: its coins follow that town's
    // income) and shown; claimCallback runs once, before the claim. False (and nothing shown) when
    // the kind is unknown, the town makes no chest or the screen cannot open.
    static bool Open(::SimPort& port, const Shared::SettingsID& chest, std::function<void()> claimCallback);
    // The chest of port to open; chestVisual is its model in the port (null for a reward chest).
    void SetData(::SimPort& port, IChest& chest, ChestVisual* chestVisual);

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

    // The buttons' actions.
    void OnOpen();
    void OnClaim();
    void OnAds();
    void OnPremium();

    ChestOpenSteps::State State() const { return m_Steps.Current(); }
    IChest* Chest() const { return m_Chest; }
    int32_t AdsMultiplier() const { return m_AdsMultiplier; }
    int32_t PremiumMultiplier() const { return m_PremiumMultiplier; }
    // The reward panels shown now.
    int32_t ShownPanels() const;
    // The reveal clip played last (-1: none).
    int32_t PlayedClip() const { return m_PlayedClip; }
    // The screen model of a chest kind's ChestVisualUi path (null when it has none).
    Engine::GameObject* Model(std::string_view path) const;

private:
    // What the opening drives.
    void StartOpening() override;
    bool ModelOpening() const override;
    void RevealRewards() override;
    bool RevealPlaying() const override;
    void Finish() override;

    bool OffersDoubling(int32_t multiplier) const;
    void ReadMultipliers();
    void ShowTexts();
    void ShowModel();
    void ShowReward(int32_t index, bool storeOrigValues);
    void ShowRewards(bool storeOrigValues);
    void StepClaiming(float deltaTime);
    void StepRewardChange(float deltaTime);
    void StepAdsCheck();
    void Doubled(int32_t multiplier);
    void ShowOkNoAds();
    void OnRewardClaimed(int32_t index, const Currency& currency) const;
    void Listen(GuiButton* button, int32_t& handle, void (GuiChestOpenScreen::*action)());
    void StopListening();

    Parts m_Parts;
    ChestOpenSteps m_Steps;
    ::SimPort* m_SimPort = nullptr;
    IChest* m_Chest = nullptr;
    Engine::WeakRef<ChestVisual> m_ChestSceneVisual;
    Engine::GameObject* m_ChestObject = nullptr;
    Engine::Animator* m_ChestAnimator = nullptr;
    // One model per chest kind's screen model, made at the initialisation.
    std::vector<std::pair<std::string, Engine::GameObject*>> m_Models;
    int32_t m_AdsMultiplier = 0;
    int32_t m_PremiumMultiplier = 0;
    Currency m_PremiumCost;
    std::function<void()> m_ClaimCallback;
    RoutineData m_Claiming;
    RoutineData m_ChangeRewards;
    RoutineData m_CheckAdsReady;
    bool m_Claimed = false;
    int32_t m_PlayedClip = -1;
    float m_Time = 0.0f;
    std::array<int32_t, 6> m_Handles{};
};

} // namespace Ostrel::Game
