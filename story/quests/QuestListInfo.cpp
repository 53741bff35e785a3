/*
 * Fills a quest card from a quest record and builds its row of rewards. SetQuest writes the texts,
 * then has RewardIcon supply an icon and a label text for each reward and lays the rows out from
 * left to right by their measured widths. During this the reward font has a tighter line spacing,
 * which is put back afterwards. The progress text and the accept button come last, and a card
 * without that button is still filled in full.
 */
#include "story/quests/QuestListInfo.h"

#include "anims/story/AcceptQuestButton.h"
#include "anims/menus/Place.h"
#include "anims/story/QuestRewardDiamonds.h"
#include "anims/story/QuestRewardEmeralds.h"
#include "anims/story/QuestRewardGold.h"
#include "anims/story/QuestRewardItem.h"
#include "anims/story/QuestRewardPearls.h"
#include "anims/story/QuestRewardPuzzleToken.h"
#include "anims/story/QuestRewardRubies.h"
#include "anims/story/QuestRewardSapphires.h"
#include "anims/story/QuestRewardScene.h"
#include "anims/story/QuestRewardTextLong.h"
#include "anims/story/QuestRewardUpgrade.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "story/quests/QuestsData.h"

#include <cmath>
#include <utility>

namespace {

// SetQuest changes the line spacing on this font object itself, not on single labels.
constexpr const char* kRewardFont = "Fonts/Tahoma_16.bin";
constexpr int kCardLineSpacing = -7;

// The absolute value keeps the width positive even if the edges are swapped: -10 and 40 give 50 in
// either order.
float BoundsWidth(const Core::THolder<Core::CComponent>& component)
{
    const Core::Bounds bounds = component->GetBounds();
    return std::fabs(bounds.right - bounds.left);
}

// The icon of a reward row and the text of its label.
Core::THolder<Core::CContainer> RewardIcon(const AD::QuestReward& reward, Core::CLabel& label)
{
    using Type = AD::QuestRewardType;
    // A case sets the label's text and returns a new icon. For None, or a value outside the list,
    // the label stays as it was and the holder is empty, so the row gets no icon.
    switch (reward.type) {
    case Type::Gold:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardGold::New();
    case Type::Item:
        // For an item, the name is a key into the "QuestReward" texts and not itself the text to
        // show.
        label.SetTextByKey(reward.name, L"QuestReward");
        return Anims::CQuestRewardItem::New();
    case Type::Upgrade:
        label.SetTextById(L"UI.NewUpgradeQuestRewardText");
        return Anims::CQuestRewardUpgrade::New();
    case Type::Diamonds:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardDiamonds::New();
    case Type::Rubies:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardRubies::New();
    case Type::Emeralds:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardEmeralds::New();
    case Type::Pearls:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardPearls::New();
    case Type::Sapphires:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardSapphires::New();
    case Type::Scene:
        // For a scene reward, the name holds a comma-separated list of scene keys.
        label.SetText(CQuestListInfo::SceneListText(reward.name));
        return Anims::CQuestRewardScene::New();
    case Type::Areas:
        label.SetTextById(L"UI.NewAreaQuestRewardText");
        // Areas share the upgrade icon and differ from it just in their text.
        return Anims::CQuestRewardUpgrade::New();
    case Type::PuzToken:
        label.SetText(IntToWString(reward.amount));
        return Anims::CQuestRewardPuzzleToken::New();
    case Type::None:
        break;
    }
    return {};
}

} // namespace

// Init is a separate step after construction, so a card made with new alone is not ready; use this
// method.
Core::THolder<CQuestListInfo> CQuestListInfo::Create()
{
    const Core::THolder<CQuestListInfo> card(new CQuestListInfo());
    card->Init();
    return card;
}

CQuestListInfo::CQuestListInfo() = default;
CQuestListInfo::~CQuestListInfo() = default;

// Works from left to right, so "a,newpath,b" becomes the new-path text, a comma and the name of b,
// while the name of a is lost. A "newpath" at the end leaves nothing but its own text.
std::wstring CQuestListInfo::SceneListText(const std::wstring& scenes)
{
    std::wstring text;
    for (const std::wstring& part : SplitWString(scenes, L",", -1)) {
        if (part == L"newpath") {
            text = Core::GetText(L"UI.QuestNewPathReward");
            continue;
        }
        if (!text.empty())
            text += L", ";
        text += Core::GetText(L"Scenes." + part);
    }
    return text;
}

