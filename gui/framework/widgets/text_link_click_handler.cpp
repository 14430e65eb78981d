/*
 * Takes the link id under a tap from the label on the same object, checks it against the hosts and
 * hands it to the opener only if it passes.
 */
#include "gui/framework/widgets/text_link_click_handler.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"

namespace gui {

bool TextLinkClickHandler::Allows(const std::string& link) const
{
    const auto address = platform::links::ParseWebAddress(link);
    // The host must equal an entry exactly, so a subdomain needs its own entry; text that does not
    // parse as an address fails first.
    return address && address->scheme == "https" && hosts_.count(address->host) != 0;
}

void TextLinkClickHandler::OnPointerClick(platform::ui::PointerEventData& data)
{
    const auto* label = Owner().GetComponent<platform::ui::Text>();
    if (label == nullptr || opener_ == nullptr) {
        return;
    }
    const auto link = label->FindLinkAt(data.position);
    if (!link) {
        return;
    }
    if (!Allows(*link)) {
        app::LogUtility::LogWarning("TextLinkClickHandler, a link outside the link settings is not opened: " + *link,
                                    app::ToString(app::LogGroupType::Mediator));
        return;
    }
    opener_->Open(*link);
}

} // namespace gui
