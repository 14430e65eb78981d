#pragma once
// A boolean position that carries nothing but must stay on the wire: always written as false; on reading a boolean
// is required there and dropped. Off the JSON form.
#include <string>

namespace contract {

struct AlwaysFalse
{
    friend constexpr bool operator==(AlwaysFalse, AlwaysFalse) { return true; }
};

class MsgpackWriter;
class MsgpackReader;
template <class T> struct MsgpackCodec;
template <class T> struct TextCodec;
template <class T> struct JsonCodec;

template <> struct MsgpackCodec<AlwaysFalse>
{
    static void Write(MsgpackWriter& writer, const AlwaysFalse&);
    static void Read(MsgpackReader& reader, AlwaysFalse&);
};

template <> struct TextCodec<AlwaysFalse>
{
    static void Append(std::string& out, const AlwaysFalse&) { out += "False"; }
};

// The field is declared off the JSON form; this only lets the record's JSON codec compile.
template <> struct JsonCodec<AlwaysFalse>
{
    template <class Json, class Style> static void Write(Json&, const AlwaysFalse&, Style) {}
    template <class Json> static void Read(const Json&, AlwaysFalse&) {}
};

} // namespace contract
