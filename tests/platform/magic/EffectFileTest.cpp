/*
 * Tests the effect parser: ParseEffect turns XML text into a list of EmitterDef, each holding its
 * LayerDef layers, and ReadEffectFile does the same for a file on disk. One full effect checks
 * field values, curve interpolation and defaults. The other tests mostly feed input that must be
 * refused: malformed or out-of-range text, too many keys, layers or emitters, nesting that is too
 * deep, unreadable files. They hold the parser to one rule, that a single bad element refuses the
 * whole text.
 */
#include "platform/magic/EffectFile.h"

#include "MagicTestSupport.h"

#include <gtest/gtest.h>

using Magic::EmitterDef;
using Magic::ParseEffect;

namespace {

// Loop, intense and max differ here from the defaults checked below, so a parser that dropped them
// would be noticed. One colour key is in lower case to show that both forms of hex digits are
// read.
const char* const kFullEffect = R"(<effect>
  <emitter name="Snow" duration="2000" loop="0">
    <area width="1024" height="10"/>
    <particles image="img/flake.png" intense="1" rate="40" burst="5" max="300">
      <life min="3000" max="5000"/>
      <speed min="30" max="60"/>
      <direction angle="90" spread="20"/>
      <gravity x="1.5" y="-10"/>
      <size><key t="0" value="4"/><key t="1" value="8"/></size>
      <color><key t="0" value="FF8000"/><key t="1" value="0080ff"/></color>
      <alpha><key t="0" value="0"/><key t="0.25" value="1"/><key t="1" value="0"/></alpha>
    </particles>
    <particles image="glow.png"/>
  </emitter>
  <emitter name="Sparkle"><particles image="spark.png"/></emitter>
</effect>)";

TEST(EffectFile, ReadsEveryFieldOfAValidEffect)
{
    std::vector<EmitterDef> emitters;
    // Stops the test on failure, because the lines below index into the list and would read past
    // its end.
    ASSERT_TRUE(ParseEffect(kFullEffect, "effects/", emitters));
    ASSERT_EQ(emitters.size(), 2u);

    const EmitterDef& snow = emitters[0];
    EXPECT_EQ(snow.name, "Snow");
    EXPECT_FLOAT_EQ(snow.duration, 2000.0f);
    EXPECT_FALSE(snow.loop);
    EXPECT_FLOAT_EQ(snow.areaWidth, 1024.0f);
    EXPECT_FLOAT_EQ(snow.areaHeight, 10.0f);
    ASSERT_EQ(snow.layers.size(), 2u);

    const Magic::LayerDef& flakes = snow.layers[0];
    EXPECT_EQ(flakes.imagePath, "effects/img/flake.png");
    EXPECT_TRUE(flakes.intense);
    EXPECT_FLOAT_EQ(flakes.rate, 40.0f);
    EXPECT_EQ(flakes.burst, 5);
    EXPECT_EQ(flakes.maxParticles, 300);
    EXPECT_FLOAT_EQ(flakes.lifeMin, 3000.0f);
    EXPECT_FLOAT_EQ(flakes.lifeMax, 5000.0f);
    EXPECT_FLOAT_EQ(flakes.speedMin, 30.0f);
    EXPECT_FLOAT_EQ(flakes.speedMax, 60.0f);
    EXPECT_FLOAT_EQ(flakes.angle, 90.0f);
    EXPECT_FLOAT_EQ(flakes.spread, 20.0f);
    EXPECT_FLOAT_EQ(flakes.gravityX, 1.5f);
    EXPECT_FLOAT_EQ(flakes.gravityY, -10.0f);
    // Curves run linearly between neighbouring keys. Size is halfway from 4 to 8, so 6. The alpha
    // keys are unevenly spaced: 0.125 is halfway from 0 to 0.25, and 0.625 is halfway from 0.25 to
    // 1, since (0.625 - 0.25) / 0.75 = 0.5.
    EXPECT_FLOAT_EQ(flakes.size.At(0.5f), 6.0f);
    EXPECT_FLOAT_EQ(flakes.alpha.At(0.125f), 0.5f);
    EXPECT_FLOAT_EQ(flakes.alpha.At(0.625f), 0.5f);
    EXPECT_EQ(flakes.color.At(0.0f), 0xFF8000u);
    // Each channel is mixed on its own and rounded: red and blue both come to 127.5, stored as hex
    // 80, while green is hex 80 at both ends.
    EXPECT_EQ(flakes.color.At(0.5f), 0x808080u);
    EXPECT_EQ(flakes.color.At(1.0f), 0x0080FFu);

    // Defaults of a layer that gives only its image.
    const Magic::LayerDef& glow = snow.layers[1];
    EXPECT_FALSE(glow.intense);
    EXPECT_EQ(glow.maxParticles, 500);
    EXPECT_TRUE(glow.size.keys.empty());
    // A layer without colour keys is white.
    EXPECT_EQ(glow.color.At(0.3f), 0xFFFFFFu);
    EXPECT_TRUE(emitters[1].loop);
}

