/*
 * Owns the SDL renderer, in a window or on an off-screen surface, and carries a frame from drawing
 * to the display. Creation picks a renderer, then Init builds the caches and the pipeline on it;
 * these hold textures of that renderer, so they must go before it does. RenderFrame has the
 * pipeline draw the whole screen or just what changed, and Present hands over the result. Window
 * events only raise flags, which the next RenderFrame or Present acts on. On the software renderer
 * some blends bypass SDL and write straight into the screen's pixels, after flushing what SDL has
 * queued.
 */
#include "engine/Render/RenderDevice.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Screen.h"
#include "engine/Render/PictureBlend.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderPipeline.h"
#include "engine/Render/SolidBlend.h"
#include "engine/Render/StretchCache.h"
#include "engine/Render/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Engine
{

namespace
{
// The one live device: set as the last step of a successful Init, cleared by that device's
// destructor. Both Create functions refuse to make a second while it is set.
RenderDevice* g_Current = nullptr;
} // namespace

// Rows lie one after another without padding: in a picture 10 wide, pixel (3, 2) is element 2 * 10
// + 3 = 23. A position outside the picture reads as 0 rather than failing.
uint32_t PixelImage::At(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

Color PixelImage::ColorAt(int32_t x, int32_t y) const
{
    const uint32_t p = At(x, y);
    // Red is the highest byte and alpha the lowest: 0xFF804020 gives red 255, green 128, blue 64,
    // alpha 32.
    return Color::FromBytes(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16),
                            static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
}

RenderDevice* RenderDevice::Current()
{
    return g_Current;
}

// Null and empty both mean automatic. The match is exact and case-sensitive, so "Software" is
// logged as unknown and also ends up automatic.
RenderDevice::WindowRenderer RenderDevice::WindowRendererFrom(const char* value)
{
    const std::string_view name = value != nullptr ? value : "";
    if (name.empty() || name == "auto")
        return WindowRenderer::Auto;
    if (name == "accelerated")
        return WindowRenderer::Accelerated;
    if (name == "software")
        return WindowRenderer::Software;
    Debug::LogWarning("Unknown renderer '" + std::string(name) +
                      "' asked for (auto, accelerated or software): choosing automatically");
    return WindowRenderer::Auto;
}

// Follows the same rules as WindowRendererFrom: null or empty takes the default, and an unknown
// word is logged before taking it.
RenderDevice::Redraw RenderDevice::RedrawFrom(const char* value)
{
    const std::string_view name = value != nullptr ? value : "";
    if (name.empty() || name == "changed")
        return Redraw::Changed;
    if (name == "full")
        return Redraw::Full;
    Debug::LogWarning("Unknown redraw '" + std::string(name) +
                      "' asked for (changed or full): drawing only what changed");
    return Redraw::Changed;
}

// Looks for known software driver names anywhere in the string, ignoring case, so "Software
// Rasterizer" matches. An empty string matches none of them, so a driver whose name could not be
// read is treated as a GPU.
bool RenderDevice::IsSoftwareRasteriser(std::string_view glRenderer)
{
    std::string lower(glRenderer);
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    {
        if (lower.find(name) != std::string::npos)
            return true;
    }
    return false;
}

namespace
{
// The GL driver's renderer string while a GL renderer's context is current ("" otherwise).
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // SDL's GL backends all carry "opengl" in their names (opengl, opengles2). Without a current
    // context glGetString has nothing to answer for, so that case gives "" too.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).find("opengl") == std::string_view::npos ||
        SDL_GL_GetCurrentContext() == nullptr)
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // Looked up at run time, so the engine needs no link to a GL library; the lookup may give
    // null.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// The software renderer, presenting through the window's plain framebuffer (unless the
// environment says otherwise): SDL's default on X11 uploads every frame into a GL texture,
// which costs more than the drawing itself on a software GL driver.
SDL_Renderer* CreateSoftware(SDL_Window* window)
{
    // The hint must be set before the renderer is made, because SDL reads it when it first creates
    // the window's framebuffer. At this default priority it does not replace a value set in the
    // environment.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
} // namespace

// Tries an accelerated renderer unless software was asked for, and falls back to software when
// that fails, even if Accelerated was asked for. On Auto, a GL driver that itself rasterises in
// software is dropped as well. The reason is kept in why for the log and m_Choice.
std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, std::string& error,
                                                            WindowRenderer choice)
{
    if (g_Current != nullptr)
    {
        error = "a render device exists already";
        return nullptr;
    }
    // Owned from here on, so each early return below runs the destructor, which copes with a
    // half-built device.
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->m_Window = window;
    std::string why = "asked for";
    if (choice != WindowRenderer::Software)
    {
        device->m_Renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        const std::string gl = device->m_Renderer != nullptr ? GlRendererName(device->m_Renderer) : "";
        if (device->m_Renderer == nullptr)
            why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        else if (choice == WindowRenderer::Auto && IsSoftwareRasteriser(gl))
        {
            why = "the GL driver is the software rasteriser " + gl;
            // SDL allows one renderer per window, so this one must go before the software renderer
            // can be made.
            SDL_DestroyRenderer(device->m_Renderer);
            device->m_Renderer = nullptr;
        }
        else
            why = choice == WindowRenderer::Auto ? (gl.empty() ? "a GPU" : "the GPU " + gl) : "asked for";
    }
    if (device->m_Renderer == nullptr)
        device->m_Renderer = CreateSoftware(window);
    if (device->m_Renderer == nullptr)
    {
        error = SDL_GetError();
        return nullptr;
    }
    if (!device->Init(error))
        return nullptr;
    // Read back instead of assumed, since the environment may have kept its own value; the log
    // then names the path really in use.
    const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    const bool plain =
        device->BackendName() == "software" && framebuffer != nullptr && std::string_view(framebuffer) == "0";
    device->m_Choice = device->BackendName() + (plain ? " (plain framebuffer)" : "") + ": " + why;
    Debug::Log("Drawing with the renderer " + device->m_Choice);
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int32_t width, int32_t height, std::string& error)
{
    if (g_Current != nullptr)
    {
        error = "a render device exists already";
        return nullptr;
    }
    // At the upper limit the surface takes 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    {
        error = "the headless screen size must be between 1 and 16384 pixels";
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws into the surface without owning it; the device frees both, the
    // renderer first.
    device->m_Renderer = device->m_Surface ? SDL_CreateSoftwareRenderer(device->m_Surface) : nullptr;
    if (device->m_Renderer == nullptr)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // RenderFrame compares Screen's size with the surface's, so without this the first frame could
    // resize the surface just made.
    Screen::SetSize(width, height);
    if (!device->Init(error))
        return nullptr;
    device->m_Choice = device->BackendName() + " (headless)";
    return device;
}

// Shared by both Create functions once m_Renderer exists. On failure the device has not become
// current, and the caller drops it.
bool RenderDevice::Init(std::string& error)
{
    if (TTF_Init() != 0)
    {
        error = TTF_GetError();
        return false;
    }
    // Tells the destructor that there is a TTF_Init to balance; it stays unset when the call above
    // failed.
    m_TtfInit = true;
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info;
    // A renderer that reports a width of 0 sets no limit, and m_MaxTextureSize keeps its value.
    // The smaller side counts, with 4096 standing in for an unreported height: width 8192 and
    // height 0 give 4096.
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0 && info.max_texture_width > 0)
        m_MaxTextureSize =
            std::min(info.max_texture_width, info.max_texture_height > 0 ? info.max_texture_height : 4096);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    m_Fonts = std::make_unique<FontLibrary>();
    m_SpriteTextures = std::make_unique<SpriteTextureCache>(m_Renderer, m_Stats, m_MaxTextureSize);
    // Keeps a reference to the font library, so m_Fonts must be made before it and destroyed after
    // it.
    m_TextTextures = std::make_unique<TextTextureCache>(m_Renderer, m_Stats, *m_Fonts);
    m_Stretches = std::make_unique<StretchCache>(m_Renderer, m_Stats);
    m_Pipeline = std::make_unique<RenderPipeline>(*this);
    // The software renderer draws into the window's surface (or the headless one), which keeps
    // the last frame's pixels; an accelerated renderer's screen is undefined after presenting.
    m_KeepsFrame = BackendName() == "software";
    if (m_Window != nullptr)
        SDL_AddEventWatch(&RenderDevice::WatchWindow, this);
    g_Current = this;
    return true;
}

