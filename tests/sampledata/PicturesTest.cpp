// Every picture the programs name is in the sample data folder: a picture that cannot be loaded shows as
// nothing where it belongs, and the game only logs "Can't load picture".

#include "SampleFolder.h"
#include "SourceScan.h"
#include "core3/PictureFile.h"
#include "core3/Xml/SceneCache.h"
#include "tests/support/TestPaths.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using SampleDataTest::FindInFolders;
using SampleDataTest::Folder;
using SampleDataTest::GameCodeFolders;

// A picture name ending in an extension the game loads, in quotes.
const char* const kPictureLiteral = R"#("([A-Za-z_][A-Za-z0-9_ ./-]*\.(?:png|jpg|dds))")#";

// Whether the picture loads from the folder as a sheet loads it: the file itself, or its ".dds" block
// file, or its ".jpg".
bool PictureIn(const fs::path& folder, const std::string& name)
{
    const fs::path path = folder / name;
    for (const char* extension : { "", ".dds", ".jpg" }) {
        fs::path candidate = path;
        if (*extension)
            candidate.replace_extension(extension);
        if (fs::is_regular_file(candidate))
            return true;
    }
    return false;
}

// A source line without its comment (from the first "//" outside a string literal).
std::string WithoutComment(const std::string& line)
{
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && quoted)
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line[i] == '/' && line[i + 1] == '/')
            return line.substr(0, i);
    }
    return line;
}

// The picture paths the game's code writes whole (a folder and a file name in one literal, outside
// comments): the literals that form a name from pieces ("_.png", "Glow_{0}.png") are left out.
std::set<std::string> CodeLiterals()
{
    std::set<std::string> names;
    const std::regex literal(kPictureLiteral);
    for (const std::string& line :
        FindInFolders(std::regex("^(.*)$"), { ".png\"", ".jpg\"", ".dds\"" }, GameCodeFolders())) {
        const std::string code = WithoutComment(line);
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            const std::string name = (*it)[1].str();
            if (name.find('/') != std::string::npos)
                names.insert(name);
        }
    }
    return names;
}

// The rows of the image catalogue, each split into its tab-separated columns (comments and empty
// lines left out).
std::vector<std::vector<std::string>> CatalogueRows()
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(fs::path(MD3_SOURCE_DIR) / "anims" / "images" / "catalogue.tsv");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');)
            columns.push_back(column);
        if (!columns.empty())
            rows.push_back(std::move(columns));
    }
    return rows;
}

// The paths of the image catalogue, which the generated scenes draw: each entry's and, where the game
// program reads it from another file, that one too.
std::set<std::string> CataloguePaths()
{
    std::set<std::string> paths;
    for (const auto& columns : CatalogueRows()) {
        paths.insert(columns.front());
        if (columns.size() > 6 && columns[6] != "-")
            paths.insert(columns[6]);
    }
    return paths;
}

// The sizes the image catalogue gives each picture path (a path may be catalogued more than once), the
// game program's own file's among them.
std::map<std::string, std::vector<std::pair<unsigned, unsigned>>> CatalogueSizes()
{
    std::map<std::string, std::vector<std::pair<unsigned, unsigned>>> sizes;
    for (const auto& columns : CatalogueRows()) {
        if (columns.size() < 3)
            continue;
        const std::pair<unsigned, unsigned> size(unsigned(std::stoul(columns[1])), unsigned(std::stoul(columns[2])));
        sizes[columns[0]].push_back(size);
        if (columns.size() > 6 && columns[6] != "-")
            sizes[columns[6]].push_back(size);
    }
    return sizes;
}

// The width and height a PNG file's header gives; none for a file that is not a PNG.
std::optional<std::pair<unsigned, unsigned>> PngSize(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)
        || std::string(reinterpret_cast<const char*>(header) + 1, 3) != "PNG")
        return std::nullopt;
    const auto big = [&](int at) {
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8
            | unsigned(header[at + 3]);
    };
    return std::pair<unsigned, unsigned>(big(16), big(20));
}

} // namespace

