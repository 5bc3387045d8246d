#include "Port/PortHost.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Life/ChestVisual.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "engine/Core/GameObject.h"

#include <string>
#include <utility>

namespace Ostrel::Game
{

IPortHost::IPortHost() = default;
IPortHost::~IPortHost() = default;

DataWorld& IPortHost::World()
{
    if (!m_OwnWorld)
        m_OwnWorld = std::make_unique<DataWorld>();
    return *m_OwnWorld;
}

IRewardService::RewardList IPortHost::ChestRewards(const IChest& chest, ::SimPort& port)
{
    IRewardService::RewardList rewards;
    for (const GeneralRewardDefinition& definition : chest.Settings().Rewards)
    {
        // Production coins are sized on this town's income now.
        std::unique_ptr<GeneralReward> reward = RewardService::Current().Create(definition, &port);
        if (reward != nullptr)
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

bool IPortHost::OpenChest(ChestVisual& chest, ::SimPort& port)
{
    if (chest.Chest == nullptr)
        return false;
    // The chest's rewards on the reward screen; its claim claims the chest. The screen keeps the
    // collection (and so the rewards it shows) alive through its claim callback.
    auto collection = std::make_shared<UserRewards::Collection>();
    collection->ID = "Chest." + std::to_string(chest.Chest->ID());
    collection->Rewards = ChestRewards(*chest.Chest, port);
    Engine::WeakRef<ChestVisual> visual(&chest);
    const bool shown = OpenRewardScreen(*collection,
                                        [visual, collection]
                                        {
                                            // The model may have gone with its town meanwhile.
                                            ChestVisual* opened = visual.Get();
                                            if (opened != nullptr && opened->SimPort != nullptr)
                                                ClaimChest(*opened, *opened->SimPort);
                                        });
    return shown || ClaimChest(chest, port);
}

bool IPortHost::ClaimChest(ChestVisual& chest, ::SimPort& port)
{
    // Claimed once, and only while the town still has it (a chest its manager dropped is not read).
    if (!chest.IsReadyToOpen() || chest.Opened())
        return false;
    port.ClaimChest(*chest.Chest,
                    [](const Currency& reward) { GameServices::User()->AddCurrency(reward, CHEST_SOURCE); });
    chest.Finish();
    return true;
}

bool IPortHost::OpenShipChoice(::SimDock& dock, DockVisual& visual)
{
    GuiGameMain* gui = GuiGameMain::Instance();
    if (gui == nullptr)
        return false;
    // The dock visual offers the ship screens its ship once it speaks their interface.
    auto* shipVisual = dynamic_cast<IDockShipVisual*>(&visual);
    return GuiUnlockDockScreenNew::Show(*gui, dock, shipVisual, false, true) != nullptr;
}

bool IPortHost::AnyNotification(const DockVisual& visual)
{
    IUnitNotifications* checker = visual.Notifications();
    return checker != nullptr && checker->AnyNotification();
}

bool IPortHost::BetterArtifactsAvailable(const DockVisual& visual)
{
    IUnitNotifications* checker = visual.Notifications();
    return checker != nullptr && checker->BetterArtifactsAvailable();
}

IDockHints& IPortHost::Hints()
{
    return m_NoHints;
}

IPortHost& IPortHost::Of(const Engine::Component& component)
{
    for (const Engine::GameObject* object = &component.GetGameObject(); object != nullptr;)
    {
        const PortHostLink* link = object->GetComponentInParent<PortHostLink>();
        if (link == nullptr)
            break;
        if (std::shared_ptr<IPortHost> host = link->Host())
            return *host;
        const Engine::Transform* parent = link->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return None();
}

IPortHost& IPortHost::None()
{
    static IPortHost none;
    return none;
}

void PortHostLink::Attach(Engine::GameObject& object, std::weak_ptr<IPortHost> host)
{
    PortHostLink* link = object.GetComponent<PortHostLink>();
    if (link == nullptr)
        link = object.AddComponent<PortHostLink>();
    link->SetHost(std::move(host));
}

} // namespace Ostrel::Game
