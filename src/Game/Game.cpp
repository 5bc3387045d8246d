/*
 * Runs the root of the game: builds the player's save root and the game's parts, links them to the
 * other subsystems, prepares the towns, and drives frames, region switches, pause and quit.
 * Control passes from Awake to Start and then to the StartUp coroutine; Update idles until that
 * coroutine ends. The active region is a town or the world map, and m_ActiveTown is set beside
 * m_ActiveRegion when it is a town. At the end GameDone finishes towns and parts, the player is
 * saved, the outside links are cut, and the player's data is destroyed last.
 */
#include "Game/Game.h"

#include "Game/GamePortHost.h"
#include "Game/Intro.h"
#include "Game/MetaHosts.h"
#include "Game/OverlayWiring.h"
#include "Game/ScreenHost.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/Ads/AdsHost.h"
#include "Plugins/Ads/AdsManager.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Analytics/AnalyticsSender.h"
#include "Plugins/CloudDatabase/OnlineUserServices.h"
#include "Plugins/Mail/MailClient.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Port/Docks/DockTemplates.h"
#include "Port/GameCamera.h"
#include "Port/InputTouch.h"
#include "Port/Port.h"
#include "Port/SceneCache.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/BlueprintGenerator.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiSaveFailedPopup.h"
#include "UI/GuiGame/GuiServices.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserQuests.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "User/UserServices.h"
#include "Utils/ANRCrasher.h"
#include "Utils/AndroidUtils.h"
#include "Utils/CachedDateTime.h"
#include "Utils/CloudServices.h"
#include "Utils/FPSManager.h"
#include "Utils/GameOptions.h"
#include "Utils/GlobalResourceCache.h"
#include "Utils/WaitFor.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{

using Shared::SettingsID;

GenericSettings* Generic()
{
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->Generic.get() : nullptr;
}

// The pointer to member picks which of the port's commodity IDs is read, so both public getters
// share the same tests. Null comes back without a town, without settings, or when the chosen ID
// has no value.
const CommoditySettings* Commodity(const Town* town, SettingsID PortSettings::*which)
{
    GameSettings* settings = GameSettings::Instance();
    if (town == nullptr || town->Settings() == nullptr || settings == nullptr)
        return nullptr;
    const SettingsID& id = town->Settings()->*which;
    return Shared::SettingsIDExtensions::HasValue(id) ? settings->Commodities->Get(id) : nullptr;
}

// What analytics sends about the player with every event.
UserInfo PlayerInfo()
{
    UserInfo info;
    const ::Ostrel::Game::User* user = Game::User();
    if (user == nullptr)
        return info;
    if (const UserData* data = user->Get<UserData>())
    {
        info.SoftCurrencyAmount = data->SoftCurrency().Amount().ToDouble();
        info.HardCurrencyAmount = data->HardCurrency().Amount().ToDouble();
        info.Prestige = data->PlayerPrestige();
        info.Stars = data->Stars();
    }
    const UserStatistics* statistics = user->Get<UserStatistics>();
    // A player without a statistics component is reported with -1.0, which stays distinct from a
    // real gameplay time of 0.
    info.GameplayTime = statistics != nullptr ? statistics->Global().GameplayTime.Value() : -1.0;
    return info;
}

// What the settings read of this run and of the loaded player.
class RootSettingsContext final : public ISettingsContext
{
public:
    bool IsQuitting() const override { return Game::IsQuitting(); }
    Shared::VersionInfo CreatedInVersion() const override
    {
        const UserData* data = Data();
        return data != nullptr ? data->CreatedInVersion() : Shared::VersionInfo();
    }
    bool OfflineMoneyBoosted() const override
    {
        const UserData* data = Data();
        return data != nullptr && data->Shop().OfflineMoneyBoosted();
    }

private:
    // Looks the player up on each call instead of keeping a pointer: the context is a static
    // object and outlives the player, which OnDestroy and ResetStatics destroy.
    static const UserData* Data()
    {
        return Game::User() != nullptr ? Game::User()->Get<UserData>() : nullptr;
    }
};

const RootSettingsContext& SettingsOfTheRun()
{
    // Made on the first call and kept until the process ends, so the address given to
    // SettingsContext stays valid for the whole run.
    static const RootSettingsContext context;
    return context;
}

// Tells the player when the save cannot be written; lives as long as the save root may.
GuiSaveFailureNotice& SaveFailureNotice()
{
    static GuiSaveFailureNotice notice;
    return notice;
}

} // namespace

std::unique_ptr<::Ostrel::Game::User> Game::s_User;

// The Tiny ships are unlocked at construction, before Awake makes the parts or the player, so both
// find them unlocked already.
Game::Game(GameSubsystems subsystems) : m_Subsystems(std::move(subsystems))
{
    GameServices::Unlocks().ShipUnlocked(ShipSettings::ECategory::Tiny);
}

