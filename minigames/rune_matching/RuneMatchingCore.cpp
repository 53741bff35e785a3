/*
 * Sets up and resets a board where runes lie in a ring and in feeders, and judges whether
 * neighbouring runes match. Create refuses a level record that does not fit, because the later
 * code indexes its lists without checks. StartLevel then makes the pictures, slots and halos, and
 * FillBoard deals random runes into the slots the record opens and adds a marker for each limit in
 * use. Reset empties the slots and markers and deals again, keeping the board, the ring slots and
 * the halos. Ring slots, place angles and mismatch halos share one index, the ring place.
 */
#include "minigames/rune_matching/RuneMatchingCore.h"

#include "anims/menus/DealNewPopup.h"
#include "anims/menus/Place.h"
#include "anims/minigames/rune_matching/ColorLimit.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RuneHalo.h"
#include "anims/minigames/rune_matching/RunePopup.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/rune_matching/SymbolLimit.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Delegate.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

const AD::RuneMatchingLevelData* LevelRecord(int level)
{
    const std::vector<AD::RuneMatchingLevelData>& table = g_gameDatabase.minigameLevels.runeMatching;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a board; empty when it can.
std::string CheckRecord(const AD::RuneMatchingLevelData& record)
{
    // The counts must be exact because FillBoard reads one entry for each ring place and each
    // feeder without looking at the list size.
    if (record.quads1.size() != CRuneMatchingCore::kRingPlaces)
        return std::to_string(record.quads1.size()) + " ring entries";
    if (record.quads2.size() != CRuneMatchingCore::kFeederPlaces)
        return std::to_string(record.quads2.size()) + " feeder entries";
    if (record.triples1.size() > CRuneMatchingCore::kMaxObjectives)
        return std::to_string(record.triples1.size()) + " objectives";
    // Closed feeders, those with a negative value1, may only stand at the end. FillBoard stops at
    // the first one and counts the feeders before it as open, so with 0, -1, 0 the third would get
    // no rune.
    bool closed = false;
    for (const AD::IntQuadData& feeder : record.quads2) {
        if (closed && feeder.value1 >= 0)
            return "an open feeder after a closed one";
        closed = closed || feeder.value1 < 0;
    }
    if (record.triples2.size() > 64)
        return "too many limits";
    for (const AD::IntTripleData& limit : record.triples2) {
        // A limit with a negative field is an unused entry. It is skipped here and in FillBoard,
        // so its places need not be valid.
        if (limit.value1 < 0 || limit.value2 < 0 || limit.value3 < 0)
            continue;
        if (limit.value1 >= CRuneMatchingCore::kRingPlaces || limit.value3 >= CRuneMatchingCore::kRingPlaces)
            return "a limit on place " + std::to_string(std::max(limit.value1, limit.value3));
    }
    return std::string();
}

// The marker's position by the limit's left place.
const Core::Vector2 kLimitPositions[8] = { { 13, -92 }, { 13, -93 }, { 13, -94 }, { 16, -91 }, { 13, -89 }, { 13, -90 },
    { 12, -92 }, { 12, -90 } };

} // namespace

// Returns an empty holder, with the reason in the log, when the level does not exist or its record
// is refused. The object it returns has no board yet; StartLevel builds that.
Core::THolder<CMiniGameCoreBase> CRuneMatchingCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::RuneMatchingLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("RuneMatching:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("RuneMatching:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CRuneMatchingCore(level, std::move(container)));
}

