#include "tests/game_main/ProgramPlay.h"

#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/TextTable.h"
#include "tests/app/profiles/ProfileTestSupport.h"

#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

namespace ProgramPlay {

namespace fs = std::filesystem;

namespace {
    // A point whose colour lies this close to a layer's own colour (Distance) shows the layer.
    constexpr int kMatch = 40;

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

double ShareChanged(const Screenshot& a, const Screenshot& b, std::optional<Rect> part, int step)
{
    if (a.width != b.width || a.height != b.height)
        return 1.0;
    const Rect r = part.value_or(Rect { 0, 0, kDesignWidth, kDesignHeight });
    const int left = int(r.x * float(a.width) / kDesignWidth), top = int(r.y * float(a.height) / kDesignHeight);
    const int right = std::min(a.width, int((r.x + r.width) * float(a.width) / kDesignWidth));
    const int bottom = std::min(a.height, int((r.y + r.height) * float(a.height) / kDesignHeight));
    std::size_t changed = 0, total = 0;
    for (int y = std::max(0, top); y < bottom; y += step) {
        for (int x = std::max(0, left); x < right; x += step) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            ++total;
            if (std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) + std::abs(int(p[2]) - int(q[2])) > 3)
                ++changed;
        }
    }
    return total ? double(changed) / double(total) : 0.0;
}

Colour OwnColour(const Picture& picture, float width, float height)
{
    const unsigned char* p = picture.At(int(kBorder + width / 2), int(kBorder + height * 0.8f));
    return { p[0], p[1], p[2] };
}

int Distance(const Colour& c, const unsigned char* p)
{
    return std::abs(c.r - int(p[0])) + std::abs(c.g - int(p[1])) + std::abs(c.b - int(p[2]));
}

ProfileCollection NewPlayerSave(const fs::path& game, const std::wstring& name)
{
    CProfileManager& manager = CProfileManager::Instance();
    {
        ProfileTest::ScopedCurrentDirectory inGame(game);
        Core::LoadTextTable(game.string() + "/");
        EXPECT_TRUE(LoadGameData(fs::path()));
        manager.GetCollection() = ProfileCollection {};
        EXPECT_TRUE(manager.CreateProfile(name, false));
    }
    ProfileCollection collection = manager.GetCollection();
    manager.GetCollection() = ProfileCollection {};
    collection.currentPlayerName = name;
    return collection;
}

std::vector<std::string> InteractiveIds(const fs::path& game, const std::string& scene)
{
    // Read once: every program suite plays the one sample data folder.
    static const std::map<std::string, std::vector<std::string>> ids = [&] {
        std::map<std::string, std::vector<std::string>> all;
        const GameDatabase kept = g_gameDatabase;
        {
            ProfileTest::ScopedCurrentDirectory inGame(game);
            EXPECT_TRUE(LoadGameData(fs::path())) << "the game database of " << game;
        }
        for (const auto& [name, group] : g_gameDatabase.placementGroups)
            all[name] = group.first;
        g_gameDatabase = kept;
        return all;
    }();
    const auto found = ids.find(scene);
    return found == ids.end() ? std::vector<std::string>() : found->second;
}

std::optional<PlayerProfile> Player::SavedPlayer() const
{
    ProfileCollection saved;
    const fs::path file = m_sandbox.root / "xdg" / "Marrowdeep 3" / "Setting";
    if (ReadSettingsFile(file.wstring(), saved).result != SettingsReadResult::Read)
        return std::nullopt;
    const auto current = saved.profiles.find(saved.currentPlayerName);
    if (current == saved.profiles.end())
        return std::nullopt;
    return current->second;
}

std::string PictureFile(const std::string& scene, std::string layer)
{
    std::replace(layer.begin(), layer.end(), ' ', '_');
    return "Scenes/" + scene + "/" + layer + ".png";
}

std::string SanitizerReports(const std::string& output)
{
    // A report's first line: "==<pid>==ERROR: AddressSanitizer: ...", "==<pid>==ERROR: LeakSanitizer: ..."
    // or "<file>:<line>:<column>: runtime error: ...".
    std::string reports;
    std::istringstream lines(output);
    bool inReport = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Sanitizer:") != std::string::npos || line.find(": runtime error: ") != std::string::npos)
            inReport = true;
        if (inReport)
            reports += line + "\n";
    }
    return reports;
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
    if (!m_window || !m_display.Capture(m_window, m_shot))
        m_shot = Screenshot();
    if (!m_shot.Empty()) {
        m_lastShot = m_shot;
        m_lastShotTime = std::chrono::steady_clock::now();
    }
    return !m_shot.Empty();
}