Game::~Game() = default;

IGameUnlocks& Game::Unlocks()
{
    return GameServices::Unlocks();
}

GameBlackBoard& Game::BlackBoard()
{
    return GameServices::BlackBoard();
}

// Judged by the scaled frame time, so a time scale of zero reads as paused. The small limit takes
// the place of an exact comparison with 0.
bool Game::IsPaused()
{
    return Engine::Time::DeltaTime() < 0.00001f;
}

// Null before the root has woken and after OnDestroy, so callers have to test it.
Shared::GlobalResourceCache* Game::Cache()
{
    return s_Instance != nullptr ? s_Instance->m_Cache.get() : nullptr;
}

// ---- waking and starting ---------------------------------------------------------------------

void Game::Awake()
{
    // A second root marks itself and has its object destroyed. Callbacks may still reach it before
    // it goes, so Start and the pause, focus and quit handlers test m_Duplicate, Update is held
    // back by m_Initialized, and OnDestroy compares itself with s_Instance.
    if (s_Instance != nullptr)
    {
        m_Duplicate = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Engine::Tweens::SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    s_Instance = this;
    GetTransform().SetParent(nullptr);
    m_Cache = std::make_unique<Shared::GlobalResourceCache>(&GetTransform());
    MakeParts();
    // What the options' first reading needs wakes first: the audio mixer, silent until the
    // options' sound and music switches fade its groups in.
    EachPart([](IGamePart& part) { part.GameAwake(); });
    GameOptions::Load();

    GameServices::SetAnalytics(std::make_shared<AnalyticsSender>());
    // The save root reaches the account, the cloud copy the loading scene fetched, and the
    // analytics and crash reports through the online services.
    UserServices::Set(std::make_shared<OnlineUserServices>());
    UserCloud::Set(std::make_shared<OnlineUserCloud>());
    s_User = std::make_unique<::Ostrel::Game::User>(PlayerComponents::Set());
    // The notice is static and may hold state from an earlier root, so it is replaced by a fresh
    // one before the new player gets its address.
    SaveFailureNotice() = GuiSaveFailureNotice();
    s_User->SetFailureHost(&SaveFailureNotice());
    InstallSeams();
    if (GenericSettings* generic = Generic(); generic != nullptr && generic->ShipBlueprintProbabilities)
        m_BlueprintGenerator = std::make_unique<::BlueprintGenerator>(
            *generic->ShipBlueprintProbabilities, GameSettings::Instance()->Ships->GetAllOf(true));
    // m_Player stays empty when the component set yields no parts, which is why its later uses
    // test it first.
    if (const std::optional<PlayerParts> parts = PlayerComponents::Parts(*s_User))
        m_Player.emplace(*parts);
    if (m_Player)
        m_Player->Data.Initialize(m_Player->Statistics);
    ShipBuilder::Initialize();
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
}

// Hands the other subsystems their way back to the root and the player. Several of these links
// hold this or refer to the player, so a link added here also needs its removal in UninstallSeams.
void Game::InstallSeams()
{
    PlayerComponents::Install(*s_User);
    SettingsContext::Install(&SettingsOfTheRun());
    m_ScreenHost = std::make_shared<ScreenHost>(*s_User);
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->SetHost(m_ScreenHost);
    GuiAdsServices::SetUser(s_User.get());
    AdsManager::SetHost(std::make_shared<UserAdsHost>(*s_User));
    Plugin::MailClient::SetUserIDProvider(
        []
        {
            // The player is looked up when an ID is asked for, not when the provider is set;
            // without a player the ID is an empty string.
            const ::Ostrel::Game::User* user = Game::User();
            return user != nullptr ? user->ID() : std::string();
        });
    Analytics::SetUserInfoProvider(PlayerInfo);
    // The port world reaches the screens and the root through one host, handed to every town.
    m_PortHost = std::make_shared<GamePortHost>(*this, m_Cache.get());
    // The template cache's pooled instances live below the root.
    PortHostLink::Attach(GetGameObject(), m_PortHost);
    // No tutorial overlay shows a fade yet, so the back key reaches the screens.
    GuiServices::SetTutorialFadeQuery([] { return false; });
    OverlayWiring::Install(*this);
    UserData::SetAvailableTowns(
        [this]
        {
            // Gathered anew at each call from the live list, so the result is empty until Start
            // has prepared towns and follows later changes in availability. The ports still belong
            // to their towns.
            std::vector<const ::SimPort*> ports;
            for (const Town* town : m_TownList)
            {
                if (town->IsAvailable() && town->SimPort() != nullptr)
                    ports.push_back(town->SimPort());
            }
            return ports;
        });
}

// Makes the parts in table order and builds the frame list from those whose row has a step. A part
// without a step gets no GameUpdate but still takes part in the other passes. A part that cannot
// be made is logged and left out, and the game goes on without it.
void Game::MakeParts()
{
    // When Awake calls this, s_User is still empty and no town has been prepared, so a maker
    // cannot read the player or a town yet.
    const GamePartContext context{*this, s_User, GameServices::Unlocks(), m_TownList};
    std::vector<std::string_view> names;
    for (const GamePartRow& row : m_Subsystems.Parts)
    {
        std::unique_ptr<IGamePart> part = row.Make ? row.Make(context) : nullptr;
        if (part == nullptr)
        {
            Shared::Log::ErrorAlways(
                std::string_view("Game: the part " + std::string(row.Name) + " was not made"));
            continue;
        }
        if (row.Step)
            m_Frame.push_back({*row.Step, part.get()});
        // Names and parts grow together, and a part that was not made enters neither.
        // OrderDonePass relies on this: names[i] belongs to m_Parts[i].
        names.push_back(row.Name);
        m_Parts.push_back(std::move(part));
    }
    for (FrameStep step : {FrameStep::FPSManager, FrameStep::BoosterManager, FrameStep::ActiveRegion,
                           FrameStep::SaveCheck, FrameStep::AnalyticsEndOfUpdate})
        m_Frame.push_back({step, nullptr});
    // The sort has to be stable. Parts that share a step keep their table order, and because the
    // root's own entries were added last, a part sharing a step with one of them runs before it.
    std::stable_sort(m_Frame.begin(), m_Frame.end(),
                     [](const FrameEntry& a, const FrameEntry& b) { return a.Step < b.Step; });
    OrderDonePass(names);
}

// Puts the named parts first, in the order of DoneOrder, and then the rest in the order they were
// made. With parts A, B, C and a DoneOrder of C, A the result is C, A, B. A name without a made
// part is passed over. Names have to be distinct, since each match adds its part.
void Game::OrderDonePass(const std::vector<std::string_view>& names)
{
    for (std::string_view name : m_Subsystems.DoneOrder)
    {
        for (size_t i = 0; i < names.size(); ++i)
        {
            if (names[i] == name)
                m_DoneOrder.push_back(m_Parts[i].get());
        }
    }
    for (const std::unique_ptr<IGamePart>& part : m_Parts)
    {
        if (std::find(m_DoneOrder.begin(), m_DoneOrder.end(), part.get()) == m_DoneOrder.end())
            m_DoneOrder.push_back(part.get());
    }
}

// The frame and done lists hold plain pointers into m_Parts, so they are emptied first. Parts are
// then destroyed from the back, the reverse of their making, an order that clearing the vector
// would not promise.
void Game::ReleaseParts()
{
    m_Frame.clear();
    m_DoneOrder.clear();
    while (!m_Parts.empty())
        m_Parts.pop_back();
}

template <class Call>
void Game::EachPart(Call&& call)
{
    for (const std::unique_ptr<IGamePart>& part : m_Parts)
        call(*part);
}

// Also removes what Start added, the reward service and the artifact saver. OnDestroy calls this
// before it releases the parts and the player, so that no provider can be called with either of
// them gone.
void Game::UninstallSeams()
{
    OverlayWiring::Uninstall();
    RewardService::Reset();
    GameServices::SetArtifactSaver({});
    m_PortHost.reset();
    GuiServices::SetTutorialFadeQuery({});
    UserData::SetAvailableTowns({});
    Analytics::SetUserInfoProvider({});
    PlayerComponents::Uninstall();
    SettingsContext::Install(nullptr);
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->SetHost(nullptr);
    m_ScreenHost.reset();
    GuiAdsServices::Reset();
    AdsManager::SetHost(nullptr);
    Plugin::MailClient::SetUserIDProvider({});
    GameServices::SetActiveTownStatistics(nullptr);
    GameServices::SetAnalytics(nullptr);
    UserServices::Reset();
    UserCloud::Reset();
}

void Game::Start()
{
    if (m_Duplicate)
        return;
    UserWorld& world = *s_User->Get<UserWorld>();
    MakeMainSceneActive();
    // Read from the save alone, before a town exists, because the scene cache and the dock
    // templates size their pools by it and PrepareTown comes later.
    const int32_t docks = MaxDocksInSave(world);
    SceneCache::Initialize(docks, *m_Cache);
    // The docks' parts and the ship models, pooled before the towns need them.
    DockTemplates::Register();
    ShipTemplates::Register();
    DockTemplates::Precache(*m_Cache, docks);
    FPSManager::Initialize();
    EachPart([](IGamePart& part) { part.GameSetUp(); });
    MobileNotifications::Initialize();

    DataWorld& records = world.Data();
    // Both managers have to exist before the town loop, since PrepareTown passes them to each town
    // by reference, and before InstallRewards, which takes their addresses.
    m_BoosterManager = std::make_unique<BoosterManager>(records);
    m_ArtifactManager = m_Subsystems.ArtifactManager(records);
    GameServices::SetArtifactSaver([this](IArtifact& artifact)
                                   { m_ArtifactManager->SaveArtifact(artifact); });
    InstallRewards();
    m_ScreenHost->StartRewards(m_ArtifactManager.get());

    if (const GenericSettings* generic = Generic())
    {
        m_Towns.reserve(generic->PortsInGame.size());
        int32_t index = 0;
        for (const SettingsID& portID : generic->PortsInGame)
        {
            // The index counts entries without a value too, so a port's number is its place in the
            // settings. With A, an unset entry and C, A is prepared as 1 and C as 3.
            ++index;
            if (!Shared::SettingsIDExtensions::HasValue(portID))
                continue;
            PrepareTown(portID, index);
        }
    }

    if (::Ostrel::Game::WorldMap* map = WorldMap())
    {
        PortHostLink::Attach(map->GetGameObject(), m_PortHost);
        // The map receives the address of m_TownList itself and so sees later changes to it. The
        // list may be emptied but must stay the same object.
        map->SetPlayer(m_Player ? &m_Player->Rewards : nullptr, &m_TownList, &world);
    }
    EachPart([](IGamePart& part) { part.TownsBuilt(); });

    if (RemoteConfig::ANR_Crasher())
    {
        Plugins::ANRCrasher::Init(RemoteConfig::ANR_TickTime(), RemoteConfig::ANR_MaxTime(),
                                  RemoteConfig::ANR_UseSystemExit());
        Plugins::ANRCrasher::Start();
    }
    StartCoroutine(StartUp());
}

void Game::InstallRewards()
{
    PlayerRewardService::Parts parts;
    parts.Player = s_User.get();
    parts.Artifacts = m_ArtifactManager.get();
    parts.Boosters = m_BoosterManager.get();
    parts.OnPrestigeChanged = [](int64_t prestige, int32_t textId)
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            main->OnPrestigeChanged(prestige, textId);
    };
    // The service works through plain pointers to the player and both managers, so it must be
    // reset before they are destroyed; UninstallSeams does this.
    RewardService::Set(std::make_shared<PlayerRewardService>(std::move(parts)));
}

