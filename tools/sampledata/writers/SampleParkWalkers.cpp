#include "tools/sampledata/writers/SampleParkWalkers.h"

#include "app/GameDatabase.h"
#include "platform/theora/TheoraWriter.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace SampleData {

namespace {

AD::WaypointData Point(std::string name, int x, int y, std::vector<std::string> neighbours,
    std::vector<AD::WaypointAttribute> properties = {})
{
    AD::WaypointData p;
    p.name = std::move(name);
    p.timing.first = x;
    p.timing.second = y;
    p.names = std::move(neighbours);
    p.attributes = std::move(properties);
    return p;
}

AD::WaypointLinkData Link(std::string flags, std::string a, std::string b)
{
    AD::WaypointLinkData link;
    link.first = std::move(flags);
    link.second = std::move(a);
    link.third = std::move(b);
    return link;
}

// Points are relative to the map centre (2520, 1575) of the 5040 x 3150 sample map.
AD::WaypointGraphData WalkerGraph()
{
    AD::WaypointGraphData g;
    g.name = "Walker";
    g.waypoints = {
        // A new player meets him beside the first obstacle ("Obstacle_01" of the map, centred at 2000, 905,
        // where the opening pan leaves the camera), far enough to the right that his speech bubble (382 x
        // 226 above him) leaves the obstacle and its pop-up (up and left of it) in sight.
        Point("StartTheoTutorialPoint", 2320, 925, { "J1", "Obstacle_1" }),
        Point("J1", 0, 160,
            { "StartTheoTutorialPoint", "Library", "Gate", "Fountain", "Point_148", "Obstacle_1",
                "Obstacle_3", "Obstacle_11" }),
        Point("Library", -140, -60, { "J1" }, { { "DialogCamera", "6" } }),
        Point("Gate", 120, 420, { "J1" }, { { "DialogCamera", "5" } }),
        Point("Fountain", -560, 250, { "J1" }),
        Point("Point_148", 320, 120, { "J1", "Point_162", "Point_247" }, { { "GotoDeadEnd", "Point_162" } }),
        Point("Point_162", 380, -80, { "Point_148" }),
        Point("Point_247", 520, 300, { "Point_148" }),
        // Where he stands to clear the first obstacle, beside it for the same reason: his remarks while he
        // works come up while the player reads the obstacle's pop-up.
        Point("Obstacle_1", 2300, 990, { "J1", "StartTheoTutorialPoint" }, { { "Obstacle", "O1" } }),
        // Where he clears the next obstacle ("Obstacle_03", centred at 1340, 875), on its right.
        Point("Obstacle_3", 1520, 930, { "J1" }, { { "Obstacle", "O3" } }),
        // Where he clears the tour train's obstacle ("Obstacle_011", centred at 200, 305), on its right,
        // his speech bubble clear of the obstacle's pop-up.
        Point("Obstacle_11", 480, 345, { "J1" }, { { "Obstacle", "O11" } }),
    };
    g.links = { Link("LockAngle", "J1", "StartTheoTutorialPoint") };
    return g;
}

// A loop of stretches joined by "NextPoint" and by the trips that follow a two-point trip, round past the
// depot: east along the top, down the east side (where the train may be called back to the depot), west
// along the bottom, and in by "SlowPoint" and "Depo" (where a train sent there stops) to "Point_0".
AD::WaypointGraphData TrainGraph()
{
    AD::WaypointGraphData g;
    g.name = "RailRoad";
    g.waypoints = {
        Point("Point_0", -800, 380, { "Point_1", "SlowPoint" }),
        Point("Point_1", -200, 380, { "Point_2" }, { { "NextPoint", "Point_2" } }),
        Point("Point_2", -200, 380, { "Point_3" }),
        Point("Point_3", 600, 380, {}, { { "NextPoint", "Point_4" } }),
        Point("Point_4", 600, 380, { "Point_7" }, { { "CouldRespawnTrain", "Yes" } }),
        Point("Point_7", 600, 560, { "Point_5" }),
        Point("Point_5", -800, 560, { "SlowPoint" }, { { "CouldRespawnTrain", "No" } }),
        Point("SlowPoint", -900, 470, { "Depo" }),
        Point("Depo", -1000, 470, { "Point_0" }),
    };
    return g;
}

AD::WaypointGraphData PreviewGraph()
{
    AD::WaypointGraphData g;
    g.name = "Preview";
    g.waypoints = {
        Point("A", -100, 0, { "B" }),
        Point("B", 100, 0, { "C", "A" }),
        Point("C", 0, 100, { "A" }),
    };
    return g;
}

constexpr int kClipWidth = 48;
constexpr int kClipHeight = 64; // the picture; the frame is twice as tall, the alpha below it
constexpr int kClipFrames = 8;

// A figure of the clip's colour that leans with the frame: colour above, its mask (white) below.
std::vector<unsigned char> ClipFrame(TheoraWriter::Rgb colour, int camera, int frame)
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kClipWidth) * kClipHeight * 2 * 3, 0);
    const float lean = std::sin(static_cast<float>(frame) / kClipFrames * 6.2831853f) * 4.0f;
    const float facing = static_cast<float>(camera - 1) * 0.785398f;
    for (int y = 0; y < kClipHeight; ++y) {
        for (int x = 0; x < kClipWidth; ++x) {
            const float cx = kClipWidth / 2.0f + lean * (1.0f - static_cast<float>(y) / kClipHeight);
            const float dx = (x - cx) / 14.0f;
            const float dy = (y - kClipHeight / 2.0f) / 28.0f;
            const bool body = dx * dx + dy * dy <= 1.0f;
            // A nose that shows where he faces.
            const float nx = cx + std::sin(facing) * 10.0f;
            const float ny = kClipHeight / 2.0f - 14.0f - std::cos(facing) * 6.0f;
            const bool nose = (x - nx) * (x - nx) + (y - ny) * (y - ny) <= 9.0f;
            if (!body && !nose)
                continue;
            unsigned char* top = &rgb[(static_cast<std::size_t>(y) * kClipWidth + x) * 3];
            const TheoraWriter::Rgb c = nose ? TheoraWriter::Rgb { 250, 230, 200 } : colour;
            top[0] = c.r, top[1] = c.g, top[2] = c.b;
            unsigned char* mask = &rgb[(static_cast<std::size_t>(y + kClipHeight) * kClipWidth + x) * 3];
            mask[0] = mask[1] = mask[2] = 255;
        }
    }
    return rgb;
}

} // namespace

