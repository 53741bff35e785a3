/*
 * Compares the profile's balances with the last values seen on each Update and turns a difference
 * into a counting number plus a rising label. For both currencies the shown value is the target of
 * the latest count, while the last seen value is what the profile comparison uses. Keeping the two
 * apart lets a screen announce gold early and settle it later with ShowBalance. Both kinds of
 * animation run as actions of the counter itself, so they advance only while Update is called.
 */
#include "screens/MoneyCounter.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "screens/MoneyLabel.h"

#include <cstdlib>
#include <string>

namespace {

const char* const kFont = "Fonts/Tahoma_23.bin";

int CurrentGold() { return WholeCoins(CProfileManager::Instance().GetCurrentProfile().coins); }

int CurrentTokens() { return CProfileManager::Instance().GetCurrentProfile().puzzleTokens; }

Core::THolder<Core::CLabel> MakeNumberLabel(float width)
{
    auto label
        = Core::CLabel::Create(Core::GetFont(kFont), L"{0}", 0, sf::Color::White, 0, 2, width, false, false);
    label->SetBoxSize(width, 36.0f);
    return label;
}

} // namespace

// Shown and seen values start equal, so the first Update animates nothing unless a balance has
// changed since construction. The seen members copy the shown ones and therefore must stay
// declared after them.
CMoneyCounter::CMoneyCounter()
    : m_shownGold(CurrentGold())
    , m_lastSeenGold(m_shownGold)
    , m_shownTokens(CurrentTokens())
    , m_lastSeenTokens(m_shownTokens)
{
}

CMoneyCounter::~CMoneyCounter()
{
    m_goldCount = {};
    m_tokenCount = {};
    m_goldLabel = {};
    m_tokenLabel = {};
    ClearActions();
}

void CMoneyCounter::Init()
{
    Core::CContainer::Init();
    m_goldLabel = MakeNumberLabel(75.0f);
    // If a place is not a container, its label still exists and still counts but is not attached
    // to the board.
    if (auto place = GetMoneyPlace().Cast<Core::CContainer>())
        place->AddChild(m_goldLabel);
    m_tokenLabel = MakeNumberLabel(50.0f);
    if (auto place = GetPuzzlePlace().Cast<Core::CContainer>())
        place->AddChild(m_tokenLabel);
    m_goldLabel->SetText(std::to_wstring(m_shownGold));
    m_tokenLabel->SetText(std::to_wstring(m_shownTokens));
}

void CMoneyCounter::Remove(bool unload)
{
    ClearActions();
    m_goldCount = {};
    m_tokenCount = {};
    Core::CContainer::Remove(unload);
}

void CMoneyCounter::Update(float dt)
{
    UpdateActions(dt);
    if (m_goldLabel) {
        const float balance = CProfileManager::Instance().GetCurrentProfile().coins;
        // A balance with a fraction differs from the whole number on every frame. AddGold then
        // gets 0 as long as the whole part is unchanged, so no count is restarted.
        if (balance != float(m_lastSeenGold)) {
            const int whole = WholeCoins(balance);
            AddGold(whole - m_lastSeenGold);
            m_lastSeenGold = whole;
        }
    }
    if (m_tokenLabel) {
        const int tokens = CurrentTokens();
        if (tokens != m_lastSeenTokens) {
            AddPuzzleTokens(tokens - m_lastSeenTokens);
            m_lastSeenTokens = tokens;
        }
    }
}

void CMoneyCounter::AddGold(int amount)
{
    if (amount == 0)
        return;
    if (m_goldCount)
        m_goldCount->Cancel();
    // The count starts from the previous target, not from the digits on screen. With 100 shown,
    // +25 counts 100 to 125; a further +10 halfway through starts a new count from 125 to 135.
    m_goldCount
        = Core::CSetNumberAction::Create(m_goldLabel, m_shownGold, m_shownGold + amount, kCountTime, L"{0}");
    AddAction(m_goldCount);
    m_shownGold += amount;
    Rise(GetMoneyPlace(), "Images/ISpyScreen/GoldCoinIcon.png", amount, kGoldLabelDepth);
}

void CMoneyCounter::ShowBalance()
{
    // Example: 100 is shown and seen, and AddGold(50) raises only the shown value to 150. Once the
    // profile holds 150, this call sets the seen value to 150 and adds 0. It must come before the
    // next Update, which would otherwise see 50 new coins and count on to 200.
    const int whole = CurrentGold();
    m_lastSeenGold = whole;
    if (m_goldLabel)
        AddGold(whole - m_shownGold);
}

void CMoneyCounter::AddPuzzleTokens(int amount)
{
    if (amount == 0)
        return;
    if (m_tokenCount)
        m_tokenCount->Cancel();
    m_tokenCount = Core::CSetNumberAction::Create(
        m_tokenLabel, m_shownTokens, m_shownTokens + amount, kCountTime, L"{0}");
    AddAction(m_tokenCount);
    m_shownTokens += amount;
    // Unlike AddGold, this also moves the seen value. The profile must hold the new tokens by the
    // next Update, or that Update finds a difference and counts back.
    m_lastSeenTokens = m_shownTokens;
    Rise(GetPuzzlePlace(), "Images/ISpyScreen/PuzzleTokenIcon.png", amount, kTokenLabelDepth);
}

void CMoneyCounter::Rise(Core::THolder<Core::CComponent> anchor, const char* icon, int amount, int depth)
{
    // Without a container to rise from, the label is skipped; the number itself has already begun
    // to count.
    auto place = anchor.Cast<Core::CContainer>();
    if (!place)
        return;
    const sf::Color colour = amount > 0 ? sf::Color::White : sf::Color(255, 0, 0, 255);
    // The text carries the size alone and the prefix carries the sign, so -30 becomes a red "30"
    // with "-" in front.
    auto label = CMoneyLabel::Create(icon, Core::GetFont(kFont), std::to_wstring(std::abs(amount)), colour);
    label->SetBoxSize(187.0f, 39.0f);
    label->SetBoxWidth(187.0f);
    label->SetHorizontalAlignment(2);
    label->SetVerticalAlignment(2);
    label->SetPrefix(amount > 0 ? L"+" : L"-");
    label->SetDepth(depth);
    // Starts invisible so that the label does not flash at full strength before its fade-in
    // begins.
    label->SetOpacity(0.0f);
    place->AddChild(label);

    // The move and the fade chain run side by side. The fade-in (0.5 s) and the wait (1 s) end
    // together with the 1.5 s move, so the label fades out at its highest point and is removed
    // after about 2 seconds.
    AddAction(Core::CFlyAction::CreateMove(
        label, 1.5f, Core::DoLineStrategy<Core::Vector2>::Create({ 0.0f, 0.0f }, { 0.0f, -100.0f }), true));
    auto chain
        = Core::CFlyAction::CreateFade(label, 0.5f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), true);
    chain->Then(Core::CWaitAction::Create(1.0f))
        ->Then(
            Core::CFlyAction::CreateFade(label, 0.5f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), true))
        ->Then(Core::CRemoveComponentAction::Create(label, place, true));
    AddAction(chain);
}
