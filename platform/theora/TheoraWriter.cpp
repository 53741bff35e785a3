/*
 * Encodes RGB pictures as a Theora video in an Ogg stream, in memory or to a file. Encode checks
 * the settings and writes the header packets, then converts each picture to padded 4:2:0 planes,
 * hands them to the encoder and appends the finished Ogg pages to the result. Failure shows as an
 * empty vector or false. WriteSolidColourFile builds one plain picture per colour and saves what
 * Encode returns.
 */
#include "platform/theora/TheoraWriter.h"

#include <cstdio>
#include <memory>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

namespace TheoraWriter {

namespace {

    // BT.601 video-range conversion, the levels Theora pictures carry.
    unsigned char LumaOf(int r, int g, int b)
    {
        // The weights are scaled by 256 and the 128 rounds: white gives (56100 + 128) >> 8 = 219,
        // plus 16 is 235; black gives 16.
        return static_cast<unsigned char>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    }
    unsigned char CbOf(int r, int g, int b)
    {
        // The weights add up to zero, so any grey gives 128. Pure blue gives 240 and pure yellow
        // 16, so the result fits a byte.
        return static_cast<unsigned char>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
    }
    unsigned char CrOf(int r, int g, int b)
    {
        return static_cast<unsigned char>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
    }

    void AppendPage(std::vector<unsigned char>& out, const ogg_page& page)
    {
        // The page points into memory that libogg reuses, so its bytes are copied before the next
        // call on the stream.
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    // Frees the encoder and the stream on each way out of Encode, including its early returns.
    struct EncoderState {
        th_enc_ctx* encoder = nullptr;
        ogg_stream_state stream {};
        EncoderState() { ogg_stream_init(&stream, 0x4d443321); }
        ~EncoderState()
        {
            if (encoder)
                th_encode_free(encoder);
            ogg_stream_clear(&stream);
        }
    };

    // Fills the padded frame planes (4:2:0) from an RGB picture, repeating its edge pixels into the padding.
    void FillPlanes(const std::vector<unsigned char>& rgb, int width, int height,
        std::vector<unsigned char>& luma, std::vector<unsigned char>& cb, std::vector<unsigned char>& cr,
        int frameWidth, int frameHeight)
    {
        auto pixel = [&](int x, int y) {
            // Coordinates in the padding fall back to the last column or row: a picture 20 wide in
            // a frame 32 wide repeats column 19 in columns 20 to 31.
            x = x < width ? x : width - 1;
            y = y < height ? y : height - 1;
            return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
        };
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                const unsigned char* p = pixel(x, y);
                luma[static_cast<size_t>(y) * frameWidth + x] = LumaOf(p[0], p[1], p[2]);
            }
        }
        const int chromaWidth = frameWidth / 2;
        for (int y = 0; y < frameHeight / 2; ++y) {
            for (int x = 0; x < chromaWidth; ++x) {
                int sum[3] = { 0, 0, 0 };
                for (int k = 0; k < 4; ++k) {
                    // k walks the 2 × 2 block that this chroma sample covers. The colours are
                    // averaged before conversion, with 2 added to round, so a sum of 42 gives 11.
                    const unsigned char* p = pixel(2 * x + (k & 1), 2 * y + (k >> 1));
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c];
                }
                const int r = (sum[0] + 2) / 4, g = (sum[1] + 2) / 4, b = (sum[2] + 2) / 4;
                cb[static_cast<size_t>(y) * chromaWidth + x] = CbOf(r, g, b);
                cr[static_cast<size_t>(y) * chromaWidth + x] = CrOf(r, g, b);
            }
        }
    }

} // namespace

std::vector<unsigned char> SolidFrame(int width, int height, Rgb colour)
{
    std::vector<unsigned char> frame(
        static_cast<size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 3);
    for (size_t i = 0; i < frame.size(); i += 3) {
        frame[i] = colour.r;
        frame[i + 1] = colour.g;
        frame[i + 2] = colour.b;
    }
    return frame;
}

