/*
 * Checks the text form of development card payloads in both directions: records are written with
 * WriteDevCardPayload, compared with the agreed JSON and read back with ReadDevCardPayload, which
 * gives an empty result for a text it refuses. The tests share one serializer and two fixed ids,
 * and the board pieces take their corners from one helper. After the sound records come the size
 * limit, where ReadReportedPayload also logs a warning, then malformed texts, then members that
 * may be missing. No test relies on another having run first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/client/dev_card_payloads.hpp"
#include "tests/session/client/client_game_fixture.hpp"

namespace session {
namespace {

using namespace session::testing;

// At namespace scope the serializer can be used inside the captureless lambdas of the refusal
// table.
const BrimholtGameplay::Core::BrimholtJsonSerializer json;
// The two ids differ, so swapping the two id members of a record shows up as a mismatch. They are
// in lower case because the written form is compared with this very literal.
const C::Guid kA = C::Guid::Parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
const C::Guid kB = C::Guid::Parse("ffffffff-0000-4000-8000-123456789abc");

// Builds a new corner on each call, so a node that was read back is never the same object as the
// one written. BottomRight goes in before Top, which is also the order the city's full text
// expects.
std::shared_ptr<M::NodeCoordinateModel> Corner()
{
    auto node = std::make_shared<M::NodeCoordinateModel>();
    node->AttachedHexes.insert(C::NodeDirectionType::BottomRight, kA);
    node->AttachedHexes.insert(C::NodeDirectionType::Top, kB);
    node->AttachedNodes.push_back(kB);
    return node;
}

// Compares contents, since reading creates new objects and the pointers themselves differ; two
// null corners count as equal. A failed ASSERT here only leaves the helper, and the calling test
// carries on.
void ExpectSameCorner(const std::shared_ptr<M::NodeCoordinateModel>& read,
                      const std::shared_ptr<M::NodeCoordinateModel>& written)
{
    ASSERT_EQ(read == nullptr, written == nullptr);
    if (read) {
        EXPECT_EQ(read->AttachedHexes, written->AttachedHexes);
        EXPECT_EQ(read->AttachedNodes, written->AttachedNodes);
    }
}

// Every kind of payload written and read back is what was written; the texts are the agreed ones.
TEST(DevCardPayloadTest, EveryRecordReadsBackAsWritten)
{
    EXPECT_EQ(WriteDevCardPayload(json, kA), "\"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\"");
    // 36 characters of id plus the two quotes that make it a JSON string.
    EXPECT_EQ(WriteDevCardPayload(json, kA).size(), 38u);
    EXPECT_EQ(ReadDevCardPayload<C::Guid>(json, WriteDevCardPayload(json, kA)), kA);

    const std::string alchemist = WriteDevCardPayload(json, DevCardAlchemistModel{3, 5});
    // The exact comparison fixes the key names, their order, unquoted numbers and the absence of
    // spaces.
    EXPECT_EQ(alchemist, R"({"Value1":3,"Value2":5})");
    const auto dice = ReadDevCardPayload<DevCardAlchemistModel>(json, alchemist);
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->Value1, 3);
    EXPECT_EQ(dice->Value2, 5);

    const std::string harbor = WriteDevCardPayload(json, DevCardCommercialHarborModel{kA, kB});
    // The key in the text is ResouceId, just like the member. The table of malformed texts shows
    // that ResourceId is refused, so changing the key on one side only would break the exchange.
    EXPECT_EQ(harbor, R"({"ResouceId":")" + kA.ToString() + R"(","CommodityId":")" + kB.ToString() + "\"}");
    const auto readHarbor = ReadDevCardPayload<DevCardCommercialHarborModel>(json, harbor);
    ASSERT_TRUE(readHarbor);
    EXPECT_EQ(readHarbor->ResouceId, kA);
    EXPECT_EQ(readHarbor->CommodityId, kB);

    const auto inventor =
        ReadDevCardPayload<DevCardInventorModel>(json, WriteDevCardPayload(json, DevCardInventorModel{kB, kA}));
    ASSERT_TRUE(inventor);
    EXPECT_EQ(inventor->HexId1, kB);
    EXPECT_EQ(inventor->HexId2, kA);

    // A list without entries is written as [], neither as null nor left out.
    const std::string noResources = WriteDevCardPayload(json, DevCardMasterMerchantModel{kA, {}});
    EXPECT_EQ(noResources, R"({"PlayerId":")" + kA.ToString() + R"(","Resources":[]})");
    // The same id twice must come back twice: the resources are a list, and a reader that dropped
    // duplicates would return one entry.
    const auto merchant = ReadDevCardPayload<DevCardMasterMerchantModel>(
        json, WriteDevCardPayload(json, DevCardMasterMerchantModel{kA, {kB, kB}}));
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->PlayerId, kA);
    EXPECT_EQ(merchant->Resources, (std::vector{kB, kB}));

    const std::string plenty = WriteDevCardPayload(json, DevCardPlentyModel{kA, kB});
    EXPECT_NE(plenty.find("\"ResouceId1\""), std::string::npos);
    const auto readPlenty = ReadDevCardPayload<DevCardPlentyModel>(json, plenty);
    ASSERT_TRUE(readPlenty);
    EXPECT_EQ(readPlenty->ResouceId2, kB);

    const auto spy = ReadDevCardPayload<DevCardSpyModel>(json, WriteDevCardPayload(json, DevCardSpyModel{kB, kA}));
    ASSERT_TRUE(spy);
    EXPECT_EQ(spy->PlayerId, kB);
    EXPECT_EQ(spy->DevCardId, kA);
}

TEST(DevCardPayloadTest, PiecesKeepTheirCoordinatesAndANullOne)
{
    M::BuildingModel city;
    city.Id = kA;
    city.ConfigId = kB;
    city.BuildingType = C::BuildingType::City;
    city.OwnerId = kB;
    city.NodeCoordinate = Corner();
    const std::string text = WriteDevCardPayload(json, city);
    // Pins the whole text of a piece: the building type is a number (City is 1), the hexes are an
    // object keyed by direction name, and the nodes are a plain array of ids.
    EXPECT_EQ(text, R"({"Id":")" + kA.ToString() + R"(","ConfigId":")" + kB.ToString() +
                        R"(","BuildingType":1,"OwnerId":")" + kB.ToString() +
                        R"(","NodeCoordinate":{"AttachedHexes":)" + R"({"BottomRight":")" + kA.ToString() +
                        R"(","Top":")" + kB.ToString() + R"("},"AttachedNodes":[")" + kB.ToString() + "\"]}}");
    const auto building = ReadDevCardPayload<M::BuildingModel>(json, text);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->Id, kA);
    EXPECT_EQ(building->ConfigId, kB);
    EXPECT_EQ(building->BuildingType, C::BuildingType::City);
    EXPECT_EQ(building->OwnerId, kB);
    ExpectSameCorner(building->NodeCoordinate, city.NodeCoordinate);

    // The coordinate is left unset on purpose. It must be written as an explicit null and come
    // back as a null pointer, not as an empty model.
    M::RoadModel bridge;
    bridge.Id = kB;
    bridge.BuildingType = C::BuildingType::Bridge;
    const std::string bare = WriteDevCardPayload(json, bridge);
    EXPECT_NE(bare.find(R"("RoadCoordinateModel":null)"), std::string::npos) << bare;
    const auto readBare = ReadDevCardPayload<M::RoadModel>(json, bare);
    ASSERT_TRUE(readBare);
    EXPECT_EQ(readBare->Id, kB);
    EXPECT_EQ(readBare->BuildingType, C::BuildingType::Bridge);
    EXPECT_FALSE(readBare->RoadCoordinateModel);

    // Only Node1 is filled, so a set corner and a null one travel in the same coordinate and Node2
    // must still be null after reading.
    bridge.RoadCoordinateModel = std::make_shared<M::RoadCoordinateModel>();
    bridge.RoadCoordinateModel->Id = 17;
    bridge.RoadCoordinateModel->Node1 = Corner();
    const auto road = ReadDevCardPayload<M::RoadModel>(json, WriteDevCardPayload(json, bridge));
    // Both the result and its nested pointer are checked before the lines below dereference them.
    ASSERT_TRUE(road && road->RoadCoordinateModel);
    EXPECT_EQ(road->RoadCoordinateModel->Id, 17);
    ExpectSameCorner(road->RoadCoordinateModel->Node1, bridge.RoadCoordinateModel->Node1);
    EXPECT_FALSE(road->RoadCoordinateModel->Node2);
}

TEST(DevCardPayloadTest, ReportedPayloadsAboveFourKibibytesAreSkippedWithAWarning)
{
    // The log gathers warnings over the whole test, so the expected counts below are running
    // totals: 0, then 1, then 2.
    WarningLog log;
    std::string text = WriteDevCardPayload(json, DevCardInventorModel{kA, kB});
    // Pads to exactly the limit, which is still accepted. The subtraction is unsigned, so the
    // record has to be shorter than the limit or the count would wrap round to a huge number.
    text.append(MaxDevCardPayloadBytes - text.size(), ' '); // still a sound JSON text
    EXPECT_TRUE(ReadReportedPayload<DevCardInventorModel>(json, text));
    EXPECT_TRUE(log.warnings.empty());

    // One byte over the limit. Both reads refuse the text, yet only one warning appears, because
    // the plain read refuses silently and the reporting one logs.
    text.push_back(' ');
    EXPECT_FALSE(ReadDevCardPayload<DevCardInventorModel>(json, text));
    EXPECT_FALSE(ReadReportedPayload<DevCardInventorModel>(json, text));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("over 4 KiB"), std::string::npos);

    M::BuildingModel building;
    building.Id = kA;
    std::string piece = WriteDevCardPayload(json, building);
    // The last character is the closing brace, so inserting before it keeps the object well
    // formed. An unknown member is otherwise ignored, which leaves the size as the only ground for
    // refusal.
    piece.insert(piece.size() - 1, ",\"Note\":\"" + std::string(MaxDevCardPayloadBytes, 'x') + "\"");
    EXPECT_FALSE(ReadReportedPayload<M::BuildingModel>(json, piece));
    EXPECT_EQ(log.warnings.size(), 2u);
}

// Texts that are not the expected record are refused cleanly, whatever they hold.
TEST(DevCardPayloadTest, MalformedPayloadsAreRefused)
{
    const std::string a = kA.ToString();
    // Each lambda fixes the record type and reduces the result to a bool, so reads of different
    // types fit one table. Some rows sit just past a rule: the id without its first character has
    // 35 instead of 36, and 4294967296 is 2 to the power of 32, which would become 0 if cut to 32
    // bits. The nested brackets come to 4000 and 4080 bytes, under the 4 KiB limit, so it is not
    // the size check that refuses them.
    const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> cases{
        {"", [](const auto& t) { return ReadDevCardPayload<C::Guid>(json, t).has_value(); }},
        {"not json", [](const auto& t) { return ReadDevCardPayload<C::Guid>(json, t).has_value(); }},
        {"\"" + a.substr(1) + "\"", [](const auto& t) { return ReadDevCardPayload<C::Guid>(json, t).has_value(); }},
        {"{\"Value1\":3}",
         [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"{\"Value1\":\"3\",\"Value2\":5}",
         [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"{\"Value1\":3.5,\"Value2\":5}",
         [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"{\"Value1\":4294967296,\"Value2\":5}",
         [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"[3,5]", [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"{\"value1\":3,\"value2\":5}",
         [](const auto& t) { return ReadDevCardPayload<DevCardAlchemistModel>(json, t).has_value(); }},
        {"{\"ResourceId\":\"" + a + "\",\"CommodityId\":\"" + a + "\"}",
         [](const auto& t) { return ReadDevCardPayload<DevCardCommercialHarborModel>(json, t).has_value(); }},
        {"{\"PlayerId\":\"" + a + "\",\"Resources\":[\"" + a + "\",7]}",
         [](const auto& t) { return ReadDevCardPayload<DevCardMasterMerchantModel>(json, t).has_value(); }},
        {"{\"PlayerId\":\"" + a + "\"}",
         [](const auto& t) { return ReadDevCardPayload<DevCardSpyModel>(json, t).has_value(); }},
        {"{\"BuildingType\":3}", [](const auto& t) { return ReadDevCardPayload<M::RoadModel>(json, t).has_value(); }},
        {"{\"Id\":\"" + a + "\",\"BuildingType\":\"Road\"}",
         [](const auto& t) { return ReadDevCardPayload<M::RoadModel>(json, t).has_value(); }},
        {"{\"Id\":\"" + a + "\",\"RoadCoordinateModel\":[]}",
         [](const auto& t) { return ReadDevCardPayload<M::RoadModel>(json, t).has_value(); }},
        {"{\"Id\":\"" + a + "\",\"RoadCoordinateModel\":{\"Node1\":{\"AttachedHexes\":{\"Up\":\"" + a + "\"}}}}",
         [](const auto& t) { return ReadDevCardPayload<M::RoadModel>(json, t).has_value(); }},
        {"{\"Id\":\"" + a + "\",\"NodeCoordinate\":{\"AttachedNodes\":\"" + a + "\"}}",
         [](const auto& t) { return ReadDevCardPayload<M::BuildingModel>(json, t).has_value(); }},
        {"{\"Id\":\"" + a + "\",\"NodeCoordinate\":{\"AttachedHexes\":{\"Top\":null}}}",
         [](const auto& t) { return ReadDevCardPayload<M::BuildingModel>(json, t).has_value(); }},
        {std::string(2000, '[') + std::string(2000, ']'),
         [](const auto& t) { return ReadDevCardPayload<M::BuildingModel>(json, t).has_value(); }},
        {std::string(2040, '[') + std::string(2040, ']'),
         [](const auto& t) { return ReadDevCardPayload<C::Guid>(json, t).has_value(); }},
    };
    for (const auto& [text, read] : cases) {
        // Names the failing row in the output, cut to 80 characters because the bracket rows run
        // to thousands.
        SCOPED_TRACE(text.substr(0, 80));
        // Starts as true so that a read that throws, and so never assigns, fails the refusal check
        // too.
        bool accepted = true;
        EXPECT_NO_THROW(accepted = read(text));
        EXPECT_FALSE(accepted);
    }
}

TEST(DevCardPayloadTest, OptionalPieceMembersMayBeAbsentOrNullAndUnknownOnesAreIgnored)
{
    const std::string a = kA.ToString();
    // Extra holds an array and comes before Id, so the reader has to skip a whole nested value and
    // still find the members it knows.
    const auto road = ReadDevCardPayload<M::RoadModel>(json, "{\"Extra\":[1,2],\"Id\":\"" + a +
                                                                 "\",\"OwnerId\":null,\"ConfigId\":null}");
    ASSERT_TRUE(road);
    EXPECT_EQ(road->Id, kA);
    // A null id is accepted here and becomes the empty id, whereas a null inside AttachedHexes is
    // refused in the table above.
    EXPECT_TRUE(road->OwnerId.IsEmpty());
    // BuildingType is absent from the text, so this is the value the model starts with.
    EXPECT_EQ(road->BuildingType, C::BuildingType::Village);
    // An empty object still creates the coordinate model, with nothing in it; only null gives a
    // null pointer, as with the bare bridge.
    const auto building = ReadDevCardPayload<M::BuildingModel>(json, "{\"Id\":\"" + a + "\",\"NodeCoordinate\":{}}");
    ASSERT_TRUE(building && building->NodeCoordinate);
    EXPECT_TRUE(building->NodeCoordinate->AttachedHexes.empty());
}

} // namespace
} // namespace session
