/*
 * Turns calls into lines of a shared text log, so that one comparison can check their order across
 * the view, the view manager and the camera. What a line leaves out is often kept in public
 * fields, and views shown or hidden by key go to a list of their own instead of the log. In the
 * other direction, a test sets plain fields to choose the answers to queries and raises the public
 * events to play the player. FakeActors makes the view on request and leaves a pointer to it for
 * the test. Completion callbacks run inside the call itself, so a test needs no clock or frames
 * for them.
 */
#pragma once
// Fakes around the game screen's mediator: a view that writes down what it is told, a view manager that writes
// down what is opened and closed, a camera that writes down its requests, and the game cache as plain fields.
#include "app/views/view_payload.hpp"
#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/board/game_screen/ui_game_screen_view_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "tests/gui/support/fake_game_service.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace gui::board::test {

using Log = std::vector<std::string>;

class FakeView final : public UIScreenView, public virtual IUIGameScreenView
{
  public:
    FakeView(UIAnimationProvider& animations, std::shared_ptr<Log> log) : UIScreenView(animations), log_(std::move(log))
    {
    }
    // Copies only the base and the log pointer. A clone writes to the same log, but its recorded
    // offers, answers and events start from their defaults, with no subscribers.
    FakeView(const FakeView& other) : UIScreenView(other), log_(other.log_) {}
    using UIScreenView::Initialize;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<FakeView>(*this); }

    // What the offers and pieces handed over, for the tests to look into.
    std::vector<BuildingModelPtr> models;
    // One entry for each PlacePreviewBuildings call, in call order, empty offers included.
    std::vector<std::vector<std::shared_ptr<Corner>>> cornerOffers;
    // Filled by road previews, bridge previews and choice previews alike, so the log line is what
    // tells which call an entry came from.
    std::vector<std::vector<std::shared_ptr<Edge>>> edgeOffers;
    std::vector<UIRoadsAndBridgesModel> combined;
    std::vector<contract::Guid> raided;
    // The tap handlers given with choice previews; a test calls one to play a tap on an offered
    // piece.
    std::vector<BuildingClick> choiceTaps;
    // Shared by the raid, bishop, merchant and siege offers: the latest offer replaces the one
    // before, and a test calls it to play a confirmed tile.
    TileCallback tileConfirm;
    // The merchant offer has no cancel and leaves this as it was, so after one it may still belong
    // to an earlier offer.
    std::function<void()> tileCancel;
    UIGameScreenData data;
    // The one answer for all corners and tiles. Reset it to play a place that has no position.
    std::optional<platform::ui::Vec2> position = platform::ui::Vec2{10, -20};

    // These events are raised by the test itself; nothing in the fake raises them, and the
    // accessors below only hand them out for subscribing.
    platform::events::Event<const contract::Guid&> hexClicked;
    platform::events::Event<const BuildingModelPtr&> confirmed;
    platform::events::Event<> canceled;
    platform::events::Event<const contract::Guid&> raidPlaced;
    platform::events::Event<> raidCanceled;
    platform::events::Event<bool> inputBlocked;
    platform::events::Event<contract::DevCardActionType> devCardCanceled;
    platform::events::Event<const std::shared_ptr<Corner>&> nodeClicked;
    platform::events::Event<const std::shared_ptr<Edge>&> roadPlaceClicked;

    platform::events::Event<const contract::Guid&>& HexClicked() override { return hexClicked; }
    platform::events::Event<const BuildingModelPtr&>& BuildingPlacedConfirmed() override { return confirmed; }
    platform::events::Event<>& BuildingCanceled() override { return canceled; }
    platform::events::Event<const contract::Guid&>& RaidPlaced() override { return raidPlaced; }
    platform::events::Event<>& RaidCanceled() override { return raidCanceled; }
    platform::events::Event<bool>& InputBlocked() override { return inputBlocked; }
    platform::events::Event<contract::DevCardActionType>& DevCardCanceled() override { return devCardCanceled; }
    platform::events::Event<const std::shared_ptr<Corner>&>& NodeClicked() override { return nodeClicked; }
    platform::events::Event<const std::shared_ptr<Edge>&>& RoadPlaceClicked() override { return roadPlaceClicked; }

    platform::ui::Node& BoardContent() override { return Child("content"); }
    platform::ui::Node& BoardObject() override { return Child("board"); }
    platform::ui::Node& BubbleRoot() override { return Child("bubbles"); }
    std::optional<platform::ui::Vec2> CornerPosition(const Corner&) const override { return position; }
    std::optional<platform::ui::Vec2> TilePosition(const contract::Guid&) const override { return position; }
    // Measures at once. The framings are empty unless a test tags them (by their atLeast), and then the camera logs
    // them.
    int measures = 0;
    camera::BoardFraming island, offer;
    void MeasureFreeArea(std::function<void()> then) override
    {
        // Counted before the callback, so code run by `then` already sees this measure.
        ++measures;
        // Called without a check, so an empty function would throw std::bad_function_call.
        // Anything it logs comes before the lines the caller writes after asking for the measure.
        then();
    }
    // Only stored by the fake; a test calls it to play a free area measured again, as after a
    // change of window size.
    std::function<void()> refit;
    void SetFreeAreaRefit(std::function<void()> r) override { refit = std::move(r); }
    camera::BoardFraming IslandFraming() const override { return island; }
    camera::BoardFraming OfferFraming() const override { return offer; }
    // FakeFocus::Frame compares atLeast with these by ==, which works because 1 and 2 are exact as
    // floats. Setting offer.atLeast to OfferTag makes framing the offer log "focus Frame offer".
    static constexpr float IslandTag = 1, OfferTag = 2;

    void Initialize(const std::string& road, const std::string& bridge,
                    std::map<int, platform::ui::Color> colors) override
    {
        // Logs how many colours came, not which: road "r", bridge "b" and two colours give
        // "Initialize r b 2".
        Write("Initialize " + road + " " + bridge + " " + std::to_string(colors.size()));
    }
    void Setup(UIGameScreenData d) override
    {
        // Data() returns this copy, so queries after a Setup see the latest data and, before the
        // first one, a default object.
        data = std::move(d);
        Write("Setup");
    }
    const UIGameScreenData& Data() const override { return data; }
    void PlaceBuilding(const BuildingModelPtr& b) override { Model("PlaceBuilding", b); }
    void SetMetropolisCulture(const contract::Guid&, contract::BrimholtCultureType c) override
    {
        // The culture is written as its number and the building's id is dropped.
        Write("SetMetropolisCulture " + std::to_string(static_cast<int>(c)));
    }
    void PlaceRoad(const BuildingModelPtr& b) override { Model("PlaceRoad", b); }
    void PlaceBridge(const BuildingModelPtr& b) override { Model("PlaceBridge", b); }
    void RemoveRoad(const contract::Guid&) override { Write("RemoveRoad"); }
    void RemoveBuilding(const std::shared_ptr<Corner>&, contract::BuildingType) override { Write("RemoveBuilding"); }
    void RazeCity(const BuildingModelPtr& b) override { Model("RazeCity", b); }
    // The line carries no id, unlike RevealHex, so a test can tell that a tile was updated but not
    // which.
    void UpdateHex(const contract::Guid&) override { Write("UpdateHex"); }
    void RevealHex(const contract::Guid& id) override { Write("RevealHex " + id.ToString()); }
    void PlayerCanPlaceBuildings(bool on) override
    {
        Write(std::string("PlayerCanPlaceBuildings ") + (on ? "1" : "0"));
    }
    void PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& m) override
    {
        combined.push_back(m);
        Write("PlacePreviewRoadsAndBridges");
    }
    void PlacePreviewRoads(const std::vector<std::shared_ptr<Edge>>& e, const BuildingModelPtr& m, const std::string& t,
                           bool clear, bool transparent) override
    {
        edgeOffers.push_back(e);
        Offer("PlacePreviewRoads", m, t, clear, transparent);
    }
    void PlacePreviewBridges(const std::vector<std::shared_ptr<Edge>>& e, const BuildingModelPtr& m,
                             const std::string& t, bool clear, bool transparent) override
    {
        edgeOffers.push_back(e);
        Offer("PlacePreviewBridges", m, t, clear, transparent);
    }
    void PlacePreviewBuildings(const std::vector<std::shared_ptr<Corner>>& c, const BuildingModelPtr& m, bool move,
                               const std::string& t, bool clear, bool transparent) override
    {
        cornerOffers.push_back(c);
        // The word after the name keeps moving a piece apart from placing one: "move" or "setup".
        Offer(std::string("PlacePreviewBuildings ") + (move ? "move" : "setup"), m, t, clear, transparent);
    }
    void RemovePreviews() override { Write("RemovePreviews"); }
    void SetHeatMapInfo(const std::string& info) override { Write("SetHeatMapInfo " + info); }
    void HideBuildings(const std::vector<std::shared_ptr<Corner>>&) override { Write("HideBuildings"); }
    void PreviewPiecesForChoice(const std::vector<std::shared_ptr<Edge>>& e, const BuildingModelPtr& m,
                                const BuildingClick& tap, bool clear, bool bridges) override
    {
        edgeOffers.push_back(e);
        choiceTaps.push_back(tap);
        models.push_back(m);
        // Two edges for roads with clear set give "PreviewPiecesForChoice roads 2 clear".
        Write(std::string("PreviewPiecesForChoice ") + (bridges ? "bridges " : "roads ") + std::to_string(e.size()) +
              (clear ? " clear" : ""));
    }
    void PlacePreviewRaids(const std::vector<contract::Guid>&) override { Write("PlacePreviewRaids"); }
    void ShowPlayerRaidedPlaces(const std::vector<contract::Guid>&, TileCallback ok, std::function<void()> no) override
    {
        // Both callbacks are kept, not called, so the offer stays open until the test confirms or
        // cancels it.
        tileConfirm = std::move(ok);
        tileCancel = std::move(no);
        Write("ShowPlayerRaidedPlaces");
    }
    void PlaceRaid(const contract::Guid& id, platform::ui::Color) override
    {
        // No check for duplicates: raiding a tile twice lists it twice.
        raided.push_back(id);
        Write("PlaceRaid");
    }
    void PlaceSiege(const contract::Guid&, platform::ui::Color) override { Write("PlaceSiege"); }
    void PlaceImmunity(const contract::Guid&) override { Write("PlaceImmunity"); }
    void RemoveRaid(const contract::Guid& id) override
    {
        // std::remove only shifts the kept ids forward, and erase then cuts the tail. All entries
        // with the id go, so {a, b, a} without a becomes {b}; an id that is not there changes
        // nothing.
        raided.erase(std::remove(raided.begin(), raided.end(), id), raided.end());
        Write("RemoveRaid " + id.ToString());
    }
    void RemoveAllRaids() override { Write("RemoveAllRaids"); }
    // Returns a copy, so a caller can loop over it and call RemoveRaid for each id without
    // upsetting its own loop.
    std::vector<contract::Guid> RaidedTiles() const override { return raided; }
    void PlaceMerchant(const contract::Guid&, platform::ui::Color) override { Write("PlaceMerchant"); }
    void MyPlayerRoundStart(bool move) override { Write(std::string("MyPlayerRoundStart ") + (move ? "1" : "0")); }
    void MyPlayerRoundComplete() override { Write("MyPlayerRoundComplete"); }
    void SelectRaidByBishopDevCard(const std::vector<contract::Guid>&, TileCallback ok,
                                   std::function<void()> no) override
    {
        tileConfirm = std::move(ok);
        tileCancel = std::move(no);
        Write("SelectRaidByBishopDevCard");
    }
    void ShowPlacesForMerchant(const std::vector<contract::Guid>&, TileCallback ok) override
    {
        tileConfirm = std::move(ok);
        Write("ShowPlacesForMerchant");
    }
    void CloseDevCardChoice(contract::DevCardActionType t) override
    {
        Write("CloseDevCardChoice " + std::string(contract::enum_name(t)));
    }
    void SelectSiegeDevCard(const std::vector<contract::Guid>&, TileCallback ok, std::function<void()> no) override
    {
        tileConfirm = std::move(ok);
        tileCancel = std::move(no);
        Write("SelectSiegeDevCard");
    }
    void ShowDevCardInfo(contract::DevCardActionType t) override
    {
        Write("ShowDevCardInfo " + std::string(contract::enum_name(t)));
    }
    void HideDevCardInfo(contract::DevCardActionType t) override
    {
        Write("HideDevCardInfo " + std::string(contract::enum_name(t)));
    }
    void HideAllDevCardInfos(bool) override { Write("HideAllDevCardInfos"); }
    void ShowDevCardInfoDiplomatFlow() override { Write("ShowDevCardInfoDiplomatFlow"); }

  private:
    // Finds the named child or makes it on first use, so repeated calls give the same node and
    // anything the caller put under it is still there.
    platform::ui::Node& Child(const char* name)
    {
        for (const auto& child : Owner().Children()) {
            if (child->Name() == name) {
                return *child;
            }
        }
        return Owner().CreateChild(name);
    }
    void Write(std::string line) { log_->push_back(std::move(line)); }
    // The model is kept for the test and its type read for the line, so it must not be null.
    void Model(const char* what, const BuildingModelPtr& m)
    {
        models.push_back(m);
        Write(std::string(what) + " " + std::string(contract::enum_name(m->BuildingType)));
    }
    // Builds the line from the call, the piece type, the text in quotes and the flags that are
    // set. The quotes make an empty text show as \"\", and a flag that is off leaves no word. The
    // model must not be null.
    void Offer(std::string what, const BuildingModelPtr& m, const std::string& text, bool clear, bool transparent)
    {
        models.push_back(m);
        Write(what + " " + std::string(contract::enum_name(m->BuildingType)) + " \"" + text + "\"" +
              (clear ? " clear" : "") + (transparent ? " transparent" : ""));
    }

    std::shared_ptr<Log> log_;
};

