/*
 * Thins out a freshly loaded scene in a single pass. LoadIds and ChooseVisibleGroups first settle
 * what this visit shows; then Init takes the candidates one by one, and the Check methods mark an
 * object with its kind and decide whether it stays. Some of them also remove overlapping partners
 * at once, so the scene shrinks during the pass and the order of the candidates affects the
 * outcome. The riddle list and the counters belong to the scene's saved statistics, so changes
 * LoadIds makes to them outlast the visit.
 */
#include "ispy/board/PlacementGroupStrategy.h"

#include "app/GameDatabase.h"
#include "app/ProfileRecords.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Bounds.h"
#include "core3/Format.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/QuestItems.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace ISpy {

namespace {

    // The fixed groups of seek-and-sprint visits, by the scene's visit cycle.
    const char* const kSprintGroups[] = {
        "a1,a2,a3,a4,a5,a6,a7,a8,a9",
        "b1,b2,b3,b4,b5,b6,b7,b8,b9",
        "a1,a2,a3,a4,a5,a6,a7,a8,a9",
        "b1,b2,b3,b4,b5,b6,b7,b8,b9",
        "a1,a2,a3,a4,b5,b6,b7,b8,b9",
    };

    // The comparisons are strict, so boxes that merely touch do not overlap: a right edge at 100
    // and a left edge at 100 give false.
    bool Overlap(const Core::Bounds& a, const Core::Bounds& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    // Compares the second character of the third name part and ignores the variant letter:
    // "it_lamp_a3" and "it_cup_b3" share slot 3. Names with fewer than three parts, or with a
    // third part of one character, match nothing.
    bool SameSlot(const std::vector<std::string>& a, const std::vector<std::string>& b)
    {
        return a.size() > 2 && b.size() > 2 && a[2].size() > 1 && b[2].size() > 1 && a[2][1] == b[2][1];
    }

    std::string Narrow(const std::wstring& text)
    {
        try {
            return Core::WideToUtf8(text);
        } catch (const std::exception&) {
            return std::string();
        }
    }

    // The game program places riddle items with its own rules (a riddle that an active quest asks for
    // waits, a riddle item takes the place of all its partners); the screensaver keeps the plain ones.
    bool PlacesLikeTheGame() { return CProfileManager::Instance().GetProgram() == CProfileManager::Program::Game; }

    std::wstring Wide(const std::string& text)
    {
        try {
            return Utf8ToWString(text);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

} // namespace

// The stream is not owned and has to outlive the strategy.
CPlacementGroupStrategy::CPlacementGroupStrategy(std::ostream* trace)
    : m_trace(trace ? trace : &std::cout)
{
}

CPlacementGroupStrategy::~CPlacementGroupStrategy() = default;

std::list<int> CPlacementGroupStrategy::GetEventIds() { return { BE_None }; }

bool CPlacementGroupStrategy::Init()
{
    CISpyBoard& board = *GetBoard();
    if (board.IsClutterScene() || !board.GetScene())
        return false;
    // Both calls have to come before the loop, since the checks below read the ids and groups they
    // set.
    LoadIds();
    Core::Log("<< PLACEMENT GROUP STRATEGY >>");
    ChooseVisibleGroups();
    const CISpyScene::ObjectList& objects = board.GetScene()->GetObjects();
    // Candidates returns its own vector, so removing objects from the scene does not disturb this
    // loop.
    for (const Core::THolder<CISpyGameObject>& candidate : Candidates()) {
        // An object that already gave way to a partner takes no further part.
        if (std::find(objects.begin(), objects.end(), candidate) == objects.end())
            continue;
        bool keep;
        // Interactive and broken objects are judged by their ids alone; the visible groups do not
        // save them.
        if (candidate->HasAttribute("Interactive")) {
            keep = CheckInteractive(candidate);
        } else if (candidate->HasAttribute("Broken")) {
            keep = CheckBroken(candidate);
        } else {
            // All three results are worked out before they are combined. Written as one ||
            // expression, a visible group or a quest match would skip the later checks, and with
            // them the kind and the partner removal they carry out. An object that passes both
            // checks ends as OK_Riddle, because that check runs last.
            const bool inGroup = IsInVisibleGroup(candidate->GetObjectName());
            const bool quest = CheckQuestItem(candidate);
            const bool riddle = CheckRiddleItem(candidate);
            keep = quest || riddle || inGroup;
        }
        if (!keep)
            board.RemoveGameObject(candidate, false);
    }
    return true;
}

std::vector<Core::THolder<CISpyGameObject>> CPlacementGroupStrategy::Candidates() const
{
    std::vector<Core::THolder<CISpyGameObject>> result;
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    if (!scene)
        return result;
    // The tag order matters to RemovePartner, which looks at the first partner found: an
    // overlapping "FoodItem" comes before a "GameObject".
    for (const char* tag : { "FoodItem", "GameObject" })
        for (const Core::THolder<CISpyGameObject>& object : scene->GetObjectsWithData(tag))
            result.push_back(object);
    return result;
}

void CPlacementGroupStrategy::LoadIds()
{
    CISpyBoard& board = *GetBoard();
    HOSceneProgress& stats = board.GetSceneStats();
    // This text stays when the index has run past the scene's list; CheckInteractive then drops
    // interactive objects whose names do not contain it.
    m_interactiveId = "m_currInteractive";
    const AD::PlacementGroupData& definition = g_gameDatabase.placementGroups[Narrow(board.GetSceneName())];
    if (stats.InteractiveIndex() >= 0 && static_cast<size_t>(stats.InteractiveIndex()) < definition.first.size())
        m_interactiveId = definition.first[static_cast<size_t>(stats.InteractiveIndex())];
    if (stats.VisitCycle() >= 0 && static_cast<size_t>(stats.VisitCycle()) < definition.second.size())
        m_brokenId = definition.second[static_cast<size_t>(stats.VisitCycle())];
    std::vector<std::string>& riddles = stats.RiddleList();
    // Built once and kept in the statistics, so later visits walk through the same order.
    // "it_lamp_a3_r" contributes "lamp".
    if (riddles.empty() && board.GetScene()) {
        for (const Core::THolder<CISpyGameObject>& object : board.GetScene()->GetObjectsWithData("Riddle")) {
            const std::vector<std::string> parts = SplitString(object->GetObjectName(), "_", -1);
            if (parts.size() >= 2)
                riddles.push_back(parts[1]);
        }
    }
    const int index = stats.RiddleIndex();
    // RiddleIndex runs up to 9 whatever the length of the list. With 6 riddles, indexes 6 to 9
    // leave m_riddleId empty and the visit has no riddle.
    if (index < 0 || static_cast<size_t>(index) >= riddles.size())
        return;
    m_riddleId = riddles[static_cast<size_t>(index)];
    // A riddle whose item an active quest asks for waits for a later visit.
    if (PlacesLikeTheGame() && IsActiveQuestItemId(Wide(m_riddleId))) {
        if (static_cast<size_t>(index) + 1 < riddles.size()) {
            // The swap is made in the saved list, so the riddle put off comes up at the next
            // index. With lamp, key, cup and index 0, a quest for lamp gives key, lamp, cup.
            std::swap(riddles[static_cast<size_t>(index)], riddles[static_cast<size_t>(index) + 1]);
            m_riddleId = riddles[static_cast<size_t>(index)];
        } else {
            // The last riddle has no successor to swap with, so this visit goes without one. If
            // the index goes from 9 to 10 here, NextInCycle still takes it back to 0.
            m_riddleId.clear();
            stats.RiddleIndex() += 1;
        }
    }
}

void CPlacementGroupStrategy::ChooseVisibleGroups()
{
    GetActiveQuestItemIds();
    std::string text;
    // Nine draws are made even in seek-and-sprint mode, where the result is replaced, so the
    // random sequence advances equally in both modes. An even draw gives a, an odd one b.
    for (int slot = 1; slot <= 9; ++slot) {
        if (slot > 1)
            text += ",";
        text += Narrow(Core::Format(L"{0}{1}", std::wstring(Rand15() % 2 == 0 ? L"a" : L"b"), slot));
    }
    if (CProfileManager::Instance().IsSeekAndSprintMode()) {
        const int cycle = GetBoard()->GetSceneStats().VisitCycle();
        // The bound equals the number of rows in kSprintGroups and the strategy's visit cycle
        // length; change them together. Outside it the random groups stay.
        if (cycle >= 0 && cycle < 5)
            text = kSprintGroups[cycle];
    }
    Core::Log("Visible groups: " + text);
    m_visibleGroups = SplitString(text, ",", -1);
}

bool CPlacementGroupStrategy::IsInVisibleGroup(const std::string& name) const
{
    for (const std::string& group : m_visibleGroups) {
        const auto last = name.rfind(group);
        // Keeps group a1 from matching a10: in "it_lamp_a10" both searches end at the same
        // position, so the name is refused, while "it_lamp_a1" has no "a10" and passes.
        if (last != std::string::npos && name.rfind(group + "0") != last)
            return true;
    }
    return false;
}

bool CPlacementGroupStrategy::CheckInteractive(Core::THolder<CISpyGameObject> object)
{
    // An empty id lets every interactive object through, unlike in CheckBroken, where it lets none
    // through.
    if (!m_interactiveId.empty() && object->GetObjectName().find(m_interactiveId) == std::string::npos)
        return false;
    object->SetKind(OK_Interactive);
    if (object->HasAttribute("InteractiveItem"))
        RemovePartner(object, "Interactive item pos collision");
    // A target is hidden rather than removed, so it stays in the scene for the rest of the visit's
    // logic to use.
    if (object->HasAttribute("InteractiveTarget"))
        object->SetVisible(false);
    return true;
}

bool CPlacementGroupStrategy::CheckBroken(Core::THolder<CISpyGameObject> object)
{
    // The empty test is needed because find with an empty text succeeds at position 0, which would
    // keep every broken object.
    if (m_brokenId.empty() || object->GetObjectName().find(m_brokenId) == std::string::npos)
        return false;
    object->SetKind(OK_Broken);
    return true;
}

bool CPlacementGroupStrategy::CheckQuestItem(Core::THolder<CISpyGameObject> object)
{
    if (CProfileManager::Instance().IsSeekAndSprintMode() || !IsActiveQuestObject(object->GetObjectName()))
        return false;
    Core::Log("QUEST ITEM " + object->GetObjectName());
    object->SetInactive(false);
    object->SetKind(OK_Quest);
    RemovePartner(object, "quest item pos collision");
    return true;
}

bool CPlacementGroupStrategy::CheckRiddleItem(Core::THolder<CISpyGameObject> object)
{
    if (!object->HasAttribute("Riddle") || m_riddleId.empty()
        || object->GetObjectName().find(m_riddleId) == std::string::npos)
        return false;
    if (PlacesLikeTheGame())
        RemovePartners(object, "Riddle item pos collision");
    else
        RemovePartner(object, "Riddle item pos collision");
    // Set after the partners are gone. RemovePartners spares objects of this kind, so a riddle
    // item handled earlier in the pass survives a later one that overlaps it.
    object->SetKind(OK_Riddle);
    return true;
}

std::vector<Core::THolder<CISpyGameObject>> CPlacementGroupStrategy::FindPartners(Core::THolder<CISpyGameObject> object)
{
    std::vector<Core::THolder<CISpyGameObject>> result;
    const std::vector<std::string> parts = SplitString(object->GetObjectName(), "_", -1);
    const Core::Bounds bounds = object->GetBounds();
    for (const Core::THolder<CISpyGameObject>& candidate : Candidates()) {
        if (candidate == object || !Overlap(bounds, candidate->GetBounds()))
            continue;
        // The search in result drops the second copy of an object carrying both tags, which would
        // otherwise be removed and traced twice.
        if (SameSlot(parts, SplitString(candidate->GetObjectName(), "_", -1))
            && std::find(result.begin(), result.end(), candidate) == result.end())
            result.push_back(candidate);
    }
    return result;
}

void CPlacementGroupStrategy::RemoveWithTrace(const Core::THolder<CISpyGameObject>& partner, const std::string& reason)
{
    *m_trace << "Item " << partner->GetObjectName() << " removed (" << reason << ")" << std::endl;
    GetBoard()->RemoveGameObject(partner, false);
}

void CPlacementGroupStrategy::RemovePartner(Core::THolder<CISpyGameObject> object, const std::string& reason)
{
    const std::vector<Core::THolder<CISpyGameObject>> partners = FindPartners(object);
    // Only the front partner is considered: if its name contains "_ii", nothing is removed, even
    // when other partners follow.
    if (partners.empty() || partners.front()->GetObjectName().find("_ii") != std::string::npos)
        return;
    RemoveWithTrace(partners.front(), reason);
}

void CPlacementGroupStrategy::RemovePartners(Core::THolder<CISpyGameObject> object, const std::string& reason)
{
    for (const Core::THolder<CISpyGameObject>& partner : FindPartners(object))
        if (partner->GetKind() != OK_Riddle)
            RemoveWithTrace(partner, reason);
}

} // namespace ISpy
