#pragma once

#include "User/Save/SaveCopies.h"
#include "User/UserServices.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ostrel::Game
{

// The copies of the save to try at start, best first, one at a time. Made from the numbered
// local files (largest counter first), the cloud copy, the preference copy and the last-good-load
// copy: a preference copy younger than every other copy comes first; the cloud copy comes before
// the first local file whose counter it reaches, the preference copy before the first local file
// it is younger than; without local files the cloud copy comes first; the last-good-load copy
// comes last. When this device's line is marked behind the cloud (CloudStaleMark), a cloud copy
// that reaches the mark's counter comes first of all, whatever the local counters. A copy is offered once.
// Local files are read only when their turn comes; one that cannot be read is passed over. Every failure of a
// step is caught and passed over the same way.
class SaveCandidates
{
public:
    // Lists the folder and reads the cloud and preference copies; logs the diagnostics of what
    // is missing or does not match.
    SaveCandidates(const Shared::FileStorage& store, std::string userId);

    // The next copy to offer, or none at the end (logged once, unless there was nothing at all).
    std::unique_ptr<SaveFile> Next();
    // The stored name in the local folder of the copy Next gave last ("xDfa.as" for the
    // last-good-load copy); "" for the cloud and preference copies.
    const std::string& OfferedName() const { return m_OfferedName; }

    // The counters seen, for the load's report.
    const LoadReport& Report() const { return m_Report; }
    // The first failure, other than damage, of a copy that may still hold a player; none when
    // every failed copy was damaged or missing.
    const std::optional<std::string>& OtherFailure() const { return m_OtherFailure; }

private:
    enum class Kind
    {
        Cloud,
        Prefs,
        Local,
        LastGoodLoad,
    };
    struct Offer
    {
        Kind What;
        size_t Local = 0;
    };

    void Prepare();
    void Plan();
    std::unique_ptr<SaveFile> Take(const Offer& offer);
    void Note(const SaveCopies::Loaded& loaded);

    const Shared::FileStorage& m_Store;
    std::string m_UserId;
    std::vector<SaveCopies::LocalSave> m_Local;
    bool m_LastGoodLoad = false;
    std::unique_ptr<SaveFile> m_Cloud;
    std::unique_ptr<SaveFile> m_Prefs;
    LoadReport m_Report;
    std::optional<std::string> m_OtherFailure;

    std::vector<Offer> m_Offers;
    size_t m_Next = 0;
    bool m_Ended = false;
    std::string m_OfferedName;
};

} // namespace Ostrel::Game
