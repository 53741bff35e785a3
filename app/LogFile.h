#pragma once
// The application's log file "game.log" as an output stream: whatever is written collects in memory
// and every flush appends it to the file, which is opened for that moment only and closed again, so
// each line reaches the disk at once and the file is never held open between lines. An empty file name
// drops everything; a file that cannot be opened loses the text silently. Only a regular file (or a new
// one) is written, and opening it never waits: a FIFO or a device in its place is left alone.

#include <ostream>
#include <streambuf>
#include <string>

class CLogFileBuffer : public std::streambuf {
public:
    explicit CLogFileBuffer(std::string fileName);

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }
    // Opens the file for writing and closes it at once, leaving it empty (nothing with an empty name).
    // False, with the reason in why when asked, where it cannot be made or is no regular file.
    bool Truncate(std::string* why = nullptr) const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    std::string m_fileName;
    std::string m_pending;
};

class CLogFile : public std::ostream {
public:
    explicit CLogFile(std::string fileName);

    CLogFileBuffer& Buffer() { return m_buffer; }

private:
    CLogFileBuffer m_buffer;
};
