#include "tests/game_main/ProgramPlay.h"

#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ProgramPlay {

namespace fs = std::filesystem;

namespace {
    bool Near(const unsigned char* a, const unsigned char* b)
    {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(int(a[i]) - int(b[i])) > kTolerance)
                return false;
        }
        return true;
    }
} // namespace

std::optional<Picture> LoadPicture(const fs::path& path)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return std::nullopt;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return picture;
}

Match Compare(const Screenshot& shot, const Picture& picture, const ShownPicture& shown)
{
    Match match;
    constexpr int kColumns = 8, kRows = 6, kFlat = 3;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float dx = shown.uncovered.x + shown.uncovered.width * (float(column) + 0.5f) / kColumns;
            const float dy = shown.uncovered.y + shown.uncovered.height * (float(row) + 0.5f) / kRows;
            const int px = int((dx - shown.drawnAt.x) * float(picture.width) / shown.drawnAt.width);
            const int py = int((dy - shown.drawnAt.y) * float(picture.height) / shown.drawnAt.height);
            const int sx = int(dx * float(shot.width) / kDesignWidth);
            const int sy = int(dy * float(shot.height) / kDesignHeight);
            if (px < kFlat || py < kFlat || px >= picture.width - kFlat || py >= picture.height - kFlat
                || sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height)
                continue;
            const unsigned char* expected = picture.At(px, py);
            bool flat = expected[3] == 255;
            for (int y = py - kFlat; flat && y <= py + kFlat; ++y) {
                for (int x = px - kFlat; flat && x <= px + kFlat; ++x)
                    flat = std::equal(expected, expected + 4, picture.At(x, y));
            }
            if (!flat)
                continue;
            ++match.checked;
            const unsigned char* seen = shot.At(sx, sy);
            if (Near(seen, expected)) {
                ++match.matching;
            } else if (match.firstMismatch.empty()) {
                std::ostringstream text;
                text << shown.file.string() << ": window pixel " << sx << "," << sy << " is " << int(seen[0])
                     << "," << int(seen[1]) << "," << int(seen[2]) << ", the picture's is "
                     << int(expected[0]) << "," << int(expected[1]) << "," << int(expected[2]);
                match.firstMismatch = text.str();
            }
        }
    }
    return match;
}

Variety Measure(const Screenshot& shot)
{
    std::map<unsigned, std::size_t> counts;
    std::size_t total = 0;
    for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
            const unsigned char* p = shot.At(x, y);
            ++counts[(unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]];
            ++total;
        }
    }
    Variety variety;
    variety.colours = counts.size();
    std::size_t most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    variety.commonest = total ? double(most) / double(total) : 1.0;
    return variety;
}

double ShareDifferent(const Screenshot& a, const Screenshot& b)
{
    if (a.width != b.width || a.height != b.height)
        return 1.0;
    std::size_t different = 0, total = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = 0; x < a.width; x += 4) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            ++total;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(int(p[i]) - int(q[i])) > 24) {
                    ++different;
                    break;
                }
            }
        }
    }
    return total ? double(different) / double(total) : 0.0;
}

std::string ScreenshotFolder(const std::string& below)
{
    const fs::path folder = below.empty() ? fs::path(MD3_SCREENSHOT_DIR) : fs::path(MD3_SCREENSHOT_DIR) / below;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder.string();
}

bool SavePng(const Screenshot& shot, const fs::path& path)
{
    stbi_write_png_compression_level = 1; // quick: full-screen pictures in an instrumented build
    return stbi_write_png(path.string().c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3)
        != 0;
}

std::string SaveForReport(const Screenshot& shot, const std::string& name)
{
    const fs::path path = fs::path(ScreenshotFolder()) / name;
    if (shot.Empty() || !SavePng(shot, path))
        return "no screenshot";
    return "last screenshot " + path.string();
}

Player::Player(GameTest::XDisplay& display, GameTest::Child& program, const GameTest::GameSandbox& sandbox)
    : m_display(display)
    , m_program(program)
    , m_sandbox(sandbox)
{
}

bool Player::Capture()
{
    const std::vector<GameTest::WindowId> windows = m_display.GameWindows(m_program.Pid());
    m_window = windows.size() == 1 ? windows.front() : 0;
    m_shot = m_window ? m_display.Capture(m_window) : Screenshot();
    if (!m_shot.Empty())
        m_lastShot = m_shot;
    return !m_shot.Empty();
}

int Player::WindowX(float x) const { return int(x * float(m_shot.width) / kDesignWidth); }
int Player::WindowY(float y) const { return int(y * float(m_shot.height) / kDesignHeight); }

void Player::Click(float x, float y) { m_display.Click(m_window, WindowX(x), WindowY(y)); }

void Player::Drag(float fromX, float fromY, float toX, float toY)
{
    m_display.Drag(m_window, WindowX(fromX), WindowY(fromY), WindowX(toX), WindowY(toY));
}

std::size_t Player::CountLogged(const std::string& line) const
{
    std::size_t count = 0;
    const std::string log = m_sandbox.Log();
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

bool Player::Logged(const std::string& line, std::size_t times) const { return CountLogged(line) >= times; }

bool Player::WaitForLog(const std::string& line, std::chrono::seconds timeout, std::size_t times)
{
    return GameTest::WaitFor([&] { return Logged(line, times) || m_program.ExitStatus().has_value(); }, timeout)
        && !m_program.ExitStatus();
}

bool Player::WaitForChange(const Screenshot& before, double share, std::chrono::seconds timeout)
{
    return GameTest::WaitFor([&] { return Capture() && ShareDifferent(before, m_shot) > share; }, timeout);
}

void Player::Settle(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

std::string Player::Failure(const std::string& shotName) const
{
    return "(" + SaveForReport(m_lastShot, shotName) + ") the program "
        + std::string(m_program.ExitStatus() ? "ended" : "runs") + "; its log:\n" + m_sandbox.Log()
        + "\nits output:\n" + GameTest::ReadText(m_sandbox.root / "output.txt");
}

} // namespace ProgramPlay
