/*
 * Owns the SDL objects that frames are drawn into. Each constructor makes the surface or window
 * first and the renderer on it second, and the destructors undo that in reverse. An SdlRenderer
 * draws through the target's renderer; afterwards the headless surface can be read or saved, while
 * a window is presented whole or by the regions of the last frame. Failing to create or save
 * throws.
 */
#include "platform/render/sdl/render_targets.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/sdl/sdl_renderer.hpp"

#include <stdexcept>

namespace platform::render {

HeadlessTarget::HeadlessTarget(int width, int height)
{
    // The order of a window's surface and of rendered text, which SDL blends by its fast path.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        throw std::runtime_error(std::string("No off-screen surface: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when the constructor throws, so the surface made above is
        // freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("No software renderer: ") + SDL_GetError());
    }
}

HeadlessTarget::~HeadlessTarget()
{
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

ui::Vec2 HeadlessTarget::Size() const
{
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

ui::Color HeadlessTarget::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        throw std::out_of_range("Pixel outside the frame");
    }
    // Rows are found by pitch, their length in bytes, which may be more than width * 4. With a
    // pitch of 40, pixel (2, 1) starts at byte 40 + 8 = 48.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void HeadlessTarget::SavePng(const std::filesystem::path& path) const
{
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        throw std::runtime_error("Could not save " + path.string() + ": " + IMG_GetError());
    }
}

WindowTarget::WindowTarget(const std::string& title, int width, int height, bool software)
{
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    // Falls back to software when SDL's own choice fails; if software was asked for already, the
    // same call is not repeated.
    if (!renderer_ && !software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("No renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    // Asks the renderer itself rather than trusting the argument, since SDL's choice or the
    // fallback above may also have ended in software.
    drawsOnSurface_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

WindowTarget::~WindowTarget()
{
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

ui::Vec2 WindowTarget::Size() const
{
    int w = 0, h = 0;
    // In pixels, not window units: on a high-DPI display an 800 x 600 window may give 1600 x 1200
    // here.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float WindowTarget::Dpi() const
{
    float ddpi = 0;
    // A failed query or a density of 0 gives 96, so the result is above 0.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) {
        return 96;
    }
    return ddpi;
}

void WindowTarget::Present()
{
    SDL_RenderPresent(renderer_);
}

void WindowTarget::PresentChanges(const SdlRenderer& drawn)
{
    // Other renderers do not draw on the window surface, and after a full redraw there is nothing
    // to save by regions.
    if (!drawsOnSurface_ || drawn.LastRedrawn().full) {
        Present();
        return;
    }
    // SDL's software renderer presents by updating the whole window surface; the same update of just the redrawn
    // regions, once the queued drawing has reached the surface, copies only those.
    rects_.clear();
    for (const auto& box : drawn.LastRegions()) {
        if (!box.Empty()) {
            // The box ends are exclusive: x0 = 10 and x1 = 25 give a width of 15.
            rects_.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
        }
    }
    if (rects_.empty()) {
        return;
    }
    if (SDL_RenderFlush(renderer_) != 0 ||
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0) {
        // A surface SDL has let go of (a resize on its way) takes the ordinary present.
        Present();
    }
}

void WindowTarget::SaveScreenshot(const std::filesystem::path& path) const
{
    const ui::Vec2 size = Size();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        throw std::runtime_error(std::string("No surface for the screenshot: ") + SDL_GetError());
    }
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    // Freed before the result is checked, so that the throw below does not leak it.
    SDL_FreeSurface(shot);
    if (!saved) {
        throw std::runtime_error("Could not save " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace platform::render
