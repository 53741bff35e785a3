/*
 * Pins the byte format of the data streams and their behaviour on short or corrupt input, first in
 * memory and then on real files. Writers run against a memory stream whose bytes are compared with
 * literal values, and readers are fed such bytes directly, so an error that writer and reader
 * share cannot hide in a round trip. A read past the end does not throw: it delivers what is
 * there, fills the rest with zero and sets a failure flag, which callers check with Failed. The
 * file tests work in a temporary folder of their own.
 */
#include "core3/DataStream.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Core;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the callable on a new memory stream and returns what it wrote, so an expected encoding fits
// in one line.
template <class WriteFn> Bytes Written(WriteFn write)
{
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    write(*out);
    return out->Bytes();
}

THolder<CMemoryInputStream> Input(Bytes bytes) { return CMemoryInputStream::Create(std::move(bytes)); }

TEST(DataStreamEncoding, IntegersAreLittleEndianTwosComplement)
{
    EXPECT_EQ(
        Written([](COutputStream& s) { s.WriteUInt32(0x12345678); }), (Bytes { 0x78, 0x56, 0x34, 0x12 }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteInt32(-2); }), (Bytes { 0xFE, 0xFF, 0xFF, 0xFF }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteUInt16(0xABCD); }), (Bytes { 0xCD, 0xAB }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteInt16(-2); }), (Bytes { 0xFE, 0xFF }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteInt8(-1); }), (Bytes { 0xFF }));

    // Equal bytes are read through different types: four 0xFF give -1 signed and 4294967295
    // unsigned, and 0x80 gives -128 or 128. The reads take 4 + 4 + 2 + 1 + 1 = 12 bytes, the whole
    // input, and reaching the end exactly is no failure.
    auto in = Input({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x80, 0x80 });
    EXPECT_EQ(in->ReadInt32(), -1);
    EXPECT_EQ(in->ReadUInt32(), 4294967295u);
    EXPECT_EQ(in->ReadInt16(), -2);
    EXPECT_EQ(in->ReadInt8(), -128);
    EXPECT_EQ(in->ReadUInt8(), 0x80);
    EXPECT_FALSE(in->Failed());
}

TEST(DataStreamEncoding, VarUIntBytesAndRoundTrip)
{
    // Seven bits go into each byte, lowest group first, and the top bit means that more follow. So
    // 300 = 2 * 128 + 44 becomes 44 + 0x80 = 0xAC, then 0x02. The pairs 127/128 and 16383/16384
    // sit where the length grows, and the largest value needs five bytes.
    const struct {
        uint32_t value;
        Bytes bytes;
    } cases[] = {
        { 0, { 0x00 } },
        { 127, { 0x7F } },
        { 128, { 0x80, 0x01 } },
        { 300, { 0xAC, 0x02 } },
        { 16383, { 0xFF, 0x7F } },
        { 16384, { 0x80, 0x80, 0x01 } },
        { 4294967295u, { 0xFF, 0xFF, 0xFF, 0xFF, 0x0F } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Written([&](COutputStream& s) { s.WriteVarUInt(c.value); }), c.bytes);
        auto in = Input(c.bytes);
        EXPECT_EQ(in->ReadVarUInt(), c.value);
        EXPECT_FALSE(in->Failed());
        EXPECT_EQ(in->BytesLeft(), 0u);
    }
}

// The leading count is a VarUInt: bytes for narrow strings, 16-bit units for wide ones, each unit
// low byte first. For U+1F600, subtracting 0x10000 leaves 0xF600; its upper ten bits give 0xD83D
// and its lower ten 0xDE00.
TEST(DataStreamEncoding, StringBytes)
{
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteString("abc"); }), (Bytes { 0x03, 'a', 'b', 'c' }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteString(""); }), (Bytes { 0x00 }));
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteWString(L"A\u20AC"); }),
        (Bytes { 0x02, 0x41, 0x00, 0xAC, 0x20 }));
    // A character above U+FFFF is a surrogate pair on disk and counts two units.
    EXPECT_EQ(Written([](COutputStream& s) { s.WriteWString(L"\U0001F600"); }),
        (Bytes { 0x02, 0x3D, 0xD8, 0x00, 0xDE }));
}

