/*
 * Keeps the pixels of shared pictures in memory on demand and builds graphics textures from them.
 * Methods that need the content lock the sheet's m_mutex and call LoadLocked, which fills one of
 * three sources (image, compressed blocks, render texture); GetTexture then derives m_texture from
 * that source and keeps it. HitTestPixel is the exception: it reads what is there and loads
 * nothing. The mutex is not recursive, so the helpers ending in Locked expect it held and must not
 * call the locking methods. A texture resource adds a rectangle and passes its hit tests on to the
 * sheet it shares.
 */
#include "core3/TextureResource.h"

#include "core3/Device.h"
#include "core3/Log.h"
#include "core3/PictureFile.h"
#include "sfgfx/RenderTexture.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>

namespace Core {

namespace {
    // Atomic because sheets change these under their own separate mutexes, so no common lock
    // covers them.
    std::atomic<int> g_imagesInMemory { 0 };
    std::atomic<int> g_textures { 0 };

    // Guards the reference counts of all sheets (see CSheet::AddRef).
    std::mutex& SheetCountLock()
    {
        // Created on first use, so it is ready even for a sheet built during static
        // initialisation.
        static std::mutex mutex;
        return mutex;
    }

    // Held for the whole of CSheet::SetImage, so one image at a time is handed over across all
    // sheets. It is taken before the sheet's m_mutex; code needing both must keep that order.
    std::mutex& SetImageLock()
    {
        static std::mutex mutex;
        return mutex;
    }

    // name with its last four characters replaced; empty when the name is shorter.
    std::string ReplaceExtension(const std::string& name, const char* replacement)
    {
        // Counts characters and does not look for a dot, so it suits three-letter extensions. The
        // replacement may be longer: "ui/a.png" with "_.jpg" gives "ui/a_.jpg".
        if (name.size() < 4)
            return std::string();
        return name.substr(0, name.size() - 4) + replacement;
    }

    // A sheet coordinate as the unsigned pixel index it truncates to; false when it is out of range
    // (negative ones included) or not a number.
    bool PixelIndex(float value, unsigned limit, unsigned& index)
    {
        // The comparisons are negated so that NaN, which fails both, is rejected. Values between
        // -1 and 0 pass and truncate to pixel 0.
        if (!(value > -1.0f) || !(value < float(limit)))
            return false;
        const float truncated = std::trunc(value);
        if (truncated < 0.0f || truncated >= float(limit))
            return false;
        index = unsigned(truncated);
        // float(limit) can round up for very large limits, so the integer is compared once more.
        return index < limit;
    }

    // Alpha of one texel, read straight from the blocks without unpacking the picture. Blocks are
    // 16 bytes for 4x4 texels, and a partly filled column still takes a block. With width 10,
    // texel (5, 6) lies in block 1 * 3 + 1 = 4, at byte 64, as texel 2 * 4 + 1 = 9, whose code is
    // in bits 27 to 29.
    int Dxt5Alpha(const std::vector<unsigned char>& blocks, unsigned width, unsigned x, unsigned y)
    {
        const std::size_t block = std::size_t(y / 4) * ((width + 3) / 4) + x / 4;
        // Data shorter than the size promises counts as transparent instead of being read past its
        // end.
        if ((block + 1) * 16 > blocks.size())
            return 0;
        const unsigned char* b = &blocks[block * 16];
        const int alpha0 = b[0], alpha1 = b[1];
        std::uint64_t codes = 0;
        for (int i = 0; i < 6; ++i)
            codes |= std::uint64_t(b[2 + i]) << (8 * i);
        const unsigned texel = (y % 4) * 4 + (x % 4);
        const int code = int((codes >> (3 * texel)) & 7);
        if (code == 0)
            return alpha0;
        if (code == 1)
            return alpha1;
        // Codes 2 to 7 are steps of a seventh between the two ends: with 200 and 60, code 3 gives
        // (5 * 200 + 2 * 60) / 7 = 160.
        if (alpha0 > alpha1)
            return ((8 - code) * alpha0 + (code - 1) * alpha1) / 7;
        // With the ends in the other order, codes 2 to 5 are steps of a fifth and 6 and 7 mean
        // fully transparent and fully opaque. With 50 and 100, code 3 gives (3 * 50 + 2 * 100) / 5
        // = 70.
        if (code <= 5)
            return ((6 - code) * alpha0 + (code - 1) * alpha1) / 5;
        return code == 6 ? 0 : 255;
    }
} // namespace

int NextPowerOfTwo(int n)
{
    if (n <= 0)
        return 0;
    int power = 1;
    // 5 gives 8, and 8 stays 8. Doubling ends at 2^30, because the next step would overflow int; a
    // larger n therefore also gives 2^30.
    while (power < n && power <= (1 << 29))
        power *= 2;
    return power;
}

// ---- CSheet ----

CSheet::CSheet() = default;

// Goes through UnloadLocked instead of leaving the work to the members, because the global
// counters must be adjusted too.
CSheet::~CSheet()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnloadLocked();
}