// SDL calls this as events are queued, with the device as its user pointer. It only sets flags, so
// no drawing happens inside the callback; SDL ignores the result of an event watch.
int RenderDevice::WatchWindow(void* device, SDL_Event* event)
{
    auto* self = static_cast<RenderDevice*>(device);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(self->m_Window))
        return 0;
    switch (event->window.event)
    {
    // A new size gets a new surface; a window shown again may have lost its pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Makes the next RenderFrame draw everything, since the pixels of the last frame can no
        // longer be built on.
        self->m_FrameLost = true;
        break;
    // Uncovered: the window system needs its pixels again.
    case SDL_WINDOWEVENT_EXPOSED:
        // The picture itself is still good, so the next Present shows all of it without a redraw
        // being forced.
        self->m_PresentWhole = true;
        break;
    default:
        break;
    }
    return 0;
}

// Drawing only the changes needs the last frame's pixels still in place, so on an accelerated
// renderer each frame is whole whatever m_Redraw says.
bool RenderDevice::DrawsChangesOnly() const
{
    return m_Redraw == Redraw::Changed && m_KeepsFrame;
}

RenderDevice::~RenderDevice()
{
    // A device whose Init failed is not the current one and must leave the pointer alone.
    if (g_Current == this)
        g_Current = nullptr;
    if (m_Window != nullptr)
        SDL_DelEventWatch(&RenderDevice::WatchWindow, this);
    // The order matters: the caches free their textures while the renderer lives, the text cache
    // goes before the fonts it refers to, the renderer before the surface it draws into, and
    // SDL_ttf last, after the fonts.
    m_Pipeline.reset();
    m_Stretches.reset();
    m_TextTextures.reset();
    m_SpriteTextures.reset();
    m_Fonts.reset();
    if (m_Renderer != nullptr)
        SDL_DestroyRenderer(m_Renderer);
    if (m_Surface != nullptr)
        SDL_FreeSurface(m_Surface);
    if (m_TtfInit)
        TTF_Quit(); // balances this device's init; the library stays up while others hold it
}