TEST(DataStreamEncoding, WideStringsRoundTripCodePoints)
{
    const std::wstring texts[] = { L"", L"A\u20AC", L"\U0001F600x\U0010FFFF", L"\u00E9t\u00E9" };
    for (const std::wstring& text : texts) {
        auto in = Input(Written([&](COutputStream& s) { s.WriteWString(text); }));
        // Old content shows that reading replaces the string rather than appending to it, even for
        // the empty text.
        std::wstring read = L"junk";
        in->ReadWString(read);
        EXPECT_EQ(read, text);
        EXPECT_FALSE(in->Failed());
    }
}

TEST(DataStreamEncoding, UnpairedSurrogateUnitsAreKept)
{
    const struct {
        Bytes bytes;
        std::wstring expected;
    } cases[] = {
        { { 0x03, 0x00, 0xD8, 0x41, 0x00, 0x00, 0xDC }, { wchar_t(0xD800), L'A', wchar_t(0xDC00) } },
        { { 0x01, 0x3D, 0xD8 }, { wchar_t(0xD83D) } }, // lead unit at the end
        { { 0x02, 0x00, 0xDE, 0x3D, 0xD8 }, { wchar_t(0xDE00), wchar_t(0xD83D) } }, // pair in the wrong order
    };
    // Only a lead unit directly followed by a trail unit forms a pair. Each other surrogate stays
    // a character of its own, so damaged text is neither rejected nor changed when it is saved
    // again.
    for (const auto& c : cases) {
        auto in = Input(c.bytes);
        std::wstring read;
        in->ReadWString(read);
        EXPECT_EQ(read, c.expected);
        EXPECT_FALSE(in->Failed());
        // Written back, the same units come out.
        EXPECT_EQ(Written([&](COutputStream& s) { s.WriteWString(read); }), c.bytes);
    }
}

TEST(DataStreamReading, WellFormedRecordReadsWithoutFailure)
{
    const Bytes bytes = Written([](COutputStream& s) {
        s.WriteUInt32(20);
        s.WriteString("Profile");
        s.WriteWString(L"N\u00E4me");
        s.WriteUInt8(1);
        const float f = 0.5f;
        // The float passes through the raw Write and Read, which are compared only with each other
        // here, so this fixes no byte order for it.
        s.Write(&f, 4);
        s.WriteVarUInt(300);
    });
    auto in = Input(bytes);
    EXPECT_EQ(in->ReadUInt32(), 20u);
    std::string name;
    in->ReadString(name);
    EXPECT_EQ(name, "Profile");
    std::wstring wide;
    in->ReadWString(wide);
    EXPECT_EQ(wide, L"N\u00E4me");
    EXPECT_EQ(in->ReadUInt8(), 1);
    float f = 0;
    in->Read(&f, 4);
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(in->ReadVarUInt(), 300u);
    // Nothing left over means that no field read more or less than its writer produced.
    EXPECT_EQ(in->BytesLeft(), 0u);
    EXPECT_FALSE(in->Failed());
}

TEST(DataStreamReading, ShortIntegerReadsZeroForMissingBytes)
{
    // Two of four bytes are present: 0x34 and 0x12 fill the low half and the missing ones count as
    // zero, giving 0x00001234.
    auto in = Input({ 0x34, 0x12 });
    EXPECT_EQ(in->ReadInt32(), 0x1234);
    EXPECT_TRUE(in->Failed());
    EXPECT_EQ(in->ReadInt32(), 0);
    EXPECT_EQ(in->ReadUInt16(), 0);

    // Filled with 7 beforehand, so the zeros checked below must have been written by Read.
    uint8_t buffer[3] = { 7, 7, 7 };
    EXPECT_EQ(in->Read(buffer, 3), 3u); // the requested size, as always
    EXPECT_EQ(buffer[0] | buffer[1] | buffer[2], 0);
}