int CSheet::AddRef()
{
    std::lock_guard<std::mutex> lock(SheetCountLock());
    return CRefCount::AddRef();
}

int CSheet::Release()
{
    std::lock_guard<std::mutex> lock(SheetCountLock());
    return CRefCount::Release();
}

void CSheet::SetFile(std::string name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Unloading also clears m_damaged, so the new file gets its own first attempt.
    UnloadLocked();
    m_name = std::move(name);
    m_kind = KindFile;
    // Lets a failure to load the new name be logged once again.
    m_reportedMissing = false;
}

// Records only size and kind; the canvas or render target itself is made by the next call that
// loads.
void CSheet::SetSize(unsigned width, unsigned height, bool renderTarget)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnloadLocked();
    m_width = width;
    m_height = height;
    m_kind = renderTarget ? KindRenderTarget : KindBlank;
}

void CSheet::SetImage(sf::Image* image)
{
    // Owns the pointer before any lock is taken, so the image is freed on every way out.
    std::unique_ptr<sf::Image> owned(image);
    std::lock_guard<std::mutex> setLock(SetImageLock());
    std::lock_guard<std::mutex> lock(m_mutex);
    UnloadLocked();
    m_kind = KindFile;
    // A null image leaves an empty file sheet, which the next load tries to fill from m_name.
    if (!owned)
        return;
    m_image = std::move(owned);
    m_width = m_image->getSize().x;
    m_height = m_image->getSize().y;
    m_texture = std::make_unique<sf::Texture>();
    m_texture->loadFromImage(*m_image);
    m_texture->setSmooth(true);
    ++g_imagesInMemory;
    ++g_textures;
}

// Judges by the sources, not by m_texture, which is derived from them. The source that is set has
// to match m_kind, since callers pick the pointer to use by kind; that is why a change of kind
// goes with an unload or a load.
bool CSheet::HasSourceLocked() const { return m_image || m_blocks || m_renderTexture; }

void CSheet::Load()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
}

void CSheet::LoadLocked()
{
    if (HasSourceLocked())
        return;
    switch (m_kind) {
    case KindFile: {
        // A file found damaged is not read again while the sheet stays as it is: it would be read, and
        // logged, at every frame. Unloading the sheet lets the next use read it once more.
        if (m_damaged)
            return;
        CompressedPicture compressed;
        // For "ui/a.png" the order is "ui/a.dds", then "ui/a.png", then "ui/a.jpg" with the mask
        // "ui/a_.jpg". A damaged block file does not end the search; if a later candidate can be
        // read, its damage is ignored.
        const std::string ddsName = ReplaceExtension(m_name, ".dds");
        const PictureRead dds
            = ddsName.empty() ? PictureRead::NoFile : ReadCompressedPictureFile(ddsName, compressed);
        if (dds == PictureRead::Read) {
            m_width = compressed.width;
            m_height = compressed.height;
            m_blocks = std::make_unique<std::vector<unsigned char>>(std::move(compressed.blocks));
            // From here on the sheet counts as compressed, also after Unload, so a reload goes
            // straight to the block file.
            m_kind = KindCompressed;
            ++g_imagesInMemory;
            return;
        }
        auto image = std::make_unique<sf::Image>();
        const std::string jpgName = ReplaceExtension(m_name, ".jpg");
        PictureRead picture = ReadPictureFile(m_name, *image);
        if (picture != PictureRead::Read && !jpgName.empty()) {
            const PictureRead masked
                = ReadPictureFileWithMask(jpgName, ReplaceExtension(m_name, "_.jpg"), *image);
            // Without a .jpg the earlier result stands, so a damaged main file is still remembered
            // as damaged below.
            if (masked != PictureRead::NoFile)
                picture = masked;
        }
        if (picture == PictureRead::Read) {
            m_width = image->getSize().x;
            m_height = image->getSize().y;
            m_image = std::move(image);
            ++g_imagesInMemory;
            return;
        }
        // A file that is merely missing leaves this false and is looked for again at each load,
        // whereas the log line below appears once per name.
        m_damaged = dds == PictureRead::Damaged || picture == PictureRead::Damaged;
        if (!m_reportedMissing)
            Log("Can't load picture: " + m_name);
        m_reportedMissing = true;
        return;
    }
    case KindBlank:
        // The image in memory is opaque black, so hit tests succeed all over a loaded blank sheet,
        // although GetTexture gives it a transparent texture.
        m_image = std::make_unique<sf::Image>();
        m_image->create(m_width, m_height, sf::Color(0, 0, 0, 255));
        ++g_imagesInMemory;
        return;
    // Reached when a sheet already found to be compressed is loaded again. The size is taken
    // afresh from the file.
    case KindCompressed: {
        CompressedPicture compressed;
        if (ReadCompressedPicture(ReplaceExtension(m_name, ".dds"), compressed)) {
            m_width = compressed.width;
            m_height = compressed.height;
            m_blocks = std::make_unique<std::vector<unsigned char>>(std::move(compressed.blocks));
            ++g_imagesInMemory;
        }
        return;
    }
    case KindRenderTarget:
        m_renderTexture = std::make_unique<sf::RenderTexture>();
        m_renderTexture->create(m_width, m_height, false);
        return;
    default:
        return;
    }
}