int Player::WindowX(float x) const { return int(x * float(m_shot.width) / kDesignWidth); }
int Player::WindowY(float y) const { return int(y * float(m_shot.height) / kDesignHeight); }

void Player::Click(float x, float y) { m_display.Click(m_window, WindowX(x), WindowY(y)); }

void Player::Point(float x, float y) { m_display.Point(m_window, WindowX(x), WindowY(y)); }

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

bool Player::WaitForSteady(double share, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    Screenshot before;
    while (std::chrono::steady_clock::now() < end && !m_program.ExitStatus()) {
        if (Capture()) {
            if (!before.Empty() && ShareDifferent(before, m_shot) < share)
                return true;
            before = m_shot;
        }
        Settle(std::chrono::milliseconds(1000));
    }
    return false;
}

bool Player::WaitForStillness(int seconds, std::optional<Rect> part)
{
    if (!Capture())
        return false;
    Screenshot before = m_shot;
    for (int wait = 0; wait < seconds; ++wait) {
        Settle(1);
        if (!Capture())
            return false;
        const bool still = ShareChanged(before, m_shot, part) < 0.05;
        before = m_shot;
        if (still && wait >= 1)
            return true;
    }
    return false;
}

void Player::Settle(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

std::string Player::Failure(const std::string& shotName) const
{
    // A window that stopped being captured (gone, or more than one) leaves an older screenshot.
    std::string age;
    if (!m_lastShot.Empty()) {
        const auto since = std::chrono::steady_clock::now() - m_lastShotTime;
        const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
        if (seconds >= 2)
            age = ", taken " + std::to_string(seconds) + " s ago; windows of the program now: "
                + std::to_string(m_display.GameWindows(m_program.Pid()).size());
    }
    return "(" + SaveForReport(m_lastShot, shotName) + age + ") the program "
        + std::string(m_program.ExitStatus() ? "ended" : "runs") + "; its log:\n" + m_sandbox.Log()
        + "\nits output:\n" + GameTest::ReadText(m_sandbox.root / "output.txt");
}

namespace {
    constexpr auto kLong = std::chrono::seconds(120);
    constexpr auto kShort = std::chrono::seconds(30);

    // Mirrored or not: the side on which the screen shows the items' own colours.
    bool Mirrored(const Screenshot& shot, const fs::path& game, const SampleScene& scene)
    {
        // Layers whose colour shows at one place and not at the other decide; the distances' sums only
        // where none does (a tutorial panel over a few items must not turn the decision).
        long plain = 0, mirrored = 0;
        int plainMatches = 0, mirroredMatches = 0;
        const auto seen = [&](float x, float y) {
            const int wx = std::clamp(int(x * float(shot.width) / kDesignWidth), 0, shot.width - 1);
            const int wy = std::clamp(int(y * float(shot.height) / kDesignHeight), 0, shot.height - 1);
            return shot.At(wx, wy);
        };
        for (const Layer& layer : scene.layers) {
            if (layer.role != Role::Find && layer.role != Role::Twin)
                continue;
            const std::optional<Picture> picture = LoadPicture(game / PictureFile(scene.name, layer.name));
            EXPECT_TRUE(picture) << layer.name;
            if (!picture)
                continue;
            const Colour own = OwnColour(*picture, layer.place.width, layer.place.height);
            const float x = layer.place.x + layer.place.width / 2, y = layer.place.y + layer.place.height * 0.8f;
            const int toPlain = Distance(own, seen(x, y)), toMirrored = Distance(own, seen(kDesignWidth - x, y));
            plain += toPlain;
            mirrored += toMirrored;
            plainMatches += toPlain < kMatch && toMirrored >= kMatch;
            mirroredMatches += toMirrored < kMatch && toPlain >= kMatch;
        }
        if (plainMatches != mirroredMatches)
            return mirroredMatches > plainMatches;
        return mirrored < plain;
    }
} // namespace

std::optional<std::pair<float, float>> FindColour(const Screenshot& shot, const Colour& colour)
{
    const auto inside = [&](int x, int y) {
        for (const auto& [dx, dy] : { std::pair { 0, 0 }, { -4, 0 }, { 4, 0 }, { 0, -4 }, { 0, 4 } }) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= shot.width || py >= shot.height || Distance(colour, shot.At(px, py)) > 12)
                return false;
        }
        return true;
    };
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 4; y < shot.height - 4; y += 3) {
        for (int x = 4; x < shot.width - 4; x += 3) {
            if (inside(x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count < 20)
        return std::nullopt;
    return std::pair { float(sumX) / float(count) * kDesignWidth / float(shot.width),
        float(sumY) / float(count) * kDesignHeight / float(shot.height) };
}

namespace {

    const std::string kDialogueStarts = "Story:\tdialogue starts: ";
    const std::string kDialogueCloses = "Story:\tdialogue closed: ";

    // The colour of the first obstacle's picture ("Obstacle_01" of the sample map).
    std::optional<Colour> FirstObstacleColour(Player& player)
    {
        const std::optional<Picture> picture = LoadPicture(player.Game() / "Scenes/Map/Images/map_obstacle_01_0.png");
        if (!picture)
            return std::nullopt;
        return OwnColour(*picture, float(picture->width) - 2 * kBorder, float(picture->height) - 2 * kBorder);
    }

    // Where an obstacle pop-up's button shows, once the pop-up has come: its fill's colour on the screen
    // ("Images/ui/MarketContinueButtonFill.png"; its text lies over its middle, the fill round it).
    std::optional<std::pair<float, float>> FindPopupButton(Player& player)
    {
        const std::optional<Picture> fill = LoadPicture(player.Game() / "Images/ui/MarketContinueButtonFill.png");
        if (!fill)
            return std::nullopt;
        const Colour colour = OwnColour(*fill, float(fill->width) - 2 * kBorder, float(fill->height) - 2 * kBorder);
        std::optional<std::pair<float, float>> at;
        GameTest::WaitFor([&] { return player.Capture() && (at = FindColour(player.Shot(), colour)); },
            std::chrono::seconds(10));
        return at;
    }

    // The opening pan leaves the camera on the first obstacle, and once the first dialogue has closed its
    // arrow points at it: the first thing a new player is shown is what to click.
    void WaitForTheFirstObstacle(Player& player, const std::string& prefix)
    {
        const std::optional<Colour> colour = FirstObstacleColour(player);
        ASSERT_TRUE(colour);
        EXPECT_TRUE(GameTest::WaitFor(
            [&] { return player.Capture() && FindColour(player.Shot(), *colour).has_value(); }, kShort))
            << "the first obstacle is not in view " << player.Failure(prefix + "-obstacle.png");
        player.WaitForSteady(0.05, std::chrono::seconds(20));
    }

    // The first obstacle started by the hand: the map dragged until the obstacle shows low enough for its
    // pop-up (should a busy machine have let the view stop short of it), the pointer rested on it, the
    // pop-up's button clicked.
    void StartClearingTheFirstObstacle(Player& player, const std::string& prefix)
    {
        const std::optional<Colour> found = FirstObstacleColour(player);
        ASSERT_TRUE(found);
        const Colour colour = *found;
        std::optional<std::pair<float, float>> at;
        const std::pair<float, float> drags[] = { { 500, 200 }, { 500, 200 }, { 500, 100 }, { 300, 0 }, { -300, 0 },
            { -300, 0 }, { 0, -200 } };
        for (const auto& [dx, dy] : drags) {
            ASSERT_TRUE(player.Capture());
            at = FindColour(player.Shot(), colour);
            if (at)
                break;
            player.Drag(840 - dx / 2, 500 - dy / 2, 840 + dx / 2, 500 + dy / 2);
            player.WaitForSteady(0.05, std::chrono::seconds(20)); // the map glides to a stop
        }
        ASSERT_TRUE(at) << "the first obstacle is not on the screen " << player.Failure(prefix + "-obstacle.png");
        // Its pop-up opens above it: the obstacle brought to the lower middle of the screen. How far the map
        // glides on after a drag depends on the frames the drag took, so on a busy machine the obstacle
        // may stop short: the hand drags it down again.
        for (int drag = 0; drag < 3 && at && (drag == 0 || at->second < 400.0f); ++drag) {
            player.Drag(at->first, at->second, 840, 760);
            player.WaitForSteady(0.05, std::chrono::seconds(20));
            ASSERT_TRUE(player.Capture());
            at = FindColour(player.Shot(), colour);
        }
        ASSERT_TRUE(at) << "the first obstacle left the screen " << player.Failure(prefix + "-obstacle.png");
        ASSERT_GT(at->second, 300.0f) << player.Failure(prefix + "-obstacle.png");
        const std::size_t starts = player.CountLogged(kDialogueStarts);
        // The pop-up stands up and left of the obstacle: the hand rests on the obstacle, then goes up to
        // the pop-up's button where it sees it. The obstacle's middle is the middle of what shows of it, and
        // the arrow that points at it covers a part, so the button's place from there is only a first guess.
        for (int attempt = 0; attempt < 3 && player.CountLogged(kDialogueStarts) == starts; ++attempt) {
            player.Point(at->first, at->second);
            Player::Settle(1);
            const std::optional<std::pair<float, float>> button = FindPopupButton(player);
            const float buttonX = button ? button->first : at->first + kFirstObstacleButton.x;
            const float buttonY = button ? button->second : at->second + kFirstObstacleButton.y;
            player.Point(buttonX, buttonY);
            Player::Settle(1);
            player.Click(buttonX, buttonY);
            player.WaitForLog(kDialogueStarts, std::chrono::seconds(20), starts + 1);
        }
    }

} // namespace

void NewPlayerToThePark(GameTest::XDisplay& display, GameTest::Child& program, Player& player,
    const std::string& name, const std::string& prefix, const StepSeen& seen)
{
    const auto step = [&](const std::string& what) {
        if (seen)
            seen(what);
    };
    ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure(prefix + "-menu.png");
    // The menu fades in and the new-player dialog drops down, slower on a busy machine: each step
    // once the screen holds still. A name typed, OK, Play; the intro skipped as soon as it shows the
    // skip button. Again while no park follows (over the menu, the clicks on the dialog's places
    // meet nothing that reacts). The dialog is down once its name board stands in the middle of the
    // screen (its ends, beside the field's text).
    const std::optional<Picture> board = LoadPicture(fs::path(MD3_GAME_DIR) / "Images/ui/NameBoard.png");
    EXPECT_TRUE(board);
    const auto boardDown = [&] {
        return board && player.Capture()
            && Compare(player.Shot(), *board, { "", { 654, 452, 356, 48 }, { 658, 455, 30, 42 } }).Good(0.9f)
            && Compare(player.Shot(), *board, { "", { 654, 452, 356, 48 }, { 976, 455, 30, 42 } }).Good(0.9f);
    };
    if (board)
        GameTest::WaitFor(boardDown, kShort);
    bool onPark = false;
    for (int attempt = 0; attempt < 4 && !onPark && !program.ExitStatus(); ++attempt) {
        ASSERT_TRUE(player.WaitForStillness()) << player.Failure(prefix + "-menu.png");
        step("new-player-dialog");
        const Screenshot before = player.Shot();
        player.Click(840, 476); // the name field
        display.Type(name);
        // The name shows in its field (none while the dialog has not dropped down yet).
        const Rect field { 560, 440, 560, 80 };
        if (GameTest::WaitFor([&] { return player.Capture() && ShareChanged(before, player.Shot(), field) > 0.02; },
                std::chrono::seconds(3)))
            step("name-typed");
        player.Click(840, 628); // OK
        // The dialog lifts off; once its name board has gone, the menu is there. Its buttons glow and its
        // lights and plants move all the time, so on a busy machine the screen may never look still: a
        // short wait for it, and Play is clicked again above when it meets nothing.
        if (board)
            GameTest::WaitFor([&] { return !boardDown(); }, kShort);
        player.WaitForStillness(10);
        step("menu");
        const Screenshot menu = player.Shot();
        player.Click(462, 402); // Play
        if (!player.WaitForChange(menu, 0.5, std::chrono::seconds(20)))
            continue;
        for (int skip = 0; skip < 10 && !onPark && !program.ExitStatus(); ++skip) {
            Player::Settle(3);
            if (skip == 0)
                step("intro");
            player.Click(1553, 45); // the intro's skip button, top right over its letterbox
            onPark = player.WaitForLog("ScrollMap:", std::chrono::seconds(5));
        }
    }
    ASSERT_TRUE(onPark) << "no park after the intro " << player.Failure(prefix + "-park.png");
    ASSERT_TRUE(player.WaitForLog("Next text line", kLong)) << player.Failure(prefix + "-dialogue.png");
    player.WaitForSteady(0.03, std::chrono::seconds(10)); // the dialogue's panel slides in
    step("first-dialogue");
    SkipOpenStoryDialogues(player, prefix);
    if (::testing::Test::HasFatalFailure())
        return;
    player.WaitForSteady(0.05, kShort); // the dialogue's panel leaves
    WaitForTheFirstObstacle(player, prefix);
    if (::testing::Test::HasFatalFailure())
        return;
    step("first-obstacle-in-view");
    // The interface waits for the second dialogue, which comes once the walker is at the first obstacle.
    StartClearingTheFirstObstacle(player, prefix);
    if (::testing::Test::HasFatalFailure())
        return;
    step("first-obstacle");
    SkipStoryDialogue(player, "STORYDIALOGUE 2", prefix);
    if (::testing::Test::HasFatalFailure())
        return;
    Player::Settle(2); // the interface fades in
    step("second-dialogue-over");
}

void SkipOpenStoryDialogues(Player& player, const std::string& prefix)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::size_t starts = player.CountLogged(kDialogueStarts), closes = player.CountLogged(kDialogueCloses);
        if (closes >= starts)
            return;
        // The skip button once the dialogue's panel holds still; yes once its question has come and
        // stands still. A click lost on a busy machine is met by the next round.
        player.WaitForSteady(0.03, std::chrono::seconds(10));
        const Screenshot dialogue = player.Shot();
        // A dialogue steps on by itself once a line's voice-over has ended, and may have ended meanwhile:
        // then the skip button is gone, and a click there would land on the park behind it.
        if (player.CountLogged(kDialogueCloses) >= player.CountLogged(kDialogueStarts))
            return;
        player.Click(840, 825); // the dialogue's skip button
        player.WaitForChange(dialogue, 0.04, std::chrono::seconds(10));
        player.WaitForSteady(0.03, std::chrono::seconds(10));
        if (player.Logged(kDialogueCloses, closes + 1))
            continue;
        player.Click(725, 635); // yes
        player.WaitForLog(kDialogueCloses, std::chrono::seconds(20), closes + 1);
    }
    ADD_FAILURE() << "a story dialogue stays on " << player.Failure(prefix + "-story-dialogue.png");
}

