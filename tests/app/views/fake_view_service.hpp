#pragma once
// A view service without screens: it records every showing, keeps which views are shown, and lets a test close the
// message popup the way a player would (the hide begins, then the result handler is told) or force every popup
// shut (no handler is told). Showing a view that is already shown ignores the payload, as the screens do.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/views/ui_popup_mediator.hpp"
#include "app/views/ui_popup_model.hpp"
#include "app/views/view_payload.hpp"
#include "app/views/view_service.hpp"

namespace bh_test {

class FakeViewService final : public app::views::IViewService
{
  public:
    struct Showing
    {
        std::type_index view;
        app::views::ViewPayload payload; // the key's payload type
        bool hadCallback = false;
    };

    template <class T> void Register(std::shared_ptr<T> mediator)
    {
        views_[typeid(T)] = std::shared_ptr<void>(std::move(mediator));
    }

    void HideAllStackedViews(app::views::ViewCallback onComplete) override
    {
        shown_.clear();
        openPopupHandler_ = nullptr;
        if (onComplete) {
            onComplete();
        }
    }

    // The accepted showings, in order (ignored ones are not listed).
    const std::vector<Showing>& Showings() const { return showings_; }
    std::size_t IgnoredShowings() const { return ignored_; }

    // The models of every message popup shown so far.
    std::vector<const app::views::UIPopupModel*> Popups() const
    {
        std::vector<const app::views::UIPopupModel*> popups;
        for (const auto& s : showings_) {
            if (s.view == typeid(app::views::IUIPopupMediator)) {
                popups.push_back(s.payload.Get<app::views::UIPopupModel>());
            }
        }
        return popups;
    }

    // The player closes the open message popup with the given answer.
    void ClosePopup(bool result)
    {
        if (!shown_.contains(typeid(app::views::IUIPopupMediator))) {
            throw std::logic_error("no message popup is shown");
        }
        shown_.erase(typeid(app::views::IUIPopupMediator));
        auto handler = std::move(openPopupHandler_);
        openPopupHandler_ = nullptr;
        if (handler) {
            handler(result);
        }
    }

  protected:
    std::shared_ptr<void> GetViewByKey(std::type_index view) override
    {
        const auto it = views_.find(view);
        if (it == views_.end()) {
            throw std::out_of_range("no view registered for the key");
        }
        return it->second;
    }

    void ShowViewByKey(std::type_index view, app::views::ViewCallback onShowComplete, app::views::ViewPayload payload,
                       bool) override
    {
        if (shown_.contains(view)) {
            ++ignored_;
        } else {
            shown_.insert(view);
            if (view == typeid(app::views::IUIPopupMediator)) {
                openPopupHandler_ = payload.Get<app::views::UIPopupModel>()->ResultHandler;
            }
            showings_.push_back(Showing{view, std::move(payload), static_cast<bool>(onShowComplete)});
        }
        if (onShowComplete) {
            onShowComplete();
        }
    }

    void HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool) override
    {
        shown_.erase(view);
        if (view == typeid(app::views::IUIPopupMediator)) {
            openPopupHandler_ = nullptr;
        }
        if (onHideComplete) {
            onHideComplete();
        }
    }

    bool IsViewShownByKey(std::type_index view) const override { return shown_.contains(view); }

  private:
    std::map<std::type_index, std::shared_ptr<void>> views_;
    std::set<std::type_index> shown_;
    std::vector<Showing> showings_;
    std::size_t ignored_ = 0;
    std::function<void(bool)> openPopupHandler_;
};

} // namespace bh_test
