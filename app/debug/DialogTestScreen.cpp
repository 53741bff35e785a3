/*
 * Plays a dialogue chosen by a typed id, and can show a pair of character videos. Attaching fills
 * the text box and registers a key handler; each Return then drops the current panel, makes a new
 * one and attaches it only if the id is known. m_listening records whether the handler is
 * registered, so that attaching, closing and destruction can come in any order without adding or
 * removing it twice. ShowVideos works apart from the dialogue and replaces both videos on each
 * call.
 */
#include "app/debug/DialogTestScreen.h"

#include "anims/story/DialogTestTextbox.h"
#include "anims/story/MapDialog.h"
#include "core3/Delegate.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/Video.h"
#include "platform/theora/TheoraVideoClip.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogData.h"

#include <exception>
#include <vector>

namespace {

using KeyDelegate = Core::CMethodDelegate1<CDialogTestScreen, void, sf::Keyboard::Key>;

constexpr float kDesignCentreX = 840.0f;
constexpr float kDesignCentreY = 525.0f;
constexpr int kMaxIdLength = 25;
constexpr int kDialogueDepth = 100;
constexpr float kVideoSpeed = 1.2f;
constexpr float kActionVideoOpacity = 0.5f;
const char* const kFirstDialogue = "StoryDialogue 3";
const char* const kLoopClip = "run/stop";

// The walking character's clip file for the camera: "cam{camera}/{name}/{name}.ogg", or for a
// "folder/clip" name "cam{camera}/{folder}/{clip}/{clip}.ogg" (further parts are ignored).
std::string ClipFile(const std::string& name, int camera)
{
    // For example, "run/stop" with camera 2 gives "Images/Videos/Theodore/cam2/run/stop/stop.ogg".
    const std::vector<std::string> parts = SplitString(name, "/", -1);
    const std::string folder = "Images/Videos/Theodore/cam" + std::to_string(camera) + "/";
    if (parts.size() == 1)
        return folder + name + "/" + name + ".ogg";
    const std::string clip = parts.size() > 1 ? parts[1] : std::string();
    return folder + parts[0] + "/" + clip + "/" + clip + ".ogg";
}

} // namespace

Core::THolder<CDialogTestScreen> CDialogTestScreen::Create()
{
    return Core::THolder<CDialogTestScreen>(new CDialogTestScreen());
}

CDialogTestScreen::CDialogTestScreen() = default;

// Covers a screen destroyed without being closed, whose handler would otherwise still point at it.
CDialogTestScreen::~CDialogTestScreen() { StopListening(); }

void CDialogTestScreen::OnAttached()
{
    Anims::CDialogTestScreen::OnAttached();
    SetPosition(kDesignCentreX, kDesignCentreY);
    if (const Core::THolder<Anims::CDialogTestTextbox> box = GetDialogTestTextbox()) {
        box->SetMaxLength(kMaxIdLength);
        box->SetText(Utf8ToWString(kFirstDialogue));
    }
    // A second attach without a close in between must not register the handler again.
    if (!m_listening) {
        Core::CInputManager::Instance().GetKeyDownDelegates().Add(KeyDelegate::Create(this, &CDialogTestScreen::OnKeyPressed));
        m_listening = true;
    }
}

void CDialogTestScreen::OnClosed()
{
    // The key handler is bound to this screen: it goes with it.
    StopListening();
    Anims::CDialogTestScreen::OnClosed();
    // The panel leaves the screen, but m_dialogue keeps its reference, so GetDialogue still
    // returns it.
    if (m_dialogue)
        m_dialogue->Remove(false);
}

void CDialogTestScreen::StopListening()
{
    if (!m_listening)
        return;
    // Remove receives a newly made delegate, not the one that was added; the match rests on the
    // same object and method.
    Core::CInputManager::Instance().GetKeyDownDelegates().Remove(KeyDelegate::Create(this, &CDialogTestScreen::OnKeyPressed));
    m_listening = false;
}

void CDialogTestScreen::OnKeyPressed(sf::Keyboard::Key key)
{
    if (key != sf::Keyboard::Return)
        return;
    // The old panel goes before the id is checked, so Return with an unknown or empty id also ends
    // the dialogue on show.
    if (m_dialogue)
        m_dialogue->Remove(false);
    m_dialogue = Core::THolder<CDialogContainer>(Anims::CMapDialog::New());
    std::string id;
    if (const Core::THolder<Anims::CDialogTestTextbox> box = GetDialogTestTextbox()) {
        try {
            // Text that cannot be converted counts as an empty id. The upper-casing lets
            // "storydialogue 3" and "StoryDialogue 3" find the same dialogue.
            id = ToUpperString(Core::WideToUtf8(box->GetText()));
        } catch (const std::exception&) {
            id.clear();
        }
    }
    // An id the dialogue file lacks leaves the new panel unattached: nothing shows.
    if (id.empty() || !FindDialog(id))
        return;
    m_dialogue->StartDialog(id);
    m_dialogue->SetDepth(kDialogueDepth);
    // The same panel is registered twice, as a component and as a control of this screen.
    AddChild(Core::THolder<Core::CComponent>(m_dialogue));
    AddChildControl(Core::THolder<Core::UI::CControlBase>(m_dialogue));
}

// The video is returned without a parent; ShowVideos adds it to the screen.
Core::THolder<Core::CComponent> CDialogTestScreen::MakeVideo(const std::string& name, int camera)
{
    const Core::THolder<Core::CVideo> video = Core::CVideo::Create(ClipFile(name, camera));
    const Core::THolder<Core::CVideoPlayer> player = video->GetPlayer();
    player->SetFrameLayout(Core::CVideoPlayer::LayoutMaskBelow);
    video->SetScale(100, 100);
    // The player may have no clip, in which case there is no speed to set.
    if (TheoraVideoClip* clip = player->GetClip())
        clip->setPlaybackSpeed(kVideoSpeed);
    player->ShowFirstFrame();
    // Only the loop runs.
    if (name != kLoopClip)
        player->Pause();
    video->SetPosition(0.0f, -100.0f);
    return Core::THolder<Core::CComponent>(video);
}

void CDialogTestScreen::ShowVideos(int camera)
{
    // The old video is removed first, because reassigning the member alone would not take it out
    // of the screen's children.
    if (m_loopVideo)
        m_loopVideo->Remove(true);
    m_loopVideo = MakeVideo(kLoopClip, camera);
    AddChild(m_loopVideo);
    if (m_actionVideo)
        m_actionVideo->Remove(true);
    // Added after the loop so that it lies on top, with the loop showing through.
    m_actionVideo = MakeVideo(m_actionName, camera);
    m_actionVideo->SetOpacity(kActionVideoOpacity);
    AddChild(m_actionVideo);
}
