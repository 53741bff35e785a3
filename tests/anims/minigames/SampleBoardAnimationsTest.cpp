// The sample store's animations of the minigame boards start from the pose that each class's Build
// gives the animated child, so that a scene at rest looks as built, and every one of them binds to its
// class.

#include "anims/images/ImageCatalogue.h"
#include "anims/minigames/corner_block/CornerPlus5gold.h"
#include "anims/minigames/market/MarketPlace.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/train_tracks/TrainSpeedUpAnim.h"
#include "anims/minigames/trivia/TriviaButton.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCardAnim.h"
#include "anims/minigames2/folders/MysteryItems.h"
#include "anims/minigames3/folders/TrainTracksPipes.h"
#include "core3/Animator.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "tests/anims/minigames/SceneChecks.h"
#include "tools/sampledata/writers/SampleMinigameBoardKeyFrames.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using Core::THolder;

namespace {

// Puts the animations through the store's own saved form: they are written to a memory stream, and
// the singleton loads the resulting bytes. Because the singleton outlives the test, the test's
// last step calls this again with an empty list.
void LoadBoardStore(const std::vector<Core::CKeyFrameAnimation>& animations)
{
    const THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, animations, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

template <class T> THolder<Core::CContainer> Make() { return THolder<Core::CContainer>(T::New()); }

} // namespace

TEST(SampleBoardAnimationsTest, RestPosesAreTheBuildPoses)
{
    InitImageCatalogue();
    const std::vector<Core::CKeyFrameAnimation> animations = SampleData::SampleMinigameBoardAnimations();
    // Loading comes before any object is made, since the loop asks a freshly built object for its
    // animator without another step in between.
    LoadBoardStore(animations);
    const std::map<std::string, std::function<THolder<Core::CContainer>()>> makers = {
        { "ForbiddenCardAnim", Make<Anims::CForbiddenCardAnim> },
        { "CornerPlus5gold", Make<Anims::CCornerPlus5gold> },
        { "TrainSpeedUpAnim", Make<Anims::CTrainSpeedUpAnim> },
        { "MarketPlace", Make<Anims::CMarketPlace> },
        { "RunesButton", Make<Anims::CRunesButton> },
        { "TriviaButton", Make<Anims::CTriviaButton> },
    };
    std::set<std::string> seen;
    for (const Core::CKeyFrameAnimation& animation : animations) {
        const std::string name(animation.name.begin(), animation.name.end());
        SCOPED_TRACE(name);
        // insert returns false in second for a name already in the set, so a repeated name stops
        // the test before its object is built.
        ASSERT_TRUE(seen.insert(name).second) << "two animations of one name";
        // The castle characters and the stones are made by name, as their games make them.
        THolder<Core::CContainer> built;
        // The two folders are asked first and the table above last. A name found in none of them
        // leaves the holder empty, and the assertion after the chain reports it.
        if (Anims::MysteryItems::GetMap().contains(name))
            built = Anims::MysteryItems::Get(name)->Create();
        else if (Anims::TrainTracksPipes::GetMap().contains(name))
            built = Anims::TrainTracksPipes::Get(name)->Create();
        else if (makers.contains(name))
            built = makers.at(name)();
        ASSERT_TRUE(built) << "no class for the animation";
        ASSERT_TRUE(built->GetAnimator()) << "the class does not bind its animation";
        // A fatal failure inside the helper returns from the helper alone; this macro carries it
        // on to the test. Passing false compares the opacity even while the animator plays, so a
        // playing object must still show its first key's opacity.
        ASSERT_NO_FATAL_FAILURE(MinigameChecks::ExpectRestPoses(animation, *built, false));
        if (built->GetAnimator()->IsPlaying())
            built->GetAnimator()->Stop();
        // The objects are held by a plain holder, not by Built, so removal is done by hand, after
        // a running animator has been stopped.
        built->Remove(false);
    }
    LoadBoardStore({});
}
