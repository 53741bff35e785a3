/*
 * Works out which kinds of shopper card a list of items can make, builds the view for the chosen
 * kind and ticks found items off. ComputeRoles works on the card data alone; a card copies the
 * role from its data when it is constructed, and the view, the item kinds, the tooltip and the
 * caption all follow from that copy. BuildVisual has to run before SetToolTip and UpdateCaption,
 * which do nothing without a view. During play TickOff drives the rest: it lights the piece,
 * shortens the list and refreshes the caption.
 */
#include "ispy/cards/ShopperCard.h"

#include "anims/hidden_object/HoCardsToolTip.h"
#include "anims/hidden_object/ShoperCardAnim1.h"
#include "anims/hidden_object/ShoperCardAnim2.h"
#include "anims/hidden_object/ShoperCardAnim3.h"
#include "anims/hidden_object/ShoperCardAnim4.h"
#include "anims/menus/Place.h"
#include "core3/BitmapFont.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/Xml/SceneData.h"
#include "ispy/ShopperCardBaseAnim.h"
#include "ispy/board/ISpyGameObject.h"

#include <algorithm>
#include <utility>

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// ---- CShopperCardData ----

CShopperCardData::CShopperCardData(const Core::Xml::CSceneCard& entry)
    : captions(entry.captions)
    , itemNames(entry.items)
{
}

CShopperCardData::CShopperCardData(std::vector<std::wstring> captions, std::vector<std::string> itemNames)
    : captions(std::move(captions))
    , itemNames(std::move(itemNames))
{
}

// From the first item name cut at "_": with more than three parts, an "r" in part 3 makes a riddle card
// (when part 1 names the visit's riddle), an "s" a silhouette card and otherwise an "ii" a group card
// instead of a word card; with exactly three parts, "im" or "it" in part 0 makes a group card and "ib" a
// pieces card instead of a word card.
void CShopperCardData::ComputeRoles(const std::string& riddle)
{
    if (const Core::THolder<Core::CFontBase> font = Core::GetFont("Fonts/DayRoman_16.bin"))
        font->SetLineSpacing(0);
    // Word stands first in the list, which is why the branches below can withdraw it by erasing
    // the first element.
    std::vector<int> roles { SCR_Word };
    if (!itemNames.empty()) {
        const std::vector<std::string> parts = SplitString(itemNames.front(), "_", -1);
        if (parts.size() > 3) {
            // With riddle "lamp", "it_lamp_a3_r" gives Word and Riddle. The tests for "s" and "ii"
            // still follow, so one name can collect several roles.
            if (Contains(parts[3], "r") && Contains(parts[1], riddle))
                roles.push_back(SCR_Riddle);
            if (Contains(parts[3], "s")) {
                roles.push_back(SCR_Silhouette);
            } else if (Contains(parts[3], "ii")) {
                roles.erase(roles.begin());
                roles.push_back(SCR_Group);
            }
        } else if (parts.size() == 3) {
            // "it_lamp_a3" has three parts and gives Group alone, "ib_lamp_1" gives Pieces alone.
            // Names with one or two parts stay with Word.
            if (Contains(parts[0], "im") || Contains(parts[0], "it")) {
                roles.erase(roles.begin());
                roles.push_back(SCR_Group);
            } else if (Contains(parts[0], "ib")) {
                roles.erase(roles.begin());
                roles.push_back(SCR_Pieces);
            }
        }
    }
    possibleRoles = roles;
}

bool CShopperCardData::HasRole(int wanted) const
{
    return std::find(possibleRoles.begin(), possibleRoles.end(), wanted) != possibleRoles.end();
}

// ---- CShopperCard ----

float FitPictureFactor(float w, float h, float boxWidth, float boxHeight)
{
    float factor = 1.0f;
    // A wide picture is limited by the box width if it is proportionally wider than the box: 200 x
    // 100 in 80 x 80 gives 80 / 200 = 0.4, so 80 x 40.
    if (h < w && boxHeight > 0.0f && w > 0.0f && boxWidth / boxHeight < w / h)
        factor = boxWidth / w;
    else if (h > 0.0f)
        factor = boxHeight / h;
    // Pictures are shrunk but not enlarged: 40 x 40 in 80 x 80 would give 2 and stays at 1.
    return std::min(factor, 1.0f);
}

CShopperCard::CShopperCard(Core::THolder<CShopperCardData> data)
    : m_data(std::move(data))
{
    // Copied once, so the role in the data has to be settled before the card is made; a later
    // change there does not reach the card.
    if (m_data)
        m_role = m_data->role;
}

CShopperCard::~CShopperCard()
{
    // A view that never reached a slot (the card still waited in the queue) is taken apart here: its
    // controls hold each other until they are removed.
    if (m_visual && !m_visual->GetParent())
        m_visual->Remove(true);
}

