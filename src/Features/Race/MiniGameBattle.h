#pragma once

#include "Simulation/Units/ShipBattle.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Game
{

class User;

// What a battle would be started with.
struct BattleData
{
    float Duration = 15.0f;
    std::string EnemyName = "Enemy From The Deep";
    float EnemyHealth = 100.0f;
    float EnemyShootingPeriod = 5.0f;
    float EnemyShootingPause = 1.0f;
    float EnemyDamagePerProjectile = 2.0f;
    float PlayerHealth = 100.0f;
    float PlayerDamagePerProjectile = 2.0f;
};

// The result handed to a battle's finish callback.
struct BattleResult
{
};

// The sea battle a sailing ship could meet on its way out. It takes part in the game's life cycle
// but stays closed: StartBattle always refuses and the feature is never unlocked, so no ship enters
// the battle phase. The fight's parts are built as far as they go (energy, hits on health, the
// volleys, the enemy's lines and the aim), so that a later battle keeps its callers.
class MiniGameBattle final : public Engine::Component, public IShipBattle
{
public:
    static constexpr int32_t VOLLEY_CANNONS = 4;
    static constexpr float VOLLEY_STEP = 0.05f;
    static constexpr float END_TIMER = 15.0f;

    struct EntitySetup
    {
        float EnergyIncrement = 5.0f;
        float EnergyLimit = 50.0f;
    };
    struct TempBattlesSetup
    {
        EntitySetup EnemySetup;
        EntitySetup PlayerSetup;
    };
    // One side of the fight.
    struct Entity
    {
        EntitySetup Setup;
        float Health = 0.0f;
        float Energy = 0.0f;
        void Start(float hp);
    };
    // One projectile of a volley: who fired it and its damage.
    struct Shot
    {
        bool FromPlayer = false;
        float Damage = 0.0f;
    };

    MiniGameBattle() = default;
    MiniGameBattle(const MiniGameBattle&) = delete;

    static MiniGameBattle* Instance() { return s_Instance; }

    bool StartBattle(BattleData* data, std::function<void(const BattleResult&)> onFinished);
    bool StartBattle(std::function<void()> onBattleFinish) override;
    static bool IsFeautureUnlocked() { return false; }

    void GameInit(User& user);
    // The enemy's zone from the four corner points of the HUD's zone rectangle (screen points).
    void GameStart(const std::array<Engine::Vector2, 4>& corners);
    void GameUpdate(float dTime);
    void ShutdownEffects();
    void ShutdownProjectiles();
    void GameDone();

    void OnCardButton(int32_t index);
    // The crosshair's height for an aim bar value.
    float OnAimBar(float value);

    // The fight as built.
    void UpdateBattle(float dTime);
    // A hit on the player (or the enemy) lowers that side's health; true once it is at 0 or below.
    bool ProcessHit(bool onPlayer, float damage);
    // The volley of one side: the first half of its cannons, each with the side's damage.
    std::vector<Shot> Fire(bool player) const;
    // The enemy's routine: a pause, then the enemy's volley, again and again.
    Engine::Routine EnemyFiring();

    float Timer() const { return m_Timer; }
    const Entity& Player() const { return m_Player; }
    const Entity& Enemy() const { return m_Enemy; }
    const TempBattlesSetup& Setup() const { return m_Setup; }
    float ZoneLower() const { return m_ZoneLower; }
    float ZoneUpper() const { return m_ZoneUpper; }
    float LineWidth() const { return m_LineWidth; }
    float FirstLine() const { return m_FirstLine; }
    int32_t LinesCount() const { return m_EnemyShipLinesCount; }
    int32_t Volleys() const { return m_Volleys; }
    // The volleys fired last, in order (the scene would launch their projectiles).
    const std::vector<Shot>& LastVolley() const { return m_LastVolley; }
    // A fight set up the way a completed battle would start it (only the tests use it).
    void SetUpFight(const BattleData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EndBattle();

    static inline MiniGameBattle* s_Instance = nullptr;

    User* m_User = nullptr;
    float m_Timer = -1.0f;
    std::function<void(const BattleResult&)> m_Callback;
    BattleData m_Data;
    TempBattlesSetup m_Setup;
    Entity m_Player;
    Entity m_Enemy;
    int32_t m_EnemyShipLinesCount = 3;
    float m_ZoneLower = 0.0f;
    float m_ZoneUpper = 0.0f;
    float m_LineWidth = 0.0f;
    float m_FirstLine = 0.0f;
    int32_t m_Volleys = 0;
    std::vector<Shot> m_LastVolley;
};

} // namespace Ostrel::Game
