#pragma once

// The whole-game ledger: after every trigger, every change of every hand is explained by what the trigger did,
// as its events and the record tell it, and every victory point by the pieces and the awards seen.
//
// The engine announces a changed hand with the whole hand, so the ledger follows each hand from event to event
// and books each step where it belongs: a trade must be a bank trade, a culture raise pays its price, a raid
// moves one unit between two players, and the steps inside a throw must be that throw's production and
// discards. The other steps of a trigger must pay exactly for the pieces and military it added, at the
// configured costs (nothing during set-up, where the set-up city brings its tiles' yield). At the end of the
// trigger the hands followed must be the hands in the record: no hand changes unannounced.

#include "contract/events/base_event.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/models/state_copy.hpp"
#include "tests/engine/rules/support/conservation.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace BrimholtBotTest {

namespace Models = BrimholtGameplay::Models;
namespace Testing = BrimholtGameplay::Testing;
using BrimholtGameplay::Guid;
using Testing::ExpectedFlow;
using Testing::Hand;

class GameLedger
{
  public:
    explicit GameLedger(const contract::BrimholtConfigDto& config)
        : config_(config), basic_(Testing::BasicResources(config))
    {
    }

    void OnEvent(const contract::BaseEvent& event)
    {
        if (trace_) {
            std::fprintf(stderr, "  %s\n", std::string(contract::NameOf(event)).c_str());
        }
        if (!before_) {
            return; // events of the start are covered by the first record
        }
        if (const auto* round = event.get_if<contract::PlayerRoundEvent>()) {
            moveBegan_ = moveBegan_ || round->RoundType == contract::RoundType::Move;
        } else if (event.get_if<contract::PrepareDiceThrowEvent>()) {
            inThrow_ = true;
            if (++throws_ > 1) {
                Problem("two throws in one trigger");
            }
        } else if (const auto* thrown = event.get_if<contract::DiceThrowEvent>()) {
            inThrow_ = false;
            throwSum_ = thrown->Data.Value1 + thrown->Data.Value2;
            thrower_ = thrown->Data.PlayerId;
        } else if (const auto* update = event.get_if<contract::PlayerResourcesUpdateEvent>()) {
            Testing::AddTo((inThrow_ ? throwFlow_ : paidFlow_)[update->PlayerId],
                           Step(update->PlayerId, update->Resources));
        } else if (const auto* trade = event.get_if<contract::PlayerTradeEvent>()) {
            trades_.emplace_back(trade->PlayerId, Step(trade->PlayerId, trade->Resources));
        } else if (const auto* culture = event.get_if<contract::PlayerCultureUpdatedEvent>()) {
            BookCulture(*culture);
        } else if (const auto* raid = event.get_if<contract::PlaceRaidEvent>()) {
            if (!raid->Raid.ReceiveResourceId.IsEmpty()) {
                Testing::AddTo(tracked_[raid->Raid.ReceiverId], {{raid->Raid.ReceiveResourceId, -1}});
                Testing::AddTo(tracked_[raid->Raid.SenderId], {{raid->Raid.ReceiveResourceId, 1}});
            }
            military_[raid->Raid.SenderId] -= 1;
        } else if (const auto* removed = event.get_if<contract::RemovedRaidManuallyEvent>()) {
            military_[removed->PlayerUnraidId] -= 1; // the raided player pays a military point to lift it
        } else if (const auto* upgrade = event.get_if<contract::UpgradeMilitaryEvent>()) {
            if (upgrade->MilitaryPower > military_[upgrade->PlayerId]) {
                ++militaryRaises_[upgrade->PlayerId];
            }
            military_[upgrade->PlayerId] = upgrade->MilitaryPower;
        } else if (const auto* win = event.get_if<contract::BarbariansWinEvent>()) {
            TrackMilitaries(win->Data.PlayerMilitaries);
            for (const auto& razed : win->Data.RazedCities) {
                razed_.insert(razed.RazedCityId);
            }
        } else if (const auto* lose = event.get_if<contract::BarbariansLoseEvent>()) {
            TrackMilitaries(lose->Data.PlayerMilitaries);
            if (lose->Data.Winner) {
                awards_[lose->Data.Winner->PlayerId] += 1;
            }
        } else if (const auto* island = event.get_if<contract::IslandExploredEvent>()) {
            awards_[island->PlayerId] += 1;
        } else if (const auto* added = event.get_if<contract::PlayerDevCardAddedEvent>()) {
            cards_[added->DevCard.Id] = added->DevCard.ConfigId;
        } else if (const auto* used = event.get_if<contract::DevCardUsedEvent>()) {
            BookCard(*used);
        }
    }

