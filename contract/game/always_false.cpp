/*
 * Keeps the codec bodies out of the header, which can then merely forward-declare the reader and
 * writer.
 */
#include "contract/game/always_false.hpp"

#include "contract/codec/msgpack_reader.hpp"
#include "contract/codec/msgpack_writer.hpp"

namespace contract {

void MsgpackCodec<AlwaysFalse>::Write(MsgpackWriter& writer, const AlwaysFalse&)
{
    // Leaving this out would move every later value of the record up one position.
    writer.Bool(false);
}

void MsgpackCodec<AlwaysFalse>::Read(MsgpackReader& reader, AlwaysFalse&)
{
    (void)reader.ReadBool();
}

} // namespace contract
