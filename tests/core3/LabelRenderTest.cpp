// Labels drawn into the device's window with a small font made here, read back pixel by pixel.

#include "FontTestHelpers.h"
#include "RenderWindowFixture.h"
#include "core3/BitmapFont.h"
#include "core3/Label.h"
#include "core3/Scene.h"

using namespace Core;
using namespace RenderTest;

namespace {

const sf::Color kLabelBackground(100, 100, 100);

// Page 0 of "LabelFonts/Tiny.bin": 'A' an 8 x 8 white square at (0, 0); 'B' at (8, 0), white in its left
// half and transparent in its right half.
class LabelRenderTest : public SceneWindowSuite {
protected:
    void SetUp() override
    {
        SceneWindowSuite::SetUp();
        if (!Window())
            return;
        if (!font) {
            Picture page = Picture::Filled(16, 8, sf::Color(255, 255, 255, 255));
            for (unsigned y = 0; y < 8; ++y) {
                for (unsigned x = 12; x < 16; ++x)
                    page.Set(x, y, sf::Color(0, 0, 0, 0));
            }
            std::filesystem::create_directories("LabelFonts");
            WritePng("LabelFonts/Tiny_0.png", page);
            BitmapFontRecord record;
            record.glyphs = { FontTest::Glyph(L'A', 0, 0, 8, 8), FontTest::Glyph(L'B', 8, 0, 8, 8) };
            FontTest::WriteFile("LabelFonts/Tiny.bin", FontTest::Serialize(record));
            font = CBitmapFont::Create("LabelFonts/Tiny.bin");
        }
    }

    void TearDown() override
    {
        SceneWindowSuite::TearDown();
        for (const THolder<CLabel>& label : labels)
            label->Remove(false);
    }

    static void TearDownTestSuite()
    {
        font = THolder<CFontBase>();
        DeviceWindowSuite::TearDownTestSuite();
    }

    // A label scaled 10 times with its top-left corner at (x, y).
    THolder<CLabel> Label(const std::wstring& text, sf::Color colour, float x, float y)
    {
        THolder<CLabel> label = CLabel::Create(font, text, 0, colour, 0, 0, 0, false, false);
        label->SetPosition(x, y);
        label->SetScale(10, 10);
        label->SetScene(scene);
        labels.push_back(label);
        return label;
    }

    BackBuffer Frame() { return DrawFrame(*scene, kLabelBackground); }

    std::vector<THolder<CLabel>> labels;
    inline static THolder<CFontBase> font;
};

} // namespace

TEST_F(LabelRenderTest, GlyphsInTheLabelColourAndColourCodes)
{
    // A at 0..8 in red, the code, A at 8..16 in green (centres 4 and 12), each 80 pixels wide.
    Label(L"A^^00FF00A", sf::Color(255, 0, 0), 200, 200);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(240, 240), sf::Color(255, 0, 0)));
    EXPECT_TRUE(Near(pixels.At(320, 240), sf::Color(0, 255, 0)));
    EXPECT_TRUE(Near(pixels.At(400, 240), kLabelBackground));
    EXPECT_TRUE(Near(pixels.At(240, 300), kLabelBackground));
    EXPECT_TRUE(Near(pixels.At(190, 240), kLabelBackground));
}

TEST_F(LabelRenderTest, GlyphRectangleIsCutFromThePage)
{
    Label(L"B", sf::Color(0, 0, 255), 200, 200);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(215, 240), sf::Color(0, 0, 255)));
    EXPECT_TRUE(Near(pixels.At(265, 240), kLabelBackground));
}

TEST_F(LabelRenderTest, MissingCharacterShowsTheRedPlaceholder)
{
    // 'Z' is not in the font: a 10 x 12 red box centred at (7, 6), whatever the label's colour.
    Label(L"Z", sf::Color(0, 0, 255), 200, 200);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(270, 260), sf::Color(255, 0, 0)));
    EXPECT_TRUE(Near(pixels.At(210, 260), kLabelBackground));
}

TEST_F(LabelRenderTest, SetTextAndSetColorRedraw)
{
    THolder<CLabel> label = Label(L"A", sf::Color(255, 0, 0), 200, 200);
    label->SetColor(sf::Color(0, 0, 255));
    label->SetText(L"AA");
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(240, 240), sf::Color(0, 0, 255)));
    EXPECT_TRUE(Near(pixels.At(320, 240), sf::Color(0, 0, 255)));
}