TEST(EffectFile, RefusesInvalidEffects)
{
    // The layer argument continues an unfinished particles tag, so it must supply the closing
    // bracket itself: attributes go before the bracket, child elements after it.
    const auto effect = [](const std::string& emitterAttrs, const std::string& layer) {
        return "<effect><emitter name=\"E\"" + emitterAttrs + "><particles image=\"p.png\"" + layer
            + "</particles></emitter></effect>";
    };
    std::vector<EmitterDef> base;
    ASSERT_TRUE(ParseEffect(effect("", ">"), "", base)) << "the cases below change one thing of this";

    // Some of these numbers are well formed but outside the accepted range, such as a life of 1e12
    // or a spread of 200. The words nan and inf are listed because the standard number readers
    // accept them.
    const std::vector<std::pair<const char*, std::string>> cases = {
        { "not XML at all", "this is no effect" },
        { "unclosed element", "<effect><emitter name=\"E\"><particles image=\"p.png\"></emitter></effect>" },
        { "wrong root", "<effects><emitter name=\"E\"><particles image=\"p.png\"/></emitter></effects>" },
        { "no emitter", "<effect/>" },
        { "emitter without name", "<effect><emitter><particles image=\"p.png\"/></emitter></effect>" },
        { "emitter without particles", "<effect><emitter name=\"E\"/></effect>" },
        { "duplicate names",
            "<effect><emitter name=\"E\"><particles image=\"p.png\"/></emitter>"
            "<emitter name=\"E\"><particles image=\"p.png\"/></emitter></effect>" },
        { "number with a unit", effect("", " rate=\"12px\">") },
        { "word for a number", effect(" duration=\"long\"", ">") },
        { "not a number", effect("", " rate=\"nan\">") },
        { "infinite", effect(" duration=\"inf\"", ">") },
        { "bad bool", effect(" loop=\"yes\"", ">") },
        { "negative rate", effect("", " rate=\"-1\">") },
        { "absurd particle cap", effect("", " max=\"100000000\">") },
        { "zero particle cap", effect("", " max=\"0\">") },
        { "fractional cap", effect("", " max=\"2.5\">") },
        { "zero duration", effect(" duration=\"0\"", ">") },
        { "life range reversed", effect("", "><life min=\"500\" max=\"100\"/>") },
        { "endless life", effect("", "><life min=\"1e12\"/>") },
        { "spread past half turn", effect("", "><direction spread=\"200\"/>") },
        { "alpha above one", effect("", "><alpha><key t=\"0\" value=\"2\"/></alpha>") },
        { "key without time", effect("", "><size><key value=\"2\"/></size>") },
        { "keys out of order",
            effect("", "><size><key t=\"0.5\" value=\"1\"/><key t=\"0.2\" value=\"1\"/></size>") },
        { "short colour", effect("", "><color><key t=\"0\" value=\"FFF\"/></color>") },
        { "colour not hex", effect("", "><color><key t=\"0\" value=\"GG0000\"/></color>") },
        { "image outside the folder",
            "<effect><emitter name=\"E\"><particles image=\"../p.png\"/></emitter></effect>" },
        { "absolute image",
            "<effect><emitter name=\"E\"><particles image=\"/etc/p.png\"/></emitter></effect>" },
        { "image without name", "<effect><emitter name=\"E\"><particles/></emitter></effect>" },
    };
    for (const auto& [what, text] : cases) {
        // The list starts with one element, so finding it empty afterwards proves that a refused
        // text clears the output and does not just leave it untouched.
        std::vector<EmitterDef> emitters(1);
        EXPECT_FALSE(ParseEffect(text, "", emitters)) << what;
        EXPECT_TRUE(emitters.empty()) << what;
    }
}

