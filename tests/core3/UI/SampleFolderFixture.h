// A UI test run in a temporary folder of its own that links the sample data folder's folders (all but
// one, which the test fills itself or leaves out), with the game's log kept and the window showing the
// design screen. Test programs that use it name GAME_DIR in md3_test_paths.
#pragma once

#include "core3/Container.h"
#include "core3/Device.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <SFML/Graphics/View.hpp>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdlib.h>
#include <string>

namespace UiTest {

class SampleFolderFixture : public UiFixture {
protected:
    // From SetUp (under ASSERT_NO_FATAL_FAILURE): the folder "<prefix>-XXXXXX" made the current folder,
    // every folder of the sample data but leftOut linked into it, the log kept in log, the sample texts
    // loaded when asked for, and the design view set.
    void EnterSampleFolder(const std::string& prefix, const std::string& leftOut, bool withTexts = false)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = std::filesystem::current_path();
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(MD3_GAME_DIR)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && name != leftOut)
                fs::create_directory_symlink(entry.path(), root / name);
        }
        fs::current_path(root);
        Core::SetLogStream(&log);
        m_texts = withTexts;
        if (m_texts)
            Core::LoadTextTable(root.string() + "/");
        m_savedView = Core::CDevice::Instance().GetView();
        Core::CDevice::Instance().SetView(sf::View(sf::FloatRect(0, 0, 1680, 1050)));
    }

    // From TearDown: the view, log and texts as they were, the previous folder current again and the
    // temporary folder removed.
    void LeaveSampleFolder()
    {
        if (root.empty())
            return;
        if (m_savedView)
            Core::CDevice::Instance().SetView(*m_savedView);
        Core::SetLogStream(nullptr);
        if (m_texts)
            Core::LoadTextTable(root.string() + "/none/");
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }

    // Without a window nothing loads pictures: the pictures of a component and all below it loaded, for
    // the hit tests that read them.
    static void LoadPictures(const Core::THolder<Core::CComponent>& component)
    {
        if (const Core::THolder<Core::CSprite> sprite = component.Cast<Core::CSprite>())
            if (const Core::THolder<Core::CTextureResource> texture = sprite->GetTexture())
                if (const Core::THolder<Core::CSheet> sheet = texture->GetSheet())
                    sheet->Load();
        if (const Core::THolder<Core::CContainer> container = component.Cast<Core::CContainer>())
            for (const Core::THolder<Core::CComponent>& child : container->GetChildren())
                LoadPictures(child);
    }

    std::filesystem::path root, previous;
    std::ostringstream log;

private:
    std::optional<sf::View> m_savedView;
    bool m_texts = false;
};

} // namespace UiTest
