// The scene files, the splash list and the particle effects of the sample data folder, read by the
// engine's own readers from inside the folder, as the programs read them.

#include "SampleFolder.h"
#include "app/GameDatabase.h"
#include "app/ParkRecords.h"
#include "app/Profile.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/FrameAnimationFiles.h"
#include "core3/PictureFile.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/Xml/SceneCache.h"
#include "platform/magic/MP_Manager.h"
#include "platform/ticpp/ticpp.h"
#include "story/quests/QuestsData.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace SampleDataTest;
using Core::Xml::CSceneCache;

namespace {

// (SceneName, XMLFileName) of every scene of the scene project, as the loading screen reads them.
std::vector<std::pair<std::string, std::string>> ProjectScenes()
{
    std::vector<std::pair<std::string, std::string>> scenes;
    ticpp::Document document("Scenes/Mdp3Project.xml");
    document.LoadFile();
    ticpp::Element* first = document.FirstChildElement("RootDocument")
                                ->FirstChildElement("Scenes")
                                ->FirstChildElement("GameScene");
    for (ticpp::Element* scene = first; scene; scene = scene->NextSiblingElement(false))
        scenes.emplace_back(scene->GetAttribute("SceneName"), scene->GetAttribute("XMLFileName"));
    return scenes;
}

void ExpectPicturesExist(const std::string& sceneName)
{
    std::list<std::string> images;
    CSceneCache::Instance().CollectSceneImages(sceneName, images);
    EXPECT_FALSE(images.empty()) << sceneName;
    for (const std::string& image : images) {
        sf::Image picture;
        EXPECT_TRUE(Core::ReadPicture(image, picture)) << image;
    }
}

class SampleScenesTest : public ::testing::Test {
protected:
    InDataFolder inFolder;
};

} // namespace

TEST_F(SampleScenesTest, ProjectScenesAndMapParseIntoTheSceneCacheWithEveryPicture)
{
    const std::vector<std::pair<std::string, std::string>> scenes = ProjectScenes();
    ASSERT_FALSE(scenes.empty());
    CSceneCache& cache = CSceneCache::Instance();
    LogCapture log;
    for (const auto& [name, file] : scenes) {
        EXPECT_TRUE(cache.LoadScene(name, "Scenes/" + file, Core::Xml::SceneKindHiddenObject)) << name;
        EXPECT_EQ(file, name + "/" + name + "_1.xml"); // where the scene loading screen looks too
        ExpectPicturesExist(name);
    }
    ASSERT_TRUE(cache.LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap));
    EXPECT_EQ(log.Text(), "");
    ExpectPicturesExist("Map");

    // The map's layers span the park's 5040 x 3150 pixels, and each hidden-object scene has cards for
    // its items.
    float right = 0.0f;
    float bottom = 0.0f;
    for (const Core::Xml::CLayerData& layer : cache.FindScene("Map").layers) {
        right = std::max(right, layer.posX + layer.layerwidth);
        bottom = std::max(bottom, layer.posY + layer.layerheight);
    }
    EXPECT_EQ(right, 5040.0f);
    EXPECT_EQ(bottom, 3150.0f);
    for (const auto& scene : scenes) {
        const Core::Xml::CSceneDescription& description = cache.FindScene(scene.first);
        EXPECT_FALSE(description.cards.empty());
        for (const Core::Xml::CSceneCard& card : description.cards)
            EXPECT_FALSE(card.GetKey().empty());
    }
}

TEST_F(SampleScenesTest, HiddenObjectPicturesCarryTheirBorder)
{
    ASSERT_TRUE(CSceneCache::Instance().LoadSceneByName("PuppetTheatre"));
    for (const Core::Xml::CLayerData& layer : CSceneCache::Instance().FindScene("PuppetTheatre").layers) {
        sf::Image picture;
        ASSERT_TRUE(Core::ReadPicture(layer.folder + layer.pieces.front().name, picture));
        EXPECT_EQ(picture.getSize().x, unsigned(layer.layerwidth) + 8) << layer.name;
        EXPECT_EQ(picture.getSize().y, unsigned(layer.layerheight) + 8) << layer.name;
    }
}

// A silhouette card shows its item's picture in black: the outlines of the silhouette items of a scene
// (their pictures' opaque points, on a grid laid over each picture) differ from kind to kind, so that a
// player tells by the outline which item the card asks for.
TEST_F(SampleScenesTest, EachSilhouetteItemOfASceneHasAnOutlineOfItsOwn)
{
    constexpr unsigned kGrid = 24;
    for (const char* scene : { "PuppetTheatre", "FerrisWheel", "ConcessionStand", "SuvenirShop", "Carousel", "TicketBooth" }) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(CSceneCache::Instance().LoadSceneByName(scene));
        std::map<std::string, std::vector<bool>> outlines; // by kind
        for (const Core::Xml::CLayerData& layer : CSceneCache::Instance().FindScene(scene).layers) {
            std::vector<std::string> parts(1);
            for (const char c : layer.name) {
                if (c == '_')
                    parts.emplace_back();
                else
                    parts.back() += c;
            }
            if (parts.size() < 4 || parts[0] != "i" || parts[3].find('s') == std::string::npos)
                continue;
            sf::Image picture;
            ASSERT_TRUE(Core::ReadPicture(layer.folder + layer.pieces.front().name, picture)) << layer.name;
            std::vector<bool> outline;
            for (unsigned gy = 0; gy < kGrid; ++gy)
                for (unsigned gx = 0; gx < kGrid; ++gx)
                    outline.push_back(picture.getPixel((2 * gx + 1) * picture.getSize().x / (2 * kGrid),
                                          (2 * gy + 1) * picture.getSize().y / (2 * kGrid)).a > 0);
            outlines.emplace(parts[1], outline);
        }
        EXPECT_GE(outlines.size(), 2u);
        for (auto a = outlines.begin(); a != outlines.end(); ++a) {
            for (auto b = std::next(a); b != outlines.end(); ++b) {
                std::size_t differ = 0;
                for (std::size_t i = 0; i < a->second.size(); ++i)
                    differ += a->second[i] != b->second[i];
                EXPECT_GT(differ, a->second.size() / 12) << a->first << " and " << b->first << " look alike";
            }
        }
    }
}

