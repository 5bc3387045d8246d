#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The named sorting layers, back to front. Renderers in a later layer draw over those of an
// earlier one whatever their sorting order. A layer keeps its id while it exists; its value is
// its position in the order. "Default" (id 0) always exists.
class SortingLayer
{
public:
    static constexpr int32_t DefaultId = 0;

    // Sets the layers, back to front; "Default" is put first when the list lacks it. Names seen
    // before keep their ids.
    static void SetLayers(const std::vector<std::string>& namesBackToFront);
    // The id of a layer name; DefaultId (with a warning) for an unknown name.
    static int32_t NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int32_t id);
    // The position of the layer in the order; 0 (the Default layer's place) for an unknown id.
    static int32_t GetLayerValueFromID(int32_t id);
    static bool IsValid(int32_t id);
    static std::vector<std::string> LayerNames();

    // Only "Default" (between tests).
    static void Reset();
};

} // namespace Engine
