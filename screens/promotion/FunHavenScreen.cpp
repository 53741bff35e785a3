/*
 * Builds the promotion screen from its data file and brings the player back to the main menu.
 * OnAttached reads the items into m_items and then turns them into children: an item with text
 * becomes a label, the others become buttons that carry their onclick as tag. A click on such a
 * button arrives in OnItemClicked, which closes the screen or opens the address, depending on the
 * tag. A failed read, the frame's close button and a closing item all end in ReturnToMainMenu,
 * where m_returning lets one hand-over through. Remove goes over m_items once more to unload the
 * pictures.
 */
#include "screens/promotion/FunHavenScreen.h"

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/menus/FunhavenLabel.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "screens/MainMenuHandOver.h"
#include "screens/MenuMusicFlag.h"

#include <list>

namespace {

const char* const kFolder = "images/funhaven/";
const char* const kDataFile = "screenData.xml";
// Items get rising depths from here in file order: 5, 6, 7 and so on.
constexpr int kFirstItemDepth = 5;

using ClickDelegate = Core::CMethodDelegate3<CFunHavenScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

Core::THolder<Core::CSprite> ItemSprite(
    const Core::THolder<Core::CTextureResource>& texture, const PromoItem& item, float opacity, int depth)
{
    // The sprite sits at its button's origin and takes the item's width and height as its scale,
    // so placing the button places the picture.
    const Core::THolder<Core::CSprite> sprite = Core::CSprite::Create(texture, sf::Color::White, 0);
    sprite->SetTransform(0.0f, 0.0f, item.width, item.height, 0.0f, opacity);
    sprite->SetDepth(depth);
    return sprite;
}

} // namespace

// ---- CFunhavenGameBtn ----

Core::THolder<CFunhavenGameBtn> CFunhavenGameBtn::New()
{
    const Core::THolder<CFunhavenGameBtn> button(new CFunhavenGameBtn());
    button->Init();
    return button;
}

CFunhavenGameBtn::CFunhavenGameBtn()
{
    SetName(L"FunhavenGameBtn");
    // Called from the constructor, so it is this class's Build that runs, not an override further
    // down.
    Build();
}

CFunhavenGameBtn::~CFunhavenGameBtn() = default;

void CFunhavenGameBtn::Build()
{
    // Without an animator there is nothing to set here. BuildItems gives the button another
    // animator later and sets that one's times itself.
    if (const Core::THolder<Core::CAnimator> animator = GetAnimator()) {
        animator->SetDuration(0.5f);
        animator->SetSpeed(1.0f);
        animator->SetStartTime(0.0f);
        animator->SetEndTime(0.5f);
        animator->SetLoopCount(0);
    }
}

// Cuts one slice out of the button's single animation by moving the animator's start and end, then
// plays it forwards. The five state clips are slices of 0.2 seconds that together cover 0 to 1.0,
// so they need the full second of duration that BuildItems sets.
void CFunhavenGameBtn::PlayRange(float start, float end)
{
    const Core::THolder<Core::CAnimator> animator = GetAnimator();
    if (!animator)
        return;
    animator->SetStartTime(start);
    animator->SetEndTime(end);
    animator->SetLoopCount(0);
    animator->SetReversed(false);
    animator->Play();
}

void CFunhavenGameBtn::PlayStateClip1() { PlayRange(0.0f, 0.2f); }
// The slices do not follow the clip numbers: clip 2 lies at 0.6, behind clips 3 and 4.
void CFunhavenGameBtn::PlayStateClip2() { PlayRange(0.6f, 0.8f); }
void CFunhavenGameBtn::PlayStateClip3() { PlayRange(0.2f, 0.4f); }
void CFunhavenGameBtn::PlayStateClip4() { PlayRange(0.4f, 0.6f); }
void CFunhavenGameBtn::PlayStateClip5() { PlayRange(0.8f, 1.0f); }

// ---- CFunHavenScreen ----

Core::THolder<CFunHavenScreen> CFunHavenScreen::New()
{
    const Core::THolder<CFunHavenScreen> screen(new CFunHavenScreen());
    screen->Init();
    return screen;
}

CFunHavenScreen::CFunHavenScreen() = default;

CFunHavenScreen::~CFunHavenScreen() = default;

void CFunHavenScreen::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    const Core::THolder<Anims::CHoMenuButton> close = GetCloseButton();
    if (close && !Core::CDevice::Instance().IsAspectMismatch())
        close->SetPosition(close->GetPosition().x + 150.0f, close->GetPosition().y);
    // Half of 1680 x 1050: the screen's origin is the centre of the design area, which is why
    // BuildItems takes 840 and 525 off the item positions.
    SetPosition(840.0f, 525.0f);
    LoadItems();
    BuildItems();
    if (close) {
        close->GetClickEvent().Add(ClickDelegate::Create(this, &CFunHavenScreen::OnCloseClicked));
        if (const Core::THolder<Core::CLabel> text = close->GetText())
            text->SetText(Core::GetTextByKey(L"btnBack", L"UI"));
    }
}

