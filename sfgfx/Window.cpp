/*
 * Opens or adopts a native window, puts a Direct3D 9 device on it and translates the platform's
 * events. The device, its present parameters and the full-screen owner sit in priv::deviceState(),
 * shared by the windows, while m_impl belongs to one Window. The constructors take a Direct3D
 * reference, make the native window and then call createDevice; the destructor undoes this in
 * reverse. A new size, from switchMode or from a Resized event in pollEvent, is written into the
 * stored present parameters before priv::resetDevice. After close, m_impl is null and the methods
 * that need the window do nothing.
 */
#include "sfgfx/Window.h"

#include "platform/d3d9/D3D9Ext.h"
#include "platform/window/NativeWindow.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"

#include <SFML/System/Err.hpp>
#include <ostream>

namespace sf {
inline namespace md3 {

    namespace {
        constexpr Uint32 fullscreenStyle = Style::Fullscreen;

        // The Direct3D object is shared by the windows of the process and goes with the last of them.
        void acquireDirect3D()
        {
            priv::DeviceState& s = priv::deviceState();
            if (s.direct3D)
                s.direct3D->AddRef();
            else
                s.direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        }

        // Release returns the number of references left. With two held, the first call gets 1 and
        // the pointer stays; the second gets 0 and clears it, so that the next acquireDirect3D
        // creates a new object instead of calling AddRef on a destroyed one.
        void releaseDirect3D()
        {
            priv::DeviceState& s = priv::deviceState();
            if (s.direct3D && s.direct3D->Release() == 0)
                s.direct3D = nullptr;
        }

        // Starts from an empty Event, so nothing of the caller's previous event remains, and fills
        // only the part that belongs to the type. Key, wheel, button and axis numbers are cast,
        // not mapped: the platform's numbering has to stay equal to that of the enumerations here.
        void convertEvent(const platform::WindowEvent& in, Event& out)
        {
            using T = platform::WindowEvent::Type;
            out = Event {};
            switch (in.type) {
            case T::Closed:
                out.type = Event::Closed;
                break;
            case T::Resized:
                out.type = Event::Resized;
                out.size = { in.width, in.height };
                break;
            case T::LostFocus:
                out.type = Event::LostFocus;
                break;
            case T::GainedFocus:
                out.type = Event::GainedFocus;
                break;
            case T::TextEntered:
                out.type = Event::TextEntered;
                out.text = { in.unicode };
                break;
            case T::KeyPressed:
            case T::KeyReleased:
                out.type = in.type == T::KeyPressed ? Event::KeyPressed : Event::KeyReleased;
                out.key = { static_cast<Keyboard::Key>(in.keyCode), in.alt, in.control, in.shift, in.system };
                break;
            case T::MouseWheelScrolled:
                out.type = Event::MouseWheelScrolled;
                out.mouseWheelScroll = { static_cast<Mouse::Wheel>(in.wheel), in.wheelDelta, in.x, in.y };
                break;
            case T::MouseButtonPressed:
            case T::MouseButtonReleased:
                out.type = in.type == T::MouseButtonPressed ? Event::MouseButtonPressed
                                                            : Event::MouseButtonReleased;
                out.mouseButton = { static_cast<Mouse::Button>(in.mouseButton), in.x, in.y };
                break;
            case T::MouseMoved:
                out.type = Event::MouseMoved;
                out.mouseMove = { in.x, in.y };
                break;
            case T::MouseEntered:
                out.type = Event::MouseEntered;
                break;
            case T::MouseLeft:
                out.type = Event::MouseLeft;
                break;
            case T::JoystickButtonPressed:
            case T::JoystickButtonReleased:
                out.type = in.type == T::JoystickButtonPressed ? Event::JoystickButtonPressed
                                                               : Event::JoystickButtonReleased;
                out.joystickButton = { in.joystickId, in.joystickButton };
                break;
            case T::JoystickMoved:
                out.type = Event::JoystickMoved;
                out.joystickMove
                    = { in.joystickId, static_cast<Joystick::Axis>(in.joystickAxis), in.joystickPosition };
                break;
            case T::JoystickConnected:
            case T::JoystickDisconnected:
                out.type = in.type == T::JoystickConnected ? Event::JoystickConnected
                                                           : Event::JoystickDisconnected;
                out.joystickConnect = { in.joystickId };
                break;
            case T::Other:
            default:
                // pollEvent still returns true for such an event, so a loop that polls until false
                // goes on to the events queued behind it.
                out.type = Event::Count;
                break;
            }
        }
    } // namespace

    Window::Window(VideoMode mode, const String& title, Uint32 style)
    {
        priv::DeviceState& s = priv::deviceState();
        acquireDirect3D();
        // Only one window at a time may own the full screen, so a second request loses the flag
        // and goes on as a normal window. With Fullscreen | Close (8 + 4 = 12) the style drops to
        // 4, and the title bar rule below then makes it 5, as a close or resize control needs a
        // title bar to sit on.
        if (style & fullscreenStyle) {
            if (s.fullscreenWindow) {
                err() << "Creating two fullscreen windows is not allowed, switching to windowed mode"
                      << std::endl;
                style &= ~fullscreenStyle;
            } else {
                if (!mode.isValid()) {
                    err() << "The requested video mode is not available, switching to a valid mode"
                          << std::endl;
                    // The list is sorted best first, so this is the greatest depth, and within it
                    // the greatest width, whatever size was asked for.
                    mode = VideoMode::getFullscreenModes().front();
                }
                s.fullscreenWindow = this;
            }
        }
        if (style & (Style::Resize | Style::Close))
            style |= Style::Titlebar;
        // Stored after the corrections above, so createdMode and createdStyle can differ from the
        // arguments.
        m_createdMode = mode;
        m_createdStyle = style;
        m_impl = new platform::NativeWindow(mode.width, mode.height, title, style);
        createDevice(mode.width, mode.height, true);
    }

    // Puts the device on a window made elsewhere, at that window's present size; the recorded mode
    // gets the default 32 bits per pixel. Without Direct3D it returns before m_impl is set, so
    // isOpen is false. A missing adapter is not reported here, but a failed device creation is.
    // The onCreate reached from here is Window's own, even for a derived object, because virtual
    // calls in a constructor do not reach overrides of classes not yet constructed.
    Window::Window(WindowHandle handle)
    {
        acquireDirect3D();
        if (!priv::deviceState().direct3D)
            return;
        m_impl = new platform::NativeWindow(handle);
        const Vector2u size = m_impl->getSize();
        m_createdMode = VideoMode(size.x, size.y);
        if (createDevice(size.x, size.y, false))
            runInitialisationSteps();
    }

    // The device goes first, while the window it presents to still exists, and the Direct3D
    // reference goes last. After close, m_impl is already null and deleting it has no effect. The
    // full-screen claim is given up only if this window holds it.
    Window::~Window()
    {
        priv::DeviceState& s = priv::deviceState();
        priv::releaseDevice();
        delete m_impl;
        m_impl = nullptr;
        if (s.fullscreenWindow == this)
            s.fullscreenWindow = nullptr;
        releaseDirect3D();
    }

    // Creates the shared device for m_impl, which must already be set, with a back buffer of the
    // given size in the desktop's format. Returns false when there is no usable adapter or the
    // creation fails. It is always a windowed device, even for full screen, which here is only a
    // window that covers the screen.
    bool Window::createDevice(unsigned width, unsigned height, bool reportAdapterFailure)
    {
        priv::DeviceState& s = priv::deviceState();
        IDirect3D9* direct3D = s.direct3D;
        D3DDISPLAYMODE desktop {};
        if (!direct3D || FAILED(direct3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &desktop))
            || desktop.Format == D3DFMT_UNKNOWN) {
            if (reportAdapterFailure)
                err() << "Can't get adapter \n";
            return false;
        }
        D3DPRESENT_PARAMETERS parameters {};
        parameters.BackBufferWidth = width;
        parameters.BackBufferHeight = height;
        parameters.BackBufferFormat = desktop.Format;
        // The copying swap effect chosen below works with exactly one back buffer.
        parameters.BackBufferCount = 1;
        parameters.MultiSampleType = D3DMULTISAMPLE_NONE;
        if (s.options.multisample
            && SUCCEEDED(direct3D->CheckDeviceMultiSampleType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                D3DFMT_X8R8G8B8, FALSE, D3DMULTISAMPLE_2_SAMPLES, nullptr)))
            parameters.MultiSampleType = D3DMULTISAMPLE_2_SAMPLES;
        parameters.SwapEffect = D3DSWAPEFFECT_COPY;
        parameters.hDeviceWindow = d3d9ext::windowHandle(m_impl);
        parameters.Windowed = TRUE;
        parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;

