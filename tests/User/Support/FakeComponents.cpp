/*
 * Moves one text value between a component and its JSON document, with failures steered by a
 * script object that the components of one set share. FakeSet packs names and script into a
 * factory; each component it makes counts itself in the script, and Load and Save consult the
 * script to decide whether to throw. ValueOf and SetValue reach a component through its user by
 * document name.
 */
#include "FakeComponents.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Writer.h"

namespace UserTest
{

using Ostrel::Game::IUserComponent;
using Ostrel::Game::User;

FakeComponent::FakeComponent(std::string fileName, std::shared_ptr<FakeScript> script)
    : m_FileName(std::move(fileName)), m_Script(std::move(script))
{
    ++m_Script->Creates;
}

void FakeComponent::Load(const Ostrel::Shared::IStorage& storage)
{
    if (!storage.Exists(m_FileName))
        return;
    const std::unique_ptr<Ostrel::Shared::Json::Data> document =
        Ostrel::Shared::Json::Data::FromJson(storage.Read(m_FileName));
    // An unparsed document and one without the member both end in the same FormatException.
    const Ostrel::Shared::Json::Data* value = document ? document->Find("Value") : nullptr;
    if (value == nullptr)
        throw Ostrel::Shared::FormatException(m_FileName + " has no value");
    Value = value->AsString();
    FoundDocument = true;
    // The value and the flag are already set when this throws, so a refused component still shows
    // what it read.
    if (!m_Script->RefuseValue.empty() && Value == m_Script->RefuseValue)
        throw Ostrel::Shared::InvalidOperationException(m_FileName + " refuses " + Value);
}

void FakeComponent::Save(Ostrel::Shared::IStorage& storage)
{
    // Thrown before the write, so a failed save leaves the stored document as it was.
    if (m_Script->FailSaveName == m_FileName)
        throw Ostrel::Shared::InvalidOperationException(m_FileName + " cannot be saved");
    Ostrel::Shared::Json::Writer writer(64);
    writer.WriteObjectStart();
    writer.WritePropertyName("Value");
    writer.Write(std::string_view(Value));
    writer.WriteObjectEnd();
    storage.Write(m_FileName, writer.Text());
}

Ostrel::Game::UserComponentSet FakeSet(std::vector<std::string> names, std::shared_ptr<FakeScript> script)
{
    Ostrel::Game::UserComponentSet set;
    // The lambda owns the names and a share of the script, so the factory can run repeatedly after
    // the caller's copies are gone.
    set.Create = [names = std::move(names), script]
    {
        Ostrel::Game::UserComponentList components;
        for (const std::string& name : names)
            components.push_back(std::make_unique<FakeComponent>(name, script));
        return components;
    };
    return set;
}

namespace
{

FakeComponent* Find(const User& user, std::string_view fileName)
{
    // A matching component of another type yields null from the cast, which callers treat like a
    // missing one.
    for (const std::unique_ptr<IUserComponent>& component : user.Components())
    {
        if (component->FileName() == fileName)
            return dynamic_cast<FakeComponent*>(component.get());
    }
    return nullptr;
}

} // namespace

std::string ValueOf(const User& user, std::string_view fileName)
{
    const FakeComponent* component = Find(user, fileName);
    return component ? component->Value : std::string();
}

void SetValue(User& user, std::string_view fileName, std::string value)
{
    if (FakeComponent* component = Find(user, fileName))
        component->Value = std::move(value);
}

} // namespace UserTest
