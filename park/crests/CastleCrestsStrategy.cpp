/*
 * Hangs the chosen crest on the castle as a clickable map object and lets the player change it.
 * The object is created once, either when everything has started or when an upgrade change first
 * finds the castle's first level applied. Pointer events on it switch its glow, and a click opens
 * the crest popup, whose chosen event leads back here to swap the picture and store the number.
 */
#include "park/crests/CastleCrestsStrategy.h"

#include "anims/park/CastleCrestGlow.h"
#include "anims/park/folders/CastleCrests.h"
#include "park/board/ParkBoard.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "park/screen/ParkScreen.h"
#include "park/upgrades/ParkUpgradeData.h"

namespace {

constexpr int kKindCrest = 14;
const Core::Vector2 kCrestPosition(2140.0f, 1380.0f);
const Core::Vector2 kScrollPoint(2147.0f, 1407.0f);
const std::string kCastleLayer = "CastleUpgradePack1_1";
constexpr int kCrestTrigger = 122;

using ChosenCall = Core::CMethodDelegate1<CCastleCrestsStrategy, void, int>;

} // namespace

CCastleCrestsStrategy::CCastleCrestsStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
{
}

CCastleCrestsStrategy::~CCastleCrestsStrategy() = default;

std::list<int> CCastleCrestsStrategy::GetEvents()
{
    std::list<int> ids = CParkBoardStrategyBase::GetEvents();
    ids.insert(ids.end(), { ParkEvents::ObjectClick, ParkEvents::ObjectEnter, ParkEvents::ObjectLeave,
        ParkEvents::UpgradesChanged });
    return ids;
}

bool CCastleCrestsStrategy::IsFirstCastleLevelApplied() { return ParkUpgrades::IsApplied(L"CastleUpgradePack1_1"); }

void CCastleCrestsStrategy::OnAllStarted()
{
    // A castle that already has its first level gets its crest quietly here. The trigger and the
    // scroll are sent only when the level is gained later, in OnEvent.
    if (IsFirstCastleLevelApplied())
        ShowCastleCrest();
}

void CCastleCrestsStrategy::Update(const float& dt)
{
    CParkBoardStrategyBase::Update(dt);
    UpdateActions(dt);
}

Core::THolder<Core::CContainer> CCastleCrestsStrategy::CreateCrest(int crest)
{
    // Crest 3 is looked up as "CastleCrest3". An unknown name gives an empty holder, so callers
    // must test the result.
    const Core::THolder<Core::IContainerR> factory = Anims::CastleCrests::Get("CastleCrest" + std::to_string(crest));
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

void CCastleCrestsStrategy::ShowCastleCrest()
{
    if (m_shown)
        return;
    // A stored value of -1 means no crest has been chosen yet: crest 1 is then shown at half
    // opacity as a placeholder. A stored 3 shows crest 3 at full opacity.
    const int chosen = ParkUpgrades::ChosenCrest();
    m_crest = CreateCrest(chosen == -1 ? 1 : chosen);
    m_object = Core::THolder<CParkObject>(new CParkObject());
    m_object->SetObjectName("CastleCrest");
    m_object->SetType(kKindCrest);
    m_object->SetPosition(kCrestPosition);
    if (m_crest)
        m_object->AddChild(m_crest);
    m_glow = Anims::CCastleCrestGlow::New();
    m_glow->SetOpacity(0.0f);
    m_object->AddChild(m_glow);
    if (m_crest)
        m_crest->SetOpacity(chosen == -1 ? 0.5f : 1.0f);
    if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene()) {
        scene->AddChild(m_object);
        // The depth is taken from the castle layer plus 5, which ties the crest's drawing order to
        // that layer.
        m_object->SetDepth(GetBoard()->Depth(kCastleLayer) + 5);
        scene->AppendObject(m_object);
    }
    m_shown = true;
}

void CCastleCrestsStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    CParkBoardStrategyBase::OnEvent(id, data);
    // Handled before the data check below because it uses no event data. Once m_shown is set,
    // further upgrade changes do nothing here.
    if (id == ParkEvents::UpgradesChanged) {
        if (!m_shown && IsFirstCastleLevelApplied()) {
            ShowCastleCrest();
            CParkBoardValueData trigger(kCrestTrigger);
            GetBoard()->SendEvent(ParkEvents::Trigger, &trigger);
            CParkBoardValueData scroll(kScrollPoint);
            GetBoard()->SendEvent(ParkEvents::ScrollTo, &scroll);
        }
        return;
    }
    // Object events concern every object on the board, so those for other types are dropped. The
    // glow is tested too, since it does not exist until the crest has been shown.
    if (!data || !data->object || data->object->GetType() != kKindCrest || !m_glow)
        return;
    if (id == ParkEvents::ObjectEnter) {
        m_glow->SetOpacity(1.0f);
    } else if (id == ParkEvents::ObjectLeave) {
        m_glow->SetOpacity(0.0f);
    } else if (id == ParkEvents::ObjectClick) {
        CParkBoardValueData closing(kCrestTrigger);
        GetBoard()->SendEvent(ParkEvents::CloseTutorial, &closing);
        // The glow is put out at once instead of waiting for a leave event while the popup is
        // open.
        m_glow->SetOpacity(0.0f);
        if (!m_screen)
            return;
        if (const Core::THolder<CCastleCrestsPopupWindow> popup = m_screen->OpenCastleCrestsPopup())
            popup->GetChosenEvent().Add(ChosenCall::Create(this, &CCastleCrestsStrategy::OnCrestChosen));
    }
}

void CCastleCrestsStrategy::OnCrestChosen(int crest)
{
    if (!m_crest || !m_object)
        return;
    // Only the picture is replaced; the map object and its glow stay in place, so later pointer
    // events keep working.
    m_crest->Remove(false);
    m_crest = CreateCrest(crest);
    if (m_crest)
        m_object->AddChild(m_crest);
    // Writes through to the same stored value that ShowCastleCrest reads, replacing the -1 of a
    // first choice.
    ParkUpgrades::ChosenCrest() = crest;
}
