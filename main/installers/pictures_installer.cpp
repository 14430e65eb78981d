#include "main/installers/pictures_installer.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/assets/asset_service.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/http/http_client.hpp"

namespace client {

namespace {

// A bundle without the settings, or with broken ones, downloads within the built-in limits.
app::assets::AssetServiceSettings ReadSettings(const std::filesystem::path& assets)
{
    const auto file = assets / "settings" / "remote_sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return app::assets::AssetServiceSettings::FromJson(text.str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s; the built-in picture download limits hold\n", file.string().c_str(),
                     error.what());
        return {};
    }
}

// The service and its frame hook live and go together; the hook goes first.
struct PolledService
{
    std::shared_ptr<const platform::assets::IImageDecoder> decoder;
    std::optional<app::assets::AssetService> service;
    platform::events::Subscription poll;
};

} // namespace

void PicturesInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindSingle<app::assets::IAssetService>([sprites = &sprites_, decoder = decoder_, assets = assets_,
                                                      cacheFolder = cacheFolder_](platform::di::Container& c) {
        auto held = std::make_shared<PolledService>();
        // The decoder is held beside the service, which only borrows it.
        held->decoder = decoder;
        held->service.emplace(
            app::assets::AssetService::Dependencies{*c.Resolve<platform::http::IHttpClient>(), *decoder, *sprites,
                                                    c.Resolve<platform::async::Scheduler>()->Dispatcher(), cacheFolder},
            ReadSettings(assets));
        held->poll = c.Resolve<platform::frame::FrameLoop>()->AddUpdate(
            [service = &*held->service](const platform::frame::FrameTime&) { service->Update(); });
        return std::shared_ptr<app::assets::IAssetService>(held, &*held->service);
    });
}

} // namespace client
