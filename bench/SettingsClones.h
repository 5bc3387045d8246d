#pragma once

// Copies of shipped settings objects added to their registry before a benchmark's town is built,
// to give a screen or a town more of a kind than the shipped data has.

#include "Simulation/Settings/GameSettings.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench
{

// The clones of one kind, alive until the next game's settings are made (the registries do not own
// their objects; the benchmark's game is gone before the next one starts).
template <class T>
std::vector<std::unique_ptr<T>>& Clones()
{
    static std::vector<std::unique_ptr<T>> clones;
    return clones;
}

// A copy of pattern named "<pattern>_Bench<n>", added to the registry; the copy.
template <class T>
T& AddClone(Ostrel::Game::GameSettings::Manager<T>& registry, const T& pattern, size_t n)
{
    auto clone = std::make_unique<T>(pattern);
    clone->m_Name = pattern.m_Name + "_Bench" + std::to_string(n);
    clone->OnEnable();
    if (!registry.Add(*clone))
        throw std::runtime_error("the clone " + clone->m_Name + " was refused");
    Clones<T>().push_back(std::move(clone));
    return *Clones<T>().back();
}

// Copies of the registry's objects that pass keep, taken in turn, added until enough holds.
template <class T, class Keep, class Enough>
void AddClonesUntil(Ostrel::Game::GameSettings::Manager<T>& registry, Keep keep, Enough enough)
{
    std::vector<const T*> patterns;
    for (const T* settings : registry.GetAllOf(true))
    {
        if (keep(*settings))
            patterns.push_back(settings);
    }
    if (patterns.empty())
        throw std::runtime_error("the settings have no object to clone");
    for (size_t n = 0; !enough(); ++n)
        AddClone(registry, *patterns[n % patterns.size()], n);
}

} // namespace Bench