// Makes the fake view under the layer it is asked for.
class FakeActors final : public app::IInstantiateActorCommand
{
  public:
    FakeActors(UIAnimationProvider& animations, std::shared_ptr<Log> log)
        : animations_(animations), log_(std::move(log))
    {
    }
    // Null until the first Copy, then the view made last. The node owns it, so the pointer is good
    // only while that node lives.
    FakeView* view = nullptr;

  protected:
    // Ignores both the type asked for and the name: each request gets a fresh node with a
    // FakeView.
    std::unique_ptr<platform::ui::Node> Copy(std::type_index, const std::optional<std::string>&) override
    {
        auto node = std::make_unique<platform::ui::Node>("FakeGameScreen");
        // The view lives in the node on the heap, so handing the unique_ptr on does not move it
        // and the pointer stays valid.
        view = &node->AddComponent<FakeView>(animations_, log_);
        return node;
    }

  private:
    UIAnimationProvider& animations_;
    std::shared_ptr<Log> log_;
};

// One request to show or hide a view. Hiding is recorded with show set to false and an empty
// payload. The key must always be given, since std::type_index has no default value.
struct Opened
{
    std::type_index key;
    app::views::ViewPayload payload;
    bool show = true;
};

class FakeViewManager final : public IUIViewManager
{
  public:
    platform::ui::Node root;
    // Shows and hides in the order they were asked for. They are not in the log, so their order
    // against logged calls cannot be read from it.
    std::vector<Opened> opened;
    std::shared_ptr<Log> log;
    explicit FakeViewManager(std::shared_ptr<Log> l) : log(std::move(l)) {}

