#pragma once

#include "Features/Race/RaceRules.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace Engine
{
class AudioSource;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class RaceContext;
class Town;

// What the player races with: the day's race town and its ships (stepped through one by one, each
// with its speed, its bonus over the slowest ship of its size and its rest), the chests on offer,
// and the play button; or the recharge (paid or free) once the charge is used up or every ship
// rests; or the wait for the next race day.
class GuiRaceStartScreen final : public GuiScreen
{
public:
    using Mode = RaceMode;
    using ShipRecord = RaceShipRecord;
    using StartData = RaceStartData;
    using PlayCallback = std::function<void(const StartData&)>;

    static constexpr float OFF = std::numeric_limits<float>::infinity();
    static constexpr float AVAILABLE_CHECK_SECONDS = 2.0f;
    static constexpr float LONG_CHECK_SECONDS = 30.0f;
    static constexpr float SHORT_CHECK_SECONDS = 1.0f;
    static constexpr double HOUR_SECONDS = 3600.0;

    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        Shared::LocalizedText* Caption = nullptr;
        Engine::GameObject* Ship = nullptr;
        Engine::Image* ShipImage = nullptr;
        Engine::Image* ShipSails = nullptr;
        Shared::LocalizedText* ShipName = nullptr;
        Engine::GameObject* ShipSpeedGroup = nullptr;
        Shared::LocalizedText* ShipSpeed = nullptr;
        Engine::GameObject* ShipSpeedBonusGroup = nullptr;
        Shared::LocalizedText* ShipSpeedBonus = nullptr;
        Engine::GameObject* ShipMask = nullptr;
        GuiButton* PreviousButton = nullptr;
        GuiButton* NextButton = nullptr;
        Engine::GameObject* LockGroup = nullptr;
        Shared::LocalizedText* LockTimer = nullptr;
        Engine::GameObject* LockBackground = nullptr;
        Engine::GameObject* RewardsGroup = nullptr;
        Engine::GameObject* NextRaceInfo = nullptr;
        Shared::LocalizedText* NextRaceTimer = nullptr;
        Engine::GameObject* NextRaceImage = nullptr;
        GuiButton* RechargeButton = nullptr;
        Engine::Image* RechargeCurrencyIcon = nullptr;
        Shared::LocalizedText* RechargeCurrencyValue = nullptr;
        GuiButton* FreeRechargeButton = nullptr;
        Engine::GameObject* SwapGfx = nullptr;
        Engine::AudioSource* SwapSfx = nullptr;
        Engine::GameObject* NoShipGroup = nullptr;
        Shared::LocalizedText* NoShipText = nullptr;
        GuiButton* PlayButton = nullptr;
    };

    GuiRaceStartScreen() = default;
    explicit GuiRaceStartScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetContext(RaceContext* context) { m_Context = context; }

    void SetData(PlayCallback playCallback);
    void OnPlay();
    void OnCharge();
    void OnPrevious();
    void OnNext();

    void OnInitialize() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

    // The start screen's steps of the race's rules (the race town, its ships, the mode).
    bool SelectTown();
    void SelectShip();
    bool PrepareData();
    void Charge();
    void UpdateAvailableNum(float deltaTime);
    void UpdateRaceTimer(float deltaTime);
    void UpdateShipTimer(float deltaTime);

    // "{0}%" of the ship's speed over the slowest of its size, to the nearest whole, a half even.
    std::string BonusText(const ShipSettings& ship) const;
    static std::string BonusText(float speed, float baseSpeed);

    Mode CurrentMode() const { return m_Mode; }
    const std::vector<ShipRecord>& Ships() const { return m_Ships; }
    int32_t Selected() const { return m_Selected; }
    int32_t AvailableNum() const { return m_AvailableNum; }
    Town* RaceTown() const { return m_Town; }

private:
    void SetShip(bool playEffects);
    void ShowShip(const ShipRecord& record);
    void Step(int32_t by);
    RaceRules Rules() const;

    Parts m_Parts;
    RaceContext* m_Context = nullptr;
    Town* m_Town = nullptr;
    std::vector<ShipRecord> m_Ships;
    int32_t m_Selected = 0;
    int32_t m_AvailableNum = 0;
    float m_CooldownDuration = 0.0f;
    std::map<ShipSettings::ECategory, float> m_BaseSpeed;
    Mode m_Mode = Mode::Race;
    float m_TimerAvailable = OFF;
    float m_TimerRace = OFF;
    float m_TimerShip = OFF;
    PlayCallback m_PlayCallback;
};

} // namespace Ostrel::Game
