/*
 * Serves a clip's bytes either through a file kept open or from a vector filled once at
 * construction. Both variants count the read position themselves and limit seeks to the size.
 * After a failed open the file pointer stays null or the vector empty, so reads return 0.
 */
#include "platform/theora/TheoraDataSource.h"

#include <SFML/System/Err.hpp>
#include <algorithm>
#include <cstring>

TheoraFileDataSource::TheoraFileDataSource(const std::string& fileName)
    : m_fileName(fileName)
{
    m_file = std::fopen(fileName.c_str(), "rb");
    if (!m_file) {
        sf::err() << "Cannot open video file \"" << fileName << "\"" << std::endl;
        return;
    }
    // The size is measured by going to the end and back; a result of -1 from ftell counts as 0.
    if (std::fseek(m_file, 0, SEEK_END) == 0) {
        const long end = std::ftell(m_file);
        m_size = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    std::fseek(m_file, 0, SEEK_SET);
}

TheoraFileDataSource::~TheoraFileDataSource()
{
    if (m_file)
        std::fclose(m_file);
}

int TheoraFileDataSource::read(void* output, int nBytes)
{
    if (!m_file || nBytes <= 0)
        return 0;
    const size_t got = std::fread(output, 1, static_cast<size_t>(nBytes), m_file);
    // Advances by the bytes received, not those requested, so a short read at the end keeps tell()
    // right.
    m_position += got;
    return static_cast<int>(got);
}

void TheoraFileDataSource::seek(uint64_t byteIndex)
{
    if (!m_file)
        return;
    m_position = std::min(byteIndex, m_size);
    std::fseek(m_file, static_cast<long>(m_position), SEEK_SET);
}

TheoraMemoryFileDataSource::TheoraMemoryFileDataSource(const std::string& fileName)
    : m_name(fileName)
{
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) {
        sf::err() << "Cannot open video file \"" << fileName << "\"" << std::endl;
        return;
    }
    unsigned char chunk[65536];
    size_t got;
    // A file of 150000 bytes arrives as 65536, 65536 and 18928.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        m_data.insert(m_data.end(), chunk, chunk + got);
    std::fclose(file);
}

TheoraMemoryFileDataSource::TheoraMemoryFileDataSource(std::vector<unsigned char> data, std::string name)
    : m_name(std::move(name))
    , m_data(std::move(data))
{
}

int TheoraMemoryFileDataSource::read(void* output, int nBytes)
{
    if (nBytes <= 0)
        return 0;
    // The position never passes the size, so this unsigned subtraction cannot wrap. With 10 bytes,
    // position 8 and a request for 4, 2 are copied.
    const size_t count = std::min<uint64_t>(static_cast<uint64_t>(nBytes), m_data.size() - m_position);
    if (count > 0)
        std::memcpy(output, m_data.data() + m_position, count);
    m_position += count;
    return static_cast<int>(count);
}

void TheoraMemoryFileDataSource::seek(uint64_t byteIndex)
{
    m_position = std::min<uint64_t>(byteIndex, m_data.size());
}