void Game::MakeMainSceneActive()
{
    // The root itself outlives scene loads, so the main scene is the one of its world camera.
    // Loaded beside the loading scene, the main scene is not the active one, and what the towns
    // and the scene cache make would otherwise go when the loading scene is unloaded.
    if (m_CameraObject != nullptr && m_CameraObject->GetScene() != nullptr)
        Engine::SceneManager::SetActiveScene(m_CameraObject->GetScene());
}

// Adds one town, or leaves it out and lets the others go on. The town enters the booster manager
// and the lists only after Prepare has succeeded, so the rest of the code does not meet a
// half-prepared one.
void Game::PrepareTown(const SettingsID& portID, int32_t portIndex)
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || settings->Ports->Get(portID) == nullptr)
    {
        Shared::Log::ErrorAlways(
            std::string_view("Game: the port " + portID.ToString() + " has no settings; it is left out"));
        return;
    }
    UserWorld& world = *s_User->Get<UserWorld>();
    const GenericSettings* generic = Generic();
    const bool initial = generic != nullptr && portID == generic->InitialPort;
    // Only a port without a record gets one, so saved progress is not replaced at the next start.
    // This comes before Prepare, which is given the world.
    if (!world.Exist(portID))
        world.Contruct(portID, initial ? 1 : -1);
    // The town's own instance of the port scene, named after the port, made in the main scene.
    MakeMainSceneActive();
    ::Ostrel::Game::Port* port = nullptr;
    if (m_PortTemplate != nullptr)
    {
        if (const auto* portTemplate = m_PortTemplate->GetComponent<::Ostrel::Game::Port>())
        {
            port = Engine::GameObject::Instantiate(*portTemplate);
            if (port != nullptr)
                port->GetGameObject().SetName(portID.ToString());
        }
        else
            Shared::Log::ErrorAlways(std::string_view("Game: the port scene template has no port"));
    }
    auto town = std::make_unique<Town>();
    if (!town->Prepare(portID, world, *m_BoosterManager, *m_ArtifactManager, port, portIndex, initial,
                       m_PortHost))
    {
        // The instance was already placed in the scene, and without a town nothing here would
        // remove it later.
        if (port != nullptr)
            Engine::Object::Destroy(&port->GetGameObject());
        return;
    }
    m_BoosterManager->AddTown(*town);
    // m_TownList borrows and m_Towns owns. Moving the unique_ptr leaves the town where it is, so
    // the borrowed pointer stays valid, but both containers have to be emptied together.
    m_TownList.push_back(town.get());
    m_Towns.push_back(std::move(town));
}

