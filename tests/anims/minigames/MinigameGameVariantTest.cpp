// The Train Tracks board as the game program builds it: the back that the minigame creates by name is
// the game's own, around the game's own quota panel, which names its caption by text key.

#include "SceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/minigames/train_tracks/TrainTracksBack.h"
#include "anims/minigames/train_tracks/TrainTracksPanel.h"
#include "anims/minigames/train_tracks/folders/TrainTracksBacks.h"
#include "core3/Registry/ContainerR.h"

using namespace MinigameChecks;

TEST(GameTrainTracksBoard, TheBackMadeByNameHoldsThePanelWhoseQuotaCaptionIsAKey)
{
    InitImageCatalogue();
    const Built<Core::CContainer> made(Anims::TrainTracksBacks::Get("TrainTracksBack")->Create());
    auto* back = dynamic_cast<Anims::CTrainTracksBack*>(made.Holder().Get());
    ASSERT_TRUE(back);
    const THolder<CTrainTracksPanelAnim> panel = back->GetPanel();
    ASSERT_TRUE(dynamic_cast<Anims::CTrainTracksPanel*>(panel.Get()));
    EXPECT_EQ(THolder<Core::CComponent>(panel), made->FindChild(L"Panel"));
    ExpectLabel(*panel, 10, { L"QuotaText", -670, -485, 1, 1, 0, 1, 2 },
        { L"UI.Quota", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 0, 194, 50 });
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetQuotaText()), panel->FindChild(L"QuotaText"));
}
