#pragma once
// The wire form of the game-data records, shared by every record's writer and reader.
//
//   int32, uint32, int16     little-endian (the stream's typed writers and readers)
//   uint8                    one byte kept as a number
//   bool                     one byte, written 1 / 0; any non-zero byte reads as true
//   float                    the 4 bytes of the IEEE single, little-endian
//   int64 (time values)      8 bytes, little-endian
//   std::string              varint byte count, then the bytes
//   std::wstring             varint count of UTF-16 units, then the units
//   Core::Vector2            a point: one byte 0 (ignored on reading), then float x, float y
//   std::array<T, N>         N values of T, no count
//   std::vector<T>, set<T>   uint32 count, then the elements
//   std::vector<bool>        uint32 count, then one bool byte per flag
//   std::map<K, V>           uint32 count, then key and value of each entry, in key order
//   f(map, &V::member)       a map keyed by a member of its values: uint32 count, then the values
//                            alone; the reader stores each under that member, a later one replacing
//                            an earlier one with the same key
//   a record                 its Fields, in order, nothing around them
//
// Reading checks every count against the bytes left (a count that cannot fit fails the read before
// anything is allocated), stops at the first failure, and limits how deeply records nest, so a short
// or damaged file is a failed read and never a crash, a huge allocation or a long loop over zeros.

#include "app/Record.h"
#include "core3/DataStream.h"
#include "core3/MathTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace AD::Wire {

// Records nested deeper than this (only the recursive trees can) are taken as damage.
inline constexpr unsigned kMaxNesting = 256;

void WriteFloat(Core::COutputStream& stream, float value);
float ReadFloat(Core::CInputStream& stream);
void WriteInt64(Core::COutputStream& stream, int64_t value);
int64_t ReadInt64(Core::CInputStream& stream);
// Marks the stream failed and moves it to its end, so nothing after this reads any data.
void FailStream(Core::IDataInputStream& stream);

// The fewest bytes one element of T takes on the wire, for checking counts against the bytes left.
template <class T> inline constexpr unsigned kMinBytes = 1;
template <> inline constexpr unsigned kMinBytes<int32_t> = 4;
template <> inline constexpr unsigned kMinBytes<uint32_t> = 4;
template <> inline constexpr unsigned kMinBytes<int16_t> = 2;
template <> inline constexpr unsigned kMinBytes<float> = 4;
template <> inline constexpr unsigned kMinBytes<int64_t> = 8;
template <> inline constexpr unsigned kMinBytes<Core::Vector2> = 9;

class Writer {
public:
    explicit Writer(Core::IDataOutputStream& stream)
        : m_s(stream)
    {
    }

    void operator()(const int32_t& v) { m_s.WriteInt32(v); }
    void operator()(const uint32_t& v) { m_s.WriteUInt32(v); }
    void operator()(const int16_t& v) { m_s.WriteInt16(v); }
    void operator()(const uint8_t& v) { m_s.WriteUInt8(v); }
    void operator()(const bool& v) { m_s.WriteUInt8(v ? 1 : 0); }
    void operator()(const float& v) { WriteFloat(m_s, v); }
    void operator()(const int64_t& v) { WriteInt64(m_s, v); }
    void operator()(const std::string& v) { m_s.WriteString(v); }
    void operator()(const std::wstring& v) { m_s.WriteWString(v); }
    void operator()(const Core::Vector2& p)
    {
        m_s.WriteUInt8(0);
        WriteFloat(m_s, p.x);
        WriteFloat(m_s, p.y);
    }

    void operator()(const std::vector<bool>& bits)
    {
        Count(bits.size());
        for (const bool b : bits)
            (*this)(b);
    }

    template <class T, std::size_t N> void operator()(const std::array<T, N>& values)
    {
        for (const T& v : values)
            (*this)(v);
    }

    template <class T> void operator()(const std::vector<T>& values)
    {
        Count(values.size());
        for (const T& v : values)
            (*this)(v);
    }

    template <class T> void operator()(const std::set<T>& values)
    {
        Count(values.size());
        for (const T& v : values)
            (*this)(v);
    }

    template <class K, class V> void operator()(const std::map<K, V>& map)
    {
        Count(map.size());
        for (const auto& [key, value] : map) {
            (*this)(key);
            (*this)(value);
        }
    }

    template <class K, class V> void operator()(const std::map<K, V>& map, K V::*)
    {
        Count(map.size());
        for (const auto& entry : map)
            (*this)(entry.second);
    }

    template <class R> void operator()(const R& record) { R::Fields(record, *this); }

private:
    void Count(std::size_t n) { m_s.WriteUInt32(static_cast<uint32_t>(n)); }

