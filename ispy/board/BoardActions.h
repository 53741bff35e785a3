#pragma once
// Two actions that strategies queue on the board's action workers: one sends a board event later with
// the payload as it was when the action was made; one takes a game object out of the scene's object
// list later (the object stays drawn but can no longer be found).

#include "core3/Action.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyGameObject.h"

namespace ISpy {

class CISpyBoard;

class CActionOnBoardValue : public Core::CActionBase {
public:
    static Core::THolder<Core::CActionBase> Create(CISpyBoard* board, int eventId, const CBoardValueData& payload);

    CActionOnBoardValue(CISpyBoard* board, int eventId, const CBoardValueData& payload);
    // Sends the event and finishes.
    void Start() override;

private:
    CBoardValueData m_payload;
    int m_eventId;
    CISpyBoard* m_board;
};

class CRemoveGameObjectAction : public Core::CActionBase {
public:
    static Core::THolder<Core::CActionBase> Create(CISpyBoard* board, Core::THolder<CISpyGameObject> object);

    CRemoveGameObjectAction(CISpyBoard* board, Core::THolder<CISpyGameObject> object);
    // Removes every entry of the object from the scene's object list, drops the object and finishes.
    void Start() override;

private:
    Core::THolder<CISpyGameObject> m_object;
    CISpyBoard* m_board;
};

} // namespace ISpy
