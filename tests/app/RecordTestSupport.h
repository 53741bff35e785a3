#pragma once
// Helpers for the record tests: byte round trips through memory streams, a filler that gives every
// field of a record a distinct non-default value, and a check that a record's field list names every
// data member of the record.

#include "app/RecordIO.h"
#include "core3/DataStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace RecordTest {

using Bytes = std::vector<uint8_t>;

template <class R> Bytes Serialized(const R& record)
{
    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    record.Serialize(out);
    return out->Bytes();
}

template <class R> bool Parse(const Bytes& bytes, R& record)
{
    Core::THolder<Core::CMemoryInputStream> in = Core::CMemoryInputStream::Create(bytes);
    return record.Deserialize(in);
}

// Gives every field a value different from its default and from every other field: numbers count
// up, strings carry the count (wide ones with characters outside ASCII, one above U+FFFF), every
// container gets `perContainer` elements down to `maxDepth` levels of nested records.
class Filler {
public:
    Filler(unsigned perContainer, unsigned maxDepth)
        : m_per(perContainer)
        , m_maxDepth(maxDepth)
    {
    }

    void operator()(int32_t& v) { v = static_cast<int32_t>(Next()) * -7; }
    void operator()(uint32_t& v) { v = 0x80000000u + Next(); }
    void operator()(int16_t& v) { v = static_cast<int16_t>(-static_cast<int>(Next() % 30000) - 1); }
    void operator()(uint8_t& v) { v = static_cast<uint8_t>(2 + Next() % 250); }
    void operator()(bool& v) { v = true; }
    void operator()(float& v) { v = static_cast<float>(Next()) + 0.25f; }
    void operator()(int64_t& v) { v = (int64_t(1) << 40) + Next(); }
    void operator()(std::string& v) { v = "s" + std::to_string(Next()); }
    void operator()(std::wstring& v) { v = L"w\u00e9\u20ac\U0001F600" + std::to_wstring(Next()); }
    void operator()(Core::Vector2& p)
    {
        p.x = static_cast<float>(Next()) + 0.5f;
        p.y = -static_cast<float>(Next());
    }
    void operator()(std::vector<bool>& bits) { bits = { true, false, true }; }

    template <class T, std::size_t N> void operator()(std::array<T, N>& values)
    {
        for (T& v : values)
            (*this)(v);
    }
    template <class T> void operator()(std::vector<T>& values)
    {
        values.clear();
        if (m_depth >= m_maxDepth)
            return;
        for (unsigned i = 0; i < m_per; ++i) {
            values.emplace_back();
            (*this)(values.back());
        }
    }
    template <class T> void operator()(std::set<T>& values)
    {
        values.clear();
        for (unsigned i = 0; i < m_per; ++i) {
            T v {};
            (*this)(v);
            values.insert(v);
        }
    }
    template <class K, class V> void operator()(std::map<K, V>& map)
    {
        map.clear();
        if (m_depth >= m_maxDepth)
            return;
        for (unsigned i = 0; i < m_per; ++i) {
            K key {};
            (*this)(key);
            (*this)(map[key]);
        }
    }
    template <class K, class V> void operator()(std::map<K, V>& map, K V::*keyMember)
    {
        map.clear();
        if (m_depth >= m_maxDepth)
            return;
        for (unsigned i = 0; i < m_per; ++i) {
            V value {};
            (*this)(value);
            map[value.*keyMember] = value;
        }
    }
    template <class R> void operator()(R& record)
    {
        ++m_depth;
        R::Fields(record, *this);
        --m_depth;
    }

private:
    uint32_t Next() { return ++m_counter; }

    unsigned m_per;
    unsigned m_maxDepth;
    unsigned m_depth = 0;
    uint32_t m_counter = 0;
};

template <class R> R Filled(unsigned perContainer = 2, unsigned maxDepth = 4)
{
    R record {};
    Filler filler(perContainer, maxDepth);
    filler(record);
    return record;
}

// Counts the entries of a record's field list (a map keyed by a member counts once).
struct FieldCounter {
    unsigned count = 0;
    template <class T> void operator()(const T&) { ++count; }
    template <class M, class P> void operator()(const M&, P) { ++count; }
};

template <class R> unsigned FieldListLength()
{
    R record {};
    FieldCounter counter;
    R::Fields(std::as_const(record), counter);
    return counter.count;
}

// The number of data members of an aggregate: the most initializers T{...} accepts.
struct AnyValue {
    template <class T> operator T&() const&& noexcept;
    template <class T> operator T&&() const&& noexcept;
};

template <class T, std::size_t... I> constexpr bool BraceConstructible(std::index_sequence<I...>)
{
    return requires { T { (static_cast<void>(I), AnyValue {})... }; };
}

template <class T, std::size_t N = 0> constexpr std::size_t MemberCount()
{
    if constexpr (N > 100)
        return 0;
    else if constexpr (BraceConstructible<T>(std::make_index_sequence<N + 1> {}))
        return MemberCount<T, N + 1>();
    else
        return N;
}

// Checks, for every record type R, that its field list names every data member.
template <class... R> void ExpectFieldListsNameEveryMember()
{
    auto one = []<class T>(T*) { EXPECT_EQ(MemberCount<T>(), FieldListLength<T>()) << typeid(T).name(); };
    (one(static_cast<R*>(nullptr)), ...);
}

// Checks, for every record type R, that a record with every field set reads back equal and writes
// the same bytes again.
template <class... R> void ExpectRoundTrips()
{
    auto one = []<class T>(T*) {
        SCOPED_TRACE(typeid(T).name());
        const T original = Filled<T>();
        EXPECT_NE(original, T {});
        const Bytes bytes = Serialized(original);
        T back {};
        ASSERT_TRUE(Parse(bytes, back));
        EXPECT_EQ(back, original);
        EXPECT_EQ(Serialized(back), bytes);
    };
    (one(static_cast<R*>(nullptr)), ...);
}

} // namespace RecordTest
