#pragma once
// Base of the park board's strategies: each owns one concern of the park map (scrolling, map clicks, the
// walking character, the rail road ...). A strategy talks to the others only through board events.
//
// Order of calls: Attach (stores the board, then Init); when Init returns false, OnRejected and the board
// drops the strategy; otherwise GetEvents (asked once, after Init), then OnAllStarted once every strategy
// is in; then OnEvent and Update until the board removes its strategies, which calls OnRejected again.

#include "core3/RefCount.h"

#include <list>
#include <string>

class CParkBoard;
class CParkBoardValueData;

class CParkBoardStrategyBase : public Core::CRefCount {
public:
    CParkBoardStrategyBase() = default;
    ~CParkBoardStrategyBase() override = default;

    // Called once on every strategy that stayed on the board, after all were initialised and subscribed.
    virtual void OnAllStarted() {}
    // The ids this strategy wants (ParkEvents::All for every event); a strategy may fill it in Init.
    virtual std::list<int> GetEvents() { return {}; }
    // data is valid only during the call.
    virtual void OnEvent(int id, CParkBoardValueData* data);
    // Init returned false, or the board removes its strategies (the park screen closes).
    virtual void OnRejected() {}
    virtual void Update(const float& dt);
    // The name the board and other code use to find a strategy ("WalkingCharacter", "RailRoad" ...).
    virtual std::string GetName() { return m_name; }
    // Finds the strategy's map objects and creates its widgets; false keeps it off the board.
    virtual bool Init() { return true; }

    // Stores the owning board, then returns Init().
    bool Attach(CParkBoard* board);
    CParkBoard* GetBoard() const { return m_board; }

protected:
    void SetName(std::string name) { m_name = std::move(name); }

private:
    CParkBoard* m_board = nullptr;
    std::string m_name;
};
