#pragma once
// A fresh data folder for each test, made the current folder (the readers only open paths inside it),
// with the engine log captured and shown when the test fails.

#include "core3/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

namespace XmlTest {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "md3_scenexml_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_previous = fs::current_path();
        fs::current_path(m_root);
        Core::SetLogStream(&m_log);
    }

    void TearDown() override
    {
        Core::SetLogStream(nullptr);
        if (HasFailure())
            std::cerr << m_log.str();
        std::error_code ignored;
        fs::current_path(m_previous, ignored);
        fs::remove_all(m_root, ignored);
    }

    // Writes a file at a path relative to the data folder, making its folders.
    void Write(const std::string& relative, const std::string& content)
    {
        const fs::path path = m_root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::string LogText() const { return m_log.str(); }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
    fs::path m_previous;
    std::ostringstream m_log;
};

// A scene document: root "Scene" with the given "Layers" children and "AdditionalData" content.
inline std::string SceneXml(const std::string& layers, const std::string& additional)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n<Layers>" + layers
        + "</Layers>\n<AdditionalData>" + additional + "</AdditionalData>\n</Scene>\n";
}

// One layer element with all the attributes the reader reads.
inline std::string LayerXml(const std::string& name, const std::string& filename,
    const std::string& size = "100", const std::string& pos = "10", const std::string& opacity = "1",
    const std::string& layer = "3")
{
    return "<Layer name=\"" + name + "\" opacity=\"" + opacity + "\" layerwidth=\"" + size
        + "\" layerheight=\"" + size + "\" filename=\"" + filename + "\" layer=\"" + layer + "\" posX=\""
        + pos + "\" posY=\"" + pos + "\"/>";
}

} // namespace XmlTest
