/*
 * Drives the status of a quest condition and leaves the rule itself to the derived class through
 * OnInitialize and OnEvaluate. Once complete, a condition answers from its status without asking
 * the rule again.
 */
#include "Simulation/Quests/Condition.h"

#include "Shared/Json/TypeBuilder.h"

namespace Ostrel::Game
{

void Condition::Initialize(IContext& context)
{
    OnInitialize(context);
    // Set last, so a context of the wrong kind, which makes OnInitialize throw, leaves the status
    // as it was.
    m_Status = EStatus::Active;
}

bool Condition::Evaluate(IContext& context)
{
    if (m_Status != EStatus::Active)
        return m_Status == EStatus::Complete;
    if (OnEvaluate(context))
    {
        m_Status = EStatus::Complete;
        return true;
    }
    // Still true if OnEvaluate returned false but completed the condition itself through
    // SetStatus.
    return m_Status == EStatus::Complete;
}

std::string Condition::ToString() const
{
    std::string text(TypeName());
    text.append(", --- Status:").append(Game::ToString(m_Status)).append(", ");
    return text;
}

void Condition::DescribeType(Shared::Json::TypeBuilder<Condition>& t)
{
    t.Name("Ostrel.Game.Condition")
        .Field("hack", &Condition::hack)
        .Property("Status", &Condition::Status,
                  [](Condition& condition, EStatus status) { condition.SetStatus(status); })
        .PrivateSetter()
        .SerializeField();
}

std::string ToString(Condition::EStatus status)
{
    switch (status)
    {
    case Condition::EStatus::Inactive:
        return "Inactive";
    case Condition::EStatus::Active:
        return "Active";
    case Condition::EStatus::Complete:
        return "Complete";
    }
    return std::to_string(int32_t(status));
}

} // namespace Ostrel::Game
