#pragma once

#include "Shared/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// A completion rule of a quest. A condition goes Inactive -> Active (Initialize) -> Complete (the
// first evaluation that holds) and then stays complete. It is evaluated against a context that
// answers what the rule needs (statistics, ...).
class Condition
{
public:
    enum class EStatus : int32_t
    {
        Inactive = 0,
        Active = 1,
        Complete = 2,
    };

    // What a condition reads; each kind of condition names the context it needs.
    class IContext
    {
    public:
        virtual ~IContext() = default;
    };

    virtual ~Condition() = default;

    // Prepares the condition against the context and makes it active.
    void Initialize(IContext& context);
    // An inactive or complete condition is not evaluated: the answer is whether it is complete.
    // An active one completes when its rule holds.
    bool Evaluate(IContext& context);
    EStatus Status() const { return m_Status; }

    // "<class name>, --- Status:<status name>, ".
    virtual std::string ToString() const;
    // How far the rule has come; 1 means done.
    virtual float Progress() const = 0;
    // A copy of the condition with every field copied (the quest's own copy of its settings').
    virtual std::unique_ptr<Condition> Clone() const = 0;
    // The class name shown by ToString ("StatisticsCondition").
    virtual std::string_view TypeName() const = 0;

    // Serialised, no behaviour.
    bool hack = false;

    // The saved members: "hack" and "Status".
    static void DescribeType(Shared::Json::TypeBuilder<Condition>& t);

protected:
    virtual void OnInitialize(IContext& context) = 0;
    virtual bool OnEvaluate(IContext& context) = 0;

    // The status as saved; only the condition itself changes it otherwise.
    void SetStatus(EStatus status) { m_Status = status; }

private:
    EStatus m_Status = EStatus::Inactive;
};

// The name of a condition status ("Inactive", "Active", "Complete"); the number for any other
// value.
std::string ToString(Condition::EStatus status);

// A condition that needs a context of ContextType. Another kind of context is the caller's error
// and raises ArgumentException.
template <class ContextType>
class ConditionT : public Condition
{
protected:
    virtual void OnInitialize(ContextType& context) = 0;
    virtual bool OnEvaluate(ContextType& context) = 0;

    void OnInitialize(IContext& context) final { OnInitialize(Typed(context)); }
    bool OnEvaluate(IContext& context) final { return OnEvaluate(Typed(context)); }

private:
    static ContextType& Typed(IContext& context)
    {
        auto* typed = dynamic_cast<ContextType*>(&context);
        if (typed == nullptr)
            throw Shared::ArgumentException("The context is not of the kind the condition reads");
        return *typed;
    }
};

} // namespace Ostrel::Game