// Gives "unknown" when SDL cannot tell; as that is not "software", Init then assumes the screen
// does not keep its pixels.
std::string RenderDevice::BackendName() const
{
    SDL_RendererInfo info;
    if (m_Renderer != nullptr && SDL_GetRendererInfo(m_Renderer, &info) == 0 && info.name != nullptr)
        return info.name;
    return "unknown";
}

// The renderer's output in pixels, which on a high-density display can be larger than the window's
// size. It is 0 when SDL cannot tell.
int32_t RenderDevice::Width() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    return width;
}

int32_t RenderDevice::Height() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    return height;
}

uint32_t RenderDevice::ScreenFormat() const
{
    if (m_Surface != nullptr)
        return m_Surface->format->format;
    // The window's surface is asked for only under the software renderer: SDL does not allow a
    // window surface alongside another rendering API on the same window.
    SDL_Surface* surface = m_Window != nullptr && m_KeepsFrame ? SDL_GetWindowSurface(m_Window) : nullptr;
    return surface != nullptr ? surface->format->format : uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

// The surface that may be written to directly, or nullptr when the caller has to draw through SDL.
// While a texture is the render target there is none, because direct writes would land on the
// screen instead of in that texture.
SDL_Surface* RenderDevice::BlendableScreen() const
{
    if (!m_KeepsFrame || SDL_GetRenderTarget(m_Renderer) != nullptr)
        return nullptr;
    SDL_Surface* screen = m_Surface != nullptr ? m_Surface : SDL_GetWindowSurface(m_Window);
    return screen != nullptr && CanBlendSolid(*screen) ? screen : nullptr;
}

// False means nothing was drawn and the caller must do it through SDL. A rectangle wholly outside
// the clip returns true, as there is nothing left to draw.
bool RenderDevice::BlendOntoScreen(const SDL_Rect& rect, const SDL_Color& color)
{
    SDL_Surface* screen = BlendableScreen();
    if (screen == nullptr)
        return false;
    const SDL_Rect limit = DrawableArea(*screen);
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &limit, &area))
        return true;
    // SDL queues its draw calls. Those made earlier must reach the surface first, or they would
    // later be painted over this blend.
    SDL_RenderFlush(m_Renderer);
    BlendSolid(*screen, area, color);
    return true;
}

