#pragma once
// The base of every hidden-object strategy: one rule of play that subscribes to board events, reacts
// to them, sends further events and changes the scene and the profile. The board initialises it
// (Attach, which runs Init) and subscribes it to the ids of GetEventIds.

#include "core3/RefCount.h"

#include <list>
#include <string>

namespace ISpy {

class CISpyBoard;
class CBoardValueData;

class CBoardStrategyBase : public Core::CRefCount {
public:
    CBoardStrategyBase();
    // Clears the board pointer.
    ~CBoardStrategyBase() override;

    // The ids this strategy is subscribed to after a successful Init; BE_AnyEvent for every event.
    virtual std::list<int> GetEventIds();
    virtual void OnEvent(int eventId, CBoardValueData& data);
    // Called when Init fails and when the board shuts its strategies down.
    virtual void Shutdown();
    // Once per frame while the board updates its strategies.
    virtual void Update(float dt);
    virtual std::string GetName() = 0;
    // False: the strategy is not subscribed (it is shut down at once, and still updated).
    virtual bool Init();

    // Stores the board, then returns Init.
    bool Attach(CISpyBoard* board);
    CISpyBoard* GetBoard() const { return m_board; }

private:
    CISpyBoard* m_board = nullptr; // not held: the board holds its strategies
};

} // namespace ISpy