CRuneMatchingCore::CRuneMatchingCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    // Angles of the places' middles, an eighth of a turn apart: place 0 at 22.5 degrees, place 1
    // at 67.5, and so on.
    for (int i = 0; i < kRingPlaces; ++i)
        mPlaceAngles.push_back(static_cast<float>(i) * kPi / 4.0f + kPi / 8.0f);
    if (const AD::RuneMatchingLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CRuneMatchingCore::~CRuneMatchingCore()
{
    // Actions are cleared first, so none is left to run on a half-released game. mBoard is let go
    // last because the background's sheet is reached through it.
    ClearActions();
    mHeldRune = {};
    mFeederSlots.clear();
    mRingSlots.clear();
    mDiscardedRunes.clear();
    mPlaceAngles.clear();
    if (m_container)
        m_container->RemoveAllChildren();
    // The full-screen background is the board's first picture: its sheet goes with the minigame.
    if (mBoard && !mBoard->GetChildren().empty())
        if (const Core::THolder<Core::CSprite> picture = mBoard->GetChildren().front().Cast<Core::CSprite>())
            if (const Core::THolder<Core::CTextureResource> texture = picture->GetTexture())
                if (const Core::THolder<Core::CSheet> sheet = texture->GetSheet())
                    sheet->Unload();
    mSearchNode = {};
    mLimitMarkers.clear();
    mMismatchHalos.clear();
    mSelectionHalo = {};
    mBoard = {};
}

// An unknown level gives a shared empty record, so the reference stays valid. Its lists have no
// entries, though, and FillBoard indexes them: it relies on Create having checked the level.
const AD::RuneMatchingLevelData& CRuneMatchingCore::GetRuneLevel() const
{
    static const AD::RuneMatchingLevelData kNone;
    const AD::RuneMatchingLevelData* record = LevelRecord(m_level);
    return record ? *record : kNone;
}

int CRuneMatchingCore::HostDepth() const { return m_container ? m_container->GetDepth() : 0; }

void CRuneMatchingCore::AddToHost(const Core::THolder<Core::CComponent>& component, int depth)
{
    component->SetDepth(mBaseDepth + depth);
    if (m_container)
        m_container->AddChild(component);
}

void CRuneMatchingCore::TakeOutOfHost(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return;
    if (m_container)
        m_container->RemoveChild(component);
    component->Remove(false);
}

Core::Vector2 CRuneMatchingCore::Mouse() const
{
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    return Core::Vector2(world.x - kDesignCentre.x, world.y - kDesignCentre.y);
}

std::vector<Core::THolder<Core::CComponent>> CRuneMatchingCore::BlockedSprites() const
{
    return mBoard ? mBoard->GetBlocked() : std::vector<Core::THolder<Core::CComponent>>();
}

// The angle is the place's own angle less a quarter turn, because angle 0 points along x while
// rotation 0 stands for the top of the ring. Place 0 is at -67.5 degrees: about 0.38 of the radius
// to the right of the centre and 0.92 above it. Without a centre picture the ring is laid around
// (0, 0).
Core::Vector2 CRuneMatchingCore::RingPlacePosition(int i) const
{
    const Core::Vector2 centre = mBoard && mBoard->GetCircleCentre() ? mBoard->GetCircleCentre()->GetPosition() : Core::Vector2(0, 0);
    const float t = static_cast<float>(i) * kPi / 4.0f - kPi / 2.0f + kPi / 8.0f;
    return Core::Vector2(centre.x + static_cast<float>(mRingRadius) * std::cos(t),
        centre.y + static_cast<float>(mRingRadius) * std::sin(t));
}

void CRuneMatchingCore::StartLevel()
{
    m_inputBlocked = false;
    mBoard = Anims::CRuneBack::New();
    if (const Core::THolder<Core::CSprite> circle = mBoard->GetCircle())
        circle->SetDepth(mBaseDepth + 10);
    if (const Core::THolder<Anims::CRunesButton> button = mBoard->GetRunesButton())
        button->GetClickEvent() += Core::CMethodDelegate3<CRuneMatchingCore, void, Core::THolder<Core::UI::CControlBase>,
            const Core::Vector2&, sf::Mouse::Button>::Create(this, &CRuneMatchingCore::OnDealNewRunes);
    if (m_container)
        m_container->AddChild(mBoard);
    // The slots must exist before FillBoard puts runes into them, and the runes must be dealt
    // before EvaluateObjectives looks at the board.
    BuildSlots();
    FillBoard();
    BuildObjectivesPanel();
    mSnapRing = mSnapFeeder = -1;
    mAllObjectivesMet = false;
    EvaluateObjectives();
    mSelectionHalo = Anims::CRuneHalo::New();
    mSelectionHalo->SetOpacity(0.0f);
    AddToHost(mSelectionHalo, 12);
    if (const Core::THolder<Anims::CDealNewPopup> popup = mBoard->GetPopup())
        popup->SetOpacity(0.0f);
    if (const Core::THolder<Anims::CRunePopup> popup = mBoard->GetRunePopup())
        popup->SetOpacity(0.0f);
    for (int i = 0; i < kRingPlaces; ++i) {
        const Core::THolder<Anims::CRuneHalo> halo = Anims::CRuneHalo::New();
        if (!halo->GetChildren().empty())
            if (const Core::THolder<Core::CSprite> sprite = halo->GetChildren().front().Cast<Core::CSprite>())
                sprite->SetColor(sf::Color(255, 50, 50, 255));
        // One halo for each ring place, pushed in place order so that the index is the place. They
        // start invisible and stay for the whole game; Reset only hides them.
        halo->SetOpacity(0.0f);
        AddToHost(halo, 11);
        halo->SetRotation(mPlaceAngles[static_cast<std::size_t>(i)]);
        halo->SetPosition(RingPlacePosition(i));
        mMismatchHalos.push_back(halo);
    }
}

// Appends the feeder slots, so mFeederSlots must be empty beforehand, as Reset sees to. Each slot
// lies 6 to the right of its blocked picture: a picture at (100, 200) gives (106, 200). The
// pictures are hidden here, and FillBoard shows those of closed feeders again. Ring slots are made
// once and reused.
void CRuneMatchingCore::BuildSlots()
{
    const std::vector<Core::THolder<Core::CComponent>> blocked = BlockedSprites();
    for (int k = 0; k < kFeederPlaces; ++k) {
        Core::Vector2 at(0, 0);
        if (static_cast<std::size_t>(k) < blocked.size()) {
            at = blocked[static_cast<std::size_t>(k)]->GetPosition();
            blocked[static_cast<std::size_t>(k)]->SetOpacity(0.0f);
        }
        mFeederSlots.push_back(Core::THolder<CRuneMatchingSlot>(new CRuneMatchingSlot(Core::Vector2(at.x + 6.0f, at.y))));
    }
    if (mRingSlots.empty())
        for (int i = 0; i < kRingPlaces; ++i)
            mRingSlots.push_back(Core::THolder<CRuneMatchingSlot>(new CRuneMatchingSlot(RingPlacePosition(i))));
}

bool CRuneMatchingCore::IsLimitUsed(const AD::IntTripleData& limit) const
{
    return limit.value1 >= 0 && limit.value2 >= 0 && limit.value3 >= 0 && limit.value1 < kRingPlaces
        && limit.value3 < kRingPlaces;
}

void CRuneMatchingCore::FillBoard()
{
    const AD::RuneMatchingLevelData& level = GetRuneLevel();
    const std::vector<Core::THolder<Core::CComponent>> blocked = BlockedSprites();
    // Stands if no feeder is closed. Otherwise the loop lowers it to the first closed one: with
    // value1 of 0, 0, -1 it becomes 2, and the blocked pictures from index 2 on are shown.
    mOpenFeeders = static_cast<int>(blocked.size());
    for (int k = 0; k < kFeederPlaces; ++k) {
        if (level.quads2[static_cast<std::size_t>(k)].value1 < 0) {
            mOpenFeeders = k;
            break;
        }
        const Core::THolder<CRuneMatchingPipe> rune = CreateRandomRune();
        rune->SetRotation(0.0f);
        mFeederSlots[static_cast<std::size_t>(k)]->SetRune(rune);
    }
    for (std::size_t k = static_cast<std::size_t>(std::max(mOpenFeeders, 0)); k < blocked.size(); ++k)
        blocked[k]->SetOpacity(1.0f);
    for (int i = 0; i < kRingPlaces; ++i) {
        if (level.quads1[static_cast<std::size_t>(i)].value1 < 0)
            continue;
        const Core::THolder<CRuneMatchingPipe> rune = CreateRandomRune();
        rune->SetRotation(mPlaceAngles[static_cast<std::size_t>(i)]);
        mRingSlots[static_cast<std::size_t>(i)]->SetRune(rune);
    }
    for (const AD::IntTripleData& limit : level.triples2) {
        if (limit.value1 < 0 || limit.value2 < 0 || limit.value3 < 0)
            continue;
        Core::THolder<Core::CContainer> marker;
        // Kind 0 limits the colour and gets the colour marker, other kinds get the symbol marker.
        // CheckLimit reads the same number, so the two must agree.
        if (limit.value2 != 0)
            marker = Anims::CSymbolLimit::New();
        else
            marker = Anims::CColorLimit::New();
        AddToHost(marker, 2);
        marker->SetPosition(kLimitPositions[limit.value1]);
        // The extra 22.5 degrees turn the marker from the middle of its left place to the border
        // with the next: for place 0, 22.5 becomes 45 degrees.
        marker->SetRotation(mPlaceAngles[static_cast<std::size_t>(limit.value1)] + kPi / 8.0f);
        mLimitMarkers.push_back(marker);
    }
}

// Four independent draws from 0 to 3, so equal runes can occur and a deal is not tested for
// matches. The rune joins the container at once; the caller still has to give it a slot and a
// rotation.
Core::THolder<CRuneMatchingPipe> CRuneMatchingCore::CreateRandomRune()
{
    const int leftColour = std::rand() % 4;
    const int rightColour = std::rand() % 4;
    const int leftSign = std::rand() % 4;
    const int rightSign = std::rand() % 4;
    const Core::THolder<CRuneMatchingPipe> rune = CRuneMatchingPipe::Create(leftColour, rightColour, leftSign, rightSign);
    AddToHost(rune, 5);
    return rune;
}

// Compares the halves that touch, the right half of the left rune with the left half of the right
// one. Either the colour or the sign is enough: colour 2 and sign 1 match colour 3 and sign 1.
// Both runes must be present, as they are not tested here.
bool CRuneMatchingCore::RunesMatch(const Core::THolder<CRuneMatchingPipe>& left, const Core::THolder<CRuneMatchingPipe>& right)
{
    return left->mRightColour == right->mLeftColour || left->mRightSign == right->mLeftSign;
}

// A limit on a place outside the ring counts as met, one with an empty place as not met. Unlike
// RunesMatch it asks for the one property its kind names; a kind other than 0 or 1 only needs both
// runes to be there.
bool CRuneMatchingCore::CheckLimit(int leftPlace, int rightPlace, int kind) const
{
    if (leftPlace < 0 || rightPlace < 0 || leftPlace >= kRingPlaces || rightPlace >= kRingPlaces)
        return true;
    const Core::THolder<CRuneMatchingPipe> left = mRingSlots[static_cast<std::size_t>(leftPlace)]->GetRune();
    const Core::THolder<CRuneMatchingPipe> right = mRingSlots[static_cast<std::size_t>(rightPlace)]->GetRune();
    if (!left || !right)
        return false;
    if (kind == 0)
        return left->mRightColour == right->mLeftColour;
    if (kind == 1)
        return left->mRightSign == right->mLeftSign;
    return true;
}

// The index counts markers, not entries of the level's limit list. FillBoard makes no marker for
// an unused limit, so if entry 0 is unused, entry 1 has marker 0.
Core::THolder<Core::CComponent> CRuneMatchingCore::LimitGlow(std::size_t i) const
{
    if (i >= mLimitMarkers.size())
        return {};
    if (const Core::THolder<Anims::CColorLimit> colour = mLimitMarkers[i].Cast<Anims::CColorLimit>())
        return colour->GetGlow();
    if (const Core::THolder<Anims::CSymbolLimit> symbol = mLimitMarkers[i].Cast<Anims::CSymbolLimit>())
        return symbol->GetGlow();
    return {};
}

void CRuneMatchingCore::Reset()
{
    // Pending actions go first, so that none left from the old deal acts on the new one.
    ClearActions();
    TakeOutOfHost(mHeldRune);
    mHeldRune = {};
    mPressed = false;
    mFeedersClosing = false;
    BuildObjectivesPanel();
    if (mBoard && mBoard->GetRunesButton())
        mBoard->GetRunesButton()->SetEnabled(true);
    for (const Core::THolder<CRuneMatchingSlot>& slot : mRingSlots) {
        // The picture is taken out of the container before RemoveRune, since afterwards the slot
        // no longer leads to the rune and it would stay in sight.
        if (const Core::THolder<CRuneMatchingPipe> rune = slot->GetRune())
            if (m_container)
                m_container->RemoveChild(rune);
        slot->RemoveRune();
    }
    const std::vector<Core::THolder<Core::CComponent>> blocked = BlockedSprites();
    for (std::size_t k = 0; k < mFeederSlots.size(); ++k) {
        if (const Core::THolder<CRuneMatchingPipe> rune = mFeederSlots[k]->GetRune())
            if (m_container)
                m_container->RemoveChild(rune);
        mFeederSlots[k]->RemoveRune();
    }
    for (const Core::THolder<Core::CComponent>& sprite : blocked) {
        sprite->SetOpacity(0.0f);
        sprite->SetDepth(HostDepth() - 100);
    }
    // BuildSlots appends, so the old feeder slots have to be dropped first. The ring slots stay,
    // and BuildSlots leaves them alone because their list is not empty.
    mFeederSlots.clear();
    BuildSlots();
    for (const Core::THolder<Core::CContainer>& marker : mLimitMarkers)
        TakeOutOfHost(marker);
    // FillBoard appends a marker for each used limit. Old entries left here would shift the
    // indexes that LimitGlow works with.
    mLimitMarkers.clear();
    for (const Core::THolder<Anims::CRuneHalo>& halo : mMismatchHalos)
        halo->SetOpacity(0.0f);
    // The selection halo and the runes a deal discarded go too: nothing of the last deal stays in sight.
    if (mSelectionHalo)
        mSelectionHalo->SetOpacity(0.0f);
    for (const Core::THolder<CRuneMatchingPipe>& rune : mDiscardedRunes)
        TakeOutOfHost(rune);
    mDiscardedRunes.clear();
    m_state = 0;
    m_inputBlocked = false;
    FillBoard();
    EvaluateObjectives();
}