    // The payloads of the requests to show this key, oldest first. A view hidden later still
    // counts, so the size tells how often it was opened, not whether it is open now.
    template <class Key> std::vector<app::views::ViewPayload> ShownWith() const
    {
        std::vector<app::views::ViewPayload> payloads;
        for (const auto& o : opened) {
            if (o.key == typeid(Key) && o.show) {
                payloads.push_back(o.payload);
            }
        }
        return payloads;
    }

    void Initialize() override {}
    // All groups share one node; which layer was meant shows only in movedTo and the log.
    platform::ui::Node& GetLayout(UIViewGroup) override { return root; }
    void HideAllStackedViews(ViewCallback done) override
    {
        // Written before the callback runs, so whatever `done` logs comes after it.
        log->push_back("HideAllStackedViews");
        if (done) {
            done();
        }
    }
    void Back() override {}
    // The layer the last object was moved to.
    std::optional<UIViewGroup> movedTo;
    void AddViewToLayout(platform::ui::Node&, UIViewGroup group) override
    {
        movedTo = group;
        log->push_back("AddViewToLayout " + std::to_string(static_cast<int>(group)));
    }
    std::shared_ptr<void> GetViewByKey(std::type_index) override { return nullptr; }
    // There is no mediator to return a reference to, so a test that gets here fails with an
    // exception.
    IUIMediator& GetMediatorByKey(std::type_index) override { throw std::logic_error("not in these tests"); }
    void ShowViewByKey(std::type_index key, ViewCallback done, app::views::ViewPayload payload, bool) override
    {
        // Recorded before the callback, so a view opened from inside `done` lands after this one
        // in the list.
        opened.push_back({key, std::move(payload), true});
        if (done) {
            done();
        }
    }
    // Stands for what a popup does when it starts hiding.
    std::function<void(std::type_index)> onHide;
    void HideViewByKey(std::type_index key, ViewCallback done, bool) override
    {
        // The order is the record, then onHide, then done, so what a popup does on starting to
        // hide comes before the code waiting for it to be gone.
        opened.push_back({key, {}, false});
        if (onHide) {
            onHide(key);
        }
        if (done) {
            done();
        }
    }
    // False even after ShowViewByKey, as the list is not consulted here; code that asks will take
    // the view as closed.
    bool IsViewShownByKey(std::type_index) const override { return false; }
    void SetMyPlayer(std::shared_ptr<const UIPlayerAvatarModel>) override {}
    std::shared_ptr<const UIPlayerAvatarModel> MyPlayer() const override { return nullptr; }
    void SetPlayers(const std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>&) override {}
    std::shared_ptr<UIGamePlayerAvatarModel> GetPlayerById(const contract::Guid&) const override { return nullptr; }
    UIViewManagerProvider& Avatars() override { return avatars_; }

