/*
 * Deals the cards of a hidden-object visit, ticks them off as items are found and declares the
 * level won. Init asks SelectCards for the cards, which draws on the pool from BuildCandidatePool,
 * then turns each card's data into a visual card in the panel. From then on OnEvent handles
 * clicks, finds and hints, while Update drives the panel and tests for the win. The usage tables
 * in the scene statistics outlast a single deal: they steer the choice of cards and rise only on
 * BE_LevelFinished. Selection must come before the board is cleared of pieces and masks, because
 * the pool is built from objects still on it.
 */
#include "ispy/strategies/ShopperCardsStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/Place.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/ShopperCardBaseAnim.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/QuestItems.h"

#include <cfloat>
#include <exception>
#include <unordered_map>

namespace ISpy {

namespace {

    // Searching backwards from position 0 can match only at the start, so the rest of the name is
    // not scanned.
    bool BeginsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

    // A failed conversion yields empty text instead of an exception, so one badly encoded name
    // does not stop the dealing of cards.
    std::wstring Wide(const std::string& text)
    {
        try {
            return Utf8ToWString(text);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

    std::string Narrow(const std::wstring& text)
    {
        try {
            return Core::WideToUtf8(text);
        } catch (const std::exception&) {
            return std::string();
        }
    }

    // Looks at the first child of the object's visual only. A missing object, a missing visual or
    // one without children gives an empty holder, so callers test the result before using it. The
    // sprite is the object's own, not a copy.
    Core::THolder<Core::CSprite> PictureOf(const Core::THolder<CISpyGameObject>& object)
    {
        const Core::THolder<Core::CContainer> visual = object ? object->GetObjectChild() : Core::THolder<Core::CContainer>();
        if (!visual || visual->GetChildren().empty())
            return Core::THolder<Core::CSprite>();
        return visual->GetChildren().front().Cast<Core::CSprite>();
    }

    // Runs the same range on three of the four strategies and leaves the first one empty.
    // FlashItem chains two of these, up and then down.
    Core::THolder<Core::CActionBase> ColourRamp(const Core::THolder<Core::CSprite>& sprite, float from, float to)
    {
        return Core::CChangeColorAction<Core::THolder<Core::CSprite>>::Create(sprite, 0.1f,
            Core::THolder<Core::DoBaseStrategy<float>>(), Core::DoLineStrategy<float>::Create(from, to),
            Core::DoLineStrategy<float>::Create(from, to), Core::DoLineStrategy<float>::Create(from, to), false);
    }

    int CompletedScenes() { return ::GetCompletedSceneCount(); }

} // namespace

CShopperCardsStrategy::CShopperCardsStrategy(Core::THolder<Anims::CISpyScreenUI> ui)
    : m_ui(std::move(ui))
{
}

CShopperCardsStrategy::~CShopperCardsStrategy() = default;

std::list<int> CShopperCardsStrategy::GetEventIds()
{
    return { BE_ItemFound, BE_HudClick, BE_HintChoice, BE_HintChoiceEnd, BE_MouseMove, BE_HelpClick,
        BE_InteractiveUsed, BE_LevelFinished };
}

// Order matters inside the card loop: mirroring and pieces are set before BuildVisual, and the
// caption is updated once the items are in. In a clutter scene it stops early with no panel and
// m_held still true, so Update does nothing there.
bool CShopperCardsStrategy::Init()
{
    CISpyBoard& board = *GetBoard();
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool tutorialDue = CompletedScenes() >= 2 && profile.shownTutorials.count(108) == 0;
    if (board.IsClutterScene()) {
        // The countdown is armed even without cards, because OnItemFound lowers it before it looks
        // for a panel. With 5, the fifth found item sends the tutorial event; -1 means none is
        // due.
        m_tutorialCountdown = tutorialDue ? 5 : -1;
        return false;
    }
    m_panel = Core::THolder<CShopperCardsPanel>(
        new CShopperCardsPanel(m_ui ? m_ui->GetGoalCardsPlace() : Core::THolder<Anims::CPlace>()));
    if (m_ui) {
        m_ui->AddChild(m_panel);
        m_ui->AddChildControl(m_panel);
        if (const Core::THolder<Core::CLabel> counter = m_ui->GetItemsCounterLbl())
            counter->SetVisible(false);
    }
    // Either source of mirroring is enough; SetUpPiecesCard makes the same test for the pieces.
    const bool mirrored = IsMirrorOptionOn() || board.IsMirrored();
    for (const Core::THolder<CShopperCardData>& data : SelectCards()) {
        const Core::THolder<CShopperCard> card(new CShopperCard(data));
        const std::string first = data->itemNames.empty() ? std::string() : data->itemNames.front();
        if (data->role == SCR_Silhouette) {
            card->mirrored = mirrored;
            card->BuildVisual(FindCardPicture(*data));
            m_silhouetteNames.push_back(first);
        } else if (data->role == SCR_Pieces) {
            SetUpPiecesCard(data->itemNames, *card);
            card->BuildVisual(Core::THolder<Core::CSprite>());
        } else {
            card->BuildVisual(Core::THolder<Core::CSprite>());
            if (data->role == SCR_Word)
                m_wordNames.push_back(first);
        }
        for (const std::string& name : data->itemNames) {
            const Core::THolder<CISpyGameObject> object = board.FindObjectByName(name);
            // The prefix test uses the object's own name, not the name in the card entry. Objects
            // named with one of these three prefixes never become items of the card, so OnHudClick
            // cannot pick them.
            if (object && !BeginsWith(object->GetObjectName(), "it_") && !BeginsWith(object->GetObjectName(), "im_")
                && !BeginsWith(object->GetObjectName(), "mask_"))
                card->AddItem(object);
        }
        card->UpdateCaption();
        m_panel->AddCard(card);
    }
    // Has to follow the loop, since FindCardPicture still looks up "mask_" objects in the scene
    // while the cards are built.
    RemoveMaskObjects();
    // Releases Update after a wait of 0.1. The queued action keeps the address of m_held, so this
    // strategy has to live until it has run.
    board.GetBoardActions()
        .AddAction(Core::CWaitAction::Create(0.1f))
        ->Then(Core::CSetValueAction<bool>::Create(&m_held, false));
    m_tutorialCountdown = tutorialDue ? 5 : -1;
    return true;
}

// Each pick leaves the pool, so earlier roles have first claim: an entry that could be both riddle
// and word goes to the riddle. A role that finds no entry simply adds nothing.
CShopperCardsStrategy::CardDataList CShopperCardsStrategy::SelectCards()
{
    CardDataList pool = BuildCandidatePool();
    CardDataList result;
    HOSceneProgress& stats = GetBoard()->GetSceneStats();
    TakeFirstWithRole(pool, result, SCR_Riddle);
    TakeFirstWithRole(pool, result, SCR_Pieces);
    const bool sprint = CProfileManager::Instance().IsSeekAndSprintMode();
    for (int i = 0; i < (sprint ? 5 : 3); ++i)
        TakeLeastUsed(pool, result, SCR_Silhouette, stats.SilhouetteUsage());
    // Words fill whatever the other roles left open. With 12 items to find and a riddle, a pieces
    // card and three silhouettes already taken, 7 words follow; if the riddle was missing, 8 do. A
    // count of zero or less skips the loop.
    const int words = GetItemsToFindCount() - static_cast<int>(result.size());
    for (int i = 0; i < words; ++i)
        TakeLeastUsed(pool, result, SCR_Word, stats.WordUsage());
    if (CompletedScenes() == 0) {
        // The first card keeps out of the shuffle and then comes second.
        if (result.size() > 1) {
            // For A B C D the tail may shuffle to D B C, giving A D B C, and the swap then makes D
            // A B C. A is the riddle card whenever the pool held one.
            CardDataList others(result.begin() + 1, result.end());
            ShuffleWithRand(others);
            std::copy(others.begin(), others.end(), result.begin() + 1);
            std::swap(result[0], result[1]);
        }
    } else {
        ShuffleWithRand(result);
    }
    RecordChosenCards(result);
    return result;
}

// Sorts the scene's entries three ways: active quest items go to the progress record, entries
// whose first item is on the board go to the pool, and the others are dropped. The first names of
// all of them are still collected for the usage tables.
CShopperCardsStrategy::CardDataList CShopperCardsStrategy::BuildCandidatePool()
{
    CISpyBoard& board = *GetBoard();
    board.GetSceneProgress().QuestItems().clear();
    const std::string riddle = board.GetCurrentRiddle();
    const Core::Xml::CSceneDescription& scene = Core::Xml::CSceneCache::Instance().FindScene(Narrow(board.GetSceneName()));
    CardDataList pool;
    std::vector<std::string> firstNames;
    for (const Core::Xml::CSceneCard& entry : scene.cards) {
        const std::string first = entry.items.empty() ? std::string() : entry.items.front();
        if (IsQuestItemEntry(first)) {
            RecordQuestItem(entry);
        } else if (board.HasObjectNamed(first)) {
            const Core::THolder<CShopperCardData> data(new CShopperCardData(entry));
            data->ComputeRoles(riddle);
            pool.push_back(data);
        }
        firstNames.push_back(first);
    }
    // For a requested scene the requirement equals the pool size, so the pool is never cleared.
    // Otherwise it is all or nothing: 10 usable entries against 12 wanted leave an empty pool.
    const int required = !GetRequestedScene().empty() ? static_cast<int>(pool.size()) : GetItemsToFindCount();
    if (static_cast<int>(pool.size()) < required)
        pool.clear();
    // The random order decides which entry TakeFirstWithRole meets first and which one wins a tie
    // in TakeLeastUsed.
    ShuffleWithRand(pool);
    // An empty word table is taken as not set up yet. This must happen before SelectCards calls
    // TakeLeastUsed, which skips names its table does not hold.
    if (board.GetSceneStats().WordUsage().empty())
        InitUsageStats(firstNames);
    return pool;
}

// The id is the second piece of the name: "it_rope_2" is tested as "rope". A name without "_" has
// no such piece and is never a quest item.
bool CShopperCardsStrategy::IsQuestItemEntry(const std::string& name)
{
    const std::vector<std::string> parts = SplitString(name, "_", -1);
    if (parts.size() < 2)
        return false;
    return IsActiveQuestItemId(Wide(parts[1]));
}

void CShopperCardsStrategy::RecordQuestItem(const Core::Xml::CSceneCard& entry)
{
    const std::string first = entry.items.empty() ? std::string() : entry.items.front();
    const std::vector<std::string> parts = SplitString(first, "_", -1);
    const std::wstring key = parts.size() >= 2 ? Wide(parts[1]) : std::wstring();
    HOBoardGroup record;
    record.name = entry.captions.empty() ? std::wstring() : entry.captions.front();
    record.names.insert(Wide(first));
    record.value = SCR_Word;
    // Keyed by the same second piece that IsQuestItemEntry tests, so a later entry with the same
    // id replaces the earlier record.
    GetBoard()->GetSceneProgress().QuestItems()[key] = record;
}

// Splits the names into two tables that share no name, all counts starting at 0. A name therefore
// competes either as a silhouette or as a word, whatever other roles its card has.
void CShopperCardsStrategy::InitUsageStats(const std::vector<std::string>& names)
{
    HOSceneProgress& stats = GetBoard()->GetSceneStats();
    stats.SilhouetteUsage().clear();
    stats.WordUsage().clear();
    std::vector<std::string> words;
    std::vector<std::string> silhouettes;
    for (const std::string& name : names) {
        if (BeginsWith(name, "i_") && name.find("_ii") == std::string::npos) {
            words.push_back(name);
            const std::vector<std::string> parts = SplitString(name, "_", -1);
            // The fourth piece holds the flags: "i_cup_1_s" qualifies as a silhouette, while
            // "i_cup_s" has only three pieces and stays a word.
            if (parts.size() > 3 && parts[3].find('s') != std::string::npos)
                silhouettes.push_back(name);
        } else {
            Core::Log(" Usage stat: item not selected: " + name);
        }
    }
    // Shuffling before the cut makes the 15 kept a random choice. Of 20 candidates, the 5 cut ones
    // are no longer in the list below and so enter the word table.
    ShuffleWithRand(silhouettes);
    if (silhouettes.size() > 15)
        silhouettes.resize(15);
    for (const std::string& name : silhouettes)
        stats.SilhouetteUsage()[name] = NamedValue { 0, name };
    for (const std::string& name : words)
        if (std::find(silhouettes.begin(), silhouettes.end(), name) == silhouettes.end())
            stats.WordUsage()[name] = NamedValue { 0, name };
}

// The pool is already shuffled, so the first match is a random one. Returning straight after the
// erase matters, because erasing invalidates the loop's iterator.
void CShopperCardsStrategy::TakeFirstWithRole(CardDataList& pool, CardDataList& result, int role)
{
    for (auto entry = pool.begin(); entry != pool.end(); ++entry) {
        if (!(*entry)->HasRole(role))
            continue;
        (*entry)->SetRole(role);
        result.push_back(*entry);
        pool.erase(entry);
        return;
    }
    Core::Log("Error, no role: \"" + std::to_string(role));
}

// Picks the entry whose first item has the lowest count in the table. Counts of 3, 1, 1, 2 give
// the second entry, since only a strictly lower count displaces the current choice. A count of 0
// cannot be beaten and ends the search.
void CShopperCardsStrategy::TakeLeastUsed(CardDataList& pool, CardDataList& result, int role, UsageTable& table)
{
    const bool sprint = CProfileManager::Instance().IsSeekAndSprintMode();
    // In sprint mode a starting value of 1 lets only never-used entries through; counts of 3 and 1
    // yield no card. Outside it the first usable entry is accepted whatever its count, so 1024 is
    // no upper limit.
    int best = sprint ? 1 : 1024;
    auto chosen = pool.end();
    for (auto entry = pool.begin(); entry != pool.end() && best != 0; ++entry) {
        if (!(*entry)->HasRole(role) || (*entry)->itemNames.empty())
            continue;
        const auto usage = table.find((*entry)->itemNames.front());
        if (usage == table.end())
            continue;
        const int count = usage->second.value;
        if (chosen == pool.end() && !sprint) {
            chosen = entry;
            best = count;
        } else if (count < best) {
            chosen = entry;
            best = count;
        }
    }
    if (chosen == pool.end()) {
        Core::Log("Error, no role: \"" + std::to_string(role));
        return;
    }
    (*chosen)->SetRole(role);
    result.push_back(*chosen);
    pool.erase(chosen);
}

// Replaces the records of the previous deal. The first caption is the key, so of two cards sharing
// it the later one's record remains.
void CShopperCardsStrategy::RecordChosenCards(const CardDataList& cards)
{
    std::map<std::wstring, HOBoardGroup>& saved = GetBoard()->GetSceneProgress().SavedCards();
    saved.clear();
    for (const Core::THolder<CShopperCardData>& data : cards) {
        HOBoardGroup record;
        record.name = data->captions.empty() ? std::wstring() : data->captions.front();
        for (const std::string& name : data->itemNames)
            record.names.insert(Wide(name));
        record.value = data->role;
        saved[record.name] = record;
    }
}

// The first item supplies the picture unless the card lists a "mask_" item, the last of which
// wins. The card gets a clone, so the picture in the scene keeps its own state and parent.
Core::THolder<Core::CSprite> CShopperCardsStrategy::FindCardPicture(const CShopperCardData& data)
{
    std::string name = data.itemNames.empty() ? std::string() : data.itemNames.front();
    for (const std::string& item : data.itemNames)
        if (BeginsWith(item, "mask_"))
            name = item;
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    if (!scene)
        return Core::THolder<Core::CSprite>();
    const Core::THolder<Core::CSprite> picture = PictureOf(scene->FindObject(name));
    if (!picture)
        return Core::THolder<Core::CSprite>();
    return picture->Clone().Cast<Core::CSprite>();
}

// Moves the "ibo_" pieces from the board to the card, keeping their arrangement but centring it on
// the card's origin. Bounds grow for each piece found, even one without a picture.
void CShopperCardsStrategy::SetUpPiecesCard(const std::vector<std::string>& itemNames, CShopperCard& card)
{
    CISpyBoard& board = *GetBoard();
    Core::Bounds bounds = Core::Bounds::EmptyUnion();
    std::unordered_map<std::string, Core::THolder<Core::CComponent>> clones;
    for (const std::string& name : itemNames) {
        if (name.find("ibo_") == std::string::npos)
            continue;
        const Core::THolder<CISpyGameObject> object = board.FindObjectByName(name);
        if (!object)
            continue;
        const Core::THolder<Core::CSprite> picture = PictureOf(object);
        const Core::THolder<Core::CComponent> clone = picture ? picture->Clone() : Core::THolder<Core::CComponent>();
        object->ExpandBounds(bounds);
        // The local holder keeps the object alive after its removal, so its position can still be
        // read below.
        board.RemoveGameObject(object, false);
        if (!clone)
            continue;
        clone->SetPosition(object->GetPosition());
        clones[name] = clone;
    }
    if (clones.empty())
        return;
    // Bounds from 100 to 300 across give 200, plus 840 makes 1040; when mirrored, -200 plus 840
    // makes 640. A clone at x 1040 then lands on 0 in the unmirrored case.
    float centreX = (bounds.left + bounds.right) / 2.0f;
    if (IsMirrorOptionOn() || board.IsMirrored())
        centreX = -centreX;
    centreX += 840.0f;
    const float centreY = (bounds.top + bounds.bottom) / 2.0f + 525.0f;
    for (auto& [name, clone] : clones) {
        const Core::Vector2 position = clone->GetPosition();
        clone->SetPosition(position.x - centreX, position.y - centreY);
        // The key drops the prefix, so the piece "ibo_cup" is stored as "cup".
        card.GetPieces()[ReplaceAll(name, "ibo_", "")] = clone;
    }
}

// Hands back a separate vector of holders, which lets RemoveMaskObjects take objects off the board
// while it loops.
std::vector<Core::THolder<CISpyGameObject>> CShopperCardsStrategy::CollectTaggedObjects(const std::string& tag)
{
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    if (!scene)
        return {};
    const CISpyScene::ObjectList objects = scene->GetObjectsWithData(tag);
    return std::vector<Core::THolder<CISpyGameObject>>(objects.begin(), objects.end());
}

void CShopperCardsStrategy::RemoveMaskObjects()
{
    for (const char* tag : { "BrokenOriginal", "Mask" })
        for (const Core::THolder<CISpyGameObject>& object : CollectTaggedObjects(tag))
            GetBoard()->RemoveGameObject(object, false);
}

void CShopperCardsStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_MouseMove:
        if (m_cardChoice && m_panel)
            m_panel->HighlightCardAt(data.position);
        break;
    case BE_ItemFound:
        OnItemFound(data);
        break;
    case BE_HintChoice:
        m_cardChoice = true;
        break;
    case BE_HintChoiceEnd:
        m_cardChoice = false;
        if (m_panel)
            m_panel->HideHighlights();
        break;
    case BE_LevelFinished: {
        // Counts rise here and not when the cards are dealt, so an abandoned visit leaves them
        // unchanged. A name new to the table starts from zero and needs its name filled in.
        HOSceneProgress& stats = GetBoard()->GetSceneStats();
        for (const std::string& name : m_silhouetteNames) {
            NamedValue& usage = stats.SilhouetteUsage()[name];
            usage.name = name;
            usage.value += 1;
        }
        for (const std::string& name : m_wordNames) {
            NamedValue& usage = stats.WordUsage()[name];
            usage.name = name;
            usage.value += 1;
        }
        break;
    }
    case BE_HelpClick:
        if (static_cast<int>(data.value) == 6)
            OnHudClick(data);
        break;
    case BE_HudClick:
        OnHudClick(data);
        break;
    default:
        break;
    }
}

// A click on a card with items left announces one of them at random, with the card's slot position
// attached; anything else is reported as a miss. While the hint strategy waits for a choice, the
// flash is left out.
void CShopperCardsStrategy::OnHudClick(CBoardValueData& data)
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CShopperCard> card = m_panel ? m_panel->FindCardAt(data.position) : Core::THolder<CShopperCard>();
    if (card && !card->GetItems().empty()) {
        const std::vector<Core::THolder<CISpyGameObject>>& items = card->GetItems();
        const Core::THolder<CISpyGameObject> item = items[static_cast<size_t>(Rand15()) % items.size()];
        CBoardValueData picked(item);
        const Core::THolder<CBoardValueData> slot(new CBoardValueData(m_panel->GetCardSlotPosition(card)));
        picked.parts.push_back(slot);
        board.SendEvent(BE_CardPicked, picked);
        if (!m_cardChoice)
            FlashItem(item);
        return;
    }
    CBoardValueData missed(data.position);
    board.SendEvent(BE_CardMissed, missed);
}

