#pragma once
// The parts of each minigame's board that the board rules (tests/support/BoardRules.h) judge, by
// minigame type: the pieces a player moves, turns or clicks, the places a piece may go, the kinds of
// piece a player tells apart, and what the board moves of its own (a meter's needle). Parts are named by
// the classes that draw them or by their pictures' files; the puzzle selection, whose level rings and
// Back the player clicks, has a table of its own.

#include "minigames/power/PowerCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"
#include "minigames/train_tracks/TrainTracksCore.h"
#include "tests/support/BoardRules.h"

#include <string>
#include <vector>

#include <cmath>
#include <map>

namespace MinigameBoards {

using BoardRules::Board;
using BoardRules::Part;

// The faces of a pack of 13 ranks in 4 suits whose pictures are named <stem><rank>_<suit>.
inline std::vector<Part> Faces(const std::string& stem)
{
    std::vector<Part> faces;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            const std::string face = std::to_string(rank) + "_" + std::to_string(suit);
            faces.push_back({ "the face " + face, { stem + face + "." } });
        }
    return faces;
}

// Hex Connect's sticks, short and long, of each colour.
inline std::vector<Part> Sticks()
{
    std::vector<Part> sticks;
    for (int colour = 0; colour < 7; ++colour)
        sticks.push_back({ "stick " + std::to_string(colour),
            { "CHexStick" + std::to_string(colour), "CHexStickLong" + std::to_string(colour) } });
    return sticks;
}

// Rune Matching's ring: eight places where a rune lies across the radius through the place's middle,
// each the box round a rune turned so, with the few units beside it where the ring may outline it.
inline std::vector<Core::Bounds> RingPlaces(const Core::THolder<CMiniGameCoreBase>& core)
{
    std::vector<Core::Bounds> places;
    const Core::THolder<CRuneMatchingCore> runes = core.Cast<CRuneMatchingCore>();
    if (!runes)
        return places;
    const float along = 117.0f + 8.0f, across = 47.0f + 8.0f; // half a rune's length and thickness, and room
    for (int i = 0; i < CRuneMatchingCore::kRingPlaces; ++i) {
        const Core::Vector2 at = runes->GetContainer()->LocalToGlobal(runes->RingPlacePosition(i));
        const float t = static_cast<float>(i) * 3.14159265f / 4.0f - 3.14159265f / 2.0f + 3.14159265f / 8.0f;
        const float c = std::abs(std::cos(t)), s = std::abs(std::sin(t));
        const float halfWidth = along * s + across * c, halfHeight = along * c + across * s;
        places.push_back(Core::Bounds(at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight));
    }
    return places;
}

// Power's cells, of the board and of the inventory: the square of a cell round its centre, each kept
// as a point (its slot is a hit area that draws nothing of its own: the board's picture shows it).
inline std::vector<Core::Bounds> PowerCells(const Core::THolder<CMiniGameCoreBase>& core)
{
    std::vector<Core::Bounds> cells;
    const Core::THolder<CPowerCore> power = core.Cast<CPowerCore>();
    if (!power)
        return cells;
    const float half = CPowerCore::kCellSize / 2.0f;
    const auto add = [&](Core::Vector2 centre) {
        const Core::Vector2 at = power->GetContainer()->LocalToGlobal(centre);
        cells.push_back(Core::Bounds(at.x - half, at.x + half, at.y - half, at.y + half));
    };
    for (int x = 0; x < CPowerCore::kColumns; ++x)
        for (int y = 0; y < CPowerCore::kRows; ++y)
            add(power->BoardCellCentre(x, y));
    for (int x = 0; x < CPowerCore::kInventoryColumns; ++x)
        for (int y = 0; y < CPowerCore::kInventoryRows; ++y)
            add(power->InventoryCellCentre(x, y));
    return cells;
}

// Train Tracks' cells under the locomotive and the cart, whose pieces the game does not turn.
inline std::vector<Core::Bounds> VehicleCells(const Core::THolder<CMiniGameCoreBase>& core)
{
    std::vector<Core::Bounds> cells;
    const Core::THolder<CTrainTracksCore> tracks = core.Cast<CTrainTracksCore>();
    if (!tracks)
        return cells;
    for (const CTrainTracksCore::Cell cell : { tracks->GetLocoCell(), tracks->GetCartCell() }) {
        const Core::Vector2 at = tracks->GetContainer()->LocalToGlobal(tracks->CellPosition(cell));
        cells.push_back(Core::Bounds(at.x - 48.0f, at.x + 48.0f, at.y - 48.0f, at.y + 48.0f));
    }
    return cells;
}

