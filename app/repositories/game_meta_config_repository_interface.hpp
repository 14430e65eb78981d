#pragma once
// The game meta configuration the back end sent (languages and the like), as the screens read it.
#include <memory>

#include "app/storage/user_models.hpp"

namespace app::repositories {

class IGameMetaConfigRepository
{
  public:
    virtual ~IGameMetaConfigRepository() = default;
    // The stored configuration, or null while none was received.
    virtual std::shared_ptr<GameMetaConfigModel> GetGameConfigMetaData() = 0;
};

} // namespace app::repositories
