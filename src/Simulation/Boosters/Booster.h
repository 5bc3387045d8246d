#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Enums/BoosterType.h"
#include "Simulation/Settings/Sprite.h"

#include <string>
#include <utility>

class BoosterSettings;
class SimData;
class SimPort;
class SimUnitData;

// One effect on the economy made from a booster settings asset: for a time (a UTC expiry) or
// permanently (a negative duration) it shortens a unit's load, travel or unload times, raises its
// value per second or capacity, or lowers its upgrade cost. A unit applies every active booster
// it holds, in turn, to fresh copies of its raw level data (so effects compound). Manual boosters
// sit in artifact slots: the player starts them, and after their active time a cooldown runs.
// "Now" is the per-frame cached UTC clock. Whoever created a booster owns it (the booster
// manager, a ship, an artifact, a reward); units only point at it.
class Booster
{
public:
    // A strength this close to 0 changes no time.
    static constexpr double SPEED_EPSILON = 1e-8;
    // A time never drops below this share of its raw value.
    static constexpr double MIN_TIME_SHARE = 0.1;

    // Strength, duration and cooldown from the settings, texts made, the big sprite; not active
    // until Activate unless permanent.
    explicit Booster(const BoosterSettings& settings);
    // A saved booster: the same, ending at expiration.
    Booster(const BoosterSettings& settings, Ostrel::Shared::DateTime expiration);
    // A manual booster with its own strength, duration, cooldown and sprite, and no name.
    Booster(const BoosterSettings& settings, Ostrel::Game::Sprite sprite, double overrideValue,
            double duration, double cooldown);

    // The active time starts now; the cooldown runs after it.
    void Activate();
    // Ends the active time at once; the cooldown starts now.
    void Stop();
    // Restores both dates (a saved artifact's booster).
    void SetExpirationCooldownValues(Ostrel::Shared::DateTime expiration, Ostrel::Shared::DateTime cooldown);
    // Lengthens this booster by the other's time left; an expired one takes the other's end.
    // Nothing for nullptr; the cooldown is not touched.
    void AddOtherBoosterTime(const Booster* booster);

    // Same type and same placement.
    bool IsEqual(const BoosterSettings& settings) const;
    bool IsEqual(const Booster& booster) const;

    // Applies the effect to the unit's boosted level data (current and next), reading its raw
    // level data, then recomputes the capacities for the unit kind. Only while active; a fame
    // booster changes nothing.
    void Apply(SimUnitData& data, AssignmentType assignment) const;
    // One time shortened by the strength, never below a tenth of its raw value; with
    // boostValPerSec the value per second is raised by the time's share of the raw cycle.
    void ApplySimUnitSpeedBoost(SimUnitData& data, double& currentVal, double& nextVal, double rawCurrentVal,
                                double rawNextVal, bool boostValPerSec) const;
    static double ClipValue(double value, double min) { return value < min ? min : value; }

    // The active time as shown: "45 s", "1 min 30 s", "1 h 30 min"; minutes and seconds cut to
    // whole numbers; "" for a permanent booster.
    std::string GetDurationString() const;
    // The strength as a percentage: "+12%", "-0%" for 0.
    static std::string ValueString(double value);
    // A time-scale booster with a positive strength as a whole multiplier ("x3"), any other as a
    // percentage. The strength is overridedValue when overrideValue is set.
    static std::string ValueString(const BoosterSettings* setting, bool overrideValue, double overridedValue);
    // ValueText and Name (the localised name with "{0}" filled with the duration).
    void CreateTexts();

    const Ostrel::Shared::SettingsID& SettingsID() const;
    int32_t EffectDescription() const;
    BoosterType Type() const;
    float ExpirableBoosterTimeScale() const;
    AssignmentType ExpirableBoosterPlacement() const;
    bool IsPermanent() const { return m_MaxDurationInSeconds < 0; }
    bool IsActive() const;
    bool IsCooldownActive() const;
    bool CanBeActivated() const;

    // The fields, read and written by the owner.
    // The localised name with the duration filled in ("" for manual boosters).
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const Ostrel::Game::Sprite& Sprite() const { return m_Sprite; }
    void SetSprite(Ostrel::Game::Sprite sprite) { m_Sprite = std::move(sprite); }
    // The strength as a fraction (0.5 = +50 %).
    double Value() const { return m_Value; }
    void SetValue(double value) { m_Value = value; }
    // The strength as shown.
    const std::string& ValueText() const { return m_ValueText; }
    void SetValueText(std::string text) { m_ValueText = std::move(text); }
    // The end of the active time and of the cooldown, UTC.
    Ostrel::Shared::DateTime Expiration() const { return m_Expiration; }
    void SetExpiration(Ostrel::Shared::DateTime expiration) { m_Expiration = expiration; }
    Ostrel::Shared::DateTime Cooldown() const { return m_Cooldown; }
    void SetCooldown(Ostrel::Shared::DateTime cooldown) { m_Cooldown = cooldown; }
    // An artifact's booster that the player starts.
    bool IsManualBooster() const { return m_IsManualBooster; }
    void SetIsManualBooster(bool value) { m_IsManualBooster = value; }
    // Active time per activation (negative: permanent) and the cooldown after it, seconds.
    double MaxDurationInSeconds() const { return m_MaxDurationInSeconds; }
    void SetMaxDurationInSeconds(double seconds) { m_MaxDurationInSeconds = seconds; }
    double MaxCooldownInSeconds() const { return m_MaxCooldownInSeconds; }
    void SetMaxCooldownInSeconds(double seconds) { m_MaxCooldownInSeconds = seconds; }
    // The asset; never null.
    const BoosterSettings& Settings() const { return *m_Settings; }
    void SetSettings(const BoosterSettings& settings) { m_Settings = &settings; }
    // The town of a town booster; none for a global one.
    SimPort* PortParent() const { return m_PortParent; }
    void SetPortParent(SimPort* port) { m_PortParent = port; }

private:
    void ApplyToLevels(SimUnitData& data) const;
    void Speed(SimUnitData& data, double SimData::*time, bool boostValPerSec) const;

    std::string m_Name;
    Ostrel::Game::Sprite m_Sprite;
    double m_Value = 0;
    std::string m_ValueText;
    Ostrel::Shared::DateTime m_Expiration;
    Ostrel::Shared::DateTime m_Cooldown;
    bool m_IsManualBooster = false;
    double m_MaxDurationInSeconds = -1;
    double m_MaxCooldownInSeconds = -1;
    const BoosterSettings* m_Settings = nullptr;
    SimPort* m_PortParent = nullptr;
};
