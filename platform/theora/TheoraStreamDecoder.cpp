/*
 * Turns an Ogg byte source into RGBX pictures. Data flows from the source through readPage, which
 * cuts out pages, and nextPacket, which joins the chosen stream's pages into packets, to
 * decodeNext, which decodes one packet and converts the picture. open() must succeed first: it
 * picks the stream, reads the headers and walks the whole file once to count frames and index
 * keyframes, which skipTo relies on. All steps share one page, one packet and one source position,
 * so calls must not overlap.
 */
#include "platform/theora/TheoraStreamDecoder.h"

#include "platform/theora/TheoraDataSource.h"

#include <algorithm>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

namespace {

constexpr int ReadChunk = 4096;

// Needed because the colour conversion can leave the byte range: luma 255 with neutral chroma
// gives 278, stored as 255.
unsigned char ClampByte(int v) { return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

} // namespace

// The libogg and libtheora state, kept out of the header.
struct TheoraStreamDecoder::Ogg {
    ogg_sync_state sync {};
    ogg_stream_state stream {};
    // Set once open() has chosen a stream; until then there is nothing in stream for the
    // destructor to clear.
    bool streamReady = false;
    int serial = 0;
    ogg_page page {};
    ogg_packet packet {};
    th_info info {};
    th_comment comment {};
    // Stays null until open() has accepted the headers, and decodeNext answers End while it is
    // null.
    th_dec_ctx* decoder = nullptr;