// The shopper cards' boards are the colours the help names them by (riddles green, silhouettes pink, broken
// items blue), and the back of the cards' tool tip, which the tip turns to the side where it has room, is
// alike in both directions (a name on it would read backwards).
TEST_F(SampleScenesTest, TheCardBoardsShowTheirColoursAndTheirTipsBackReadsBothWays)
{
    struct Board {
        const char* picture;
        int channel; // 0 red, 1 green, 2 blue: the strongest
    };
    for (const Board& board : { Board { "Images/ISpyScreen/ItemBoardBigGreen.png", 1 },
             Board { "Images/ISpyScreen/ItemBoardBigBlue.png", 2 }, Board { "Images/ISpyScreen/ItemBoardBigPink.png", 0 } }) {
        sf::Image picture;
        ASSERT_TRUE(Core::ReadPicture(board.picture, picture)) << board.picture;
        const sf::Color c = picture.getPixel(picture.getSize().x / 2, picture.getSize().y - 12);
        const int channels[3] = { c.r, c.g, c.b };
        for (int other = 0; other < 3; ++other) {
            if (other != board.channel) {
                EXPECT_GT(channels[board.channel], channels[other] + 15) << board.picture;
            }
        }
        if (board.channel == 0) {
            EXPECT_GT(c.b, c.g + 15) << board.picture << ": pink, not red";
        }
    }
    sf::Image back;
    ASSERT_TRUE(Core::ReadPicture("Images/ui/PopUpWindow.png", back));
    std::size_t differ = 0;
    for (unsigned y = 0; y < back.getSize().y; ++y)
        for (unsigned x = 0; x < back.getSize().x / 2; ++x)
            differ += back.getPixel(x, y) != back.getPixel(back.getSize().x - 1 - x, y);
    EXPECT_EQ(differ, 0u) << "a name on the tool tip's back";
}

// The quest list beside a scene stands over the shopper cards' entry place (the list's frame 242 x 224
// centred at 1340, 938 on the design screen, a big card 190 x 150 entering centred at 1302, 965): the
// frame, drawn under the list's rows, hides the card from its top edge (62 below the frame's) down; above
// that its middle stays clear for the help page's text under it.
TEST_F(SampleScenesTest, TheQuestListsFrameHidesACardEnteringBeneathIt)
{
    sf::Image frame;
    ASSERT_TRUE(Core::ReadPicture("Images/ISpyScreen/QuestBoardTop.png", frame));
    ASSERT_EQ(frame.getSize(), sf::Vector2u(242, 224));
    // The card's place in the frame's picture; its left edge lies a little left of the frame.
    const int cardTop = 965 - 75 - (938 - 112), cardLeft = 1302 - 95 - (1340 - 121);
    int covered = 0;
    for (int y = cardTop; y < int(frame.getSize().y); ++y)
        for (int x = std::max(cardLeft, 0); x < std::min(cardLeft + 190, int(frame.getSize().x)); ++x, ++covered)
            ASSERT_EQ(frame.getPixel(unsigned(x), unsigned(y)).a, 255) << x << ", " << y;
    EXPECT_GT(covered, 150 * 150);
    EXPECT_EQ(frame.getPixel(121, 50).a, 0) << "the help page's text under the frame";
}

// Virodaraz's card faces (Cards shows them too) as a player tells them apart where other cards cover all
// but their top strip: the suit by the colour, the same for a suit's thirteen cards and far from the other
// suits', and by its pale pip, a shape of its own; the rank by the dark writing beside it, which differs
// from each other rank's.
TEST_F(SampleScenesTest, VirodarazCardsShowTheirSuitAndRankInTheirTopStrip)
{
    const unsigned stripRows = 64, stripColumns = 70; // what a covering card 70 lower leaves of the corner
    const auto strip = [&](const sf::Image& picture, bool pale) {
        std::vector<bool> mask;
        for (unsigned y = 0; y < stripRows; ++y)
            for (unsigned x = 0; x < stripColumns; ++x) {
                const sf::Color c = picture.getPixel(x, y);
                mask.push_back(pale ? (c.r > 225 && c.g > 225 && c.b > 225) : (c.r + c.g + c.b < 100));
            }
        return mask;
    };
    std::vector<sf::Color> suits;
    std::vector<std::vector<std::vector<bool>>> ranks(4), pips(4);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank <= 12; ++rank) {
            const std::string name = "Images/Minigames/Virodaraz/VirodarazCards/PCard" + std::to_string(rank) + "_"
                + std::to_string(suit) + ".png";
            sf::Image picture;
            ASSERT_TRUE(Core::ReadPicture(name, picture)) << name;
            const sf::Color ground = picture.getPixel(3, 34);
            if (rank == 0)
                suits.push_back(ground);
            EXPECT_EQ(ground.toInteger(), suits.back().toInteger()) << name;
            ranks[suit].push_back(strip(picture, false));
            pips[suit].push_back(strip(picture, true));
            EXPECT_GT(std::count(pips[suit].back().begin(), pips[suit].back().end(), true), 100) << name << ": no pip";
        }
    for (int suit = 0; suit < 4; ++suit)
        for (int a = 0; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b)
                EXPECT_NE(ranks[suit][a], ranks[suit][b]) << "ranks " << a << " and " << b << " of suit " << suit;
    for (std::size_t a = 0; a < suits.size(); ++a)
        for (std::size_t b = a + 1; b < suits.size(); ++b) {
            EXPECT_GT(std::abs(suits[a].r - suits[b].r) + std::abs(suits[a].g - suits[b].g) + std::abs(suits[a].b - suits[b].b), 150)
                << "suits " << a << " and " << b;
            EXPECT_NE(pips[a][0], pips[b][0]) << "the pips of suits " << a << " and " << b;
        }
}

