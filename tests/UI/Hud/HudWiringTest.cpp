// The main GUI as the game builds it ties its parts together: the flying rewards land on the
// status bar's counters, the special ad slot sits in the HUD and gets its passes from the HUD
// registry, and the action bar's feedback button opens the feedback screen.
#include "HudFixture.h"

#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/GuiFlyover.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string_view>

namespace HudTests
{

using Ostrel::Game::GuiFlyover;
using Ostrel::Game::GuiFlyovers;

class HudWiringTest : public HudFixture
{
protected:
    // Where the template of a kind flies to (nullptr: it plays in place).
    Engine::Transform* TargetOf(GuiFlyovers::EType type) const
    {
        const std::string_view name = GuiFlyovers::TYPE_NAMES[size_t(type)];
        for (GuiFlyover* flyover :
             Main->Flyovers()->GetGameObject().GetComponentsInChildren<GuiFlyover>(true))
        {
            if (GuiFlyovers::TypeOfName(flyover->GetGameObject().Name()) == int32_t(type))
                return flyover->FlyToTargetSetup().TargetTransform.Get();
        }
        ADD_FAILURE() << "no template for " << name;
        return nullptr;
    }
    Engine::Transform* StatusBarPart(std::string_view path) const
    {
        return StatusBar().GetTransform().Find(path);
    }
};

TEST_F(HudWiringTest, RewardsFlyToTheStatusBarsCounters)
{
    StartHud();
    ASSERT_NE(StatusBarPart("Soft Cash/Icon"), nullptr);
    EXPECT_EQ(TargetOf(GuiFlyovers::EType::SoftCurrency), StatusBarPart("Soft Cash/Icon"));
    EXPECT_EQ(TargetOf(GuiFlyovers::EType::MultiSoftCurrency), StatusBarPart("Soft Cash/Icon"));
    EXPECT_EQ(TargetOf(GuiFlyovers::EType::HardCurrency), StatusBarPart("Hard Cash/Icon"));
    EXPECT_EQ(TargetOf(GuiFlyovers::EType::MultiCoalCurrency), StatusBarPart("Coal Cash/Icon"));
    EXPECT_EQ(TargetOf(GuiFlyovers::EType::UpgradeStar), StatusBarPart("Player Profile"));
}

TEST_F(HudWiringTest, TheSpecialAdSlotIsTheActionBarsSlotAndTheHudRegistryStartsIt)
{
    StartHud();
    Engine::GameObject* slotObject = ActionBar().GetParts().AdSlot;
    ASSERT_NE(slotObject, nullptr);
    auto* slot = slotObject->GetComponent<Ostrel::Game::GuiAdSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->Schedule(), nullptr) << "the slot got its game-start pass";
    // The slot only: the action bar's stand-in place is gone.
    Frame();
    EXPECT_EQ(ActionBar().GetTransform().Find("Ad Slot"), nullptr);
}

TEST_F(HudWiringTest, TheFeedbackButtonOpensTheFeedbackScreen)
{
    StartHud();
    Main->OpenFeedback();
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiFeedbackScreen*>(Main->Top()), nullptr);
}

} // namespace HudTests
