// Cards scoring: cashing in a pile, the floating "+N", the score display, the Finish button once the
// target is reached, the player's best score, and the end of play.

#include "minigames/cards/CardsCore.h"

#include "anims/menus/Place.h"
#include "anims/minigames/cards/CardBonusAnim.h"
#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/profiles/ProfileManager.h"
#include "app/MinigameLevels.h"
#include "core3/Animator.h"
#include "core3/DangleMove.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"

#include <algorithm>

namespace {

using DragDelegate = Core::CMethodDelegate1<CDragable, void, bool>;
using BlockDelegate = Core::CMethodDelegate1<CCardsCore, void, bool>;

// The profile's best score of a won Cards game.
int& BestCardsScore(PlayerProfile& profile) { return profile.value89; }

// Wraps a method without arguments as an action, so that it is called when the chain reaches it
// and not at once.
Core::THolder<Core::CActionBase> Run(CCardsCore* core, void (CCardsCore::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<CCardsCore, void>::Create(core, method));
}

} // namespace

// Works out the points and shows them floating above the pile. The score and the pile itself
// change only later, in CompleteCollect.
void CCardsCore::CollectPile(int p)
{
    const std::vector<Core::THolder<CCardsCard>>& pile = m_piles[static_cast<std::size_t>(p)];
    // Five cards at 2x give 10 points, six at 3x give 18. An empty pile gives 0 and leaves below,
    // which also protects the front() call.
    const int points = m_multipliers[static_cast<std::size_t>(p)] * static_cast<int>(pile.size());
    if (points <= 0)
        return;
    const Core::THolder<Anims::CCardBonusAnim> bonus = Anims::CCardBonusAnim::New();
    const Core::Vector2 bottom = pile.front()->GetView()->GetPosition();
    bonus->SetPosition(bottom.x, bottom.y - 50.0f);
    if (const Core::THolder<Core::CLabel> text = bonus->GetText())
        text->SetText(Core::Format(L"+{0}", points));
    bonus->SetDepth(ContainerDepth() + 300);
    const Core::THolder<Core::CAnimator> animator = bonus->GetAnimator();
    // The floating text is set to remove itself after its animation, as the core keeps no
    // reference to it.
    if (animator)
        animator->SetAutoRemove(true);
    if (m_container)
        m_container->AddChild(bonus);
    if (animator)
        animator->Play();
    QueueAction(Core::CWaitAction::Create(0.0f))
        ->Then(Core::CExecuteAction2<int, int>::Create(
            Core::CMethodDelegate2<CCardsCore, void, int, int>::Create(this, &CCardsCore::CompleteCollect), points, p));
}

