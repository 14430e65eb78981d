// Templates written as code, registered under an address and copied into new objects on request. The template
// itself is built once, on its first use, and never changed by its copies.
#pragma once

#include "platform/ui/node.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {

class TemplateRegistry
{
  public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    // Registering an address twice is a wiring mistake and fails.
    void Register(std::string address, Builder builder);
    bool Has(std::string_view address) const { return entries_.find(address) != entries_.end(); }

    // A new copy without a parent; fails for an unknown address.
    std::unique_ptr<Node> Instantiate(std::string_view address);
    // A new copy placed under parent (as its last child).
    Node& Instantiate(std::string_view address, Node& parent);

    const Node& Prototype(std::string_view address);

  private:
    struct Entry
    {
        Builder builder;
        std::unique_ptr<Node> prototype;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace platform::ui
