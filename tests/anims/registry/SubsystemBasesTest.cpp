// The generated classes on the game subsystems' bases: each comes out of its folder or creator on the
// right base, and every part accessor that the base declares answers with the child of that name (an
// empty holder while the class's scene has no child of that name).

#include "anims/extras/intro_outro/PhotoShot3.h"
#include "anims/extras/intro_outro/folders/OutroPhotos.h"
#include "anims/hidden_object/SkeeBall_pigbank.h"
#include "anims/hidden_object/TeaCupRide_knife_block.h"
#include "anims/menus/MenuButtonPlay.h"
#include "anims/menus/RippleButttonSimple.h"
#include "anims/menus/folders/Cursors.h"
#include "anims/minigames/power/PowerWind.h"
#include "anims/minigames/puzzle_menu/Minigame0Btn.h"
#include "anims/minigames/puzzle_menu/Minigame14Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel16Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel1Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel7Btn.h"
#include "anims/park/EyeButton.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/ParkDesign.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/park/UpgradeListButton.h"
#include "anims/story/SmallBubble.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "screens/CursorCheckbox.h"
#include "screens/OutroPhotoshotBase.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using Creator = std::function<THolder<Core::CContainer>()>;
using Accessor = std::function<THolder<Core::CComponent>(Core::CContainer&)>;

// Runs a table of classes through one loop. Cases() describes a class by closures that create it,
// test its base and fetch its parts, because the static types differ from row to row while the
// loop sees just CContainer and CComponent. For each row the loop creates an object, compares its
// animation name, checks its base, and then holds each accessor's result against FindChild for the
// same name. The object is removed before the next row. The last test stands apart and covers the
// two tags of a level button.
struct Part {
    std::wstring child;
    Accessor get;
};

struct Case {
    // Serves as the trace label and as the animation name that the created object must carry.
    const char* name;
    Creator create;
    // Whether the object stands on the expected base (and so reaches the base's accessors).
    std::function<bool(Core::CContainer&)> onBase;
    // May be empty, in which case the row checks the name and the base and no accessor.
    std::vector<Part> parts;
};

// The closure keeps the pointer and not the text, so the key must outlive it, as the string
// literals in Cases() do. The folder is searched when the closure runs, and an unknown key gives
// an empty holder for the loop's ASSERT to catch.
template <class TFolder> Creator ByName(const char* key)
{
    return [key] {
        const THolder<Core::IContainerR> factory = TFolder::Get(key);
        return factory ? factory->Create() : THolder<Core::CContainer>();
    };
}

// Goes through a factory object made on the spot, so the class needs no entry in a folder. The
// factory is a temporary; the created object outlives it through the returned holder.
template <class T> Creator ByFactory()
{
    return [] { return Core::ContainerRImplement<T>::New()->Create(); };
}

// A pointer cast gives null for an object on another base, so a wrong base fails an expectation
// instead of throwing.
template <class TBase> std::function<bool(Core::CContainer&)> On()
{
    return [](Core::CContainer& object) { return dynamic_cast<TBase*>(&object) != nullptr; };
}

// The part through the base's virtual accessor.
template <class TBase> Part Through(std::wstring child, THolder<Core::CComponent> (TBase::*accessor)())
{
    // A call through a pointer to a virtual member still picks the override, so the generated
    // class's accessor answers. An object that is not on TBase gives an empty holder.
    return { std::move(child), [accessor](Core::CContainer& object) {
                auto* base = dynamic_cast<TBase*>(&object);
                return base ? (base->*accessor)() : THolder<Core::CComponent>();
            } };
}

// The part through a typed accessor: a generated class's own, or one its base declares with a type.
template <class T, class TPart> Part Own(std::wstring child, THolder<TPart> (T::*accessor)())
{
    // The typed holder is converted to a CComponent holder, so that parts of different types fit
    // one signature and one comparison.
    return { std::move(child), [accessor](Core::CContainer& object) {
                auto* generated = dynamic_cast<T*>(&object);
                return generated ? THolder<Core::CComponent>((generated->*accessor)())
                                 : THolder<Core::CComponent>();
            } };
}

