#pragma once

#include "Shared/Exceptions.h"

#include <memory>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// What a quest gives. Claiming runs against a context that provides what the reward needs (the
// player's data, a source text).
class Reward
{
public:
    class IContext
    {
    public:
        virtual ~IContext() = default;
    };

    virtual ~Reward() = default;

    // Nothing to recalculate by default.
    virtual void Recalculate(IContext&) {}
    // Gives the reward; true when it was given.
    virtual bool Claim(IContext& context) = 0;
    // A copy of the reward with every field copied (the quest's own copy of its settings').
    virtual std::unique_ptr<Reward> Clone() const = 0;

    // Serialised, no behaviour.
    bool hack = false;

    static void DescribeType(Shared::Json::TypeBuilder<Reward>& t);
};

// A reward that needs a context of ContextT. Another kind of context is the caller's error and
// raises ArgumentException.
template <class ContextT>
class RewardT : public Reward
{
public:
    using Reward::Claim;
    virtual bool Claim(ContextT& context) = 0;

    bool Claim(IContext& context) final
    {
        auto* typed = dynamic_cast<ContextT*>(&context);
        if (typed == nullptr)
            throw Shared::ArgumentException("The context is not of the kind the reward needs");
        return Claim(*typed);
    }
};

} // namespace Ostrel::Game
