/*
 * Keeps one JSON document as text and writes it back unchanged, parsing it only to check that it
 * is an object.
 */
#include "User/Components/KeptDocument.h"

#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "User/Save/UserComponentIO.h"

namespace Ostrel::Game
{

void KeptDocument::Load(const Shared::IStorage& storage)
{
    std::optional<std::string> json = UserComponentIO::Read(storage, m_FileName);
    if (!json)
        return;
    const std::unique_ptr<Shared::Json::Data> document = Shared::Json::Data::FromJson(*json);
    if (!document || document->JsonType() != Shared::Json::EType::Object)
        throw Shared::Json::Exception(std::string(m_FileName) + " is not a JSON object");
    // Replaced only after the check, so a refused document leaves the earlier text in place.
    m_Document = std::move(*json);
}

void KeptDocument::Save(Shared::IStorage& storage)
{
    storage.Write(m_FileName, m_Document);
}

} // namespace Ostrel::Game