// Lock's pins tell their kind as its chips do, by colour: each pin's ground is its chip's.
TEST_F(SampleScenesTest, LockPinsAreTheColourOfTheirChips)
{
    for (int kind = 0; kind < 4; ++kind) {
        const std::string chipName = "Images/Minigames/Lock/Match3Chips/LockChip" + std::to_string(kind) + ".png";
        const std::string pinName = "Images/Minigames/Lock/Match3ChipsBotoom/LockChip" + std::to_string(kind) + "Bottom.png";
        sf::Image chip, pin;
        ASSERT_TRUE(Core::ReadPicture(chipName, chip)) << chipName;
        ASSERT_TRUE(Core::ReadPicture(pinName, pin)) << pinName;
        // inside the border, beside the middle shape, below the name
        const sf::Color chipGround = chip.getPixel(4, chip.getSize().y / 2);
        const sf::Color pinGround = pin.getPixel(4, pin.getSize().y / 2);
        EXPECT_EQ(pinGround.toInteger(), chipGround.toInteger()) << pinName;
    }
}

// The clutter scenes' shared items file: every picture there, enough item types for a visit of sixteen
// pairs, and coins, tokens and gems among them.
TEST_F(SampleScenesTest, TheClutterItemsOfferSixteenPairsAndRewards)
{
    LogCapture log;
    ASSERT_TRUE(CSceneCache::Instance().LoadSceneByName("ClutterScene1"));
    EXPECT_EQ(log.Text(), "");
    ExpectPicturesExist("ClutterScene1");
    std::set<std::string> types;
    std::set<std::string> rewards;
    for (const auto& data : CSceneCache::Instance().FindScene("ClutterScene1").additionalData) {
        if (data->HasAttribute("GameObject") && data->HasAttribute("Interactive"))
            types.insert(data->name.substr(0, data->name.rfind('_')));
        for (const char* tag : { "GoldObject", "PuzzleObject", "GemObject" })
            if (data->HasAttribute(tag))
                rewards.insert(tag);
    }
    EXPECT_GE(types.size(), 16u);
    EXPECT_EQ(rewards.size(), 3u);
}

// The hidden-object scenes' frame animations read whole and play their sequences: the rainbow fish, and
// the gear that turns beside the pointer over an interactive item (its frames differ, or it would not
// turn).
TEST_F(SampleScenesTest, TheRainbowFishSwimsAndTheGearTurns)
{
    struct Case {
        const char* file;
        const char* sequence;
        std::size_t frames;
    };
    for (const Case& c : { Case { "Images/FramedAnimations/RainbowFish/RainbowFish.xml", "RainbowFish", 4 },
             Case { "images/FramedAnimations/CursorGear/Gears.xml", "Rotate", 6 } }) {
        LogCapture log;
        FramedAnimationInfo info;
        std::string error;
        ASSERT_TRUE(ReadFramedAnimationInfo(c.file, info, error)) << c.file << ": " << error;
        EXPECT_EQ(log.Text(), "");
        ASSERT_TRUE(info.sequences.contains(c.sequence)) << c.file;
        const std::vector<std::string>& frames = info.sequences.at(c.sequence).frames;
        ASSERT_EQ(frames.size(), c.frames) << c.file;
        EXPECT_EQ(info.frames.size(), c.frames) << c.file;
        sf::Image sheet;
        ASSERT_TRUE(Core::ReadPicture(info.sheetPath, sheet)) << info.sheetPath;
        const auto pixels = [&](const std::string& frame) {
            const auto& rect = info.frames.at(frame);
            std::vector<sf::Uint32> all;
            for (uint32_t y = rect.top; y < rect.bottom; ++y)
                for (uint32_t x = rect.left; x < rect.right; ++x)
                    all.push_back(sheet.getPixel(x, y).toInteger());
            return all;
        };
        EXPECT_NE(pixels(frames.front()), pixels(frames.back())) << c.file << ": its frames are all alike";
    }
}