TEST(SamplePicturesTest, EveryPictureTheCodeNamesIsInTheFolder)
{
    const std::set<std::string> literals = CodeLiterals();
    // The scan finds names in the code (the credits' slide show) and in the scene tables.
    EXPECT_TRUE(literals.contains("Images/Wallpapers/Bathysphere.jpg"));
    EXPECT_TRUE(literals.contains("images/black_hole.png"));
    for (const std::string& name : literals)
        EXPECT_TRUE(PictureIn(Folder(), name)) << "the code names " << name;
    const std::set<std::string> catalogue = CataloguePaths();
    EXPECT_GT(catalogue.size(), 1000u);
    for (const std::string& name : catalogue)
        EXPECT_TRUE(PictureIn(Folder(), name)) << "the image catalogue names " << name;
}

// A catalogued picture is the top left corner of its file that the catalogue's size covers: a file wider or
// higher than every entry of its path shows cut off (a price's coin drawn as its top rows only).
TEST(SamplePicturesTest, NoPictureIsLargerThanItsCatalogueEntries)
{
    const auto sizes = CatalogueSizes();
    EXPECT_GT(sizes.size(), 1000u);
    std::size_t read = 0;
    for (const auto& [name, entries] : sizes) {
        const std::optional<std::pair<unsigned, unsigned>> size = PngSize(Folder() / name);
        if (!size)
            continue;
        ++read;
        unsigned width = 0, height = 0;
        for (const auto& [w, h] : entries)
            width = std::max(width, w), height = std::max(height, h);
        EXPECT_TRUE(size->first <= width && size->second <= height)
            << name << " is " << size->first << " x " << size->second << ", its catalogue entries cover " << width
            << " x " << height;
    }
    EXPECT_GT(read, 1000u);
}

// The definition files outside the scene files name their pictures beside themselves (the frame
// animations' sheets, the splash list, the cross-promotion screen); the clutter scenes' file names them
// below "Scenes/" (the scene project's scenes are loaded with their pictures in the scene tests).
TEST(SamplePicturesTest, EveryPictureADataFileNamesIsBesideIt)
{
    const std::regex literal(kPictureLiteral);
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
        const fs::path relative = entry.path().lexically_relative(Folder());
        if (!entry.is_regular_file() || entry.path().extension() != ".xml"
            || relative.begin()->string() == "Scenes" || relative == fs::path("data/clutterItems.xml"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            ++named;
            EXPECT_TRUE(PictureIn(entry.path().parent_path(), (*it)[1].str()))
                << relative.string() << " names " << (*it)[1].str();
        }
    }
    EXPECT_GT(named, 0) << "the splash list, at least, names its pictures";

    // The clutter scenes' file, which no scene project lists, read as a clutter scene opens.
    const SampleDataTest::InDataFolder inFolder;
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    ASSERT_TRUE(cache.LoadSceneByName("ClutterScene1"));
    std::list<std::string> layers;
    cache.CollectSceneImages("ClutterScene1", layers);
    EXPECT_FALSE(layers.empty());
    for (const std::string& name : layers)
        EXPECT_TRUE(PictureIn(Folder(), name)) << "data/clutterItems.xml names " << name;
}

