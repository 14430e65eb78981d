// Arbitrary text read as every development-card payload: a record or none, never a failure, and whatever is read
// writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/client/dev_card_payloads.hpp"

namespace {

namespace M = BrimholtGameplay::Models;

// Hands one text to nine payload types in turn, each with its own comparison. RoundTrip reads the
// text, writes the record and reads it again through this shared serializer, then aborts if the
// second read yields nothing or differs. Buildings and roads hold their coordinates behind
// pointers, so their comparisons go through helpers that look at contents.
const BrimholtGameplay::Core::BrimholtJsonSerializer json;

// The caller supplies the comparison, so each type names the fields that must survive. A text that
// gives no record ends only this type's check, and the entry point moves on to the next.
template <class T, class Same> void RoundTrip(std::string_view text, Same same)
{
    const auto first = session::ReadDevCardPayload<T>(json, text);
    if (!first) {
        return;
    }
    // Every member is written, so a short text may come back longer than the reader takes.
    const std::string written = session::WriteDevCardPayload(json, *first);
    // A text of exactly the limit still gets its second read; a longer one is skipped, because a
    // refusal for length would look like a lost record.
    if (written.size() > session::MaxDevCardPayloadBytes) {
        return;
    }
    const auto again = session::ReadDevCardPayload<T>(json, written);
    if (!again || !same(*first, *again)) {
        std::abort();
    }
}

// Two absent corners match, and one absent corner never matches a present one. Comparing the
// shared pointers themselves would test addresses, not the attached hexes and nodes.
bool SameCornerRecord(const std::shared_ptr<M::NodeCoordinateModel>& a,
                      const std::shared_ptr<M::NodeCoordinateModel>& b)
{
    return a == nullptr ? b == nullptr
                        : b != nullptr && a->AttachedHexes == b->AttachedHexes && a->AttachedNodes == b->AttachedNodes;
}

// Takes the base class, so the building and road comparisons share it for identity, type and
// owner.
bool SamePiece(const M::BaseBuildingModel& a, const M::BaseBuildingModel& b)
{
    return a.Id == b.Id && a.ConfigId == b.ConfigId && a.BuildingType == b.BuildingType && a.OwnerId == b.OwnerId;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<contract::Guid>(text, [](const auto& a, const auto& b) { return a == b; });
    RoundTrip<session::DevCardAlchemistModel>(
        text, [](const auto& a, const auto& b) { return a.Value1 == b.Value1 && a.Value2 == b.Value2; });
    RoundTrip<session::DevCardCommercialHarborModel>(text, [](const auto& a, const auto& b) {
        return a.ResouceId == b.ResouceId && a.CommodityId == b.CommodityId;
    });
    RoundTrip<session::DevCardInventorModel>(
        text, [](const auto& a, const auto& b) { return a.HexId1 == b.HexId1 && a.HexId2 == b.HexId2; });
    RoundTrip<session::DevCardMasterMerchantModel>(
        text, [](const auto& a, const auto& b) { return a.PlayerId == b.PlayerId && a.Resources == b.Resources; });
    RoundTrip<session::DevCardPlentyModel>(text, [](const auto& a, const auto& b) {
        return a.ResouceId1 == b.ResouceId1 && a.ResouceId2 == b.ResouceId2;
    });
    RoundTrip<session::DevCardSpyModel>(
        text, [](const auto& a, const auto& b) { return a.PlayerId == b.PlayerId && a.DevCardId == b.DevCardId; });
    RoundTrip<M::BuildingModel>(text, [](const auto& a, const auto& b) {
        return SamePiece(a, b) && SameCornerRecord(a.NodeCoordinate, b.NodeCoordinate);
    });
    RoundTrip<M::RoadModel>(text, [](const auto& a, const auto& b) {
        const auto& x = a.RoadCoordinateModel;
        const auto& y = b.RoadCoordinateModel;
        // Null is settled before either edge is dereferenced. Ends are compared in order, so a
        // road whose Node1 and Node2 came back swapped counts as changed.
        const bool sameEdge = x == nullptr ? y == nullptr
                                           : y != nullptr && x->Id == y->Id && SameCornerRecord(x->Node1, y->Node1) &&
                                                 SameCornerRecord(x->Node2, y->Node2);
        return SamePiece(a, b) && sameEdge;
    });
    return 0;
}
