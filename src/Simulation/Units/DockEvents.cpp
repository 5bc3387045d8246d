/*
 * Writes dock events as lines of text and keeps the one receiver that callers reach through
 * Current. Install swaps that receiver, and Reset puts a fresh recording one in its place and
 * returns it, so its caller can read the lines that follow.
 */
#include "Simulation/Units/DockEvents.h"

#include <utility>

namespace
{

std::shared_ptr<IDockEvents>& Installed()
{
    // Built on first use. Install and Reset assign through the returned reference and never store
    // null.
    static std::shared_ptr<IDockEvents> events = std::make_shared<RecordingDockEvents>();
    return events;
}

// A number in the shortest text that reads back the same.
std::string Text(double value)
{
    std::string text = std::to_string(value);
    // std::to_string gives six decimals: 2.5 becomes "2.500000" and is cut to "2.5", while 60 is
    // cut to "60." and then loses its point.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

void RecordingDockEvents::DockBuilt(int32_t id)
{
    Lines.push_back("DockBuilt " + std::to_string(id));
}

void RecordingDockEvents::DockActivated(int32_t dockIndex)
{
    Lines.push_back("DockActivated " + std::to_string(dockIndex));
}

void RecordingDockEvents::BarrierRemoveStart(int32_t id, double duration)
{
    Lines.push_back("BarrierRemoveStart " + std::to_string(id) + " " + Text(duration));
}

void RecordingDockEvents::BarrierRemoveEnd(int32_t id)
{
    Lines.push_back("BarrierRemoveEnd " + std::to_string(id));
}

void RecordingDockEvents::EnhancementStart(int32_t id, int32_t level, double duration)
{
    Lines.push_back("EnhancementStart " + std::to_string(id) + " " + std::to_string(level) + " " +
                    Text(duration));
}

void RecordingDockEvents::EnhancementEnd(int32_t id, int32_t level)
{
    Lines.push_back("EnhancementEnd " + std::to_string(id) + " " + std::to_string(level));
}

void RecordingDockEvents::AddPrestige(int64_t value, std::string_view source)
{
    Lines.push_back("AddPrestige " + std::to_string(value) + " " + std::string(source));
    // A zero or negative value is still recorded as a line but leaves the total unchanged.
    if (value > 0)
        Prestige += value;
}

IDockEvents& DockEvents::Current()
{
    return *Installed();
}

void DockEvents::Install(std::shared_ptr<IDockEvents> events)
{
    Installed() = events ? std::move(events) : std::make_shared<RecordingDockEvents>();
}

RecordingDockEvents& DockEvents::Reset()
{
    auto events = std::make_shared<RecordingDockEvents>();
    // Taken before the move empties events. It dangles once a later Install or Reset drops the
    // last owner.
    RecordingDockEvents& recording = *events;
    Installed() = std::move(events);
    return recording;
}