    Ogg()
    {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Ogg()
    {
        if (decoder)
            th_decode_free(decoder);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamReady)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
};

TheoraStreamDecoder::TheoraStreamDecoder(TheoraDataSource& source)
    : m_source(source)
    , m_ogg(std::make_unique<Ogg>())
{
}

// Defined here because unique_ptr needs the complete Ogg type to delete it.
TheoraStreamDecoder::~TheoraStreamDecoder() = default;

// Delivers the next page of whichever logical stream comes next; callers sort them by serial
// number. The source is read only when the buffered bytes hold no whole page.
bool TheoraStreamDecoder::readPage()
{
    for (;;) {
        const int r = ogg_sync_pageout(&m_ogg->sync, &m_ogg->page);
        if (r == 1)
            return true;
        if (r < 0)
            continue; // skipped bytes that were no page
        char* buffer = ogg_sync_buffer(&m_ogg->sync, ReadChunk);
        if (!buffer)
            return false;
        const int got = m_source.read(buffer, ReadChunk);
        if (got <= 0)
            return false;
        ogg_sync_wrote(&m_ogg->sync, got);
    }
}

bool TheoraStreamDecoder::nextPacket()
{
    for (;;) {
        const int r = ogg_stream_packetout(&m_ogg->stream, &m_ogg->packet);
        if (r == 1)
            return true;
        if (r < 0)
            continue; // a hole in the data: go on with the next whole packet
        if (!readPage())
            return false;
        // Pages of other logical streams, such as sound, are dropped here.
        if (ogg_page_serialno(&m_ogg->page) == m_ogg->serial)
            ogg_stream_pagein(&m_ogg->stream, &m_ogg->page);
    }
}

bool TheoraStreamDecoder::nextDataPacket()
{
    while (nextPacket()) {
        const ogg_packet& op = m_ogg->packet;
        // Header packets have the top bit of their first byte set. They turn up again after every
        // rewind and must not count as frames. An empty packet has no first byte to test and
        // counts as a frame that repeats the previous picture.
        if (op.bytes > 0 && (op.packet[0] & 0x80))
            continue; // a header packet
        return true;
    }
    return false;
}

bool TheoraStreamDecoder::open(std::string& error)
{
    Ogg& ogg = *m_ogg;
    m_source.seek(0);
    th_setup_info* setup = nullptr;

    // The Theora stream is the logical stream whose first page carries a Theora identification header;
    // the first pages of all logical streams come before any other page.
    while (!ogg.streamReady) {
        if (!readPage()) {
            error = "no Theora stream";
            return false;
        }
        if (!ogg_page_bos(&ogg.page)) {
            error = "no Theora stream";
            return false;
        }
        ogg_stream_state candidate;
        ogg_stream_init(&candidate, ogg_page_serialno(&ogg.page));
        ogg_stream_pagein(&candidate, &ogg.page);
        ogg_packet op;
        if (ogg_stream_packetout(&candidate, &op) == 1
            && th_decode_headerin(&ogg.info, &ogg.comment, &setup, &op) > 0) {
            // The struct copy hands libogg's buffers over to ogg.stream, so candidate must not be
            // cleared on this path.
            ogg.stream = candidate;
            ogg.streamReady = true;
            ogg.serial = ogg_page_serialno(&ogg.page);
        } else {
            ogg_stream_clear(&candidate);
            // A rejected packet may have left values behind, so the next candidate starts with a
            // fresh info.
            th_info_clear(&ogg.info);
            th_info_init(&ogg.info);
        }
    }

    // The comment and setup headers follow; the setup header is the last one.
    while (!setup) {
        if (!nextPacket()) {
            error = "incomplete Theora headers";
            return false;
        }
        if (th_decode_headerin(&ogg.info, &ogg.comment, &setup, &ogg.packet) <= 0) {
            if (setup)
                th_setup_free(setup);
            error = "damaged Theora headers";
            return false;
        }
    }

    const th_info& info = ogg.info;
    // The values are unsigned, so the picture size is compared with the frame size before the
    // subtractions, which could otherwise wrap. A picture 1080 high in a frame of 1088 may start
    // at row 8 at most. convertPicture relies on this to stay inside the planes.
    const bool sizeOk = info.pic_width > 0 && info.pic_height > 0 && info.frame_width <= MaxFrameSide
        && info.frame_height <= MaxFrameSide && info.pic_width <= info.frame_width
        && info.pic_height <= info.frame_height && info.pic_x <= info.frame_width - info.pic_width
        && info.pic_y <= info.frame_height - info.pic_height;
    if (!sizeOk || info.fps_numerator == 0 || info.fps_denominator == 0) {
        th_setup_free(setup);
        error = sizeOk ? "no frame rate" : "unsupported frame size";
        return false;
    }
    ogg.decoder = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    if (!ogg.decoder) {
        error = "unsupported Theora stream";
        return false;
    }
    m_width = static_cast<int>(info.pic_width);
    m_height = static_cast<int>(info.pic_height);
    // The cast keeps the fraction: 30000 / 1001 gives about 29.97 instead of 29.
    m_fps = static_cast<double>(info.fps_numerator) / info.fps_denominator;

    // Count the frames and note the keyframes; packets are only split out here, not decoded.
    rewind();
    while (nextDataPacket()) {
        // Indices are added in rising order, as the binary search in skipTo requires.
        if (th_packet_iskeyframe(&ogg.packet) == 1)
            m_keyframes.push_back(m_numFrames);
        ++m_numFrames;
    }
    rewind();
    if (m_numFrames == 0) {
        error = "no frames";
        return false;
    }
    return true;
}

// Source, page buffer and packet stream are reset together, since bytes left over from the old
// position would otherwise be joined to those from the start. The decoder and its last picture are
// kept.
void TheoraStreamDecoder::rewind()
{
    m_source.seek(0);
    ogg_sync_reset(&m_ogg->sync);
    ogg_stream_reset_serialno(&m_ogg->stream, m_ogg->serial);
    m_nextIndex = 0;
}

// Makes index the next frame decodeNext will deliver. With keyframes 0, 64 and 128 and index 100,
// upper_bound finds 128 and the entry before it is 64: packets 0 to 63 are passed over undecoded,
// and 64 to 99 are decoded without output because later frames build on them.
void TheoraStreamDecoder::skipTo(int index)
{
    index = std::clamp(index, 0, std::max(0, m_numFrames - 1));
    auto after = std::upper_bound(m_keyframes.begin(), m_keyframes.end(), index);
    const int keyframe = after == m_keyframes.begin() ? 0 : *(after - 1);
    rewind();
    // The index is compared first, so the keyframe's own packet is not consumed.
    while (m_nextIndex < keyframe && nextDataPacket())
        ++m_nextIndex;
    while (m_nextIndex < index && decodeNext(nullptr) != Result::End) { }
}

TheoraStreamDecoder::Result TheoraStreamDecoder::decodeNext(unsigned char* rgbx)
{
    if (!m_ogg->decoder || !nextDataPacket())
        return Result::End;
    // Counts damaged packets too, which keeps the index in step with the count made in open().
    ++m_nextIndex;
    const int r = th_decode_packetin(m_ogg->decoder, &m_ogg->packet, nullptr);
    if (r == 0)
        m_havePicture = true;
    // TH_DUPFRAME repeats the previous picture; a damaged packet also leaves the previous picture.
    if (!m_havePicture)
        return Result::NoPicture;
    if (rgbx)
        convertPicture(rgbx);
    return Result::Picture;
}

// Theora pictures are Y'CbCr with video-range levels (BT.601 matrix), converted in 16-bit fixed point.
void TheoraStreamDecoder::convertPicture(unsigned char* rgbx) const
{
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(m_ogg->decoder, planes) != 0)
        return;
    // Chroma planes may be halved in width, in height or both; a shift of 1 then maps a luma
    // coordinate to its chroma sample.
    const int xShift = planes[0].width > planes[1].width ? 1 : 0;
    const int yShift = planes[0].height > planes[1].height ? 1 : 0;
    // The planes cover the whole frame, so the picture's offset is added before the chroma shift:
    // with pic_x 3, the first pixel uses chroma column 1.
    const int picX = static_cast<int>(m_ogg->info.pic_x);
    const int picY = static_cast<int>(m_ogg->info.pic_y);
    unsigned char* out = rgbx;
    for (int y = 0; y < m_height; ++y) {
        const int fy = picY + y;
        const unsigned char* rowY = planes[0].data + static_cast<ptrdiff_t>(fy) * planes[0].stride;
        const unsigned char* rowCb = planes[1].data + static_cast<ptrdiff_t>(fy >> yShift) * planes[1].stride;
        const unsigned char* rowCr = planes[2].data + static_cast<ptrdiff_t>(fy >> yShift) * planes[2].stride;
        for (int x = 0; x < m_width; ++x) {
            const int fx = picX + x;
            // 76309 is about 1.164 × 65536 and stretches luma 16..235 to 0..255, while 32768
            // rounds to nearest. Luma 235 with neutral chroma gives 16744439, which shifts down to
            // 255.
            const int c = (rowY[fx] - 16) * 76309 + 32768;
            const int d = rowCb[fx >> xShift] - 128;
            const int e = rowCr[fx >> xShift] - 128;
            *out++ = ClampByte((c + 104597 * e) >> 16);
            *out++ = ClampByte((c - 25675 * d - 53279 * e) >> 16);
            *out++ = ClampByte((c + 132201 * d) >> 16);
            *out++ = 255;
        }
    }
}
