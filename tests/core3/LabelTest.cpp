// Labels: layout box, alignments, fitting, the text-table entry's offset and size, setters and copies.

#include "core3/Label.h"

#include "FontTestHelpers.h"
#include "core3/BitmapFont.h"
#include "core3/Sprite.h"

#include <gtest/gtest.h>

using namespace Core;
using namespace FontTest;

namespace {

const sf::Color kWhite(255, 255, 255, 255);

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { font = folder.Load("Fonts/Label.bin", LayoutFont()); }

    THolder<CLabel> Label(const std::wstring& text, int horizontal, int vertical, float boxWidth,
        float boxHeight, bool wrap = false)
    {
        THolder<CLabel> label
            = CLabel::Create(font, text, 0, kWhite, horizontal, vertical, boxWidth, false, wrap);
        label->SetBoxSize(boxWidth, boxHeight);
        return Keep(label);
    }

    // Keeps the label, whose tree links are cut at the end of the test.
    THolder<CLabel> Keep(THolder<CLabel> label)
    {
        made.push_back(label);
        return label;
    }

    void TearDown() override
    {
        for (const THolder<CLabel>& label : made)
            label->Remove(false);
    }

    static float Width(const Bounds& b) { return b.right - b.left; }

    static std::vector<THolder<CSprite>> AllGlyphs(const THolder<CLabel>& label)
    {
        std::vector<THolder<CSprite>> glyphs;
        if (!label->GetTextContainer())
            return glyphs;
        for (const THolder<CComponent>& line : label->GetTextContainer()->GetChildren()) {
            for (const THolder<CComponent>& glyph : line.Cast<CContainer>()->GetChildren())
                glyphs.push_back(glyph.Cast<CSprite>());
        }
        return glyphs;
    }

    FontFolder folder;
    THolder<CFontBase> font;
    std::vector<THolder<CLabel>> made;
};

} // namespace

TEST_F(LabelTest, AlignmentsInTheBox)
{
    // No box: left and top put the text's top-left corner on the origin.
    EXPECT_EQ(Label(L"ab", 0, 0, 0, 0)->GetBounds(), Bounds(0, 22, 0, 20));
    // Centre and centre: the text is centred on the origin.
    EXPECT_EQ(Label(L"ab", 2, 2, 0, 0)->GetBounds(), Bounds(-11, 11, -10, 10));
    // A box: left and top put the text at the box's top-left corner.
    EXPECT_EQ(Label(L"ab", 0, 0, 200, 50)->GetBounds(), Bounds(-100, -78, -25, -5));

    // Right and bottom: every line ends at x = 100, the text ends at y = 25.
    THolder<CLabel> label = Label(L"ab\nabb", 1, 1, 200, 50);
    EXPECT_EQ(label->GetLineCount(), 2);
    for (const THolder<CComponent>& line : label->GetTextContainer()->GetChildren())
        EXPECT_EQ(line->GetBounds().right, 100.0f);
    EXPECT_EQ(label->GetBounds(), Bounds(66, 100, -15, 25));

    // Centred lines each sit on the origin.
    label = Label(L"ab\nabb", 2, 0, 200, 50);
    const Bounds first = label->GetTextContainer()->GetChildren().front()->GetBounds();
    const Bounds second = label->GetTextContainer()->GetChildren().back()->GetBounds();
    EXPECT_EQ(first.left, -11.0f);
    EXPECT_EQ(second.left, -17.0f);

    // Any other alignment value: no move on that axis.
    EXPECT_EQ(Label(L"ab", 3, 3, 200, 50)->GetBounds(), Bounds(0, 22, 0, 20));
}

TEST_F(LabelTest, FitsByShrinkingOnly)
{
    // Twice as wide as the box, no wrapping: halved, one line.
    THolder<CLabel> label = Label(L"ab", 0, 0, 11, 0);
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(label->GetLineCount(), 1);
    EXPECT_FLOAT_EQ(Width(label->GetBounds()), 11.0f);

    // Smaller than the box: never enlarged.
    label = Label(L"ab", 0, 0, 500, 500);
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(1, 1));

    // Wrapped lines taller than the box: laid out again at the wrap width divided by the scale.
    label = Label(L"aaaa bbbb", 0, 0, 60, 20, true);
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(0.5f, 0.5f)); // two lines of 40 in 20
    EXPECT_EQ(label->GetLineCount(), 1); // 120 wide wrap: one line
    EXPECT_FLOAT_EQ(Width(label->GetBounds()), 47.0f);

    // Wrapping that fits needs no second pass.
    label = Label(L"aaaa bbbb", 0, 0, 60, 100, true);
    EXPECT_EQ(label->GetLineCount(), 2);
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(1, 1));
}

