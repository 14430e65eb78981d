#pragma once
// Opens the link under a tap on the rich-text label of its object. A label's link opens only when it is an https
// address whose host is one of the link settings' hosts; anything else, and a tap beside every link, opens nothing.
#include <memory>
#include <set>
#include <string>

#include "platform/links/link_opener.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace gui {

class TextLinkClickHandler final : public platform::ui::Component, public platform::ui::IPointerClickHandler
{
  public:
    TextLinkClickHandler(std::shared_ptr<const platform::links::LinkOpener> opener, std::set<std::string> hosts)
        : opener_(std::move(opener)), hosts_(std::move(hosts))
    {
    }

    // Whether a label's link id may be opened.
    bool Allows(const std::string& link) const;
    void OnPointerClick(platform::ui::PointerEventData& data) override;
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<TextLinkClickHandler>(opener_, hosts_);
    }

  private:
    std::shared_ptr<const platform::links::LinkOpener> opener_;
    std::set<std::string> hosts_; // lower case
};

} // namespace gui
