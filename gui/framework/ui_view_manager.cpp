/*
 * Opens and closes views through mediators that are looked up by type key, made when first needed
 * and kept in existViews_. Stacked mediators are also listed in stackedViews_ as plain pointers,
 * which stay valid because existViews_ shares their ownership. Showing moves a mediator to the top
 * of that stack, while hiding or a back step takes it off and gives focus to the new top.
 * Initialize must run after SetScene and before a layer is requested, since it fills the layer
 * table from the scene.
 */
#include "gui/framework/ui_view_manager.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gui {

UIViewManagerScene UIViewManager::CreateLayers(platform::ui::Node& parent)
{
    // Later children are drawn over earlier ones, so the order of the four calls below is the
    // layering.
    auto layer = [&parent](const char* name) {
        platform::ui::Node& node = parent.CreateChild(name);
        node.Stretch();
        return &node;
    };
    UIViewManagerScene scene;
    // The in-game HUD lies over the board and under the popups that the game opens over both (a trade, the end of
    // the game); the overlay above all.
    scene.layoutScreen = layer("Screen");
    scene.layoutTopPanel = layer("TopPanel");
    scene.layoutPopup = layer("Popup");
    scene.layoutOverlay = layer("Overlay");
    return scene;
}

void UIViewManager::Initialize()
{
    // A repeated call keeps the first set of layers; a scene set after the first call is not
    // picked up.
    if (isInitialized_) {
        return;
    }
    layouts_.clear();
    layouts_[UIViewGroup::Screen] = platform::ui::NodeRef(scene_.layoutScreen);
    layouts_[UIViewGroup::Popup] = platform::ui::NodeRef(scene_.layoutPopup);
    layouts_[UIViewGroup::TopPanel] = platform::ui::NodeRef(scene_.layoutTopPanel);
    layouts_[UIViewGroup::Overlay] = platform::ui::NodeRef(scene_.layoutOverlay);
    cameras_->SetupUICamera(scene_.camera);
    blur_->SetMaterial(scene_.blurMaterial);
    isInitialized_ = true;
}

platform::ui::Node& UIViewManager::GetLayout(UIViewGroup group)
{
    auto it = layouts_.find(group);
    platform::ui::Node* node = it == layouts_.end() ? nullptr : it->second.Get();
    // Covers both a group missing from the table, as before Initialize, and an entry whose
    // reference yields no node.
    if (node == nullptr) {
        throw std::out_of_range(std::string("No layer for the view group ") + ToString(group));
    }
    return *node;
}

UIViewManager::Made* UIViewManager::Find(std::type_index key)
{
    auto it = std::find_if(existViews_.begin(), existViews_.end(), [&](const Made& m) { return m.key == key; });
    return it == existViews_.end() ? nullptr : &*it;
}

const UIViewManager::Made* UIViewManager::Find(std::type_index key) const
{
    return const_cast<UIViewManager*>(this)->Find(key);
}

// The returned reference points into a vector that grows when another mediator is made, so callers
// take what they need from the handle at once and don't keep the reference.
UIViewManager::Made& UIViewManager::GetOrMake(std::type_index key)
{
    if (Made* made = Find(key)) {
        return *made;
    }
    MediatorHandle handle = factory_->Create(key);
    existViews_.push_back(Made{key, std::move(handle)});
    return existViews_.back();
}

std::shared_ptr<void> UIViewManager::GetViewByKey(std::type_index key)
{
    return GetOrMake(key).handle.asKey;
}

IUIMediator& UIViewManager::GetMediatorByKey(std::type_index key)
{
    return *GetOrMake(key).handle.mediator;
}

