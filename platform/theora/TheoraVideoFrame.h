#pragma once
// One decoded picture of a clip, waiting in the clip's frame queue until its time has come.

#include <cstddef>
#include <vector>

class TheoraVideoFrame {
public:
    // The picture: width × height pixels of 4 bytes (red, green, blue, 255), rows without gaps. The frame at
    // the head of the queue belongs to the caller of getNextFrame until popFrame, who may change it in place.
    unsigned char* getBuffer() { return m_buffer.data(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Index of the frame in the video, counted from 0 in every pass of a looping clip.
    int getFrameNumber() const { return m_frameNumber; }
    // Clip time, in seconds, at which the frame is due; it keeps growing over the passes of a looping clip.
    double getTimeToDisplay() const { return m_timeToDisplay; }

private:
    friend class TheoraVideoClip;

    TheoraVideoFrame(int width, int height)
        : m_buffer(static_cast<size_t>(width) * height * 4)
        , m_width(width)
        , m_height(height)
    {
    }

    std::vector<unsigned char> m_buffer;
    int m_width;
    int m_height;
    int m_frameNumber = 0;
    double m_timeToDisplay = 0.0;
};