    Core::IDataOutputStream& m_s;
};

class Reader {
public:
    explicit Reader(Core::IDataInputStream& stream)
        : m_s(stream)
    {
    }

    void operator()(int32_t& v) { v = m_s.ReadInt32(); }
    void operator()(uint32_t& v) { v = m_s.ReadUInt32(); }
    void operator()(int16_t& v) { v = m_s.ReadInt16(); }
    void operator()(uint8_t& v) { v = m_s.ReadUInt8(); }
    void operator()(bool& v) { v = m_s.ReadUInt8() != 0; }
    void operator()(float& v) { v = ReadFloat(m_s); }
    void operator()(int64_t& v) { v = ReadInt64(m_s); }
    void operator()(std::string& v) { m_s.ReadString(v); }
    void operator()(std::wstring& v) { m_s.ReadWString(v); }
    void operator()(Core::Vector2& p)
    {
        m_s.ReadUInt8();
        p.x = ReadFloat(m_s);
        p.y = ReadFloat(m_s);
    }

    void operator()(std::vector<bool>& bits)
    {
        bits.clear();
        const uint32_t n = Count(1);
        for (uint32_t i = 0; i < n && !m_s.Failed(); ++i)
            bits.push_back(m_s.ReadUInt8() != 0);
    }

    template <class T, std::size_t N> void operator()(std::array<T, N>& values)
    {
        for (T& v : values)
            (*this)(v);
    }

    // Elements are appended one by one, so memory grows only with the data actually read.
    template <class T> void operator()(std::vector<T>& values)
    {
        values.clear();
        const uint32_t n = Count(kMinBytes<T>);
        for (uint32_t i = 0; i < n && !m_s.Failed(); ++i) {
            values.emplace_back();
            (*this)(values.back());
        }
    }

    template <class T> void operator()(std::set<T>& values)
    {
        values.clear();
        const uint32_t n = Count(kMinBytes<T>);
        for (uint32_t i = 0; i < n && !m_s.Failed(); ++i) {
            T v {};
            (*this)(v);
            values.insert(std::move(v));
        }
    }

    template <class K, class V> void operator()(std::map<K, V>& map)
    {
        map.clear();
        const uint32_t n = Count(kMinBytes<K> + kMinBytes<V>);
        for (uint32_t i = 0; i < n && !m_s.Failed(); ++i) {
            K key {};
            V value {};
            (*this)(key);
            (*this)(value);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }

    template <class K, class V> void operator()(std::map<K, V>& map, K V::*keyMember)
    {
        map.clear();
        const uint32_t n = Count(kMinBytes<V>);
        for (uint32_t i = 0; i < n && !m_s.Failed(); ++i) {
            V value {};
            (*this)(value);
            K key = value.*keyMember;
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }

    template <class R> void operator()(R& record)
    {
        if (m_depth >= kMaxNesting) {
            FailStream(m_s);
            return;
        }
        ++m_depth;
        R::Fields(record, *this);
        --m_depth;
    }

private:
    // Reads a count of elements of at least minBytes each; a count the bytes left cannot hold
    // fails the stream and reads as 0.
    uint32_t Count(unsigned minBytes)
    {
        const uint32_t n = m_s.ReadUInt32();
        if (m_s.Failed())
            return 0;
        if (n > m_s.BytesLeft() / minBytes) {
            FailStream(m_s);
            return 0;
        }
        return n;
    }

    Core::IDataInputStream& m_s;
    unsigned m_depth = 0;
};

template <class R> void WriteRecord(const Core::THolder<Core::IDataOutputStream>& stream, const R& record)
{
    if (!stream)
        return;
    Writer writer(*stream);
    writer(record);
}

// Reads into a fresh record and keeps it only when the whole record was read cleanly.
template <class R> bool ReadRecord(const Core::THolder<Core::IDataInputStream>& stream, R& record)
{
    if (!stream || stream->Failed())
        return false;
    R fresh {};
    Reader reader(*stream);
    reader(fresh);
    if (stream->Failed())
        return false;
    record = std::move(fresh);
    return true;
}

} // namespace AD::Wire

// Defines the Serialize and Deserialize that MD3_RECORD_OPERATIONS declared for Type.
#define MD3_RECORD_IO(Type)                                                                                  \
    void Type::Serialize(Core::THolder<Core::IDataOutputStream> stream) const                                \
    {                                                                                                        \
        AD::Wire::WriteRecord(stream, *this);                                                                \
    }                                                                                                        \
    bool Type::Deserialize(Core::THolder<Core::IDataInputStream> stream)                                     \
    {                                                                                                        \
        return AD::Wire::ReadRecord(stream, *this);                                                          \
    }