void UIViewManager::ShowViewByKey(std::type_index key, ViewCallback onComplete, app::views::ViewPayload payload,
                                  bool forced)
{
    // Held for the call: the mediator stays alive even if a callback clears the manager.
    std::shared_ptr<IUIMediator> mediator = GetOrMake(key).handle.mediator;
    // Refused before it can reach the back stack.
    if (!mediator->AcceptsPayload(payload)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Showing A while the stack is A, B, C removes A, tells C it lost focus and ends with B, C, A.
    // A mediator therefore stands in the stack at most once.
    if (mediator->IsStacked()) {
        if (!stackedViews_.empty()) {
            auto it = std::find(stackedViews_.begin(), stackedViews_.end(), mediator.get());
            if (it != stackedViews_.end()) {
                stackedViews_.erase(it);
            }
            if (!stackedViews_.empty()) {
                stackedViews_.back()->UnFocused();
            }
        }
        // Pushed before Show runs, so a callback that hides this view at once finds the entry and
        // can remove it.
        stackedViews_.push_back(mediator.get());
    }
    mediator->Show(std::move(onComplete), forced, payload);
}

void UIViewManager::HideViewByKey(std::type_index key, ViewCallback onComplete, bool forced)
{
    Made* made = Find(key);
    // Nothing was made for this key, so there is nothing to hide; the callback still runs, and no
    // mediator is created just to be hidden.
    if (made == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    std::shared_ptr<IUIMediator> mediator = made->handle.mediator;
    if (mediator->IsStacked()) {
        auto it = std::find(stackedViews_.rbegin(), stackedViews_.rend(), mediator.get());
        if (it != stackedViews_.rend()) {
            // Turns the reverse iterator into a forward one at the same element: in A, B, C with
            // it at B, it.base() is C and std::next(it).base() is B.
            stackedViews_.erase(std::next(it).base());
            if (!stackedViews_.empty()) {
                stackedViews_.back()->Focused();
            }
        }
    }
    mediator->Hide(std::move(onComplete), forced);
}

bool UIViewManager::IsViewShownByKey(std::type_index key) const
{
    const Made* made = Find(key);
    return made != nullptr && made->handle.mediator->IsShown();
}

void UIViewManager::HideAllStackedViews(ViewCallback onComplete)
{
    // Works on a copy, because callbacks triggered by a hide may change the stack during the loop.
    const std::vector<IUIMediator*> stacked = stackedViews_;
    for (IUIMediator* mediator : stacked) {
        mediator->Hide({}, true);
    }
    // Cleared before onComplete, so a view opened from that callback starts a new stack and is not
    // wiped.
    stackedViews_.clear();
    if (onComplete) {
        onComplete();
    }
}

void UIViewManager::Back()
{
    if (stackedViews_.empty()) {
        // The mediators are copied out first, since a Back handler may make new ones and so move
        // the elements of existViews_. IsShown is asked just before each call, which skips a view
        // that an earlier handler has hidden.
        std::vector<std::shared_ptr<IUIMediator>> made;
        made.reserve(existViews_.size());
        for (const auto& m : existViews_) {
            made.push_back(m.handle.mediator);
        }
        for (const auto& mediator : made) {
            if (mediator->IsShown()) {
                mediator->Back();
            }
        }
        return;
    }
    IUIMediator* top = stackedViews_.back();
    // A top view that refuses the back step blocks it entirely; it is not passed to the views
    // below.
    if (!top->BackTriggerAllowed()) {
        return;
    }
    top->Back();
    // Hides the mediator directly and not by key, so the stack entry has to be removed here.
    top->Hide({}, false);
    // The handler called by Back may have changed the stack; the entry removed is the one that was on top.
    auto it = std::find(stackedViews_.rbegin(), stackedViews_.rend(), top);
    // Not found when the Back handler has already hidden the view through the manager, which
    // removed the entry itself.
    if (it != stackedViews_.rend()) {
        stackedViews_.erase(std::next(it).base());
    }
    if (!stackedViews_.empty()) {
        stackedViews_.back()->Focused();
    }
}

void UIViewManager::AddViewToLayout(platform::ui::Node& transform, UIViewGroup group)
{
    platform::ui::Node& layout = GetLayout(group);
    if (transform.Parent() == nullptr) {
        throw std::logic_error("AddViewToLayout: the object has no owner to take it from");
    }
    transform.SetParent(layout, true);
}

void UIViewManager::Update(double)
{
    // Without an input object, or before Initialize, the back key is ignored.
    if (isInitialized_ && input_ && input_->BackKey()) {
        Back();
    }
}

void UIViewManager::SetPlayers(const std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>& players)
{
    players_.clear();
    for (const auto& model : players) {
        // Null models are left out, so a null result from GetPlayerById means the id is not in the
        // table.
        if (model != nullptr) {
            players_[model->PlayerId()] = model;
        }
    }
}

std::shared_ptr<UIGamePlayerAvatarModel> UIViewManager::GetPlayerById(const contract::Guid& playerId) const
{
    auto it = players_.find(playerId);
    return it != players_.end() ? it->second : nullptr;
}

} // namespace gui
