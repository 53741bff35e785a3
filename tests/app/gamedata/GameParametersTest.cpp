// The game parameters file: the castle price list and the parameters that are ignored.
#include "app/gamedata/GameParameters.h"

#include "GameDataTestSupport.h"
#include "app/GameDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameDataTest::DataFolder;
using Prices = std::vector<int32_t>;

// Checks how the "CastlePrices" parameter replaces a database's price list and what leaves the
// list alone. The 42 put in beforehand tells an untouched list from a replaced one.
std::string Param(const std::string& name, const std::string& value)
{
    return "<param name=\"" + name + "\" value=\"" + value + "\"/>";
}
std::string File(const std::string& body) { return "<parameters>" + body + "</parameters>"; }

class GameParameters : public DataFolder { };

TEST_F(GameParameters, CastlePriceValues)
{
    struct Case {
        std::string body;
        Prices prices;
    };
    // Each comma separates two fields, and a field without a number counts as 0: "1,2," has three
    // fields and "" has one. Blanks before a number are skipped and "-3x" ends at the x. A second
    // CastlePrices replaces the first, and the name must match exactly.
    const Case cases[] = {
        { Param("CastlePrices", "100,250,500"), { 100, 250, 500 } },
        { Param("CastlePrices", "10,,30"), { 10, 0, 30 } },
        { Param("CastlePrices", "1,2,"), { 1, 2, 0 } },
        { Param("CastlePrices", ""), { 0 } },
        { Param("CastlePrices", " 7 , -3x,abc"), { 7, -3, 0 } },
        { Param("CastlePrices", "1,2") + Param("CastlePrices", "9"), { 9 } },
        { Param("castleprices", "5") + Param("CastlePricesX", "5") + Param("Speed", "3"), { 42 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        GameDatabase db;
        db.castlePrices = { 42 };
        EXPECT_TRUE(ReadGameParameters(Write("p.xml", File("<!-- c -->" + c.body)), db));
        EXPECT_EQ(db.castlePrices, c.prices);
    }
}

TEST_F(GameParameters, AnErrorKeepsWhatWasAppliedBefore)
{
    GameDatabase db;
    db.castlePrices = { 42 };
    // Neither a missing file nor a wrong root element may touch the list.
    EXPECT_FALSE(ReadGameParameters(PathOf("missing.xml"), db));
    EXPECT_FALSE(
        ReadGameParameters(Write("r.xml", "<params>" + Param("CastlePrices", "1") + "</params>"), db));
    EXPECT_EQ(db.castlePrices, Prices { 42 });

    // The parameter without a value stops the reading although its name would be ignored, so 1,2
    // stays and 3 is not reached.
    EXPECT_FALSE(ReadGameParameters(
        Write("p.xml",
            File(Param("CastlePrices", "1,2") + "<param name=\"Other\"/>" + Param("CastlePrices", "3"))),
        db));
    EXPECT_EQ(db.castlePrices, (Prices { 1, 2 }));
    EXPECT_NE(LogText().find("p.xml"), std::string::npos);
}

} // namespace
