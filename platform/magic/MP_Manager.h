#pragma once
// The particle manager: loads effect files, keeps their emitters and the copies made of them, packs the
// particle images into atlases of the current device, and advances every playing emitter.
// Main thread only.

#include "platform/magic/MagicTypes.h"
#include "platform/magic/ParticleRandom.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MP_Atlas;
class MP_Emitter;

class MP_Manager {
public:
    // A particle image and its place in an atlas (atlas -1 while it has none).
    struct Image {
        std::string path;
        std::vector<char> data; // the encoded picture until it has been handed to its atlas
        int width = 0;
        int height = 0;
        int atlas = -1;
        int x = 0;
        int y = 0;
    };

    MP_Manager();
    MP_Manager(const MP_Manager&) = delete;
    MP_Manager& operator=(const MP_Manager&) = delete;
    ~MP_Manager();

    // The process-wide manager, created on first use.
    static MP_Manager& GetInstance();

    // Settings of the manager. Only the atlas size (16 to 8192 pixels each way; other values keep
    // 1024) changes anything in this implementation; the other values are accepted for callers that
    // pass them. The size applies to atlases created afterwards.
    void Initialization(int axis, int copyMode, int interpolation, int changeEmitter, int atlasWidth,
        int atlasHeight, int stepQuad, float scaleStep, float startingScaleAtlas, bool filters);
    void SetRandomSeed(std::uint64_t seed) { m_rng.Seed(seed); }

    // Reads an effect file and adds its emitters, in file order, after those already loaded; an emitter
    // whose name is already loaded is skipped. Returns 0, leaving the manager unchanged, when the file
    // or one of its particle images (PNG) cannot be read or is invalid.
    HM_FILE LoadEmittersFromFile(const char* file);
    // Places every image not yet in an atlas, creating atlases through the current device as needed.
    // Without a current device the images wait for a later call.
    void RefreshAtlas();
    // Files are read whole when opened, so closing them only brings the atlases up to date.
    void CloseFiles();

    // The loaded emitter with that name (exact, case-sensitive), or null. Copies are not searched.
    MP_Emitter* GetEmitterByName(const char* name);
    // Any emitter of this manager, loaded or copied, by handle; null when unknown.
    MP_Emitter* GetEmitter(HM_EMITTER emitter);
    // Loaded emitters in load order; 0 after the last.
    HM_EMITTER GetFirstEmitter() const;
    HM_EMITTER GetNextEmitter(HM_EMITTER emitter) const;

    // A new emitter copied from this one with its own handle; 0 when the handle is unknown.
    HM_EMITTER DuplicateEmitter(HM_EMITTER emitter);
    // Deletes a loaded emitter or a copy; false when the handle is unknown.
    bool DeleteEmitter(HM_EMITTER emitter);

    // Advances every playing emitter, loaded ones first, then copies in creation order.
    void Update(double milliseconds);

    // Deletes every emitter, every atlas (after its Destroy) and the loaded effect data.
    void Destroy();

    int GetAtlasCount() const { return static_cast<int>(m_atlases.size()); }
    MP_Atlas* GetAtlas(int index) const;
    const Image* GetImage(int index) const;
    std::uint64_t NextSeed();

private:
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };

    bool Place(Image& image);

    int m_atlasWidth = 1024;
    int m_atlasHeight = 1024;
    HM_FILE m_lastFile = 0;
    std::vector<std::unique_ptr<MP_Emitter>> m_loaded;
    std::map<HM_EMITTER, std::unique_ptr<MP_Emitter>> m_copies;
    std::vector<Image> m_images;
    std::vector<MP_Atlas*> m_atlases;
    std::vector<Shelf> m_shelves; // one per atlas
    Magic::Random m_rng;
};
