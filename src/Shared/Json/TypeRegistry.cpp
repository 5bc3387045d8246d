/*
 * Keeps one description per C++ type and takes it from placeholder to complete. Describing a type
 * can start the description of others, so BeginDescribe and EndDescribe count the nesting and
 * queue finished descriptions; when the count returns to zero, FinishPending derives the remaining
 * facts, dependencies first. A failure puts the type back to a placeholder. The lookups by name
 * and by type read the same maps under m_Lock.
 */
#include "Shared/Json/TypeRegistry.h"

#include "Shared/Exceptions.h"

#include <exception>

namespace Ostrel::Shared::Json
{

namespace Detail
{
const char* PrimitiveName(PrimitiveType type)
{
    static const char* const NAMES[] = {
        "",
        "System.Boolean",
        "System.SByte",
        "System.Byte",
        "System.Int16",
        "System.UInt16",
        "System.Int32",
        "System.UInt32",
        "System.Int64",
        "System.UInt64",
        "System.Single",
        "System.Double",
        "System.Decimal",
        "System.Char",
        "System.String",
        "System.DateTime",
        "System.TimeSpan",
    };
    // Names are picked by enum value, so their order must follow PrimitiveType; this check catches
    // a missing or extra name, but not two swapped ones.
    static_assert(std::size(NAMES) == static_cast<size_t>(PrimitiveType::Count));
    return NAMES[static_cast<size_t>(type)];
}
} // namespace Detail

TypeRegistry& TypeRegistry::Instance()
{
    static TypeRegistry registry;
    return registry;
}

const TypeDescription* TypeRegistry::FindByName(std::string_view fullName) const
{
    std::lock_guard lock(m_Lock);
    const auto found = m_ByName.find(fullName);
    return found == m_ByName.end() ? nullptr : found->second;
}

const TypeDescription* TypeRegistry::FindType(const std::type_info& type) const
{
    std::lock_guard lock(m_Lock);
    const auto found = m_Types.find(std::type_index(type));
    return found == m_Types.end() ? nullptr : found->second.get();
}

const Unsorted::TypeDescription* TypeRegistry::Find(std::type_index type) const
{
    // Descriptions written by hand for the type information keep their place.
    if (const Unsorted::TypeDescription* listed = Unsorted::TypeDescriptionList::Instance().Find(type))
        return listed;
    std::lock_guard lock(m_Lock);
    const auto found = m_Types.find(type);
    // Only finished objects have the base and serializable facts filled in, so anything else
    // counts as not found.
    if (found == m_Types.end() || !found->second->IsComplete() || found->second->Kind() != TypeKind::Object)
        return nullptr;
    return &found->second->Info();
}

TypeDescription& TypeRegistry::Entry(const std::type_info& type, TypeDescription::Prepare prepare)
{
    // The subscript inserts an empty slot before the size is read, hence the minus one: the first
    // type gets id 0, the second id 1. Later calls return the existing description and ignore
    // prepare.
    std::unique_ptr<TypeDescription>& slot = m_Types[std::type_index(type)];
    if (slot == nullptr)
        slot.reset(new TypeDescription(type, static_cast<uint32_t>(m_Types.size() - 1), prepare));
    return *slot;
}

void TypeRegistry::BeginDescribe(TypeDescription& type)
{
    type.m_State = TypeDescription::EState::Describing;
    ++m_DescribeDepth;
}

void TypeRegistry::EndDescribe(TypeDescription& type)
{
    type.m_State = TypeDescription::EState::Described;
    m_Pending.push_back(&type);
    // If describing A starts B, the depth goes 1, 2, then 1 when B ends and 0 when A ends, so B
    // waits in the queue and both are finished together.
    if (--m_DescribeDepth == 0)
        FinishPending();
}

void TypeRegistry::AbortDescribe(TypeDescription& type)
{
    type.ResetToPlaceholder();
    // The aborted type is not queued, but types described during it may be, so the outermost abort
    // still has to finish those.
    if (--m_DescribeDepth != 0)
        return;
    try
    {
        FinishPending();
    }
    catch (...)
    {
        // The failure being reported is the one that stopped the description.
    }
}

// The derived facts need complete bases and element names, and describing a type may describe
// others half-way (a base that holds a pointer to a derived type), so they are computed once the
// outermost description has returned, bases and elements first.
void TypeRegistry::FinishPending()
{
    std::exception_ptr firstError;
    std::vector<TypeDescription*> pending;
    pending.swap(m_Pending);
    for (TypeDescription* type : pending)
        FinishOne(*type, firstError);
    if (firstError)
        std::rethrow_exception(firstError);
}

void TypeRegistry::FinishOne(TypeDescription& type, std::exception_ptr& firstError)
{
    // A type already finished as a dependency of an earlier one turns up again in the queue and is
    // skipped here.
    if (type.m_State != TypeDescription::EState::Described)
        return;
    for (const TypeDescription* before : {type.m_Base, type.m_Element, type.m_Key})
    {
        // A base is needed complete, whatever its kind. An element or key is needed only for its
        // name, which an object has before Finish, so objects are not followed; this also lets a
        // class hold a list of itself without endless recursion.
        if (before != nullptr && before->m_State == TypeDescription::EState::Described &&
            (before == type.m_Base || before->m_Kind != TypeKind::Object))
            FinishOne(const_cast<TypeDescription&>(*before), firstError);
    }
    try
    {
        type.Finish();
    }
    catch (...)
    {
        // The loop goes on after a failure, and types derived from this one then fail too because
        // their base is incomplete. Keeping the first error reports the cause rather than those
        // consequences.
        type.ResetToPlaceholder();
        if (!firstError)
            firstError = std::current_exception();
    }
}

void TypeRegistry::AddName(TypeDescription& type)
{
    if (type.m_RegisteredByName)
        return;
    if (type.m_State == TypeDescription::EState::Placeholder)
        throw InvalidOperationException("Type " + type.FullName() + " has no description to register.");
    const auto [found, added] = m_ByName.emplace(type.FullName(), &type);
    // emplace leaves an existing entry alone, so the first type keeps the name and a different
    // type claiming it is refused.
    if (!added && found->second != &type)
        throw ArgumentException("Two types are registered under the full name " + type.FullName() + ".");
    type.m_RegisteredByName = true;
}

} // namespace Ostrel::Shared::Json
