#pragma once

#include "Shared/SettingsID.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The state of a captain record (the meta features' Captain.Status); the numbers are saved.
enum class CaptainStatus : int32_t
{
    WAITING_FOR_HIRE = 0,
    HIRED = 1,
    ASSIGNED = 2,
};

void DescribeType(Shared::Json::TypeBuilder<CaptainStatus>& t);

// One captain of a town unit, as the world save keeps it.
class DataCaptain
{
public:
    // The captain settings.
    Shared::SettingsID SettingsID;
    int32_t ID = 0;
    CaptainStatus State = CaptainStatus::WAITING_FOR_HIRE;
    // The unit slot the captain serves while assigned.
    int32_t AssignmentIndex = 0;

    // Every ASSIGNED captain of the list becomes HIRED; the others stay as they are.
    static void UnassignCaptains(std::vector<DataCaptain>& captains);

    static void DescribeType(Shared::Json::TypeBuilder<DataCaptain>& t);
};

} // namespace Ostrel::Game
