/*
 * Forwards the calls of the port world to functions and pointers that a test fills in, so a test
 * can watch a call or choose its answer. The members are looked up anew on each call, so a test
 * may set, change or empty them while the scene is in use. An unset member leads to one of three
 * results: the base class is asked, the call is dropped, or a fixed answer such as false is given.
 */
#pragma once

// The port world's host of the tests: the plain defaults of IPortHost, each call replaceable by a
// test through the matching member (an empty member keeps the default). A test hands it to its
// scene root with Attach.
#include "Port/PortHost.h"
#include "engine/Core/GameObject.h"

#include <functional>
#include <memory>

namespace TestSupport
{

class TestPortHost final : public Ostrel::Game::IPortHost
{
public:
    using Base = Ostrel::Game::IPortHost;

    // A host handed to the object and everything below it; the test keeps the returned pointer.
    static std::shared_ptr<TestPortHost> Attach(Engine::GameObject& root)
    {
        // Shared between the link on the object and the test, so the test can go on setting
        // members through the same host after attaching it.
        auto host = std::make_shared<TestPortHost>();
        Ostrel::Game::PortHostLink::Attach(root, host);
        return host;
    }

    // Handed out as it is: while it is unset, callers of ResourceCache() get null and the base
    // class is not asked.
    Ostrel::Shared::GlobalResourceCache* Cache = nullptr;
    // Not owned. World() gives out a reference to it, so the record has to outlive its use by the
    // scene.
    Ostrel::Game::DataWorld* WorldRecord = nullptr;
    // For the functions below an empty std::function means unset. Each override tests for that
    // first, because calling an empty one throws.
    std::function<bool()> ScreenOpen;
    std::function<bool(Ostrel::Game::Town&)> Promotion;
    std::function<bool(const OfflineMoneyOffer&)> OfflineMoney;
    std::function<void(FlyoverType, int32_t, std::string_view, Engine::Color, float)> FlyingText;
    std::function<void(FlyoverType, int32_t, int32_t, Engine::Vector2, float)> FlyingSprites;
    std::function<bool(const Ostrel::Shared::SettingsID&, std::function<void()>)> TownUnlocked;
    std::function<void()> RateMe;
    std::function<bool(const Ostrel::Game::UserRewards::Collection&, std::function<void()>)> RewardScreen;
    std::function<LargeNumber()> Production;
    std::function<void(Engine::Transform&, Engine::Vector2, float, int32_t, float)> CoinBurst;
    std::function<void(Ostrel::Game::FlyoverUIType, std::string_view, const Ostrel::Game::Sprite&,
                       Engine::Vector3)>
        WorldFlyover;
    std::function<void(int64_t, int32_t)> PrestigeNotice;
    std::function<bool(Engine::Vector3)> Visibility;
    std::function<void(const UnitFlyoverInfo&)> UnitFlyover;

    Ostrel::Shared::GlobalResourceCache* ResourceCache() override { return Cache; }
    bool IsScreenOpen() override { return ScreenOpen ? ScreenOpen() : Base::IsScreenOpen(); }
    // Without a function the answer is false; the base class is not asked.
    bool OpenPromotion(Ostrel::Game::Town& town) override { return Promotion && Promotion(town); }
    bool OpenOfflineMoneyScreen(const OfflineMoneyOffer& offer) override
    {
        return OfflineMoney ? OfflineMoney(offer) : Base::OpenOfflineMoneyScreen(offer);
    }
    // Follows from whether OfflineMoney is set, so a test that supplies the function also reports
    // the screen as present, even if the function then answers false.
    bool HasOfflineMoneyScreen() override { return static_cast<bool>(OfflineMoney); }
    void ShowFlyingText(FlyoverType type, int32_t position, std::string_view text, Engine::Color color,
                        float scale) override
    {
        // With no function set the notice is simply dropped. The other Show calls and
        // OnPrestigeChanged do the same.
        if (FlyingText)
            FlyingText(type, position, text, color, scale);
    }
    void ShowFlyingSprites(FlyoverType type, int32_t position, int32_t count, Engine::Vector2 scatter,
                           float delay) override
    {
        if (FlyingSprites)
            FlyingSprites(type, position, count, scatter, delay);
    }
    bool OpenTownUnlockedScreen(const Ostrel::Shared::SettingsID& town,
                                std::function<void()> onClaimed) override
    {
        // The callback is moved on to the test's function, which decides when to run it. Without
        // one, the answer is false and onClaimed is never run.
        return TownUnlocked ? TownUnlocked(town, std::move(onClaimed)) : false;
    }
    void ShowRateMePopup() override
    {
        if (RateMe)
            RateMe();
    }
    bool OpenRewardScreen(const Ostrel::Game::UserRewards::Collection& collection,
                          std::function<void()> onClaim) override
    {
        // Handled as for the town screen: an unset function means false and an onClaim that is
        // never run.
        return RewardScreen ? RewardScreen(collection, std::move(onClaim)) : false;
    }
    Ostrel::Game::DataWorld& World() override
    {
        // Tested on each call, so setting the pointer back to null brings the base world back.
        return WorldRecord != nullptr ? *WorldRecord : Base::World();
    }
    LargeNumber TotalProductionPerSec() override
    {
        return Production ? Production() : Base::TotalProductionPerSec();
    }
    void ShowCoinBurst(Engine::Transform& source, Engine::Vector2 spread, float scale, int32_t count,
                       float delay) override
    {
        if (CoinBurst)
            CoinBurst(source, spread, scale, count, delay);
    }
    void ShowFlyoverInfo(Ostrel::Game::FlyoverUIType type, std::string_view text,
                         const Ostrel::Game::Sprite& sprite, Engine::Vector3 position) override
    {
        if (WorldFlyover)
            WorldFlyover(type, text, sprite, position);
    }
    void OnPrestigeChanged(int64_t prestige, int32_t textID) override
    {
        if (PrestigeNotice)
            PrestigeNotice(prestige, textID);
    }
    bool IsVisibleOrCloseToVisible(Engine::Vector3 position) override
    {
        // A test can force objects in or out of view here, whatever their position.
        return Visibility ? Visibility(position) : Base::IsVisibleOrCloseToVisible(position);
    }
    void ShowUnitFlyover(const UnitFlyoverInfo& info) override
    {
        if (UnitFlyover)
            UnitFlyover(info);
    }
};

} // namespace TestSupport
