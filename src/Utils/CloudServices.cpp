#include "Utils/CloudServices.h"

#include "engine/Core/Debug.h"
#include "engine/Platform/CloudSdk.h"

#include <string>

namespace Quillon::Plugins
{

void CloudServices::Initialize()
{
    if (m_State != EState::NotInitialized)
        return;
    m_State = EState::Initializing;
    Engine::CloudSdk::CheckAndFixDependenciesAsync(
        [](Engine::DependencyStatus status)
        {
            if (status == Engine::DependencyStatus::Available)
            {
                m_State = EState::Ready;
                m_DefaultApp = Engine::CloudSdk::DefaultApp();
                return;
            }
            m_State = EState::Disabled;
            // The game then plays offline, a normal way to play (the desktop build has no
            // cloud services at all), so the line is information, not an error.
            Engine::Debug::Log(std::string("Could not resolve all cloud-services dependencies: ") +
                               Engine::ToString(status));
        });
}

void CloudServices::OnApplicationQuit()
{
    if (m_DefaultApp)
        m_DefaultApp->Dispose();
}

void CloudServices::Reset()
{
    m_State = EState::NotInitialized;
    m_DefaultApp.reset();
}

} // namespace Quillon::Plugins
