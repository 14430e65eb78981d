// Where frames go: a window with its renderer, or an off-screen surface drawn by SDL's software renderer that
// can be read back and saved as PNG (the headless back end of tests and benchmarks).
#pragma once

#include "platform/draw/ui_types.hpp"

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform::render {

class SdlRenderer;

class HeadlessTarget
{
  public:
    HeadlessTarget(int width, int height);
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    ui::Vec2 Size() const;
    // Colour of one pixel of the last frame, channels 0..255 as floats 0..1.
    ui::Color PixelAt(int x, int y) const;
    // Fails with the SDL_image error text.
    void SavePng(const std::filesystem::path& path) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

class WindowTarget
{
  public:
    // A resizable window; software forces SDL's software renderer (for machines without a GPU driver).
    WindowTarget(const std::string& title, int width, int height, bool software = false);
    ~WindowTarget();
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    ui::Vec2 Size() const; // drawable pixels
    float Dpi() const;
    // Shows the whole of the renderer's picture.
    void Present();
    // Shows what the renderer's last frame drew: where it draws into the window's own surface (SDL's software
    // renderer), only the regions it drew again are handed to the screen, since the rest of the screen shows the
    // same pixels already.
    void PresentChanges(const SdlRenderer& drawn);
    // Reads back what the window's renderer holds now and saves it as PNG.
    void SaveScreenshot(const std::filesystem::path& path) const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool drawsOnSurface_ = false;
    std::vector<SDL_Rect> rects_;
};

} // namespace platform::render
