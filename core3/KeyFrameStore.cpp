/*
 * Loads, looks up and saves three kinds of animation: key-frame tracks, frame lists and meshes,
 * stored in that order. Load empties the store, then reads through CStoreReader, which checks a
 * count against the bytes left before memory is sized from it. The data carries no section sizes,
 * so a failed read ends the load, while a record that was read whole but breaks a time or vertex
 * rule is skipped and reading goes on. The Write functions repeat the field order of the Read
 * functions, so the two sides and the byte constants must change together.
 */
#include "core3/KeyFrameStore.h"

#include "core3/DataStream.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"

#include <bit>
#include <utility>

namespace Core {

namespace {

    // Smallest file size of one record of each kind, to check counts against the bytes left before
    // anything is allocated from them. A wstr takes at least its one-byte count.
    constexpr unsigned MinAnimationBytes = 4 + 1; // track count, name
    constexpr unsigned MinTrackBytes = 4 + 1; // key count, name
    // Eleven four-byte values, as ReadKey takes them. A value larger than the real record would
    // make ReadCount refuse good data; a smaller one only weakens the check.
    constexpr unsigned KeyBytes = 11 * 4;
    constexpr unsigned MinFrameAnimationBytes = 1 + 4; // name, frame count
    constexpr unsigned FrameRecordBytes = 4 * 4;
    constexpr unsigned MinMeshAnimationBytes = 4 + 4 + 1; // frame count, triangle count, name
    constexpr unsigned MinMeshFrameBytes = 4 + 4; // time, vertex count
    constexpr unsigned VertexBytes = 5 * 4;
    constexpr unsigned TriangleBytes = 3 * 4;

    const char* const LogPrefix = "AnimFramesData: ";

    // A record name for a log line. Names come from the file and may hold unpaired surrogates, which have
    // no UTF-8 form: those show as U+FFFD instead of stopping the load.
    std::string NameForLog(std::wstring name)
    {
        // Works on a copy, so the record keeps the name exactly as it was read and lookups are not
        // affected.
        for (wchar_t& c : name)
            if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                c = 0xFFFD;
        return WideToUtf8(name);
    }

    // Reads the store's fields and tells whether everything read so far was there.
    class CStoreReader {
    public:
        explicit CStoreReader(IDataInputStream& in)
            : m_in(in)
        {
        }

        // Joins two kinds of failure: a count that was refused and a read the stream reports as
        // failed. m_good is never set back to true, so a refused count stops the reader for good.
        bool Good() const { return m_good && !m_in.Failed(); }

        // A count of records of at least minBytes each; false (and the reader stops) when they cannot
        // all be in what is left.
        bool ReadCount(unsigned minBytes, uint32_t& count)
        {
            count = m_in.ReadUInt32();
            if (!Good())
                return false;
            // Dividing the bytes left, instead of multiplying the count, cannot overflow however
            // large the count is. With 100 bytes left and 44-byte keys, 2 passes and 3 is refused;
            // a count of 0 passes.
            if (count > m_in.BytesLeft() / minBytes)
                m_good = false;
            return m_good;
        }

        // Floats are stored as their 32-bit patterns, so infinities and NaN get through here; the
        // time checks further down have to deal with them.
        float ReadFloat() { return std::bit_cast<float>(m_in.ReadUInt32()); }
        uint32_t ReadUInt32() { return m_in.ReadUInt32(); }
        int32_t ReadInt32() { return m_in.ReadInt32(); }

        bool ReadName(std::wstring& name)
        {
            // The result covers the reads made before this one too, which lets callers read a run
            // of fields unchecked and test once at the name.
            m_in.ReadWString(name);
            return Good();
        }

    private:
        IDataInputStream& m_in;
        bool m_good = true;
    };

    void ReadKey(CStoreReader& r, CKeyFrameRecord& key)
    {
        // The call order is the file layout, with opacity ahead of time and the scales interleaved
        // with the position. Swapping two lines still loads without an error but puts values in
        // the wrong fields.
        key.opacity = r.ReadFloat();
        key.time = r.ReadFloat();
        for (float& f : key.reserved)
            f = r.ReadFloat();
        key.rotation = r.ReadFloat();
        key.x = r.ReadFloat();
        key.scaleX = r.ReadFloat();
        key.y = r.ReadFloat();
        key.scaleY = r.ReadFloat();
    }

