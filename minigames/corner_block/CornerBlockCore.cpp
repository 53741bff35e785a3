/*
 * Builds a level's board from its table record and decides, at level start and after a catch,
 * whether the level is won, lost or still open. Create checks the record first, because the
 * constructor and GetLevelRecord use it unchecked. StartLevel sets the meter and origin,
 * BuildBoard fills m_slots, and CheckBoardState asks EvaluateMoves whether a rectangle can still
 * be caught. The net code works on the same slots and meter and ends a catch in CheckBoardState.
 */
#include "minigames/corner_block/CornerBlockCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/minigames/corner_block/NetMeterAnim.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Log.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "ispy/board/ISpyServices.h"

#include <string>

namespace {

const AD::CornerBlockLevelData* LevelRecord(int level)
{
    const std::vector<AD::CornerBlockLevelData>& table = g_gameDatabase.minigameLevels.cornerBlock;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a board; empty when it can. A board needs two different columns and two
// different rows for its guaranteed rectangle.
std::string CheckRecord(const AD::CornerBlockLevelData& record)
{
    if (record.value1 < 2 || record.value1 > CCornerBlockCore::kMaxRows || record.value2 < 2
        || record.value2 > CCornerBlockCore::kMaxColumns)
        return "board of " + std::to_string(record.value2) + " x " + std::to_string(record.value1);
    // The upper limit lets a draw reach kBlockerKind itself: 5 kinds can put blockers on the
    // starting board, 4 or fewer give colours only.
    if (record.value4 < 1 || record.value4 > CCornerBlockSlot::kBlockerKind + 1)
        return "kind count " + std::to_string(record.value4) + " outside 1 to 5";
    return std::string();
}

// A random integer below n, the 15-bit draw scaled to 0 ... n - 1.
int RandomBelow(int n) { return static_cast<int>(static_cast<long long>(ISpy::Rand15()) * n / 32768); }

} // namespace

Core::THolder<CMiniGameCoreBase> CCornerBlockCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::CornerBlockLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("CornerBlock:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("CornerBlock:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CCornerBlockCore(level, std::move(container)));
}

CCornerBlockCore::CCornerBlockCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    const AD::CornerBlockLevelData& record = GetLevelRecord();
    m_rows = record.value1;
    m_columns = record.value2;
    m_blockerChance = record.value3;
    m_kindCount = record.value4;
}

