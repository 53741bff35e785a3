// Ogg Theora videos: the clip's stream decoder opens the bytes (headers, frame count, keyframes), then
// decodes a few frames to pixels, seeks into the middle and decodes on from there.

#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraStreamDecoder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kFramesDecoded = 6;
// Frames larger than this are decoded without converting their pictures (the conversion is the same
// code for every size; the harness only keeps its memory small).
constexpr std::size_t kMaxConvertedPixels = 1u << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheoraMemoryFileDataSource source(std::vector<unsigned char>(data, data + size), "fuzz.ogv");
    TheoraStreamDecoder decoder(source);
    std::string error;
    if (!decoder.open(error))
        return 0;
    const std::size_t pixels = std::size_t(decoder.width()) * std::size_t(decoder.height());
    std::vector<unsigned char> rgbx(pixels <= kMaxConvertedPixels ? pixels * 4 : 0);
    unsigned char* const out = rgbx.empty() ? nullptr : rgbx.data();
    for (int i = 0; i < kFramesDecoded; ++i)
        if (decoder.decodeNext(out) == TheoraStreamDecoder::Result::End)
            break;
    decoder.skipTo(decoder.numFrames() / 2);
    for (int i = 0; i < 2; ++i)
        decoder.decodeNext(out);
    decoder.rewind();
    decoder.decodeNext(out);
    return 0;
}
