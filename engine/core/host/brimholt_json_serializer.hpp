#pragma once

#include "contract/codec/json.hpp"
#include "engine/core/services/logic.hpp"

#include <string>
#include <string_view>

namespace BrimholtGameplay::Core {

// JSON text of the contract records with the codec's defaults: members under their declared names, absent values
// written as null, enumerations as numbers. The client writes development-card payloads with it and the rules read
// them back, so both sides agree on the form.
class IBrimholtJsonSerializer : public ILogic
{
  public:
    template <class T> std::string SerializeToString(const T& value) const
    {
        return WriteText(contract::write_json_value(value));
    }

    // Throws contract::DecodeError when the text is not JSON or not a T.
    template <class T> T DeserializeFromString(std::string_view source) const
    {
        return contract::read_json_value<T>(ReadText(source));
    }

  protected:
    virtual std::string WriteText(const contract::Json& json) const = 0;
    virtual contract::Json ReadText(std::string_view text) const = 0;
};

class BrimholtJsonSerializer final : public IBrimholtJsonSerializer
{
  public:
    void Initialize(IBrimholtLogicProvider&) override {}

  protected:
    std::string WriteText(const contract::Json& json) const override;
    contract::Json ReadText(std::string_view text) const override;
};

} // namespace BrimholtGameplay::Core
