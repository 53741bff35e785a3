// The walking character's speech bubble: lines by reading time, the animation names, the end of a script.
// Texts missing from the text table show as their ids, so an id's length is the line's length.

#include "story/map/TheoDialogViewer.h"

#include "core3/Delegate.h"
#include "core3/UpdaterList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;

class TheoDialogViewerTest : public ::testing::Test {
public:
    void OnFinished() { ++finished; }
    void OnLine(std::string name) { animations.push_back(name); }

protected:
    void SetUp() override
    {
        viewer = CTheoDialogViewer::New();
        viewer->GetFinishedEvent().Add(
            Core::CMethodDelegate0<TheoDialogViewerTest, void>::Create(this, &TheoDialogViewerTest::OnFinished));
        viewer->GetLineEvent().Add(
            Core::CMethodDelegate1<TheoDialogViewerTest, void, std::string>::Create(this, &TheoDialogViewerTest::OnLine));
    }
    void TearDown() override
    {
        // A generated scene lets go of its children and animator when removed.
        viewer->Remove(false);
        viewer = {};
        Core::CUpdaterList::Instance().Clear();
    }

    // Lines whose ids are their texts: "A.123456789" is a line of 11 characters.
    static AD::PointAction Script(std::vector<std::pair<std::string, std::wstring>> lines)
    {
        AD::PointAction script;
        for (auto& [animation, text] : lines)
            script.Lines.push_back(AD::PointActionLine { animation, text });
        return script;
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f)
            viewer->Update(0.01f);
    }
    std::wstring Shown() { return viewer->IsShowing() ? viewer->GetTextLabel()->GetText() : L""; }

    THolder<CTheoDialogViewer> viewer;
    int finished = 0;
    std::vector<std::string> animations;
};

const std::wstring kTen = L"A.34567890"; // 10 characters: 2 s
const std::wstring kThirtyFive = L"B.345678901234567890123456789012345"; // 35 characters: 5 s

TEST_F(TheoDialogViewerTest, LinesFollowByReadingTimeAndTheEndIsReportedOnce)
{
    viewer->SetScript(Script({ { "wave", kTen }, { "", kThirtyFive } }), true);
    Run(0.98f);
    EXPECT_FALSE(viewer->IsShowing()) << "the first line comes a second later";
    Run(0.04f);
    EXPECT_EQ(Shown(), kTen);
    EXPECT_EQ(viewer->GetLineTime(), 2.0f);
    EXPECT_EQ(animations, (std::vector<std::string> { "wave" }));
    Run(1.97f);
    EXPECT_EQ(Shown(), kTen);
    Run(0.04f);
    EXPECT_EQ(Shown(), kThirtyFive);
    EXPECT_EQ(viewer->GetLineTime(), 5.0f);
    EXPECT_EQ(animations.size(), 1u) << "an empty animation name raises nothing";
    Run(4.9f);
    EXPECT_EQ(finished, 0) << "not when the last line comes up";
    Run(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(viewer->IsShowing());
    Run(10.0f);
    EXPECT_EQ(finished, 1);

    // A new script's first line comes a second later, whatever the last line's time was.
    viewer->SetScript(Script({ { "", kTen } }), true);
    Run(0.98f);
    EXPECT_FALSE(viewer->IsShowing());
    Run(0.04f);
    EXPECT_EQ(Shown(), kTen);
}

TEST_F(TheoDialogViewerTest, ByHandTheLinesWaitForTheOwnerAndStopRaisesNothing)
{
    viewer->SetScript(Script({ { "", kTen }, { "", kThirtyFive } }), false);
    EXPECT_EQ(Shown(), kTen) << "at once";
    Run(20.0f);
    EXPECT_EQ(Shown(), kTen);
    EXPECT_TRUE(viewer->ShowNextLine());
    EXPECT_EQ(Shown(), kThirtyFive);
    EXPECT_FALSE(viewer->ShowNextLine());

    // A new script starts at its own first line.
    viewer->SetScript(Script({ { "", kThirtyFive }, { "", kTen } }), false);
    EXPECT_EQ(Shown(), kThirtyFive);
    viewer->Stop();
    EXPECT_FALSE(viewer->IsShowing());
    EXPECT_EQ(finished, 0);

    viewer->SetScript(AD::PointAction(), true);
    Run(5.0f);
    EXPECT_FALSE(viewer->IsShowing());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(animations.empty());
}

TEST_F(TheoDialogViewerTest, SkippingALineMovesOnAtTheNextUpdate)
{
    viewer->SetScript(Script({ { "", kThirtyFive }, { "", kTen } }), true);
    Run(1.02f);
    ASSERT_EQ(Shown(), kThirtyFive);
    viewer->SkipLine();
    Run(0.01f);
    EXPECT_EQ(Shown(), kTen);
}

} // namespace
