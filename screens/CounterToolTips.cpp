#include "screens/CounterToolTips.h"

#include "anims/extras/puzzle_menu/PuzzleTokenToolTip.h"
#include "anims/menus/ControlPlace.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"

namespace {

constexpr float kDelay = 0.05f;
constexpr float kFadeTime = 0.2f;
constexpr int kPlacement = 0;

void SetCounterToolTip(const Core::THolder<Anims::CControlPlace>& place, const wchar_t* key)
{
    if (!place)
        return;
    place->SetToolTip(
        Core::MakeFactory<Anims::CPuzzleTokenToolTip>(), Core::GetText(key), kDelay, kFadeTime, kPlacement);
}

} // namespace

void SetCounterToolTips(const Core::THolder<Anims::CControlPlace>& puzzlePlace,
    const Core::THolder<Anims::CControlPlace>& goldPlace)
{
    SetCounterToolTip(puzzlePlace, L"UI.HOPuzzleCounterTip");
    SetCounterToolTip(goldPlace, L"UI.MoneyCounterTip");
}
