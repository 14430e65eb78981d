#pragma once
// A lobby repository that is always ready and hands out the options a test sets.
#include "app/repositories/lobby_repository_interface.hpp"

namespace bh_test {

class FakeLobby final : public app::repositories::ILobbyRepository
{
  public:
    contract::GameOptionsDto options;
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    contract::GameOptionsDto GameOptions() const override { return options; }
    void ResetLobby() override {}
};

} // namespace bh_test