    // Checks the record after a trigger (the first call takes the record the game started with); returns what
    // does not hold, empty when everything does.
    std::vector<std::string> AfterTrigger(const Models::BrimholtStateModel& state)
    {
        if (trace_) {
            std::fprintf(stderr, "-- trigger\n");
            for (const auto& player : state.Players) {
                std::fprintf(stderr, "  %s %s\n", player.PlayerName.c_str(),
                             Testing::Describe(Testing::HandOf(player)).c_str());
            }
        }
        if (before_) {
            CheckHands(state);
        }
        CheckPoints(state);
        Reset(state);
        return std::exchange(problems_, {});
    }

  private:
    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    std::string Name(const Guid& playerId) const
    {
        if (before_) {
            for (const auto& player : before_->Players) {
                if (player.PlayerId == playerId) {
                    return player.PlayerName;
                }
            }
        }
        return playerId.ToString();
    }

    // The change an announced hand makes to the hand followed so far; the announced hand is followed from now.
    Hand Step(const Guid& playerId, const std::vector<contract::ResourceWithAmountConfigDto>& resources)
    {
        const Hand announced = Testing::HandOf(resources);
        const Hand step = Testing::Difference(announced, tracked_[playerId]);
        tracked_[playerId] = announced;
        if (trace_) {
            std::fprintf(stderr, "    step %s\n", Testing::Describe(step).c_str());
        }
        return step;
    }

    void BookCulture(const contract::PlayerCultureUpdatedEvent& culture)
    {
        const Guid resource = culture.Resource.ResourceId;
        Hand& hand = tracked_[culture.PlayerId];
        const std::int64_t paid = hand[resource] - culture.Resource.Amount;
        hand[resource] = culture.Resource.Amount;
        if (hand[resource] == 0) {
            hand.erase(resource);
        }
        const auto& config = *config_.CultureConfig;
        const Guid price =
            culture.CultureType == BrimholtGameplay::BrimholtCultureType::Science    ? config.ScienceUpgradeResource
            : culture.CultureType == BrimholtGameplay::BrimholtCultureType::Commerce ? config.CommerceUpgradeResource
                                                                                     : config.PoliticsUpgradeResource;
        // A raise to level n costs n units of the track's commodity.
        if (resource != price || paid != culture.CultureLevel) {
            Problem(Name(culture.PlayerId) + " paid " + std::to_string(paid) + " for culture level " +
                    std::to_string(culture.CultureLevel));
        }
    }

    // The Printer and the Constitution are played as they are drawn and give a point the record does not keep.
    // The computer players play no other card: the effects of the others are not booked here, so one played
    // is reported rather than passed.
    void BookCard(const contract::DevCardUsedEvent& used)
    {
        const auto card = cards_.find(used.DevCardId);
        if (card == cards_.end()) {
            Problem(Name(used.PlayerId) + " played a card nobody held");
            return;
        }
        const auto kind = config_.DevCardsConfig.value().GetDevCardById(card->second).ActionType;
        if (kind == contract::DevCardActionType::Printer || kind == contract::DevCardActionType::Constitution) {
            awards_[used.PlayerId] += 1;
        } else {
            Problem(Name(used.PlayerId) + " played a card of kind " + std::to_string(static_cast<int>(kind)) +
                    ", whose effects this ledger does not book");
        }
    }

    void TrackMilitaries(const std::vector<contract::PlayerMilitaryDto>& militaries)
    {
        for (const auto& row : militaries) {
            military_[row.PlayerId] = row.MilitaryPower;
        }
    }

    const Models::GamePlayerModel* Before(const Guid& playerId) const
    {
        for (const auto& player : before_->Players) {
            if (player.PlayerId == playerId) {
                return &player;
            }
        }
        return nullptr;
    }