std::vector<Case> Cases()
{
    using namespace Anims;
    std::vector<Case> cases;
    for (const char* key : { "Cursor1Check", "CursorCheckBonus" }) {
        cases.push_back({ key, ByName<Cursors>(key), On<CCursorCheckbox>(),
            { Through<CCursorCheckbox>(L"DarkBack", &CCursorCheckbox::GetDarkBack),
                Through<Core::UI::CCheckBox>(L"Check", &Core::UI::CCheckBox::GetCheckMark) } });
    }
    for (const char* key : { "PhotoShot1", "PhotoShot4" }) {
        cases.push_back({ key, ByName<OutroPhotos>(key), On<COutroPhotoshotBase>(),
            { Through<COutroPhotoshotBase>(L"Text", &COutroPhotoshotBase::GetText) } });
    }
    cases.push_back({ "PhotoShot3", ByFactory<CPhotoShot3>(), On<COutroPhotoshotBase>(),
        { Through<COutroPhotoshotBase>(L"Text", &COutroPhotoshotBase::GetText) } });
    // Shared by the two puzzle buttons. A button that lacks one of these children still passes if
    // its accessor gives an empty holder, because FindChild then gives one as well.
    const std::vector<Part> puzzleParts { Through<CPuzzleScreenButton>(
                                              L"shellO", &CPuzzleScreenButton::GetShellO),
        Through<CPuzzleScreenButton>(L"Image", &CPuzzleScreenButton::GetImage),
        Through<CPuzzleScreenButton>(L"ShellC", &CPuzzleScreenButton::GetShellC),
        Through<CPuzzleScreenButton>(L"Icon", &CPuzzleScreenButton::GetIcon),
        Through<CPuzzleScreenButton>(L"HitBox1", &CPuzzleScreenButton::GetHitBox1),
        Through<CPuzzleScreenButton>(L"HitBoxClosed", &CPuzzleScreenButton::GetHitBoxClosed) };
    cases.push_back({ "Minigame0Btn", ByFactory<CMinigame0Btn>(), On<CPuzzleScreenButton>(), puzzleParts });
    cases.push_back({ "Minigame14Btn", ByFactory<CMinigame14Btn>(), On<CPuzzleScreenButton>(), puzzleParts });
    // The checked base is a button that also carries an int; the parts come through the class's
    // own typed accessors.
    cases.push_back({ "MinigameLevel1Btn", ByFactory<CMinigameLevel1Btn>(),
        On<CTaggedContainer<Core::UI::CButton, int>>(),
        { Own(L"Text", &CMinigameLevel1Btn::GetText), Own(L"Pearl", &CMinigameLevel1Btn::GetPearl),
            Own(L"Lock", &CMinigameLevel1Btn::GetLock) } });
    cases.push_back({ "MinigameLevel16Btn", ByFactory<CMinigameLevel16Btn>(),
        On<CTaggedContainer<Core::UI::CButton, int>>(), { Own(L"Text", &CMinigameLevel16Btn::GetText) } });
    cases.push_back({ "SkeeBall_pigbank", ByFactory<CSkeeBall_pigbank>(), On<CInteractiveBaseAnim>(), {} });
    cases.push_back(
        { "TeaCupRide_knife_block", ByFactory<CTeaCupRide_knife_block>(), On<CInteractiveBaseAnim>(),
            { Own(L"slot_10", &CTeaCupRide_knife_block::GetSlot_10),
                Own(L"side_44", &CTeaCupRide_knife_block::GetSide_44) } });
    cases.push_back({ "RippleButttonSimple", ByFactory<CRippleButttonSimple>(), On<CRippleButton>(),
        { Through<CRippleButton>(L"Text", &CRippleButton::GetText),
            Through<CRippleButton>(L"Back", &CRippleButton::GetBack) } });
    // GetSelf is expected to give the child named HitBox, so the accessor's name is no guide to
    // the child's.
    cases.push_back({ "MenuButtonPlay", ByFactory<CMenuButtonPlay>(), On<CRippleButton>(),
        { Through<CRippleButton>(L"Text", &CRippleButton::GetText),
            Through<CRippleButton>(L"Back", &CRippleButton::GetBack),
            Through<Core::UI::CControlBase>(L"HitBox", &Core::UI::CControlBase::GetSelf) } });
    cases.push_back({ "SmallBubble", ByFactory<CSmallBubble>(), On<CDialogBubble>(),
        { Own<CDialogBubble>(L"Text", &CDialogBubble::GetText),
            Own<CDialogBubble>(L"Speaker", &CDialogBubble::GetSpeaker),
            Own<CDialogBubble>(L"ClickLabel", &CDialogBubble::GetClickLabel) } });
    cases.push_back({ "FollowTheodoreBtn", ByFactory<CFollowTheodoreBtn>(), On<CToggleButton>(),
        { Own(L"NormalSprite", &CFollowTheodoreBtn::GetNormalSprite) } });
    cases.push_back({ "ParkDesign", ByFactory<CParkDesign>(), On<CToggleButton>(),
        { Own(L"Text", &CParkDesign::GetText) } });
    cases.push_back({ "EyeButton", ByFactory<CEyeButton>(), On<CParkEyeButton>(),
        { Own(L"MouseOverSprite", &CEyeButton::GetMouseOverSprite) } });
    cases.push_back({ "ParkTrophyButton", ByFactory<CParkTrophyButton>(), On<CParkEyeButton>(),
        { Through<Core::UI::CControlBase>(L"HitBox", &Core::UI::CControlBase::GetSelf) } });
    cases.push_back({ "UpgradeListButton", ByFactory<CUpgradeListButton>(), On<CParkUpgradeButton>(),
        { Own(L"NormalSprite", &CUpgradeListButton::GetNormalSprite),
            Through<Core::UI::CControlBase>(L"HitBox", &Core::UI::CControlBase::GetSelf) } });
    cases.push_back({ "PowerWind", ByFactory<CPowerWind>(), On<CPowerParticle>(), {} });
    return cases;
}

} // namespace

