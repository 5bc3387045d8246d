#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include <string>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class CliffHandler;
class DockFireworks;

// One look of a dock for one status (debris cliff, buoy, construction, quay, rebuilding): a child
// object of the dock shown while the dock is in that status, taking its pooled parts from the
// game's template-instance cache when shown and giving them back when hidden.
class DockVisualState : public Engine::Component
{
public:
    DockVisualState(const DockVisualState& other) : Component(other) {}

    virtual void Activate();
    virtual void Deactivate();

    bool IsActive = false;
    bool IsInitialized = false;

protected:
    DockVisualState() = default;

    // A pooled instance of the template under this group at the world position of at (the group's
    // own position without one); nullptr when the pool has none.
    Engine::GameObject* LoadAsset(const std::string& templateName, const Engine::Transform* at);
    void ReturnAsset(Engine::GameObject*& asset);
};

// A state that may show the dock's debris cliff.
class DockVisualStateCliff : public DockVisualState
{
public:
    DockVisualStateCliff(const DockVisualStateCliff& other);

    void Activate() override;
    void Deactivate() override;
    void CliffRemovalProgress(double progress01, bool canPlay);
    void CliffFastFinish(double progress01);

    bool HasCliff = false;
    Engine::Transform* m_CliffPos = nullptr;
    std::string m_CliffTemplateName;

    Engine::GameObject* Cliff() const { return m_Cliff; }
    CliffHandler* Handler() const { return m_CliffHandler; }

protected:
    DockVisualStateCliff() = default;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::GameObject* m_Cliff = nullptr;
    CliffHandler* m_CliffHandler = nullptr;
};

class DockVisualHidden final : public DockVisualStateCliff
{
public:
    DockVisualHidden() = default;
    DockVisualHidden(const DockVisualHidden&) = default;
};

class DockVisualWaitingForDebrisClear final : public DockVisualStateCliff
{
public:
    DockVisualWaitingForDebrisClear() = default;
    DockVisualWaitingForDebrisClear(const DockVisualWaitingForDebrisClear&) = default;
};

class DockVisualClearingDebris final : public DockVisualStateCliff
{
public:
    DockVisualClearingDebris() = default;
    DockVisualClearingDebris(const DockVisualClearingDebris&) = default;
};

// Revealed: with debris a lock on the cliff, without a buoy where the dock will be.
class DockVisualRevealed final : public DockVisualStateCliff
{
public:
    DockVisualRevealed() = default;
    DockVisualRevealed(const DockVisualRevealed& other);

    void Activate() override;
    void Deactivate() override;

    Engine::Transform* m_BuoyPos = nullptr;
    std::string m_BuoyTemplateName;
    Engine::Transform* m_CliffLockPos = nullptr;
    std::string m_CliffLockTemplateName;

    Engine::GameObject* BuoyObject() const { return m_Buoy; }
    Engine::GameObject* CliffLock() const { return m_CliffLock; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::GameObject* m_Buoy = nullptr;
    Engine::GameObject* m_CliffLock = nullptr;
};

class DockVisualWaitingForBuild final : public DockVisualState
{
public:
    DockVisualWaitingForBuild() = default;
    DockVisualWaitingForBuild(const DockVisualWaitingForBuild& other);

    void Activate() override;
    void Deactivate() override;

    Engine::Transform* m_BuoyPos = nullptr;
    std::string m_BuoyTemplateName;

    Engine::GameObject* BuoyObject() const { return m_Buoy; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::GameObject* m_Buoy = nullptr;
};

class DockVisualBuilding final : public DockVisualState
{
public:
    DockVisualBuilding() = default;
    DockVisualBuilding(const DockVisualBuilding&) = default;
};

// The working quay; it also sets off the fireworks of a newly built dock.
class DockVisualActive final : public DockVisualState
{
public:
    static constexpr float POLL_SECONDS = 0.1f;

    DockVisualActive() = default;
    DockVisualActive(const DockVisualActive& other);

    void Deactivate() override;
    void PlayCelebrationParticles();

    Engine::Transform* m_ParticlePos = nullptr;
    std::string m_ParticleTemplateName;

    DockFireworks* Fireworks() const { return m_ParticlesScript; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine WatchFireworks();
    void DeactivateParticles();

    Engine::GameObject* m_Particles = nullptr;
    DockFireworks* m_ParticlesScript = nullptr;
};

class DockVisualRebuilding : public DockVisualState
{
public:
    DockVisualRebuilding() = default;
    DockVisualRebuilding(const DockVisualRebuilding& other);

    void Activate() override;
    void Deactivate() override;

    Engine::Transform* m_RebuildArtPos = nullptr;
    std::string m_RebuildArtTemplateName;

    Engine::GameObject* RebuildArt() const { return m_RebuildArt; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::GameObject* m_RebuildArt = nullptr;
};

class DockVisualRebuildingEnd final : public DockVisualRebuilding
{
public:
    DockVisualRebuildingEnd() = default;
    DockVisualRebuildingEnd(const DockVisualRebuildingEnd&) = default;
};

} // namespace Ostrel::Game
