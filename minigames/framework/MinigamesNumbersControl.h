#pragma once
// The ring of level buttons of one minigame button of the puzzle selection: one button per level (15),
// plain or solved, disabled beyond the player's open levels. Expanding flies the buttons out into a
// circle around the minigame button; collapsing folds them back at once. A click on an open level, or
// a press outside both the ring and its minigame button, raises the level-chosen event; the listener
// reads the chosen level (-1: none) and the minigame type.

#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/UI/Button.h"
#include "core3/UI/ControlBase.h"
#include "sfgfx/Mouse.h"

#include <string>
#include <vector>

class CMinigamesNumbersControl : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    using LevelChosenEvent = Core::CEvent1<Core::THolder<Core::UI::CControlBase>>;

    static constexpr int kLevelCount = 15;
    static constexpr float kRadius = 112.0f;
    static constexpr float kFlightTime = 0.2f;
    static constexpr int kDepth = 4000;

    static Core::THolder<CMinigamesNumbersControl> Create();

    CMinigamesNumbersControl();
    ~CMinigamesNumbersControl() override;

    // Stores the type and builds the level buttons from the current profile.
    void Fill(int minigameType);
    void Expand();
    void Collapse();
    void RaiseLevelChosenIfOwned();

    void OnUpdate(const float& dt) override;
    // Lets go of the owner, which holds this ring as its child.
    void OnClosed() override;
    void OnMouseDownOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    virtual void OnLevelButtonClicked(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    virtual void RaiseLevelChosen();

    LevelChosenEvent& GetLevelChosenEvent() { return m_levelChosen; }
    void SetOwner(Core::THolder<Core::UI::CControlBase> owner) { m_owner = owner; }
    Core::THolder<Core::UI::CControlBase> GetOwner() const { return m_owner; }
    int GetChosenLevel() const { return m_chosenLevel; }
    int GetMinigameType() const { return m_minigameType; }
    const std::vector<Core::THolder<Core::UI::CButton>>& GetLevelButtons() const { return m_buttons; }

    // "{0}_{1}": the minigame entry's name of the type and the level index.
    static std::wstring MakeLevelKey(int minigameType, int level);
    // A button of the puzzle menu's folder by class name (less "C"); empty when not registered.
    static Core::THolder<Core::UI::CButton> CreateMenuButton(const std::string& name);

private:
    LevelChosenEvent m_levelChosen;
    Core::THolder<Core::UI::CControlBase> m_owner;
    int m_chosenLevel = -1;
    int m_minigameType = -1;
    std::vector<Core::THolder<Core::UI::CButton>> m_buttons;
};
