// Classes produced by the generator from the fixture table: the contract of a generated class (names,
// members, children, groups, overrides, lifetime) and what the generator leaves out.

#include "anims/fixture/FxButton.h"
#include "anims/fixture/FxPanel.h"
#include "anims/fixture/FxPipe.h"
#include "anims/fixture/FxPlain.h"
#include "anims/fixture/FxSaver.h"
#include "anims/fixture/FxVariant.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "tests/anims/SceneTree.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>
#include <vector>

using Core::THolder;

namespace {

using AnimsTest::Built;
using AnimsTest::ChildNames;

class GeneratedClass : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
};

// A game class on a generated class, as the game derives its screens and widgets.
class CGamePanel : public Anims::CFxPanel {
public:
    explicit CGamePanel(bool& destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CGamePanel() override { m_destroyed = true; }
    void Init() override
    {
        CFxPanel::Init();
        textSeenInInit = GetText();
    }
    THolder<Core::CComponent> textSeenInInit;

private:
    bool& m_destroyed;
};

} // namespace

TEST_F(GeneratedClass, NewBuildsTheChildTreeInTableOrderAndFillsTheMembers)
{
    const Built<Anims::CFxButton> button(Anims::CFxButton::New());
    EXPECT_EQ(button->GetAnimationName(), L"FxButton");
    EXPECT_EQ(button->GetName(), L"");
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> { L"Label", L"tempComponent1", L"NormalSprite", L"HitBox" }));

    ASSERT_TRUE(button->GetLabel() && button->GetNormalSprite() && button->GetHitBox());
    EXPECT_EQ(THolder<Core::CComponent>(button->GetLabel()), button->FindChild(L"Label"));
    EXPECT_EQ(THolder<Core::CComponent>(button->GetNormalSprite()), button->FindChild(L"NormalSprite"));
    EXPECT_EQ(button->GetHitBox(), button->FindChild(L"HitBox"));
    // One reference from the child list, one from the member, one from the accessor's copy.
    EXPECT_EQ(button->GetNormalSprite()->GetRefCount(), 3);
}

TEST_F(GeneratedClass, ChildRowsBecomeTransformsDepthsImagesColoursAndLabels)
{
    const Built<Anims::CFxButton> button(Anims::CFxButton::New());

    const THolder<Core::CSprite> hitBox = button->GetHitBox();
    ASSERT_TRUE(hitBox);
    EXPECT_EQ(hitBox->GetPosition().x, 20.0f);
    EXPECT_EQ(hitBox->GetScale().x, 500.0f);
    EXPECT_EQ(hitBox->GetScale().y, 130.0f);
    EXPECT_FLOAT_EQ(hitBox->GetOpacity(), 0.5f);
    EXPECT_EQ(hitBox->GetDepth(), -100);
    EXPECT_EQ(hitBox->GetBlendMode(), 1);
    // entry=2 picks the second handle of a path that the catalogue declares twice
    EXPECT_EQ(hitBox->GetTexture(), Anims::Images::Img_Dialogs_Characters_leona_png_2());
    EXPECT_NE(hitBox->GetTexture(), Anims::Images::Img_Dialogs_Characters_leona_png());

    const THolder<Core::CSprite> fill = button->GetNormalSprite();
    EXPECT_EQ(fill->GetColor(), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(fill->GetBlendMode(), 0);
    EXPECT_EQ(fill->GetTexture(), Anims::Images::Img_ui_OkFill_png());

    const THolder<Core::CComponent> top = button->FindChild(L"tempComponent1");
    EXPECT_EQ(top->GetPosition().y, 7.0f);
    EXPECT_EQ(top->GetDepth(), 5);

    EXPECT_EQ(button->GetLabel()->GetDepth(), 2);
}

TEST_F(GeneratedClass, GroupsAndNamedGroupsHoldTheirChildrenInOrder)
{
    const Built<Anims::CFxPanel> panel(Anims::CFxPanel::New());
    const auto& first = panel->GetFirstList();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], THolder<Core::CComponent>(panel->GetPlace0()));
    EXPECT_EQ(first[1], panel->FindChild(L"tempComponent1"));
    EXPECT_EQ(first[2], panel->GetText());
    EXPECT_TRUE(panel->GetEmptyList().empty());

    auto& places = panel->GetPlaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places.at("Place0"), first[0]);
    EXPECT_EQ(places.at("tempComponent1"), first[1]);

    // A nested generated class is built with its own animation name and named by the parent.
    const THolder<Anims::CFxPlain> place = panel->GetPlace0();
    EXPECT_EQ(place->GetAnimationName(), L"FxPlain");
    EXPECT_EQ(place->GetName(), L"Place0");
    EXPECT_FLOAT_EQ(place->GetRotation(), 0.5f);
    EXPECT_EQ(place->GetScale().x, 2.0f);

    const THolder<Core::CLabel> text = panel->GetText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), L"Gr\u00fc\u00dfe {0}");
    EXPECT_FALSE(text->IsVisible());
}