void CShopperCardsStrategy::OnItemFound(CBoardValueData& data)
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyGameObject> object = data.object;
    // Comes before the early return below, so items found without a panel count towards the
    // tutorial too.
    if (m_tutorialCountdown > 0) {
        --m_tutorialCountdown;
        if (m_tutorialCountdown == 0) {
            m_tutorialCountdown = -1;
            board.SendEvent(BE_Tutorial, CBoardValueData(108.0f));
        }
    }
    if (!object || !m_panel)
        return;
    std::wstring caption;
    ShopperTickOff record;
    const bool completed = m_panel->TickOffItem(object, caption, record);
    CBoardValueData payload(object->GetPosition());
    // The parts carry no labels, so receivers depend on their order: price, speed bonus, object,
    // card code, role.
    payload.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(record.price)));
    payload.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(record.speedBonus)));
    payload.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(object)));
    payload.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(static_cast<float>(record.cardCode))));
    payload.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(static_cast<float>(record.role))));
    // A broken item that completes its card is reported only as a completed card, not as a broken
    // item as well.
    if (completed) {
        caption = Core::GetText(caption);
        board.SendEvent(BE_CardCompleted, payload);
        if (!object->HasAttribute("Interactive") && !object->HasAttribute("Broken"))
            board.ShowFloatingTextAtObject(caption, object, 0.0f, sf::Color(255, 128, 0, 255), 0.0f);
    } else if (object->HasAttribute("Broken")) {
        board.SendEvent(BE_BrokenItemFound, payload);
    }
}