std::vector<unsigned char> Encode(
    const Settings& settings, const std::vector<std::vector<unsigned char>>& frames)
{
    const int width = settings.width;
    const int height = settings.height;
    if (width < 1 || width > 4096 || height < 1 || height > 4096 || settings.framesPerSecond < 1
        || settings.framesPerSecond > 1000 || settings.keyframeInterval < 1
        || settings.keyframeInterval > 32768 || settings.quality < 0 || settings.quality > 63)
        return {};
    // Each picture must be exactly width × height × 3 bytes, because FillPlanes reads it without
    // bounds checks.
    for (const std::vector<unsigned char>& frame : frames) {
        if (frame.size() != static_cast<size_t>(width) * height * 3)
            return {};
    }

    th_info info;
    th_info_init(&info);
    // Theora needs frame sides that are multiples of 16, so 100 becomes 112 and 112 stays; the
    // picture size tells players which part to show.
    info.frame_width = static_cast<ogg_uint32_t>((width + 15) & ~15);
    info.frame_height = static_cast<ogg_uint32_t>((height + 15) & ~15);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(settings.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.target_bitrate = 0;
    info.quality = settings.quality;
    int shift = 0;
    // Finds the smallest power of two not below the interval: 12 gives shift 4. The granule
    // position counts the frames since the last keyframe in that many low bits.
    while ((1 << shift) < settings.keyframeInterval)
        ++shift;
    info.keyframe_granule_shift = shift;

    EncoderState state;
    state.encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!state.encoder)
        return {};
    ogg_uint32_t interval = static_cast<ogg_uint32_t>(settings.keyframeInterval);
    th_encode_ctl(state.encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &interval, sizeof interval);

    std::vector<unsigned char> out;
    ogg_page page;
    ogg_packet packet;
    th_comment comment;
    th_comment_init(&comment);
    bool first = true;
    while (th_encode_flushheader(state.encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&state.stream, &packet);
        if (first) {
            // The identification header has a page of its own.
            while (ogg_stream_flush(&state.stream, &page) > 0)
                AppendPage(out, page);
            first = false;
        }
    }
    th_comment_clear(&comment);
    // Ends the header pages here so that the first frame starts on a fresh page, as Ogg Theora
    // requires.
    while (ogg_stream_flush(&state.stream, &page) > 0)
        AppendPage(out, page);

    const int frameWidth = (width + 15) & ~15;
    const int frameHeight = (height + 15) & ~15;
    std::vector<unsigned char> luma(static_cast<size_t>(frameWidth) * frameHeight);
    std::vector<unsigned char> cb(luma.size() / 4);
    std::vector<unsigned char> cr(luma.size() / 4);
    th_ycbcr_buffer planes;
    planes[0] = { frameWidth, frameHeight, frameWidth, luma.data() };
    planes[1] = { frameWidth / 2, frameHeight / 2, frameWidth / 2, cb.data() };
    planes[2] = { frameWidth / 2, frameHeight / 2, frameWidth / 2, cr.data() };
    for (size_t i = 0; i < frames.size(); ++i) {
        FillPlanes(frames[i], width, height, luma, cb, cr, frameWidth, frameHeight);
        if (th_encode_ycbcr_in(state.encoder, planes) != 0)
            return {};
        const int last = i + 1 == frames.size() ? 1 : 0;
        // Drained before the next picture goes in; last marks the final packet as the end of the
        // stream.
        while (th_encode_packetout(state.encoder, last, &packet) > 0)
            ogg_stream_packetin(&state.stream, &packet);
        while (ogg_stream_pageout(&state.stream, &page) > 0)
            AppendPage(out, page);
    }
    while (ogg_stream_flush(&state.stream, &page) > 0)
        AppendPage(out, page);
    return out;
}

bool WriteSolidColourFile(const std::string& path, const Settings& settings, const std::vector<Rgb>& colours)
{
    std::vector<std::vector<unsigned char>> frames;
    frames.reserve(colours.size());
    for (const Rgb& colour : colours)
        frames.push_back(SolidFrame(settings.width, settings.height, colour));
    const std::vector<unsigned char> data = Encode(settings, frames);
    // Rejected settings end here, before fopen, so an existing file keeps its content.
    if (data.empty())
        return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), file.get()) == data.size();
    // fclose comes first so that it runs even after a short write. Its result counts because
    // buffered bytes may fail to reach the file only then; release keeps the deleter from closing
    // it twice.
    return std::fclose(file.release()) == 0 && written;
}

} // namespace TheoraWriter