TEST_F(GeneratedClass, TwoObjectsShareNothing)
{
    const Built<Anims::CFxPanel> a(Anims::CFxPanel::New());
    const Built<Anims::CFxPanel> b(Anims::CFxPanel::New());
    EXPECT_NE(a->GetText(), b->GetText());
    EXPECT_NE(a->GetPlace0(), b->GetPlace0());
    EXPECT_NE(&a->GetFirstList(), &b->GetFirstList());
}

TEST_F(GeneratedClass, AccessorsOverrideWhatTheBaseDeclares)
{
    const Built<Anims::CFxPipe> pipe(Anims::CFxPipe::New());
    CTrainPipeAnim& base = *pipe;
    EXPECT_EQ(pipe->GetRefCount(), 1); // nothing links to a childless object
    // No child rows yet: the member stays empty, and the base's other accessor keeps its default.
    EXPECT_FALSE(base.GetFirstPart());
    EXPECT_FALSE(base.GetSecondPart());
    EXPECT_TRUE(pipe->GetChildren().empty());

    // State clips without an animator do nothing.
    const Built<Anims::CFxButton> button(Anims::CFxButton::New());
    Core::UI::CControlBase& control = *button;
    control.PlayStateClip1();
    control.PlayStateClip2();
}

TEST_F(GeneratedClass, AGameClassSeesTheMembersInItsInit)
{
    bool destroyed = false;
    THolder<CGamePanel> panel(new CGamePanel(destroyed));
    panel->Init();
    EXPECT_TRUE(panel->textSeenInInit);
    EXPECT_EQ(panel->textSeenInInit, panel->GetText());
    panel->textSeenInInit = THolder<Core::CComponent>();
    panel->Remove(false);
    panel = THolder<CGamePanel>();
    EXPECT_TRUE(destroyed);
}

TEST_F(GeneratedClass, ChildrenKeepTheObjectAliveUntilItIsRemoved)
{
    bool destroyed = false;
    THolder<CGamePanel> panel(new CGamePanel(destroyed));
    panel->Init();
    panel->textSeenInInit = THolder<Core::CComponent>();
    CGamePanel* raw = panel.Get();
    const THolder<Core::CComponent> kept = panel->GetText();

    panel = THolder<CGamePanel>();
    EXPECT_FALSE(destroyed); // its children still link to it

    raw->Remove(false);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(kept->GetRefCount(), 1); // a child that somebody else holds survives
    EXPECT_FALSE(kept->GetParent());
}

TEST(GeneratedTables, WaitingClassesAndFoldersAreLeftOutAndListed)
{
    const std::filesystem::path out = MD3_FIXTURE_GENERATED;
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/FxWaiting.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/folders/FxWaits.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/folders/FxTableWaits.h"));
    EXPECT_TRUE(std::filesystem::exists(out / "anims/fixture/folders/FxIcons.h"));

    std::ifstream file(out / "waiting.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(),
        "class CFxWaiting (fixture): base CFxNotBuilt does not exist yet\n"
        "factories FxTableWaits (fixture): class CFxWaiting waits\n"
        "folder FxWaits (fixture): class CFxWaiting waits\n");
}

TEST(GeneratedTables, ScreensaverOnlyClassesExistInTheirOwnSources)
{
    const std::filesystem::path out = MD3_FIXTURE_GENERATED;
    std::ifstream file(out / "src/fixture_0.cpp");
    std::stringstream game;
    game << file.rdbuf();
    EXPECT_EQ(game.str().find("CFxSaver::"), std::string::npos);
    EXPECT_NE(game.str().find("CFxPanel::"), std::string::npos);

    const Built<Anims::CFxSaver> saver(Anims::CFxSaver::New());
    EXPECT_TRUE(saver->GetInner());
}

// A name with a variant for each program: this executable links the screensaver's classes, so it sees the
// screensaver's variant; the game's lies in its own folder and sources (GeneratedGameVariantTest.cpp).
TEST_F(GeneratedClass, ScreensaverVariantIsTheScreensaverRow)
{
    const std::filesystem::path out = MD3_FIXTURE_GENERATED;
    EXPECT_TRUE(std::filesystem::exists(out / "screensaver/anims/fixture/FxVariant.h"));
    EXPECT_TRUE(std::filesystem::exists(out / "screensaver/anims/fixture/FxSaver.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/FxVariant.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/FxSaver.h"));

    const Built<Anims::CFxVariant> variant(Anims::CFxVariant::New());
    EXPECT_EQ(variant->GetAnimationName(), L"FxVariant");
    EXPECT_EQ(ChildNames(*variant), (std::vector<std::wstring> { L"tempComponent0", L"Text" }));
    ASSERT_TRUE(variant->GetText());
    EXPECT_EQ(variant->GetText()->GetDepth(), 1);
}
