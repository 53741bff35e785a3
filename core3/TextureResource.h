#pragma once
// Sheets and texture resources. A sheet is one picture (an image file, a blank canvas or a render
// target) with its pixels in memory and, once drawn, a graphics texture; a texture resource is a
// rectangle on a sheet with a hit-test mode. Image-file sheets are shared by name through the device's
// sheet cache, so one file is decoded once.

#include "core3/Bounds.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sf {
class Image;
inline namespace md3 {
    class RenderTexture;
    class Texture;
}
} // namespace sf

namespace Core {

// The smallest power of two >= n for n >= 1; 0 for n <= 0.
int NextPowerOfTwo(int n);

class CSheet : public CRefCount {
public:
    enum Kind { KindFile = 0, KindBlank = 1, KindCompressed = 2, KindRenderTarget = 3 };

    CSheet();
    CSheet(const CSheet&) = delete;
    CSheet& operator=(const CSheet&) = delete;
    ~CSheet() override;

    // Sheets are held by the loader threads as well as by the main thread: their counts change under a
    // lock shared by all sheets.
    int AddRef() override;
    int Release() override;

    // Unloads, then becomes the image-file sheet of that name.
    void SetFile(std::string name);
    // Unloads, then becomes a blank canvas (kind 1) or a render target (kind 3) of that size.
    void SetSize(unsigned width, unsigned height, bool renderTarget);
    // Takes the decoded image and makes it the content at once, with its texture.
    void SetImage(sf::Image* image);
    // Makes the content present in memory; nothing when it is. Safe from any thread.
    void Load();
    // The graphics texture, loaded and created as needed (main thread). Null when the picture can't be
    // loaded.
    sf::Texture* GetTexture();
    // After Load: the sf::Image (kinds 0, 1) or the sf::RenderTexture (kind 3); null otherwise.
    void* GetImage();
    unsigned GetWidth();
    unsigned GetHeight();
    // Whether the pixel under the sheet point is opaque enough.
    bool HitTestPixel(const Vector2& point);
    // Frees the content and the texture / only the texture. Kind, name and size stay.
    void Unload();
    void UnloadTexture();

    int GetKind();
    bool IsLoaded();
    bool HasTexture();
    const std::string& GetName() const { return m_name; }

    // Writes "Total images in memmory : N Total textures : M" to the log.
    static void PrintStatistics();
    static int GetImagesInMemory();
    static int GetTextureCount();

private:
    void LoadLocked();
    void UnloadLocked();
    bool HasSourceLocked() const;

    std::mutex m_mutex; // serialises loading and everything that reads the content
    unsigned m_width = 0;
    unsigned m_height = 0;
    std::string m_name;
    std::unique_ptr<sf::Image> m_image; // kinds 0 and 1
    std::unique_ptr<std::vector<unsigned char>> m_blocks; // kind 2
    std::unique_ptr<sf::RenderTexture> m_renderTexture; // kind 3
    std::unique_ptr<sf::Texture> m_texture;
    int m_kind = KindFile;
    // The picture file was looked for and not found, and the log says so: it says so once, however often
    // the sheet is asked for its picture, until the sheet is given another file.
    bool m_reportedMissing = false;
    // The file (or the block file beside it) is there but holds no picture: it is not read again until
    // the sheet is unloaded (or given another file, which unloads it).
    bool m_damaged = false;
};

class CTextureResource : public CRefCount {
public:
    // The rectangle is (left, right, top, bottom) in sheet pixels; all zero means the whole sheet.
    static THolder<CTextureResource> Create(std::string sheetName, const Bounds& rect, int mode);
    static THolder<CTextureResource> CreateFromIntRect(
        std::string sheetName, int left, int top, int right, int bottom, int mode);
    static THolder<CTextureResource> CreateOnSheet(THolder<CSheet> sheet, const Bounds& rect, int mode);
    static THolder<CTextureResource> CreateFromResource(
        THolder<CTextureResource> other, const Bounds& rect, int mode);
    static THolder<CTextureResource> CreateOnBlankSheet(int width, int height, const Bounds& rect, int mode);
    static THolder<CTextureResource> CreateOnNamedBlankSheet(
        int width, int height, const Bounds& rect, const std::string& cacheName, int mode);
    static THolder<CTextureResource> CreateEmpty();

    CTextureResource();
    ~CTextureResource() override;

    void SetRect(float left, float right, float top, float bottom);
    const Bounds& GetRect() const { return m_rect; }
    int GetWidth() const;
    int GetHeight() const;
    THolder<CSheet> GetSheet() const { return m_sheet; }
    void SetSheetByName(std::string name);
    void CreateTargetSheet(int width, int height);
    // u and v in 0..1 across the rectangle. True without a sheet.
    bool HitTestPixel(const Vector2& uv);
    int GetHitMode() const { return m_hitMode; }
    // 0: sprites showing it are never hit; 1: anywhere in the rectangle; 2: where the pixel's alpha is above 64.
    void SetHitMode(int mode) { m_hitMode = mode; }
    const std::string& GetSheetName() const { return m_sheetName; }

private:
    std::string m_sheetName;
    int m_hitMode = 1;
    Bounds m_rect;
    THolder<CSheet> m_sheet;
};

} // namespace Core
