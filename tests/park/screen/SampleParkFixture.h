#pragma once
// The park screen on the sample data whole (pictures, texts, the game database with its decoration spots,
// the park map, quests, dialogues and key frames) with a new player "Ann" past the story's first three
// dialogues, played through the input manager: the frame steps, the pointer's moves and clicks, and the
// map's objects where the design screen shows them.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/DecorList.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkMapScene.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace ParkTest {

class SampleParkFixture : public UiTest::SampleFolderFixture {
protected:
    // From SetUp (under ASSERT_NO_FATAL_FAILURE): the sample folder entered (prefix names it) and its
    // data loaded, the park screen in the game's set-up, and the new player selected.
    void EnterSamplePark(const std::string& prefix)
    {
        namespace fs = std::filesystem;
        ASSERT_NO_FATAL_FAILURE(EnterSampleFolder(prefix, "", true));
        fs::create_directories(root / "save");
        savedDatabase = g_gameDatabase;
        ASSERT_TRUE(Core::LoadFromFile(g_gameDatabase, (fs::path(MD3_GAME_DIR) / "gamedata.bin").wstring()));
        ASSERT_TRUE(ReadDecorList("data/decor.xml")); // the decoration spots, as the game reads them next
        g_gameDatabase.quests.clear();
        ASSERT_TRUE(CQuestsData::Instance().LoadQuests());
        savedStore = DialogsStore();
        DialogsStore().clear();
        ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
        DeviceShot::LoadSampleStore(); // the key frames: the attractions' and the train's animations
        savedMap = Cache().FindScene("Map");
        ASSERT_TRUE(Cache().LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap));
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);

        Manager().SetSaveFolder(root.wstring() + L"/save/");
        Manager().GetCollection() = ProfileCollection();
        ASSERT_TRUE(Manager().CreateProfile(L"Ann", true));
        ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
        for (const char* dialogue : { "StoryDialogue 1", "StoryDialogue 2", "StoryDialogue 3" })
            MarkDialogueShown(dialogue);
    }

    // From TearDown: the screens closed and everything loaded put back as it was.
    void LeaveSamplePark()
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        park = {};
        Core::CUpdaterList::Instance().Clear();
        SampleFolderFixture::TearDown();
        CParkScreen::SetSetUp(std::nullopt);
        Cache().FindScene("Map") = savedMap;
        DialogsStore() = savedStore;
        DeviceShot::EmptyStore();
        g_gameDatabase = savedDatabase;
        Manager().GetCollection() = ProfileCollection();
        Manager().SetSaveFolder(L"");
        LeaveSampleFolder();
    }

    static CProfileManager& Manager() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Manager().GetCurrentProfile(); }
    static Core::Xml::CSceneCache& Cache() { return Core::Xml::CSceneCache::Instance(); }

    void Open()
    {
        park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        ASSERT_TRUE(park);
        Tick();
    }

    // Back on the park, as after a scene: the screens closed and the park opened again.
    void Reopen()
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        park = {};
        Core::CUpdaterList::Instance().Clear();
        Open();
    }

    // Frames stepped until the condition holds, for at most the given game time.
    template <class F> bool WaitFor(F condition, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f) {
            if (condition())
                return true;
            Tick();
        }
        return condition();
    }
    // The park board's strategy of the given kind, if it runs one.
    template <class T> T* Strategy()
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* found = dynamic_cast<T*>(strategy.Get()))
                return found;
        return nullptr;
    }

    void Tick(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Tick();
    }
    void Hover(const Core::Vector2& at)
    {
        MoveTo(at.x, at.y);
        Tick();
        Tick();
    }
    void ClickAt(const Core::Vector2& at)
    {
        Hover(at);
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
        Wait(0.16f);
    }

    Core::THolder<CParkMapScene> Map() { return park->GetBoard()->GetScene(); }
    // A map object by name, also one the map no longer lists: the children of the map scene.
    Core::THolder<CParkObject> Object(const std::string& name)
    {
        for (const auto& child : Map()->GetChildren())
            if (const Core::THolder<CParkObject> object = child.Cast<CParkObject>();
                object && object->GetObjectName() == name)
                return object;
        return {};
    }
    // Where a point of a map object shows on the design screen.
    Core::Vector2 OnScreen(
        const Core::THolder<Core::CComponent>& object, Core::Vector2 local = Core::Vector2(0, 0))
    {
        const Core::Vector2 world = object->LocalToGlobal(local);
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840, world.y - view.y + 525);
    }

    Core::THolder<CParkScreen> park;

private:
    GameDatabase savedDatabase;
    DialogStore savedStore;
    Core::Xml::CSceneDescription savedMap;
};

} // namespace ParkTest
