#pragma once

#include "engine/Render/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;
union SDL_Event;

namespace Engine
{

class FontLibrary;
class RenderPipeline;
class SpriteTextureCache;
class StretchCache;
class TextTextureCache;

// Counters of the drawing, for tests and benchmarks.
struct RenderStats
{
    // Totals since the device was made.
    uint64_t texturesCreated = 0;
    uint64_t texturesDestroyed = 0;
    uint64_t frames = 0;
    // Bands of the cameras' backdrops drawn (each is then copied while it stays the same).
    uint64_t backdropBandsDrawn = 0;
    // Stretched copies' pictures made (see StretchCache; not among texturesCreated).
    uint64_t stretchesMade = 0;
    // Sprites' pictures rasterised (or copied from their bitmap) for a raster; a turned raster
    // turns a kept upright picture.
    uint64_t picturesRasterised = 0;
    // Frames drawn whole (the first, after a resize, or when asked for), and the others' tiles.
    uint64_t fullFrames = 0;
    // The last frame drawn.
    uint32_t itemsDrawn = 0;
    // Subtrees skipped as far from every camera (see SubtreeCulling).
    uint32_t subtreesSkipped = 0;
    uint32_t itemsCulled = 0;
    uint32_t maskedBatches = 0;
    // The screen's tiles (TileSize pixels square) and how many were drawn: those that anything
    // drawn touched in this frame or the last where it changed.
    uint32_t tiles = 0;
    uint32_t tilesDrawn = 0;
    // The pixels the last Present handed to the window system.
    uint64_t pixelsPresented = 0;
    // The widest and tallest sprite raster asked for since the device was made, in pixels (before
    // any limit): a picture asked far beyond the screen says something is drawn at a wrong scale.
    float largestRasterWidth = 0.0f;
    float largestRasterHeight = 0.0f;
};

// Pixels read back from the screen: RGBA, top row first.
struct PixelImage
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBBAA

    // (x, y) from the top left; transparent black outside.
    uint32_t At(int32_t x, int32_t y) const;
    Color ColorAt(int32_t x, int32_t y) const;
};

// A copy or triangle batch the device issued, recorded for benchmarks that replay the same calls
// straight through SDL.
struct RecordedDraw
{
    SDL_Texture* texture = nullptr;
    int32_t srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    float dstX = 0, dstY = 0, dstW = 0, dstH = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // A filled rectangle (dst, colour) instead of a copy.
    bool fill = false;
    // A triangle batch instead of a copy: per vertex x, y, r, g, b, a (0..1), u, v.
    bool geometry = false;
    std::vector<float> vertices;
};

// The one drawing path of the game, over an SDL renderer: in the window (accelerated when there is
// a GPU, software otherwise) or headless (the software renderer drawing into a surface). Each
// frame RenderFrame draws what every enabled camera sees of the loaded scenes:
//  1. the scenes are walked once: renderers, sorting groups, rectangular and sprite masks, and the
//     world placement of every object;
//  2. per camera, in depth order: renderers on layers it does not see or outside its view are
//     culled, the rest sorted by sorting layer, sorting order and hierarchy (sorting groups as one
//     unit), then drawn, masked ones through the mask layer.
// Textures are made as things are first drawn and then kept: a frame that shows nothing new makes
// and frees none.
//
// At most one device exists at a time (Current); it is made and destroyed by its owner (the game's
// runner, or a test fixture).
class RenderDevice
{
public:
    // Which SDL renderer a window draws with.
    enum class WindowRenderer
    {
        // The accelerated renderer on a real GPU; the software renderer (presenting through the
        // window's plain framebuffer) when there is none or when the GL driver is a software
        // rasteriser (llvmpipe, softpipe, swrast), which costs several times more processor time.
        Auto,
        Accelerated,
        Software,
    };
    // The choice named by an environment variable's value ("auto", "accelerated", "software");
    // Auto for none, with a warning for an unknown one.
    static WindowRenderer WindowRendererFrom(const char* value);
    // Whether a GL renderer string names a software rasteriser.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);

    // What a frame draws: only the tiles of the screen where something changed since the last
    // frame (the rest keeps its pixels), or everything (for comparison). A renderer that does not
    // keep the last frame on its screen (an accelerated one) draws everything whatever is asked.
    enum class Redraw
    {
        Changed,
        Full,
    };
    // The choice named by an environment variable's value ("changed", "full"); Changed for none,
    // with a warning for an unknown one.
    static Redraw RedrawFrom(const char* value);