  private:
    UIViewManagerProvider avatars_;
};

class FakeFocus final : public camera::IGameplayFocusController
{
  public:
    std::shared_ptr<Log> log;
    // This and the next two hold the arguments of the latest ZoomInAtLeast. Empty means no zoom
    // was asked for, which the default of zoomedAtMost alone could not tell.
    std::optional<float> zoomedTo;
    float zoomedAtMost = 0;
    std::optional<platform::ui::Vec2> zoomedAt;
    explicit FakeFocus(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void SetActive(bool on) override { log->push_back(std::string("focus SetActive ") + (on ? "1" : "0")); }
    void ChangeAutoFocus(std::optional<platform::ui::Vec2> p, camera::GameAutoFocusType type) override
    {
        // Logs only whether a point was given, not its coordinates, so tests need not spell out
        // positions.
        log->push_back("focus ChangeAutoFocus " + std::string(contract::enum_name(type)) + (p ? " at point" : ""));
    }
    void ChangeFocus(camera::GameFocusStateType type) override
    {
        log->push_back("focus ChangeFocus " + std::string(contract::enum_name(type)));
    }
    void ZoomInAtLeast(float scale, std::optional<platform::ui::Vec2> p, float atMost) override
    {
        zoomedTo = scale;
        zoomedAtMost = atMost;
        zoomedAt = p;
        log->push_back(std::string("focus ZoomInAtLeast") + (p ? " at point" : ""));
    }
    void Frame(const camera::BoardFraming& framing) override
    {
        // Framings without a tag are dropped, which keeps these lines out of the logs of tests
        // that do not look at framing.
        if (framing.atLeast == FakeView::IslandTag || framing.atLeast == FakeView::OfferTag) {
            log->push_back(framing.atLeast == FakeView::IslandTag ? "focus Frame island" : "focus Frame offer");
        }
    }
    void Shake(camera::GameShakeType) override { log->push_back("focus Shake"); }
    void AddElementToShake(platform::ui::Node&) override { log->push_back("focus AddElementToShake"); }
    // Writes nothing, unlike adding an element, so a test cannot see removals in the log.
    void RemoveElementToShake(platform::ui::Node&) override {}
    void SetControlElement(platform::ui::Node&) override { log->push_back("focus SetControlElement"); }
};

// The defaults describe a turn in which the player may do everything the flags cover, so a test
// changes only what it wants refused.
class FakeGame final : public bh_test::FakeGameServiceBase
{
  public:
    contract::Guid me;
    // Not tied to myRound: passing the turn to someone else takes a change of both, or
    // CurrentPlayer and IsMyPlayerRound will disagree.
    contract::Guid current;
    bool myRound = true;
    bool moveRound = true;
    bool canPlace = true;
    bool canMove = true;
    // The types CanBuild says yes to; erase one to play a piece that cannot be built.
    std::set<contract::BuildingType> buildable{contract::BuildingType::Village,  contract::BuildingType::City,
                                               contract::BuildingType::CityWall, contract::BuildingType::Road,
                                               contract::BuildingType::Bridge,   contract::BuildingType::Metropolis};
    // Raised by the test to play the dice being reset for the player with that id; `thrown` does
    // the same for a finished throw.
    platform::events::Event<const contract::Guid&> reset;
    platform::events::Event<> thrown;