TEST_F(SampleScenesTest, SplashListNamesFullScreenPictures)
{
    ticpp::Document document("./images/splashes/splashdata.xml");
    document.LoadFile();
    int count = 0;
    ticpp::Iterator<ticpp::Element> entry;
    for (entry = entry.begin(document.FirstChildElement()); entry != entry.end(); entry++) {
        int seconds = 0;
        int skip = -1;
        int showText = -1;
        entry->GetAttribute("timeToShow", &seconds);
        entry->GetAttribute("skip", &skip);
        entry->GetAttribute("showText", &showText);
        EXPECT_GT(seconds, 0);
        EXPECT_TRUE(skip == 0 || skip == 1); // the flags are written "0" or "1"
        EXPECT_TRUE(showText == 0 || showText == 1);
        sf::Image picture;
        ASSERT_TRUE(Core::ReadPicture("./images/splashes/" + entry->GetAttribute("filename"), picture));
        EXPECT_EQ(picture.getSize(), sf::Vector2u(1680, 1050));
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(SampleScenesTest, ParticleListGivesTheSampleEffect)
{
    LogCapture log;
    const std::vector<std::string> files = LoadParticleList("effects/particles.xml");
    EXPECT_EQ(log.Text(), "");
    ASSERT_EQ(files.size(), 1u);
    MP_Manager manager;
    EXPECT_NE(manager.LoadEmittersFromFile(files[0].c_str()), 0);
    EXPECT_NE(manager.GetEmitterByName("Sparkle"), nullptr);
    manager.Destroy();

    sf::Image icon;
    ASSERT_TRUE(Core::ReadPicture("effects/Icon.png", icon));
    EXPECT_EQ(icon.getSize(), sf::Vector2u(64, 64));
}

// Every particle scene of the park finds the effect its emitter asks for by the class name.
TEST_F(SampleScenesTest, TheParkEffectsLoadUnderTheirClassNames)
{
    MP_Manager manager;
    for (const char* name : { "Map_bulbulator", "Map_bulbulator_low_speed", "Map_market_water_bulbs",
             "Map_train_bulbulator", "Map_water_bulbs_4", "Snow", "Snow_Blue", "Snow_Pink",
             "SeaPony_FeedPopup", "SeaPonie_pink_bugs", "SeaPonie_green_bugs" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(manager.LoadEmittersFromFile(("effects/" + std::string(name) + ".ptc").c_str()), 0);
        EXPECT_NE(manager.GetEmitterByName(name), nullptr);
    }
    manager.Destroy();
}

TEST_F(SampleScenesTest, TheMapHasEveryKindOfLayerAndEveryParkSceneItsFile)
{
    CSceneCache& cache = CSceneCache::Instance();
    LogCapture log;
    ASSERT_TRUE(cache.LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap));
    const Core::Xml::CSceneDescription& map = cache.FindScene("Map");
    bool place = false, severalPieces = false;
    for (const Core::Xml::CLayerData& layer : map.layers) {
        place = place || (layer.name.rfind("place_", 0) == 0 && layer.pieces.empty());
        severalPieces = severalPieces || layer.pieces.size() > 1;
    }
    EXPECT_TRUE(place) << "a place without picture";
    EXPECT_TRUE(severalPieces) << "a layer cut into pieces";
    bool clickable = false;
    for (const auto& data : map.additionalData)
        clickable = clickable || data->HasAttribute("ClickableObject");
    EXPECT_TRUE(clickable) << "an object that reacts to the pointer";

    // Every scene the park lists can be read, so each entrance leads somewhere.
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations("data/SceneData.xml", profile));
    for (const auto& [name, scene] : profile.sceneTable) {
        const std::string narrow(name.begin(), name.end());
        EXPECT_TRUE(cache.LoadSceneByName(narrow)) << narrow;
    }
    EXPECT_EQ(log.Text(), "");
}

namespace {

std::vector<std::string> NameParts(const std::string& name)
{
    std::vector<std::string> parts(1);
    for (const char c : name) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The roles a card whose first item is name can take (0 word, 1 silhouette, 2 riddle, 3 group, 4 pieces),
// as the shopper cards read a name.
std::set<int> CardRoles(const std::string& name, const std::string& riddle)
{
    std::set<int> roles { 0 };
    const std::vector<std::string> parts = NameParts(name);
    if (parts.size() > 3) {
        if (Contains(parts[3], "r") && Contains(parts[1], riddle))
            roles.insert(2);
        if (Contains(parts[3], "s")) {
            roles.insert(1);
        } else if (Contains(parts[3], "ii")) {
            roles.erase(0);
            roles.insert(3);
        }
    } else if (parts.size() == 3) {
        if (Contains(parts[0], "im") || Contains(parts[0], "it")) {
            roles.erase(0);
            roles.insert(3);
        } else if (Contains(parts[0], "ib")) {
            roles.erase(0);
            roles.insert(4);
        }
    }
    return roles;
}

bool WordCandidate(const std::string& name) { return name.rfind("i_", 0) == 0 && !Contains(name, "_ii"); }

bool SilhouetteCandidate(const std::string& name)
{
    const std::vector<std::string> parts = NameParts(name);
    return WordCandidate(name) && parts.size() > 3 && Contains(parts[3], "s");
}

} // namespace

// The quest panel names a quest's item ("Vase"), and any object of a scene whose name's second part is
// the quest's item id counts for it: in every scene of the scene list, each such item (an object the
// placement groups or the clutter scene let the player find) is drawn with its name written whole over
// it, as every word's picture is, so that the player can tell which of the scene's things the quest
// wants. The name is the picture's file name in capitals, in the placeholder font (3 x 5 pixel glyphs
// one pixel apart, at size 1 or 2): the picture's ink spans exactly as wide and as high as the name, and
// each letter's place holds ink. A silhouette's outline cuts its name off (a vase drawn as a bare
// triangle showed 12 pixels of it).
TEST_F(SampleScenesTest, EveryItemAQuestAsksForShowsItsNameInEverySceneItLiesIn)
{
    g_gameDatabase = GameDatabase();
    ASSERT_TRUE(LoadGameData(Folder()));
    std::set<std::string> questItems;
    for (const AD::QuestData& quest : g_gameDatabase.quests)
        questItems.insert(ToLowerString(Core::WideToUtf8(quest.ItemID)));
    ASSERT_FALSE(questItems.empty());
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations("data/SceneData.xml", profile));
    CSceneCache& cache = CSceneCache::Instance();
    std::set<std::string> checked;
    for (const auto& [wideName, record] : profile.sceneTable) {
        const std::string scene = Core::WideToUtf8(wideName);
        SCOPED_TRACE(scene);
        ASSERT_TRUE(cache.LoadSceneByName(scene));
        const Core::Xml::CSceneDescription& description = cache.FindScene(scene);
        for (const auto& data : description.additionalData) {
            const std::vector<std::string> parts = NameParts(data->name);
            if ((!data->HasAttribute("GameObject") && !data->HasAttribute("FoodItem")) || parts.size() < 2
                || !questItems.contains(ToLowerString(parts[1])))
                continue;
            const auto layer = std::find_if(description.layers.begin(), description.layers.end(),
                [&](const Core::Xml::CLayerData& l) { return l.name == data->name; });
            ASSERT_NE(layer, description.layers.end()) << data->name;
            ASSERT_FALSE(layer->pieces.empty()) << data->name;
            const std::string file = layer->pieces.front().name;
            sf::Image picture;
            ASSERT_TRUE(Core::ReadPicture(layer->folder + file, picture)) << file;
            std::string label = file.substr(file.rfind('/') + 1);
            label = ToUpperString(label.substr(0, label.rfind('.')));
            // The ink: the placeholder's dark or light writing, opaque.
            const auto ink = [&](unsigned x, unsigned y) {
                const sf::Color c = picture.getPixel(x, y);
                return c.a == 255 && c.r == c.g && c.g == c.b && (c.r == 20 || c.r == 200);
            };
            unsigned left = picture.getSize().x, right = 0, top = picture.getSize().y, bottom = 0;
            for (unsigned y = 0; y < picture.getSize().y; ++y)
                for (unsigned x = 0; x < picture.getSize().x; ++x)
                    if (ink(x, y)) {
                        left = std::min(left, x), right = std::max(right, x + 1);
                        top = std::min(top, y), bottom = std::max(bottom, y + 1);
                    }
            checked.insert(scene + " " + data->name);
            const unsigned height = bottom > top ? bottom - top : 0, scale = height / 5;
            const unsigned width = right > left ? right - left : 0;
            bool whole = (scale == 1 || scale == 2) && height == 5 * scale
                && width == (4 * unsigned(label.size()) - 1) * scale;
            for (std::size_t letter = 0; whole && letter < label.size(); ++letter) {
                bool inked = false;
                for (unsigned y = top; y < bottom; ++y)
                    for (unsigned x = left + unsigned(4 * letter) * scale;
                         x < left + unsigned(4 * letter + 3) * scale; ++x)
                        inked = inked || ink(x, y);
                whole = inked;
            }
            EXPECT_TRUE(whole) << data->name << " (" << file << ") does not show its name " << label
                               << " whole: ink " << width << " x " << height << ", the name "
                               << (4 * label.size() - 1) << " x 5 at size 1";
        }
    }
    // The quests' items lie in the scenes: the placement groups keep them for the quests.
    for (const std::string& item : questItems)
        EXPECT_TRUE(std::any_of(checked.begin(), checked.end(),
            [&](const std::string& entry) {
                return NameParts(entry.substr(entry.find(' ') + 1)).at(1) == item;
            }))
            << "no scene has an item for the quest of \"" << item << "\"";
}

// Every quest can be finished on the sample data: the scenes a player can open (open from the start,
// or opened by an unlock entry of the park or a quest's reward) hold at least as many objects of the
// quest's item as it asks for that one visit of each makes quest items. The placement groups make a quest
// item of every object tagged "FoodItem" or "GameObject" whose name's second part is the item (in any
// case), but not of an interactive part or a broken item's piece, and in a clutter scene of none; a
// quest item takes its slot's partner that it overlaps out of the visit (the two variants of one place
// count once).
TEST_F(SampleScenesTest, EveryQuestsItemLiesInTheScenesAPlayerCanOpenAsOftenAsItAsks)
{
    g_gameDatabase = GameDatabase();
    Core::LoadTextTable(Folder().string() + "/");
    ASSERT_TRUE(LoadGameData(Folder()));
    ASSERT_FALSE(g_gameDatabase.quests.empty());
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations("data/SceneData.xml", profile));
    std::set<std::string> openable;
    for (const auto& [name, scene] : profile.sceneTable)
        if (scene.IsOpened)
            openable.insert(Core::WideToUtf8(name));
    for (const AD::SceneUnlockData& unlock : g_gameDatabase.parkMap.unlocks)
        for (const std::wstring& scene : SplitWString(Utf8ToWString(unlock.scenes), L",", -1))
            openable.insert(Core::WideToUtf8(scene));
    for (const AD::QuestData& quest : g_gameDatabase.quests)
        for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest))
            if (reward.type == AD::QuestRewardType::Scene)
                for (const std::wstring& scene : SplitWString(reward.name, L",", -1))
                    openable.insert(Core::WideToUtf8(scene));
    CSceneCache& cache = CSceneCache::Instance();
    for (const AD::QuestData& quest : g_gameDatabase.quests) {
        const std::string item = ToLowerString(Core::WideToUtf8(quest.ItemID));
        SCOPED_TRACE(Core::WideToUtf8(quest.QuestID) + " (" + item + ")");
        int found = 0;
        std::string where;
        for (const std::string& scene : openable) {
            if (!profile.sceneTable.contains(Utf8ToWString(scene)) || scene.rfind("Clutter", 0) == 0)
                continue;
            ASSERT_TRUE(cache.LoadSceneByName(scene)) << scene;
            const Core::Xml::CSceneDescription& description = cache.FindScene(scene);
            std::map<std::string, const Core::Xml::CLayerData*> layers;
            for (const Core::Xml::CLayerData& layer : description.layers)
                layers[layer.name] = &layer;
            // The candidates in the order the placement groups take them.
            std::vector<std::string> candidates;
            for (const char* tag : { "FoodItem", "GameObject" })
                for (const auto& data : description.additionalData)
                    if (data->HasAttribute(tag) && layers.contains(data->name))
                        candidates.push_back(data->name);
            const auto tagged = [&](const std::string& name, const char* tag) {
                return std::any_of(description.additionalData.begin(), description.additionalData.end(),
                    [&](const auto& data) { return data->name == name && data->HasAttribute(tag); });
            };
            std::set<std::string> removed, questItems;
            for (const std::string& name : candidates) {
                const std::vector<std::string> parts = NameParts(name);
                if (removed.contains(name) || tagged(name, "Interactive") || tagged(name, "Broken") || parts.size() < 2
                    || ToLowerString(parts[1]) != item)
                    continue;
                questItems.insert(name);
                const Core::Xml::CLayerData& a = *layers.at(name);
                for (const std::string& other : candidates) {
                    const std::vector<std::string> theirs = NameParts(other);
                    const Core::Xml::CLayerData& b = *layers.at(other);
                    if (other == name || removed.contains(other) || parts.size() < 3 || theirs.size() < 3
                        || parts[2].size() < 2 || theirs[2].size() < 2 || parts[2][1] != theirs[2][1]
                        || !(a.posX < b.posX + b.layerwidth && b.posX < a.posX + a.layerwidth
                            && a.posY < b.posY + b.layerheight && b.posY < a.posY + a.layerheight))
                        continue;
                    if (!Contains(other, "_ii")) {
                        removed.insert(other);
                        questItems.erase(other);
                    }
                    break;
                }
            }
            found += int(questItems.size());
            for (const std::string& name : questItems)
                where += " " + scene + ":" + name;
        }
        EXPECT_GE(found, quest.ItemsCount) << "the quest asks for " << quest.ItemsCount << "; quest items:" << where;
    }
    g_gameDatabase = GameDatabase();
}