// Finds the largest number of revealed docks in one port. Counting stops at the first dock that is
// missing or below REVEALED: revealed, revealed, hidden, revealed counts as 2. With another port
// at 1 the result is 2. Without settings or a port with a value it is -1, not 0.
int32_t Game::MaxDocksInSave(UserWorld& world)
{
    int32_t most = -1;
    const GenericSettings* generic = Generic();
    if (generic == nullptr)
        return most;
    for (const SettingsID& portID : generic->PortsInGame)
    {
        if (!Shared::SettingsIDExtensions::HasValue(portID))
            continue;
        int32_t revealed = 0;
        for (const std::unique_ptr<DataDock>& dock : world[portID].Port.Docks())
        {
            if (dock == nullptr || dock->Status < DockStatus::REVEALED)
                break;
            ++revealed;
        }
        most = std::max(most, revealed);
    }
    return most;
}

Engine::Routine Game::StartUp()
{
    SwitchCameras(false);
    // Towns, map and parts initialise behind the switched-off camera, before the intro. The region
    // is entered after the intro but before GameStart, so parts start with the region switch
    // already done.
    GameInit();
    co_yield PlayIntro();
    ActivateLastRegion();
    GameStart();
    StartCoroutine(OverallProduction());
    SwitchCameras(true);
    // Set last, because Update tests it: no part or region gets a frame update while the intro
    // plays or before GameStart has run.
    m_Initialized = true;
}