CCornerBlockCore::~CCornerBlockCore()
{
    // The running flights and delayed calls hold pieces of the board and this core.
    ClearActions();
    if (m_container)
        m_container->RemoveAllChildren();
    m_slots.clear();
    m_grid.clear();
    if (const Core::THolder<Core::CTextureResource>& back = Anims::Images::Img_Minigames_CornerBlock_CornerBlockBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
    m_ropes = {};
    m_meter = {};
    m_background = {};
    m_net = {};
    m_anchor = {};
    m_caughtSlots.clear();
    m_caughtPositions.clear();
}

const AD::CornerBlockLevelData& CCornerBlockCore::GetLevelRecord() const
{
    // Create refuses levels past the table.
    return g_gameDatabase.minigameLevels.cornerBlock[static_cast<std::size_t>(m_level)];
}

void CCornerBlockCore::StartLevel()
{
    m_levelRecord = GetLevelRecord().common;
    // The first of the first four amounts that is at least 1 is set aside, else the fifth.
    int32_t* const amounts[] = { &m_levelRecord.value1, &m_levelRecord.value2, &m_levelRecord.value3,
        &m_levelRecord.value4, &m_levelRecord.value5 };
    // The pointers lead into m_levelRecord, a copy, so the table keeps its amounts and Reset
    // starts from them again. Amounts 0, 3, 0, 2, 1 set aside the second: m_heldRewardAmount
    // becomes 2 and value2 becomes 0.
    m_heldRewardAmount = 5;
    for (int i = 0; i < 4; ++i) {
        if (*amounts[i] >= 1) {
            m_heldRewardAmount = i + 1;
            break;
        }
    }
    *amounts[m_heldRewardAmount - 1] = 0;

    m_background = Anims::CCornerBlockBack::New();
    m_meter = Anims::CNetMeterAnim::New();
    m_meter->SetDepth(20);
    m_meter->SetPosition(460.0f, 50.0f);
    m_ropes = Anims::CNetRopes::New();
    m_net = Anims::CCornerBlockNet::New();
    m_net->SetDepth(20);
    m_net->SetVisible(false);

    // The origin is where the jellyfish of column 0, row 0 stands. With 7 columns the whole-number
    // half is 3, so x is -312 - 20 + 20 = -312 and the columns run evenly from -312 to 312.
    m_origin.x = -m_cellSize * static_cast<float>(m_columns / 2) - 20.0f;
    m_origin.y = -m_cellSize * static_cast<float>(m_rows / 2) - 60.0f;
    if (m_columns == 7)
        m_origin.x += 20.0f;
    else if (m_columns == 6)
        m_origin.x += 30.0f;
    if (m_rows == 6)
        m_origin.y += 30.0f;
    else if (m_rows == 5)
        m_origin.y -= 40.0f;

    // With 4 kinds, level 2 and 6 rows of 7 columns the meter holds 8 + 168 = 176 units at a step
    // of about 2.33. The smallest board still gives 16, so the step never divides by zero.
    const int maximum = m_kindCount * m_level + 4 * m_rows * m_columns;
    m_meter->SetStoredValue(0);
    m_meter->SetMaximum(maximum);
    m_meter->SetStep(410.0f / static_cast<float>(maximum));
    m_meter->SetValue(maximum);

    if (m_container) {
        m_container->AddChild(m_background);
        m_container->AddChild(m_net);
        m_container->AddChild(m_meter);
        m_container->AddChild(m_ropes);
    }
    // The board needs the origin and the check reads the meter, so both must be set by now.
    BuildBoard();
    CheckBoardState();
    CMiniGameCoreBase::StartLevel();
}

// Gives one shared kind to the four cells where two random columns cross two random rows. The
// redraw loops can end only because CheckRecord demands at least two of each. Slots are appended,
// so m_slots must be empty on entry; slot (x, y) lands at index y * m_columns + x, the order
// EvaluateMoves counts on.
void CCornerBlockCore::BuildBoard()
{
    const int c1 = RandomBelow(m_columns);
    const int r1 = RandomBelow(m_rows);
    int c2 = c1;
    while (c2 == c1)
        c2 = RandomBelow(m_columns);
    int r2 = r1;
    while (r2 == r1)
        r2 = RandomBelow(m_rows);
    const int cornerKind = RandomBelow(m_kindCount);
    const auto isCorner = [&](int x, int y) { return (x == c1 || x == c2) && (y == r1 || y == r2); };
    for (int y = 0; y < m_rows; ++y) {
        for (int x = 0; x < m_columns; ++x) {
            int kind = RandomBelow(m_kindCount);
            if (isCorner(x, y))
                kind = cornerKind;
            const Core::THolder<CCornerBlockSlot> slot(new CCornerBlockSlot(x, y, kind));
            const Core::Vector2 at(m_origin.x + m_cellSize * static_cast<float>(x), m_origin.y + m_cellSize * static_cast<float>(y));
            slot->GetJelly()->SetPosition(at);
            slot->GetHitAnim()->SetPosition(at);
            if (m_container) {
                m_container->AddChild(slot->GetJelly());
                m_container->AddChild(slot->GetHitAnim());
            }
            m_slots.push_back(slot);
        }
    }
}

// Tries each pair of rows i < j with each pair of columns a < b and stops at the first rectangle
// the meter can pay for.
int CCornerBlockCore::EvaluateMoves()
{
    m_grid.assign(static_cast<std::size_t>(m_rows), {});
    // On 7 columns slot 9 goes to row 9 / 7 = 1 and, as the third one pushed there, to column 2.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_grid[i / static_cast<std::size_t>(m_columns)].push_back(m_slots[i]);
    const auto at = [&](int column, int row) -> const CCornerBlockSlot& {
        return *m_grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    const int meter = m_meter ? m_meter->GetValue() : 0;
    bool seen = false;
    for (int i = 0; i + 1 < m_rows; ++i) {
        for (int a = 0; a + 1 < m_columns; ++a) {
            for (int j = i + 1; j < m_rows; ++j) {
                for (int b = a + 1; b < m_columns; ++b) {
                    const CCornerBlockSlot& A = at(a, i);
                    if (A.IsBlocker())
                        continue;
                    const int kind = A.GetKind();
                    if (at(b, j).GetKind() != kind || at(a, j).GetKind() != kind || at(b, i).GetKind() != kind)
                        continue;
                    seen = true;
                    // Columns 1 to 3 and rows 0 to 1 cost 3 * 2 = 6 units, as the cells between
                    // the corners count too.
                    if ((b - a + 1) * (j - i + 1) <= meter)
                        return -1;
                }
            }
        }
    }
    return seen ? 1 : 2;
}

void CCornerBlockCore::CheckBoardState()
{
    m_inputBlocked = false;
    bool allCaught = true;
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots)
        allCaught = allCaught && slot->IsCaught();
    // The win is tested before the moves, so a catch that completes the board wins even if it
    // empties the meter.
    if (allCaught) {
        Finish();
        return;
    }
    const int result = EvaluateMoves();
    if (result == 1) {
        m_meter->SetValue(0);
        SetLoseText(Core::GetText(L"Minigames.outofnet"));
        RaiseLost();
    } else if (result == 2) {
        SetLoseText(Core::GetText(L"Minigames.nomoves"));
        RaiseLost();
    }
}

void CCornerBlockCore::Reset()
{
    // Pending actions go first, since they could still move old pieces or call into the core once
    // the new board stands.
    ClearActions();
    m_slots.clear();
    m_caughtSlots.clear();
    m_grid.clear();
    m_caughtPositions.clear();
    m_anchor = {};
    m_wasPressed = false;
    m_leftDown = false;
    if (m_container)
        m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}
