#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

#include <string>

namespace Ostrel::Game
{

// Tells the game whether the device can reach the internet: one check every CHECK_PERIOD seconds
// of real time, published as Value and, when it flips, through OnChange. The one live monitor sits
// on a scene object that survives scene loads; a second monitor removes itself. Main thread.
//
// One check: no reachability means offline at once (nothing is sent); otherwise a ping of Ip; a
// reply means online; a ping that finishes without a reply is followed by an HTTP GET of the probe
// address (online when it succeeds); a ping that does not finish within the limit means offline.
// The limit counts real time, so a check ends at any game time scale, also at 0.
class OnlineStatus final : public Engine::Component
{
public:
    static constexpr float CHECK_PERIOD = 15.0f;
    static constexpr float CHECK_TIMEOUT = 5.0f;
    static constexpr const char* DEFAULT_IP = "1.1.1.1";
    static constexpr const char* DEFAULT_PROBE_ADDRESS = "http://example.com/";

    // The pinged address and whether a carrier data connection counts as a way to the internet.
    static inline std::string Ip = DEFAULT_IP;
    static inline bool AllowCarrierDataNetwork = true;
    // The fallback probe: DEFAULT_PROBE_ADDRESS unless the environment names another
    // (MARIGOLD_CONNECTIVITY_URL).
    static const std::string& ProbeAddress();
    static void SetProbeAddress(std::string address);

    // The last result: true = online.
    static bool Value() { return m_Value; }
    static bool Monitoring() { return m_Instance != nullptr; }
    static Engine::Event<bool>& OnChange();

    // The device's own reachability test.
    static bool CheckConnection();

    // The endless check loop and one check.
    Engine::Routine MonitorAccessToInternet(float checkPeriod, float checkTimeout);
    Engine::Routine UpdateStatus(float timeout);

    // Offline, no monitor, no listeners, the default addresses (between tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline OnlineStatus* m_Instance = nullptr;
    static inline bool m_Value = false;
};

} // namespace Ostrel::Game
