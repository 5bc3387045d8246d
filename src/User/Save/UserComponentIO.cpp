/*
 * Passes save requests from the components to whatever function the save root installed, and reads
 * their documents. Type registration comes before the store is touched, so the mapper knows the
 * types by the time a caller parses the returned text.
 */
#include "User/Save/UserComponentIO.h"

#include "Shared/StringFormat.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Settings/SettingsTypes.h"
#include "User/Save/SaveMessages.h"

#include <utility>

namespace Ostrel::Game
{

void UserComponentIO::SaveNow()
{
    // An empty std::function would throw when called.
    if (m_SaveNow)
        m_SaveNow();
}

void UserComponentIO::SetSaveNow(std::function<void()> save)
{
    m_SaveNow = std::move(save);
}

void UserComponentIO::Reset()
{
    m_SaveExpected = false;
    m_PrettyPrintSave = false;
    m_SaveNow = nullptr;
}

void UserComponentIO::RegisterTypes()
{
    SettingsTypes::Register();
}

std::optional<std::string> UserComponentIO::Read(const Shared::IStorage& storage, std::string_view fileName,
                                                 bool reportMissing, std::source_location where)
{
    RegisterTypes();
    if (storage.Exists(fileName))
        return storage.Read(fileName);
    if (reportMissing && m_SaveExpected)
        ReportMissing(fileName, where);
    return std::nullopt;
}

void UserComponentIO::ReportMissing(std::string_view fileName, std::source_location where)
{
    // where defaults to the place that called Read or ReportMissing, so the error points at the
    // component and not at this helper.
    GameServices::Analytics().LogError(Shared::Format(SaveMessages::MissingComponentFile, fileName),
                                       where.file_name(), int32_t(where.line()), where.function_name());
}

} // namespace Ostrel::Game
