// The declaration mechanism end to end on small records of its own: positions, gaps, inheritance, names, secrets.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/codec/text_form.hpp"

namespace contract {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs small records through JSON, MessagePack and the text form to show what each declaration
// macro and modifier does. The order inside BH_RECORD sets the MessagePack positions, and
// modifiers such as secret, named, no_json and no_msgpack change a member's treatment on single
// outputs without touching the others. Expected bytes and texts are literals, so a shift in
// position or name is caught even when writing and reading still agree.
enum class Corner : std::int32_t { Top = 0, TopLeft = 1, Bottom = 3 };
BH_ENUM_NAMES(Corner, Top, TopLeft, Bottom)

struct PieceBase
{
    Guid Id;
    std::int32_t OwnerOrder = 0;
    BH_RECORD(PieceBase, BH_F(Id), BH_F(OwnerOrder));
};

struct Tower : PieceBase
{
    std::map<Corner, Guid> Attached;
    std::optional<std::string> Label;
    // Base members come first, then the gap, then the own ones: Id, OwnerOrder, nil, Attached,
    // Label, five elements in all. Removing the gap would move Attached and Label one position
    // down and break the wire layout.
    BH_RECORD_DERIVED(Tower, PieceBase, BH_GAP(), BH_F(Attached), BH_F(Label));
};

struct Login
{
    std::string Email;
    std::string Passcode;
    std::int32_t ColorIndex = 0;
    // secret() affects the text form alone; JSON still carries the passcode. The capital in the
    // override is a Cyrillic Es, so a Latin C typed here would make another key.
    BH_RECORD(Login, BH_F(Email), BH_F(Passcode).secret(), BH_F(ColorIndex).named("PreferredСolorIndex"));
};

struct Failure
{
    Corner Kind = Corner::Top;
    std::string Message;
    std::string KindName() const
    {
        // An empty name means the number has no enumerator, and the number itself is given: 45
        // yields "45".
        const auto name = enum_name(Kind);
        return name.empty() ? std::to_string(static_cast<int>(Kind)) : std::string(name);
    }
    BH_RECORD(Failure, BH_F(Kind), BH_COMPUTED(KindName, KindName), BH_F(Message));
};

const Guid kId = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");

TEST(RecordCodec, DerivedRecordWritesBaseFirstAndNilAtTheGap)
{
    Tower tower;
    tower.Id = kId;
    tower.OwnerOrder = 2;
    tower.Attached[Corner::Bottom] = kId;
    const Bytes bytes = write_msgpack(tower);

    Bytes expected = {0x95, 0xc4, 0x10, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99,
                      0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x02, 0xc0, 0x81, 0x03, 0xc4, 0x10};
    // Skips the array header and the two bytes c4 10, then takes the sixteen identifier bytes,
    // already spelled out once above.
    expected.insert(expected.end(), bytes.begin() + 3, bytes.begin() + 19); // the same identifier again
    expected.push_back(0xc0);                                               // absent label
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(read_msgpack<Tower>(bytes), tower);
}

TEST(RecordCodec, JsonUsesDeclaredOrOverriddenNamesInBothStyles)
{
    const Login login{"a@b.c", "123456", 4};
    EXPECT_EQ(write_json(login), R"({"Email":"a@b.c","Passcode":"123456","PreferredСolorIndex":4})");
    EXPECT_EQ(write_json(login, JsonStyle::CamelCase),
              R"({"email":"a@b.c","passcode":"123456","preferredСolorIndex":4})");
    EXPECT_EQ(read_json<Login>(write_json(login, JsonStyle::CamelCase)), login);
}

TEST(RecordCodec, TextFormLeavesSecretsOut)
{
    const Login login{"a@b.c", "123456", 4};
    EXPECT_EQ(to_text(login), "Login { Email = a@b.c, PreferredСolorIndex = 4 }");
}

TEST(RecordCodec, ComputedValueIsWrittenAndShownButNeverReadNorOnMessagePack)
{
    const Failure failure{Corner::Bottom, "m"};
    EXPECT_EQ(write_json(failure), R"({"Kind":3,"KindName":"Bottom","Message":"m"})");
    EXPECT_EQ(write_json(Failure{static_cast<Corner>(45), ""}), R"({"Kind":45,"KindName":"45","Message":""})");
    // The incoming KindName is ignored and worked out again from Kind 1, hence TopLeft and not
    // Bottom.
    EXPECT_EQ(read_json<Failure>(R"({"Kind":1,"KindName":"Bottom"})").KindName(), "TopLeft");
    EXPECT_EQ(to_text(failure), "Failure { Kind = Bottom, KindName = Bottom, Message = m }");
    // The computed value leaves no nil behind, unlike a gap: two elements, 3 and "m".
    EXPECT_EQ(write_msgpack(failure), (Bytes{0x92, 0x03, 0xa1, 'm'}));
}

} // namespace
} // namespace contract

namespace contract {
namespace {

// A member type with a MessagePack codec only: off the JSON form, the record's JSON still compiles and skips it.
struct WireOnly
{
    std::int32_t Raw = 0;
    friend bool operator==(const WireOnly&, const WireOnly&) = default;
};

} // namespace

// A specialization has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed before it and reopened after. It must also come before Mixed makes use of the codec.
template <> struct MsgpackCodec<WireOnly>
{
    static void Write(MsgpackWriter& w, const WireOnly& v) { w.Int(v.Raw); }
    static void Read(MsgpackReader& r, WireOnly& v) { MsgpackCodec<std::int32_t>::Read(r, v.Raw); }
};

namespace {

struct Mixed
{
    WireOnly Flag;
    std::int32_t JsonOnly = 0;
    std::int32_t Both = 0;
    BH_RECORD(Mixed, BH_F(Flag).no_json().secret(), BH_F(JsonOnly).no_msgpack(), BH_F(Both));
};

TEST(RecordCodec, FieldsOffOneWireAreLeftOutOfItEntirely)
{
    const Mixed mixed{{5}, 6, 7};
    EXPECT_EQ(write_json(mixed), R"({"JsonOnly":6,"Both":7})");
    // JsonOnly takes no position, so Both moves up to the second element. Read back, JsonOnly
    // keeps its default 0.
    EXPECT_EQ(write_msgpack(mixed), (Bytes{0x92, 0x05, 0x07}));
    EXPECT_EQ(to_text(mixed), "Mixed { JsonOnly = 6, Both = 7 }");
    EXPECT_EQ(read_msgpack<Mixed>(Bytes{0x92, 0x05, 0x07}), (Mixed{{5}, 0, 7}));
    EXPECT_EQ(read_json<Mixed>(R"({"Flag":1,"JsonOnly":6,"Both":7})"), (Mixed{{0}, 6, 7}));
}

} // namespace
} // namespace contract
