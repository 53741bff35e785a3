#pragma once
// The in-scene tutorial show: the overlay that displays one numbered tutorial at a time and keeps a
// queue of requested ones; a tutorial the player has seen (the profile's list of shown tutorials) is not
// shown again.
//
// Minimal stand-in, to be completed with the story's tutorials: it keeps the current id, the queue, the
// suspension and the places, records shown ids in the profile and raises the shown event, but draws no
// overlay, highlight or text; its scroll is the generated scroll, not placed anywhere. A click counts as
// one on the overlay whenever a tutorial is displayed.

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <deque>
#include <map>

namespace Core {
class CContainer;
namespace UI {
    class CScreenBase;
}
} // namespace Core

class CTutorShow : public Core::CRefCount, public Core::CActionWorker {
public:
    using ShownEvent = Core::CEvent1<int>;

    static Core::THolder<CTutorShow> Create();

    CTutorShow();
    ~CTutorShow() override;

    void Init(Core::THolder<Core::CContainer> container, Core::THolder<Core::UI::CScreenBase> screen,
        Core::THolder<Core::CContainer> layer, Core::THolder<Core::CContainer> scene);

    // Shows the tutorial now (nothing displayed, no delay) or queues it; false when the profile has seen
    // it or the show is suspended.
    bool ShowTutorial(int id, Core::Vector2 position, int flags, float delay);
    // Hides the displayed tutorial when it has that id, then shows the next queued one; true when hidden.
    bool HideTutorial(int id, int result);
    bool HideCurrentTutorial(int result);
    bool IsTutorialShown(int id) const;
    // Records the id in the profile's list, except 35, 119 and 120.
    void MarkShown(int id);
    void CloseAll();
    void SetPlace(int index, float x, float y);
    Core::Vector2 GetPlace(int index) const;
    ShownEvent& GetShownEvent() { return m_shown; }
    bool IsClickBlocked(const Core::Vector2& point) const;
    void Update(float dt);

    int GetCurrentId() const { return m_current; }
    int GetQueuedCount() const { return static_cast<int>(m_queue.size()); }
    bool IsSuspended() const { return m_suspended; }
    void SetSuspended(bool suspended) { m_suspended = suspended; }
    bool IsMirrored() const { return m_mirrored; }
    void SetMirrored(bool mirrored) { m_mirrored = mirrored; }
    Core::THolder<Anims::CtutorialScrollAnim> GetScroll() const { return m_scroll; }

private:
    struct Request {
        int id;
        Core::Vector2 position;
        int flags;
        float delay;
    };

    void Display(const Request& request);
    void ShowNext();

    ShownEvent m_shown;
    std::deque<Request> m_queue;
    std::map<int, Core::Vector2> m_places;
    Core::THolder<Anims::CtutorialScrollAnim> m_scroll;
    int m_current = -1;
    float m_delay = 0.0f;
    bool m_suspended = false;
    bool m_mirrored = false;
};