// Every visit of every hidden-object scene deals a full set of shopper cards once the player has done
// three scenes: a riddle, the broken item's pieces, three silhouettes and eleven words (16 cards; a
// seek-and-sprint visit deals five silhouettes and only as many words as its time leaves), in
// whichever variant of each of the nine placement slots the visit shows, with the scene's riddle chosen
// or its riddle list used up, and with each broken item of its visit cycle. The visit's objects are kept
// as the placement groups keep them (a riddle item takes the place of the items of its slot it covers);
// a scene short of a role logs "Error, no role" and shows fewer cards than the deal. While a quest asks
// for an item of the scene, that item's card is the quest's and no riddle names it: the scene still
// deals every role.
TEST_F(SampleScenesTest, EveryVisitOfAHiddenObjectSceneDealsEveryRoleOfAFullSetOfCards)
{
    g_gameDatabase = GameDatabase();
    Core::LoadTextTable(Folder().string() + "/");
    ASSERT_TRUE(LoadGameData(Folder()));
    constexpr std::size_t kCards = 16, kSilhouettes = 3, kSprintSilhouettes = 5;
    CSceneCache& cache = CSceneCache::Instance();
    for (const char* scene : { "PuppetTheatre", "FerrisWheel", "ConcessionStand", "SuvenirShop", "Carousel", "TicketBooth" }) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(cache.LoadSceneByName(scene));
        const Core::Xml::CSceneDescription& description = cache.FindScene(scene);
        std::map<std::string, const Core::Xml::CLayerData*> layers;
        for (const Core::Xml::CLayerData& layer : description.layers)
            layers[layer.name] = &layer;
        std::set<std::string> riddles { "" }; // "": the riddle list used up
        for (const auto& data : description.additionalData)
            if (data->HasAttribute("Riddle"))
                riddles.insert(NameParts(data->name).at(1));
        const std::vector<std::string>& cycle = g_gameDatabase.placementGroups[scene].second;
        std::set<std::string> broken(cycle.begin(), cycle.end());
        if (broken.empty())
            broken.insert("");
        std::set<std::string> silhouettes, words;
        for (const Core::Xml::CSceneCard& card : description.cards) {
            ASSERT_FALSE(card.items.empty());
            if (SilhouetteCandidate(card.items[0]))
                silhouettes.insert(card.items[0]);
            else if (WordCandidate(card.items[0]))
                words.insert(card.items[0]);
        }
        // More would leave some out at random.
        EXPECT_LE(silhouettes.size(), 15u);
        std::set<std::string> quests { "" }; // "": no quest asks for an item of the scene
        for (const AD::QuestData& quest : g_gameDatabase.quests)
            for (const Core::Xml::CSceneCard& card : description.cards)
                if (NameParts(card.items[0]).at(1) == Core::WideToUtf8(quest.ItemID))
                    quests.insert(Core::WideToUtf8(quest.ItemID));

        std::vector<std::pair<std::string, std::string>> questAndRiddle;
        for (const std::string& quest : quests)
            for (const std::string& riddle : riddles)
                if (quest.empty() || riddle != quest)
                    questAndRiddle.emplace_back(quest, riddle);

        int failures = 0;
        for (const auto& [questItem, riddleId] : questAndRiddle) {
            const std::string& quest = questItem;
            const std::string& riddle = riddleId;
            for (const std::string& brokenId : broken) {
                for (int variants = 0; variants < 512 && failures == 0; ++variants) {
                    std::set<std::string> kept;
                    std::vector<std::string> riddleItems;
                    for (const auto& data : description.additionalData) {
                        const std::string& name = data->name;
                        if (!data->HasAttribute("GameObject") && !data->HasAttribute("FoodItem"))
                            continue;
                        if (data->HasAttribute("Interactive"))
                            continue;
                        if (data->HasAttribute("Broken")) {
                            if (!brokenId.empty() && Contains(name, brokenId))
                                kept.insert(name);
                            continue;
                        }
                        bool shown = false;
                        for (int slot = 1; slot <= 9; ++slot) {
                            const std::string group = std::string(1, (variants >> (slot - 1)) & 1 ? 'b' : 'a') + char('0' + slot);
                            const auto last = name.rfind(group);
                            shown = shown || (last != std::string::npos && name.rfind(group + "0") != last);
                        }
                        if (data->HasAttribute("Riddle") && !riddle.empty() && Contains(name, riddle)) {
                            shown = true;
                            riddleItems.push_back(name);
                        }
                        if (shown)
                            kept.insert(name);
                    }
                    for (const std::string& item : riddleItems) {
                        const Core::Xml::CLayerData& a = *layers.at(item);
                        const std::vector<std::string> own = NameParts(item);
                        std::erase_if(kept, [&](const std::string& other) {
                            const std::vector<std::string> parts = NameParts(other);
                            if (other == item || std::find(riddleItems.begin(), riddleItems.end(), other) != riddleItems.end()
                                || parts.size() < 3 || parts[2].size() < 2 || own[2][1] != parts[2][1] || !layers.contains(other))
                                return false;
                            const Core::Xml::CLayerData& b = *layers.at(other);
                            return a.posX < b.posX + b.layerwidth && b.posX < a.posX + a.layerwidth
                                && a.posY < b.posY + b.layerheight && b.posY < a.posY + a.layerheight;
                        });
                    }
                    std::vector<std::pair<std::string, std::set<int>>> pool;
                    for (const Core::Xml::CSceneCard& card : description.cards)
                        if (kept.contains(card.items[0]) && NameParts(card.items[0]).at(1) != quest)
                            pool.emplace_back(card.items[0], CardRoles(card.items[0], riddle));
                    const auto take = [&](int role, const std::set<std::string>* table) {
                        const auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& entry) {
                            return entry.second.contains(role) && (!table || table->contains(entry.first));
                        });
                        if (found == pool.end())
                            return false;
                        pool.erase(found);
                        return true;
                    };
                    const std::size_t size = pool.size();
                    const bool riddleCard = take(2, nullptr), piecesCard = take(4, nullptr);
                    std::size_t silhouetteCards = 0, wordCards = 0;
                    while (silhouetteCards < kSprintSilhouettes && take(1, &silhouettes))
                        ++silhouetteCards;
                    while (wordCards < kCards - kSilhouettes - 2 && take(0, &words))
                        ++wordCards;
                    // Five silhouettes for seek and sprint (which has no quests), three in a visit of 16
                    // cards: the silhouettes' items are none of the words'.
                    if (size < kCards || !riddleCard || !piecesCard
                        || silhouetteCards < (quest.empty() ? kSprintSilhouettes : kSilhouettes)
                        || wordCards < kCards - kSilhouettes - 2) {
                        ++failures;
                        ADD_FAILURE() << "quest item \"" << quest << "\", riddle \"" << riddle << "\", broken \"" << brokenId
                                      << "\", variants " << variants
                                      << ": pool " << size << ", riddle " << riddleCard << ", pieces " << piecesCard
                                      << ", silhouettes " << silhouetteCards << ", words " << wordCards;
                    }
                }
            }
        }
    }
}

