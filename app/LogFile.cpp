#include "app/LogFile.h"

#include <cstdio>

CLogFileBuffer::CLogFileBuffer(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

void CLogFileBuffer::Truncate() const
{
    if (m_fileName.empty())
        return;
    if (std::FILE* file = std::fopen(m_fileName.c_str(), "wb"))
        std::fclose(file);
}

CLogFileBuffer::int_type CLogFileBuffer::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        m_pending.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize CLogFileBuffer::xsputn(const char* text, std::streamsize count)
{
    m_pending.append(text, std::size_t(count));
    return count;
}

int CLogFileBuffer::sync()
{
    if (m_pending.empty())
        return 0;
    if (!m_fileName.empty()) {
        if (std::FILE* file = std::fopen(m_fileName.c_str(), "ab")) {
            std::fwrite(m_pending.data(), 1, m_pending.size(), file);
            std::fclose(file);
        }
    }
    m_pending.clear();
    return 0;
}

CLogFile::CLogFile(std::string fileName)
    : std::ostream(nullptr)
    , m_buffer(std::move(fileName))
{
    rdbuf(&m_buffer);
}
