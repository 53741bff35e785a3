/*
 * Turns floats and 64-bit integers into the stream's 32-bit words and back, bit for bit, so NaN
 * payloads and negative values need no special case.
 */
#include "app/RecordIO.h"

#include <bit>

namespace AD::Wire {

void WriteFloat(Core::COutputStream& stream, float value)
{
    stream.WriteUInt32(std::bit_cast<uint32_t>(value));
}

float ReadFloat(Core::CInputStream& stream) { return std::bit_cast<float>(stream.ReadUInt32()); }

void WriteInt64(Core::COutputStream& stream, int64_t value)
{
    const auto bits = static_cast<uint64_t>(value);
    // Low word first: 0x100000002 goes out as 2, then 1.
    stream.WriteUInt32(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    stream.WriteUInt32(static_cast<uint32_t>(bits >> 32));
}

int64_t ReadInt64(Core::CInputStream& stream)
{
    // Separate statements fix the read order; operands of one expression could be read either way
    // round.
    const uint64_t low = stream.ReadUInt32();
    const uint64_t high = stream.ReadUInt32();
    return static_cast<int64_t>(low | (high << 32));
}

void FailStream(Core::IDataInputStream& stream)
{
    stream.Skip(stream.BytesLeft());
    uint8_t past = 0;
    stream.Read(&past, 1); // a read past the end sets the stream's failure flag
}

} // namespace AD::Wire