bool PlayOnToThePark(Player& player)
{
    const std::string parkStarts = "ScrollMap:\tscene selection set up";
    for (int attempt = 0; attempt < 4 && !player.Logged(parkStarts); ++attempt) {
        player.WaitForStillness(10);
        player.Click(462, 402); // Play
        player.WaitForLog(parkStarts, std::chrono::seconds(40));
    }
    return player.Logged(parkStarts);
}

void SkipStoryDialogue(Player& player, const std::string& id, const std::string& prefix)
{
    ASSERT_TRUE(player.WaitForLog(kDialogueStarts + id, kLong))
        << id << " did not start " << player.Failure(prefix + "-story-dialogue.png");
    SkipOpenStoryDialogues(player, prefix);
    ASSERT_TRUE(player.Logged(kDialogueCloses + id)) << id << " " << player.Failure(prefix + "-story-dialogue.png");
}

void EnterScene(Player& player, const SampleScene& scene, const std::string& prefix)
{
    const std::string started = std::string("Ispy start:\t'") + scene.name + "'";
    const std::size_t visits = player.CountLogged(started);
    const std::size_t boards = player.CountLogged("SetBoardState(1)");
    ASSERT_TRUE(player.Capture());
    const Screenshot park = player.Shot();
    const Rect playButton { 1310, 935, 140, 70 };
    const auto openSelection = [&](const Screenshot& before) {
        player.Click(1382, 972); // the park's Play: the scene selection over the whole map
        const bool opened = player.WaitForChange(before, 0.3, kLong);
        player.WaitForSteady(0.05, kShort);
        return opened;
    };
    ASSERT_TRUE(openSelection(park)) << player.Failure(prefix + "-selection.png");
    // With two scenes won, Play also brings the gloves dialogue, which on a busy machine may start only
    // after the selection shows, and takes the click meant for the entrance: the player skips it and
    // clicks the entrance again. A click that reaches no open entrance (one meant for a dialogue's button
    // as the dialogue stepped on by itself, or one while a newly revealed scene holds the entrances still)
    // lands on the selection's map, which zooms back in to the park: the player presses Play again (the
    // park's interface is back where the overview hid it).
    const auto dialogueOpen
        = [&] { return player.CountLogged(kDialogueStarts) > player.CountLogged(kDialogueCloses); };
    // The hand clicks the card once its middle holds still (a new scene's card fades in as it is revealed);
    // each try that does not start the scene leaves its picture, to see what the hand met.
    const float x = OverviewX(scene.entranceX), y = OverviewY(scene.entranceY);
    const Rect cardMiddle { x - 30, y - 18, 60, 36 };
    bool entered = false;
    for (int attempt = 0; attempt < 6 && !entered; ++attempt) {
        SkipOpenStoryDialogues(player, prefix);
        if (::testing::Test::HasFatalFailure())
            return;
        if (player.Capture() && ShareChanged(park, player.Shot(), playButton) < 0.3) {
            player.WaitForStillness(10); // the zoom back in ended
            const Screenshot back = player.Shot();
            openSelection(back);
        }
        player.WaitForStillness(10, cardMiddle);
        player.Click(x, y);
        GameTest::WaitFor([&] { return player.Logged(started, visits + 1) || dialogueOpen(); }, kLong / 2);
        entered = player.Logged(started, visits + 1);
        if (!entered && player.Capture())
            SaveForReport(player.Shot(), prefix + "-entrance-try-" + std::to_string(attempt + 1) + ".png");
    }
    ASSERT_TRUE(entered) << scene.name << "'s entrance " << player.Failure(prefix + "-entrance.png");
    ASSERT_TRUE(player.WaitForLog("SetBoardState(1)", kLong, boards + 1))
        << scene.name << " " << player.Failure(prefix + "-scene.png");
    // Faded in: the screen holds still but for the scene's sparkles.
    Player::Settle(2);
    player.WaitForStillness(20);
}