sf::Texture* CSheet::GetTexture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    if (!HasSourceLocked())
        return nullptr;
    // The render texture owns this texture, so it is not stored in m_texture. SFML hands it out as
    // const, hence the cast; the pointer is good until the sheet is unloaded.
    if (m_kind == KindRenderTarget)
        return const_cast<sf::Texture*>(&m_renderTexture->getTexture());
    // Built once and kept. After UnloadTexture it is rebuilt from the source in memory, without
    // reading the file again.
    if (!m_texture) {
        m_texture = std::make_unique<sf::Texture>();
        switch (m_kind) {
        case KindFile:
            m_texture->loadFromImage(*m_image);
            break;
        case KindBlank:
            if (m_texture->create(m_width, m_height)) {
                // A newly created SFML texture has undefined content, so it is filled with zero
                // bytes, four per pixel.
                const std::vector<sf::Uint8> transparent(std::size_t(m_width) * m_height * 4, 0);
                m_texture->update(transparent.data(), m_width, m_height, 0, 0);
            }
            break;
        case KindCompressed:
            m_texture->createCompressed(m_blocks->data(), m_width, m_height);
            break;
        default:
            break;
        }
        m_texture->setSmooth(true);
        ++g_textures;
    }
    return m_texture.get();
}

void* CSheet::GetImage()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    // The kind is read after loading because loading can turn a file sheet into a compressed one,
    // which has no sf::Image and gives null. The pointer is borrowed and ends with the content.
    if (m_kind == KindRenderTarget)
        return m_renderTexture.get();
    if (m_kind == KindFile || m_kind == KindBlank)
        return m_image.get();
    return nullptr;
}

// May read the file from disk. When nothing can be loaded it gives 0, not a size left from earlier
// content.
unsigned CSheet::GetWidth()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    return HasSourceLocked() ? m_width : 0;
}

unsigned CSheet::GetHeight()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    return HasSourceLocked() ? m_height : 0;
}

bool CSheet::HitTestPixel(const Vector2& point)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unloaded sheet is never hit, and a render target keeps no pixels in memory to look at.
    if (!HasSourceLocked() || m_kind == KindRenderTarget)
        return false;
    unsigned x = 0, y = 0;
    if (!PixelIndex(point.x, m_width, x) || !PixelIndex(point.y, m_height, y))
        return false;
    // Compressed sheets count as hit from alpha 11, images from alpha 65.
    if (m_kind == KindCompressed)
        return Dxt5Alpha(*m_blocks, m_width, x, y) > 10;
    // getPixel does not check its coordinates, so they are held against the image's real size as
    // well.
    const sf::Vector2u size = m_image->getSize();
    if (x >= size.x || y >= size.y)
        return false;
    return m_image->getPixel(x, y).a > 64;
}

void CSheet::Unload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnloadLocked();
}

void CSheet::UnloadLocked()
{
    // Done before the test for a source: a damaged sheet has none, and would otherwise stay barred
    // from reading after an unload.
    m_damaged = false;
    if (HasSourceLocked()) {
        m_image.reset();
        m_blocks.reset();
        m_renderTexture.reset();
        --g_imagesInMemory;
    }
    if (m_texture) {
        --g_textures;
        m_texture.reset();
    }
}

void CSheet::UnloadTexture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_kind != KindRenderTarget && m_texture) {
        m_texture.reset();
        --g_textures;
    }
}

