/*
 * Links named counters to those of a parent, reads them by name and describes them to the JSON
 * mapper. Linking, Get and Keys go through the name lookup, which the constructor and SetParent
 * build from the counter fields. The lookup and the JSON members both come from ForEachCounter, so
 * a counter missing there can be neither found by name nor saved.
 */
#include "Simulation/Stats/Statistics.h"

#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"

using Ostrel::Shared::HashString;
using Ostrel::Shared::MemberMap;

Statistics::SValue_Large::SValue_Large(int64_t initial) : SValue(LargeNumber(Ostrel::Decimal(initial), 0)) {}

Statistics::Statistics(Statistics* parent) : m_Values(MemberMap<std::string, IValue>::FromFieldName(*this))
{
    SetParent(parent);
}

// With nullptr or the object itself only the lookup is rebuilt; an earlier parent and its counter
// links stay in place.
void Statistics::SetParent(Statistics* parent)
{
    m_Values = MemberMap<std::string, IValue>::FromFieldName(*this);
    if (parent == nullptr || parent == this)
        return;
    // Tested before m_Parent changes, so a refusal leaves the existing links as they were.
    if (IsAncestorOf(parent))
    {
        Ostrel::Shared::Log::ErrorAlways("Statistics: refused a parent whose chain leads back to the child");
        return;
    }
    m_Parent = parent;
    m_Values.ForEach(
        [parent](const std::string& name, IValue& value)
        {
            IValue* parentValue = nullptr;
            parent->m_Values.TryGet(name, parentValue);
            value.SetParent(parentValue);
        });
}

// The candidate itself counts as part of the chain. The walk ends because SetParent lets no loop
// form.
bool Statistics::IsAncestorOf(const Statistics* candidate) const
{
    for (const Statistics* at = candidate; at != nullptr; at = at->m_Parent)
    {
        if (at == this)
            return true;
    }
    return false;
}

// A misspelt name cannot be told from a counter that is still 0.
double Statistics::Get(const HashString& key) const
{
    IValue* value = nullptr;
    return m_Values.TryGet(key.String(), value) ? value->AsDouble() : 0.0;
}

const std::vector<std::string>& Statistics::Keys()
{
    // Built once, on the first call, from a temporary object; the names are copied because that
    // object is gone when the lambda returns.
    static const std::vector<std::string> keys = []
    {
        std::vector<std::string> names;
        Statistics sample;
        sample.m_Values.ForEach([&names](const std::string& name, IValue&) { names.push_back(name); });
        return names;
    }();
    return keys;
}

void Statistics::SValue_Large::DescribeType(Ostrel::Shared::Json::TypeBuilder<SValue_Large>& t)
{
    // m_Value is inherited, so its member pointer has the base class's type; the cast turns it
    // into a member of SValue_Large, the type being described.
    t.Name("Statistics+SValue_Large")
        .Field("m_Value", static_cast<LargeNumber SValue_Large::*>(&SValue_Large::m_Value));
}

void Statistics::DescribeType(Ostrel::Shared::Json::TypeBuilder<Statistics>& t)
{
    t.Name("Statistics");
    ForEachCounter([&t](std::string_view name, auto counter) { t.Field(std::string(name), counter); });
}

void Statistics::Register()
{
    using Ostrel::Shared::Json::Mapper;
    using Ostrel::Shared::Json::Writer;
    // The exporter of the long counter stands for the whole set: it is registered first, and if it
    // is present nothing is registered again.
    if (Mapper::GetCustomExporter(Ostrel::Shared::Json::TypeRegistry::Instance().Get<SValue_Long>()) !=
        nullptr)
        return;
    Mapper::RegisterCustomExporter<SValue_Long>([](const SValue_Long& value, Writer& writer)
                                                { writer.Write(value.m_Value); });
    Mapper::RegisterCustomExporter<SValue_Double>([](const SValue_Double& value, Writer& writer)
                                                  { writer.Write(value.m_Value); });
    // Both integer widths have an importer, so a long counter loads from a 32-bit or a 64-bit
    // value.
    Mapper::RegisterCustomImporter<int32_t, SValue_Long>([](const int32_t& value)
                                                         { return SValue_Long(value); });
    Mapper::RegisterCustomImporter<int64_t, SValue_Long>([](const int64_t& value)
                                                         { return SValue_Long(value); });
    Mapper::RegisterCustomImporter<double, SValue_Double>([](const double& value)
                                                          { return SValue_Double(value); });
}
