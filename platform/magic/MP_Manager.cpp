/*
 * Owns the loaded emitters, their copies, the images and the atlases. LoadEmittersFromFile reads
 * definitions and PNG files; RefreshAtlas later finds each image a place and hands it to its
 * atlas, and until then layers using that image draw nothing. Layers refer to images, and images
 * to atlases, by index, so those lists only grow until Destroy empties them. Copies are kept apart
 * from loaded emitters: searches by name and the first/next walk pass them over, while Update
 * reaches both.
 */
#include "platform/magic/MP_Manager.h"

#include "platform/magic/EffectFile.h"
#include "platform/magic/MP_Device.h"
#include "platform/magic/MP_Emitter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

namespace {

constexpr std::size_t kMaxImageBytes = 4u << 20;
constexpr int kMinAtlasSide = 16;
constexpr int kMaxAtlasSide = 8192;
// Gap between images in an atlas, so that filtering does not bleed one into the next.
constexpr int kPadding = 1;

// Each byte is widened before its shift, since a byte of 0x80 or more moved up by 24 would not fit
// an int. Bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Reads a PNG file whole and takes its size from the header; false when it is missing, too large or
// not a PNG file.
bool ReadPng(const std::string& path, MP_Manager::Image& image)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> data;
    char buffer[8192];
    // The last, partial read fails but still reports its bytes in gcount, so testing both keeps
    // the tail of the file.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
        if (data.size() > kMaxImageBytes)
            return false;
    }
    static const unsigned char signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    // Width and height stand at bytes 16 to 23, behind the signature and the header chunk's length
    // and type, so 24 bytes are the least needed.
    if (data.size() < 24)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (std::memcmp(bytes, signature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const std::uint32_t width = BigEndian32(bytes + 16);
    const std::uint32_t height = BigEndian32(bytes + 20);
    if (width == 0 || height == 0 || width > kMaxAtlasSide || height > kMaxAtlasSide)
        return false;
    image.path = path;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.data = std::move(data);
    return true;
}

}

MP_Manager::MP_Manager() = default;

MP_Manager::~MP_Manager() { Destroy(); }

MP_Manager& MP_Manager::GetInstance()
{
    static MP_Manager manager;
    return manager;
}

void MP_Manager::Initialization(int axis, int copyMode, int interpolation, int changeEmitter, int atlasWidth,
    int atlasHeight, int stepQuad, float scaleStep, float startingScaleAtlas, bool filters)
{
    // Each side falls back by itself: 0 by 2048 gives 1024 by 2048. Loading checks images against
    // these sizes and new atlases are created with them, so set them before the first load;
    // atlases already made keep theirs.
    const auto usable = [](int side) { return side >= kMinAtlasSide && side <= kMaxAtlasSide; };
    m_atlasWidth = usable(atlasWidth) ? atlasWidth : 1024;
    m_atlasHeight = usable(atlasHeight) ? atlasHeight : 1024;
}

std::uint64_t MP_Manager::NextSeed()
{
    // Drawn in a statement of its own because the operands of | have no fixed order; this way the
    // first draw is the upper half.
    const std::uint64_t high = m_rng.Next();
    return (high << 32) | m_rng.Next();
}

HM_FILE MP_Manager::LoadEmittersFromFile(const char* file)
{
    if (!file)
        return 0;
    std::vector<Magic::EmitterDef> defs;
    if (!Magic::ReadEffectFile(file, defs))
        return 0;

    // Resolve every image before changing anything, so that a bad file leaves the manager as it was.
    std::vector<Image> newImages;
    for (Magic::EmitterDef& def : defs) {
        for (Magic::LayerDef& layer : def.layers) {
            const auto known = std::find_if(m_images.begin(), m_images.end(),
                [&](const Image& image) { return image.path == layer.imagePath; });
            if (known != m_images.end()) {
                layer.image = static_cast<int>(known - m_images.begin());
                continue;
            }
            const auto fresh = std::find_if(newImages.begin(), newImages.end(),
                [&](const Image& image) { return image.path == layer.imagePath; });
            if (fresh != newImages.end()) {
                layer.image = static_cast<int>(m_images.size() + (fresh - newImages.begin()));
                continue;
            }
            Image image;
            if (!ReadPng(layer.imagePath, image) || image.width > m_atlasWidth
                || image.height > m_atlasHeight)
                return 0;
            // The index the image will have once newImages is appended in this same order: with 5
            // known images, the third new one gets 7.
            layer.image = static_cast<int>(m_images.size() + newImages.size());
            newImages.push_back(std::move(image));
        }
    }

    std::move(newImages.begin(), newImages.end(), std::back_inserter(m_images));
    // A name already loaded keeps its first definition, even when the repeat is within this file,
    // as m_loaded grows during the loop.
    for (Magic::EmitterDef& def : defs) {
        if (GetEmitterByName(def.name.c_str()))
            continue;
        m_loaded.push_back(
            std::make_unique<MP_Emitter>(*this, std::make_shared<const Magic::EmitterDef>(std::move(def))));
    }
    return ++m_lastFile;
}