int CSheet::GetKind()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_kind;
}

bool CSheet::IsLoaded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasSourceLocked();
}

bool CSheet::HasTexture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_texture != nullptr;
}

void CSheet::PrintStatistics()
{
    Log("Total images in memmory : " + std::to_string(g_imagesInMemory.load())
        + " Total textures : " + std::to_string(g_textures.load()));
}

int CSheet::GetImagesInMemory() { return g_imagesInMemory.load(); }

int CSheet::GetTextureCount() { return g_textures.load(); }

// ---- CTextureResource ----

CTextureResource::CTextureResource() = default;

CTextureResource::~CTextureResource() = default;

THolder<CTextureResource> CTextureResource::Create(std::string sheetName, const Bounds& rect, int mode)
{
    THolder<CTextureResource> resource(new CTextureResource());
    // Must come before the name is moved into the resource on the next line.
    resource->m_sheet = CDevice::Instance().GetSheet(sheetName);
    resource->m_sheetName = std::move(sheetName);
    resource->m_rect = rect;
    resource->m_hitMode = mode;
    return resource;
}

THolder<CTextureResource> CTextureResource::CreateFromIntRect(
    std::string sheetName, int left, int top, int right, int bottom, int mode)
{
    // The order changes from left, top, right, bottom to that of Bounds: (10, 20, 110, 70) becomes
    // left 10, right 110, top 20, bottom 70, so 100 by 50.
    return Create(std::move(sheetName), Bounds(float(left), float(right), float(top), float(bottom)), mode);
}

THolder<CTextureResource> CTextureResource::CreateOnSheet(THolder<CSheet> sheet, const Bounds& rect, int mode)
{
    THolder<CTextureResource> resource(new CTextureResource());
    resource->m_sheet = std::move(sheet);
    resource->m_rect = rect;
    resource->m_hitMode = mode;
    return resource;
}

// Shares the other resource's sheet without copying pixels. Without another resource the result
// has no sheet, and its hit tests are true everywhere.
THolder<CTextureResource> CTextureResource::CreateFromResource(
    THolder<CTextureResource> other, const Bounds& rect, int mode)
{
    return CreateOnSheet(other ? other->m_sheet : THolder<CSheet>(), rect, mode);
}

THolder<CTextureResource> CTextureResource::CreateOnBlankSheet(
    int width, int height, const Bounds& rect, int mode)
{
    // Negative sizes become 0 first; converted directly to unsigned, -1 would be 4294967295.
    return CreateOnSheet(
        CDevice::Instance().CreateBlankSheet(unsigned(std::max(width, 0)), unsigned(std::max(height, 0))),
        rect, mode);
}

THolder<CTextureResource> CTextureResource::CreateOnNamedBlankSheet(
    int width, int height, const Bounds& rect, const std::string& cacheName, int mode)
{
    return CreateOnSheet(CDevice::Instance().CreateNamedBlankSheet(
                             unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), cacheName),
        rect, mode);
}

THolder<CTextureResource> CTextureResource::CreateEmpty()
{
    return THolder<CTextureResource>(new CTextureResource());
}

void CTextureResource::SetRect(float left, float right, float top, float bottom)
{
    m_rect = Bounds(left, right, top, bottom);
}

// The size is positive even if the edges are swapped, and fractions are cut off: 10 to 20.75 gives
// 10.
int CTextureResource::GetWidth() const { return int(std::fabs(m_rect.right - m_rect.left)); }

int CTextureResource::GetHeight() const { return int(std::fabs(m_rect.bottom - m_rect.top)); }

void CTextureResource::SetSheetByName(std::string name) { m_sheet = CDevice::Instance().GetSheet(name); }

// Only this resource moves to the new sheet; others sharing the old one keep it. The rectangle
// stays as it was.
void CTextureResource::CreateTargetSheet(int width, int height)
{
    m_sheet
        = CDevice::Instance().CreateBlankSheet(unsigned(std::max(width, 0)), unsigned(std::max(height, 0)));
}

// Scales uv to the rectangle and adds its corner: with left 100, right 164 and u 0.25, x is 64 *
// 0.25 + 100 = 116. The hit mode is not consulted here; that is left to the caller.
bool CTextureResource::HitTestPixel(const Vector2& uv)
{
    if (!m_sheet)
        return true;
    const Vector2 point(std::fabs(m_rect.right - m_rect.left) * uv.x + m_rect.left,
        std::fabs(m_rect.bottom - m_rect.top) * uv.y + m_rect.top);
    return m_sheet->HitTestPixel(point);
}

} // namespace Core
