/*
 * Shows and pays the reward of one minigame win. SetReward builds a row for coins, one for all
 * gems together and one for a prize, places them by their measured widths and credits coins and
 * gems. The prize is not credited here; OnClicked only passes its key and number to the handlers.
 * Call SetReward after the window is attached, because OnAttached hides the rows again.
 */
#include "story/rewards/RewardScreen.h"

#include "anims/menus/BlueButton.h"
#include "anims/menus/OrangeButton.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "ispy/GameProgress.h"

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr int kDepth = 3000;
constexpr float kRowY = 45.0f;
constexpr float kScaleOnDesignAspect = 1.04f;

using ClickDelegate = Core::CMethodDelegate3<CRewardScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

// What the last reward window saw of the display; one answer for the whole run, starting from "the
// aspect differs".
bool g_aspectMismatchSeen = true;

float Width(const Core::THolder<Core::CComponent>& component)
{
    const Core::Bounds bounds = component->GetLocalBounds();
    return std::fabs(bounds.right - bounds.left);
}

// One icon with its text. The prize flag marks the row whose text gets a narrower box when it
// stands second.
struct RewardRow {
    Core::THolder<Core::CComponent> icon;
    Core::THolder<Core::CLabel> label;
    bool prize = false;
};

// x of a label whose box starts 10 to the right of its icon.
float LabelX(const RewardRow& row)
{
    // Positions are centres, hence the two halves: an icon 80 wide at -60 with a box of 400 puts
    // the label at -60 + 10 + 200 + 40 = 190, so its box starts at -10.
    return row.icon->GetPosition().x + 10.0f + row.label->GetBoxWidth() / 2.0f + Width(row.icon) / 2.0f;
}

// Uses the label's bounds instead of its box width, so that rows are centred by what is visible
// and not by the empty rest of the box.
float RowWidth(const RewardRow& row) { return Width(row.icon) + Width(row.label.Cast<Core::CComponent>()) + 10.0f; }

std::wstring PrizeText(const std::string& key)
{
    try {
        // A key that cannot be converted or looked up without an exception gives an empty text;
        // the prize row then still appears with its icon.
        return Core::GetTextByKey(Utf8ToWString(key), L"Minigames");
    } catch (const std::exception&) {
        return std::wstring();
    }
}

} // namespace

Core::THolder<CRewardScreen> CRewardScreen::Create()
{
    const Core::THolder<CRewardScreen> window(new CRewardScreen());
    // Init is a separate step after construction, so windows should be made through Create and not
    // with new alone.
    window->Init();
    return window;
}

CRewardScreen::CRewardScreen() = default;
CRewardScreen::~CRewardScreen() = default;

void CRewardScreen::OnAttached()
{
    Anims::CRewardWindow::OnAttached();
    Core::PlaySound("Puzz_reward", false, 0.0f);
    SetPosition(840.0f, 525.0f);
    SetDepth(kDepth);
    GetClickEvent().Add(ClickDelegate::Create(this, &CRewardScreen::OnClicked));
    HideRewardRows();
    const float none = 0.0f;
    // A zero-length update runs the aspect check at once instead of at the first frame.
    OnUpdate(none);
}

void CRewardScreen::OnUpdate(const float& dt)
{
    Anims::CRewardWindow::OnUpdate(dt);
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    if (mismatch == g_aspectMismatchSeen)
        return;
    const float scale = mismatch ? 1.0f : kScaleOnDesignAspect;
    SetScale(scale, scale);
    g_aspectMismatchSeen = mismatch;
}

void CRewardScreen::HideRewardRows()
{
    // Rows are hidden by opacity alone, which lets SetReward bring back just the ones it uses.
    // Null holders are skipped.
    for (const Core::THolder<Core::CComponent>& child :
        { GetText0().Cast<Core::CComponent>(), GetText1().Cast<Core::CComponent>(), GetText2().Cast<Core::CComponent>(),
            GetIcon0().Cast<Core::CComponent>(), GetIcon2().Cast<Core::CComponent>(), GetGem1().Cast<Core::CComponent>(),
            GetGem2().Cast<Core::CComponent>(), GetGem3().Cast<Core::CComponent>(), GetGem4().Cast<Core::CComponent>(),
            GetGem5().Cast<Core::CComponent>() })
        if (child)
            child->SetOpacity(0.0f);
}