// Packs images in rows; a shelf holds the next free spot and the row's height so far. In an atlas
// 1024 wide with the shelf at x 1000, y 0, height 65, a 64 by 32 image does not fit the row, so it
// goes to (0, 65) and the shelf becomes 65, 65, 33. An atlas without room keeps its shelf
// unchanged.
bool MP_Manager::Place(Image& image)
{
    const int w = image.width + kPadding;
    const int h = image.height + kPadding;
    for (std::size_t i = 0; i < m_atlases.size(); ++i) {
        const int atlasWidth = m_atlases[i]->GetWidth();
        const int atlasHeight = m_atlases[i]->GetHeight();
        Shelf& shelf = m_shelves[i];
        int x = shelf.x;
        int y = shelf.y;
        int height = shelf.height;
        if (x + image.width > atlasWidth) {
            y += height;
            x = 0;
            height = 0;
        }
        if (x + image.width > atlasWidth || y + image.height > atlasHeight)
            continue;
        image.atlas = static_cast<int>(i);
        image.x = x;
        image.y = y;
        shelf = { x + w, y, std::max(height, h) };
        return true;
    }
    return false;
}

// Can be called repeatedly: placed images are skipped, and those left over for want of a device or
// an atlas are tried again next time.
void MP_Manager::RefreshAtlas()
{
    MP_Device* device = MP_Device::GetCurrent();
    if (!device)
        return;
    for (Image& image : m_images) {
        if (image.atlas >= 0)
            continue;
        if (!Place(image)) {
            MP_Atlas* atlas = device->NewAtlas(m_atlasWidth, m_atlasHeight, "");
            if (!atlas)
                return;
            m_atlases.push_back(atlas);
            m_shelves.emplace_back();
            if (!Place(image))
                return;
        }
        MAGIC_CHANGE_ATLAS change;
        change.type = MAGIC_CHANGE_ATLAS_LOAD;
        change.index = image.atlas;
        change.x = image.x;
        change.y = image.y;
        change.width = image.width;
        change.height = image.height;
        change.file = image.path.c_str();
        change.data = image.data.data();
        change.length = static_cast<unsigned int>(image.data.size());
        // change.data points into image.data, which is released right after, so LoadTexture has to
        // take what it needs during the call.
        m_atlases[static_cast<std::size_t>(image.atlas)]->LoadTexture(change);
        // The atlas keeps the pixels; nothing is read again.
        std::vector<char>().swap(image.data);
    }
}

void MP_Manager::CloseFiles() { RefreshAtlas(); }

MP_Emitter* MP_Manager::GetEmitterByName(const char* name)
{
    if (!name)
        return nullptr;
    for (const auto& emitter : m_loaded) {
        if (std::strcmp(emitter->GetEmitterName(), name) == 0)
            return emitter.get();
    }
    return nullptr;
}

MP_Emitter* MP_Manager::GetEmitter(HM_EMITTER emitter)
{
    for (const auto& loaded : m_loaded) {
        if (loaded->GetEmitter() == emitter)
            return loaded.get();
    }
    const auto it = m_copies.find(emitter);
    return it == m_copies.end() ? nullptr : it->second.get();
}

HM_EMITTER MP_Manager::GetFirstEmitter() const
{
    return m_loaded.empty() ? 0 : m_loaded.front()->GetEmitter();
}

HM_EMITTER MP_Manager::GetNextEmitter(HM_EMITTER emitter) const
{
    // Comparing i + 1 avoids size() - 1, which would wrap for an empty list. The last emitter, a
    // copy and an unknown handle all give 0.
    for (std::size_t i = 0; i + 1 < m_loaded.size(); ++i) {
        if (m_loaded[i]->GetEmitter() == emitter)
            return m_loaded[i + 1]->GetEmitter();
    }
    return 0;
}

// The copy shares the definition by shared_ptr and keeps no link to the original, so it can
// outlive it.
HM_EMITTER MP_Manager::DuplicateEmitter(HM_EMITTER emitter)
{
    const MP_Emitter* original = GetEmitter(emitter);
    if (!original)
        return 0;
    auto copy = std::make_unique<MP_Emitter>(*original, NextSeed());
    const HM_EMITTER id = copy->GetEmitter();
    m_copies.emplace(id, std::move(copy));
    return id;
}

bool MP_Manager::DeleteEmitter(HM_EMITTER emitter)
{
    if (m_copies.erase(emitter) > 0)
        return true;
    const auto it = std::find_if(
        m_loaded.begin(), m_loaded.end(), [&](const auto& e) { return e->GetEmitter() == emitter; });
    if (it == m_loaded.end())
        return false;
    m_loaded.erase(it);
    return true;
}

void MP_Manager::Update(double milliseconds)
{
    for (const auto& emitter : m_loaded)
        emitter->Update(milliseconds);
    for (const auto& [id, emitter] : m_copies)
        emitter->Update(milliseconds);
}

// The device is told first, while the atlases still exist; each atlas then frees its resources
// before being deleted. With the lists emptied, a second call, such as the destructor's, finds
// nothing to do.
void MP_Manager::Destroy()
{
    m_copies.clear();
    m_loaded.clear();
    if (!m_atlases.empty()) {
        if (MP_Device* device = MP_Device::GetCurrent())
            device->Destroy();
    }
    for (MP_Atlas* atlas : m_atlases) {
        atlas->Destroy();
        delete atlas;
    }
    m_atlases.clear();
    m_shelves.clear();
    m_images.clear();
}

MP_Atlas* MP_Manager::GetAtlas(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_atlases.size())
        return nullptr;
    return m_atlases[static_cast<std::size_t>(index)];
}

// The index stays good until Destroy, but the pointer may not: a later load can move the images.
const MP_Manager::Image* MP_Manager::GetImage(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_images.size())
        return nullptr;
    return &m_images[static_cast<std::size_t>(index)];
}
