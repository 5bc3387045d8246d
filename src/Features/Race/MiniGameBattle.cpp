/*
 * Keeps the state of a two-sided sea fight: health, energy, a countdown and the last volley.
 * GameStart copies the setups into both sides, SetUpFight then fills them and arms the timer, and
 * GameUpdate drives the fight until time runs out. A side losing its last health ends it too, and
 * both ways meet in EndBattle.
 */
#include "Features/Race/MiniGameBattle.h"

#include "Shared/Log.h"
#include "engine/Core/Routine.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{

void MiniGameBattle::Entity::Start(float hp)
{
    Health = hp;
    // A side starts with half its energy: 25 with the default limit of 50.
    Energy = Setup.EnergyLimit * 0.5f;
}

void MiniGameBattle::Awake()
{
    if (s_Instance == nullptr)
        s_Instance = this;
}

void MiniGameBattle::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool MiniGameBattle::StartBattle(BattleData* /*data*/,
                                 std::function<void(const BattleResult&)> /*onFinished*/)
{
    return false;
}

bool MiniGameBattle::StartBattle(std::function<void()> onBattleFinish)
{
    // The refusal drops this wrapper uncalled, so onBattleFinish does not run.
    return StartBattle(nullptr,
                       [onBattleFinish = std::move(onBattleFinish)](const BattleResult&)
                       {
                           if (onBattleFinish)
                               onBattleFinish();
                       });
}

void MiniGameBattle::GameInit(User& user)
{
    m_User = &user;
    m_Setup = {EntitySetup{}, EntitySetup{}};
}

void MiniGameBattle::GameStart(const std::array<Engine::Vector2, 4>& corners)
{
    m_ZoneLower = std::min(corners[0].y, corners[2].y);
    m_ZoneUpper = std::max(corners[0].y, corners[2].y);
    // With corners at 100 and 400 and 3 lines, each line is 100 high and the first is centred at
    // 350, counted from the top.
    m_LineWidth = (m_ZoneUpper - m_ZoneLower) / float(m_EnemyShipLinesCount);
    m_FirstLine = m_ZoneUpper - m_LineWidth * 0.5f;
    m_Player.Setup = m_Setup.PlayerSetup;
    m_Enemy.Setup = m_Setup.EnemySetup;
}

void MiniGameBattle::GameUpdate(float dTime)
{
    // The timer starts at -1 and the callback empty, so nothing runs until SetUpFight sets both.
    if (m_Timer < 0.0f || !m_Callback)
        return;
    m_Timer -= dTime;
    if (m_Timer > 0.0f)
        UpdateBattle(dTime);
    else
        EndBattle();
}

void MiniGameBattle::SetUpFight(const BattleData& data)
{
    m_Data = data;
    m_Player.Start(data.PlayerHealth);
    m_Enemy.Start(data.EnemyHealth);
    m_Timer = data.Duration;
    // Does nothing, but counts as set, which GameUpdate needs in order to run.
    m_Callback = [](const BattleResult&) {};
}

void MiniGameBattle::UpdateBattle(float dTime)
{
    for (Entity* side : {&m_Player, &m_Enemy})
        side->Energy = std::min(side->Setup.EnergyLimit, side->Energy + side->Setup.EnergyIncrement * dTime);
}

bool MiniGameBattle::ProcessHit(bool onPlayer, float damage)
{
    Entity& side = onPlayer ? m_Player : m_Enemy;
    side.Health -= damage;
    if (side.Health > 0.0f)
        return false;
    EndBattle();
    return true;
}

std::vector<MiniGameBattle::Shot> MiniGameBattle::Fire(bool player) const
{
    const float damage = player ? m_Data.PlayerDamagePerProjectile : m_Data.EnemyDamagePerProjectile;
    return std::vector<Shot>(size_t(VOLLEY_CANNONS / 2), Shot{player, damage});
}

Engine::Routine MiniGameBattle::EnemyFiring()
{
    for (;;)
    {
        co_yield Engine::WaitForSeconds(m_Data.EnemyShootingPause);
        m_LastVolley = Fire(false);
        ++m_Volleys;
    }
}

void MiniGameBattle::OnCardButton(int32_t index)
{
    Shared::Log::InfoAlways("Battle card " + std::to_string(index));
}

float MiniGameBattle::OnAimBar(float value)
{
    return m_ZoneLower + 2.0f * value * (m_ZoneUpper - m_ZoneLower);
}

void MiniGameBattle::EndBattle()
{
    StopAllCoroutines();
    // Taken out before the call, so a second EndBattle finds nothing to call and a fight set up
    // from inside the callback keeps its own timer and callback.
    std::function<void(const BattleResult&)> callback = std::exchange(m_Callback, {});
    m_Timer = END_TIMER;
    if (callback)
        callback(BattleResult{});
}

void MiniGameBattle::ShutdownEffects()
{
    m_LastVolley.clear();
}

void MiniGameBattle::ShutdownProjectiles()
{
    m_LastVolley.clear();
}

void MiniGameBattle::GameDone()
{
    ShutdownEffects();
    ShutdownProjectiles();
    m_Callback = {};
    m_User = nullptr;
}

} // namespace Ostrel::Game
