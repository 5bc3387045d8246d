/*
 * Ties the life of the map's reward manager to the game's phases. TownsBuilt gathers the map, the
 * player's world record and the settings and builds the manager; GameDone destroys it, and the
 * destructor calls GameDone too in case that phase did not run.
 */
#include "Features/MapRewards/MapRewardsPart.h"

#include "Features/MapRewards/MapRewardsManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"

namespace Ostrel::Game
{
namespace
{

class MapRewardsGamePart final : public IGamePart
{
public:
    MapRewardsGamePart(const std::unique_ptr<User>& player, std::unique_ptr<IMapRewardsHost> host)
        : m_Player(player), m_Host(std::move(host))
    {
    }
    ~MapRewardsGamePart() override { GameDone(); }

    void TownsBuilt() override
    {
        Engine::Transform* map = m_Host ? m_Host->MapRoot() : nullptr;
        UserWorld* world = m_Player ? m_Player->Get<UserWorld>() : nullptr;
        const GameSettings* settings = GameSettings::Instance();
        // A live manager makes a repeated call do nothing, so the map does not get a second set of
        // bubbles.
        if (map == nullptr || world == nullptr || m_Manager.Get() != nullptr)
            return;
        MapRewardsManager& manager = MapRewardsManager::Build(*map);
        // The manager keeps a pointer into the world record, which therefore has to outlive it.
        manager.Bind(&world->Data().MapRewards,
                     settings != nullptr && settings->Generic ? &settings->Generic->MapRewards : nullptr);
        m_Manager = &manager.GetGameObject();
    }

    void GameDone() override
    {
        // What the scene's unloading destroyed already is left alone.
        if (Engine::GameObject* manager = m_Manager.Get())
            Engine::Object::Destroy(manager);
        m_Manager = nullptr;
    }

private:
    // A reference to the owner's pointer, not to the user: TownsBuilt sees whichever user it holds
    // at that moment. The owner's pointer must outlive this part.
    const std::unique_ptr<User>& m_Player;
    std::unique_ptr<IMapRewardsHost> m_Host;
    Engine::WeakRef<Engine::GameObject> m_Manager;
};

} // namespace

std::unique_ptr<IGamePart> MapRewardsPart::Make(const std::unique_ptr<User>& player,
                                                std::unique_ptr<IMapRewardsHost> host)
{
    return std::make_unique<MapRewardsGamePart>(player, std::move(host));
}

} // namespace Ostrel::Game
