/*
 * Keeps one process-wide map from names to maker functions, filled by Register and read by Create.
 */
#include "engine/Anim/StateMachineBehaviour.h"

#include <map>

namespace Engine
{

namespace
{
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Registry()
{
    // Allocated once and not deleted, so it can still be used while other statics are destroyed at
    // exit.
    static auto* registry = new std::map<std::string, StateMachineBehaviour::Factory, std::less<>>();
    return *registry;
}
} // namespace

void StateMachineBehaviour::Register(std::string name, Factory factory)
{
    Registry()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name)
{
    const auto it = Registry().find(name);
    // An empty factory counts as unregistered, since calling an empty std::function throws.
    return it == Registry().end() || !it->second ? nullptr : it->second();
}

void StateMachineBehaviour::ResetRegistry()
{
    Registry().clear();
}

} // namespace Engine