void CShopperCardsStrategy::Update(float dt)
{
    if (m_held || !m_panel)
        return;
    const std::vector<Core::THolder<CISpyGameObject>> items = m_panel->Update(dt);
    CISpyBoard& board = *GetBoard();
    if (!items.empty()) {
        CBoardValueData shown;
        for (const Core::THolder<CISpyGameObject>& item : items)
            shown.parts.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(item)));
        board.SendEvent(BE_CardItemsShown, shown);
    }
    // Cards still waiting for a slot keep the level going even while every slot is momentarily empty.
    if (m_panel->AreAllSlotsEmpty() && m_panel->GetQueue().empty() && board.GetBoardState() == BS_Play) {
        board.SendEvent(BE_LevelComplete);
        board.SetBoardState(BS_Win);
        if (m_ui)
            m_ui->SetEnabled(false);
    }
}

// Works on the scene's own sprite, and only in cheat mode. The colour starts at zero to match the
// start of the first ramp, which rises to 100 before the second returns it to 0.
void CShopperCardsStrategy::FlashItem(Core::THolder<CISpyGameObject> item)
{
    if (!CCheatClass::Instance().IsCheatMode())
        return;
    const Core::THolder<Core::CSprite> picture = PictureOf(item);
    if (!picture)
        return;
    picture->SetBlendMode(4);
    picture->SetColor(sf::Color(0, 0, 0, 0));
    GetBoard()->GetBoardActions().AddAction(ColourRamp(picture, 0.0f, 100.0f))->Then(ColourRamp(picture, 100.0f, 0.0f));
}

} // namespace ISpy