    platform::events::Subscription AddDicesThrowComplete(DicesThrowCompleteCallback c) override
    {
        return thrown.Subscribe(std::move(c));
    }
    platform::events::Subscription AddDicesThrownReset(DicesThrownResetCallback c) override
    {
        return reset.Subscribe(std::move(c));
    }

    contract::Guid MyPlayerId() const override { return me; }
    // Looks the player up through the base class, so `me` has to match a player it knows for a
    // useful answer; the same goes for `current`.
    session::PlayerPtr MyPlayer() const override { return GetPlayerById(me); }
    session::PlayerPtr CurrentPlayer() const override { return GetPlayerById(current); }
    bool IsMyPlayerRound() const override { return myRound; }
    bool IsPlayerMoveRound() const override { return moveRound; }
    bool CanPlaceBuilding() const override { return canPlace; }
    bool CanDoMoveAction() const override { return canMove; }
    // Shares canMove with CanDoMoveAction, so setting it to false plays the part of a turn before
    // the roll, and the two cannot be set apart.
    bool IsDiceRolled() const override { return canMove; }
    std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByBuildingId(const contract::Guid& id) const override
    {
        // Answers for any id with a metropolis built from `me`, that id and a zero-initialised
        // culture, so the empty optional is not covered here.
        return BrimholtGameplay::Models::MetropolisModel{me, id, contract::BrimholtCultureType{}};
    }
    bool CanUpgradeCulture(contract::BrimholtCultureType, std::int32_t) const override { return false; }
    bool CanBuild(app::config::BuildingType type) const override { return buildable.count(type) != 0; }
    bool CanUpgradeMilitary() const override { return false; }
};

using FakeMap = bh_test::FakeMap;

class FakeCards final : public session::IClientDevCardPlacement
{
  public:
    // The answer to each PlaceBuilding: true plays a card flow that takes the placement for
    // itself, false leaves it to the caller.
    bool takesOver = false;
    bool medicine = false;
    bool PlaceBuilding(const session::UIBuildingModel&) override { return takesOver; }
    bool CanTradeForBuild(contract::BuildingType type) const override
    {
        // Refuses only a city, and only while medicine is set: with it on, City gives false and
        // Road true; with it off, both give true.
        return !(medicine && type == contract::BuildingType::City);
    }
};

} // namespace gui::board::test