Engine::Routine Game::PlayIntro()
{
    if (Engine::Prefs::GetInt(INTRO_PLAYED_KEY, 0) == 1)
        co_return;
    // Marked before the intro plays, not after it, so an intro that is cut short does not count as
    // unplayed once the mark is stored.
    Engine::Prefs::SetInt(INTRO_PLAYED_KEY, 1);
    // The request stands under m_FpsOwner until the release below, which has to name the same
    // owner.
    FPSManager::Request(m_FpsOwner, INTRO_FPS);
    co_yield Intro::Play();
    co_yield nullptr;
    FPSManager::Release(m_FpsOwner, INTRO_RELEASE_FRAMES);
}

void Game::DoNotShowIntro()
{
    // Sets the same mark that PlayIntro tests, and the save that follows stores it at once.
    Engine::Prefs::SetInt(INTRO_PLAYED_KEY, 1);
    Engine::Prefs::Save();
}

void Game::SwitchCameras(bool on)
{
    if (m_CameraObject != nullptr)
        m_CameraObject->SetActive(on);
}

void Game::GameInit()
{
    if (m_Player)
        m_Player->Rewards.GameInit();
    if (::Ostrel::Game::WorldMap* map = WorldMap())
    {
        map->GameInit();
        map->GameStart();
    }
    // The free artifacts first: a town's start puts the saved ones back on its units.
    m_ArtifactManager->GameInit();
    for (Town* town : m_TownList)
    {
        // While a town initialises, the time scale and the scene blocking address it.
        m_ActiveTown = town;
        // A town initialises and starts before the next one begins, so m_ActiveTown is right for
        // both calls. The parts initialise after this loop and find all towns started.
        town->GameInit();
        town->GameStart();
    }
    // No region has been activated yet. Left set, the last town would pass for the active one
    // until ActivateRegion runs.
    m_ActiveTown = nullptr;
    EachPart([](IGamePart& part) { part.GameInit(); });
}

void Game::GameStart()
{
    m_BoosterManager->GameStart();
    EachPart([](IGamePart& part) { part.GameStart(); });
}

// ---- the frame -------------------------------------------------------------------------------

void Game::Update()
{
    if (!m_Initialized)
        return;
    const float deltaTime = Engine::Time::DeltaTime();
    const float unscaledDeltaTime = Engine::Time::UnscaledDeltaTime();
    const FrameEntry* previous = nullptr;
    for (const FrameEntry& entry : m_Frame)
    {
        // The list is sorted by step, so comparing with the previous entry reports a step once
        // however many parts share it. Two entries of one step followed by one of another give two
        // calls.
        if (previous == nullptr || previous->Step != entry.Step)
            Step(entry.Step);
        previous = &entry;
        if (entry.Part != nullptr)
            entry.Part->GameUpdate(deltaTime, unscaledDeltaTime);
        else
            RunOwnStep(entry.Step);
    }
}

// Serves the entries without a part. A new step of the root's own needs both an entry in MakeParts
// and a case here; without the case it is passed over silently.
void Game::RunOwnStep(FrameStep step)
{
    switch (step)
    {
    case FrameStep::FPSManager:
        FPSManager::Update();
        break;
    case FrameStep::BoosterManager:
        m_BoosterManager->GameUpdate();
        break;
    case FrameStep::ActiveRegion:
        if (IGameRegion* region = LiveActiveRegion())
            region->GameUpdate();
        break;
    case FrameStep::SaveCheck:
        s_User->PostGameupdate();
        break;
    case FrameStep::AnalyticsEndOfUpdate:
        Analytics::EndOfUpdate();
        break;
    default:
        break;
    }
}

