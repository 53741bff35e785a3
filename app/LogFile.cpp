/*
 * Buffers stream output in a string and writes it out on flush. No put area is set, so characters
 * arrive through overflow and xsputn, and sync empties the string.
 */
#include "app/LogFile.h"

#include "app/profiles/UserFile.h"

#include <cerrno>
#include <unistd.h>

CLogFileBuffer::CLogFileBuffer(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

bool CLogFileBuffer::Truncate(std::string* why) const
{
    if (m_fileName.empty())
        return true;
    UserFileCheck check;
    const int fd = OpenUserFileForWriting(m_fileName, false, check);
    if (fd < 0) {
        if (why)
            *why = check.reason;
        return false;
    }
    ::close(fd);
    return true;
}

CLogFileBuffer::int_type CLogFileBuffer::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        m_pending.push_back(traits_type::to_char_type(c));
    // For eof there is nothing to store, and not_eof still returns a value that means success.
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
    UserFileCheck check;
    const int fd = m_fileName.empty() ? -1 : OpenUserFileForWriting(m_fileName, true, check);
    if (fd >= 0) {
        std::size_t written = 0;
        // A write may be partial: if 60 of 100 bytes go out, the next pass offers the remaining
        // 40.
        while (written < m_pending.size()) {
            const ssize_t done = ::write(fd, m_pending.data() + written, m_pending.size() - written);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                break;
            written += std::size_t(done);
        }
        ::close(fd);
    }
    m_pending.clear();
    // Success is reported even after a failed write, so a flush does not set badbit and later
    // output still arrives.
    return 0;
}

CLogFile::CLogFile(std::string fileName)
    : std::ostream(nullptr)
    , m_buffer(std::move(fileName))
{
    // The base is constructed before m_buffer, so it starts with a null buffer; rdbuf attaches the
    // real one and clears the badbit that null had set.
    rdbuf(&m_buffer);
}
