/*
 * Holds one process-wide set of sorting layers and answers lookups between a layer's name, id and
 * position. The state has two lists: the current order, which the lookups search, and the names
 * seen so far, which hand out ids. SetLayers rebuilds the first and adds to the second, so a name
 * that is dropped and later set again gets its old id back. Nothing is locked, so SetLayers and
 * Reset must not run while another thread reads.
 */
#include "engine/Render/SortingLayer.h"

#include "engine/Core/Debug.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct Layer
{
    int32_t id;
    std::string name;
};

struct Layers
{
    std::vector<Layer> order{{SortingLayer::DefaultId, "Default"}};
    // Every name ever defined keeps its id.
    std::vector<Layer> known{{SortingLayer::DefaultId, "Default"}};
    int32_t defaultValue = 0;
};

Layers& State()
{
    static auto* layers = new Layers();
    return *layers;
}

int32_t IdFor(Layers& layers, const std::string& name)
{
    for (const Layer& layer : layers.known)
    {
        if (layer.name == name)
            return layer.id;
    }
    // The id is the count of names known so far: with only Default known the first new name gets
    // 1, the next 2.
    const int32_t id = static_cast<int32_t>(layers.known.size());
    layers.known.push_back({id, name});
    return id;
}
} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesBackToFront)
{
    Layers& layers = State();
    layers.order.clear();
    for (const std::string& name : namesBackToFront)
    {
        // A repeated name keeps its first place: A, B, A gives A, B.
        if (std::none_of(layers.order.begin(), layers.order.end(),
                         [&](const Layer& l) { return l.name == name; }))
            layers.order.push_back({IdFor(layers, name), name});
    }
    if (std::none_of(layers.order.begin(), layers.order.end(),
                     [](const Layer& l) { return l.id == DefaultId; }))
        layers.order.insert(layers.order.begin(), Layer{DefaultId, "Default"});
    // Done last because inserting Default at the front moves the other layers up by one.
    for (size_t i = 0; i < layers.order.size(); ++i)
    {
        if (layers.order[i].id == DefaultId)
            layers.defaultValue = static_cast<int32_t>(i);
    }
}

int32_t SortingLayer::NameToID(std::string_view name)
{
    for (const Layer& layer : State().order)
    {
        if (layer.name == name)
            return layer.id;
    }
    Debug::LogWarning("Unknown sorting layer '" + std::string(name) + "'; using Default");
    return DefaultId;
}

std::string SortingLayer::IDToName(int32_t id)
{
    for (const Layer& layer : State().order)
    {
        if (layer.id == id)
            return layer.name;
    }
    return {};
}

int32_t SortingLayer::GetLayerValueFromID(int32_t id)
{
    const Layers& layers = State();
    for (size_t i = 0; i < layers.order.size(); ++i)
    {
        if (layers.order[i].id == id)
            return static_cast<int32_t>(i);
    }
    return layers.defaultValue;
}

bool SortingLayer::IsValid(int32_t id)
{
    const Layers& layers = State();
    return std::any_of(layers.order.begin(), layers.order.end(), [id](const Layer& l) { return l.id == id; });
}

std::vector<std::string> SortingLayer::LayerNames()
{
    std::vector<std::string> names;
    for (const Layer& layer : State().order)
        names.push_back(layer.name);
    return names;
}

void SortingLayer::Reset()
{
    // The known names go too, so an id handed out earlier may afterwards belong to another name.
    State() = Layers();
}

} // namespace Engine