TEST(SubsystemBases, ClassesComeOnTheirBaseAndTheirAccessorsGiveTheirChildren)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const THolder<Core::CContainer> object = c.create();
        // Fatal, since the checks below dereference the object; the rows after a failed one are
        // then not run.
        ASSERT_TRUE(object);
        const std::string name = c.name;
        EXPECT_EQ(object->GetAnimationName(), std::wstring(name.begin(), name.end()));
        EXPECT_TRUE(c.onBase(*object));
        for (const Part& part : c.parts) {
            SCOPED_TRACE(std::string(part.child.begin(), part.child.end()));
            // Compares addresses, so a component that merely looks the same does not pass, and two
            // empty holders count as equal.
            EXPECT_EQ(part.get(*object).Get(), object->FindChild(part.child).Get());
        }
        object->Remove(false);
    }
}

TEST(SubsystemBases, TheLevelButtonsTagStartsAtZeroApartFromTheButtonsOwnTag)
{
    const THolder<Anims::CMinigameLevel7Btn> button = Anims::CMinigameLevel7Btn::New();
    EXPECT_EQ(button->GetTagValue(), 0);
    button->SetTagValue(6);
    // Set after the tag value and to another number: if both shared one store, the 6 would now
    // read back as 2.
    button->SetTag(2);
    EXPECT_EQ(button->GetTagValue(), 6);
    EXPECT_EQ(button->GetTag(), 2);
    button->Remove(false); // its children link back to it
}