// The picture is used by the silhouette card alone; a pieces card takes its sprites from m_pieces,
// which therefore has to be filled beforehand.
void CShopperCard::BuildVisual(Core::THolder<Core::CSprite> picture)
{
    switch (m_role) {
    case SCR_Riddle:
        m_visual = Anims::CShoperCardAnim4::New();
        break;
    case SCR_Pieces: {
        m_visual = Anims::CShoperCardAnim2::New();
        const Core::THolder<Core::CContainer> holder = m_visual->GetIconPlace()->GetParent();
        for (auto& [name, piece] : m_pieces) {
            piece->SetDepth(10);
            // Pieces start dimmed; LightPiece raises a piece to full opacity when its item is
            // found.
            piece->SetOpacity(0.55f);
            if (holder)
                holder->AddChild(piece);
        }
        m_visual->GetCaptionLabel()->SetText(std::wstring());
        break;
    }
    case SCR_Silhouette: {
        m_visual = Anims::CShoperCardAnim3::New();
        m_visual->GetCaptionLabel()->SetText(std::wstring());
        const Core::THolder<Anims::CPlace> place = m_visual->GetIconPlace();
        if (picture) {
            picture->SetColor(sf::Color(0, 0, 0, 0));
            picture->SetOpacity(0.7f);
            picture->SetDepth(place->GetDepth() + 2);
            const Core::Bounds box = place->GetBounds();
            const Core::Vector2 size = picture->GetScale();
            // The sign of the old width is dropped, so an already flipped sprite is not flipped
            // twice; mirrored alone decides the direction. A 200 x 100 picture in an 80 x 80 place
            // becomes 80 x 40, or -80 x 40 when mirrored.
            const float w = std::abs(size.x);
            const float h = std::abs(size.y);
            const float factor = FitPictureFactor(w, h, box.right - box.left, box.bottom - box.top);
            picture->SetScale(mirrored ? -w * factor : w * factor, h * factor);
            if (const Core::THolder<Core::CContainer> holder = place->GetParent())
                holder->AddChild(picture);
        } else {
            m_visual->GetCaptionLabel()->SetText(L"Error, Empty sprite");
        }
        break;
    }
    default:
        m_visual = Anims::CShoperCardAnim1::New();
        break;
    }
    m_visual->SetDepth(4);
    // The view starts fully transparent, and nothing in this method fades it in.
    m_visual->SetOpacity(0.0f);
}

void CShopperCard::AddItem(Core::THolder<CISpyGameObject> item)
{
    if (!item)
        return;
    // The card's role number becomes the object's kind, replacing the one it had. A null item is
    // ignored.
    item->SetKind(m_role);
    m_items.push_back(std::move(item));
}

void CShopperCard::Activate()
{
    for (const Core::THolder<CISpyGameObject>& item : m_items)
        item->SetInactive(false);
    SetToolTip();
}

void CShopperCard::SetToolTip()
{
    if (!m_visual)
        return;
    // The default text serves word and group cards.
    const wchar_t* key = L"UI.HoCardTip0";
    if (m_role == SCR_Silhouette)
        key = L"UI.HoCardTip1";
    else if (m_role == SCR_Riddle)
        key = L"UI.HoCardTip2";
    else if (m_role == SCR_Pieces)
        key = L"UI.HoCardTip4";
    m_visual->SetToolTip(Core::ContainerRImplement<Anims::CHoCardsToolTip>::New(), key, 0.05f, 0.2f, 0);
}

bool CShopperCard::TickOff(Core::THolder<CISpyGameObject> object)
{
    if (m_items.empty() || !object)
        return false;
    // Items are matched by name, not by identity, so another object with the same name counts. One
    // match is erased per call: two items of the same name need two calls.
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Core::THolder<CISpyGameObject>& item) {
        return item->GetObjectName() == object->GetObjectName();
    });
    if (found == m_items.end())
        return false;
    LightPiece(object->GetObjectName());
    m_items.erase(found);
    // A card of three items is complete at the third hit. A miss returns earlier and leaves the
    // card unchanged.
    m_completed = m_items.empty();
    UpdateCaption();
    return true;
}

void CShopperCard::LightPiece(const std::string& itemName)
{
    if (m_role == SCR_Pieces) {
        // Pieces are stored under the item name without "ib_", so "ib_lamp_1" lights the piece
        // "lamp_1".
        const auto piece = m_pieces.find(ReplaceAll(itemName, "ib_", ""));
        if (piece != m_pieces.end() && piece->second)
            piece->second->SetOpacity(1.0f);
    }
    // Played for every role, not just for pieces cards.
    Core::PlaySound("HO_item", false, 0.0f);
}

void CShopperCard::UpdateCaption()
{
    if (!m_visual)
        return;
    const std::wstring caption = GetCaption();
    const std::wstring lower = ToLowerWString(caption);
    std::wstring text;
    // Silhouette and pieces cards leave the text empty, so the caption gives nothing away.
    if (m_role == SCR_Riddle)
        text = Core::GetTextByKey(GetRiddleKey(lower), L"Riddles");
    else if (m_role != SCR_Silhouette && m_role != SCR_Pieces)
        text = Core::GetText(caption);
    m_visual->GetCaptionLabel()->SetText(text);
    // The shadow is a label of its own and has to receive the same text, or the old caption would
    // show behind the new one.
    m_visual->GetCaptionShadowLabel()->SetText(text);
}

std::wstring CShopperCard::GetRiddleKey(const std::wstring& caption)
{
    std::wstring result = caption;
    // The search is for lower-case text, so the caller lowers the caption first, as UpdateCaption
    // does. "hoitems_x_old lamp" gives "old_lamp"; with fewer than three parts the whole caption
    // is the key.
    if (caption.find(L"hoitems") != std::wstring::npos) {
        const std::vector<std::wstring> parts = SplitWString(caption, L"_", -1);
        if (parts.size() > 2)
            result = parts[2];
    }
    std::replace(result.begin(), result.end(), L' ', L'_');
    return result;
}

std::wstring CShopperCard::GetCaption() const
{
    // Missing data and an empty list both give an empty caption; further captions are not used
    // here.
    if (!m_data || m_data->captions.empty())
        return std::wstring();
    return m_data->captions.front();
}

std::string CShopperCard::GetFirstItemName() const
{
    if (!m_data || m_data->itemNames.empty())
        return std::string();
    return m_data->itemNames.front();
}

void CShopperCard::Update(float dt)
{
    // The age advances even while the card has no view.
    m_age += dt;
    if (m_visual)
        m_visual->Update(dt);
}
