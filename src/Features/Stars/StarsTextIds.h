#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The captions of the star milestone and enhancement screens.
struct StarsTextIds
{
    static constexpr int32_t NewStarCaption = 20110001;
    static constexpr int32_t MiniStarCaption = 20110002;
    static constexpr int32_t UpgradesCaption = 20110003;
    static constexpr int32_t WorkersCaption = 20110004;
    static constexpr int32_t EnhanceCaption = 20110005;
    static constexpr int32_t EnhanceDuration = 20110006;
    static constexpr int32_t EnhanceButton = 20110007;
    static constexpr int32_t Ok = 20109001;
};

} // namespace Ostrel::Game
