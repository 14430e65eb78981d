/*
 * Turns one static table of rows into console entries and forwards their presses as events. A row
 * ties a label either to a field, through a pair of plain functions, or to a button method. The
 * constructor walks the table to set starting values, and Entries walks it again to build what the
 * console shows. The console writes a field through its Set, and a later press reads that field
 * and raises the matching event. Buttons that need the id of a dev card or resource look it up in
 * the meta data service, so they stay silent until SetGameMetaDataService has supplied one.
 */
#include "testers/tweak_options.hpp"

#include <limits>
#include <optional>
#include <string_view>

#include "session/client/game_meta_data_service.hpp"

namespace testers {

namespace {

using platform::console::ConsoleOption;
using platform::console::OptionChoice;
using platform::console::OptionKind;
using platform::console::OptionRange;
using Kind = OptionKind;

// The panel's minus of a field; the one value without a negative stays the nearest one.
std::int32_t Minus(std::int32_t value)
{
    // Negating -2147483648 would overflow a signed 32-bit integer, which is undefined behaviour,
    // so that input gives 2147483647; an ordinary 5 gives -5.
    return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -value;
}

// Uniform access to one field of any supported type, with the value carried as a 32-bit integer.
// Get and Set are null for a button, which has no value, and Choices is null unless the field is
// an enum. Entries and the constructor test these pointers to decide what a row supports.
struct Access
{
    std::int32_t (*Get)(const TweakOptions&) = nullptr;
    void (*Set)(TweakOptions&, std::int32_t) = nullptr;
    std::vector<OptionChoice> (*Choices)() = nullptr;
};

// Builds a drop-down's list from the enum's name table, so a new enumerator appears in the panel
// once it is in that table. An enum field without a table does not compile.
template <class E> std::vector<OptionChoice> ChoicesOf()
{
    std::vector<OptionChoice> choices;
    for (const auto& entry : contract::kEnumTable<E>) {
        choices.push_back({std::string(entry.name), static_cast<std::int32_t>(entry.value)});
    }
    return choices;
}

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers. Set casts without a range check: a bool field takes any non-zero value as true, and an
// enum field takes whatever number it is given.
template <auto Member> Access Field()
{
    using T = std::remove_cvref_t<decltype(std::declval<TweakOptions&>().*Member)>;
    Access access;
    access.Get = [](const TweakOptions& options) { return static_cast<std::int32_t>(options.*Member); };
    access.Set = [](TweakOptions& options, std::int32_t value) { options.*Member = static_cast<T>(value); };
    if constexpr (std::is_enum_v<T>) {
        access.Choices = &ChoicesOf<T>;
    }
    return access;
}

Access FreeBuildSwitch()
{
    Access access = Field<&TweakOptions::IsFreeBuildModeAllowed>();
    // Replaces the plain write with the setter, so that flipping the switch in the console also
    // raises the change event. Get stays the one Field made.
    access.Set = [](TweakOptions& options, std::int32_t value) { options.SetFreeBuildModeAllowed(value != 0); };
    return access;
}

// One line of the panel. Range is empty where the table sets no limits, and Start matters only for
// number and drop-down rows, because the constructor passes over the others. The rows are filled
// by position, so a new member has to keep the order of the existing ones or every initialiser
// must change.
struct Row
{
    std::string_view Category;
    std::int32_t Sort;
    std::string_view Label;
    Kind EntryKind;
    std::optional<OptionRange> Range;
    std::int32_t Start; // the field's starting value
    Access Value;
    void (TweakOptions::*Press)() = nullptr;
};

constexpr OptionRange Range(std::int32_t min, std::int32_t max)
{
    return {min, max, 1};
}

Row Button(std::string_view category, std::int32_t sort, std::string_view label, void (TweakOptions::*press)())
{
    // The empty Access leaves Get and Set null, which keeps buttons out of the starting values and
    // gives their entries a press but no value.
    return Row{category, sort, label, Kind::Button, std::nullopt, 0, {}, press};
}

using T = TweakOptions;

// The whole panel. The dice start at 1, 1 and 0, and the event die offers its faces 0 to 3, since the cheat refuses
// anything else.
const std::vector<Row>& Rows()
{
    // Built on the first call and kept for the program's life. The string views stay valid because
    // the categories and labels are string literals.
    static const std::vector<Row> rows = {
        {T::BarbarianCategory, 1, "Barbarian Status Delta", Kind::Number, Range(0, 100), 1,
         Field<&T::BarbarianStatusDelta>()},
        Button(T::BarbarianCategory, 2, "Add Barbarian Status", &T::AddBarbarianStatus),
        Button(T::BarbarianCategory, 3, "Remove Barbarian Status", &T::RemoveBarbarianStatus),
        Button(T::ConnectionCategory, 0, "Remove Connection", &T::RemoveConnection),
        {T::DiceCategory, 1, "Dice 1", Kind::Number, Range(1, 6), 1, Field<&T::Dice1>()},
        {T::DiceCategory, 2, "Dice 2", Kind::Number, Range(1, 6), 1, Field<&T::Dice2>()},
        {T::DiceCategory, 3, "Event dice", Kind::Number, Range(0, 3), 0, Field<&T::Dice3>()},
        Button(T::DiceCategory, 4, "Send Determined Roll", &T::SendRoll),
        {T::DevCardsCategory, 1, "Dev Card", Kind::DropDown, std::nullopt, 0, Field<&T::SelectedDevCard>()},
        {T::DevCardsCategory, 2, "Player", Kind::Number, std::nullopt, 0, Field<&T::DevCardPlayerIndex>()},
        {T::DevCardsCategory, 3, "Amount", Kind::Number, Range(1, 100), 0, Field<&T::DevCardDelta>()},
        Button(T::DevCardsCategory, 4, " - ", &T::SubDevCardCount),
        Button(T::DevCardsCategory, 5, " + ", &T::AddDevCardCount),
        Button(T::DevCardsCategory, 6, "Add Specific Card from Deck", &T::AddSpecificDevCardFromDeck),
        Button(T::DevCardsCategory, 7, "Add Top Card from Deck", &T::AddTopDevCardFromDeck),
        Button(T::FpsCounterCategory, 1, "FPS Counter On", &T::TurnOn),
        Button(T::FpsCounterCategory, 2, "FPS Counter Off", &T::TurnOff),
        {T::FreeBuildCategory, 1, "Free Build Mode Allowed", Kind::Switch, std::nullopt, 0, FreeBuildSwitch()},
        Button(T::SettingsCategory, 1, "Change Game Settings", &T::ChangeSettings),
        Button(T::GameOutcomeCategory, 1, "Instant Win", &T::InstantWin),
        Button(T::GameOutcomeCategory, 2, "Instant Lose", &T::InstantLose),
        Button(T::LocalGameCategory, 1, "Start LocalGame", &T::LocalGameStart),
        {T::MilitaryCategory, 1, "Player", Kind::Number, std::nullopt, 0, Field<&T::SelectedPlayerIndex>()},
        {T::MilitaryCategory, 2, "MP Delta", Kind::Number, Range(1, 100), 1, Field<&T::MpDelta>()},
        Button(T::MilitaryCategory, 3, "Add MP", &T::AddMilitaryPower),
        Button(T::MilitaryCategory, 4, "Remove MP", &T::SubtractMilitaryPower),
        {T::PingOptionsCategory, 1, "Ping Value", Kind::Number, Range(1, 100), 0, Field<&T::PingValue>()},
        Button(T::PingOptionsCategory, 2, "Set Ping", &T::SetPingValue),
        Button(T::PingOptionsCategory, 3, "Remove Ping Emulation", &T::RemovePingEmulation),
        {T::PlayerOptionsCategory1, 3, "Set Player Level", Kind::Number, std::nullopt, 0, Field<&T::PlayerLevel>()},
        Button(T::PlayerOptionsCategory1, 4, "Apply Player Level", &T::ApplyPlayerLevel),
        Button(T::PlayerCategory, 1, "Lock Active Player", &T::Lock),
        Button(T::QuestOptionsCategory, 1, "Refresh Daily Quests", &T::RefreshDaily),
        {T::QuestOptionsCategory, 1, "Skip Hours", Kind::Number, Range(1, 100), 0, Field<&T::SkipHours>()},
        Button(T::QuestOptionsCategory, 2, "Refresh Weekly Quests", &T::RefreshWeekly),
        Button(T::QuestOptionsCategory, 2, " + ", &T::SkipTimeIncrement),
        Button(T::QuestOptionsCategory, 3, "Refresh Monthly Quests", &T::RefreshMonthly),
        Button(T::QuestOptionsCategory, 3, " - ", &T::SkipTimeDecrement),
        {T::RealmCategory, 1, "Realm Power Delta", Kind::Number, Range(1, 100), 1, Field<&T::RealmPowerDelta>()},
        Button(T::RealmCategory, 2, "Add Realm Power", &T::AddRealmPower),
        Button(T::RealmCategory, 3, "Remove Realm Power", &T::SubtractRealmPower),
        {T::ResourcesCategory, 1, "Resource", Kind::DropDown, std::nullopt, 0, Field<&T::SelectedResource>()},
        {T::ResourcesCategory, 2, "Amount", Kind::Number, Range(1, 100), 0, Field<&T::ResourceDelta>()},
        Button(T::ResourcesCategory, 3, " - ", &T::SubResourceCount),
        Button(T::ResourcesCategory, 4, " + ", &T::AddResourceCount),
        Button(T::BoardStateCategory, 1, "Save Board State", &T::SaveState),
        Button(T::BoardStateCategory, 2, "Load Board State", &T::LoadState),
        {T::TileCategory, 1, "Tile Number", Kind::Number, Range(0, 100), 0, Field<&T::TileNumber>()},
        Button(T::TileCategory, 2, "Change Tile Number", &T::ChangeTileNumber),
        {T::VpCategory, 1, "VP Delta", Kind::Number, Range(1, 100), 1, Field<&T::VpDelta>()},
        Button(T::VpCategory, 2, "Add VP", &T::AddVp),
        Button(T::VpCategory, 3, "Remove VP", &T::SubtractVp),
        {T::VpCategory, 4, "Player", Kind::Number, std::nullopt, 0, Field<&T::PlayerIndex>()},
        {T::ViewsCategory, 1, "Select View", Kind::DropDown, std::nullopt, 0, Field<&T::TestViewType>()},
        Button(T::ViewsCategory, 2, "Show View", &T::OpenView),
    };
    return rows;
}

} // namespace

TweakOptions::TweakOptions(platform::console::DebugConsole& console)
{
    for (const auto& row : Rows()) {
        // Starting values overwrite the zeros in the class, so Dice1 becomes 1 while Dice3 stays
        // 0. A switch is left at its in-class default because its Set can raise an event.
        if (row.Value.Set != nullptr && row.EntryKind != Kind::Switch) {
            row.Value.Set(*this, row.Start);
        }
    }
    // Console visibility is passed on as the options' own event, and the second subscription
    // listens to that event, so outside subscribers and the loading below share one signal. Both
    // callbacks capture this, which is one reason the object cannot be copied.
    panelVisibility_ = console.OnVisibilityChanged([this](bool visible) { OnDebugPanelOpenedAction.Raise(visible); });
    loadOnOpen_ = OnDebugPanelOpenedAction.Subscribe([this](bool visible) { OnPanelOpened(visible); });
}

// Members are destroyed in reverse order of declaration, so the two subscriptions, declared last,
// go before the events.
TweakOptions::~TweakOptions() = default;

std::vector<ConsoleOption> TweakOptions::Entries()
{
    std::vector<ConsoleOption> entries;
    for (const auto& row : Rows()) {
        ConsoleOption option;
        option.Category = std::string(row.Category);
        option.Sort = row.Sort;
        option.Label = std::string(row.Label);
        option.Kind = row.EntryKind;
        option.Range = row.Range;
        if (row.Value.Choices != nullptr) {
            option.Choices = row.Value.Choices();
        }
        if (row.Value.Get != nullptr) {
            // The function pointer is copied into the callback, but the options are held by raw
            // pointer: the entries must not be used after this object is gone.
            option.Get = [this, get = row.Value.Get] { return get(*this); };
            option.Set = [this, set = row.Value.Set](std::int32_t value) { set(*this, value); };
        }
        if (row.Press != nullptr) {
            option.Press = [this, press = row.Press] { (this->*press)(); };
        }
        entries.push_back(std::move(option));
    }
    return entries;
}

void TweakOptions::SetGameMetaDataService(std::shared_ptr<const session::IGameMetaDataService> service)
{
    metaData_ = std::move(service);
}

void TweakOptions::Dispose()
{
    // Only the two listeners end here. Entries still work afterwards, and a press still raises its
    // event.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    panelVisibility_ = {};
    loadOnOpen_ = {};
}

void TweakOptions::OnPanelOpened(bool visible)
{
    // Loads once, on the first opening that finds a service. With no service the flag stays false,
    // so a later opening tries again.
    if (!visible || devCardsLoaded_ || metaData_ == nullptr) {
        return;
    }
    resources_.clear();
    for (const auto& resource : metaData_->Resources()) {
        // Random is no concrete resource to hand out, and SelectedResourceConfig refuses it too.
        if (resource.ResourceType != app::config::ResourceType::Random) {
            resources_.push_back(resource);
        }
    }
    devCardsLoaded_ = true;
}

void TweakOptions::SetFreeBuildModeAllowed(bool allowed)
{
    if (allowed == IsFreeBuildModeAllowed) {
        return;
    }
    // Stored before raising, so a subscriber reading the field sees the new value, and one that
    // sets the same value again returns at once instead of looping.
    IsFreeBuildModeAllowed = allowed;
    FreeBuildModeAllowedChanged.Raise(allowed);
}

// Finds the first card whose action type matches the drop-down, or null without a service or a
// match. The press methods read its id at once and do not keep the pointer.
const app::config::DevCardConfig* TweakOptions::SelectedDevCardConfig() const
{
    if (metaData_ == nullptr) {
        return nullptr;
    }
    for (const auto& card : metaData_->DevCards()) {
        if (card.ActionType == SelectedDevCard) {
            return &card;
        }
    }
    return nullptr;
}

const app::config::ResourceConfig* TweakOptions::SelectedResourceConfig() const
{
    if (metaData_ == nullptr || SelectedResource == app::config::ResourceType::Random) {
        return nullptr;
    }
    return metaData_->GetResourceByType(SelectedResource);
}

void TweakOptions::AddBarbarianStatus()
{
    ModifyBarbarianStatus.Raise(BarbarianStatusDelta);
}
void TweakOptions::RemoveBarbarianStatus()
{
    ModifyBarbarianStatus.Raise(Minus(BarbarianStatusDelta));
}
void TweakOptions::RemoveConnection()
{
    ForceRemoveConnection.Raise();
}
void TweakOptions::SendRoll()
{
    // All three arguments are integers, so the compiler would not notice a swap: the event die
    // must stay last.
    DeterminedRoll.Raise(Dice1, Dice2, Dice3);
}

void TweakOptions::SubDevCardCount()
{
    // No matching card means no event at all, rather than one with an empty id. With an amount of
    // 3 this raises -3, and AddDevCardCount raises 3.
    if (const auto* card = SelectedDevCardConfig()) {
        ModifyDevCardClicked.Raise(card->Id, Minus(DevCardDelta));
    }
}

void TweakOptions::AddDevCardCount()
{
    if (const auto* card = SelectedDevCardConfig()) {
        ModifyDevCardClicked.Raise(card->Id, DevCardDelta);
    }
}

void TweakOptions::AddSpecificDevCardFromDeck()
{
    if (const auto* card = SelectedDevCardConfig()) {
        // The number here is the player index, not the amount, although the event has the same
        // signature as ModifyDevCardClicked.
        AddDevCardFromDeckClicked.Raise(card->Id, DevCardPlayerIndex);
    }
}

void TweakOptions::AddTopDevCardFromDeck()
{
    // Sends the amount alone; the selected card and player are not used, so this works without
    // meta data.
    AddTopDevCardFromDeckClicked.Raise(DevCardDelta);
}
void TweakOptions::TurnOn()
{
    ToggleFpsCounter.Raise(true);
}
void TweakOptions::TurnOff()
{
    ToggleFpsCounter.Raise(false);
}
void TweakOptions::ChangeSettings()
{
    ChangeGameSettings.Raise();
}
void TweakOptions::InstantWin()
{
    // The outcome travels as a plain integer: 1 for a win, 0 for a loss.
    ChangeGameOutcome.Raise(static_cast<std::int32_t>(GameOutcome::Win));
}
void TweakOptions::InstantLose()
{
    ChangeGameOutcome.Raise(static_cast<std::int32_t>(GameOutcome::Lose));
}
void TweakOptions::LocalGameStart()
{
    LocalGameStarted.Raise();
}
void TweakOptions::AddMilitaryPower()
{
    // Only the amount is sent. SelectedPlayerIndex is not part of the event, so a subscriber that
    // needs it must read the field.
    ModifyMilitaryPower.Raise(MpDelta);
}
void TweakOptions::SubtractMilitaryPower()
{
    ModifyMilitaryPower.Raise(Minus(MpDelta));
}
void TweakOptions::SetPingValue()
{
    SetPing.Raise(PingValue);
}
void TweakOptions::RemovePingEmulation()
{
    // Shares the event with SetPingValue; -1 lies outside the 1 to 100 the ping entry offers, so
    // it can mark removal.
    SetPing.Raise(-1);
}
void TweakOptions::ApplyPlayerLevel()
{
    SetPlayerLevel.Raise(PlayerLevel);
}
void TweakOptions::Lock()
{
    LockActivePlayer.Raise();
}
void TweakOptions::RefreshDaily()
{
    RefreshDailyQuests.Raise();
}
void TweakOptions::RefreshWeekly()
{
    RefreshWeeklyQuests.Raise();
}
void TweakOptions::RefreshMonthly()
{
    RefreshMonthlyQuests.Raise();
}
void TweakOptions::SkipTimeIncrement()
{
    SkipTime.Raise(SkipHours);
}
void TweakOptions::SkipTimeDecrement()
{
    // Same event as the increment with the sign turned: 5 hours goes out as -5.
    SkipTime.Raise(Minus(SkipHours));
}
void TweakOptions::AddRealmPower()
{
    ModifyRealmPower.Raise(RealmPowerDelta);
}
void TweakOptions::SubtractRealmPower()
{
    ModifyRealmPower.Raise(Minus(RealmPowerDelta));
}

void TweakOptions::SubResourceCount()
{
    // Null also covers a selection of Random, so that choice makes both resource buttons do
    // nothing.
    if (const auto* resource = SelectedResourceConfig()) {
        ModifyResourceClicked.Raise(resource->Id, Minus(ResourceDelta));
    }
}

void TweakOptions::AddResourceCount()
{
    if (const auto* resource = SelectedResourceConfig()) {
        ModifyResourceClicked.Raise(resource->Id, ResourceDelta);
    }
}

void TweakOptions::SaveState()
{
    SaveBoardState.Raise();
}
void TweakOptions::LoadState()
{
    LoadBoardState.Raise();
}
void TweakOptions::ChangeTileNumber()
{
    // Sent as it stands, not as a change to add or subtract.
    ModifyTileNumber.Raise(TileNumber);
}
void TweakOptions::AddVp()
{
    // Amount first, player index second; both are integers, so a swapped order would still
    // compile.
    ModifyVpCount.Raise(VpDelta, PlayerIndex);
}
void TweakOptions::SubtractVp()
{
    ModifyVpCount.Raise(Minus(VpDelta), PlayerIndex);
}
void TweakOptions::OpenView()
{
    // None is raised like any other choice, so the subscriber has to handle it.
    OpenViewClicked.Raise(TestViewType);
}

} // namespace testers
