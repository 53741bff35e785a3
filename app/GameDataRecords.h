#pragma once
// Records of the game database "gamedata.bin", sections 1 to 8: achievements, node trees, ripple
// meshes, food, node groups, motion paths and waypoint graphs, with the flagged pair that several
// records of the database share.

#include "app/Record.h"
#include "core3/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AD {

// Where its users are known, first and second are an x and y position and flag is not read.
struct FlaggedPair {
    bool flag = false;
    int32_t first = 0;
    int32_t second = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.flag);
        f(s.first);
        f(s.second);
    }
    MD3_RECORD_OPERATIONS(FlaggedPair);
};

// The profile's statistics counter number `counter` must have reached `value`.
struct AchievementRequirement {
    int32_t value = 0;
    int32_t counter = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.counter);
    }
    MD3_RECORD_OPERATIONS(AchievementRequirement);
};

// Section 1, keyed by name.
struct AchievementData {
    std::vector<AchievementRequirement> requirements;
    std::string name;
    int32_t reward = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.requirements);
        f(s.name);
        f(s.reward);
    }
    MD3_RECORD_OPERATIONS(AchievementData);
};

// A node of a tree; its children come first on the wire, each complete with its own subtree.
struct TreeNodeData {
    std::vector<TreeNodeData> children;
    std::string name;
    int32_t value1 = 0;
    float value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.children);
        f(s.name);
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
    }
    MD3_RECORD_OPERATIONS(TreeNodeData);
};

// Section 2, keyed by `key`: the top node, then the name stored after it.
struct NodeTreeData {
    TreeNodeData root;
    std::string key;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.root);
        f(s.key);
    }
    MD3_RECORD_OPERATIONS(NodeTreeData);
};

// One deform frame: a full grid of vertex positions for the deform grid and the ripple buttons, which
// take the column and row counts from an animation's first frame (core3/DeformGrid.h).
struct RippleMeshFrameData {
    std::vector<std::vector<uint32_t>> indexLists; // not read by the deform players
    std::vector<std::vector<Core::Vector2>> grid; // one list per column, one point per row, in texture pixels
    std::string name; // not interpreted
    int32_t rows = 0;
    float time = 0; // fraction of the animation's duration, 0 to 1
    int32_t columns = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.indexLists);
        f(s.grid);
        f(s.name);
        f(s.rows);
        f(s.time);
        f(s.columns);
    }
    MD3_RECORD_OPERATIONS(RippleMeshFrameData);
};

// Section 3, keyed by name: the deform animations of the main menu's decorations ("MainMenuHair",
// "MainMenuTail", ...) and of the ripple buttons ("RippleButton"); frames ascend in time.
struct RippleMeshData {
    std::vector<RippleMeshFrameData> frames;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.frames);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(RippleMeshData);
};

// Section 4, keyed by name.
struct FoodData {
    int32_t exp = 0;
    int32_t food = 0;
    int32_t effect = 0;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.exp);
        f(s.food);
        f(s.effect);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(FoodData);
};

// A tree node followed by further values, ending with a float.
struct ExtendedNodeData {
    TreeNodeData node;
    int32_t extra1 = 0;
    std::string extraName;
    int32_t extra2 = 0;
    int32_t extra3 = 0;
    float extra4 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.node);
        f(s.extra1);
        f(s.extraName);
        f(s.extra2);
        f(s.extra3);
        f(s.extra4);
    }
    MD3_RECORD_OPERATIONS(ExtendedNodeData);
};

// An element of section 5.
struct NodeGroupData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    bool flag1 = false;
    int32_t value4 = 0;
    std::vector<ExtendedNodeData> firstNodes;
    std::vector<ExtendedNodeData> secondNodes;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    std::string name;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.flag1);
        f(s.value4);
        f(s.firstNodes);
        f(s.secondNodes);
        f(s.flag2);
        f(s.flag3);
        f(s.flag4);
        f(s.name);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(NodeGroupData);
};

// Section 7, keyed by name: a path for flying objects ("DiamondMove", "HintMove2", ...).
struct MotionPathData {
    std::vector<Core::Vector2> points;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.points);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(MotionPathData);
};

struct WaypointLinkData {
    std::string first;
    std::string second;
    std::string third;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.first);
        f(s.second);
        f(s.third);
    }
    MD3_RECORD_OPERATIONS(WaypointLinkData);
};

// A named value of a waypoint ("LockedByCastle", "Area", "Puzzle", "LockedByObstacle", ...).
struct WaypointAttribute {
    std::string key;
    std::string value;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.key);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(WaypointAttribute);
};

// One waypoint: `names` are the waypoints reachable from it, `name` is its own name.
struct WaypointData {
    std::vector<std::string> names;
    std::string name;
    std::string target;
    FlaggedPair timing;
    std::vector<WaypointAttribute> attributes;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.names);
        f(s.name);
        f(s.target);
        f(s.timing);
        f(s.attributes);
    }
    MD3_RECORD_OPERATIONS(WaypointData);
};

// An element of section 8: graph 0 is walked by the park's characters, 1 by the railway, 2 by the
// screensaver preview.
struct WaypointGraphData {
    std::string name;
    std::vector<WaypointLinkData> links;
    std::vector<WaypointData> waypoints;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.links);
        f(s.waypoints);
    }
    MD3_RECORD_OPERATIONS(WaypointGraphData);
};

} // namespace AD
