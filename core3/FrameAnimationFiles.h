#pragma once
// The content of flip-book animations cut from image sheets, and its two XML file kinds: a frame-list
// file names the sequences and their frames and lists sheet-description files, each of which gives the
// frames' rectangles on the sheet image. Parsed frame lists are kept in a cache by file path, so one
// file is read once.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One frame of a sheet: its name and its edges in sheet pixels.
struct FrameRectInfo {
    std::string name;
    uint32_t bottom = 0; // Y + Height
    uint32_t right = 0; // X + Width
    uint32_t left = 0; // X
    uint32_t top = 0; // Y

    friend bool operator==(const FrameRectInfo&, const FrameRectInfo&) = default;
};

// One named sequence of frame names (a name may repeat), shown at a fixed rate.
struct FrameSequenceInfo {
    std::string name;
    float mirrorX = 1.0f; // -1 when mirrored horizontally
    float mirrorY = 1.0f; // -1 when mirrored vertically
    std::vector<std::string> frames;
    float frameDuration = 0.0f; // seconds per frame

    friend bool operator==(const FrameSequenceInfo&, const FrameSequenceInfo&) = default;
};

// The parsed content of one frame-list file and of the sheet descriptions it lists.
struct FramedAnimationInfo {
    std::string filePath; // the frame-list file's path as given
    std::map<std::string, FrameSequenceInfo> sequences; // by name
    std::map<std::string, FrameRectInfo> frames; // by name
    std::string sheetPath; // the sheet image every frame is cut from

    friend bool operator==(const FramedAnimationInfo&, const FramedAnimationInfo&) = default;
};

// Where parsed frame lists are kept by frame-list path. The game keeps them in the current player's
// profile, which saves them; entries are only ever added or replaced.
class IFramedAnimationCache {
public:
    virtual ~IFramedAnimationCache() = default;
    // False when the path has no entry.
    virtual bool Find(const std::string& path, FramedAnimationInfo& out) = 0;
    virtual void Store(const std::string& path, const FramedAnimationInfo& info) = 0;
};

// A cache in memory, for the run only.
class CMemoryFramedAnimationCache : public IFramedAnimationCache {
public:
    bool Find(const std::string& path, FramedAnimationInfo& out) override;
    void Store(const std::string& path, const FramedAnimationInfo& info) override;
    std::size_t GetCount() const { return m_entries.size(); }

private:
    std::map<std::string, FramedAnimationInfo> m_entries;
};

// The cache that CFramedAnimation::Create uses. The application installs the current profile's cache;
// until it does (and after SetFramedAnimationCache(nullptr)) an engine-wide memory cache is used. The
// installed cache must outlive its installation. Main thread only.
void SetFramedAnimationCache(IFramedAnimationCache* cache);
IFramedAnimationCache& GetFramedAnimationCache();

// Reads a frame-list file into info's sequences (a later sequence of a name replaces the earlier one)
// and appends the names of its sheet-description files as written (relative to the frame-list file's
// folder) to sheetFiles. False, with the reason in error, when the file cannot be read or parsed or lacks a
// required element; info and sheetFiles may then hold part of the file.
bool ReadFrameListFile(const std::string& path, FramedAnimationInfo& info,
    std::vector<std::string>& sheetFiles, std::string& error);

// Reads a sheet-description file into info's frames and sheet path; sheet names are relative to
// folder. An error stops the reading of this file only: the frames read before it stay. False, with
// the reason in error, when an error stopped the reading.
bool ReadSheetDescriptionFile(
    const std::string& path, const std::string& folder, FramedAnimationInfo& info, std::string& error);

// The whole description of a frame-list file: the frame list, then every sheet-description file it
// lists in order (their errors are logged and skipped; a name that would leave the data folder counts
// as an error). The file path is stored in info. False, with the reason in error, when the
// frame-list file itself fails.
bool ReadFramedAnimationInfo(const std::string& path, FramedAnimationInfo& info, std::string& error);

// Everything of the path up to and including its last '/'; empty without one.
std::string FolderOf(const std::string& path);