// Banks the points, clears the pile and deals its next card. The order matters: UpdateGameState
// must come last, because a pile still waiting for its talon card would look empty and could end
// the game.
void CCardsCore::CompleteCollect(int points, int p)
{
    const std::size_t index = static_cast<std::size_t>(p);
    m_multipliers[index] = 1;
    m_score += points;
    const Core::Vector2 used = m_scene->GetUsedCardsPlace()->GetPosition();
    std::vector<Core::THolder<CCardsCard>>& pile = m_piles[index];
    for (std::size_t i = 0; i < pile.size(); ++i) {
        const Core::THolder<Core::CContainer> view = pile[i]->GetView();
        // The card flies to the used-cards place while shrinking to nothing. The flight is given
        // the view itself, so it doesn't depend on the pile, which is cleared below.
        Core::THolder<Core::CActionBase> flight = AddAction(Core::CFlyAction::Create(view, 0.4f,
            Core::DoLineStrategy<Core::Vector2>::Create(view->GetPosition(), used),
            Core::DoLineStrategy<Core::Vector2>::Create(view->GetScale(), Core::Vector2(0.0f, 0.0f)),
            Core::DoNothingStrategy<float>::Create(), Core::DoNothingStrategy<float>::Create(), false));
        if (const Core::THolder<CDragable> dragable = view.Cast<CDragable>())
            flight->Then(Core::CExecuteAction1<bool>::Create(DragDelegate::Create(dragable.Get(), &CDragable::SetDragEnabled), false));
        // Rising depths keep the cards in pile order during the flight, and below a held card at
        // 300.
        pile[i]->SetDepth(ContainerDepth() + static_cast<int>(i) + 100);
    }
    pile.clear();
    // The holder must be emptied too: ShowBadge takes a set badge as a sign that the pile has had
    // three cards, and would set dots on the old one.
    if (m_badges[index]) {
        m_badges[index]->Remove(false);
        m_badges[index] = {};
    }
    if (m_talonCount > 0) {
        if (const Core::THolder<CCardsCard> card = DealPileCard(m_pilePlaces[index], false))
            pile.push_back(card);
        // The count is read again because the deal above may have used the last talon card. The
        // stack picture and its counter then disappear.
        if (m_talonCount == 0) {
            for (const Core::THolder<Core::CComponent>& back :
                { Core::THolder<Core::CComponent>(m_scene->GetCardsTopStack()), Core::THolder<Core::CComponent>(m_scene->GetLabelTopStackCount()) }) {
                if (!back)
                    continue;
                back->SetOpacity(0.0f);
                back->SetVisible(false);
            }
        }
    }
    const Core::THolder<Core::CLabel> score = m_scene->GetMyScore();
    const Core::THolder<Core::CLabel> previous = m_scene->GetMyScore2();
    // Two labels make the change of score: the second takes over the old text and fades out at the
    // home position, while the first gets the new total and slides in from 50 units below.
    if (score && previous) {
        previous->SetText(score->GetText());
        previous->SetPosition(m_scoreHome);
        score->SetText(Core::Format(L"{0}", m_score));
        const Core::Vector2 below(m_scoreHome.x, m_scoreHome.y + 50.0f);
        score->SetPosition(below);
        score->SetOpacity(0.0f);
        previous->SetOpacity(1.0f);
        const float from = previous->GetParent() ? previous->GetGlobalOpacity() : previous->GetOpacity();
        AddAction(Core::CFlyAction::CreateFade(previous, 0.4f, Core::DoLineStrategy<float>::Create(from, 0.0f), false));
        AddAction(Core::CFlyAction::Create(score, 0.5f, Core::DoLineStrategy<Core::Vector2>::Create(below, m_scoreHome),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
            Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
    }
    UpdateGameState();
}

// Runs after a card lands on a pile and after a pile is cashed in. It either lets play go on,
// showing the Finish button when the target is first reached, or queues the win or the loss.
void CCardsCore::UpdateGameState()
{
    if (!m_scene)
        return;
    if (const Core::THolder<Core::CLabel> count = m_scene->GetLabelTopStackCount())
        count->SetText(Core::Format(L"{0}", m_talonCount));
    const Core::THolder<Anims::CTwoMatchButton> finish = m_scene->GetFinish();
    // The button's opacity doubles as the record that the target was reached; there is no separate
    // flag for it.
    const float shown = finish ? finish->GetOpacity() : 0.0f;
    const bool pilesLeft = std::any_of(m_piles.begin(), m_piles.end(), [](const auto& pile) { return !pile.empty(); });
    // A remaining pile can still be cashed in, so play never ends while one has cards. With all
    // piles empty it goes on only if both the talon and the deck have cards left.
    if ((m_talonCount >= 1 && m_deckCursor < m_deck.size()) || pilesLeft) {
        // Once the button is more than half visible this is skipped, so later points don't start
        // the fade and Solve again.
        if (m_score >= m_targetScore && shown < 0.5f && finish) {
            if (const Core::THolder<Core::CLabel> label = finish->GetLabel())
                label->SetText(Core::Format(Core::GetTextByKey(L"Finish", L"UI"), m_targetScore));
            AddAction(Core::CFlyAction::CreateFade(finish, 0.3f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
            Solve();
        }
        return;
    }
    // Play is over: an opacity of exactly one half counts as not shown and not reached.
    const bool won = shown > 0.5f || (shown < 0.5f && m_score >= m_targetScore);
    // A target reached only with the very last pile also wins, although the button was never
    // shown. The short wait comes before either ending.
    if (won)
        QueueAction(Core::CWaitAction::Create(0.5f))->Then(Run(this, &CCardsCore::WinGame));
    else
        QueueAction(Core::CWaitAction::Create(0.4f))->Then(Run(this, &CCardsCore::LoseLevel));
}

// Doesn't end the level: input is blocked for half a second and then released, and the player may
// go on collecting points.
void CCardsCore::Solve()
{
    if (m_scene)
        if (const Core::THolder<Core::CSprite> check = m_scene->GetCheckMark())
            check->SetOpacity(1.0f);
    const std::wstring name = FindMinigameEntry(GetType()).name;
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    bool solvedBefore = false;
    // Read without adding records: a record is written only for a level that was played to its end.
    for (int i = 0; i < 8; ++i) {
        // The keys are the minigame's name with _0 to _7 added. One level with firstFlag set is
        // enough to count the game as solved before.
        const auto found = profile.puzzleLevelStates.find(Core::Format(L"{0}_{1}", name, IntToWString(i)));
        solvedBefore = solvedBefore || (found != profile.puzzleLevelStates.end() && found->second.firstFlag);
    }
    m_inputBlocked = true;
    // The "Cards" message is raised only if no level was solved before and this core hasn't raised
    // it yet. It goes out before input is released, as the chain runs in order.
    if (!solvedBefore && m_firstSolvePending) {
        m_firstSolvePending = false;
        QueueAction(Core::CWaitAction::Create(0.5f))
            ->Then(Run(this, &CCardsCore::RaiseCardsEvent))
            ->Then(Core::CExecuteAction1<bool>::Create(BlockDelegate::Create(this, &CCardsCore::Unblock), false));
    } else {
        QueueAction(Core::CWaitAction::Create(0.5f))
            ->Then(Core::CExecuteAction1<bool>::Create(BlockDelegate::Create(this, &CCardsCore::Unblock), false));
    }
}

// Reached from the queue when play runs out, or directly from the Finish button.
void CCardsCore::WinGame()
{
    int& best = BestCardsScore(CProfileManager::Instance().GetCurrentProfile());
    // best refers to the profile's own value, so this writes to the profile. It can only rise: a
    // score of 35 leaves a best of 40 as it is.
    best = std::max(best, m_score);
    m_inputBlocked = true;
    Finish();
}

// Wins at once, without the wait used when play runs out. Update passes input to the button only
// while its opacity is above one half.
void CCardsCore::OnFinishClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button) { WinGame(); }

void CCardsCore::RaiseCardsEvent() { m_messageEvent.Invoke("Cards", Core::Vector2(0.0f, 0.0f)); }
