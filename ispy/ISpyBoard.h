#pragma once
// Minimal stand-in of the hidden-object board, to be completed with the hidden-object game. It holds the
// scene's view (the scene's pictures, put there by the hidden-object screen) and walks through a fixed
// number of strategy steps, one per InitNextStrategy, as the real board initialises its strategies. It
// plays nothing.

#include "core3/Container.h"
#include "core3/RefCount.h"

#include <string>

namespace ISpy {

class CISpyBoard : public Core::CRefCount {
public:
    // How many strategies the stand-in initialises.
    static constexpr int kStrategyCount = 5;

    CISpyBoard(std::wstring sceneName, Core::THolder<Core::CContainer> view);
    ~CISpyBoard() override;

    // Initialises the next strategy; true once the last one is done (and for every later call).
    bool InitNextStrategy();
    // Marks the board as running; the stand-in has nothing to run.
    void Start() { m_started = true; }

    const std::wstring& GetSceneName() const { return m_sceneName; }
    Core::THolder<Core::CContainer> GetView() const { return m_view; }
    int GetInitialisedStrategies() const { return m_initialised; }
    bool IsStarted() const { return m_started; }

private:
    std::wstring m_sceneName;
    Core::THolder<Core::CContainer> m_view;
    int m_initialised = 0;
    bool m_started = false;
};

} // namespace ISpy
