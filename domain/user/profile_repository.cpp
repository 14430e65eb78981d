/*
 * Writes confirmed profile values into the stored player and keeps a list of other players'
 * profiles. The updates of the own player go through Change, which loads the record, lets a
 * callback edit it and saves it. They publish their bus message only when Change returns true, so
 * nothing is announced that was not stored. Other players take a separate path with its own stored
 * list and no message.
 */
#include "domain/user/profile_repository.hpp"

#include <algorithm>

#include "app/commands/ui_commands.hpp"
#include "app/storage/user_map_profile.hpp"
#include "domain/user/user_profile_dto_mapper.hpp"

namespace domain {

ProfileRepository::ProfileRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                                     std::shared_ptr<app::ISessionService> session,
                                     std::shared_ptr<app::ICommandsProvider> commands)
    : BaseLocalRepository(std::move(localStorage), std::move(session), std::move(commands))
{
    // Registers the mappings that UpdateAnotherPlayerProfile needs for turning the back end's
    // record into the stored model.
    app::UserMapProfile(mapper_);
}

bool ProfileRepository::Change(const std::function<void(app::UserProfileModel&)>& change)
{
    const auto player = localStorage_->LoadPlayer();
    if (!player) {
        app::LogUtility::LogWarning(app::LogUtility::SenderName(typeid(*this)) +
                                        ", No player is stored; the profile change is dropped",
                                    app::ToString(app::LogGroupType::Repository));
        return false;
    }
    // The callback edits the loaded record in place, so fields it does not touch are saved back as
    // they were loaded.
    change(*player);
    localStorage_->SavePlayer(player, true);
    return true;
}

void ProfileRepository::UpdateProfile(const contract::PlayerProfileDto& profile)
{
    if (Change([&](app::UserProfileModel& player) { UserProfileDtoMapper::Map(profile, player); })) {
        // Loaded again because Change keeps its player pointer to itself; the message thus carries
        // the record as the storage now returns it.
        PublishCommand(app::UserProfileChangedMsg(localStorage_->LoadPlayer()));
    }
}

void ProfileRepository::UpdateName(const std::string& name)
{
    if (Change([&](app::UserProfileModel& player) { player.Name = name; })) {
        PublishCommand(app::UserNameChangedMsg(name));
    }
}

void ProfileRepository::UpdateEmail(const std::string& email)
{
    if (Change([&](app::UserProfileModel& player) { player.Email = email; })) {
        PublishCommand(app::PlayerEmailChangedMsg(email));
    }
}

void ProfileRepository::UpdateCity(const std::string& city)
{
    if (Change([&](app::UserProfileModel& player) { player.City = city; })) {
        PublishCommand(app::PlayerCityChangedMsg(city));
    }
}

void ProfileRepository::UpdateColor(contract::Guid colorId)
{
    if (Change([&](app::UserProfileModel& player) { player.ColorId = colorId; })) {
        PublishCommand(app::PlayerColorChangedMsg(colorId));
    }
}

void ProfileRepository::UpdateCountryCode(contract::Guid countryId)
{
    if (Change([&](app::UserProfileModel& player) { player.CountryCode = countryId.ToString(); })) {
        PublishCommand(app::PlayerCountryChangedMsg(countryId));
    }
}

app::AnotherPlayerProfileModel
ProfileRepository::UpdateAnotherPlayerProfile(const contract::AnotherPlayerProfileDto& profile)
{
    auto others = localStorage_->LoadAnotherPlayers();
    if (!others) {
        // The first foreign profile finds no list yet, so an empty one is started.
        others = std::make_shared<app::AnotherPlayersModel>();
    }
    const auto model = mapper_.Map<app::AnotherPlayerProfileModel>(profile);
    auto& list = others->PlayerProfiles;
    // PlayerId is the key and keeps one entry per player: with 5 and 7 in the list, a profile for
    // 7 overwrites the second entry, while one for 9 is appended as the third.
    const auto known = std::find_if(list.begin(), list.end(), [&](const app::AnotherPlayerProfileModel& entry) {
        return entry.PlayerId == model.PlayerId;
    });
    if (known != list.end()) {
        *known = model;
    } else {
        list.push_back(model);
    }
    localStorage_->SaveAnotherPlayers(others);
    return model;
}

} // namespace domain
