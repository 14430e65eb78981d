#pragma once
// Builds the application's one mapper from the profiles handed in by the composition root, in their order
// (local storage, configuration, user, game items, rules engine), and binds it as a single instance.
#include <memory>
#include <vector>

#include "app/mapper/mapper.hpp"
#include "platform/di/container.hpp"

namespace app {

class MapperInstaller final : public platform::di::IInstaller
{
  public:
    explicit MapperInstaller(std::vector<MapProfile> profiles) : profiles_(std::move(profiles)) {}

    void InstallBindings(platform::di::Container& container) override
    {
        auto mapper = std::make_shared<Mapper>();
        for (const auto& profile : profiles_) {
            profile(*mapper);
        }
        container.BindInstance<IMapper>(mapper);
    }

  private:
    std::vector<MapProfile> profiles_;
};

} // namespace app
