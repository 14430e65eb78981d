#pragma once
// The chip model of a player of the running game. It reads the player record that the game session holds and shares
// it, without owning it; whoever makes the model fills its colour, icon and frame.
#include <memory>
#include <string>

#include "contract/enums/brimholt_culture_type.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"

namespace gui {

class UIGamePlayerAvatarModel final : public UIAvatarModel
{
  public:
    explicit UIGamePlayerAvatarModel(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> model)
        : model_(std::move(model))
    {
    }

    const std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel>& Model() const { return model_; }
    contract::Guid ColorId() const override { return model_->ColorId; }
    contract::Guid PlayerId() const override { return model_->PlayerId; }
    std::string GetPlayerName() const override { return model_->PlayerName; }
    std::int32_t MilitaryPower() const { return model_->MilitaryPower; }
    std::int32_t VictoryPoints() const { return model_->VictoryPoints; }
    std::int32_t GetCultureLevel(contract::BrimholtCultureType type) const
    {
        switch (type) {
        case contract::BrimholtCultureType::Science:
            return model_->CultureScience;
        case contract::BrimholtCultureType::Commerce:
            return model_->CultureCommerce;
        case contract::BrimholtCultureType::Politics:
            return model_->CulturePolitics;
        }
        return 0;
    }

    void Setup(const UIGamePlayerAvatarModel& pattern)
    {
        UIAvatarModel::Setup(pattern);
        model_ = pattern.model_;
    }

  private:
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> model_;
};

} // namespace gui
