/*
 * Builds or finds the markers under the map's pins and passes the map's life cycle on to them.
 * GameInit gathers the lists that the later steps walk, so it has to run first; GameStart hands
 * out the player's stars and hooks the language change. Between Activate and Deactivate the static
 * s_Active flag lets frame time and language changes through, while subscriptions to the host's
 * expeditions keep the destination markers current. Both refresh paths go through
 * FindExpeditionUI, which turns an expedition's town and slot into a marker.
 */
#include "SceneUI/WorldMap/WorldMapUI.h"

#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/WorldMap/ExpeditionUI.h"
#include "SceneUI/WorldMap/FoundryUI.h"
#include "SceneUI/WorldMap/RaceUI.h"
#include "SceneUI/WorldMap/TownUI.h"
#include "SceneUI/WorldMap/WorldMapUIHost.h"
#include "Shared/Log.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/RewardService.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string>

#include <algorithm>

namespace SceneUI
{
namespace
{

bool PortKnown(const Ostrel::Shared::SettingsID& id)
{
    // Missing settings or a missing port table count as an unknown port, so GameInit registers no
    // slots for it.
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    return settings != nullptr && settings->Ports && settings->Ports->Get(id) != nullptr;
}

// The town's destination markers under its pin, in slot order.
std::vector<ExpeditionUI*> ExpeditionsOf(Ostrel::Game::WorldMapPin& pin, IWorldMapUIHost* host)
{
    std::vector<ExpeditionUI*> markers;
    // The position in the list has to equal the slot, because FindExpeditionUI indexes it by the
    // expedition's destination.
    for (int32_t slot = 0; slot < ExpeditionUI::SLOTS; ++slot)
        markers.push_back(&ExpeditionUI::Build(pin.GetGameObject(), slot, host));
    return markers;
}

} // namespace

// A null host is replaced by a plain IWorldMapUIHost, whose defaults report no expeditions, so the
// other methods use m_Host without a null check.
WorldMapUI::WorldMapUI(Ostrel::Game::WorldMap& map, std::unique_ptr<IWorldMapUIHost> host)
    : m_Map(map), m_Host(host ? std::move(host) : std::make_unique<IWorldMapUIHost>())
{
}

WorldMapUI::~WorldMapUI()
{
    // The expeditions (and the root behind the host) may be gone already: the subscriptions were
    // let go at the map's deactivation.
    if (m_LanguageChanged != 0)
        Ostrel::Shared::TextDatabase::RemoveLanguageChanged(m_LanguageChanged);
    // The flag is shared by all instances, so one that never ran GameInit leaves it alone.
    if (m_Initialized)
        s_Active = false;
}

void WorldMapUI::GameInit()
{
    m_Initialized = true;
    // Emptied first so that running the step again does not list a marker twice; a TownUI already
    // on its pin is reused together with its destination markers.
    m_Towns.clear();
    m_Expeditions.clear();
    for (Ostrel::Game::WorldMapPin* pin :
         m_Map.GetGameObject().GetComponentsInChildren<Ostrel::Game::WorldMapPin>(true))
    {
        TownUI* town = pin->GetGameObject().GetComponent<TownUI>();
        if (town == nullptr)
        {
            town = &TownUI::Attach(*pin, m_Map);
            town->SetExpeditions(ExpeditionsOf(*pin, m_Host.get()));
        }
        m_Towns.push_back(town);
        // One flat list over all towns, so that updates and emptying need not go town by town.
        m_Expeditions.insert(m_Expeditions.end(), town->Expeditions().begin(), town->Expeditions().end());
        // Pins without a configured port still get markers, but the host is told only about known
        // ports.
        if (PortKnown(town->ID()) && !town->Expeditions().empty())
            m_Host->RegisterTownExpeditions(town->ID(), int32_t(town->Expeditions().size()));
    }
    auto foundries = m_Map.GetGameObject().GetComponentsInChildren<Ostrel::Game::WorldMapFoundryPin>(true);
    if (!foundries.empty())
    {
        // Only the first foundry pin found gets a marker.
        m_Foundry = foundries.front()->GetGameObject().GetComponent<FoundryUI>();
        if (m_Foundry == nullptr)
            m_Foundry = &FoundryUI::Attach(*foundries.front());
    }
    if (Engine::Transform* pin = m_Map.GetTransform().Find(std::string("Map/") + RaceUI::PIN_NAME))
    {
        RaceUI* race = pin->GetGameObject().GetComponent<RaceUI>();
        m_Race = race != nullptr ? race : &RaceUI::Attach(pin->GetGameObject(), m_Map);
    }
    CollectOverlays();
}

void WorldMapUI::CollectOverlays()
{
    m_Overlays.clear();
    for (Engine::Component* component :
         m_Map.GetGameObject().GetComponentsInChildren<Engine::Component>(true))
    {
        // A cross-cast from the component to an interface it may implement. The component goes in
        // beside it as a weak reference, since the raw overlay pointer cannot tell when its object
        // is gone; each later call tests that reference first.
        if (auto* overlay = dynamic_cast<Ostrel::Game::IWorldMapOverlay*>(component))
            m_Overlays.emplace_back(component, overlay);
    }
}

void WorldMapUI::GameStart()
{
    const int32_t stars = m_Map.PlayerStars();
    for (TownUI* town : m_Towns)
        town->GameStart(stars);
    if (m_Foundry != nullptr)
        m_Foundry->GameStart(stars);
    if (RaceUI* race = m_Race.Get())
        race->GameStart(stars);
    for (auto& [alive, overlay] : m_Overlays)
        if (alive.Get() != nullptr)
            overlay->OnWorldMapGameStart();
    // An id of 0 means not subscribed, so a repeated start adds no second handler. The handler
    // captures this and therefore has to be removed by GameDone or the destructor.
    if (m_LanguageChanged == 0)
        m_LanguageChanged = Ostrel::Shared::TextDatabase::AddLanguageChanged([this] { OnLanguageChanged(); });
}

void WorldMapUI::GameDone()
{
    Unsubscribe();
    // The exchange zeroes the id, so the destructor does not remove the same handler again.
    if (m_LanguageChanged != 0)
        Ostrel::Shared::TextDatabase::RemoveLanguageChanged(std::exchange(m_LanguageChanged, 0));
    m_Overlays.clear();
}

void WorldMapUI::Activate()
{
    if (!m_Initialized)
        return;
    const int32_t stars = m_Map.PlayerStars();
    for (TownUI* town : m_Towns)
        town->OnWorldMapActivation(stars);
    if (m_Foundry != nullptr)
        m_Foundry->OnWorldMapActivation(stars);
    if (RaceUI* race = m_Race.Get())
        race->OnWorldMapActivation(stars);
    for (auto& [alive, overlay] : m_Overlays)
        if (alive.Get() != nullptr)
            overlay->OnWorldMapActivation();
    // The destination markers get their data before their own activation runs, and by then
    // IsActive already answers true.
    UpdateExpeditions();
    s_Active = true;
    for (ExpeditionUI* expedition : m_Expeditions)
        expedition->OnWorldMapActivation();
    Subscribe();
}

void WorldMapUI::Deactivate()
{
    if (!m_Initialized)
        return;
    for (TownUI* town : m_Towns)
        town->OnWorldMapDeactivation();
    if (m_Foundry != nullptr)
        m_Foundry->OnWorldMapDeactivation();
    if (RaceUI* race = m_Race.Get())
        race->OnWorldMapDeactivation();
    for (auto& [alive, overlay] : m_Overlays)
        if (alive.Get() != nullptr)
            overlay->OnWorldMapDeactivation();
    for (ExpeditionUI* expedition : m_Expeditions)
        expedition->OnWorldMapDeactivation();
    Unsubscribe();
    s_Active = false;
}

void WorldMapUI::Subscribe()
{
    Ostrel::Game::IExpeditions* expeditions = m_Host->Expeditions();
    // With no expeditions yet, nothing is hooked and the next activation tries again; with a
    // subscription in place, a second activation does not double the handlers.
    if (expeditions == nullptr || m_Subscribed != nullptr)
        return;
    m_Subscribed = expeditions;
    m_DataChange = expeditions->OnDataChange().Subscribe([this] { UpdateExpeditions(); });
    m_StateChange = expeditions->OnStateChange().Subscribe([this](Ostrel::Game::I_Expedition& expedition)
                                                           { UpdateExpeditionState(expedition); });
}

void WorldMapUI::Unsubscribe()
{
    if (m_Subscribed == nullptr)
        return;
    // Only from the manager still installed: one that went has taken its events along.
    if (m_Host->Expeditions() == m_Subscribed)
    {
        m_Subscribed->OnDataChange().Unsubscribe(m_DataChange);
        m_Subscribed->OnStateChange().Unsubscribe(m_StateChange);
    }
    // Cleared even when the manager was replaced: a leftover pointer would make the next Subscribe
    // return early and miss the new manager's events.
    m_Subscribed = nullptr;
    m_DataChange = 0;
    m_StateChange = 0;
}

void WorldMapUI::GameUpdate(float deltaTime, float)
{
    if (!s_Active)
        return;
    for (TownUI* town : m_Towns)
        town->Step(deltaTime);
    if (m_Foundry != nullptr)
        m_Foundry->Step(deltaTime);
    if (RaceUI* race = m_Race.Get())
        race->Step(deltaTime);
    for (ExpeditionUI* expedition : m_Expeditions)
        expedition->GameUpdate(deltaTime);
    for (auto& [alive, overlay] : m_Overlays)
        if (alive.Get() != nullptr)
            overlay->OnWorldMapUpdate(deltaTime);
}

ExpeditionUI* WorldMapUI::FindExpeditionUI(const Ostrel::Game::I_Expedition& expedition) const
{
    const Ostrel::Shared::SettingsID& town = expedition.PortSettings().ID;
    for (auto it = m_Towns.rbegin(); it != m_Towns.rend(); ++it)
    {
        // Searched from the back, and the first match is final: if it has 3 markers, destinations
        // 0 to 2 find one, while -1 or 3 gives nullptr without trying an earlier marker of the
        // same town.
        if ((*it)->ID() != town)
            continue;
        const std::vector<ExpeditionUI*>& markers = (*it)->Expeditions();
        const int32_t slot = expedition.Destination();
        return slot >= 0 && slot < int32_t(markers.size()) ? markers[size_t(slot)] : nullptr;
    }
    return nullptr;
}

void WorldMapUI::UpdateExpeditions()
{
    // Starts as all markers; each one that receives an expedition is struck off, and what remains
    // is emptied at the end.
    std::vector<ExpeditionUI*> empty = m_Expeditions;
    Ostrel::Game::IExpeditions* expeditions = m_Host->Expeditions();
    // The decrement sits in the condition, so a count of 3 visits 2, 1, 0. If two expeditions map
    // to one marker, the one with the lower index is set last and stays.
    for (int32_t i = expeditions != nullptr ? expeditions->Count() : 0; i-- > 0;)
    {
        Ostrel::Game::I_Expedition& expedition = expeditions->At(i);
        ExpeditionUI* marker = FindExpeditionUI(expedition);
        if (marker == nullptr)
        {
            LogUnplaced(expedition);
            continue;
        }
        Ostrel::Game::Town* town = m_Map.FindTown(expedition.PortSettings().ID);
        // Rewards are refreshed before SetData so the marker is handed an expedition that is
        // already up to date. A town not found on the map passes a null port.
        for (Ostrel::Game::GeneralReward* reward : expedition.RewardsGenerated())
            if (reward != nullptr)
                Ostrel::Game::RewardService::Current().Refresh(*reward,
                                                               town != nullptr ? town->SimPort() : nullptr);
        std::erase(empty, marker);
        marker->SetData(&expedition);
    }
    for (ExpeditionUI* marker : empty)
        marker->SetData(nullptr);
}

void WorldMapUI::LogUnplaced(const Ostrel::Game::I_Expedition& expedition)
{
    // Compared by address only and never read through, because UpdateExpeditions runs on every
    // data change and would otherwise repeat the warning each time.
    if (std::find(m_Unplaced.begin(), m_Unplaced.end(), &expedition) != m_Unplaced.end())
        return;
    m_Unplaced.push_back(&expedition);
    Ostrel::Shared::Log::WarningAlways("WorldMapUI: no marker for the expedition of slot " +
                                       std::to_string(expedition.Destination()) + " of " +
                                       expedition.PortSettings().ID.ToString());
}

// Touches just the one marker: rewards are not refreshed here, and an expedition without a marker
// is skipped without a log entry.
void WorldMapUI::UpdateExpeditionState(Ostrel::Game::I_Expedition& expedition)
{
    if (ExpeditionUI* marker = FindExpeditionUI(expedition))
        marker->SetData(&expedition);
}

void WorldMapUI::OnLanguageChanged()
{
    if (!s_Active)
        return;
    for (TownUI* town : m_Towns)
        town->OnLanguageChanged();
    for (ExpeditionUI* expedition : m_Expeditions)
        expedition->OnLanguageChanged();
}

} // namespace SceneUI