// Call it once per win: each call counts and pays again.
void CRewardScreen::SetReward(MinigameReward record, bool solvedBefore, bool hostCountsStats)
{
    HideRewardRows();
    reward = record;

    CStatTrophyManager& trophies = CStatTrophyManager::Instance();
    // A repeated win raises these in addition to the ones below, not in their place.
    if (solvedBefore && !hostCountsStats) {
        trophies.IncrementStat(33);
        trophies.IncrementStat(34);
        trophies.OnStatEvent(2);
    }
    if (!hostCountsStats) {
        trophies.IncrementStat(28);
        trophies.IncrementStat(29);
        trophies.IncrementStat(30);
        trophies.OnStatEvent(0);
    }

    const std::array<int32_t, 5> gems { reward.value1, reward.value2, reward.value3, reward.value4, reward.value5 };
    // Summed in 64 bits, since five 32-bit amounts can exceed the range of one.
    const int64_t gemSum = std::accumulate(gems.begin(), gems.end(), int64_t(0));
    const int coins = reward.value8;
    const auto label = [this](const char* name) { return GetTexts()[name].Cast<Core::CLabel>(); };

    std::vector<RewardRow> rows;
    if (coins > 0) {
        rows.push_back({ GetIcons()["icon0"], label("text0") });
        rows.back().label->SetText(std::to_wstring(coins));
    }
    if (gemSum > 0) {
        const std::array<Core::THolder<Core::CSprite>, 5> markers { GetGem1(), GetGem2(), GetGem3(),
            GetGem4(), GetGem5() };
        // The gem row shows a single icon, that of the first kind with a positive amount. Gems of
        // 0, 0, 3, 2, 0 stop at kind 2 and show the third marker with the text "5". The limit of 4
        // keeps the index inside both arrays.
        std::size_t kind = 0;
        while (kind < 4 && gems[kind] <= 0)
            ++kind;
        rows.push_back({ markers[kind].Cast<Core::CComponent>(), label("text1") });
        rows.back().label->SetText(std::to_wstring(gemSum));
    }
    if (!reward.text2.empty()) {
        rows.push_back({ GetIcons()["icon2"], label("text2"), true });
        rows.back().label->SetText(PrizeText(reward.text2));
    }
    for (const RewardRow& row : rows) {
        row.icon->SetOpacity(1.0f);
        row.label->SetOpacity(1.0f);
    }

    if (rows.size() == 1) {
        RewardRow& row = rows[0];
        row.icon->SetPosition(-100.0f, kRowY);
        // The box is sized before the row is measured, because the label's position below depends
        // on it.
        row.label->SetBoxSize(400.0f, 82.0f);
        const float total = RowWidth(row);
        // Centres icon and text together on 0: an icon of 80 and a text of 110 make a total of
        // 200, so the icon sits at -60 and the row runs from -100 to 100.
        row.icon->SetPosition(std::trunc(Width(row.icon) / 2.0f - total / 2.0f), kRowY);
        row.label->SetPosition(LabelX(row), kRowY);
    } else if (rows.size() == 2) {
        RewardRow& first = rows[0];
        RewardRow& second = rows[1];
        if (second.prize)
            second.label->SetBoxSize(300.0f, 82.0f);
        // The 30 is the gap between the rows. Two rows of 200 with icons of 80 give 430 and put
        // the first icon at -185; its text ends at -25 and the second icon lands at 45.
        const float total = RowWidth(first) + RowWidth(second) + 30.0f;
        first.icon->SetPosition(std::trunc(Width(first.icon) / 2.0f - total / 2.0f) - 10.0f, kRowY);
        first.label->SetPosition(LabelX(first), kRowY);
        // The second icon follows the first label's text, 30 further on.
        const float firstTextEnd = first.label->GetPosition().x - first.label->GetBoxWidth() / 2.0f
            + Width(first.label.Cast<Core::CComponent>());
        second.icon->SetPosition(firstTextEnd + 30.0f + Width(second.icon) / 2.0f, kRowY);
        second.label->SetPosition(LabelX(second), kRowY);
    } else if (rows.empty()) {
        GetNothing()->SetOpacity(1.0f);
    }

    for (const Core::THolder<Core::UI::CControlBase>& button :
        { GetAcceptBtn().Cast<Core::UI::CControlBase>(), GetRetryBtn().Cast<Core::UI::CControlBase>() }) {
        if (!button)
            continue;
        // A click anywhere on the window is the answer, so both buttons are put out of use.
        button->SetEnabled(false);
        button->SetPosition(0.0f, 0.0f);
        button->SetDepth(-1);
        button->SetVisible(false);
    }

    // Coins go to the coin balance and the total earned, without the gold achievement's event.
    if (coins > 0)
        CGameProgress::Instance().AddGold(static_cast<float>(coins), false);
    if (gemSum > 0) {
        ProfileReward paid;
        // The single gem row is for display only; each kind is paid with its own amount.
        paid.amounts = gems;
        paid.countStatistics = false;
        AddRewardToProfile(paid);
    }
}

void CRewardScreen::OnClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_clicked)
        return;
    // Set before the handlers run, so a click that arrives while they work is not reported twice.
    m_clicked = true;
    // A handler may take the window away; this holder keeps it alive until the method returns.
    const Core::THolder<Core::UI::CControlBase> keep = KeepAlive();
    CProfileManager::Instance().SaveSettings();
    m_result = Core::UI::DialogResult::Yes;
    if (!reward.text2.empty())
        resultEvent.Invoke(reward.text2, reward.value7);
    else
        resultEvent.Invoke(std::string(), -1);
}
