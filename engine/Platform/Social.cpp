/*
 * Maps the social interface onto the games client and keeps the one slot through which the
 * platform is found. Each call fetches the current client anew, so the adapter holds no state of
 * its own and follows a client installed later.
 */
#include "engine/Platform/Social.h"

#include "engine/Platform/GamesClient.h"
#include "engine/Platform/ServiceSlot.h"

#include <utility>

namespace Engine
{
namespace
{

ServiceSlot<ISocialPlatform>& TheSlot()
{
    // Allocated once and never deleted, so the slot stays usable while other statics are being
    // destroyed at exit.
    static auto* slot =
        new ServiceSlot<ISocialPlatform>([] { return std::make_shared<GamesClientSocialPlatform>(); });
    return *slot;
}

} // namespace

void GamesClientSocialPlatform::Authenticate(std::function<void(bool)> onAnswer)
{
    const std::shared_ptr<IGamesClient> client = GamesClient::Instance();
    // The client answers in a later frame; the handler is kept alive by the client until then.
    client->Authenticate(false,
                         [onAnswer = std::move(onAnswer)](SignInStatus status)
                         {
                             // The lambda captures only the handler, not this, so the answer still
                             // works if Reset has dropped the platform meanwhile. An empty handler
                             // is allowed.
                             if (onAnswer)
                                 onAnswer(status == SignInStatus::Success);
                         });
}

bool GamesClientSocialPlatform::IsAuthenticated() const
{
    return GamesClient::Instance()->IsAuthenticated();
}

std::string GamesClientSocialPlatform::UserName() const
{
    return GamesClient::Instance()->UserName();
}

void GamesClientSocialPlatform::SignOut()
{
    GamesClient::Instance()->SignOut();
}

std::shared_ptr<ISocialPlatform> Social::Instance()
{
    return TheSlot().Get();
}

void Social::Install(std::shared_ptr<ISocialPlatform> platform)
{
    TheSlot().Install(std::move(platform));
}

void Social::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
