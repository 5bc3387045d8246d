#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The captions of the promotion screen and the gift popup.
struct PromotionTextIds
{
    static constexpr int32_t PromoteCaption = 20110008;
    static constexpr int32_t PromoteButton = 20110009;
    static constexpr int32_t ProductionCaption = 20110010;
    static constexpr int32_t GiftCaption = 20110023;
    static constexpr int32_t Ok = 20109001;
};

} // namespace Ostrel::Game
