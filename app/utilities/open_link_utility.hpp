#pragma once
// Opens a web address outside the client: only absolute http(s) addresses, handed to the platform's opener as one
// argument, never through a shell (platform/links).
#include <memory>
#include <string_view>

#include "platform/links/link_opener.hpp"

namespace app {

class OpenLinkUtility
{
  public:
    explicit OpenLinkUtility(std::shared_ptr<const platform::links::LinkOpener> opener) : opener_(std::move(opener)) {}

    // Whether the address was handed on and taken; anything else is ignored.
    bool OpenURL(std::string_view url) const { return opener_->Open(url); }

  private:
    std::shared_ptr<const platform::links::LinkOpener> opener_;
};

} // namespace app
