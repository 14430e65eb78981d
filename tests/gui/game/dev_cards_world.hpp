#pragma once
// The development-card popups over the headless GUI, on the economy popups' world (bundled meta data, the client
// game cache fed by the bus, a recording game controller), with the DevCards string table and a card service
// that records the cards it is handed, and a map the test lays out.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/localization_provider.hpp"
#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "gui/game/dev_card_popups.hpp"
#include "platform/localization/string_database.hpp"
#include "tests/gui/game/dev_card_flow/dev_card_fakes.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {

class RecordingDevCardService final : public session::IClientDevCardService
{
  public:
    std::vector<M::DevCardModel> used;

    void Initialize() override {}
    void UseDevCard(const M::DevCardModel& devCard) override { used.push_back(devCard); }
    std::shared_ptr<M::DevCardModifier> GetDevCardModifier(contract::DevCardActionType) const override
    {
        return nullptr;
    }
    bool PlaceBuilding(const session::UIBuildingModel&) override { return false; }
    bool CanTradeForBuild(contract::BuildingType) const override { return true; }
};

inline void LoadDevCardStrings()
{
    platform::localization::StringDatabase database;
    database.Load(std::filesystem::path(BH_SOURCE_DIR) / "assets" / "strings", {"DevCards"});
    database.SelectLocale("en");
    if (const auto* table = database.FindTable("DevCards", "en")) {
        app::LocalizationProvider::SetupStringTable(app::StringTableType::DevCards,
                                                    std::make_shared<app::LocalizationStringTable>(*table));
    }
}

// The configuration names its pictures .png while the project draws them as .svg.
template <class Harness> gui::PictureSource DrawnPictures(Harness& harness)
{
    return [&harness](const std::string& address) {
        std::string file = address;
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
            file.replace(file.size() - 4, 4, ".svg");
        }
        return harness.Sprites().Register(file);
    };
}

// Made before the popups are registered, which bind it.
struct DevCardServiceHolder
{
    std::shared_ptr<RecordingDevCardService> devCards = std::make_shared<RecordingDevCardService>();
    std::shared_ptr<session::testing::FakeMap> map = std::make_shared<session::testing::FakeMap>();
};

template <class Harness> class DevCardsWorld : public DevCardServiceHolder, public EconomyWorld<Harness>
{
  public:
    explicit DevCardsWorld(platform::ui::Vec2 screen = {1920, 1080}, gui::PictureSource pictures = {})
        : EconomyWorld<Harness>(screen, pictures, [this, pictures](platform::di::Container& c) {
              c.template BindInstance<session::IClientDevCardService>(devCards);
              c.template BindInstance<session::IGameMapService>(map);
              gui::RegisterDevCardPopups(this->Registry(), this->animations, pictures);
          })
    {
        LoadDevCardStrings();
    }

    // A card of the kind, dealt to the player.
    M::DevCardModel Deal(int player, contract::DevCardActionType kind)
    {
        M::DevCardModel card;
        card.Id = PlayerId(200 + nextCard_++);
        card.ConfigId = this->meta->GetDevCardByActionType(kind)->Id;
        this->Player(player).DevCards.push_back(card);
        return card;
    }

  private:
    int nextCard_ = 0;
};

} // namespace bh_test