void CFunHavenScreen::LoadItems()
{
    // After a failed read the items before the error are still in m_items, and OnAttached goes on
    // to build them although the return to the menu has been asked for.
    if (!ReadPromoItems(std::string(kFolder) + kDataFile, m_items))
        ReturnToMainMenu();
}

void CFunHavenScreen::BuildItems()
{
    const sf::Vector2f screen = Core::CDevice::Instance().GetLogicalSize();
    // Logical size against design size, used for closing items alone. A logical width of 2100
    // gives 2100 / 1680 = 1.25; a size of zero falls back to 1.
    const float scaleX = screen.x > 0.0f ? screen.x / 1680.0f : 1.0f;
    const float scaleY = screen.y > 0.0f ? screen.y / 1050.0f : 1.0f;
    int depth = kFirstItemDepth;
    for (const PromoItem& item : m_items) {
        // Counted before an item can be skipped, so a picture that fails to load leaves a gap and
        // the later items keep their depths.
        const int itemDepth = depth++;
        if (!item.text.empty()) {
            const Core::THolder<Anims::CFunhavenLabel> label = Anims::CFunhavenLabel::New();
            label->SetPosition(item.posX - 840.0f, item.posY - 525.0f);
            label->SetDepth(itemDepth);
            if (const Core::THolder<Core::CLabel> lbl = label->GetLbl()) {
                lbl->SetBoxSize(item.width, item.height);
                try {
                    lbl->SetText(Utf8ToWString(item.text));
                } catch (const std::exception&) {
                    lbl->SetText(L""); // a text that is not UTF-8 shows nothing
                }
            }
            AddChild(label);
            continue;
        }
        const Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateFromIntRect(
            kFolder + item.image, 0, 0, int(item.width), int(item.height), 2);
        const Core::THolder<Core::CSheet> sheet
            = texture ? texture->GetSheet() : Core::THolder<Core::CSheet>();
        // A picture without a texture gets no button. Labels get none either, so an index into
        // m_buttons need not fit m_items.
        if (!sheet || !sheet->GetTexture())
            continue;
        const Core::THolder<CFunhavenGameBtn> button = CFunhavenGameBtn::New();
        button->SetTagValue(item.onclick);
        button->GetClickEvent().Add(ClickDelegate::Create(this, &CFunHavenScreen::OnItemClicked));
        const Core::THolder<Core::CSprite> back = ItemSprite(texture, item, 1.0f, 1);
        back->SetName(L"back");
        button->AddChild(back);
        button->SetDepth(itemDepth);
        // The same picture a second time, starting invisible at opacity 0.
        const Core::THolder<Core::CSprite> over = ItemSprite(texture, item, 0.0f, 2);
        over->SetName(L"over");
        button->AddChild(over);
        const bool closes = IsPromoClose(item.onclick);
        float x = item.posX;
        float y = item.posY;
        button->SetAnimator(Core::CAnimator::Create(closes ? L"FunhavenXBtnAnim" : L"FunhavenBtnAnim"));
        // A closing item follows the logical screen size: at a scale of 1.25 a posX of 1600
        // becomes 2000 and lands at 2000 - 840 = 1160. The other items keep their design position.
        if (closes) {
            x *= scaleX;
            y *= scaleY;
        }
        if (const Core::THolder<Core::CAnimator> animator = button->GetAnimator()) {
            animator->SetDuration(1.0f);
            animator->SetSpeed(1.0f);
            animator->SetStartTime(0.0f);
            animator->SetEndTime(1.0f);
            animator->SetLoopCount(0);
        }
        button->SetPosition(x - 840.0f, y - 525.0f);
        AddChildControl(button);
        AddChild(button);
        m_buttons.push_back(button);
    }
}

void CFunHavenScreen::OnItemClicked(
    Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&, sf::Mouse::Button)
{
    // An empty sender or another kind of control gives null here, and the click is ignored.
    const auto* button = dynamic_cast<const CFunhavenGameBtn*>(sender.Get());
    if (!button)
        return;
    if (IsPromoClose(button->GetTagValue()))
        ReturnToMainMenu();
    else
        OpenPromoLink(button->GetTagValue());
}

void CFunHavenScreen::OnCloseClicked(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    ReturnToMainMenu();
}

void CFunHavenScreen::ReturnToMainMenu()
{
    if (m_returning)
        return;
    // Set before the hand-over, so that a further close request finds it and does nothing.
    m_returning = true;
    SetMenuMusicFlag(true);
    GoToMainMenu(GetSelfScreen());
}

void CFunHavenScreen::Remove(bool force)
{
    std::list<std::string> sheets;
    // Put together as in BuildItems, so that the names match the sheets loaded there.
    for (const PromoItem& item : m_items)
        sheets.push_back(kFolder + item.image);
    m_buttons.clear();
    Core::CDevice::Instance().UnloadSheets(sheets, true);
    Anims::CFunHavenScreen::Remove(force);
}