// Has no end of its own and refreshes the totals at a fixed interval, so a reader may see values
// up to one interval old.
Engine::Routine Game::OverallProduction()
{
    for (;;)
    {
        RefreshProduction();
        co_yield Shared::WaitFor::Seconds(PRODUCTION_REFRESH_SECONDS);
    }
}

void Game::RefreshProduction()
{
    LargeNumber coins;
    LargeNumber coal;
    for (const Town* town : m_TownList)
    {
        const ::SimPort* port = town->SimPort();
        if (port == nullptr || !town->IsAvailable())
            continue;
        LargeNumber value = port->GetTotalProductionPerSecNoBoosters();
        // A port whose total counts as zero contributes its first dock's rate instead. With Soft
        // ports at 5 and 0, the second having a dock rate of 2, the coin total becomes 7.
        if (value.IsZeroAsString())
            value = port->GetDock0ProductionPerSecNoBoosters();
        if (port->ProducedCurrency() == E_Currency::Soft)
            coins += value;
        else if (port->ProducedCurrency() == E_Currency::Coal)
            coal += value;
    }
    // The sums are built in locals and stored at the end, so an earlier total is never added to.
    // Currencies other than Soft and Coal enter neither total.
    TotalProductionPerSec = coins;
    CoalProductionPerSec = coal;
}

float Game::TimeScale() const
{
    return m_ActiveTown != nullptr && m_ActiveTown->SimPort() != nullptr
               ? m_ActiveTown->SimPort()->TimeScale()
               : 1.0f;
}

// Keeps 40 percent of the distance beyond the band from 0.9 to 1.1 and leaves values within it
// alone. 2.0 becomes 1.1 + 0.9 * 0.4 = 1.46, and 0.5 becomes 0.9 - 0.4 * 0.4 = 0.74. The result
// does not jump at either edge, and 0 gives 0.54, not a standstill.
float Game::ReducedTimeScale(float timeScale)
{
    if (timeScale > 1.1f)
        return 1.1f + (timeScale - 1.1f) * 0.4f;
    if (timeScale < 0.9f)
        return 0.9f - (0.9f - timeScale) * 0.4f;
    return timeScale;
}

const CommoditySettings* Game::PrimaryCommodity() const
{
    return Commodity(m_ActiveTown, &PortSettings::PrimaryCommodity);
}

const CommoditySettings* Game::SecondaryCommodity() const
{
    return Commodity(m_ActiveTown, &PortSettings::SecondaryCommodity);
}

// Returns a reference, so a static empty list stands in until Start has made the booster manager.
const BoosterManager::BoosterList& Game::ActiveGlobalBoosters() const
{
    static const BoosterManager::BoosterList none;
    return m_BoosterManager ? m_BoosterManager->ActiveGlobalBoosters() : none;
}

Town* Game::FindTown(const SettingsID& portID) const
{
    for (Town* town : m_TownList)
    {
        if (town->ID() == portID)
            return town;
    }
    return nullptr;
}

// ---- regions ---------------------------------------------------------------------------------

void Game::ActivateLastRegion()
{
    const GenericSettings* generic = Generic();
    const SettingsID initial = generic != nullptr ? generic->InitialPort : SettingsID();
    const SettingsID last = s_User->Get<UserWorld>()->LastActiveRegion();
    // Three cases: an absent ID opens the initial port, one for which IsEmpty holds opens the map,
    // and any other is taken as a port's ID.
    if (last.IsAbsent())
    {
        ShowPort(initial);
        return;
    }
    if (last.IsEmpty())
    {
        // ShowMap does not set m_LastTown, so without this line SwitchGameRegions would have no
        // port to go to from the map.
        m_LastTown = initial;
        ShowMap();
        return;
    }
    ShowPort(last);
}

bool Game::ShowMap()
{
    // Parts and regions are called during a switch and may ask for another one. Such a nested
    // request is refused with false, so that it cannot change the active region halfway.
    if (m_Switching)
        return false;
    m_Switching = true;
    EachPart([](IGamePart& part) { part.RegionLeaving(); });
    DeactivateRegion();
    // Saved once the region being left has been deactivated, so what it wrote while closing is
    // included.
    s_User->Save();
    if (::Ostrel::Game::WorldMap* map = WorldMap())
        ActivateRegion(*map);
    RegionEntered();
    s_User->Get<UserWorld>()->SetLastActiveRegion(SettingsID(""));
    m_Switching = false;
    return true;
}