const std::vector<std::string>& WalkerClipNames()
{
    static const std::vector<std::string> names
        = { "run/run", "run/stop", "basic", "fidgeting_low", "fist_pump", "laughing", "talk" };
    return names;
}

std::string WalkerClipFile(int camera, const std::string& clip)
{
    // The game's pattern: one part "cam{0}/{1}/{1}.ogg", two parts "cam{0}/{1}/{2}/{2}.ogg".
    const std::string base = "Images/Videos/Theodore/cam" + std::to_string(camera) + "/";
    const std::size_t slash = clip.find('/');
    if (slash == std::string::npos)
        return base + clip + "/" + clip + ".ogg";
    const std::string second = clip.substr(slash + 1);
    return base + clip.substr(0, slash) + "/" + second + "/" + second + ".ogg";
}

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

void AddSampleWaypointGraphs(GameDatabase& db)
{
    db.waypointGraphs.push_back(WalkerGraph());
    db.waypointGraphs.push_back(TrainGraph());
    db.waypointGraphs.push_back(PreviewGraph());
}

bool WriteSampleWalkerClips(const std::filesystem::path& folder)
{
    // A colour per clip: each clip looks different on the map.
    const TheoraWriter::Rgb colours[] = { { 60, 120, 220 }, { 60, 160, 200 }, { 90, 90, 200 }, { 200, 140, 60 },
        { 220, 80, 80 }, { 230, 200, 60 }, { 80, 190, 110 } };
    TheoraWriter::Settings settings;
    settings.width = kClipWidth;
    settings.height = kClipHeight * 2;
    settings.framesPerSecond = 10;
    settings.quality = 40;
    for (int camera = 1; camera <= 8; ++camera) {
        for (std::size_t i = 0; i < WalkerClipNames().size(); ++i) {
            std::vector<std::vector<unsigned char>> frames;
            for (int f = 0; f < kClipFrames; ++f)
                frames.push_back(ClipFrame(colours[i % std::size(colours)], camera, f));
            const std::vector<unsigned char> video = TheoraWriter::Encode(settings, frames);
            if (video.empty() || !WriteFile(folder / WalkerClipFile(camera, WalkerClipNames()[i]), video))
                return false;
        }
    }
    return true;
}

} // namespace SampleData