    bool ReadTrack(CStoreReader& r, CKeyFrameTrack& track)
    {
        uint32_t keyCount = 0;
        if (!r.ReadCount(KeyBytes, keyCount))
            return false;
        // The count has passed ReadCount, so this allocation stays in proportion to the data that
        // is really there.
        track.keys.resize(keyCount);
        for (CKeyFrameRecord& key : track.keys)
            ReadKey(r, key);
        return r.ReadName(track.name);
    }

    // False when a key's time is below the one before it (or is not a number).
    bool KeysAscend(const CKeyFrameTrack& track)
    {
        for (std::size_t i = 1; i < track.keys.size(); ++i) {
            // Written as a negated >= so that a NaN on either side fails as well. Equal times
            // pass: 0, 0.5, 0.5, 1 is kept, while 0, 0.5, 0.4 is rejected. Tracks with no key or
            // one key pass without a comparison.
            if (!(track.keys[i].time >= track.keys[i - 1].time))
                return false;
        }
        return true;
    }

    bool ReadKeyFrameAnimation(CStoreReader& r, CKeyFrameAnimation& animation)
    {
        uint32_t trackCount = 0;
        if (!r.ReadCount(MinTrackBytes, trackCount))
            return false;
        // The animation's name follows its tracks in the data, so the names of rejected tracks
        // wait here until the log line can mention both.
        std::vector<std::wstring> dropped;
        for (uint32_t i = 0; i < trackCount; ++i) {
            CKeyFrameTrack track;
            if (!ReadTrack(r, track))
                return false;
            if (!KeysAscend(track)) {
                dropped.push_back(track.name);
                // The track has been read to its end, so the stream already stands at the next one
                // and skipping is harmless to what follows.
                continue;
            }
            // The move empties track only on assignment, after its name has been used as the key.
            // A second track of the same name replaces the first.
            animation.tracks[track.name] = std::move(track);
        }
        if (!r.ReadName(animation.name))
            return false;
        for (const std::wstring& name : dropped) {
            Log(LogPrefix + std::string("key times of track \"") + NameForLog(name) + "\" of animation \""
                + NameForLog(animation.name) + "\" go backwards; the track is left out");
        }
        return true;
    }

    bool ReadFrameAnimation(CStoreReader& r, CFrameAnimationData& animation)
    {
        // Here the name comes first, unlike in the other two kinds, where it closes the record.
        if (!r.ReadName(animation.name))
            return false;
        uint32_t frameCount = 0;
        if (!r.ReadCount(FrameRecordBytes, frameCount))
            return false;
        animation.frames.resize(frameCount);
        for (CFrameRecord& frame : animation.frames) {
            for (uint32_t& field : frame.fields)
                field = r.ReadUInt32();
        }
        // No name read follows the fields, so the test for a short read has to be made here.
        return r.Good();
    }

    bool ReadMeshAnimation(CStoreReader& r, CMeshAnimationData& animation)
    {
        uint32_t frameCount = 0;
        if (!r.ReadCount(MinMeshFrameBytes, frameCount))
            return false;
        animation.frames.resize(frameCount);
        for (CMeshFrame& frame : animation.frames) {
            frame.time = r.ReadFloat();
            uint32_t vertexCount = 0;
            // Each frame carries its own vertex count. Frames that disagree are still read in
            // full, and MeshProblem judges them afterwards.
            if (!r.ReadCount(VertexBytes, vertexCount))
                return false;
            frame.vertices.resize(vertexCount);
            for (CMeshVertexRecord& v : frame.vertices) {
                v.opacity = r.ReadFloat();
                v.x = r.ReadFloat();
                v.y = r.ReadFloat();
                v.reserved[0] = r.ReadFloat();
                v.reserved[1] = r.ReadFloat();
            }
        }
        uint32_t triangleCount = 0;
        if (!r.ReadCount(TriangleBytes, triangleCount))
            return false;
        // One triangle list follows the frames and serves all of them, which is why the frames
        // must agree in vertex count.
        animation.triangles.resize(triangleCount);
        for (CMeshTriangle& triangle : animation.triangles) {
            for (int32_t& index : triangle.indices)
                index = r.ReadInt32();
        }
        return r.ReadName(animation.name);
    }

