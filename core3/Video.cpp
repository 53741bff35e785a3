#include "core3/Video.h"

#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UpdaterList.h"
#include "platform/theora/TheoraPlayer.h"
#include "sfgfx/Texture.h"

#include <algorithm>

namespace Core {

namespace {
    // The longest step the clip's clock takes per update: after a long frame the video falls behind
    // instead of skipping ahead.
    constexpr float kMaxStep = 0.033333335f;
    constexpr int kFirstFrameTries = 50000;

    // The picture's size within a decoded frame of width × height.
    void PictureSize(int layout, int& width, int& height)
    {
        if (layout == CVideoPlayer::LayoutMaskRight)
            width /= 2;
        else if (layout == CVideoPlayer::LayoutMaskBelow)
            height /= 2;
    }
} // namespace

THolder<CVideoPlayer> CVideoPlayer::Create(const std::string& fileName)
{
    THolder<CVideoPlayer> player(new CVideoPlayer(fileName));
    player->Open();
    return player;
}

CVideoPlayer::CVideoPlayer(const std::string& fileName)
    : m_fileName(fileName)
{
}

CVideoPlayer::~CVideoPlayer() = default;

void CVideoPlayer::Open()
{
    if (m_clip)
        return; // already open
    CUpdaterList::Instance().Add(THolder<IUpdateble>(this));
    TheoraVideoManager* manager = TheoraVideoManager::getSingletonPtr();
    if (!manager) {
        Log("Video can't be played, no video manager: " + m_fileName);
        return;
    }
    // The clip takes the data source over, also when it can't be created.
    m_clip = manager->createVideoClip(new TheoraMemoryFileDataSource(m_fileName), TH_RGBX, 0, false);
    if (!m_clip) {
        Log("Video can't be played: " + m_fileName);
        return;
    }
    SetFrameLayout(m_layout);
}

void CVideoPlayer::Close()
{
    // The updater list may hold the last reference besides the caller's.
    THolder<CVideoPlayer> self(GetRefCount() > 0 ? this : nullptr);
    CUpdaterList::Instance().Remove(THolder<IUpdateble>(this));
    if (m_clip) {
        if (TheoraVideoManager* manager = TheoraVideoManager::getSingletonPtr())
            manager->destroyVideoClip(m_clip);
        m_clip = nullptr;
    }
    m_texture = THolder<CTextureResource>();
}

void CVideoPlayer::Play()
{
    if (m_clip)
        m_clip->play();
}

void CVideoPlayer::Pause()
{
    if (m_clip)
        m_clip->pause();
}

void CVideoPlayer::SetFrameLayout(int layout)
{
    m_layout = layout;
    if (!m_clip)
        return;
    int width = m_clip->getWidth(), height = m_clip->getHeight();
    PictureSize(layout, width, height);
    m_texture = CTextureResource::CreateOnNamedBlankSheet(
        width, height, Bounds(0.0f, float(width), 0.0f, float(height)), m_fileName, 1);
}

void CVideoPlayer::ShowFirstFrame()
{
    if (!m_clip || !m_texture || m_clip->isPaused())
        return;
    TheoraVideoFrame* frame = m_clip->getNextFrame();
    // A frame ready at once is the first picture: it goes into the texture now rather than at the next
    // update, which a paused player never gets.
    if (frame) {
        CopyFrame(frame);
        return;
    }
    for (int tries = 0; !frame && tries < kFirstFrameTries; ++tries) {
        frame = m_clip->getNextFrame();
        CopyFrame(frame);
        m_clip->updateToNextFrame();
    }
}

void CVideoPlayer::Update(const float& dt)
{
    if (!m_clip || !m_texture || m_clip->isPaused())
        return;
    CopyFrame(m_clip->getNextFrame());
    m_clip->update(std::min(dt, kMaxStep));
    if (m_clip->isDone()) {
        Pause();
        // Handlers may close the player and drop the last other reference.
        THolder<CVideoPlayer> self(this);
        OnFinished.Invoke(self);
    }
}

void CVideoPlayer::CopyFrame(TheoraVideoFrame* frame)
{
    if (!frame || !m_clip)
        return;
    const int frameWidth = frame->getWidth(), frameHeight = frame->getHeight();
    TheoraFoldMask(frame->getBuffer(), frameWidth, frameHeight, m_layout);
    int width = frameWidth, height = frameHeight;
    PictureSize(m_layout, width, height);
    THolder<CSheet> sheet = m_texture ? m_texture->GetSheet() : THolder<CSheet>();
    sf::Texture* texture = sheet ? sheet->GetTexture() : nullptr;
    // The texture always has the picture's size; a texture of another size would read past the frame.
    if (texture && texture->getSize() == sf::Vector2u(unsigned(width), unsigned(height)))
        texture->update(frame->getBuffer());
    m_clip->popFrame();
}

THolder<CSprite> CVideoPlayer::CreateSprite()
{
    THolder<CSprite> sprite = CSprite::Create(m_texture, sf::Color(255, 255, 255, 255), 0);
    if (m_texture)
        sprite->SetScale(float(m_texture->GetWidth()), float(m_texture->GetHeight()));
    sprite->SetName(Utf8ToWString(m_fileName));
    return sprite;
}

THolder<CVideo> CVideo::Create(const std::string& fileName)
{
    THolder<CVideo> video(new CVideo(fileName));
    video->Init();
    return video;
}

CVideo::CVideo(const std::string& fileName)
    : m_fileName(fileName)
{
}

CVideo::~CVideo() = default;

void CVideo::Remove(bool freeTexture)
{
    // The parent may hold the last reference.
    THolder<CVideo> self(GetRefCount() > 0 ? this : nullptr);
    CSprite::Remove(freeTexture);
    if (m_player)
        m_player->Close();
}

void CVideo::Init()
{
    CComponent::Init();
    m_player = CVideoPlayer::Create(m_fileName);
}

void CVideo::Draw(sf::RenderTarget& target)
{
    SetTexture(m_player ? m_player->GetTexture() : THolder<CTextureResource>());
    CSprite::Draw(target);
}

} // namespace Core