bool CloseTutorialScrolls(Player& player, const fs::path& game)
{
    const std::optional<Picture> picture = LoadPicture(game / "Images/Tutorial/TutorialBack.png");
    EXPECT_TRUE(picture) << "no tutorial scroll picture";
    if (!picture)
        return false;
    const Colour colour
        = OwnColour(*picture, float(picture->width) - 2 * kBorder, float(picture->height) - 2 * kBorder);
    const auto scrollAt = [&] { return player.Capture() ? FindColour(player.Shot(), colour) : std::nullopt; };
    for (int scroll = 0; scroll < 6; ++scroll) {
        const std::optional<std::pair<float, float>> at = scrollAt();
        if (!at)
            return true;
        player.Click(at->first, at->second);
        // It folds away; one waiting in the queue comes up half a second later.
        GameTest::WaitFor([&] { return !scrollAt(); }, std::chrono::seconds(5));
        Player::Settle(1);
    }
    return !scrollAt();
}

// The puzzle token counter of the hidden-object screen's panel (design units; the panel is not mirrored).
constexpr Rect kTokenCounter { 362, 823, 78, 40 };
// A new number in the counter changes about 4 % of that part; a token flying in over it changes a part too,
// for a moment only.
constexpr double kNumberChanged = 0.02;
constexpr double kStill = 0.005;

