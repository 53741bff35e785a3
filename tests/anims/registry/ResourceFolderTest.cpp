// Factory objects and resource folders: reference counts, lazy registration, lookups by key and by
// position, and keys registered twice.

#include "core3/Registry/ResourceFolder.h"

#include "core3/Registry/ContainerR.h"

#include <gtest/gtest.h>

using Core::THolder;

namespace {

// Exercises factories and folders with three small container classes that leave traces in global
// counters. The creation counters are shared by the tests, so a test that measures them sets them
// to zero first. A folder registers once in a process, at its first use by whichever test comes
// first, so its own counter is never reset and the tests hold in any order. TestFolder has two
// distinct keys; TwiceFolder uses one key for two classes.
int g_initCalls = 0;
int g_destroyed = 0;

// A class with the static creator that generated classes have.
class CCreated : public Core::CContainer {
public:
    static THolder<CCreated> New()
    {
        const THolder<CCreated> object(new CCreated());
        // Init runs here and not in the constructor, so the counter shows whether a factory went
        // through New.
        object->Init();
        return object;
    }
    // The accessor returns a modifiable reference, so this assignment sets the name.
    CCreated() { GetAnimationName() = L"Created"; }
    ~CCreated() override { ++g_destroyed; }
    void Init() override { ++g_initCalls; }
};

class COther : public Core::CContainer {
public:
    static THolder<COther> New() { return THolder<COther>(new COther()); }
    COther() { GetAnimationName() = L"Other"; }
};

// A container without a static creator, as screens are made: constructed only.
class CPlain : public Core::CContainer {
public:
    void Init() override { ++g_initCalls; }
};

int g_registerAllCalls = 0;

class TestFolder : public Core::CResourceFolder<TestFolder> {
public:
    void RegisterAll() override
    {
        ++g_registerAllCalls;
        Register<CCreated>("Created");
        Register<COther>("Other");
    }
};

class TwiceFolder : public Core::CResourceFolder<TwiceFolder> {
public:
    void RegisterAll() override
    {
        Register<CCreated>("Same");
        Register<COther>("Same");
    }
};

} // namespace

TEST(ContainerRImplement, CountsFollowNewRegisterAndGet)
{
    const THolder<Core::IContainerR> factory = Core::ContainerRImplement<CCreated>::New();
    EXPECT_EQ(factory->GetRefCount(), 1);

    const auto& map = TestFolder::GetMap();
    ASSERT_EQ(map.count("Created"), 1u);
    EXPECT_EQ(map.at("Created")->GetRefCount(), 2); // list and map
    {
        // The returned holder is the third reference and goes at the end of the block.
        const THolder<Core::IContainerR> got = TestFolder::Get("Created");
        EXPECT_EQ(got->GetRefCount(), 3);
    }
    EXPECT_EQ(map.at("Created")->GetRefCount(), 2);
}

TEST(ContainerRImplement, EveryCreateMakesANewInitialisedObjectHeldOnce)
{
    const THolder<Core::IContainerR> factory = TestFolder::Get("Created");
    // Counts the list, the map and this holder; the created objects must add nothing to it.
    const int factoryCount = factory->GetRefCount();
    g_initCalls = 0;
    g_destroyed = 0;

    THolder<Core::CContainer> a = factory->Create();
    const THolder<Core::CContainer> b = factory->Create();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(b->GetRefCount(), 1);
    EXPECT_EQ(g_initCalls, 2);
    EXPECT_EQ(a->GetAnimationName(), L"Created");
    EXPECT_NE(dynamic_cast<CCreated*>(a.Get()), nullptr);

    // Drops the sole reference to the first object; the second stays alive, so one destruction is
    // counted.
    a = THolder<Core::CContainer>();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(factory->GetRefCount(), factoryCount);
}

TEST(ContainerRImplement, AClassWithoutStaticCreatorIsOnlyConstructed)
{
    g_initCalls = 0;
    const THolder<Core::CContainer> object = Core::ContainerRImplement<CPlain>::New()->Create();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetRefCount(), 1);
    // CPlain would count a call to Init, so zero shows that its factory just constructs it.
    EXPECT_EQ(g_initCalls, 0);
}

TEST(ResourceFolder, RegistersOnFirstUseOnlyAndKeepsTheOrder)
{
    // Another test may have used the folder already; registration still happened exactly once.
    const auto& list = TestFolder::GetList();
    TestFolder::GetMap();
    TestFolder::Get("Other");
    EXPECT_TRUE(TestFolder::IsRegistered());
    EXPECT_EQ(g_registerAllCalls, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Create()->GetAnimationName(), L"Created");
    EXPECT_EQ(list[1]->Create()->GetAnimationName(), L"Other");
}

TEST(ResourceFolder, LookupsAreExactAndCaseSensitive)
{
    EXPECT_FALSE(TestFolder::Get("created"));
    EXPECT_FALSE(TestFolder::Get("Created "));
    EXPECT_FALSE(TestFolder::Get(""));
    EXPECT_EQ(TestFolder::GetMap().count("Missing"), 0u);
    EXPECT_TRUE(TestFolder::Get("Other"));
}

TEST(ResourceFolder, AKeyRegisteredTwiceKeepsTheSecondInTheMapAndBothInTheList)
{
    const auto& list = TwiceFolder::GetList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(TwiceFolder::GetMap().size(), 1u);
    EXPECT_EQ(TwiceFolder::Get("Same")->Create()->GetAnimationName(), L"Other");
    // The first factory lost its map entry to the second but keeps its place in the list.
    EXPECT_EQ(list[0]->GetRefCount(), 1); // the list's reference only
    EXPECT_EQ(list[1]->GetRefCount(), 2);
}