// A new player's puzzle tokens and those one visit of every scene gives, as the scenes' data gives them,
// pay for the first level of every minigame of the list (a token a minigame played). A visit gives the
// token its interactive item brings out, and each token that the coins reveal for an item the visit
// must find: the riddle and the broken item, whose cards every visit deals. A role counts when each item
// that may fill it (each riddle, each broken item the visit cycle keeps) reveals a token of its own: the
// first token whose name holds the item's word (the second part of its name). A clutter visit keeps one
// of its tokens.
TEST_F(SampleScenesTest, TheTokensOfOneVisitOfEverySceneReachEveryMinigame)
{
    g_gameDatabase = GameDatabase();
    ASSERT_TRUE(LoadGameData(Folder()));
    CSceneCache& cache = CSceneCache::Instance();
    std::ostringstream figures;
    int gathered = 0;
    // The scenes of the scene table, the hidden-object scenes and the clutter scene a player visits.
    std::vector<std::pair<std::string, std::string>> table;
    ticpp::Document sceneData(Folder().string() + "/data/SceneData.xml");
    sceneData.LoadFile();
    for (ticpp::Element* location = sceneData.FirstChildElement("HOLocationsData")->FirstChildElement("HOLocation", false);
         location; location = location->NextSiblingElement("HOLocation", false))
        table.emplace_back(location->GetAttribute("SceneName"), location->GetAttribute("Type"));
    for (const auto& [scene, type] : table) {
        ASSERT_TRUE(cache.LoadSceneByName(scene)) << scene;
        if (type == "clutter") {
            const auto& clutter = cache.FindScene(scene).additionalData;
            const int visit = std::any_of(
                clutter.begin(), clutter.end(), [](const auto& data) { return data->HasAttribute("PuzzleObject"); });
            gathered += visit;
            figures << scene << " " << visit << ", ";
            continue;
        }
        std::vector<std::string> tokens, riddles, broken, interactive;
        const std::vector<std::string>& cycle = g_gameDatabase.placementGroups[scene].second;
        for (const auto& data : cache.FindScene(scene).additionalData) {
            const std::vector<std::string> parts = NameParts(data->name);
            if (data->HasAttribute("PuzzleObject"))
                tokens.push_back(data->name);
            else if (parts.size() < 3)
                continue;
            else if (data->HasAttribute("InteractiveItem"))
                interactive.push_back(parts[1]);
            else if (data->HasAttribute("Riddle"))
                riddles.push_back(parts[1]);
            else if (data->HasAttribute("Broken")
                && std::any_of(cycle.begin(), cycle.end(), [&](const std::string& id) { return Contains(data->name, id); }))
                broken.push_back(parts[1]);
        }
        std::set<std::string> revealed;
        const auto reveals = [&](const std::vector<std::string>& words) {
            std::set<std::string> own;
            for (const std::string& word : words) {
                const auto token = std::find_if(tokens.begin(), tokens.end(), [&](const std::string& t) { return Contains(t, word); });
                if (token == tokens.end() || revealed.contains(*token))
                    return 0;
                own.insert(*token);
            }
            revealed.insert(own.begin(), own.end());
            return own.empty() ? 0 : 1;
        };
        const int visit = reveals(interactive) + reveals(riddles) + reveals(broken);
        gathered += visit;
        figures << scene << " " << visit << ", ";
    }

    CProfileManager& profiles = CProfileManager::Instance();
    profiles.GetCollection().currentPlayerName = L"Counter";
    profiles.ApplyNewProfileDefaults(L"Counter");
    const int start = profiles.GetCurrentProfile().puzzleTokens;
    profiles.GetProfiles().clear();
    profiles.GetCollection().currentPlayerName.clear();

    ticpp::Document list(Folder().string() + "/data/minigames.xml");
    list.LoadFile();
    int minigames = 0;
    for (ticpp::Element* game = list.FirstChildElement("Minigames")->FirstChildElement("Minigame", false); game;
         game = game->NextSiblingElement("Minigame", false))
        ++minigames;
    EXPECT_GE(minigames, 18);
    EXPECT_GE(start + gathered, minigames) << "a new player's " << start << " and one visit each: " << figures.str();
    std::cout << "tokens: a new player's " << start << ", one visit each: " << figures.str() << "; " << gathered << std::endl;
}