    // A corner piece's rung: none 0, village 1, city 2, metropolis 3; -1 off the ladder (a wall).
    static int Rank(std::optional<contract::BuildingType> type)
    {
        if (!type) {
            return 0;
        }
        switch (*type) {
        case contract::BuildingType::Village:
            return 1;
        case contract::BuildingType::City:
            return 2;
        case contract::BuildingType::Metropolis:
            return 3;
        default:
            return -1;
        }
    }

    // What the trigger had to pay for the pieces and military the player gained.
    ExpectedFlow Purchases(const Models::BrimholtStateModel& after, const Models::GamePlayerModel& player)
    {
        namespace BT = Models::Building;
        ExpectedFlow flow;
        const auto* was = Before(player.PlayerId);
        // The record moves to the playing phase inside the trigger that opens the first turn.
        const bool setup =
            !moveBegan_ && (before_->BrimholtStateType == Models::BrimholtStateType::InitialVillageBuilding ||
                            before_->BrimholtStateType == Models::BrimholtStateType::InitialCityBuilding);
        for (const auto& piece : player.Buildings) {
            const std::shared_ptr<BT::BuildingModel> old = was ? was->GetBuildingById(piece->Id) : nullptr;
            // A city the barbarians razed in this trigger's throw is a village again when its owner builds.
            std::optional<contract::BuildingType> from;
            if (old) {
                from = razed_.contains(piece->Id) ? contract::BuildingType::Village : old->BuildingType;
            }
            const contract::BuildingType to = piece->BuildingType;
            if (from == to) {
                continue;
            }
            if (!from && setup && to == contract::BuildingType::City) {
                flow.Add(Testing::SetupCityGains(after, config_, *piece->NodeCoordinate));
            } else if (!from && setup && to == contract::BuildingType::Village) {
                // the set-up village is free
            } else if (!from && to == contract::BuildingType::CityWall) {
                Testing::AddTo(flow.exact, Testing::CostOf(config_, piece->ConfigId));
            } else if (Rank(to) > Rank(from) && Rank(from) >= 0) {
                // Up the ladder, one trigger may pass several rungs (a city built and won as a metropolis at once):
                // a village and a city are paid, a metropolis is a culture reward.
                for (int rung = Rank(from) + 1; rung <= Rank(to); ++rung) {
                    if (rung == 1) {
                        Testing::AddTo(flow.exact, Testing::CostOfType(config_, contract::BuildingType::Village));
                    } else if (rung == 2) {
                        Testing::AddTo(flow.exact, Testing::CostOfType(config_, contract::BuildingType::City));
                    }
                }
            } else if (Rank(to) < Rank(from) && Rank(to) > 0) {
                // a metropolis lost to a rival, or a city razed by the barbarians: no payment
            } else {
                Problem(player.PlayerName + "'s piece went from type " +
                        (from ? std::to_string(contract::CodeOf(*from)) : "none") + " to " +
                        std::to_string(contract::CodeOf(to)));
            }
        }
        const auto edges = [&](const auto& now, const auto& then) {
            for (const auto& edge : now) {
                const bool known = was && std::any_of(then.begin(), then.end(),
                                                      [&](const auto& other) { return other->Id == edge->Id; });
                if (!known && !setup) {
                    Testing::AddTo(flow.exact, Testing::CostOf(config_, edge->ConfigId));
                }
            }
        };
        if (was) {
            edges(player.Roads, was->Roads);
            edges(player.Bridges, was->Bridges);
        }
        const Hand military = Testing::MilitaryUpgradeCost(config_);
        Testing::AddTo(flow.exact, military, militaryRaises_[player.PlayerId]);
        return flow;
    }

    // What the throw gave and took from the player: a seven makes every hand above its safe hand lose half
    // (a human thrower chooses later), then each player gets the yield of the thrown number.
    ExpectedFlow ThrowOf(const Models::GamePlayerModel& was)
    {
        ExpectedFlow flow = Testing::ProductionOf(*before_, config_, was, throwSum_);
        if (throwSum_ == 7 && (was.IsBot || was.PlayerId != thrower_)) {
            std::int64_t size = 0;
            for (const auto& [id, amount] : Testing::HandOf(was)) {
                size += amount;
            }
            if (size > was.SafeHand) {
                flow.randomLoss += size / 2;
            }
        }
        if (throwSum_ == 7 && before_->GameOptions && before_->GameOptions->EnableLuckySevenRaid) {
            int lowest = was.VictoryPoints;
            int sharing = 0;
            for (const auto& other : before_->Players) {
                lowest = std::min(lowest, other.VictoryPoints);
            }
            for (const auto& other : before_->Players) {
                sharing += other.VictoryPoints == lowest ? 1 : 0;
            }
            if (was.VictoryPoints == lowest && sharing == 1) {
                flow.randomGain += 1;
            }
        }
        return flow;
    }

