// The desktop game: parses the flags, then runs the game.
#include "GameIdentity.h"
#include "ScriptAbsences.h"

#include "engine/Core/LaunchOptions.h"

#include <iostream>

int main(int argc, char** argv)
{
    App::ApplyGameIdentity();
    const Engine::LaunchParseResult parsed = Engine::ParseLaunchOptions({argv + 1, argv + argc});
    if (!parsed.Ok())
    {
        std::cerr << "marigold: " << parsed.error << "\n" << Engine::LaunchUsage("marigold");
        return 2;
    }
    if (parsed.options.help)
    {
        std::cout << Engine::LaunchUsage("marigold");
        return 0;
    }
    return App::RunWithAbsences(parsed.options);
}
