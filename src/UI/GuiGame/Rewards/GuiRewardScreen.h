#pragma once

#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "User/RewardService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GeneralReward;
class GuiButton;
class GuiItemReward;

// A list of rewards with a description and a claim button (the world map shows rewards granted
// from outside the game with it). The screen shows the rewards, it does not own them: the caller
// keeps them alive while the screen is open, most simply by capturing them in the claim callback,
// which the screen keeps until it closes. Claiming runs the callback once and closes the screen;
// closing it otherwise does not run it.
class GuiRewardScreen : public GuiScreen
{
public:
    static constexpr int32_t DEFAULT_REWARD_DESC = GuiRewardTextIds::DefaultRewardDescription;

    using RewardList = std::vector<const GeneralReward*>;

    struct Parts
    {
        GuiButton* Close = nullptr;
        GuiButton* Claim = nullptr;
        Engine::Scrollbar* ScrollBar = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        Shared::LocalizedText* Description = nullptr;
        GuiItemReward* ItemTemplate = nullptr;
    };

    GuiRewardScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // Opens the screen on the main GUI over the hidden screen below and gives it its data; null
    // (and nothing set) when the main GUI does not open it.
    static GuiRewardScreen* Open(std::span<const GeneralReward* const> rewards, std::string_view description,
                                 std::function<void()> onClaim);
    static GuiRewardScreen* Open(const IRewardService::RewardList& rewards, std::string_view description,
                                 std::function<void()> onClaim);

    // An empty description shows the default one; the list shows one entry per reward.
    void SetData(std::span<const GeneralReward* const> rewards, std::string_view description,
                 std::function<void()> onClaim);
    void SetData(const IRewardService::RewardList& rewards, std::string_view description,
                 std::function<void()> onClaim);
    // Runs the stored callback (once), then closes the screen.
    void OnClaim();

    GuiScrollViewHandler<const GeneralReward*>* ScrollHandler() const { return m_ScrollHandler.get(); }

    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;

private:
    static RewardList Pointers(const IRewardService::RewardList& rewards);

    Parts m_Parts;
    std::unique_ptr<GuiScrollViewHandler<const GeneralReward*>> m_ScrollHandler;
    std::function<void()> m_ClaimCallback;
    RewardList m_Rewards;
    int32_t m_CloseHandle = 0;
    int32_t m_ClaimHandle = 0;
};

} // namespace Ostrel::Game
