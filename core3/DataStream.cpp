/*
 * Implements the typed encoding on top of a few raw byte operations, plus file and memory streams
 * that supply them. Typed readers and writers build on each other down to Read and Write, so a
 * stream class only handles raw bytes. Input streams fill missing bytes with zeros and set a
 * sticky flag, which lets callers read a whole record and check Failed once at the end. Output
 * streams always return the requested size.
 */
#include "core3/DataStream.h"

#include "core3/StringUtils.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace Core {

namespace {

    // A 32-bit value needs five groups of 7 bits, since four hold only 28.
    constexpr unsigned kMaxVarUIntBytes = 5;

    bool IsLeadSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
    bool IsTrailSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

    // Sizes beyond 32 bits are reported as the largest unsigned value instead of wrapping to a
    // small one.
    unsigned ClampToUnsigned(uint64_t n)
    {
        return static_cast<unsigned>(std::min<uint64_t>(n, std::numeric_limits<unsigned>::max()));
    }

    // The file name of a wide path; an unconvertible path opens nothing.
    bool ToFileName(const std::wstring& path, std::filesystem::path& out)
    {
        // Converting the text or building the path may throw; callers get false instead.
        try {
            out = std::filesystem::path(WideToUtf8(path));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

} // namespace

// ---- typed readers ----

int8_t CInputStream::ReadInt8() { return static_cast<int8_t>(ReadUInt8()); }

uint8_t CInputStream::ReadUInt8()
{
    uint8_t b = 0;
    Read(&b, 1);
    return b;
}

int16_t CInputStream::ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

// Combining the bytes by shifts gives the same result on any host byte order: 34 12 reads as
// 0x1234.
uint16_t CInputStream::ReadUInt16()
{
    uint8_t b[2] = {};
    Read(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int32_t CInputStream::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

uint32_t CInputStream::ReadUInt32()
{
    uint8_t b[4] = {};
    Read(b, 4);
    // Each byte is widened to unsigned first, because shifting a promoted int left by 24 could
    // reach its sign bit.
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// AC 02 gives 0x2C, which is 44, plus 2 shifted by 7, which is 256: together 300. When the input
// runs out, ReadUInt8 returns 0, whose clear top bit ends the loop. Of a fifth byte only the low
// four bits fit into the result.
uint32_t CInputStream::ReadVarUInt()
{
    uint32_t value = 0;
    for (unsigned i = 0; i < kMaxVarUIntBytes; ++i) {
        const uint8_t b = ReadUInt8();
        value |= uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80))
            return value;
    }
    // A fifth byte that still says "more follows" is not a count this encoding can hold.
    SetFailed();
    return value;
}

void CInputStream::ReadString(std::string& s)
{
    s.clear();
    const uint32_t n = ReadVarUInt();
    if (n == 0)
        return;
    // Limiting the count before resize keeps a corrupt length from causing a huge allocation. A
    // count of 10 with 4 bytes left gives a 4-byte string and sets the flag.
    const unsigned available = std::min<unsigned>(n, BytesLeft());
    s.resize(available, '\0');
    if (available)
        Read(s.data(), available);
    if (available < n)
        SetFailed();
}

void CInputStream::ReadWString(std::wstring& s)
{
    s.clear();
    const uint32_t n = ReadVarUInt();
    if (n == 0)
        return;
    const unsigned left = BytesLeft();
    // Each unit takes two bytes. A count of 5 with 7 bytes left yields 3 units, and the odd byte
    // is discarded below.
    const unsigned available = std::min<unsigned>(n, left / 2);
    std::vector<uint16_t> units;
    units.reserve(available);
    for (unsigned i = 0; i < available; ++i)
        units.push_back(ReadUInt16());
    if (available < n) {
        // Too few bytes for the count: drop a trailing half unit so the stream ends up at the end.
        uint8_t half = 0;
        if (left % 2)
            Read(&half, 1);
        SetFailed();
    }

    s.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const uint32_t u = units[i];
        // The pair D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra increment
        // steps over the trail unit. The bounds check comes first so a lead unit at the very end
        // is kept alone. Storing the joined value needs a wchar_t wider than 16 bits.
        if (IsLeadSurrogate(u) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
            s.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else {
            s.push_back(static_cast<wchar_t>(u));
        }
    }
}

// ---- typed writers ----

void COutputStream::WriteInt8(int8_t value) { WriteUInt8(static_cast<uint8_t>(value)); }

void COutputStream::WriteUInt8(uint8_t value) { Write(&value, 1); }

void COutputStream::WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }

void COutputStream::WriteUInt16(uint16_t value)
{
    WriteUInt8(static_cast<uint8_t>(value & 0xFF));
    WriteUInt8(static_cast<uint8_t>(value >> 8));
}

void COutputStream::WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }

// Low half first, and each half low byte first, so 0x12345678 is written as 78 56 34 12.
void COutputStream::WriteUInt32(uint32_t value)
{
    WriteUInt16(static_cast<uint16_t>(value & 0xFFFF));
    WriteUInt16(static_cast<uint16_t>(value >> 16));
}

// Inverse of ReadVarUInt: a 32-bit value takes at most five bytes, within the reader's limit, and
// 0 still writes one byte.
void COutputStream::WriteVarUInt(uint32_t value)
{
    while (value >= 0x80) {
        WriteUInt8(static_cast<uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    WriteUInt8(static_cast<uint8_t>(value));
}

void COutputStream::WriteString(const std::string& s)
{
    WriteVarUInt(static_cast<uint32_t>(s.size()));
    if (!s.empty())
        Write(s.data(), static_cast<unsigned>(s.size()));
}

void COutputStream::WriteWString(const std::wstring& s)
{
    // Characters above U+FFFF take two units; anything else is written as its low 16 bits.
    std::vector<uint16_t> units;
    // Only a lower bound, since a character above U+FFFF adds two units.
    units.reserve(s.size());
    for (const wchar_t c : s) {
        const uint32_t cp = static_cast<uint32_t>(c);
        if (cp > 0xFFFF && cp <= 0x10FFFF) {
            // 0x1F600 less 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00.
            units.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp & 0xFFFF));
        }
    }
    // The count is in units, not characters, so it is known only after the conversion. Otherwise
    // the reader would stop too early on strings with surrogate pairs.
    WriteVarUInt(static_cast<uint32_t>(units.size()));
    for (const uint16_t u : units)
        WriteUInt16(u);
}

// ---- file input ----

CDataInputStream::CDataInputStream() = default;
// Defined here because destroying the unique_ptr needs the complete stream type, which the header
// only forward-declares.
CDataInputStream::~CDataInputStream() = default;

THolder<CDataInputStream> CDataInputStream::Create()
{
    return THolder<CDataInputStream>(new CDataInputStream);
}

// Drops the previous file and failure flag first, so a failed Open leaves the stream closed rather
// than on the old file.
bool CDataInputStream::Open(const std::wstring& path)
{
    m_file.reset();
    m_size = 0;
    ClearFailed();

    std::filesystem::path name;
    std::error_code ec;
    // On some platforms opening a directory as a file succeeds, so directories are refused
    // explicitly. The error_code overload keeps this check from throwing on file system errors.
    if (!ToFileName(path, name) || std::filesystem::is_directory(name, ec)) {
        SetFailed();
        return false;
    }
    auto file = std::make_unique<std::ifstream>(name, std::ios::in | std::ios::binary);
    if (!file->is_open()) {
        SetFailed();
        return false;
    }
    file->seekg(0, std::ios::end);
    // tellg returns -1 on failure, for example when the source cannot seek. The members are set
    // only after this check passes.
    const std::streamoff size = file->tellg();
    file->seekg(0, std::ios::beg);
    if (size < 0 || !*file) {
        SetFailed();
        return false;
    }
    m_size = static_cast<uint64_t>(size);
    m_file = std::move(file);
    return true;
}

unsigned CDataInputStream::Read(void* buffer, unsigned size)
{
    std::streamsize got = 0;
    if (m_file && size) {
        m_file->read(static_cast<char*>(buffer), size);
        got = m_file->gcount();
    }
    // Without an open file, got is 0 and the whole buffer is zeroed. A request for 0 bytes never
    // fails.
    if (got < static_cast<std::streamsize>(size)) {
        std::memset(static_cast<char*>(buffer) + got, 0, size - static_cast<std::size_t>(got));
        SetFailed();
    }
    return size;
}

unsigned CDataInputStream::BytesLeft()
{
    // A short read leaves the ifstream in a failed state, so nothing more counts as available
    // after it.
    if (!m_file || !*m_file)
        return 0;
    const std::streamoff pos = m_file->tellg();
    if (pos < 0 || static_cast<uint64_t>(pos) >= m_size)
        return 0;
    return ClampToUnsigned(m_size - static_cast<uint64_t>(pos));
}

unsigned CDataInputStream::Skip(unsigned count)
{
    unsigned skipped = 0;
    if (m_file) {
        // Reading byte by byte notices the end of the file, whereas a seek may go past it without
        // an error, and the returned count stays exact.
        while (skipped < count && m_file->get() != std::char_traits<char>::eof())
            ++skipped;
    }
    if (skipped < count)
        SetFailed();
    return skipped;
}

// ---- file output ----

CDataOutputStream::CDataOutputStream() = default;
CDataOutputStream::~CDataOutputStream() = default;

THolder<CDataOutputStream> CDataOutputStream::Create()
{
    return THolder<CDataOutputStream>(new CDataOutputStream);
}

// Closes any earlier file before trying the new path, so after a failure no file is open and later
// writes are dropped.
bool CDataOutputStream::Open(const std::wstring& path)
{
    m_file.reset();
    std::filesystem::path name;
    if (!ToFileName(path, name))
        return false;
    auto file = std::make_unique<std::ofstream>(name, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file->is_open())
        return false;
    m_file = std::move(file);
    return true;
}

unsigned CDataOutputStream::Write(const void* data, unsigned size)
{
    if (m_file && size)
        m_file->write(static_cast<const char*>(data), size);
    return size;
}

// Destroying the ofstream flushes and closes it. Writes after this do nothing until the next Open.
void CDataOutputStream::Close() { m_file.reset(); }

unsigned CDataOutputStream::Skip(unsigned count)
{
    if (m_file) {
        for (unsigned i = 0; i < count; ++i)
            m_file->put('\0');
    }
    return count;
}

// ---- memory input ----

CMemoryInputStream::CMemoryInputStream(std::vector<uint8_t> bytes)
    : m_bytes(std::move(bytes))
{
}

THolder<CMemoryInputStream> CMemoryInputStream::Create(std::vector<uint8_t> bytes)
{
    return THolder<CMemoryInputStream>(new CMemoryInputStream(std::move(bytes)));
}

// Copies the bytes, so the caller's buffer may go away afterwards; with size 0 the pointer is not
// used and may be null.
THolder<CMemoryInputStream> CMemoryInputStream::Create(const void* data, std::size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return Create(size ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>());
}

unsigned CMemoryInputStream::Read(void* buffer, unsigned size)
{
    // m_pos never passes the end of the buffer, because Read and Skip advance it only by what is
    // left; the subtraction therefore cannot wrap.
    const std::size_t got = std::min<std::size_t>(size, m_bytes.size() - m_pos);
    if (got)
        std::memcpy(buffer, m_bytes.data() + m_pos, got);
    m_pos += got;
    if (got < size) {
        std::memset(static_cast<char*>(buffer) + got, 0, size - got);
        SetFailed();
    }
    return size;
}

unsigned CMemoryInputStream::BytesLeft() { return ClampToUnsigned(m_bytes.size() - m_pos); }

// Sets the failure flag but leaves the buffer and position alone.
bool CMemoryInputStream::Open(const std::wstring&)
{
    SetFailed();
    return false;
}

unsigned CMemoryInputStream::Skip(unsigned count)
{
    const std::size_t skipped = std::min<std::size_t>(count, m_bytes.size() - m_pos);
    m_pos += skipped;
    if (skipped < count)
        SetFailed();
    return static_cast<unsigned>(skipped);
}

// ---- memory output ----

THolder<CMemoryOutputStream> CMemoryOutputStream::Create()
{
    return THolder<CMemoryOutputStream>(new CMemoryOutputStream);
}

unsigned CMemoryOutputStream::Write(const void* data, unsigned size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (size)
        m_bytes.insert(m_bytes.end(), p, p + size);
    return size;
}

void CMemoryOutputStream::Close() { }

// The false result does not affect the buffer: writes go on appending to it.
bool CMemoryOutputStream::Open(const std::wstring&) { return false; }

unsigned CMemoryOutputStream::Skip(unsigned count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
    return count;
}

} // namespace Core
