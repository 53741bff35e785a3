#pragma once
// Ogg Theora videos drawn as sprites. CVideoPlayer owns one clip of the process-wide video manager, is
// stepped once per frame by the global updater list while open, copies each decoded frame into its own
// texture resource (folding a transparent video's grey mask into the alpha) and raises OnFinished at the
// clip's end. CVideo is a sprite that draws its player's current frame texture.
// Main thread only; the video manager decodes on its worker threads.

#include "core3/Event.h"
#include "core3/RefCount.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <string>

class TheoraVideoClip;
class TheoraVideoFrame;

namespace Core {

class CTextureResource;

class CVideoPlayer : public IUpdateble {
public:
    // Frame layouts: the whole frame is the picture, or colour and grey mask side by side or one above
    // the other (the picture is then half the frame).
    enum Layout { LayoutPlain = 0, LayoutMaskRight = 1, LayoutMaskBelow = 2 };

    // A new player for the file, opened.
    static THolder<CVideoPlayer> Create(const std::string& fileName);

    explicit CVideoPlayer(const std::string& fileName);
    // Releases the frame texture; the clip is not closed here (an open player is held by the updater
    // list until Close).
    ~CVideoPlayer() override;

    // Registers with the updater list, reads the whole file and creates its clip, and makes a frame
    // texture for the current layout. A file that can't be played is logged; the player then has no
    // clip and does nothing.
    void Open();
    // Unregisters, destroys the clip and releases the frame texture. May be called more than once.
    void Close();
    void Play();
    void Pause();
    TheoraVideoClip* GetClip() const { return m_clip; }
    THolder<CTextureResource> GetTexture() const { return m_texture; }
    std::string GetFileName() const { return m_fileName; }
    int GetFrameLayout() const { return m_layout; }
    // Stores the layout and makes a new frame texture of the picture's size, on a blank sheet entered in
    // the device's sheet cache under the file name (replacing any sheet of that name).
    void SetFrameLayout(int layout);
    // Makes sure a first picture is in the frame texture, waiting for the worker threads to decode it.
    void ShowFirstFrame();
    // Per frame: copies the frame whose time has come, advances the clip by dt (at most 1/30 s) and, at
    // the clip's end, pauses and raises OnFinished.
    void Update(const float& dt) override;
    // Folds the mask in, uploads the picture to the frame texture and releases the frame. Null: nothing.
    void CopyFrame(TheoraVideoFrame* frame);
    // A sprite of the frame texture, white, blend mode 0, scaled to the texture's size and named after
    // the file.
    THolder<CSprite> CreateSprite();

    // Raised with the player when the clip has played to its end.
    CEvent1<THolder<CVideoPlayer>> OnFinished;

private:
    // Created and destroyed through the video manager; it owns the data source holding the file.
    TheoraVideoClip* m_clip = nullptr;
    THolder<CTextureResource> m_texture;
    std::string m_fileName;
    int m_layout = LayoutPlain;
};

class CVideo : public CSprite {
public:
    // A new video sprite, initialised (its player created and opened). The caller sets its size.
    static THolder<CVideo> Create(const std::string& fileName);

    explicit CVideo(const std::string& fileName);
    ~CVideo() override;

    // The sprite's Remove, then the player's Close.
    void Remove(bool freeTexture) override;
    void Init() override;
    // Draws the player's current frame texture.
    void Draw(sf::RenderTarget& target) override;

    THolder<CVideoPlayer> GetPlayer() const { return m_player; }

private:
    std::string m_fileName;
    THolder<CVideoPlayer> m_player;
};

} // namespace Core
