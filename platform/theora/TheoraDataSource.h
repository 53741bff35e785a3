#pragma once
// Byte sources a video clip reads its Ogg Theora stream from: a file read on demand, or a file held in
// memory.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A readable, seekable stream of bytes. A clip owns its data source and reads it from one thread at a time.
class TheoraDataSource {
public:
    virtual ~TheoraDataSource() = default;

    // Copies up to nBytes into output; returns the number of bytes copied, 0 at the end.
    virtual int read(void* output, int nBytes) = 0;
    // Moves the read position; a position past the end moves to the end.
    virtual void seek(uint64_t byteIndex) = 0;
    virtual uint64_t size() const = 0;
    virtual uint64_t tell() const = 0;
    // A name for diagnostics (the file name).
    virtual std::string repr() const = 0;
};

// Reads the file as the clip needs it. A file that cannot be opened is reported on the error stream and
// reads as empty.
class TheoraFileDataSource : public TheoraDataSource {
public:
    explicit TheoraFileDataSource(const std::string& fileName);
    ~TheoraFileDataSource() override;
    TheoraFileDataSource(const TheoraFileDataSource&) = delete;
    TheoraFileDataSource& operator=(const TheoraFileDataSource&) = delete;

    int read(void* output, int nBytes) override;
    void seek(uint64_t byteIndex) override;
    uint64_t size() const override { return m_size; }
    uint64_t tell() const override { return m_position; }
    std::string repr() const override { return m_fileName; }

private:
    std::string m_fileName;
    std::FILE* m_file = nullptr;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
};

// Holds the whole file in memory, so playback reads no file. A file that cannot be read is reported on the
// error stream and reads as empty.
class TheoraMemoryFileDataSource : public TheoraDataSource {
public:
    explicit TheoraMemoryFileDataSource(const std::string& fileName);
    // Takes bytes already in memory; name is used for diagnostics.
    TheoraMemoryFileDataSource(std::vector<unsigned char> data, std::string name);

    int read(void* output, int nBytes) override;
    void seek(uint64_t byteIndex) override;
    uint64_t size() const override { return m_data.size(); }
    uint64_t tell() const override { return m_position; }
    std::string repr() const override { return m_name; }

private:
    std::string m_name;
    std::vector<unsigned char> m_data;
    uint64_t m_position = 0;
};
