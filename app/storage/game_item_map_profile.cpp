/*
 * Registers the two directions between the back end's player item and the client's item model as
 * separate maps, so a member added to one lambda has to be added to the other too.
 */
#include "app/storage/game_item_map_profile.hpp"

#include "app/storage/user_models.hpp"
#include "contract/profile/profile_records.hpp"

namespace app {

void GameItemMapProfile(Mapper& mapper)
{
    mapper.CreateMap<contract::PlayerItemDto, GameItemModel>([](const auto& s, auto& t, const Mapper&) {
        t.IsSelected = s.IsSelected;
        t.ItemConfigId = s.ItemConfigId;
        t.ItemType = s.ItemType;
    });
    mapper.CreateMap<GameItemModel, contract::PlayerItemDto>([](const auto& s, auto& t, const Mapper&) {
        t.IsSelected = s.IsSelected;
        t.ItemConfigId = s.ItemConfigId;
        t.ItemType = s.ItemType;
    });
}

} // namespace app
