#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The copies of an older player that a new player was started beside, because they could not be
// loaded for a reason other than damage (a read error, a component that refused them): its
// numbered files, named here, and its preference, cloud and last-good-load copies. Remembered
// in the device preferences across runs; while remembered, no save pass prunes or overwrites any
// of them (the new player writes only its own numbered files), until a run loads one of them.
// Main thread only.
class KeptCopies
{
public:
    static constexpr std::string_view PrefsKey = "User.KeptCopies";

    // The copies remembered by an earlier run, or none.
    static std::optional<KeptCopies> Remembered();
    // Keeps the numbered files of those stored names (and the single copies), for that reason.
    KeptCopies(std::string reason, std::vector<std::string> names);

    // Writes the copies to the device preferences; false (reported) when they could not be stored.
    bool Remember() const;
    // The older player was loaded again: nothing is kept from now on.
    static void Forget();

    // Whether the numbered file of that stored name is one of the kept ones.
    bool Holds(std::string_view storedName) const;
    // Adds stored names (a later start that again could not load any copy).
    void Add(const std::vector<std::string>& names);
    const std::string& Reason() const { return m_Reason; }
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::string m_Reason;
    std::vector<std::string> m_Names;
};

} // namespace Ostrel::Game
