#pragma once
// Internal to the playback kit: reads the Theora stream of an Ogg file packet by packet and decodes its
// pictures to red, green, blue, 255 pixels. Other logical streams (a Vorbis track) are skipped.
// Not thread-safe: a clip lets one thread at a time use its decoder.

#include <memory>
#include <string>
#include <vector>

class TheoraDataSource;

class TheoraStreamDecoder {
public:
    // Largest picture accepted from a file, in pixels per side.
    static constexpr int MaxFrameSide = 4096;

    enum class Result { Picture, NoPicture, End };

    explicit TheoraStreamDecoder(TheoraDataSource& source);
    ~TheoraStreamDecoder();
    TheoraStreamDecoder(const TheoraStreamDecoder&) = delete;
    TheoraStreamDecoder& operator=(const TheoraStreamDecoder&) = delete;

    // Reads the headers, checks them and counts the frames. False with a reason when the data holds no
    // usable Theora stream; the decoder is then unusable.
    bool open(std::string& error);

    int width() const { return m_width; }
    int height() const { return m_height; }
    double framesPerSecond() const { return m_fps; }
    int numFrames() const { return m_numFrames; }
    // Index of the frame the next decodeNext call decodes.
    int nextFrameIndex() const { return m_nextIndex; }

    // Back to the first frame.
    void rewind();
    // Positions so that the next decodeNext call decodes frame index: decodes from the keyframe at or
    // before it without converting pictures.
    void skipTo(int index);
    // Decodes the next frame. Picture: rgbx (width × height × 4 bytes) holds the frame's picture (when not
    // null). NoPicture: nothing to show yet (damaged data before the first picture). End: no frames left.
    Result decodeNext(unsigned char* rgbx);

private:
    struct Ogg;

    bool readPage();
    bool nextPacket();
    bool nextDataPacket();
    void convertPicture(unsigned char* rgbx) const;

    TheoraDataSource& m_source;
    std::unique_ptr<Ogg> m_ogg;
    int m_width = 0;
    int m_height = 0;
    double m_fps = 0.0;
    int m_numFrames = 0;
    std::vector<int> m_keyframes; // frame indices of the keyframes, ascending
    int m_nextIndex = 0;
    bool m_havePicture = false;
};