inline const std::map<int, Board>& ByType()
{
    static const std::map<int, Board> boards = {
        // Sudoku: the empty cells a digit goes into; the given digits and the chosen ones.
        { 0, { { { "given digit", { "CRightNumber" } } }, {}, {} } },
        // Train Tracks: the track pieces the player turns (a stone on a piece must not hide its track);
        // the pieces under the locomotive and the cart the game does not turn.
        { 2, { { { "track piece", { "CTrainPipe" } } }, {}, {}, {}, {}, false, VehicleCells } },
        // Magic Painting: the player paints the cells of a grid the board's picture draws; no piece moves
        // and no kind is told apart, so the board is held to the rules of every board only.
        { 3, { {}, {}, {} } },
        // Two Match: the chips the player joins, of three kinds.
        { 4,
            { { { "chip", { "CTwoMatchItem0", "CTwoMatchItem1", "CTwoMatchItem2" } } }, {},
                { { "first chip", { "CTwoMatchItem0" } }, { "second chip", { "CTwoMatchItem1" } },
                    { "third chip", { "CTwoMatchItem2" } } } } },
        // Cards: the hand's cards and the piles' top cards; the ranks of a suit told apart by their faces.
        { 5, { { { "card", { "CCard_" } } }, {}, {}, Faces("PCard") } },
        // Corner Block: the jellyfish the net catches, of four kinds.
        { 6,
            { { { "jellyfish", { "CJellyfish0", "CJellyfish1", "CJellyfish2", "CJellyfish3" } } }, {},
                { { "first jellyfish", { "CJellyfish0" } }, { "second jellyfish", { "CJellyfish1" } },
                    { "third jellyfish", { "CJellyfish2" } }, { "fourth jellyfish", { "CJellyfish3" } } } } },
        // Wire: the points the player drags.
        { 7, { { { "wire point", { "CWirePoint" } } }, {}, {} } },
        // Box Stacking: the boxes the crane lifts, of five kinds, and the chest.
        { 8,
            { { { "box", { "CBox0", "CBox1", "CBox2", "CBox3", "CBox4", "CBox5" } } }, {},
                { { "first box", { "CBox0" } }, { "second box", { "CBox1" } }, { "third box", { "CBox2" } },
                    { "fourth box", { "CBox3" } }, { "fifth box", { "CBox4" } }, { "chest", { "CBox5" } } } } },
        // Key Board: the signs the player joins.
        { 9, { { { "sign", { "CKBS" } } }, {}, {} } },
        // Space Saver: the pieces the player slides.
        { 10, { { { "piece", { "Csaver" } } }, {}, {} } },
        // Mystery Castle: the characters the player swaps between the rooms.
        { 11, { { { "character", { "CMysteryItem" } } }, {}, {} } },
        // Virodaraz: the face-up cards the player drags from column to column; the ranks of a suit told
        // apart by their faces.
        { 12, { { { "face-up card", { "PCard" } } }, {}, {}, Faces("PCard") } },
        // Lock: the chips the player swaps, of four kinds; the lock's empty places and its pins.
        { 13,
            { { { "chip", { "CLockChip0", "CLockChip1", "CLockChip2", "CLockChip3" } } }, {},
                { { "first chip", { "LockChip0.png" } }, { "second chip", { "LockChip1.png" } },
                    { "third chip", { "LockChip2.png" } }, { "fourth chip", { "LockChip3.png" } },
                    { "empty place", { "CCompleteChip" } } } } },
        // Four Elements: the elements the player combines.
        { 15, { { { "element", { "CFourElementsElementControl" } } }, {}, {} } },
        // Power: the items the player drags onto the board; the cells of the board and of the inventory,
        // which the board's picture shows; the needle of the board's meter, which swings on a win, and
        // its cap.
        { 16,
            { { { "item", { "CPowerItem" } } }, {}, {}, {}, PowerCells, false, {},
                { { "the meter's needle", { "CPowerArrow", "PowerArrowTop.png" } } } } },
        // Rune Matching: the runes the player carries, the ring's eight places.
        { 17, { { { "rune", { "CRuneMatchingPipe" } } }, {}, {}, {}, RingPlaces } },
        // Hex Connect: the pieces the player swaps; the sticks of three colours that must join.
        { 18,
            { { { "piece", { "CHexPipe" } } }, {},
                Sticks() } },
        // Vizezuzev Edavir: the island's cards the player walks over, the chip (the turn cards that flood
        // the island after every second action must leave the quest list its room).
        { 19, { { { "island card", { "CIslandCard" } }, { "chip", { "CIslandChip" } } }, {}, {} } },
    };
    return boards;
}

// The puzzle selection with a shell's ring of levels open: the ring's level buttons (a won level's among
// them) and Back.
inline const Board& Selection()
{
    static const Board board { { { "level button", { "CMinigameLevel", "CMinigameSolvedBtn" } },
                                   { "Back", { "BackButton" } } },
        {}, {}, {}, {}, true };
    return board;
}

} // namespace MinigameBoards
