/*
 * Builds the race and the battle once for the bound player, then routes the game's life cycle, the
 * map pin's taps and the screen switches between them. A tap on the pin goes through a chain of
 * checks that ends at one screen at most; the start screen's play then leads through Play to the
 * race object's Run. The flag m_Running, set by the mini-games through SetRunning, blocks further
 * taps and gates the per-frame step. TownsBuilt has to come before GameStart, and GameDone undoes
 * it, also when the scene has already taken some of the objects.
 */
#include "Features/Race/MiniGames.h"

#include "Features/Race/GuiMiniGameBattle.h"
#include "Features/Race/GuiMiniGameRace.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/GuiRaceStartScreen.h"
#include "Features/Race/GuiRaceUnlockScreens.h"
#include "Features/Race/MiniGameBattle.h"
#include "Features/Race/RaceBuilders.h"
#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceHost.h"
#include "SceneUI/WorldMap/RaceUI.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/UserData.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
// Gives nullptr when there is no main GUI, so each caller tests the result before it sets data on
// the screen.
template <class Screen>
Screen* Open()
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr ? main->OpenScreen<Screen>(true) : nullptr;
}
} // namespace

// The player is kept as a reference to the owner's pointer, not as a copy of it, so a user created
// later is seen here; that owner has to outlive this object.
MiniGames::MiniGames(const std::unique_ptr<User>& player, std::unique_ptr<IRaceHost> host)
    : m_Player(player), m_Host(std::move(host))
{
}

MiniGames::~MiniGames()
{
    // GameDone clears m_Root, so an explicit GameDone followed by destruction tears down only
    // once.
    if (m_Root != nullptr)
        GameDone();
}

void MiniGames::BindScreens(GuiGameMain& main, bool build)
{
    // One function serves both directions: with build false the builders are null and the screens
    // found get a null context, so they don't keep a pointer to the one owned here.
    RaceContext* context = build ? m_Context.get() : nullptr;
    if (auto* start = FeatureScreen(main, build ? &RaceBuilders::BuildStartScreen : nullptr))
        start->SetContext(context);
    if (auto* finish = FeatureScreen(main, build ? &RaceBuilders::BuildFinishScreen : nullptr))
        finish->SetContext(context);
    if (auto* locked = FeatureScreen(main, build ? &RaceBuilders::BuildUnlockScreen : nullptr))
        locked->SetContext(context);
    // This screen gets no context, since its only action arrives as a callback through SetData.
    FeatureScreen(main, build ? &RaceBuilders::BuildUnlockedScreen : nullptr);
}

void MiniGames::TownsBuilt()
{
    // A null m_Root means not built yet, so a second call does nothing until GameDone has run.
    if (!m_Player || m_Root != nullptr)
        return;
    User& user = *m_Player;
    m_Context = std::make_unique<RaceContext>(*m_Host, user);
    m_Root = Engine::GameObject::Create("Mini Games");
    m_RootRef = m_Root;
    m_Battle = m_Root->AddComponent<MiniGameBattle>();
    ShipBattle::SetInstance(m_Battle);
    m_Race = RaceBuilders::BuildScene(m_Root->GetTransform());
    GuiMiniGameRace* hud = nullptr;
    if (GuiGameMain* main = GuiGameMain::Instance())
    {
        // Must follow the making of m_Context above, whose raw pointer is handed to the screens
        // here.
        BindScreens(*main, true);
        if (Engine::GameObject* slot = main->MiniGameRace())
            hud = RaceBuilders::BuildHud(*slot);
        if (Engine::GameObject* slot = main->MiniGameBattle())
            m_BattleHud = RaceBuilders::BuildBattleHud(*slot);
    }
    if (hud != nullptr)
        hud->GameInit();
    m_RaceHud = hud;
    // The callback holds this object's address, so the pin must not outlive it; GameDone destroys
    // the pin through m_Made.
    if (Engine::Transform* map = m_Host->MapRoot())
        m_Pin = RaceBuilders::BuildPin(*map, [this] { OpenFromMap(); });
    m_Battle->GameInit(user);
    m_Race->GameInit(*m_Context, hud, *this);
    // The pin and the HUDs hang under parents outside m_Root, so destroying the root would not
    // take them; each is listed by itself, as a weak reference.
    for (Engine::GameObject* made : {m_Pin, m_Root, hud != nullptr ? &hud->GetGameObject() : nullptr,
                                     m_BattleHud != nullptr ? &m_BattleHud->GetGameObject() : nullptr})
    {
        if (made != nullptr)
            m_Made.emplace_back(made);
    }
}

