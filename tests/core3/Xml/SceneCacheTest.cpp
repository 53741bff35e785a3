/*
 * Runs the process-wide scene cache against files that each test writes into its data folder. A
 * load reads a scene file and stores the result under a name chosen by the caller; lookups and
 * image listings then go by that name alone. The entry for a name keeps its address over later
 * loads, whether they succeed or fail, so some tests hold a reference from before a load and read
 * the new state through it. Failures are checked in three places: the returned flag, the log text
 * and the emptied entry.
 */
#include "core3/Xml/SceneCache.h"

#include "XmlTestHelpers.h"

#include <gtest/gtest.h>
#include <list>
#include <string>
#include <thread>

namespace {

using namespace Core::Xml;
using XmlTest::LayerXml;
using XmlTest::SceneXml;

// The cache is one process-wide object: every test uses scene names of its own.
class SceneCacheTest : public XmlTest::DataFolderTest {
protected:
    CSceneCache& cache = CSceneCache::Instance();

    std::list<std::string> Images(const std::string& name)
    {
        // CollectSceneImages appends to what it is given, so a fresh list is needed before the
        // result can be compared as a whole.
        std::list<std::string> images;
        cache.CollectSceneImages(name, images);
        return images;
    }

    // Lays down a map of two layers together with the cut log each of them needs. A log is named
    // after the layer's image up to its first dot, so park.png needs park_cut_log.xml beside
    // Map.xml. Two pieces for park and one for sky give the three images that the tests count.
    void WriteMap()
    {
        Write("Scenes/Map/Map.xml",
            SceneXml(LayerXml("park", "park.png", "200") + LayerXml("sky", "sky.jpg", "100"), "<Items/>"));
        Write("Scenes/Map/park_cut_log.xml",
            "<C><P x=\"0\" y=\"0\" w=\"100\" h=\"100\" name=\"park_0.png\"/>"
            "<P x=\"100\" y=\"0\" w=\"100\" h=\"100\" name=\"park_1.png\"/></C>");
        Write("Scenes/Map/sky_cut_log.xml",
            "<C><P x=\"0\" y=\"0\" w=\"100\" h=\"100\" name=\"sky_0.png\"/></C>");
    }
};

TEST_F(SceneCacheTest, LoadStoresUnderTheNameAndCollectsImagePaths)
{
    WriteMap();
    ASSERT_TRUE(cache.LoadScene("MapA", "Scenes/Map/Map.xml", SceneKindCutMap));
    EXPECT_EQ(cache.FindScene("MapA").kind, SceneKindCutMap);
    // The paths name the pieces and not park.png or sky.jpg, and they lie in Images under the
    // scene's folder. Their order is that of the layers in the file, then that of the pieces in
    // each log.
    EXPECT_EQ(Images("MapA"),
        (std::list<std::string> {
            "Scenes/Map/Images/park_0.png", "Scenes/Map/Images/park_1.png", "Scenes/Map/Images/sky_0.png" }));

    // Collecting appends, duplicates and all.
    std::list<std::string> images { "first" };
    cache.CollectSceneImages("MapA", images);
    cache.CollectSceneImages("MapA", images);
    // One entry was there before and each of the two calls adds the map's three: 1 + 3 + 3 = 7.
    EXPECT_EQ(images.size(), 7u);
    EXPECT_EQ(images.front(), "first");
}

TEST_F(SceneCacheTest, LoadingAgainReplacesTheDescriptionInPlace)
{
    Write("one.xml", SceneXml(LayerXml("a", "a.png") + LayerXml("b", "b.png"), ""));
    Write("two.xml", SceneXml(LayerXml("c", "c.png"), ""));
    ASSERT_TRUE(cache.LoadScene("Twice", "one.xml", SceneKindHiddenObject));
    // Taken before the second load on purpose: the checks below read the new contents through the
    // old reference. Code that holds one over a reload keeps a valid object, but its layers change
    // underneath.
    CSceneDescription& held = cache.FindScene("Twice");
    ASSERT_TRUE(cache.LoadScene("Twice", "two.xml", SceneKindHiddenObject));
    EXPECT_EQ(&cache.FindScene("Twice"), &held);
    // one.xml had two layers, so a size of 1 shows that the old layers are dropped and not merged
    // with the new one.
    ASSERT_EQ(held.layers.size(), 1u);
    EXPECT_EQ(held.layers[0].name, "c");
    EXPECT_EQ(Images("Twice"), std::list<std::string> { "c.png" });
}

TEST_F(SceneCacheTest, UnknownNamesGiveAnEmptyDescription)
{
    // Collecting comes first, while the name has not been looked up in this test, so the empty
    // result cannot depend on an earlier FindScene.
    EXPECT_TRUE(Images("NeverLoaded").empty());
    const CSceneDescription& scene = cache.FindScene("NeverLoaded");
    EXPECT_TRUE(scene.layers.empty());
    EXPECT_TRUE(scene.cards.empty());
    EXPECT_TRUE(scene.additionalData.empty());
    EXPECT_EQ(scene.folder, "");
    EXPECT_EQ(scene.kind, SceneKindPlain);
}

TEST_F(SceneCacheTest, FailedLoadIsLoggedAndLeavesAnEmptyDescription)
{
    Write("good.xml", SceneXml(LayerXml("a", "a.png"), ""));
    // bad.xml lies at the top of the data folder, so ../a.png would leave it, and that one layer
    // refuses the whole file.
    Write("bad.xml", SceneXml(LayerXml("a", "../a.png"), ""));
    ASSERT_TRUE(cache.LoadScene("Failing", "good.xml", SceneKindHiddenObject));
    CSceneDescription& held = cache.FindScene("Failing");

    EXPECT_FALSE(cache.LoadScene("Failing", "bad.xml", SceneKindHiddenObject));
    EXPECT_NE(LogText().find("Scene \"Failing\" not loaded: \"bad.xml\": layer \"a\""), std::string::npos)
        << LogText();
    // The failed load must not keep the layer from good.xml: the entry stays at its address but is
    // emptied.
    EXPECT_EQ(&cache.FindScene("Failing"), &held);
    EXPECT_TRUE(held.layers.empty());
    EXPECT_TRUE(Images("Failing").empty());
}

TEST_F(SceneCacheTest, LoadByNameChoosesFileAndKind)
{
    // The name is used twice, as the folder and as the start of the file name before _1.xml.
    EXPECT_EQ(SceneFilePath("Pier"), "Scenes/Pier/Pier_1.xml");

    Write("Scenes/PierB/PierB_1.xml", SceneXml(LayerXml("i_cup", "cup.png"), ""));
    ASSERT_TRUE(cache.LoadSceneByName("PierB"));
    EXPECT_EQ(cache.FindScene("PierB").kind, SceneKindHiddenObject);
    EXPECT_EQ(Images("PierB"), std::list<std::string> { "Scenes/PierB/cup.png" });

    // A clutter name has no folder of its own: it is read from this shared file, and of the
    // clutter layers only the one with the scene's name stays, so c7.png is missing from the
    // result. The images are looked for under Scenes/, although the file is in data/.
    Write("data/clutterItems.xml",
        SceneXml(LayerXml("Clutter7", "c7.png") + LayerXml("Clutter8", "c8.png"), ""));
    ASSERT_TRUE(cache.LoadSceneByName("Clutter8"));
    EXPECT_EQ(cache.FindScene("Clutter8").kind, SceneKindClutter);
    EXPECT_EQ(Images("Clutter8"), std::list<std::string> { "Scenes/c8.png" });
}

TEST_F(SceneCacheTest, LoadByNameRefusesNamesLeavingTheDataFolder)
{
    // A file the unsafe names would reach.
    Write("Scenes/x/x_1.xml", SceneXml(LayerXml("a", "a.png"), ""));
    // The name becomes part of a path, so one with a slash or made of dots is refused, and so is
    // the empty name. Looking up a refused name must still work and give no layers.
    for (const char* name : { "..", "../Scenes/x", "Scenes/x", "/tmp", "", "." }) {
        EXPECT_FALSE(cache.LoadSceneByName(name)) << name;
        EXPECT_TRUE(cache.FindScene(name).layers.empty()) << name;
    }
    EXPECT_NE(LogText().find("Scene \"../Scenes/x\" not loaded"), std::string::npos);
}

TEST_F(SceneCacheTest, MapLoadsOnAWorkerThread)
{
    WriteMap();
    Write("Scenes/Broken/Broken_1.xml", "<Scene><Layers>" + std::string(50000, '<') + "</Scene>");
    std::string deep = "<Scene>";
    // Opens 200000 levels and closes none. The load has to give up at a depth limit, since a
    // reader that recursed once per level could run out of stack on the worker thread.
    for (int i = 0; i < 200000; ++i)
        deep += "<L>";
    Write("Scenes/Deep/Deep_1.xml", deep);
    // The scene file itself is good, but no park_cut_log.xml lies beside it, so it fails only
    // because it is loaded as a cut map.
    Write("Scenes/NoCut/NoCut_1.xml", SceneXml(LayerXml("park", "park.png"), ""));

    bool loaded[4] = {};
    std::thread worker([&] {
        loaded[0] = cache.LoadScene("MapWorker", "Scenes/Map/Map.xml", SceneKindCutMap);
        loaded[1] = cache.LoadScene("BrokenWorker", "Scenes/Broken/Broken_1.xml", SceneKindCutMap);
        loaded[2] = cache.LoadScene("DeepWorker", "Scenes/Deep/Deep_1.xml", SceneKindCutMap);
        loaded[3] = cache.LoadScene("NoCutWorker", "Scenes/NoCut/NoCut_1.xml", SceneKindCutMap);
    });
    // The join makes the worker's writes to loaded and to the cache visible to the checks below.
    // The main thread leaves the cache alone until then, so this covers loading on another thread,
    // not loading and reading at the same time.
    worker.join();

    EXPECT_TRUE(loaded[0]);
    EXPECT_FALSE(loaded[1]);
    EXPECT_FALSE(loaded[2]);
    EXPECT_FALSE(loaded[3]);
    EXPECT_EQ(Images("MapWorker").size(), 3u);
    EXPECT_NE(LogText().find("Scene \"DeepWorker\" not loaded"), std::string::npos);
    EXPECT_NE(LogText().find("Scene \"NoCutWorker\" not loaded: \"Scenes/NoCut/NoCut_1.xml\": cut log"),
        std::string::npos);
}

} // namespace
