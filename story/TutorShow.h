#pragma once
// The in-game tutorial overlay: one numbered tutorial at a time, a parchment scroll with the tutorial's
// text and an arrow pointing at the thing explained. Requests wait in a queue; a number is shown at most
// once per player profile (the profile's shown set) and not at all while the profile's tutorials switch
// is off. The overlay is not a screen: it hangs its scroll and arrow on containers of its owner (the
// owner's container, the park map's object layer or the hidden-object scene layer, chosen by number) and
// its owner advances it every frame (UpdateActions, then Update) and asks IsClickBlocked before it handles
// a click.

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/menus/tutorialArrowAnim.h"
#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <array>
#include <list>

namespace Core {
class CContainer;
namespace UI {
    class CControlBase;
}
} // namespace Core
class CParkObject;
class CISpyGameObject;

class CTutorShow : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr int kCount = 123; // tutorial numbers 0 to 122

    using ShownEvent = Core::CEvent1<int>;
    using ScrollRequestEvent = Core::CEvent2<float, Core::Vector2>;

    static Core::THolder<CTutorShow> Create();

    CTutorShow();
    ~CTutorShow() override;

    // Either layer may be empty: the park map's object layer (map tutorials) and the hidden-object scene
    // layer (centred tutorials). Without the layer a number needs, it is shown in the parent container.
    void Init(Core::THolder<Core::CContainer> parent, Core::THolder<Core::UI::CControlBase> owner,
        Core::THolder<Core::CContainer> parkLayer, Core::THolder<Core::CContainer> sceneLayer);

    // A request; false when refused (frozen, already shown, tutorials off, already queued, out of range).
    bool ShowTutorial(int id, float x, float y, bool urgent, float delay);
    // The hidden-object board's form: flags other than 0 make the request urgent.
    bool ShowTutorial(int id, Core::Vector2 position, int flags, float delay)
    {
        return ShowTutorial(id, position.x, position.y, flags != 0, delay);
    }
    // Hides the tutorial on screen when it is id (any one for a negative id); true when it hid.
    bool HideTutorial(int id, bool clickToClose);
    bool HideCurrentTutorial(bool clickToClose) { return HideTutorial(m_current, clickToClose); }

    bool IsClickBlocked(const Core::Vector2& p);
    bool HitsOverlay(const Core::Vector2& p);
    void Update(float dt);
    // Map tutorials: the pointer in map coordinates, (-30000, -30000) when it left the map.
    void UpdatePointer(Core::Vector2 p);
    void FadeOut();
    void FadeIn();
    // Ends all further display for the overlay's lifetime.
    void Disable();
    void CloseAll() { Disable(); }
    void DisableOpenAll() { m_openAllDisabled = true; }
    void SetMirrored(bool mirrored);
    bool IsMirrored() const { return m_mirrored; }
    void SetTutorialPosition(int id, float x, float y);
    void SetPlace(int id, float x, float y) { SetTutorialPosition(id, x, y); }
    Core::Vector2 GetPlace(int id) const;
    // The map point the park map scrolls to before the number is shown, and the scroll's time (above 0:
    // a scroll is pending).
    void SetScrollTarget(int id, Core::Vector2 target);
    void SetScrollDuration(int id, float seconds);
    float GetScrollDuration(int id) const;
    bool IsCurrent(int id) const { return m_current == id; }
    int GetCurrentId() const { return m_current; }
    int GetQueuedCount() const { return static_cast<int>(m_queue.size()); }
    bool IsShown() const { return m_shown; }
    bool IsMapMode() const { return m_mapMode; }
    bool IsCentredMode() const { return m_centredMode; }
    bool IsOverlayMode() const { return m_overlayMode; }
    // While frozen (an urgent request waits, or the owner froze it) nothing new is accepted and Update,
    // UpdatePointer and IsClickBlocked do nothing.
    void SetSuspended(bool frozen) { m_urgentPending = frozen; }
    bool IsSuspended() const { return m_urgentPending; }
    void SetBaseDepth(int depth) { m_baseDepth = depth; }

    static bool WasShown(int id);
    static bool IsTutorialShown(int id) { return WasShown(id); }
    // Records the number in the profile's shown set, except 35, 119 and 120.
    static void MarkShown(int id);

    Core::THolder<Anims::CtutorialScrollAnim> GetScroll() const { return m_scroll; }
    Core::THolder<Anims::CtutorialArrowAnim> GetArrow() const { return m_arrow; }
    ShownEvent& GetShownEvent() { return m_shownEvent; }
    ShownEvent& GetInterruptedEvent() { return m_interruptedEvent; }
    ShownEvent& GetHiddenEvent() { return m_hiddenEvent; }
    ScrollRequestEvent& GetScrollRequestEvent() { return m_scrollRequestEvent; }

private:
    struct Request {
        int id = -1;
        float x = 0.0f;
        float y = 0.0f;
        bool arrow = true;
        int placement = 0;
    };

    void EnqueueTutorial(int id);
    void ShowNext();
    void DisplayTutorial(int id, float x, float y, bool arrow, int placement);
    void DisplayRemembered();
    void TakeDown();
    void MoveOffScreen();
    void SetShown(bool shown);
    void UpdateHover(const Core::Vector2& p);
    bool OnOpenAll(const Core::Vector2& p) const;
    bool OnScroll(const Core::Vector2& p) const;
    void Fade(Core::THolder<Core::CComponent> target, float seconds, float to);
    void QueueWait(float seconds, Core::THolder<Core::CActionBase> then);

    Core::THolder<Core::CContainer> m_parkLayer;
    Core::THolder<Core::CContainer> m_sceneLayer;
    Core::THolder<CISpyGameObject> m_fakeSceneObject;
    Core::THolder<CParkObject> m_fakeMapObject;
    Core::THolder<Core::CContainer> m_parent;
    Core::THolder<Core::UI::CControlBase> m_owner;
    Core::THolder<Anims::CtutorialScrollAnim> m_scroll;
    Core::THolder<Anims::CtutorialArrowAnim> m_arrow;
    bool m_shown = false;
    int m_current = -1;
    std::list<int> m_queue;
    int m_baseDepth = 5050;
    std::array<Core::Vector2, kCount> m_positions {};
    std::array<Core::Vector2, kCount> m_scrollTargets {};
    std::array<float, kCount> m_scrollDurations {};
    ShownEvent m_shownEvent;
    ShownEvent m_interruptedEvent;
    ShownEvent m_hiddenEvent;
    ScrollRequestEvent m_scrollRequestEvent;
    bool m_urgentPending = false;
    bool m_mapMode = false;
    bool m_centredMode = false;
    bool m_overlayMode = false;
    bool m_mirrored = false;
    Core::Vector2 m_mapPointer { -60000.0f, -60000.0f };
    bool m_hover = false;
    float m_scrollWidth = 0.0f;
    float m_scrollHeight = 0.0f;
    Request m_remembered;
    bool m_openAllDisabled = false;
    bool m_fadedOut = false;
    bool m_disabled = false;
};