    void CheckHands(const Models::BrimholtStateModel& after)
    {
        for (const auto& player : after.Players) {
            const std::string who = player.PlayerName;
            for (const auto& entry : player.Resources) {
                if (entry.Amount < 0) {
                    Problem(who + " holds a negative amount");
                }
            }
            const Hand hand = Testing::HandOf(player);
            if (hand != tracked_[player.PlayerId]) {
                Problem(who + "'s hand changed without an event telling it: held " + Testing::Describe(hand) +
                        ", announced " + Testing::Describe(tracked_[player.PlayerId]));
            }
            if (const auto error = Testing::CheckFlow(paidFlow_[player.PlayerId], Purchases(after, player), basic_);
                !error.empty()) {
                Problem(who + " outside a throw: " + error);
            }
            const auto* was = Before(player.PlayerId);
            if (throws_ > 0 && was) {
                if (const auto error = Testing::CheckFlow(throwFlow_[player.PlayerId], ThrowOf(*was), basic_);
                    !error.empty()) {
                    Problem(who + " in the throw of " + std::to_string(throwSum_) + ": " + error);
                }
            } else if (!throwFlow_[player.PlayerId].empty()) {
                Problem(who + "'s hand changed inside a throw that never ended");
            }
        }
        for (const auto& [playerId, step] : trades_) {
            const auto& trader = after.GetPlayerById(playerId);
            if (!Testing::IsBankTrade(step, trader)) {
                Problem(trader.PlayerName + " traded " + Testing::Describe(step) + " with the bank");
            }
        }
    }

    void CheckPoints(const Models::BrimholtStateModel& state)
    {
        for (const auto& player : state.Players) {
            const int explained = Testing::ExplainedVictoryPoints(state, player, awards_);
            if (player.VictoryPoints != explained) {
                Problem(player.PlayerName + " holds " + std::to_string(player.VictoryPoints) +
                        " points, pieces and awards explain " + std::to_string(explained));
            }
        }
    }

    void Reset(const Models::BrimholtStateModel& state)
    {
        before_ = Models::DeepCopy(state);
        tracked_.clear();
        military_.clear();
        cards_.clear();
        for (const auto& player : state.Players) {
            tracked_[player.PlayerId] = Testing::HandOf(player);
            military_[player.PlayerId] = player.MilitaryPower;
            for (const auto& card : player.DevCards) {
                cards_[card.Id] = card.ConfigId;
            }
        }
        paidFlow_.clear();
        throwFlow_.clear();
        trades_.clear();
        militaryRaises_.clear();
        razed_.clear();
        throws_ = 0;
        moveBegan_ = false;
        inThrow_ = false;
        throwSum_ = 0;
    }

    const contract::BrimholtConfigDto& config_;
    const std::set<Guid> basic_;
    // BH_LEDGER_TRACE=1 prints every event, every announced step and the hands after each trigger.
    const bool trace_ = std::getenv("BH_LEDGER_TRACE") != nullptr;
    std::optional<Models::BrimholtStateModel> before_;
    std::map<Guid, Hand> tracked_;
    std::map<Guid, int> military_;
    std::map<Guid, Hand> paidFlow_;
    std::map<Guid, Hand> throwFlow_;
    std::vector<std::pair<Guid, Hand>> trades_;
    std::map<Guid, int> militaryRaises_;
    std::set<Guid> razed_;       // cities razed in the trigger
    std::map<Guid, Guid> cards_; // card id -> its configuration, of every card held or dealt in the trigger
    Testing::ExtraPoints awards_;
    int throws_ = 0;
    bool moveBegan_ = false;
    bool inThrow_ = false;
    int throwSum_ = 0;
    Guid thrower_{};
    std::vector<std::string> problems_;
};

} // namespace BrimholtBotTest