// The pictures a player must tell by their shape show it, not a placeholder (opaque all over, its file
// name in its corner): the arcade zone's map icon an arcade cabinet, the castle's crests and the crest
// panel's buttons shields. Each is opaque in its shape and clear outside it.
TEST(SamplePicturesTest, TheArcadeIconAndTheCrestsShowTheirShapes)
{
    struct Point {
        float x, y; // in fractions of the picture's size
        bool opaque;
        const char* what;
    };
    const std::vector<Point> cabinet = {
        { 0.50f, 0.30f, true, "the screen" },
        { 0.24f, 0.61f, true, "the joystick's ball" },
        { 0.50f, 0.75f, true, "the control panel" },
        { 0.02f, 0.02f, false, "the top-left corner" },
        { 0.04f, 0.50f, false, "beside the cabinet, left of the screen" },
        { 0.96f, 0.90f, false, "beside the base" },
    };
    const std::vector<Point> shield = {
        { 0.50f, 0.42f, true, "the charge" },
        { 0.25f, 0.25f, true, "the field" },
        { 0.50f, 0.90f, true, "above the point" },
        { 0.02f, 0.01f, false, "the top-left corner" },
        { 0.05f, 0.95f, false, "the lower-left corner, beside the point" },
        { 0.95f, 0.95f, false, "the lower-right corner, beside the point" },
    };
    std::vector<std::pair<std::string, const std::vector<Point>*>> pictures = {
        { "Images/UpgradeScreen/ArcadeZoneIconForMap.png", &cabinet } };
    for (const char* crest : { "Puzzler", "Achiener", "Adventurer", "Cartographer", "Tasker" })
        pictures.emplace_back(std::string("Images/Bonus/") + crest + "Sprite.png", &shield);
    for (int crest = 1; crest <= 5; ++crest)
        pictures.emplace_back("Images/UpgradeScreen/CastleCrests/CastleCrest" + std::to_string(crest) + ".png", &shield);
    for (const auto& [name, points] : pictures) {
        sf::Image picture;
        ASSERT_TRUE(Core::ReadPicture((Folder() / name).string(), picture)) << name;
        const sf::Vector2u size = picture.getSize();
        for (const Point& point : *points) {
            const sf::Color colour = picture.getPixel(unsigned(point.x * float(size.x)), unsigned(point.y * float(size.y)));
            EXPECT_EQ(colour.a > 200, point.opaque) << name << ", " << point.what << ": alpha " << int(colour.a);
        }
    }
}

// The veil that the scenes stretch over the whole screen and tint (the outro's, the scene's fader) is one
// plain white: tinted, it shows its colour and nothing of a placeholder's shapes or name.
TEST(SamplePicturesTest, TheVeilIsPlainWhite)
{
    sf::Image veil;
    ASSERT_TRUE(Core::ReadPicture((Folder() / "Images/ui/Empty.png").string(), veil));
    std::size_t other = 0;
    for (unsigned y = 0; y < veil.getSize().y; ++y)
        for (unsigned x = 0; x < veil.getSize().x; ++x)
            other += veil.getPixel(x, y) != sf::Color::White;
    EXPECT_EQ(other, 0u) << "of " << veil.getSize().x * veil.getSize().y << " pixels are not opaque white";
}

namespace {

sf::Image Picture(const std::string& name)
{
    sf::Image picture;
    EXPECT_TRUE(Core::ReadPicture((Folder() / name).string(), picture)) << name;
    return picture;
}

sf::Color Middle(const sf::Image& picture)
{
    return picture.getSize().x ? picture.getPixel(picture.getSize().x / 2, picture.getSize().y / 2) : sf::Color();
}

// How far apart the hues of two colours lie, whatever their brightness: the distance of their shares of
// red, green and blue.
double HueDistance(sf::Color a, sf::Color b)
{
    const double sa = std::max(1, int(a.r) + int(a.g) + int(a.b)), sb = std::max(1, int(b.r) + int(b.g) + int(b.b));
    return std::abs(a.r / sa - b.r / sb) + std::abs(a.g / sa - b.g / sb) + std::abs(a.b / sa - b.b / sb);
}

} // namespace