// Adds the reward rows and the click handler without removing those of an earlier call, which is
// why a card is filled once and a new one is created for another quest.
void CQuestListInfo::SetQuest(AD::QuestData quest, bool withAccept, Core::THolder<AcceptHandler> onAccept,
    Core::THolder<Core::UI::CControlBase> owner, bool longRewardText)
{
    const Core::THolder<Core::CFontBase> font = Core::GetFont(kRewardFont);
    // Remembered so that it can be restored after the last reward row. A return added between here
    // and there would leave the font at the card's spacing.
    const int spacing = font ? font->GetLineSpacing() : 0;
    if (font)
        font->SetLineSpacing(kCardLineSpacing);

    if (const auto title = GetQuestTitleText())
        title->SetTextById(quest.LocalizedQuestTitleTextId);
    if (const auto giver = GetQuestFromText())
        giver->SetTextById(quest.LocalizedQuestGiverTextId);
    if (const auto description = GetQuestDescriptionText()) {
        description->SetTextById(quest.LocalizedDescriptionTextId);
        description->SetWordWrap(true);
    }

    const auto place = GetRewardPlace();
    float x = 0.0f;
    // Each row starts 10 units after the end of the one before: rows 60 and 80 wide stand at 0 and
    // 70, and a third would start at 160.
    for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest)) {
        const Core::THolder<Core::CContainer> row = Core::CContainer::Create();
        // Overwritten on each pass, so the text of the last reward is what GetLastRewardText
        // returns.
        m_rewardText = Anims::CQuestRewardText::New();
        const Core::THolder<Core::CLabel> label = m_rewardText->GetText();
        if (longRewardText) {
            const Core::THolder<Anims::CQuestRewardTextLong> longText = Anims::CQuestRewardTextLong::New();
            const Core::THolder<Core::CLabel> longLabel = longText->GetText();
            if (label && longLabel) {
                label->SetBoxSize(longLabel->GetBoxWidth(), longLabel->GetBoxHeight());
                label->SetPosition(longLabel->GetPosition());
            }
            // Only its label's box was wanted: taken down, it leaves nothing behind.
            longText->Remove(false);
        }
        // RewardIcon writes through a reference, so without a label it cannot be called and the
        // row stays without an icon.
        const Core::THolder<Core::CContainer> icon = label ? RewardIcon(reward, *label) : Core::THolder<Core::CContainer>();
        if (icon)
            row->AddChild(icon);
        // Measured while the row holds just the icon: an icon 32 wide puts the text at 36. Adding
        // the text first would count its width in too.
        const float iconWidth = BoundsWidth(Core::THolder<Core::CComponent>(row));
        m_rewardText->SetPosition(iconWidth + 4.0f, -1.0f);
        row->AddChild(m_rewardText);
        row->SetPosition(x, row->GetPosition().y);
        if (place)
            place->AddChild(row);
        // Measured again now that the text is in the row, so the step covers icon and text
        // together.
        x += BoundsWidth(Core::THolder<Core::CComponent>(row)) + 10.0f;
    }

    // Restored before the progress text is set, so that text is not written under the card's
    // spacing.
    if (font)
        font->SetLineSpacing(spacing);

    if (const auto required = GetRequiredItemText())
        required->SetText(CProfileManager::Instance().GetQuestsData().GetQuestProgressText(quest));

    const auto accept = GetAcceptBtn();
    // Leaves early, so anything that has to happen without an accept button too must stand above
    // this line.
    if (!accept)
        return;
    if (withAccept) {
        // An empty onAccept still leaves the button visible and labelled; a click then runs
        // nothing from here.
        if (onAccept)
            accept->GetClickEvent().Add(onAccept);
        if (const auto label = accept->GetLabel())
            label->SetText(Core::GetTextByKey(L"BtnAccept", L"UI"));
        if (owner)
            owner->AddChildControl(Core::THolder<Core::UI::CControlBase>(accept));
    } else {
        accept->SetVisible(false);
        accept->SetEnabled(false);
    }
}
