/*
 * Polls for internet access in a coroutine that runs on one live component and publishes the
 * result through static state. Awake picks the live monitor, Start launches the endless loop on
 * it, and each pass runs a single check that writes m_Value. The loop compares the value before
 * and after the check, so listeners hear about flips only. OnDestroy and Reset both drop the
 * listeners.
 */
#include "Plugins/OnlineStatus/OnlineStatus.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Platform/Network.h"

#include <cmath>
#include <memory>
#include <optional>

namespace Ostrel::Game
{
namespace
{

// Empty means not looked up yet: the environment is read on first use, and an address set earlier
// wins over it.
std::optional<std::string>& ProbeAddressSlot()
{
    static std::optional<std::string> address;
    return address;
}

} // namespace

const std::string& OnlineStatus::ProbeAddress()
{
    std::optional<std::string>& address = ProbeAddressSlot();
    if (!address)
        address = Engine::DesktopNetwork::ProbeUrlFromEnvironment().value_or(DEFAULT_PROBE_ADDRESS);
    return *address;
}

void OnlineStatus::SetProbeAddress(std::string address)
{
    ProbeAddressSlot() = std::move(address);
}

Engine::Event<bool>& OnlineStatus::OnChange()
{
    static Engine::Event<bool> onChange;
    return onChange;
}

bool OnlineStatus::CheckConnection()
{
    switch (Engine::Network::Instance()->InternetReachability())
    {
    case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
        return AllowCarrierDataNetwork;
    case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
        return true;
    case Engine::NetworkReachability::NotReachable:
        return false;
    }
    return false;
}

void OnlineStatus::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        // The duplicate leaves before touching m_Instance, so the first monitor keeps its role.
        Engine::Object::Destroy(this);
        return;
    }
    m_Instance = this;
    Engine::GameObject& object = GetGameObject();
    if (object.GetTransform().Parent() == nullptr)
        Engine::GameObject::DontDestroyOnLoad(&object);
}

void OnlineStatus::Start()
{
    if (m_Instance == this)
        StartCoroutine(MonitorAccessToInternet(CHECK_PERIOD, CHECK_TIMEOUT));
}

void OnlineStatus::OnDestroy()
{
    // A duplicate being destroyed must not clear the live monitor's registration or its listeners.
    if (m_Instance != this)
        return;
    m_Instance = nullptr;
    OnChange().Clear();
}

Engine::Routine OnlineStatus::UpdateStatus(float timeout)
{
    if (!CheckConnection())
    {
        m_Value = false;
        co_return;
    }
    const std::shared_ptr<Engine::INetworkService> network = Engine::Network::Instance();
    const std::shared_ptr<Engine::PingRequest> ping = network->Ping(Ip);
    co_yield nullptr;
    float remaining = timeout;
    while (!ping->IsDone())
    {
        remaining -= Engine::Time::UnscaledDeltaTime();
        if (remaining <= 0.0f)
        {
            m_Value = false;
            co_return;
        }
        co_yield nullptr;
    }
    // A finished ping with a time of zero or less counts as no reply and falls through to the HTTP
    // probe.
    if (ping->Time() > 0)
    {
        m_Value = true;
        co_return;
    }
    // The probe gets what the ping left of the limit, rounded up to whole seconds: 3.2 s left
    // gives 4, and 0.3 s gives 1 instead of 0.
    const auto seconds = static_cast<int32_t>(std::ceil(std::max(remaining, 0.0f)));
    const std::shared_ptr<Engine::HttpGetRequest> request = network->Get(ProbeAddress(), seconds);
    while (!request->IsDone())
        co_yield nullptr;
    m_Value = !request->NetworkError() && !request->HttpError();
}

Engine::Routine OnlineStatus::MonitorAccessToInternet(float checkPeriod, float checkTimeout)
{
    while (true)
    {
        // The value starts as false, so a first check that finds the device online raises the
        // event and one that finds it offline does not.
        const bool last = m_Value;
        co_yield UpdateStatus(checkTimeout);
        if (m_Value != last)
            OnChange().Invoke(m_Value);
        float wait = checkPeriod;
        // The wait begins after the check ends: a 2 s check with a 15 s period starts the next one
        // about 17 s later. At least one frame passes even for a period of 0.
        do
        {
            co_yield nullptr;
            wait -= Engine::Time::UnscaledDeltaTime();
        } while (wait > 0.0f);
    }
}

void OnlineStatus::Reset()
{
    m_Instance = nullptr;
    m_Value = false;
    OnChange().Clear();
    Ip = DEFAULT_IP;
    AllowCarrierDataNetwork = true;
    ProbeAddressSlot().reset();
}

} // namespace Ostrel::Game
