/*
 * Keeps one current device: constructing a device installs it, replacing an earlier one, and
 * destroying a device empties the slot only while that device still holds it.
 */
#include "platform/magic/MP_Device.h"

namespace {
// Main thread only, like the rest of the library.
MP_Device* g_currentDevice = nullptr;
}

MP_Device::MP_Device(int width, int height)
    : m_width(width)
    , m_height(height)
{
    g_currentDevice = this;
}

MP_Device::~MP_Device()
{
    if (g_currentDevice == this)
        g_currentDevice = nullptr;
}

MP_Device* MP_Device::GetCurrent() { return g_currentDevice; }

MP_Atlas::MP_Atlas(int width, int height, const char* file)
    : m_width(width)
    , m_height(height)
    , m_file(file ? file : "")
{
}