TEST_F(LabelTest, EntryOffsetAndSize)
{
    TextEntry entry;
    entry.text = L"ab";
    entry.offset = Vector2(3, 4);
    entry.size = 2.0f;
    THolder<CLabel> label = Keep(CLabel::CreateFromEntry(font, entry, 0, kWhite, 0, 0, 100, false, false));
    label->SetBoxSize(100, 50);
    EXPECT_EQ(label->GetTextContainer()->GetPosition(), Vector2(-47, -21));
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(2, 2));
    // The offset still applies without alignment.
    label->SetHorizontalAlignment(3);
    label->SetVerticalAlignment(3);
    EXPECT_EQ(label->GetTextContainer()->GetPosition(), Vector2(3, 4));
    // SetText keeps the entry's offset and size.
    label->SetText(L"b");
    EXPECT_EQ(label->GetTextContainer()->GetPosition(), Vector2(3, 4));
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(2, 2));

    entry.size = 0.0f;
    label = Keep(CLabel::CreateFromEntry(font, entry, 0, kWhite, 0, 0, 0, false, false));
    EXPECT_EQ(label->GetTextContainer()->GetScale(), Vector2(0, 0));
}

TEST_F(LabelTest, TextsColoursAndFlags)
{
    THolder<CLabel> byKey = Label(L"", 0, 0, 0, 0);
    byKey->SetTextByKey(L"btnPlay", L"UI");
    THolder<CLabel> byId = Label(L"", 0, 0, 0, 0);
    byId->SetTextById(L"UI.btnPlay");
    EXPECT_EQ(byKey->GetText(), byId->GetText());
    EXPECT_FALSE(byKey->GetText().empty());
    EXPECT_EQ(AllGlyphs(byKey).size(), byKey->GetText().size());

    THolder<CLabel> label = Label(L"^^00FF00a", 0, 0, 0, 0);
    label->SetColor(uint32_t(0xFF0000FFu)); // red in the lowest byte
    EXPECT_EQ(label->GetColor(), sf::Color(255, 0, 0, 255));
    ASSERT_EQ(AllGlyphs(label).size(), 1u);
    EXPECT_EQ(AllGlyphs(label)[0]->GetColor(), sf::Color(0, 255, 0, 255));
    label->SetPlainText(true);
    ASSERT_EQ(AllGlyphs(label).size(), 9u);
    EXPECT_EQ(AllGlyphs(label)[8]->GetColor(), sf::Color(255, 0, 0, 255));

    label->SetText(L"a\nb");
    EXPECT_EQ(label->GetLineCount(), 2);
    label->SetFont(THolder<CFontBase>());
    EXPECT_EQ(label->GetLineCount(), 0);
    EXPECT_TRUE(label->GetChildren().empty());
    EXPECT_EQ(CLabel::CreateDefault()->GetLineCount(), 0);
}

TEST_F(LabelTest, TagCloneAndCopy)
{
    THolder<CLabel> label = Label(L"ab", 2, 1, 200, 50);
    label->SetName(L"Text1");
    label->SetPosition(10, 20);
    label->SetDepth(5);
    const THolder<CContainer> before = label->GetTextContainer();
    label->SetTag(5);
    EXPECT_EQ(label->GetTag(), 5);
    EXPECT_EQ(label->GetTextContainer(), before); // no new layout

    THolder<CLabel> copy = Keep(label->Clone().Cast<CLabel>());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTag(), 0);
    EXPECT_EQ(copy->GetName(), L"");
    EXPECT_EQ(copy->GetText(), L"ab");
    EXPECT_EQ(copy->GetFont(), font);
    EXPECT_EQ(copy->GetHorizontalAlignment(), 2);
    EXPECT_EQ(copy->GetVerticalAlignment(), 1);
    EXPECT_EQ(copy->GetDepth(), 5);
    EXPECT_EQ(copy->GetBounds(), label->GetBounds());
    EXPECT_NE(copy->GetTextContainer(), label->GetTextContainer());
    for (const THolder<CSprite>& glyph : AllGlyphs(copy))
        EXPECT_EQ(glyph->GetDepth(), 5);
}

TEST_F(LabelTest, RemoveHideAndSharedFont)
{
    THolder<CContainer> parent = CContainer::Create();
    THolder<CLabel> label = Label(L"ab", 0, 0, 0, 0);
    parent->AddChild(label);
    label->Remove(false);
    EXPECT_FALSE(label->GetTextContainer());
    EXPECT_EQ(label->GetLineCount(), 0);
    parent->AddChild(label);
    EXPECT_EQ(label->GetLineCount(), 0); // no text until the next layout
    label->Relayout();
    EXPECT_EQ(label->GetLineCount(), 1);

    // A hidden label's new text stays hidden.
    label->SetVisible(false);
    label->SetText(L"ba");
    for (const THolder<CSprite>& glyph : AllGlyphs(label))
        EXPECT_FALSE(glyph->IsVisible());

    // Letter spacing on a shared font reaches every label at its next layout.
    THolder<CLabel> a = Label(L"ab", 0, 0, 0, 0);
    THolder<CLabel> b = Label(L"ab", 0, 0, 0, 0);
    font->SetLetterSpacing(4);
    EXPECT_EQ(Width(a->GetBounds()), 22.0f);
    a->Relayout();
    b->SetText(L"ab");
    EXPECT_EQ(Width(a->GetBounds()), 26.0f);
    EXPECT_EQ(Width(b->GetBounds()), 26.0f);
    parent->RemoveAllChildren();
}
