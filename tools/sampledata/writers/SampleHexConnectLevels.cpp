#include "tools/sampledata/writers/SampleHexConnectLevels.h"

#include <algorithm>

namespace SampleData {

namespace {

constexpr int kSize = 5;
// The neighbour of a cell in direction d: left, upper left, upper right, right, lower right, lower left.
constexpr int kRowStep[6] = { -1, 0, 1, 1, 0, -1 };
constexpr int kColumnStep[6] = { 0, -1, -1, 0, 1, 1 };

// The cell kinds row by row: -1 a hole, 0 movable, 1 fixed (greyed), 2 fixed.
using Layout = int[kSize][kSize];

const Layout kLevel1 = { { 1, 1, 1, 1, 1 }, { 1, 1, 0, 1, 1 }, { 1, 2, 1, 2, 1 }, { 1, 1, 0, 1, 1 }, { 1, 1, 1, 1, 1 } };
const Layout kLevel2
    = { { -1, 1, 0, 1, -1 }, { 1, 0, 1, 0, 1 }, { 0, 1, 2, 1, 0 }, { 1, 0, 1, 0, 1 }, { -1, 1, 0, 1, -1 } };
const Layout kLevel3 = { { 0, 0, 1, 0, 0 }, { 0, 0, 0, 0, 0 }, { 1, 0, 2, 0, 1 }, { 0, 0, 0, 0, 0 }, { 0, 0, 1, 0, 0 } };

// The stick kind on the edge between two cells (numbered row-major), or -1 for none: a fixed mix
// that leaves about one edge in five bare.
int EdgeStick(int a, int b, int seed)
{
    const int low = std::min(a, b), high = std::max(a, b);
    const int h = (low * 31 + high * 17 + seed * 7) % 9;
    return h < 7 ? h : -1;
}

AD::HexConnectLevelData MakeLevel(const Layout& kinds, int seed)
{
    AD::HexConnectLevelData level;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            AD::HexConnectLineData piece;
            piece.value = kinds[r][c];
            std::vector<int32_t> sticks(6, -1);
            bool any = false;
            for (int d = 0; d < 6 && piece.value >= 0; ++d) {
                const int nr = r + kRowStep[d], nc = c + kColumnStep[d];
                if (nr < 0 || nr >= kSize || nc < 0 || nc >= kSize || kinds[nr][nc] < 0)
                    continue;
                // Towards direction d a piece shows its side (d + 4) mod 6.
                const int stick = EdgeStick(r * kSize + c, nr * kSize + nc, seed);
                sticks[static_cast<std::size_t>((d + 4) % 6)] = stick;
                any = any || stick >= 0;
            }
            // A piece without sticks is stored with an empty list.
            if (any)
                piece.cells = sticks;
            level.lines.push_back(piece);
        }
    }
    return level;
}

} // namespace

std::vector<AD::HexConnectLevelData> MakeSampleHexConnectLevels()
{
    return { MakeLevel(kLevel1, 1), MakeLevel(kLevel2, 2), MakeLevel(kLevel3, 3) };
}

} // namespace SampleData
