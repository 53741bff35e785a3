/*
 * Attaches text-table tool tips to two counter places through one helper, so that both share the
 * same delay, fade time, placement and tip factory.
 */
#include "screens/CounterToolTips.h"

#include "anims/extras/puzzle_menu/PuzzleTokenToolTip.h"
#include "anims/menus/ControlPlace.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"

namespace {

constexpr float kDelay = 0.05f;
constexpr float kFadeTime = 0.2f;
constexpr int kPlacement = 0;

void SetCounterToolTip(const Core::THolder<Anims::CControlPlace>& place, const wchar_t* key,
    const Core::THolder<Core::IContainerR>& tipFactory)
{
    if (!place)
        return;
    place->SetToolTip(tipFactory, Core::GetText(key), kDelay, kFadeTime, kPlacement);
}

} // namespace

void SetCounterToolTips(const Core::THolder<Anims::CControlPlace>& puzzlePlace,
    const Core::THolder<Anims::CControlPlace>& goldPlace, Core::THolder<Core::IContainerR> tipFactory)
{
    // tipFactory is taken by value, so the default chosen here replaces only the local holder, and
    // both calls below use it.
    if (!tipFactory)
        tipFactory = Core::MakeFactory<Anims::CPuzzleTokenToolTip>();
    SetCounterToolTip(puzzlePlace, L"UI.HOPuzzleCounterTip", tipFactory);
    SetCounterToolTip(goldPlace, L"UI.MoneyCounterTip", tipFactory);
}
