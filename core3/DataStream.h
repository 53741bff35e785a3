#pragma once
// The binary streams every data file of the game is read and written through, with one encoding:
//   - integers of 8, 16 and 32 bits, little-endian (low byte first), signed and unsigned alike;
//   - variable-length counts: 7 bits per byte, least significant group first, bit 7 set on every
//     byte but the last (0 -> 00, 128 -> 80 01, 300 -> AC 02), at most 5 bytes;
//   - narrow strings: a count n of bytes, then the n bytes as they are;
//   - wide strings: a count n of 16-bit units, then the n units (UTF-16). In memory a wide string holds
//     one code point per wchar_t: the writer splits characters above U+FFFF into surrogate pairs, the
//     reader joins valid pairs again and keeps an unpaired surrogate unit as that unit's value.
// Floats are passed to Read/Write as their four bytes; booleans use the 8-bit integer (1 / 0).
//
// Reading never throws. Bytes missing at the end read as zero; a read that runs short, a failed Open,
// a string count larger than what is left, or a count of more than 5 bytes sets the stream's sticky
// failure flag (Failed()). A string whose count exceeds the bytes left comes back with only the bytes
// that are there, so a corrupt count never allocates more than the real data.

#include "core3/RefCount.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Core {

// An abstract byte source with the typed readers of the encoding above.
class CInputStream {
public:
    virtual ~CInputStream() = default;

    // Reads up to size bytes into buffer; missing bytes are set to zero and set the failure flag.
    // Returns size, also when fewer bytes were there.
    virtual unsigned Read(void* buffer, unsigned size) = 0;
    // The number of bytes that can still be read (0 once the stream has failed or is not open).
    virtual unsigned BytesLeft() = 0;

    // True once anything went wrong on this stream; stays set until a successful Open.
    bool Failed() const { return m_failed; }

    int8_t ReadInt8();
    uint8_t ReadUInt8();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    uint32_t ReadVarUInt();
    void ReadString(std::string& s);
    void ReadWString(std::wstring& s);

protected:
    void SetFailed() { m_failed = true; }
    void ClearFailed() { m_failed = false; }

private:
    bool m_failed = false;
};

// An abstract byte sink with the typed writers of the encoding above.
class COutputStream {
public:
    virtual ~COutputStream() = default;

    // Writes the bytes; returns size (write errors are not reported).
    virtual unsigned Write(const void* data, unsigned size) = 0;

    void WriteInt8(int8_t value);
    void WriteUInt8(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteVarUInt(uint32_t value);
    void WriteString(const std::string& s);
    void WriteWString(const std::wstring& s);
};

class IDataInputStream : public CRefCount, public CInputStream {
public:
    virtual bool Open(const std::wstring& path) = 0;
    // Discards up to count bytes; returns how many were skipped (fewer at the end, which sets the flag).
    virtual unsigned Skip(unsigned count) = 0;
};

class IDataOutputStream : public CRefCount, public COutputStream {
public:
    virtual void Close() = 0;
    virtual bool Open(const std::wstring& path) = 0;
    // Writes count zero bytes; returns count.
    virtual unsigned Skip(unsigned count) = 0;
};

// Reads a file, opened in binary mode without locking it.
class CDataInputStream : public IDataInputStream {
public:
    static THolder<CDataInputStream> Create();
    ~CDataInputStream() override;

    unsigned Read(void* buffer, unsigned size) override;
    unsigned BytesLeft() override;
    bool Open(const std::wstring& path) override;
    unsigned Skip(unsigned count) override;

protected:
    CDataInputStream();

private:
    std::unique_ptr<std::ifstream> m_file;
    uint64_t m_size = 0;
};

// Writes a file: Open creates it or truncates an existing one, in binary mode without locking it.
class CDataOutputStream : public IDataOutputStream {
public:
    static THolder<CDataOutputStream> Create();
    ~CDataOutputStream() override;

    unsigned Write(const void* data, unsigned size) override;
    void Close() override;
    bool Open(const std::wstring& path) override;
    unsigned Skip(unsigned count) override;

protected:
    CDataOutputStream();

private:
    std::unique_ptr<std::ofstream> m_file;
};

// Reads from a byte buffer of its own (record round-trips, tests, fuzzing). It has no file: Open
// always fails.
class CMemoryInputStream : public IDataInputStream {
public:
    static THolder<CMemoryInputStream> Create(std::vector<uint8_t> bytes);
    static THolder<CMemoryInputStream> Create(const void* data, std::size_t size);

    unsigned Read(void* buffer, unsigned size) override;
    unsigned BytesLeft() override;
    bool Open(const std::wstring& path) override;
    unsigned Skip(unsigned count) override;

protected:
    explicit CMemoryInputStream(std::vector<uint8_t> bytes);

private:
    std::vector<uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

// Collects the written bytes in memory (record round-trips, tests). It has no file: Open always
// fails and Close does nothing.
class CMemoryOutputStream : public IDataOutputStream {
public:
    static THolder<CMemoryOutputStream> Create();

    unsigned Write(const void* data, unsigned size) override;
    void Close() override;
    bool Open(const std::wstring& path) override;
    unsigned Skip(unsigned count) override;

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

protected:
    CMemoryOutputStream() = default;

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace Core