// The puzzle token of a scene's interactive item pops out where the token lies once the item's last
// movable is placed: the first token whose name holds the item's word (the second part of its name), in
// the scene's layer order. It lies at its item, touching or overlapping the item's rectangle or at most
// kNear pixels beside it, and clear of the scene-complete caption and the bonus goal strip.
TEST_F(SampleScenesTest, EachInteractiveItemsTokenLiesAtItsItem)
{
    constexpr float kNear = 32.0f;
    struct Rect {
        float left, top, right, bottom;
    };
    const auto rect = [](const Core::Xml::CLayerData& layer) {
        return Rect { layer.posX, layer.posY, layer.posX + layer.layerwidth, layer.posY + layer.layerheight };
    };
    // The caption's and the strip's areas (x, y, width, height), as tools/sampledata keeps them clear.
    const Rect caption { 646, 496, 646 + 388, 496 + 60 }, strip { 223, 0, 223 + 1234, 85 };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    CSceneCache& cache = CSceneCache::Instance();
    for (const char* scene : { "PuppetTheatre", "FerrisWheel", "ConcessionStand", "SuvenirShop", "Carousel", "TicketBooth" }) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(cache.LoadSceneByName(scene));
        const Core::Xml::CSceneDescription& description = cache.FindScene(scene);
        std::set<std::string> tokens, items;
        for (const auto& data : description.additionalData) {
            if (data->HasAttribute("PuzzleObject"))
                tokens.insert(data->name);
            if (data->HasAttribute("InteractiveItem"))
                items.insert(data->name);
        }
        ASSERT_EQ(items.size(), 1u);
        const Core::Xml::CLayerData* item = nullptr;
        for (const Core::Xml::CLayerData& layer : description.layers)
            if (items.contains(layer.name))
                item = &layer;
        ASSERT_TRUE(item);
        const std::string word = NameParts(item->name).at(1);
        const Core::Xml::CLayerData* token = nullptr;
        for (const Core::Xml::CLayerData& layer : description.layers)
            if (!token && tokens.contains(layer.name) && Contains(layer.name, word))
                token = &layer;
        ASSERT_TRUE(token) << "no token for " << word;
        const Rect at = rect(*item), own = rect(*token);
        const float across = std::max({ 0.0f, at.left - own.right, own.left - at.right });
        const float down = std::max({ 0.0f, at.top - own.bottom, own.top - at.bottom });
        EXPECT_LE(std::max(across, down), kNear)
            << token->name << " at " << own.left << ", " << own.top << " lies " << across << " across and " << down
            << " down from " << item->name << " (" << at.left << ", " << at.top << " to " << at.right << ", "
            << at.bottom << ")";
        EXPECT_FALSE(overlap(own, caption) || overlap(own, strip)) << token->name;
    }
}
