#pragma once
// The body of a failed REST call, sent without the envelope. "MetaErrorName" is computed from the number each time
// it is read: it is written to JSON and shown in the text form, and a name received on the wire is not kept, so
// the client always compares the name of the number it was given.
#include <string>

#include "contract/codec/record.hpp"
#include "contract/rest/meta_errors_type.hpp"

namespace contract {

struct ErrorDescription
{
    MetaErrorsType MetaErrorType = MetaErrorsType::Undefined;
    std::string ErrorMessage;
    std::string Payload;

    // The enumerator name ("ClientVersionNotSupported" for 42), or the decimal number when it has no name.
    std::string MetaErrorName() const;

    BH_RECORD(ErrorDescription, BH_F(MetaErrorType), BH_COMPUTED(MetaErrorName, MetaErrorName), BH_F(ErrorMessage),
              BH_F(Payload));
};

} // namespace contract