    // Empty when the mesh animation can be played, else why not.
    std::string MeshProblem(const CMeshAnimationData& animation)
    {
        // Counts are compared with the first frame, times with the frame before. An animation with
        // no frame or a single one has nothing to compare and passes.
        for (std::size_t i = 1; i < animation.frames.size(); ++i) {
            if (animation.frames[i].vertices.size() != animation.frames[0].vertices.size())
                return "its frames differ in vertex count";
            if (!(animation.frames[i].time >= animation.frames[i - 1].time))
                return "its frame times go backwards";
        }
        return std::string();
    }

    // Returns void so that Load can log and leave in one return statement.
    void LogStop(const char* section)
    {
        Log(LogPrefix + std::string("the data ends early or holds a count larger than the data in the ")
            + section + "; loading stopped there");
    }

    void WriteFloat(COutputStream& out, float value) { out.WriteUInt32(std::bit_cast<uint32_t>(value)); }

    void WriteCount(COutputStream& out, std::size_t count) { out.WriteUInt32(static_cast<uint32_t>(count)); }

} // namespace

CAnimFramesData& CAnimFramesData::Instance()
{
    // Built on the first call; the language makes that construction thread-safe, but later access
    // to the maps has no lock here.
    static CAnimFramesData store;
    return store;
}

CAnimFramesData::CAnimFramesData()
    : m_animations(8)
    , m_frameAnimations(8)
    , m_meshAnimations(8)
{
}

void CAnimFramesData::Clear()
{
    // Pointers handed out earlier by the Find methods dangle after this, and Load starts with it
    // too.
    m_animations = AnimationMap(8);
    m_frameAnimations = FrameAnimationMap(8);
    m_meshAnimations = MeshAnimationMap(8);
}

void CAnimFramesData::Load(THolder<IDataInputStream> stream)
{
    // Comes before the stream is checked, so a failed load never leaves the previous content in
    // place.
    Clear();
    if (!stream.IsValid() || stream->Failed()) {
        Log(LogPrefix + std::string("no readable data; the store stays empty"));
        return;
    }
    CStoreReader r(*stream);

    uint32_t count = 0;
    if (!r.ReadCount(MinAnimationBytes, count))
        return LogStop("key-frame animations");
    for (uint32_t i = 0; i < count; ++i) {
        CKeyFrameAnimation animation;
        // A record cut short lives only in this local and is dropped. Those stored before it stay,
        // and the later sections remain empty because their start cannot be found.
        if (!ReadKeyFrameAnimation(r, animation))
            return LogStop("key-frame animations");
        // A later animation with the same name replaces the earlier one, so the store may end up
        // with fewer entries than count.
        m_animations[animation.name] = std::move(animation);
    }

    if (!r.ReadCount(MinFrameAnimationBytes, count))
        return LogStop("frame animations");
    for (uint32_t i = 0; i < count; ++i) {
        CFrameAnimationData animation;
        if (!ReadFrameAnimation(r, animation))
            return LogStop("frame animations");
        m_frameAnimations[animation.name] = std::move(animation);
    }

    if (!r.ReadCount(MinMeshAnimationBytes, count))
        return LogStop("mesh animations");
    for (uint32_t i = 0; i < count; ++i) {
        CMeshAnimationData animation;
        if (!ReadMeshAnimation(r, animation))
            return LogStop("mesh animations");
        const std::string problem = MeshProblem(animation);
        if (!problem.empty()) {
            Log(LogPrefix + std::string("mesh animation \"") + NameForLog(animation.name)
                + "\" is left out: " + problem);
            // The stream is already past this animation, so the next one can be read normally.
            continue;
        }
        m_meshAnimations[animation.name] = std::move(animation);
    }
}

void CAnimFramesData::Save(THolder<IDataOutputStream> stream) const
{
    if (!stream.IsValid())
        return;
    COutputStream& out = *stream;
    // Writes what the store holds now: tracks and meshes left out on loading are absent from the
    // counts as well. The record order is that of the maps and need not match the file that was
    // loaded.
    WriteCount(out, m_animations.size());
    for (const auto& entry : m_animations)
        WriteKeyFrameAnimation(out, entry.second);
    WriteCount(out, m_frameAnimations.size());
    for (const auto& entry : m_frameAnimations)
        WriteFrameAnimation(out, entry.second);
    WriteCount(out, m_meshAnimations.size());
    for (const auto& entry : m_meshAnimations)
        WriteMeshAnimation(out, entry.second);
}

const CKeyFrameAnimation* CAnimFramesData::FindAnimation(const std::wstring& name) const
{
    const auto it = m_animations.find(name);
    // The pointer leads into the map, which keeps ownership. It must not be kept across Clear or
    // Load; a missing name gives null.
    return it == m_animations.end() ? nullptr : &it->second;
}

const CFrameAnimationData* CAnimFramesData::FindFrameAnimation(const std::wstring& name) const
{
    const auto it = m_frameAnimations.find(name);
    return it == m_frameAnimations.end() ? nullptr : &it->second;
}

const CMeshAnimationData* CAnimFramesData::FindMeshAnimation(const std::wstring& name) const
{
    const auto it = m_meshAnimations.find(name);
    return it == m_meshAnimations.end() ? nullptr : &it->second;
}

void WriteKeyFrameAnimation(COutputStream& out, const CKeyFrameAnimation& animation)
{
    WriteCount(out, animation.tracks.size());
    for (const auto& entry : animation.tracks) {
        const CKeyFrameTrack& track = entry.second;
        WriteCount(out, track.keys.size());
        for (const CKeyFrameRecord& key : track.keys) {
            WriteFloat(out, key.opacity);
            WriteFloat(out, key.time);
            for (float f : key.reserved)
                WriteFloat(out, f);
            WriteFloat(out, key.rotation);
            WriteFloat(out, key.x);
            WriteFloat(out, key.scaleX);
            WriteFloat(out, key.y);
            WriteFloat(out, key.scaleY);
        }
        // Takes the name from the track, not the map key. Load stores both alike; code that fills
        // the map itself must do the same, or the track comes back under another name.
        out.WriteWString(track.name);
    }
    out.WriteWString(animation.name);
}

void WriteFrameAnimation(COutputStream& out, const CFrameAnimationData& animation)
{
    out.WriteWString(animation.name);
    WriteCount(out, animation.frames.size());
    for (const CFrameRecord& frame : animation.frames) {
        for (uint32_t field : frame.fields)
            out.WriteUInt32(field);
    }
}

void WriteMeshAnimation(COutputStream& out, const CMeshAnimationData& animation)
{
    // Nothing is validated on writing: frames with differing vertex counts or falling times are
    // written as they are, and Load then leaves the animation out.
    WriteCount(out, animation.frames.size());
    for (const CMeshFrame& frame : animation.frames) {
        WriteFloat(out, frame.time);
        WriteCount(out, frame.vertices.size());
        for (const CMeshVertexRecord& v : frame.vertices) {
            WriteFloat(out, v.opacity);
            WriteFloat(out, v.x);
            WriteFloat(out, v.y);
            WriteFloat(out, v.reserved[0]);
            WriteFloat(out, v.reserved[1]);
        }
    }
    WriteCount(out, animation.triangles.size());
    for (const CMeshTriangle& triangle : animation.triangles) {
        for (int32_t index : triangle.indices)
            out.WriteInt32(index);
    }
    out.WriteWString(animation.name);
}

void SaveAnimFramesData(COutputStream& out, const std::vector<CKeyFrameAnimation>& animations,
    const std::vector<CFrameAnimationData>& frameAnimations,
    const std::vector<CMeshAnimationData>& meshAnimations)
{
    // Section order must match Load. Unlike Save, this takes lists, so records sharing a name are
    // all written, and on loading the last one wins.
    WriteCount(out, animations.size());
    for (const CKeyFrameAnimation& animation : animations)
        WriteKeyFrameAnimation(out, animation);
    WriteCount(out, frameAnimations.size());
    for (const CFrameAnimationData& animation : frameAnimations)
        WriteFrameAnimation(out, animation);
    WriteCount(out, meshAnimations.size());
    for (const CMeshAnimationData& animation : meshAnimations)
        WriteMeshAnimation(out, animation);
}

} // namespace Core
