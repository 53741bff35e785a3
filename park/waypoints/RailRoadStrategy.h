#pragma once
// The tour train: a train scene that a waypoint player drives over the track (graph 1 of the game
// database) at a speed factor that blends between values, continuing from stretch to stretch along the
// track's "NextPoint" properties, slowing at "SlowPoint" and stopping at the depot "Depo" when sent there.
// It answers the upgrade panel of the "TourTrain" attraction (events 18, 19, 20) and the story dialogue
// that brings the train (events 32, 33 with "StoryDialogue 15").

#include "park/ParkObject.h"
#include "park/RailTrainBase.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "park/waypoints/WaypointsPlayer.h"

#include <string>

class CParkScreen;
class CParkUpgradePanel;

// The train as the waypoint player moves it: a container holding the train scene of the current level
// ("MovingTrain_{level + 1}_right"), mirrored while heading left.
class CMovingRailRoad : public CWpMovingObject {
public:
    // trainNumber 1 to 4 selects the scene; 0 shows nothing.
    explicit CMovingRailRoad(int trainNumber);

    void SetPosition(float x, float y) override;
    void SetDirection(int degrees) override;

    // Levels 0 to 3 choose train 1 to 4; a negative level changes nothing.
    void SetLevel(int level);
    Core::THolder<Core::CContainer> GetContainer() const { return m_container; }
    Core::THolder<Core::CContainer> GetTrain() const { return m_train; }
    int GetTrainNumber() const { return m_trainNumber; }
    // Creates the scene when the number changed, and mirrors it for directions 270 to 359.
    void Refresh();

private:
    Core::THolder<CRailTrainBase> m_train;
    Core::THolder<Core::CContainer> m_container;
    int m_trainNumber = 0;
    int m_direction = 0;
};

class CRailRoadStrategy : public CParkBoardStrategyBase {
public:
    explicit CRailRoadStrategy(Core::THolder<CParkScreen> screen);
    ~CRailRoadStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void Update(const float& dt) override;
    std::string GetName() override { return "RailRoad"; }
    bool Init() override;

    void OnTrainPointReached(Core::THolder<CWaypointsPlayer> player, AD::WaypointData point);
    void OnTrainPathFinished(Core::THolder<CWaypointsPlayer> player);
    void SendTrainToDepot();
    void StartDepotRun();
    void SetTrainAnimationsStopped(bool stopped);
    static std::string MakeTrainObjectName(int level);

    Core::THolder<CParkObject> GetTrainObject() const { return m_trainObject; }
    Core::THolder<CMovingRailRoad> GetTrain() const { return m_train; }
    Core::THolder<CWaypointsPlayer> GetPlayer() const { return m_player; }
    int GetState() const { return m_state; }
    bool IsAtDepot() const { return m_atDepot; }
    float GetSpeedFactor() const { return m_speedFactor; }

private:
    // A speed change to value over seconds, from the previous change's target.
    void ChangeSpeed(float value, float seconds);
    void AddPlayerHandlers();
    Core::THolder<CParkUpgradePanel> GetUpgradePanel() const;

    Core::THolder<CParkObject> m_trainObject;
    Core::THolder<CMovingRailRoad> m_train;
    Core::THolder<CWaypointsPlayer> m_player;
    bool m_respawnAllowed = false;
    Core::THolder<CParkScreen> m_screen;
    int m_state = 0; // 0 running, 1 heading for the depot, 2 waiting to be sent there
    bool m_atDepot = false;
    bool m_panelLockAllowed = true;
    float m_blendElapsed = 0;
    float m_blendDuration = 0;
    float m_blendStart = 1.0f;
    float m_blendTarget = 1.0f;
    float m_speedFactor = 1.0f;
    int m_nextPointDepth = 0;
    // While the finished handler starts the trip round to "Point_1".
    bool m_restartingRound = false;
};