bool Game::ShowPort(const SettingsID& portID)
{
    if (m_Switching)
        return false;
    Town* town = FindTown(portID);
    if (town == nullptr)
    {
        // A saved region that names a port no longer configured opens the initial port, else the
        // map.
        Shared::Log::ErrorAlways(std::string_view("Game: there is no town " + portID.ToString()));
        const GenericSettings* generic = Generic();
        town = generic != nullptr ? FindTown(generic->InitialPort) : nullptr;
        // m_Switching is not set yet at this point; otherwise ShowMap would refuse this fallback.
        if (town == nullptr)
            return ShowMap();
    }
    m_Switching = true;
    EachPart([](IGamePart& part) { part.RegionLeaving(); });
    DeactivateRegion();
    ActivateRegion(*town);
    RegionEntered();
    // The town's own ID is stored, not portID, because the fallback above may have chosen another
    // town than the one asked for.
    s_User->Get<UserWorld>()->SetLastActiveRegion(town->ID());
    m_LastTown = town->ID();
    m_Switching = false;
    return true;
}

bool Game::SwitchGameRegions()
{
    // The null test matters when there is neither a region nor a map: two null pointers would
    // compare equal and pass for an open map.
    if (m_ActiveRegion != nullptr && m_ActiveRegion == WorldMap())
        return ShowPort(m_LastTown);
    return ShowMap();
}

void Game::SetPortTemplate(std::unique_ptr<Engine::GameObject> portTemplate)
{
    // Must be set before Start, where PrepareTown makes each town's port instance from it.
    m_PortTemplate = std::move(portTemplate);
}

void Game::SetWorldMap(::Ostrel::Game::WorldMap* map)
{
    m_WorldMap = map;
}

// An active region without an active town can only be the map, so once the map is gone
// m_ActiveRegion may point to a destroyed object. It is only compared and cleared here, not
// followed, and callers have to use this method before they do so.
IGameRegion* Game::LiveActiveRegion()
{
    // The map region whose object has gone (a scene torn down without a quit) is let go.
    if (m_ActiveRegion != nullptr && m_ActiveTown == nullptr && WorldMap() == nullptr)
        m_ActiveRegion = nullptr;
    return m_ActiveRegion;
}

void Game::DeactivateRegion()
{
    if (LiveActiveRegion() == nullptr)
        return;
    IGameRegion& region = *m_ActiveRegion;
    Analytics::RegionDeactivated(region.Name());
    if (UserStatistics* statistics = s_User->Get<UserStatistics>())
    {
        statistics->Deactivate(region.ID());
        // The address is handed over again after each change of region, here and in
        // ActivateRegion, so the services do not stay with the statistics of the region before.
        GameServices::SetActiveTownStatistics(&statistics->ActiveTown());
    }
    region.Deactivate();
    m_ActiveRegion = nullptr;
}

void Game::ActivateRegion(IGameRegion& region)
{
    // The cast gives null for the map, and the rest of the class reads that as no town being
    // active. Both pointers are set before Activate, so whatever Activate calls already finds the
    // new region.
    m_ActiveTown = dynamic_cast<Town*>(&region);
    m_ActiveRegion = &region;
    region.Activate(m_Camera.Get(), m_Input.Get());
    if (UserStatistics* statistics = s_User->Get<UserStatistics>())
    {
        statistics->Activate(region.ID());
        GameServices::SetActiveTownStatistics(&statistics->ActiveTown());
    }
    if (UserQuests* quests = s_User->Get<UserQuests>())
        quests->Activate(m_ActiveTown != nullptr ? region.ID() : UserQuests::WorldID);
    Analytics::RegionActivated(region.Name());
}

void Game::RegionEntered()
{
    const SettingsID region = m_ActiveRegion != nullptr ? m_ActiveRegion->ID() : SettingsID("");
    EachPart([&region](IGamePart& part) { part.RegionEntered(region); });
}

// Does nothing while no town is active. The layer reaches only the scroll block; the raycasters
// simply follow the latest call.
void Game::BlockSceneInteractions(bool block, InputBlockLayer layer)
{
    if (s_Instance == nullptr || s_Instance->m_ActiveTown == nullptr)
        return;
    Town& town = *s_Instance->m_ActiveTown;
    town.BlockScrolling(block, layer);
    town.EnableSceneRaycasters(!block);
}

// ---- pause, focus, quit ----------------------------------------------------------------------

void Game::OnApplicationPause(bool paused)
{
    if (m_Duplicate || !s_User)
        return;
    if (paused)
    {
        EachPart([](IGamePart& part) { part.GamePause(true); });
        // Comparing the two pointers makes sure that the town really is the active region. During
        // GameInit m_ActiveTown is set for a town that has not been activated.
        if (m_ActiveTown != nullptr && m_ActiveRegion == m_ActiveTown)
            m_ActiveTown->GamePaused();
        // Comes after the parts and the town have paused, so that what they change on pausing is
        // in the save.
        s_User->Save();
        MobileNotifications::ScheduleAppReminder();
        m_PauseTime = Shared::DateTime::UtcNow();
        return;
    }
    EachPart([](IGamePart& part) { part.GamePause(false); });
    if (m_ActiveTown != nullptr && m_ActiveRegion == m_ActiveTown)
        m_ActiveTown->GameUnpaused();
    MobileNotifications::ClearAllNotifications();
    // The length of the pause is taken from the UTC clock, and a pause of exactly the limit
    // already opens a new session. Parts and town have resumed by then.
    if ((Shared::DateTime::UtcNow() - m_PauseTime).TotalSeconds() >= AD_SESSION_PAUSE_SECONDS)
        EachPart([](IGamePart& part) { part.NewSession(); });
}

