#pragma once
// The key-frame store: every authored animation of the game, read once at start-up from
// "AnimFramesData.bin" and read-only afterwards. Three maps by exact (case-sensitive) name:
// key-frame animations (played on a container's named children), frame animations and mesh animations.
// Lookups hand out pointers into the store, which animators keep for their whole life.
//
// File format, little-endian, no header; three sections back to back:
//   1. uint32 animation count; per animation: uint32 track count; per track: uint32 key count, the keys
//      (eleven float32 each, CKeyFrameRecord order), the track name (wstr); then the animation name (wstr).
//   2. uint32 frame animation count; per animation: name (wstr), uint32 frame count, frames (four 32-bit
//      fields each).
//   3. uint32 mesh animation count; per animation: uint32 frame count; per frame: float32 time, uint32
//      vertex count, vertices (five float32 each); then uint32 triangle count, triangles (three int32
//      each), then the name (wstr).
// wstr: a variable-length count of 16-bit units, then the units (see DataStream.h).

#include "core3/RefCount.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

class COutputStream;
class IDataInputStream;
class IDataOutputStream;

// One key of a track, 44 bytes in the file. The reserved fields are kept and written back unchanged.
struct CKeyFrameRecord {
    float opacity = 0.0f; // 0 to 1
    float time = 0.0f; // fraction of the animation's duration, 0 to 1
    float reserved[4] = {};
    float rotation = 0.0f; // radians
    float x = 0.0f;
    float scaleX = 0.0f;
    float y = 0.0f;
    float scaleY = 0.0f;

    friend bool operator==(const CKeyFrameRecord&, const CKeyFrameRecord&) = default;
};

// The keys of one direct child of the animated container, named like that child; ascending time.
struct CKeyFrameTrack {
    std::vector<CKeyFrameRecord> keys;
    std::wstring name;
};

struct CKeyFrameAnimation {
    std::unordered_map<std::wstring, CKeyFrameTrack> tracks; // by track name
    std::wstring name;
};

// Four 32-bit fields kept as stored (their bits, whatever they encode).
struct CFrameRecord {
    uint32_t fields[4] = {};

    friend bool operator==(const CFrameRecord&, const CFrameRecord&) = default;
};

struct CFrameAnimationData {
    std::wstring name;
    std::vector<CFrameRecord> frames;
};

struct CMeshVertexRecord {
    float opacity = 0.0f; // 0 to 255
    float x = 0.0f;
    float y = 0.0f;
    float reserved[2] = {}; // kept and written back unchanged

    friend bool operator==(const CMeshVertexRecord&, const CMeshVertexRecord&) = default;
};

struct CMeshTriangle {
    int32_t indices[3] = {};

    friend bool operator==(const CMeshTriangle&, const CMeshTriangle&) = default;
};

struct CMeshFrame {
    float time = 0.0f; // fraction of the mesh animation's duration, 0 to 1
    std::vector<CMeshVertexRecord> vertices;
};

// Every frame has the same vertex count; frames ascend in time.
struct CMeshAnimationData {
    std::vector<CMeshFrame> frames;
    std::vector<CMeshTriangle> triangles;
    std::wstring name;
};

class CAnimFramesData {
public:
    using AnimationMap = std::unordered_map<std::wstring, CKeyFrameAnimation>;
    using FrameAnimationMap = std::unordered_map<std::wstring, CFrameAnimationData>;
    using MeshAnimationMap = std::unordered_map<std::wstring, CMeshAnimationData>;

    // The game's one store, empty until start-up loads it.
    static CAnimFramesData& Instance();

    CAnimFramesData();
    CAnimFramesData(const CAnimFramesData&) = delete;
    CAnimFramesData& operator=(const CAnimFramesData&) = delete;

    // Replaces the whole content with what the stream holds. Later records of a name replace earlier
    // ones. Data that ends early or holds a count larger than the bytes left stops the load: the
    // records read completely before that point are kept, the rest is empty, and a line is logged. A
    // track whose key times go backwards, and a mesh animation whose frames go backwards in time or
    // differ in vertex count, are left out with a log line; the load goes on after them.
    void Load(THolder<IDataInputStream> stream);
    // Writes the whole content in the file format, entries in map order.
    void Save(THolder<IDataOutputStream> stream) const;

    // Null when there is no record of that name.
    const CKeyFrameAnimation* FindAnimation(const std::wstring& name) const;
    const CFrameAnimationData* FindFrameAnimation(const std::wstring& name) const;
    const CMeshAnimationData* FindMeshAnimation(const std::wstring& name) const;

    const AnimationMap& GetAnimations() const { return m_animations; }
    const FrameAnimationMap& GetFrameAnimations() const { return m_frameAnimations; }
    const MeshAnimationMap& GetMeshAnimations() const { return m_meshAnimations; }

private:
    void Clear();

    AnimationMap m_animations;
    FrameAnimationMap m_frameAnimations;
    MeshAnimationMap m_meshAnimations;
};

// Writes a complete "AnimFramesData.bin" image from the given records, in the given order (the data
// tools build the file with it).
void SaveAnimFramesData(COutputStream& out, const std::vector<CKeyFrameAnimation>& animations,
    const std::vector<CFrameAnimationData>& frameAnimations,
    const std::vector<CMeshAnimationData>& meshAnimations);

// The record writers of the format, one record each.
void WriteKeyFrameAnimation(COutputStream& out, const CKeyFrameAnimation& animation);
void WriteFrameAnimation(COutputStream& out, const CFrameAnimationData& animation);
void WriteMeshAnimation(COutputStream& out, const CMeshAnimationData& animation);

} // namespace Core