void MiniGames::GameStart()
{
    if (m_Battle != nullptr)
        m_Battle->GameStart(m_BattleHud != nullptr ? m_BattleHud->ZoneCorners()
                                                   : std::array<Engine::Vector2, 4>{});
    if (m_Race != nullptr)
        m_Race->GameStart();
}

void MiniGames::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_Running && m_Battle != nullptr)
        m_Battle->GameUpdate(deltaTime);
}

void MiniGames::GameDone()
{
    // The race and the battle live on the root object, which a scene's unloading may have taken.
    if (m_RootRef.Get() != nullptr)
    {
        m_Battle->GameDone();
        m_Race->GameDone();
    }
    // Clears the global only if it still points at this battle, so an instance registered by
    // someone else stays.
    if (ShipBattle::Instance() == static_cast<IShipBattle*>(m_Battle))
        ShipBattle::SetInstance(nullptr);
    if (GuiGameMain* main = GuiGameMain::Instance())
        BindScreens(*main, false);
    // What the scene's unloading destroyed already is left alone.
    for (Engine::WeakRef<Engine::GameObject>& made : m_Made)
    {
        if (Engine::GameObject* object = made.Get())
            Engine::Object::Destroy(object);
    }
    m_Made.clear();
    m_RaceHud = nullptr;
    m_BattleHud = nullptr;
    m_Pin = nullptr;
    m_Root = nullptr;
    m_Race = nullptr;
    m_Battle = nullptr;
    m_Running = false;
}

bool MiniGames::SwitchToRace()
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->SwitchToMiniGame(E_MiniGame::Race);
}

void MiniGames::SwitchToDefaultMode()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->SwitchToDefaultMode();
}

void MiniGames::OpenFromMap()
{
    if (m_Context == nullptr || m_Running)
        return;
    // The marker over the pin decides while it is there: locked (its stars may still be counting
    // up towards the unlock) opens the locked screen, and while its lock opens a tap does nothing.
    // Without a marker the player's stars decide.
    const auto* marker = m_Pin != nullptr ? m_Pin->GetComponent<SceneUI::RaceUI>() : nullptr;
    if (marker != nullptr && marker->State() == SceneUI::RaceUIState::Unlocking)
        return;
    DataRace& race = m_Context->Race();
    // A marker that still shows the lock wins over the stars: with enough stars but state Locked,
    // the locked screen opens.
    const bool locked = marker != nullptr ? marker->State() == SceneUI::RaceUIState::Locked : StarsShort();
    if (locked)
    {
        if (auto* locked = Open<GuiRaceUnlockScreen>())
            locked->SetData();
        return;
    }
    if (!race.Unlocked)
    {
        if (auto* unlocked = Open<GuiRaceUnlockedScreen>())
            unlocked->SetData(
                [this]
                {
                    DataRace& record = m_Context->Race();
                    record.Unlocked = true;
                    if (record.SaveRequest != nullptr)
                        record.SaveRequest->RequestSave();
                    // The lambda takes the pointer as a parameter because a coroutine copies its
                    // parameters into its frame, while captures would die with the temporary
                    // lambda at the first wait.
                    if (m_Race != nullptr)
                        m_Race->StartCoroutine(
                            [](MiniGames* games) -> Engine::Routine
                            {
                                co_yield Engine::WaitForSeconds(START_SCREEN_DELAY);
                                games->OpenStart();
                            }(this));
                });
        return;
    }
    // Zero is a valid stored reward, so only a negative value means that nothing waits to be
    // claimed.
    if (race.Reward >= 0)
    {
        if (auto* finish = Open<GuiRaceFinishScreen>())
            finish->SetData(race.Reward, {});
        return;
    }
    OpenStart();
}

bool MiniGames::StarsShort() const
{
    const UserData* data = m_Context->Data();
    return data == nullptr || data->Stars() < RaceContext::Setup().UnlockStars;
}

void MiniGames::OpenStart()
{
    // The day check comes first, so that the start screen opens on records already brought up to
    // date.
    m_Context->Rules().CheckDay();
    if (auto* start = Open<GuiRaceStartScreen>())
        start->SetData([this](const RaceStartData& data) { Play(data); });
}

void MiniGames::Play(const RaceStartData& data)
{
    DataRace& race = m_Context->Race();
    // Counted and saved before the race begins, so a race quit halfway still counts.
    ++race.Races;
    if (race.SaveRequest != nullptr)
        race.SaveRequest->RequestSave();
    if (MiniGameRace* instance = MiniGameRace::Instance())
        instance->Run(data);
}

} // namespace Ostrel::Game
