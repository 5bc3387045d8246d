/*
 * Builds random strings by drawing each character through one process-wide random device, which a
 * mutex guards because concurrent callers share it.
 */
#include "engine/Platform/RandomText.h"

#include <mutex>
#include <random>

namespace Engine
{

std::string RandomText::Make(size_t length, std::string_view alphabet)
{
    static std::mutex mutex;
    static std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length, '\0');
    std::lock_guard lock(mutex);
    for (char& c : text)
        c = alphabet[pick(device)];
    return text;
}

} // namespace Engine
