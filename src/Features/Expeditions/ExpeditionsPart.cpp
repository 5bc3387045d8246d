/*
 * Ties the expedition manager to the phases of the game and acts as the host of the expedition
 * screens. GameSetUp creates the manager over the user's world data, TownsBuilt hands it one
 * adapter for each usable town, and GameInit registers the slots of those towns, so the three have
 * to run in this order. Later phases are passed on to the manager and do nothing without one.
 */
#include "Features/Expeditions/ExpeditionsPart.h"

#include "Features/Expeditions/ExpeditionGameHost.h"
#include "Features/Expeditions/ExpeditionManager.h"
#include "Features/Expeditions/ExpeditionScreensPart.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/Town.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

namespace Ostrel::Game
{

// A town region as the manager sees it.
class TownOfMap final : public IExpeditionTown
{
public:
    // Keeps a plain pointer, so the town has to outlive the adapter. Its settings must not be
    // null, because ID reads through them; TownsBuilt leaves such towns out.
    explicit TownOfMap(Town& town) : m_Town(&town) {}

    const Shared::SettingsID& ID() const override { return m_Town->Settings()->ID; }
    const ::PortSettings* Settings() const override { return m_Town->Settings(); }
    ::SimPort* SimPort() const override { return m_Town->SimPort(); }
    bool IsAvailable() const override { return m_Town->IsAvailable(); }
    int32_t ShipsInService() const override
    {
        // A town without a simulated port counts as having no ships.
        return m_Town->SimPort() != nullptr ? m_Town->SimPort()->GetNumberOfShips() : 0;
    }
    int32_t ExclusiveShips() const override
    {
        return m_Town->SimPort() != nullptr ? m_Town->SimPort()->GetNumberOfExclusiveShips() : 0;
    }

private:
    Town* m_Town;
};

namespace
{
// Logs the expeditions whose grids every pick could empty.
void CheckSettings()
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Expeditions)
        return;
    for (const ExpeditionSettings* expedition : settings->Expeditions->GetAllOf(false))
        ExpeditionManager::CheckPicksAgainstGrid(*expedition);
}
} // namespace

ExpeditionsPart::ExpeditionsPart(const std::unique_ptr<User>& player, const std::vector<Town*>& towns)
    : m_Player(player), m_Towns(towns)
{
}

ExpeditionsPart::~ExpeditionsPart()
{
    // Covers an owner that did not call GameDone; after such a call the manager is gone and this
    // does nothing.
    GameDone();
}

IExpeditions* ExpeditionsPart::Manager() const
{
    return m_Manager.get();
}

void ExpeditionsPart::GameSetUp()
{
    UserWorld* world = m_Player ? m_Player->Get<UserWorld>() : nullptr;
    // A repeated call keeps the running manager and its state.
    if (world == nullptr || m_Manager)
        return;
    CheckSettings();
    // The host comes first, as the manager is constructed with a reference to it.
    m_Host = std::make_unique<ExpeditionGameHost>(*m_Player);
    m_Manager = std::make_unique<ExpeditionManager>(world->Data().Expeditions, *m_Host);
    if (GuiGameMain* main = GuiGameMain::Instance())
        ExpeditionScreensPart::Install(*main, this);
}

void ExpeditionsPart::TownsBuilt()
{
    if (!m_Manager)
        return;
    m_Regions.clear();
    std::vector<IExpeditionTown*> regions;
    for (Town* town : m_Towns)
    {
        if (town == nullptr || town->Settings() == nullptr)
            continue;
        m_Regions.push_back(std::make_unique<TownOfMap>(*town));
        // Each adapter is its own heap object, so this pointer stays good while m_Regions grows;
        // m_Regions remains the owner.
        regions.push_back(m_Regions.back().get());
    }
    m_Manager->GameInit(regions);
}

void ExpeditionsPart::GameInit()
{
    if (!m_Manager)
        return;
    for (const std::unique_ptr<TownOfMap>& town : m_Regions)
        m_Manager->RegisterTownExpeditions(town->ID(), DEFAULT_SLOTS);
}

void ExpeditionsPart::GameStart()
{
    if (m_Manager)
        m_Manager->GameStart();
}

void ExpeditionsPart::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_Manager)
        m_Manager->GameUpdate(deltaTime);
}

void ExpeditionsPart::GameDone()
{
    if (!m_Manager)
        return;
    // The order matters: the screens let go of this host first, then the manager ends and is
    // destroyed, and only then go the regions and the game host it was given.
    if (GuiGameMain* main = GuiGameMain::Instance())
        ExpeditionScreensPart::Uninstall(*main);
    m_Manager->GameDone();
    m_Manager.reset();
    m_Regions.clear();
    m_Host.reset();
}

bool ExpeditionsPart::OpenExpedition(I_Expedition& expedition, std::function<void()> closed)
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && ExpeditionScreensPart::OpenExpedition(*main, expedition, std::move(closed));
}

bool ExpeditionsPart::OpenSent(I_Expedition& expedition)
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && ExpeditionScreensPart::OpenSent(*main, expedition);
}

IExpeditions& ExpeditionsPart::Expeditions()
{
    // To be called only between a successful GameSetUp and GameDone, since the manager is
    // dereferenced unchecked.
    return *m_Manager;
}

void ExpeditionsPart::AddSendPrestige()
{
    const auto& setup = GenericSettingsAccess::Current().PrestigeSetup;
    UserData* data = m_Player ? m_Player->Get<UserData>() : nullptr;
    // Without a prestige setup or user data nothing is added and the HUD is not told.
    if (!setup.has_value() || data == nullptr)
        return;
    // Added before the HUD is told, so that PlayerPrestige below is read after the change.
    data->AddPrestige(setup->SendExpeditionPrestige.Prestige, "SendExpedition");
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OnPrestigeChanged(data->PlayerPrestige(), setup->SendExpeditionPrestige.TextID);
}

void ExpeditionsPart::ShowRewardedVideo(std::function<void(bool)> onFinished)
{
    AdsManager::ShowRewardedVideo(EAdsPlacement::Expedition, std::move(onFinished));
}

} // namespace Ostrel::Game
