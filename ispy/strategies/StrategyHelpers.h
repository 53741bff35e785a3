#pragma once
// Small helpers that the hint, interactive-item, help and bonus-goal strategies share: their log
// stream, names cut at "_", the board's objects by tag, the effects-space position of a scene object,
// the hint cursors and a few counters of the player's profile. Main thread only.

#include "core3/Delegate.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <functional>
#include <list>
#include <ostream>
#include <string>
#include <vector>

class CISpyGameObject;
struct PlayerProfile;

namespace Core {
class CComponent;
class CSprite;
} // namespace Core

namespace ISpy {

class CISpyBoard;

// A delegate that calls a function object; it equals no other delegate. Delayed steps use it to hold
// what they need (a holder of their strategy) for as long as they wait.
Core::THolder<Core::IDelegate0<void>> MakeCall(std::function<void()> call);

// Where the strategies' diagnostic lines go: standard output, unless a test points it elsewhere
// (null restores standard output).
std::ostream& StrategyLog();
void SetStrategyLog(std::ostream* stream);

// The name cut at every "_" (empty pieces kept); a name without "_" is one piece.
std::vector<std::string> SplitName(const std::string& name);
// Narrow (UTF-8) to wide text; bytes that are no valid UTF-8 become U+FFFD instead of failing.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// p moved by (dx, dy).
inline Core::Vector2 Shifted(const Core::Vector2& p, float dx, float dy) { return Core::Vector2(p.x + dx, p.y + dy); }

// The board's scene objects in scene order (empty before the board has a scene).
std::list<Core::THolder<CISpyGameObject>> SceneObjects(CISpyBoard& board);
// Takes the object out of the board's object list; it stays in the scene.
void RemoveFromObjectList(CISpyBoard& board, const Core::THolder<CISpyGameObject>& object);
// The number of goal cards the shopper cards dealt for the scene (kept in its profile record).
int SavedCardCount(CISpyBoard& board);

// Every object of the board's scene whose additional data holds the tag, in scene order.
std::list<Core::THolder<CISpyGameObject>> ObjectsWithTag(CISpyBoard& board, const std::string& tag);
// Among the objects holding the tag that hit-test the point, the one of greatest depth (the first on
// equal depth); empty when none.
Core::THolder<CISpyGameObject> TopObjectAt(CISpyBoard& board, const Core::Vector2& point, const std::string& tag);

// Whether hidden-object code mirrors x: the profile's mirror-mode option or the board's mirrored run.
bool IsShownMirrored(CISpyBoard& board);
// The window size divided by the 1680 x 1050 design size, per axis (1 where the size is unknown).
Core::Vector2 WindowScale();
// A scene object's position in the board's effects container: C + M(s × (p − C)), C the design
// centre, s the window scale, M the horizontal mirror while the scene is shown mirrored.
Core::Vector2 ToEffectsSpace(CISpyBoard& board, const Core::Vector2& position);

// The points of a named path of the game database; empty for a name it does not hold.
std::vector<Core::Vector2> NamedPathPoints(const std::string& name);

// The first sprite of the object's picture, or empty.
Core::THolder<Core::CSprite> ObjectPicture(CISpyGameObject& object);

// The hint cursor that goes with the player's cursor name ("CustomCursor1" ... "CustomCursorBonus"),
// or empty for any other name.
Core::THolder<Core::CComponent> CreateHintCursor(const std::string& cursorName);

// The scenes ended with a quest active since the quest-reminder tutorial last showed: the game screen
// raises it at the end of each scene while a quest is active (else sets it to 0); the help strategy
// shows the reminder at 7 and resets it when a quest item is clicked.
int& QuestReminderCounter(PlayerProfile& profile);
// The hints used (a cell of the lifetime statistics).
int& HintCounter(PlayerProfile& profile);
// The completed scene count when a hint last pointed at the visit's riddle item: the hint strategy
// writes it, the trophy strategy reads it.
int& RiddleHintScene(PlayerProfile& profile);

} // namespace ISpy