// The part of the screen SDL itself would draw to: the clip rectangle cut to the screen, or the
// whole screen without one. A clip off the screen leaves an empty area, and the callers then draw
// nothing.
SDL_Rect RenderDevice::DrawableArea(const SDL_Surface& screen) const
{
    const SDL_Rect whole{0, 0, screen.w, screen.h};
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_Renderer, &clip);
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(m_Renderer) != SDL_TRUE)
        area = whole;
    else
        SDL_IntersectRect(&clip, &whole, &area);
    return area;
}

// Copies one to one: the size comes from part, and only the corner of dst is read. False leaves
// the copy to the caller, true means it is done or wholly cut away.
bool RenderDevice::CopyOntoScreen(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& dst)
{
    SDL_Surface* screen = BlendableScreen();
    uint32_t format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    // Only a streaming ARGB8888 texture can be locked and read in the layout BlendPicture is
    // given, and the screen's format must be one where the result matches SDL's own blending.
    if (screen == nullptr || SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        !SdlBlendsPicturesAsWeDo(screen->format->format))
        return false;
    // Cut as SDL cuts a copy: the part to the picture, then the destination to the clip and the
    // screen, each cut moving the other's corner alike.
    SDL_Rect from = part;
    SDL_Rect to{dst.x, dst.y, part.w, part.h};
    const SDL_Rect picture{0, 0, width, height};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&from, &picture, &cut))
        return true;
    // Part (-10, 0, 50, 40) of a 100 x 100 picture, copied to (200, 100), is cut to (0, 0, 40,
    // 40), so the destination moves right to (210, 100).
    to = {to.x + cut.x - from.x, to.y + cut.y - from.y, cut.w, cut.h};
    from = cut;
    const SDL_Rect limit = DrawableArea(*screen);
    if (!SDL_IntersectRect(&to, &limit, &cut))
        return true;
    // Continuing that example, a clip starting at x 220 cuts the destination to (220, 100, 30,
    // 40), and the source corner moves from 0 to 10. From here on cut is the rectangle on the
    // screen.
    from = {from.x + cut.x - to.x, from.y + cut.y - to.y, cut.w, cut.h};
    SDL_RenderFlush(m_Renderer);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    // The pitch counts bytes and a pixel takes 4: with a pitch of 400, pixel (10, 2) starts at
    // byte 2 * 400 + 10 * 4 = 840.
    const auto* first = static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(from.y) * pitch +
                        static_cast<ptrdiff_t>(from.x) * 4;
    BlendPicture(*screen, cut, reinterpret_cast<const uint32_t*>(first), pitch);
    SDL_UnlockTexture(texture);
    return true;
}

void RenderDevice::ResizeHeadless(int32_t width, int32_t height)
{
    // A new surface needs a new software renderer, and textures belong to their renderer.
    m_Pipeline->ReleaseTargets();
    // The new surface holds none of the last frame's pixels, so the next frame cannot build on
    // them.
    m_Pipeline->ForgetFrame();
    m_Stretches.reset();
    // Emptied while the old renderer still exists: the two cache objects themselves are replaced
    // only further down, when it is already gone.
    m_TextTextures->Clear();
    m_SpriteTextures->Clear();
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
    if (m_Renderer == nullptr)
    {
        Debug::LogError(std::string("Cannot resize the headless screen: ") + SDL_GetError());
        return;
    }
    // Init does not run again, so the new renderer needs its blend mode set here. The fonts and
    // the pipeline do not depend on the renderer's lifetime in this way and stay.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    m_SpriteTextures = std::make_unique<SpriteTextureCache>(m_Renderer, m_Stats, m_MaxTextureSize);
    m_TextTextures = std::make_unique<TextTextureCache>(m_Renderer, m_Stats, *m_Fonts);
    m_Stretches = std::make_unique<StretchCache>(m_Renderer, m_Stats);
}

