#pragma once

#include "User/Components/IUserComponent.h"
#include "User/User.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UserTest
{

// What the fake components of one test do; every set the factory makes shares it, so a test
// can see how many components were made and steer how they fail.
struct FakeScript
{
    // Components made so far.
    int32_t Creates = 0;
    // A document holding this value makes the component's Load throw ("" for never).
    std::string RefuseValue;
    // The component of this document throws in Save ("" for none).
    std::string FailSaveName;
};

// A user component with one text value, kept as {"Value": "..."} in its document. A missing
// document leaves the default "default".
class FakeComponent final : public Ostrel::Game::IUserComponent
{
public:
    FakeComponent(std::string fileName, std::shared_ptr<FakeScript> script);

    std::string_view FileName() const override { return m_FileName; }
    void Load(const Ostrel::Shared::IStorage& storage) override;
    void Save(Ostrel::Shared::IStorage& storage) override;

    std::string Value = "default";
    // Whether Load found its document.
    bool FoundDocument = false;

private:
    std::string m_FileName;
    std::shared_ptr<FakeScript> m_Script;
};

// A component set of fake components for the document names, in that order.
Ostrel::Game::UserComponentSet FakeSet(std::vector<std::string> names, std::shared_ptr<FakeScript> script);

// The value of the fake component of that document, or "" when the user has none.
std::string ValueOf(const Ostrel::Game::User& user, std::string_view fileName);
// Sets it.
void SetValue(Ostrel::Game::User& user, std::string_view fileName, std::string value);

} // namespace UserTest
