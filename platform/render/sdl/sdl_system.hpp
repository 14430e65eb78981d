// Starts and stops the SDL libraries the client uses (video and events when a window is wanted, fonts, images).
#pragma once

#include <string>

namespace platform::render {

class SdlSystem
{
  public:
    // withVideo opens the video subsystem (SDL_VIDEODRIVER is respected); headless drawing needs none.
    explicit SdlSystem(bool withVideo);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    static std::string LastError();

  private:
    bool video_;
};

} // namespace platform::render