// Draws without presenting. A headless surface first follows Screen's size, where a size of 0 or
// less is ignored.
void RenderDevice::RenderFrame()
{
    if (m_Surface != nullptr && (Screen::Width() != m_Surface->w || Screen::Height() != m_Surface->h) &&
        Screen::Width() > 0 && Screen::Height() > 0)
        ResizeHeadless(Screen::Width(), Screen::Height());
    if (m_Renderer == nullptr)
        return;
    // A recorded frame holds every call a whole frame makes.
    const bool whole = !DrawsChangesOnly() || m_Recorder != nullptr || m_FrameLost;
    // Cleared before drawing, so that a loss reported while the frame is being drawn still counts
    // for the next one.
    m_FrameLost = false;
    m_Pipeline->Render(whole);
    m_Rendered = true;
    if (m_WholeCopy != nullptr)
    {
        std::vector<RecordedDraw>* recorder = m_Recorder;
        // The extra whole drawing for m_WholeCopy must not add its calls to the recording of the
        // frame just made, so the recorder is put aside meanwhile. If that drawing fails the copy
        // is left empty.
        m_Recorder = nullptr;
        if (!m_Pipeline->DrawWhole(*m_WholeCopy))
            *m_WholeCopy = {};
        m_Recorder = recorder;
    }
}

void RenderDevice::Present()
{
    if (m_Renderer == nullptr)
        return;
    // The software renderer draws into the window's surface, which keeps the frame: only the
    // rectangles the frame drew again are handed to the window system.
    if (m_Window != nullptr && m_KeepsFrame && m_Rendered && !m_PresentWhole)
    {
        // SDL_UpdateWindowSurfaceRects knows nothing of the renderer's queue, so draw calls still
        // waiting in it would be missing from the window.
        SDL_RenderFlush(m_Renderer);
        const std::vector<SDL_Rect>& rects = m_Pipeline->DrawnRects();
        m_Stats.pixelsPresented = 0;
        // Rectangles of 100 x 20 and 10 x 10 count 2100 pixels. A frame that changed nothing has
        // no rectangles and hands over nothing.
        for (const SDL_Rect& rect : rects)
            m_Stats.pixelsPresented += static_cast<uint64_t>(rect.w) * static_cast<uint64_t>(rect.h);
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(m_Window, rects.data(), static_cast<int>(rects.size()));
    }
    else
    {
        SDL_RenderPresent(m_Renderer);
        m_Stats.pixelsPresented = static_cast<uint64_t>(Width()) * static_cast<uint64_t>(Height());
    }
    m_Rendered = false;
    m_PresentWhole = false;
}

// Reads back what is on the current render target at output size; an image without pixels means it
// failed.
PixelImage RenderDevice::Capture() const
{
    PixelImage image;
    if (m_Renderer == nullptr)
        return image;
    image.width = Width();
    image.height = Height();
    ReadPixels(m_Renderer, image);
    return image;
}

// The caller sets the image's width and height beforehand. On failure the whole image is reset,
// size included, so empty pixels are the sign callers test for.
bool RenderDevice::ReadPixels(SDL_Renderer* renderer, PixelImage& image)
{
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // RGBA8888 packs red in the high byte of each 32-bit pixel, the order PixelImage keeps.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, image.pixels.data(),
                             image.width * 4) != 0)
    {
        Debug::LogError(std::string("Cannot read the screen back: ") + SDL_GetError());
        image = {};
        return false;
    }
    return true;
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file, std::string& error)
{
    // Drawn afresh because an accelerated renderer's screen is undefined after presenting; the new
    // frame is read back before any present.
    RenderFrame();
    PixelImage image = Capture();
    if (image.pixels.empty())
    {
        error = "the screen cannot be read back";
        return false;
    }
    // The surface borrows the image's pixels without copying them, so image must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr)
    {
        error = SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
    {
        error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// The list is not owned: it must stay alive until another one, or nullptr to stop, is set. While
// one is set, each frame is drawn whole.
void RenderDevice::SetRecorder(std::vector<RecordedDraw>* recorder)
{
    m_Recorder = recorder;
}

} // namespace Engine
