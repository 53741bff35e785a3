/*
 * Turns a tab-separated text file into FileEntry records, reporting trouble as test failures while
 * still returning whatever it could read.
 */
#include "CatalogueFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ImagesTest {

std::vector<FileEntry> ReadCatalogueFile(const std::string& filename)
{
    std::vector<FileEntry> entries;
    std::ifstream in(filename);
    EXPECT_TRUE(in.is_open()) << filename;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t'))
            fields.push_back(field);
        // std::getline yields no field after a trailing tab, so an empty last column leaves six
        // fields and is rejected; that column needs text such as "-".
        if (fields.size() != 7) {
            ADD_FAILURE() << "malformed line: " << line;
            continue;
        }
        entries.push_back({ fields[0], std::stoi(fields[1]), std::stoi(fields[2]), std::stoi(fields[3]),
            fields[5], fields[6] });
    }
    return entries;
}

} // namespace ImagesTest