void PlayScene(Player& player, const fs::path& game, const SampleScene& scene, const std::string& prefix, int* tokens)
{
    ASSERT_TRUE(player.Capture());
    const bool mirrored = Mirrored(player.Shot(), game, scene);
    std::cout << scene.name << ": the visit is " << (mirrored ? "mirrored" : "not mirrored") << "\n";
    const auto centreX = [&](const Rect& r) {
        const float x = r.x + r.width / 2;
        return mirrored ? kDesignWidth - x : x;
    };
    const auto centreY = [](const Rect& r) { return r.y + r.height / 2; };
    Rect item {};
    for (const Layer& layer : scene.layers) {
        if (layer.role == Role::Item)
            item = layer.place;
    }
    // Whether the screen shows a layer's picture at its place (its own colour, where Mirrored looks): an
    // item of the visit's groups. The first pass clicks only those, and the coins right after an item
    // clicked (a coin may still be fading in), so that the finds follow each other quickly (the scene's
    // speed bonus); later ones click everything.
    std::map<std::string, std::optional<Colour>> colours;
    const auto shownOn = [&](const Screenshot& shot, const Layer& layer) {
        auto found = colours.find(layer.name);
        if (found == colours.end()) {
            const std::optional<Picture> picture = LoadPicture(game / PictureFile(scene.name, layer.name));
            found = colours.emplace(layer.name, picture ? std::optional<Colour>(OwnColour(*picture, layer.place.width, layer.place.height)) : std::nullopt).first;
        }
        if (!found->second)
            return true;
        const int x = std::clamp(int(centreX(layer.place) * float(shot.width) / kDesignWidth), 0, shot.width - 1);
        const int y = std::clamp(int((layer.place.y + layer.place.height * 0.8f) * float(shot.height) / kDesignHeight), 0, shot.height - 1);
        return Distance(*found->second, shot.At(x, y)) < kMatch;
    };
    const auto shown = [&](const Layer& layer) { return !player.Capture() || shownOn(player.Shot(), layer); };
    const std::size_t wins = player.CountLogged("Ispy:\t BS_Win");
    const auto won = [&] { return player.Logged("Ispy:\t BS_Win", wins + 1); };
    // The last movable carried onto the interactive item brings out its puzzle token, which flies to the
    // token counter: the counter shows another number once it is in. The save tells whether the visit
    // offers the item: while the scene's interactive index is one of its placement data's ids the item is
    // not done, and its movables must show; a scene whose item was done on an earlier visit no longer
    // offers it.
    std::size_t carried = 0;
    std::size_t movables = 0;
    bool offered = false;
    for (const Layer& layer : scene.layers) {
        if (layer.role == Role::Carry) {
            ++movables;
            offered = offered || shown(layer);
        }
    }
    bool due = false;
    if (movables > 0) {
        const std::optional<PlayerProfile> saved = player.SavedPlayer();
        EXPECT_TRUE(saved) << scene.name << ": no current player in the save";
        if (saved) {
            const std::wstring wide(scene.name, scene.name + std::char_traits<char>::length(scene.name));
            const auto record = saved->sceneProgress.find(wide);
            const int index = record == saved->sceneProgress.end() ? 0 : HOSceneProgress(record->second).InteractiveIndex();
            const std::vector<std::string> ids = InteractiveIds(game, scene.name);
            due = index >= 0 && std::size_t(index) < ids.size();
            EXPECT_FALSE(due && !offered)
                << scene.name << ": the save says its interactive item is not done (interactive index " << index
                << " of " << ids.size() << " ids, \"" << (due ? ids[std::size_t(index)] : std::string()) << "\"), "
                << "but none of its " << movables << " movables shows " << player.Failure(prefix + "-movables.png");
        }
    }
    std::optional<Screenshot> tokensBefore;
    // The counter shows another number: its part differs from before and holds still a second later.
    const auto tokenCounted = [&] {
        if (!player.Capture() || ShareChanged(*tokensBefore, player.Shot(), kTokenCounter, 1) < kNumberChanged)
            return false;
        const Screenshot changed = player.Shot();
        Player::Settle(1);
        return player.Capture() && ShareChanged(changed, player.Shot(), kTokenCounter, 1) < kStill;
    };
    // The item found last (either variant of its slot, both at one place) is held back until a whole pass
    // has found nothing else (all other cards done); each pass then starts once a completed card's
    // successor has come in, and, until that item is found, clicks only what shows, as the first does.
    const Layer* last = nullptr;
    for (const Layer& layer : scene.layers) {
        if (scene.lastFind && std::string(layer.name) == scene.lastFind)
            last = &layer;
    }
    EXPECT_TRUE(!scene.lastFind || last) << scene.name << " has no layer " << scene.lastFind;
    const auto isLast = [&](const Layer& layer) {
        return last && layer.place.x == last->place.x && layer.place.y == last->place.y;
    };
    bool lastFound = false;
    const auto showing = [&] {
        std::size_t count = 0;
        if (player.Capture()) {
            for (const Layer& layer : scene.layers)
                count += layer.role == Role::Find && !isLast(layer) && shownOn(player.Shot(), layer);
        }
        return count;
    };
    for (int pass = 0; pass < (last ? 6 : 4) && !won(); ++pass) {
        ASSERT_TRUE(CloseTutorialScrolls(player, game))
            << scene.name << ": a tutorial stays " << player.Failure(prefix + "-tutorial.png");
        std::size_t showingBefore = 0;
        if (last && !lastFound) {
            if (pass > 0)
                Player::Settle(3);
            showingBefore = showing();
        }
        const bool looking = pass == 0 || (last && !lastFound);
        // Both variants of a slot may stand at one place: one click there.
        std::optional<std::pair<float, float>> clicked;
        bool itemClicked = false;
        Role previous = Role::Find;
        for (const Layer& layer : scene.layers) {
            if (won())
                break;
            if (isLast(layer))
                continue;
            const std::pair<float, float> at { centreX(layer.place), centreY(layer.place) };
            const Role before = std::exchange(previous, layer.role);
            if (layer.role == Role::Find && before == Role::Collect)
                itemClicked = false;
            if (layer.role == Role::Find || layer.role == Role::Collect) {
                if (clicked == at)
                    continue;
                if (looking && (layer.role == Role::Find ? !shown(layer) : !itemClicked))
                    continue;
                if (layer.role == Role::Find)
                    itemClicked = true;
                clicked = at;
                player.Click(at.first, at.second);
                Player::Settle(layer.role == Role::Find ? scene.findPause : std::chrono::milliseconds(1000));
            } else if (layer.role == Role::Carry) {
                if (pass > 0 && looking && !shown(layer))
                    continue;
                if (pass == 0 && carried == 0 && offered && player.Capture())
                    tokensBefore = player.Shot();
                player.Click(at.first, at.second);
                Player::Settle(1);
                player.Click(centreX(item), centreY(item));
                Player::Settle(2);
                if (pass == 0 && ++carried == movables && tokensBefore) {
                    const bool counted = GameTest::WaitFor(tokenCounted, kShort);
                    EXPECT_TRUE(counted) << scene.name << ": the interactive item's token did not reach the token counter "
                                         << player.Failure(prefix + "-token.png");
                    if (counted && tokens)
                        ++*tokens;
                }
            }
        }
        if (last && !won() && !lastFound) {
            Player::Settle(std::chrono::milliseconds(1500)); // the last finds fade out
            if (showing() == showingBefore) {
                std::cout << scene.name << ": pass " << pass + 1 << " found nothing else, " << last->name << " found last\n";
                lastFound = true;
                player.Click(centreX(last->place), centreY(last->place));
                player.WaitForLog("Ispy:\t BS_Win", std::chrono::seconds(10), wins + 1);
            }
        }
    }
    ASSERT_TRUE(player.WaitForLog("Ispy:\t BS_Win", kShort, wins + 1))
        << scene.name << " not won " << player.Failure(prefix + "-win.png");
    if (!last)
        return;
    ASSERT_TRUE(lastFound) << scene.name << " was won before " << last->name << " was found "
                           << player.Failure(prefix + "-win.png");
    // The win holds the scene's input for a few seconds (the caption, then the park): a press then reaches
    // the board as a help click, which takes a token. The token comes out with the caption (the last find
    // brings it) and is taken at once.
    const Layer& token = scene.lastFindsToken;
    const bool tokenShown = GameTest::WaitFor([&] { return shown(token); }, std::chrono::seconds(3));
    ASSERT_TRUE(tokenShown) << scene.name << ": " << last->name << " brought out no " << token.name
                            << " with the win " << player.Failure(prefix + "-win-token.png");
    const std::size_t flights = player.CountLogged("Fly CollectCoin");
    player.Click(centreX(token.place), centreY(token.place));
    const bool flown = player.WaitForLog("Fly CollectCoin", std::chrono::seconds(10), flights + 1);
    const std::size_t ends = player.CountLogged("Ispy:\t\t WinLevel()");
    // A token left lying since an earlier find, pressed once the scene's end has saved the player and the
    // scene fades out to the park (the input still held): the hand waits on it for the scene to leave. Seen
    // to fly, it counts, and the save read on the park must hold it.
    if (const Layer& late = scene.tokenAfterTheSave; late.name) {
        ASSERT_TRUE(GameTest::WaitFor([&] { return shown(late); }, std::chrono::seconds(5))) << scene.name << ": " << late.name << " does not lie in the scene "
                                 << player.Failure(prefix + "-late-token.png");
        player.Point(centreX(late.place), centreY(late.place));
        const std::size_t leaves = player.CountLogged("To parkScreen from ISPY");
        const bool leaving = GameTest::WaitFor(
            [&] { return player.Logged("To parkScreen from ISPY", leaves + 1); }, kShort, std::chrono::milliseconds(10));
        ASSERT_TRUE(leaving) << scene.name << " did not leave for the park " << player.Failure(prefix + "-late-token.png");
        const std::size_t lateFlights = player.CountLogged("Fly CollectCoin");
        player.Click(centreX(late.place), centreY(late.place));
        if (player.WaitForLog("Fly CollectCoin", std::chrono::seconds(5), lateFlights + 1)) {
            std::cout << scene.name << ": " << late.name << " taken after the scene's end saved the player\n";
            if (tokens)
                ++*tokens;
        } else {
            std::cout << scene.name << ": " << late.name << " pressed after the scene had left\n";
        }
    }
    // In the log: the win, the token's flight, then the scene's end that saves and leaves for the park.
    player.WaitForLog("Ispy:\t\t WinLevel()", kShort, ends + 1);
    const std::string log = player.Log();
    const std::size_t win = log.rfind("Ispy:\t BS_Win");
    const std::size_t flight = log.find("Fly CollectCoin", win);
    const std::size_t end = log.find("Ispy:\t\t WinLevel()", win);
    std::cout << scene.name << ": " << token.name << " clicked after the win; the log from the win on:\n";
    std::istringstream lines(log.substr(win));
    for (std::string line; std::getline(lines, line);) {
        for (const char* mark : { "BS_Win", "SetPause", "Fly CollectCoin", "WinLevel", "To parkScreen" }) {
            if (line.find(mark) != std::string::npos) {
                std::cout << "  " << line << "\n";
                break;
            }
        }
    }
    EXPECT_TRUE(flown && flight < end) << scene.name << ": " << token.name
                                       << " clicked while the win held the scene did not fly before the scene ended "
                                       << player.Failure(prefix + "-win-token.png");
    if (flown && flight < end && tokens)
        ++*tokens;
}

} // namespace ProgramPlay