TEST(EffectFile, CapsTheNumberOfThingsAFileCanAskFor)
{
    std::string keys;
    // The loop includes the limit itself and so makes exactly one key too many; the layer and
    // emitter loops below do the same.
    for (std::size_t i = 0; i <= Magic::kMaxCurveKeys; ++i)
        keys += "<key t=\"1\" value=\"1\"/>";
    std::vector<EmitterDef> emitters;
    EXPECT_FALSE(ParseEffect("<effect><emitter name=\"E\"><particles image=\"p.png\"><size>" + keys
            + "</size></particles></emitter></effect>",
        "", emitters));

    std::string layers;
    for (std::size_t i = 0; i <= Magic::kMaxLayersPerEmitter; ++i)
        layers += "<particles image=\"p.png\"/>";
    EXPECT_FALSE(ParseEffect("<effect><emitter name=\"E\">" + layers + "</emitter></effect>", "", emitters));

    std::string many;
    // The names are numbered because duplicate names are refused too, and here only the count may
    // be the cause.
    for (std::size_t i = 0; i <= Magic::kMaxEmittersPerFile; ++i)
        many += "<emitter name=\"E" + std::to_string(i) + "\"><particles image=\"p.png\"/></emitter>";
    EXPECT_FALSE(ParseEffect("<effect>" + many + "</effect>", "", emitters));
}

TEST(EffectFile, RefusesNestingThatWouldExhaustTheParser)
{
    const std::string layer = "<particles image=\"p.png\"/>";
    std::vector<EmitterDef> emitters;
    std::string nested = layer;
    // Counting effect as level 1 and emitter as level 2, the loop adds the limit minus 3 wrappers
    // and the particles element inside them is the last level, exactly at the limit. The unknown x
    // elements do not make the effect invalid.
    for (int depth = 3; depth < Magic::kMaxEffectNesting; ++depth)
        nested = "<x>" + nested + "</x>";
    EXPECT_TRUE(
        ParseEffect("<effect><emitter name=\"E\">" + layer + nested + "</emitter></effect>", "", emitters))
        << "nesting up to the limit is read";
    // A file within the size cap whose elements nest so deep that parsing would overflow the stack.
    std::string deep;
    // This makes 600,000 bytes of opening tags. A parser that recursed into each of them would
    // crash the whole test program here, not just fail an expectation.
    for (int i = 0; i < 200000; ++i)
        deep += "<x>";
    EXPECT_FALSE(ParseEffect("<effect><emitter name=\"E\">" + layer + deep, "", emitters));
    EXPECT_TRUE(emitters.empty());
}

TEST(EffectFile, ReadsFilesAndResolvesImagesBesideThem)
{
    MagicTest::TempDir dir;
    dir.Write("fx/a.ptc", kFullEffect);
    std::vector<EmitterDef> emitters;
    ASSERT_TRUE(Magic::ReadEffectFile(dir.Path("fx/a.ptc"), emitters));
    // Image paths are resolved against the folder of the effect file, not the working directory.
    EXPECT_EQ(emitters[0].layers[0].imagePath, dir.Path("fx/img/flake.png"));

    EXPECT_FALSE(Magic::ReadEffectFile(dir.Path("fx/missing.ptc"), emitters));
    dir.Write("huge.ptc", std::string(Magic::kMaxEffectFileBytes + 1, ' '));
    EXPECT_FALSE(Magic::ReadEffectFile(dir.Path("huge.ptc"), emitters));
    // The length is passed because the text contains a zero byte: 9 characters, the zero and 4
    // more make 14. Without it the string would end at the zero.
    dir.Write("nul.ptc", std::string("<effect/>\0<x/>", 14));
    EXPECT_FALSE(Magic::ReadEffectFile(dir.Path("nul.ptc"), emitters));
}

}