    // A device drawing into the window. Call before anything else asks for the window's surface:
    // the software renderer's plain framebuffer is chosen when the renderer is made. The choice
    // taken and why is logged (see Choice).
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, std::string& error,
                                                         WindowRenderer renderer = WindowRenderer::Auto);
    // A software device drawing into a surface of width x height pixels; the screen's size is set
    // to it.
    static std::unique_ptr<RenderDevice> CreateHeadless(int32_t width, int32_t height, std::string& error);
    // The live device, or nullptr.
    static RenderDevice* Current();

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool IsHeadless() const { return m_Surface != nullptr; }
    // The SDL renderer's name ("software", "opengl", ...).
    std::string BackendName() const;
    // How the window's renderer was chosen ("software: the GL driver is llvmpipe, ..."); the
    // backend's name headless.
    const std::string& Choice() const { return m_Choice; }
    int32_t Width() const;
    int32_t Height() const;
    // The pixel format of what frames are drawn on (SDL_PIXELFORMAT_...).
    uint32_t ScreenFormat() const;

    // Draws the frame (not shown until Present).
    void RenderFrame();
    Redraw GetRedraw() const { return m_Redraw; }
    void SetRedraw(Redraw redraw) { m_Redraw = redraw; }
    // Whether frames draw only what changed: asked for, on a renderer that keeps its last frame.
    bool DrawsChangesOnly() const;
    void Present();
    // Draws the current state again and writes it as a PNG; false with the reason in error.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // The pixels of what was last drawn (before Present in the window).
    PixelImage Capture() const;

    const RenderStats& Stats() const { return m_Stats; }
    FontLibrary& Fonts() { return *m_Fonts; }
    SpriteTextureCache& SpriteTextures() { return *m_SpriteTextures; }
    const SpriteTextureCache& SpriteTextures() const { return *m_SpriteTextures; }
    TextTextureCache& TextTextures() { return *m_TextTextures; }
    StretchCache& Stretches() { return *m_Stretches; }
    SDL_Renderer* Sdl() const { return m_Renderer; }
    int32_t MaxTextureSize() const { return m_MaxTextureSize; }

    // While set, every copy and triangle batch of the frames drawn is appended to it.
    void SetRecorder(std::vector<RecordedDraw>* recorder);
    // While set, each frame is also drawn whole into a picture of its own and read back into it
    // (the screen keeps the frame as drawn): what a frame drawn only where it changed must match.
    void SetWholeCopy(PixelImage* copy) { m_WholeCopy = copy; }
    std::vector<RecordedDraw>* Recorder() const { return m_Recorder; }

private:
    friend class RenderPipeline;
    friend class DrawContext;

    RenderDevice() = default;
    bool Init(std::string& error);
    void ResizeHeadless(int32_t width, int32_t height);
    // Reads the current render target into image (its size set): false, logged, when it cannot.
    static bool ReadPixels(SDL_Renderer* renderer, PixelImage& image);
    // A window event that leaves the window's surface without the last frame.
    static int WatchWindow(void* device, SDL_Event* event);
    // Blends color over rect (cut to the clip) straight into the pixels the software renderer
    // draws the screen on, after what is queued: false, with nothing drawn, when the frame is not
    // drawn on such pixels (another renderer, a render target, another pixel format).
    bool BlendOntoScreen(const SDL_Rect& rect, const SDL_Color& color);
    // Blends part of a picture onto dst (the same size, cut to the clip) straight into those
    // pixels, as SDL's blended copy without colour or alpha modulation would, after what is queued:
    // false, with nothing drawn, when the frame is not drawn on such pixels, the picture's pixels
    // are out of reach (not a streaming ARGB texture) or SDL here blends otherwise.
    bool CopyOntoScreen(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& dst);
    // The screen's pixels when the software renderer draws the frame straight onto them and
    // SDL's queue can be run ahead of a blend of the device's own; nullptr otherwise.
    SDL_Surface* BlendableScreen() const;
    // The pixels of that screen a draw may change now: the renderer's clip within it (empty when
    // they do not meet), or all of it without a clip.
    SDL_Rect DrawableArea(const SDL_Surface& screen) const;

    SDL_Window* m_Window = nullptr;
    std::string m_Choice;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    int32_t m_MaxTextureSize = 4096;
    bool m_TtfInit = false;
    RenderStats m_Stats;
    std::unique_ptr<FontLibrary> m_Fonts;
    std::unique_ptr<SpriteTextureCache> m_SpriteTextures;
    std::unique_ptr<TextTextureCache> m_TextTextures;
    std::unique_ptr<StretchCache> m_Stretches;
    std::unique_ptr<RenderPipeline> m_Pipeline;
    std::vector<RecordedDraw>* m_Recorder = nullptr;
    PixelImage* m_WholeCopy = nullptr;
    Redraw m_Redraw = Redraw::Changed;
    bool m_KeepsFrame = false;
    bool m_FrameLost = false;
    // A frame drawn since the last Present; the window asks for all its pixels (exposed).
    bool m_Rendered = false;
    bool m_PresentWhole = false;
};

} // namespace Engine
