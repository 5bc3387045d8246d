#pragma once

#include "engine/Render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

// The engine's social interface: the local user of the device's social platform, who signs in,
// has a name and perhaps a profile picture, and signs out.
class ISocialPlatform
{
public:
    virtual ~ISocialPlatform() = default;

    // Signs the local user in (the platform may ask the player); the answer, true when signed in,
    // comes on the main thread in a later frame.
    virtual void Authenticate(std::function<void(bool)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The local user's name; "" while not signed in.
    virtual std::string UserName() const = 0;
    // The local user's profile picture; none while not signed in or when the platform has none.
    virtual SpritePtr ProfileImage() const = 0;
    virtual void SignOut() = 0;
};

// The social platform of this desktop is the games client: its player is the local user (the
// installed client, looked up at each call), its sign-in the client's prompted one. The desktop
// client has no profile pictures.
class GamesClientSocialPlatform final : public ISocialPlatform
{
public:
    void Authenticate(std::function<void(bool)> onAnswer) override;
    bool IsAuthenticated() const override;
    std::string UserName() const override;
    SpritePtr ProfileImage() const override { return nullptr; }
    void SignOut() override;
};

// The installed social platform; without one, a GamesClientSocialPlatform. Main thread.
class Social
{
public:
    static std::shared_ptr<ISocialPlatform> Instance();
    static void Install(std::shared_ptr<ISocialPlatform> platform);
    static void Reset();
};

} // namespace Engine
