#pragma once

#include "User/Components/IUserComponent.h"

#include <string>
#include <string_view>

namespace Ostrel::Game
{

// A user component whose document this build does not interpret yet: it writes "{}" for a new
// player and otherwise gives back, unchanged, the document it was loaded with, so a save made by a
// build that fills the document loses nothing here. A document that is not a JSON object is
// refused (the load raises its error). Main thread only.
class KeptDocument : public IUserComponent
{
public:
    explicit KeptDocument(std::string_view fileName) : m_FileName(fileName) {}

    std::string_view FileName() const override { return m_FileName; }
    // A missing document keeps the current one and is reported when a save was expected.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // The lifecycle of the meta feature that will fill the document; nothing yet.
    void GameInit() {}
    void GameUpdate(float) {}
    void GameDone() {}

    // The document as it will be written.
    const std::string& Document() const { return m_Document; }

private:
    std::string_view m_FileName;
    std::string m_Document = "{}";
};

} // namespace Ostrel::Game
