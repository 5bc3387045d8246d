// The smallest SDL program that does what the game's start-up and idle window do, as the peer of
// their figures: a window of the game's size (or, --headless, the software renderer on a
// surface), the software renderer presenting through the window's plain framebuffer as the game
// does without a GPU.
//   sdl_peer --first-frame [--headless]: clears and presents one frame, prints "First frame
//     drawn after S s" and quits;
//   sdl_peer --present-seconds S: presents a cleared frame 30 times a second for S seconds.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{
const auto g_Start = std::chrono::steady_clock::now();

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

void Frame(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 40, 120, 180, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
} // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    bool firstFrame = false;
    double seconds = 0.0;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else if (std::strcmp(argv[i], "--first-frame") == 0)
            firstFrame = true;
        else if (std::strcmp(argv[i], "--present-seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
    }
    if (headless)
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    else
    {
        window = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                  SDL_WINDOW_RESIZABLE);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    if (renderer == nullptr)
    {
        std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
        return 1;
    }
    Frame(renderer);
    if (firstFrame)
        std::printf("First frame drawn after %f s\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - g_Start).count());
    std::fflush(stdout);
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 30.0));
    auto next = std::chrono::steady_clock::now();
    const auto end = next + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(seconds));
    while (!firstFrame && std::chrono::steady_clock::now() < end)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        Frame(renderer);
        next += period;
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyRenderer(renderer);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
