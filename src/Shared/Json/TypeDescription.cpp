/*
 * Derives the facts a type description can only work out once its own members and its base are
 * given, and answers lookups on the result. Finish branches on the kind: an object gets its base
 * chain, member levels, polymorphism flag, export list and name index, in that order because each
 * step reads the one before, while the other kinds need at most a composed name. ObjectLevels then
 * walks the same chain over a live object, so the level stored with an export member picks the
 * subobject to access.
 */
#include "Shared/Json/TypeDescription.h"

#include "Shared/Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeindex>

namespace Ostrel::Shared::Json
{

bool MemberDescription::IsAccepted() const
{
    if (HasNonSerialized)
        return false;
    if (!IsField)
        return HasGetter && GetterIsPublic && HasSetter && (SetterIsPublic || SerializeField);
    return !IsStatic && !IsReadOnly && !IsNotSerialized && (IsPublic || SerializeField);
}

std::string_view TypeDescription::Name() const
{
    // Cutting at '[' first keeps dots inside type arguments out of the search:
    // "System.Collections.Generic.List`1[System.Int32]" gives "List`1", and "Outer+Inner" gives
    // "Inner".
    const std::string_view full = std::string_view(m_FullName).substr(0, m_FullName.find('['));
    const size_t separator = full.find_last_of(".+");
    return separator == std::string_view::npos ? full : full.substr(separator + 1);
}

const TypeDescription::ExportMember* TypeDescription::FindMember(std::string_view jsonName,
                                                                 size_t& hint) const
{
    // When members arrive in export order this comparison hits each time and the map is not
    // touched. A lookup by name moves hint just past the member found; an unknown name leaves it
    // where it was.
    if (hint < m_ExportMembers.size() && m_ExportMembers[hint].Member->JsonName() == jsonName)
        return &m_ExportMembers[hint++];
    const auto found = m_ReadMembers.find(jsonName);
    if (found == m_ReadMembers.end())
        return nullptr;
    hint = found->second + 1;
    return &m_ExportMembers[found->second];
}

bool TypeDescription::IsAssignableTo(const TypeDescription& other) const
{
    // Compares addresses, which works because a description never moves. The chain is filled only
    // for objects, so for any other kind the answer is false, even against itself.
    for (const TypeDescription* level : m_Chain)
    {
        if (level == &other)
            return true;
    }
    return false;
}

void TypeDescription::ResetToPlaceholder()
{
    m_State = EState::Placeholder;
    m_Kind = TypeKind::Undescribed;
    m_IsValueType = m_IsAbstract = m_IsEngineBase = m_NullAsDefault = m_IsPolymorphic = false;
    m_Base = m_Element = m_Key = nullptr;
    m_Properties.clear();
    m_Fields.clear();
    m_ExportMembers.clear();
    m_ReadMembers.clear();
    m_Chain.clear();
    m_EnumMembers.clear();
    m_ImplicitConversions.clear();
    m_Info = {};
    // Has to come last: it sets again the facts known from the C++ type, which the lines above
    // have just wiped.
    m_Prepare(*this);
}

void TypeDescription::Finish()
{
    if (m_Kind == TypeKind::Object)
        FinishObject();
    else
        FinishContainerName();
    m_State = EState::Complete;
}

void TypeDescription::FinishObject()
{
    m_Chain.assign(1, this);
    for (const TypeDescription* base = m_Base; base != nullptr; base = base->m_Base)
    {
        // Levels, polymorphism and members are all read from the bases below, so a base must be
        // finished before the types derived from it.
        if (!base->IsComplete())
            throw InvalidOperationException("The base type " + base->FullName() + " of " + m_FullName +
                                            " has no description.");
        m_Chain.push_back(base);
    }
    // A chain of type, base, engine base, further base gives 2; a type that is itself an engine
    // base gives 0 and so exports no members.
    m_MemberLevels = 0;
    while (m_MemberLevels < m_Chain.size() && !m_Chain[m_MemberLevels]->m_IsEngineBase)
        ++m_MemberLevels;

    m_IsPolymorphic = false;
    for (uint32_t level = 0; level < m_MemberLevels && !m_IsValueType; ++level)
        m_IsPolymorphic = m_IsPolymorphic || m_Chain[level]->m_IsAbstract;

    // Properties of every level first, then fields; an indexer ("Item") is never a member.
    m_ExportMembers.clear();
    for (const bool fields : {false, true})
    {
        for (uint32_t level = 0; level < m_MemberLevels; ++level)
        {
            for (const MemberDescription& member :
                 fields ? m_Chain[level]->m_Fields : m_Chain[level]->m_Properties)
            {
                if (member.IsAccepted() && (fields || member.Name != "Item"))
                    m_ExportMembers.push_back({&member, level});
            }
        }
    }

    m_ReadMembers.clear();
    for (size_t i = 0; i < m_ExportMembers.size(); ++i)
    {
        // The index keys are views into the member's own string, and the export list holds
        // pointers to the members, so m_Properties and m_Fields must not change after this point.
        // A derived member with the same JSON name as an accepted base member ends in the
        // exception.
        const std::string& name = m_ExportMembers[i].Member->JsonName();
        if (!m_ReadMembers.emplace(name, i).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + name +
                                    " (a member of " + m_FullName + " is written twice)");
    }

    if (m_Base != nullptr)
        m_Info.Base = std::type_index(m_Base->CppType());
    m_Info.Serializable = true;
}

void TypeDescription::FinishContainerName()
{
    // Reads the names of the element and key, which must be final by now. A pointer or optional
    // takes its element's name unchanged, so different C++ types can share one full name.
    switch (m_Kind)
    {
    case TypeKind::List:
        m_FullName = "System.Collections.Generic.List`1[" + m_Element->FullName() + "]";
        break;
    case TypeKind::Dictionary:
        m_FullName = "System.Collections.Generic.Dictionary`2[" + m_Key->FullName() + "," +
                     m_Element->FullName() + "]";
        break;
    case TypeKind::Pointer:
    case TypeKind::Optional:
        m_FullName = m_Element->FullName();
        break;
    default:
        break;
    }
}

ObjectLevels::ObjectLevels(const TypeDescription& type, void* object) : m_Levels(m_Inline.data())
{
    const uint32_t count = type.MemberLevels();
    if (count > INLINE_LEVELS)
    {
        m_Heap.resize(count);
        m_Levels = m_Heap.data();
    }
    if (count == 0)
        return;
    m_Levels[0] = object;
    // Each step starts from the previous subobject, since ToBase of a level converts only to its
    // direct base: level 2 comes from level 1 through the operations of Chain()[1].
    for (uint32_t level = 1; level < count; ++level)
        m_Levels[level] = type.Chain()[level - 1]->Ops().ToBase(m_Levels[level - 1]);
}

std::string TypeNameOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails. The view may point into the demangled
    // buffer, so that buffer is freed only after the loop.
    const std::string_view cppName = status == 0 && demangled != nullptr ? demangled : type.name();
    std::string name;
    name.reserve(cppName.size());
    for (size_t i = 0; i < cppName.size(); ++i)
    {
        const bool scope = cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':';
        name.push_back(scope ? '.' : cppName[i]);
        // Skips the second colon of a "::" pair; a single colon is copied as it is.
        i += scope ? 1 : 0;
    }
    std::free(demangled);
    return name;
}

} // namespace Ostrel::Shared::Json
