#pragma once
// Advances the bound pointer input once a frame while it is active; the composition root calls Update from the
// frame loop's update.
#include "app/input/input_interface.hpp"

#include <memory>

namespace app::input {

class InputManager
{
  public:
    explicit InputManager(std::shared_ptr<IInput> input) : input_(std::move(input)) {}

    const std::shared_ptr<IInput>& Input() const { return input_; }

    void Update()
    {
        if (input_ && input_->IsActive()) {
            input_->Tick();
        }
    }

  private:
    std::shared_ptr<IInput> input_;
};

} // namespace app::input