// Short and corrupt inputs: each is refused through the failure flag, reads only what is there and
// leaves the stream at its end.
TEST(DataStreamReading, CorruptStringsAreCutAtTheEnd)
{
    // A count larger than the input must not be believed: the string ends where the bytes do. In
    // the wide case with three bytes, 'x' is a whole unit, while the single byte of 'y' is dropped
    // but still consumed.
    const struct {
        const char* what;
        Bytes bytes;
        bool wide;
        std::wstring expected; // narrow strings compare byte by byte through the same characters
    } cases[] = {
        { "count 5, three bytes", { 0x05, 'a', 'b', 'c' }, false, L"abc" },
        { "count 4294967295, two bytes", { 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 'b' }, false, L"ab" },
        { "count cut off", { 0x85 }, false, L"" },
        { "no bytes at all", {}, false, L"" },
        { "wide count 2, three bytes", { 0x02, 'x', 0x00, 'y' }, true, L"x" },
        { "wide count 4294967295, one unit", { 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'q', 0x00 }, true, L"q" },
        { "wide count cut off", { 0x80 }, true, L"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = Input(c.bytes);
        std::wstring read;
        if (c.wide) {
            in->ReadWString(read);
        } else {
            std::string narrow;
            in->ReadString(narrow);
            read.assign(narrow.begin(), narrow.end());
        }
        EXPECT_EQ(read, c.expected);
        EXPECT_TRUE(in->Failed());
        EXPECT_EQ(in->BytesLeft(), 0u);
    }
}

TEST(DataStreamReading, OverlongVarUIntStopsAfterFiveBytes)
{
    // Five bytes are enough for 32 bits, so reading stops there even though the fifth still
    // announces more. Of the seven bytes two remain. The returned value is left unchecked.
    auto in = Input({ 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x2A });
    in->ReadVarUInt();
    EXPECT_TRUE(in->Failed());
    EXPECT_EQ(in->BytesLeft(), 2u);

    // An endless run of continuation bytes ends too.
    auto endless = Input(Bytes(1000, 0xFF));
    std::string s;
    endless->ReadString(s);
    EXPECT_TRUE(endless->Failed());
    EXPECT_LE(s.size(), 1000u);
}

TEST(DataStreamReading, MemorySkipStopsAtTheEnd)
{
    auto in = Input({ 1, 2, 3, 4, 5 });
    EXPECT_EQ(in->Skip(1), 1u);
    EXPECT_FALSE(in->Failed());
    // Skip returns the distance really covered: 5 - 1 = 4 of the 10 asked for.
    EXPECT_EQ(in->Skip(10), 4u);
    EXPECT_TRUE(in->Failed());
    EXPECT_EQ(in->BytesLeft(), 0u);
}

// Gives each test a folder of its own. Process id, test name and counter together keep parallel
// runs and repeated tests apart.
class DataStreamFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter { 0 };
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path()
            / ("md3_datastream_" + std::to_string(::getpid()) + "_" + info->name() + "_"
                + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
    }

    void TearDown() override
    {
        // The error_code overload does not throw on a file system error, so cleanup trouble cannot
        // fail a test.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Joined as text: the process runs in the "C" locale, where std::filesystem cannot convert
    // non-ASCII wide names.
    std::wstring Path(const std::wstring& name) const { return m_dir.wstring() + L"/" + name; }

    // Writes through the standard library, so that the input tests do not depend on
    // CDataOutputStream. Names must be plain ASCII, because here std::filesystem converts them.
    void WriteRaw(const std::wstring& name, const Bytes& bytes) const
    {
        std::ofstream f(m_dir / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path m_dir;
};

TEST_F(DataStreamFileTest, FileRoundTrip)
{
    // A non-ASCII file name goes to the file system as UTF-8.
    const std::wstring path = Path(L"Setting_\u00E9\U0001F600");
    {
        auto out = CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(path));
        out->WriteUInt32(20);
        out->WriteString("gamedata");
        out->WriteWString(L"\U0001F600!");
        // On an output stream Skip writes zero bytes. They are read back below as a 16-bit and an
        // 8-bit zero.
        EXPECT_EQ(out->Skip(3), 3u);
        out->WriteInt16(-300);
        out->Close();
    }
    auto in = CDataInputStream::Create();
    ASSERT_TRUE(in->Open(path));
    // The parts are the integer, 1 + 8 for the narrow string, 1 + 6 for three wide units (a
    // surrogate pair and '!'), the skipped bytes and the final 16-bit value: 25 bytes.
    EXPECT_EQ(in->BytesLeft(), 4u + 9u + 7u + 3u + 2u);
    EXPECT_EQ(in->ReadUInt32(), 20u);
    std::string s;
    in->ReadString(s);
    EXPECT_EQ(s, "gamedata");
    std::wstring w;
    in->ReadWString(w);
    EXPECT_EQ(w, L"\U0001F600!");
    EXPECT_EQ(in->ReadUInt16(), 0);
    EXPECT_EQ(in->ReadUInt8(), 0);
    EXPECT_EQ(in->ReadInt16(), -300);
    EXPECT_EQ(in->BytesLeft(), 0u);
    EXPECT_FALSE(in->Failed());

    // Reaching the end was still fine; only this read beyond it raises the flag.
    EXPECT_EQ(in->ReadUInt8(), 0);
    EXPECT_TRUE(in->Failed());
}

TEST_F(DataStreamFileTest, OutputOpenTruncatesExistingFile)
{
    WriteRaw(L"old.bin", { 1, 2, 3, 4 });
    auto out = CDataOutputStream::Create();
    ASSERT_TRUE(out->Open(Path(L"old.bin")));
    // Nothing was written, so the file length of 0 comes from Open alone.
    out->Close();
    EXPECT_EQ(std::filesystem::file_size(m_dir / "old.bin"), 0u);
}

TEST_F(DataStreamFileTest, OpenFailsOnMissingFileOrFolder)
{
    auto in = CDataInputStream::Create();
    EXPECT_FALSE(in->Open(Path(L"missing.bin")));
    EXPECT_TRUE(in->Failed());
    // A stream that failed to open can still be called: numbers read as zero, strings are emptied
    // and Skip covers nothing.
    EXPECT_EQ(in->ReadUInt32(), 0u);
    std::string s = "x";
    in->ReadString(s);
    EXPECT_EQ(s, "");
    std::wstring w = L"x";
    in->ReadWString(w);
    EXPECT_EQ(w, L"");
    EXPECT_EQ(in->Skip(5), 0u);

    // Linux lets a folder be opened for reading much like a file, so this refusal needs its own
    // check.
    EXPECT_FALSE(in->Open(m_dir.wstring()));
    EXPECT_FALSE(CDataOutputStream::Create()->Open(m_dir.wstring()));
    EXPECT_FALSE(CDataOutputStream::Create()->Open(Path(L"no/such/folder.bin")));
    // A path that is not text (a lone surrogate) opens nothing and throws nothing.
    EXPECT_FALSE(in->Open(Path(std::wstring(1, wchar_t(0xD800)))));

    // A later successful Open starts clean.
    WriteRaw(L"one.bin", { 0x2A });
    ASSERT_TRUE(in->Open(Path(L"one.bin")));
    EXPECT_FALSE(in->Failed());
    EXPECT_EQ(in->ReadUInt8(), 0x2A);
}

TEST_F(DataStreamFileTest, FileSkipAndShortReads)
{
    WriteRaw(L"four.bin", { 1, 2, 3, 4 });
    auto in = CDataInputStream::Create();
    ASSERT_TRUE(in->Open(Path(L"four.bin")));
    EXPECT_EQ(in->Skip(10), 4u);
    EXPECT_TRUE(in->Failed());
    EXPECT_EQ(in->ReadUInt8(), 0);

    WriteRaw(L"short.bin", { 0x05, 'a', 'b', 'c' });
    // The same object is opened again without a Close, and the failure left by the first file must
    // not carry over.
    ASSERT_TRUE(in->Open(Path(L"short.bin")));
    std::string s;
    in->ReadString(s);
    EXPECT_EQ(s, "abc");
    EXPECT_TRUE(in->Failed());

    // A huge count in a tiny file allocates by the file, not by the count.
    WriteRaw(L"huge.bin", { 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'z', 0x00 });
    // The count claims 4294967295 units, over 8 billion bytes, while the file holds a single unit
    // after it.
    ASSERT_TRUE(in->Open(Path(L"huge.bin")));
    std::wstring w;
    in->ReadWString(w);
    EXPECT_EQ(w, L"z");
    EXPECT_TRUE(in->Failed());
    EXPECT_EQ(in->BytesLeft(), 0u);
}

} // namespace