        // Zeroed first, so that if the query fails the transform-and-light bit is missing and
        // software vertex processing is chosen. Hardware processing needs both that bit and vertex
        // shaders of at least 1.1.
        D3DCAPS9 caps {};
        direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps);
        const DWORD flags = caps.VertexShaderVersion >= d3dVertexShaderVersion(1, 1)
                && (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT)
            ? D3DCREATE_HARDWARE_VERTEXPROCESSING
            : D3DCREATE_SOFTWARE_VERTEXPROCESSING;

        HRESULT result = direct3D->CreateDevice(
            D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, parameters.hDeviceWindow, flags, &parameters, &s.device);
        if (FAILED(result) && parameters.MultiSampleType != D3DMULTISAMPLE_NONE) {
            // Multisampling does not go with the copying swap effect everywhere: go on without it.
            parameters.MultiSampleType = D3DMULTISAMPLE_NONE;
            result = direct3D->CreateDevice(
                D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, parameters.hDeviceWindow, flags, &parameters, &s.device);
        }
        if (FAILED(result)) {
            // pollEvent tests this pointer before it resets the device, so a failed creation must
            // leave it null.
            s.device = nullptr;
            err() << "Can't create device \n";
            return false;
        }
        // Kept only after success, with the sample type that was really accepted and any values
        // CreateDevice wrote back. switchMode and pollEvent later change just the size in this
        // copy.
        s.presentParameters = parameters;
        priv::restoreDeviceObjects();
        return true;
    }

    // Moves and sizes the native window first, then gives the back buffer the mode's size and
    // resets the device. Back in a window, the window takes the remembered rectangle while the
    // back buffer takes the mode, so the two sizes can differ. A refused full-screen request
    // returns before the window, the device or the full-screen owner is touched.
    void Window::switchMode(VideoMode mode, Uint32 style)
    {
        if (!m_impl)
            return;
        priv::DeviceState& s = priv::deviceState();
        // Must run before the window is moved, or the full-screen rectangle would be remembered
        // instead. A window at (100, 50) of 800x600 gives {100, 50, 900, 650}; right then differs
        // from left, so later switches keep these values.
        if (m_windowed.right == m_windowed.left) {
            const Vector2i position = m_impl->getPosition();
            const Vector2u size = m_impl->getSize();
            m_windowed = { position.x, position.y, position.x + static_cast<int>(size.x),
                position.y + static_cast<int>(size.y) };
        }
        if (style & fullscreenStyle) {
            // The display mode cannot be changed here: full screen is only possible at the desktop's mode.
            const VideoMode desktop = VideoMode::getDesktopMode();
            if (mode.width != desktop.width || mode.height != desktop.height
                || mode.bitsPerPixel != desktop.bitsPerPixel) {
                err() << "Failed to change display mode for fullscreen" << std::endl;
                return;
            }
            m_impl->setPosition({ 0, 0 });
            m_impl->setSize({ mode.width, mode.height });
            m_impl->setVisible(true);
            s.fullscreenWindow = this;
        } else {
            m_impl->setPosition({ m_windowed.left, m_windowed.top });
            m_impl->setSize({ static_cast<unsigned>(m_windowed.right - m_windowed.left),
                static_cast<unsigned>(m_windowed.bottom - m_windowed.top) });
            s.fullscreenWindow = nullptr;
        }
        s.presentParameters.BackBufferWidth = mode.width;
        s.presentParameters.BackBufferHeight = mode.height;
        priv::resetDevice();
        runInitialisationSteps();
    }

    // Runs again after each completed switchMode, so an onCreate override has to cope with
    // repeated calls. A cursor hidden with setMouseCursorVisible(false) is shown again by it.
    void Window::runInitialisationSteps()
    {
        if (m_impl) {
            m_impl->setVisible(true);
            m_impl->setMouseCursorVisible(true);
            m_impl->setKeyRepeatEnabled(true);
        }
        onCreate();
    }

    // Drops only the native window and the full-screen claim; the device and the Direct3D
    // reference are left to the destructor.
    void Window::close()
    {
        delete m_impl;
        m_impl = nullptr;
        priv::DeviceState& s = priv::deviceState();
        if (s.fullscreenWindow == this)
            s.fullscreenWindow = nullptr;
    }

    bool Window::isOpen() const { return m_impl != nullptr; }

    bool Window::pollEvent(Event& event)
    {
        if (!m_impl)
            return false;
        platform::WindowEvent in;
        if (!m_impl->pollEvent(in))
            return false;
        convertEvent(in, event);
        if (event.type == Event::Resized) {
            // The back buffer follows the window's size, whether another program's window sets it or a
            // window manager imposes it, so that frames fill the window.
            priv::DeviceState& s = priv::deviceState();
            // A size of 0 in either direction leaves the back buffer as it is. An event that
            // repeats the current size, for instance one already set by switchMode, costs no
            // reset.
            if (s.device && event.size.width > 0 && event.size.height > 0
                && (s.presentParameters.BackBufferWidth != event.size.width
                    || s.presentParameters.BackBufferHeight != event.size.height)) {
                s.presentParameters.BackBufferWidth = event.size.width;
                s.presentParameters.BackBufferHeight = event.size.height;
                priv::resetDevice();
            }
            // Called for each Resized event, even when no reset was needed, and after the new size
            // is in place.
            onResize();
        }
        return true;
    }

    void Window::setIcon(unsigned width, unsigned height, const Uint8* pixels)
    {
        if (m_impl)
            m_impl->setIcon(width, height, pixels);
    }

    void Window::setMouseCursorVisible(bool visible)
    {
        if (m_impl)
            m_impl->setMouseCursorVisible(visible);
    }

    WindowHandle Window::getSystemHandle() const
    {
        return m_impl ? m_impl->getSystemHandle() : WindowHandle {};
    }

    void Window::setVerticalSyncEnabled(bool) { }

    void Window::onHook() { }
    void Window::onCreate() { }
    void Window::onResize() { }

} // namespace md3
} // namespace sf