// Every coin a player is given or shown is the money counter's coin, whole: the same gold in its middle
// (a clutter scene's coin a darker gold, where the won scene's caption may cross it), and round, its
// opaque part as wide and as high as the picture's smaller side (a coin squeezed into a picture's lowest
// rows shows as a sliver wherever the picture is drawn).
TEST(SamplePicturesTest, EveryCoinIsTheCountersCoinWhole)
{
    const sf::Image counter = Picture("Images/ISpyScreen/GoldCoinIcon.png");
    const sf::Color gold = Middle(counter);
    for (const char* name :
        { "Images/ui/Coin.png", "Images/ui/BigCoin.png", "Images/Tutorial/BigCoin.png", "Images/Tutorial/Coin_1.png",
            "Images/ISpyScreen/BigCoinIcon.png", "Images/UpgradeScreen/DecorCoin.png",
            "Scenes/FerrisWheel/gold_apple_a1.png", "Scenes/Clutter/gold_clutter_1.png" }) {
        const sf::Image coin = Picture(name);
        const sf::Vector2u size = coin.getSize();
        if (std::string(name).rfind("Scenes/Clutter/", 0) == 0)
            EXPECT_LT(HueDistance(Middle(coin), gold), 0.02) << name << ": its middle is not the counter coin's gold";
        else
            EXPECT_EQ(Middle(coin), gold) << name << ": its middle is not the counter coin's gold";
        unsigned left = size.x, right = 0, top = size.y, bottom = 0;
        for (unsigned y = 0; y < size.y; ++y)
            for (unsigned x = 0; x < size.x; ++x)
                if (coin.getPixel(x, y).a > 200) {
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        const unsigned side = std::min(size.x, size.y);
        EXPECT_TRUE(right > left && right - left >= side * 8 / 10 && bottom - top >= side * 8 / 10)
            << name << ": the coin is " << (right > left ? right - left : 0) << " x "
            << (bottom > top ? bottom - top : 0) << " in a picture of " << size.x << " x " << size.y;
    }
}

// Box Stacking: a box's look under the pointer (and as it bursts) is its own kind's hue, closer to it than
// to any other kind's; the crane's hands, drawn over the boxes they carry with their middle on the
// first box's, are clear over that box (80 x 80) and show the crane above it.
TEST(SamplePicturesTest, BoxStackingBoxesKeepTheirKindUnderThePointerAndInTheCrane)
{
    const std::string boxes = "Images/Minigames/BoxStacking/Boxes/StackingBox";
    std::vector<sf::Color> kinds;
    for (int kind = 0; kind < 5; ++kind)
        kinds.push_back(Middle(Picture(boxes + std::to_string(kind) + ".png")));
    for (int kind = 0; kind < 5; ++kind) {
        const sf::Color over = Middle(Picture(boxes + std::to_string(kind) + "over.png"));
        for (int other = 0; other < 5; ++other) {
            if (other != kind) {
                EXPECT_LT(HueDistance(over, kinds[std::size_t(kind)]), HueDistance(over, kinds[std::size_t(other)]))
                    << "box " << kind << " under the pointer looks like box " << other;
            }
        }
    }
    struct Hand {
        const char* name;
        int middleX, middleY; // the picture's middle in the hand
    };
    for (const Hand& hand : { Hand { "Crane1.png", 0, -430 }, Hand { "Crane0.png", 0, -418 } }) {
        const std::string name = std::string("Images/Minigames/BoxStacking/") + hand.name;
        const sf::Image picture = Picture(name);
        const int w = int(picture.getSize().x), h = int(picture.getSize().y);
        std::size_t overTheBox = 0, above = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int handX = x - w / 2 + hand.middleX, handY = y - h / 2 + hand.middleY;
                const bool opaque = picture.getPixel(unsigned(x), unsigned(y)).a > 0;
                if (std::abs(handX) < 40 && std::abs(handY) < 40)
                    overTheBox += opaque;
                else if (handY < -40)
                    above += opaque;
            }
        EXPECT_EQ(overTheBox, 0u) << name << ": pixels drawn over the box the hand carries";
        EXPECT_GT(above, 0u) << name << ": nothing of the crane above the box";
    }
}
