/*
 * Turns the screensaver's arguments and one environment value into a single command that says what
 * to run and in which window. The arguments are read once from left to right, and the first one
 * that is wrong ends the reading with an Invalid command carrying the message. The window from the
 * environment is looked at last, because it counts only when the mode is still Run and no argument
 * named a window. Numbers pass through one strict parser, so trailing characters are refused
 * everywhere.
 */
#include "app/screensaver/CommandLine.h"

#include "app/screensaver/ScreenSaverOptions.h"

#include <charconv>

namespace {

// Succeeds only if the whole text is digits of the base: from_chars takes no leading space, plus
// sign or "0x", and an overflow is an error. For "12x" it returns false although value already
// holds 12, so callers use value only after true.
bool ParseNumber(const std::string& text, int base, std::uint64_t& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last)
        return false;
    const auto [end, error] = std::from_chars(first, last, value, base);
    return error == std::errc() && end == last;
}

ScreenSaverCommand Invalid(std::string error)
{
    ScreenSaverCommand command;
    command.mode = ScreenSaverCommand::Mode::Invalid;
    command.error = std::move(error);
    return command;
}

} // namespace

bool ParseWindowId(const std::string& text, std::uint32_t& id)
{
    std::uint64_t value = 0;
    // A bare "0x" is too short to count as hexadecimal and then fails as decimal at the x. "0x1F"
    // loses its prefix and gives 31.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!ParseNumber(hex ? text.substr(2) : text, hex ? 16 : 10, value))
        return false;
    // Zero is refused because a command's window uses it for no window given. The id is written
    // only on success.
    if (value == 0 || value > UINT32_MAX)
        return false;
    id = static_cast<std::uint32_t>(value);
    return true;
}

ScreenSaverCommand ParseScreenSaverCommand(const std::vector<std::string>& args, const char* windowVariable)
{
    ScreenSaverCommand command;
    // Kept apart from command.mode, which is Run from the start and so cannot tell an explicit
    // -root from no argument at all.
    bool modeGiven = false;
    bool windowGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Hosts hand the options on with one dash or with two ("--root" for "-root").
        const std::string arg = args[i].starts_with("--") && args[i].size() > 2 ? args[i].substr(1) : args[i];
        const bool takesValue = arg == "-window-id" || arg == "-preview" || arg == "-set-volume";
        // Checked before any branch runs, so args[++i] below stays within the list. The value is
        // taken as written, even when it looks like an option: "-window-id -root" fails as a bad
        // window id.
        if (takesValue && i + 1 >= args.size())
            return Invalid(arg + " needs a value");
        if (arg == "-h" || arg == "-help") {
            // Asking for the usage needs nothing else; what follows is not looked at.
            command = {};
            command.mode = ScreenSaverCommand::Mode::Help;
            return command;
        }
        if (arg == "-root") {
            if (modeGiven)
                return Invalid("more than one mode was given");
            modeGiven = true;
            command.mode = ScreenSaverCommand::Mode::Run;
        } else if (arg == "-window-id" || arg == "-preview") {
            if (modeGiven)
                return Invalid("more than one mode was given");
            modeGiven = true;
            windowGiven = true;
            command.mode
                = arg == "-preview" ? ScreenSaverCommand::Mode::Preview : ScreenSaverCommand::Mode::Run;
            if (!ParseWindowId(args[++i], command.window))
                return Invalid("not a window id: " + args[i]);
        } else if (arg == "-config") {
            if (modeGiven)
                return Invalid("more than one mode was given");
            modeGiven = true;
            command.mode = ScreenSaverCommand::Mode::Configure;
        } else if (arg == "-set-volume") {
            if (modeGiven)
                return Invalid("more than one mode was given");
            modeGiven = true;
            command.mode = ScreenSaverCommand::Mode::SetVolume;
            std::uint64_t value = 0;
            // Only a position the slider can take.
            if (!ParseNumber(args[++i], 10, value) || value > std::uint64_t(kVolumeSliderMax))
                return Invalid("the volume must be a number from 0 to 100: " + args[i]);
            command.volumePosition = static_cast<int>(value);
        } else {
            return Invalid("unknown argument: " + args[i]);
        }
    }
    // The screensaver daemon names its window in the environment.
    if (command.mode == ScreenSaverCommand::Mode::Run && !windowGiven && windowVariable && *windowVariable) {
        if (!ParseWindowId(windowVariable, command.window))
            return Invalid(std::string("XSCREENSAVER_WINDOW is not a window id: ") + windowVariable);
    }
    return command;
}

std::string ScreenSaverUsage()
{
    return "Usage: marrowdeep3-screensaver [-root | -window-id ID | -preview ID | -config | -set-volume N | -h]\n"
           "  (nothing), -root   full screen; in the window XSCREENSAVER_WINDOW names when it is set\n"
           "  -window-id ID      run inside the existing window ID\n"
           "  -preview ID        paint the preview picture into window ID\n"
           "  -config            open the options dialog\n"
           "  -set-volume N      store the music volume the dialog's slider at N (0 to 100) gives\n"
           "  -h, -help          print this text\n"
           "Every option may also be written with two dashes (--root).\n";
}