void Game::OnApplicationFocus(bool focused)
{
    // Losing focus only saves; parts and town keep running until a pause arrives, which saves
    // again.
    if (!focused && !m_Duplicate && s_User)
        s_User->Save();
}

void Game::OnApplicationQuit()
{
    if (!m_Duplicate)
        OnQuit();
}

// Reached from OnApplicationQuit, Quit and OnDestroy, in whatever order they come; m_Quit lets
// only the first call through, so towns and parts finish once.
void Game::OnQuit()
{
    if (m_Quit || !s_User)
        return;
    m_Quit = true;
    // No screen opens while the game goes: a failed quit save is only logged.
    s_User->SetFailureHost(nullptr);
    Plugins::ANRCrasher::Stop();
    Plugins::ANRCrasher::Done();
    MobileNotifications::ScheduleAppReminder();
    // Has to precede the quit save, so that what towns, map and parts write on finishing is saved
    // with the player.
    GameDone();
    s_User->SaveAtQuit();
    Analytics::Done();
    // Raised only after the final save, so settings that ask IsQuitting during GameDone and the
    // save still get false.
    s_IsQuitting = true;
    Quillon::Plugins::AccountManager3::OnDestroy();
    Quillon::Plugins::CloudServices::OnApplicationQuit();
}

void Game::GameDone()
{
    DeactivateRegion();
    if (::Ostrel::Game::WorldMap* map = WorldMap())
        map->GameDone();
    for (Town* town : m_TownList)
        town->GameDone();
    // The towns leave the list now, but live until the managers have let go of their units.
    std::vector<std::unique_ptr<Town>> towns = std::move(m_Towns);
    m_Towns.clear();
    // Emptied, not replaced, since the world map holds the address of this list.
    m_TownList.clear();
    m_ActiveTown = nullptr;
    if (m_BoosterManager)
        m_BoosterManager->GameDone();
    // Follows the done order, not the order of making. The parts only finish here; they live on
    // until ReleaseParts.
    for (IGamePart* part : m_DoneOrder)
        part->GameDone();
    m_Initialized = false;
}

void Game::Quit()
{
    // The remote settings choose one of three ways out. Moving to the background leaves the game
    // alive and runs no quit step, a forced exit saves first by itself, and the ordinary quit
    // leaves the saving to OnApplicationQuit.
    if (RemoteConfig::MoveToBackground())
    {
        Shared::Log::InfoAlways(" === AndroidUtils.MoveToBack()");
        Shared::AndroidUtils::MoveToBack(0);
        return;
    }
    if (RemoteConfig::UseSystemExit())
    {
        // OnQuit includes the quit save. When the callback is switched off or there is no root,
        // the branch below saves the player directly, without finishing towns and parts.
        if (RemoteConfig::CallGameQuitCallback() && s_Instance != nullptr)
        {
            Shared::Log::InfoAlways(" === Game.OnQuit()");
            s_Instance->OnQuit();
        }
        // The process ends without further callbacks: the game is saved before it goes.
        else if (s_User)
            s_User->SaveAtQuit();
        Shared::Log::InfoAlways(" === AndroidUtils.ForceExit()");
        Shared::AndroidUtils::ForceExit(0);
        return;
    }
    Shared::Log::InfoAlways(" === Application.Quit()");
    Engine::Application::Quit();
}

void Game::OnDestroy()
{
    if (s_Instance != this)
        return;
    OnQuit();
    s_Instance = nullptr;
    // GameDone has normally emptied both already; this covers the case where OnQuit returned early
    // for want of a player. The towns have to be gone before the cache is cleared.
    m_Towns.clear();
    m_TownList.clear();
    if (m_Cache)
        m_Cache->Clear();
    m_Cache.reset();
    UninstallSeams();
    ReleaseParts();
    // Built from the parts of s_User, so it goes before the player itself does.
    m_Player.reset();
    s_User.reset();
}

// Clears the static state only: nothing is saved and no root is torn down. A root still alive
// would no longer match s_Instance, and its OnDestroy would return at once, so it should be gone
// before this is called.
void Game::ResetStatics()
{
    s_Instance = nullptr;
    s_User.reset();
    s_IsQuitting = false;
    s_FrameStep.Clear();
}

} // namespace Ostrel::Game
