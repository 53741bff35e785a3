/*
 * Implements the shared helpers as free functions, most of which read the board or profile passed
 * to them. Object queries build on one another: SceneObjects copies the scene's list,
 * ObjectsWithTag filters that copy and TopObjectAt hit-tests what is left. WindowScale and
 * IsShownMirrored feed ToEffectsSpace in the same way. The log pointer is the only state kept
 * between calls.
 */
#include "ispy/strategies/StrategyHelpers.h"

#include "anims/menus/CustomCursorHint1.h"
#include "anims/menus/CustomCursorHint2.h"
#include "anims/menus/CustomCursorHint3.h"
#include "anims/menus/CustomCursorHint4.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileRecords.h"
#include "app/profiles/StatisticsCells.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Device.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/StringUtils.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/board/ISpyServices.h"
#include "sfgfx/RenderWindow.h"

#include <iostream>
#include <utf8.h>

namespace ISpy {

namespace {

    // Not owned: a stream set here has to outlive its use or be replaced with null first.
    std::ostream* g_log = nullptr;

    constexpr float kDesignWidth = 1680.0f;
    constexpr float kDesignHeight = 1050.0f;
    // Half the design size on each axis: 1680 / 2 and 1050 / 2.
    const Core::Vector2 kCentre(840.0f, 525.0f);

    // Adapts a function object to the delegate interface. Whatever the function captured lives as
    // long as the delegate does.
    class CFunctionDelegate : public Core::IDelegate0<void> {
    public:
        explicit CFunctionDelegate(std::function<void()> call)
            : m_call(std::move(call))
        {
        }
        void Invoke() override
        {
            // Calling an empty std::function would throw, so an empty one is ignored.
            if (m_call)
                m_call();
        }
        // Compares identity, so two delegates made from the same function still differ. To remove
        // one later, the caller must keep the holder MakeCall returned.
        bool IsEqual(Core::THolder<Core::IDelegate0<void>> other) override { return other.Get() == this; }
        void* GetObject() const override { return nullptr; }
        const void* GetMethod() const override { return nullptr; }
        int GetMethodSize() const override { return 0; }

    private:
        std::function<void()> m_call;
    };

} // namespace

Core::THolder<Core::IDelegate0<void>> MakeCall(std::function<void()> call)
{
    return Core::THolder<Core::IDelegate0<void>>(new CFunctionDelegate(std::move(call)));
}

std::ostream& StrategyLog() { return g_log ? *g_log : std::cout; }

void SetStrategyLog(std::ostream* stream) { g_log = stream; }

std::vector<std::string> SplitName(const std::string& name) { return SplitString(name, "_", -1); }

// The repair comes first so that the conversion only ever sees valid UTF-8.
std::wstring WideFromUtf8(const std::string& text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return Utf8ToWString(valid);
}

std::string Utf8FromWide(const std::wstring& text)
{
    std::string out;
    for (const wchar_t c : text) {
        // Each element is taken as a whole code point. Surrogate values and values outside the
        // Unicode range are replaced, because utf8::append throws on them.
        const bool valid = c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        utf8::append(valid ? static_cast<char32_t>(c) : char32_t(0xFFFD), std::back_inserter(out));
    }
    return out;
}

// Returns a copy, so callers may remove objects from the scene while looping over it.
std::list<Core::THolder<CISpyGameObject>> SceneObjects(CISpyBoard& board)
{
    const Core::THolder<CISpyScene> scene = board.GetScene();
    return scene ? scene->GetObjects() : std::list<Core::THolder<CISpyGameObject>>();
}

void RemoveFromObjectList(CISpyBoard& board, const Core::THolder<CISpyGameObject>& object)
{
    // Works on the scene's list itself, as removing from the copy SceneObjects returns would
    // change nothing.
    if (const Core::THolder<CISpyScene> scene = board.GetScene())
        scene->GetObjects().remove(object);
}

// Reads the records written by CShopperCardsStrategy::RecordChosenCards, so it reflects the
// current deal only once that has run.
int SavedCardCount(CISpyBoard& board) { return static_cast<int>(board.GetSceneProgress().SavedCards().size()); }

std::list<Core::THolder<CISpyGameObject>> ObjectsWithTag(CISpyBoard& board, const std::string& tag)
{
    std::list<Core::THolder<CISpyGameObject>> found;
    for (const Core::THolder<CISpyGameObject>& object : SceneObjects(board)) {
        if (object && object->HasAttribute(tag))
            found.push_back(object);
    }
    return found;
}

Core::THolder<CISpyGameObject> TopObjectAt(CISpyBoard& board, const Core::Vector2& point, const std::string& tag)
{
    Core::THolder<CISpyGameObject> top;
    for (const Core::THolder<CISpyGameObject>& object : ObjectsWithTag(board, tag)) {
        if (!object->HitTest(point))
            continue;
        // The strict comparison keeps the earlier object on a tie: depths 2, 5, 5 give the first
        // of the two fives.
        if (!top || object->GetDepth() > top->GetDepth())
            top = object;
    }
    return top;
}

bool IsShownMirrored(CISpyBoard& board) { return IsMirrorOptionOn() || board.IsMirrored(); }

Core::Vector2 WindowScale()
{
    const sf::RenderWindow* window = Core::CDevice::Instance().GetWindow();
    if (!window)
        return Core::Vector2(1.0f, 1.0f);
    const sf::Vector2u size = window->getSize();
    return Core::Vector2(static_cast<float>(size.x) / kDesignWidth, static_cast<float>(size.y) / kDesignHeight);
}

// Offsets are scaled about the centre, not the corner, so the centre itself never moves. In an 840
// x 525 window the scale is 0.5, and (1040, 625) becomes offsets 100 and 50, hence (940, 575).
// Mirrored, only x flips, giving (740, 575).
Core::Vector2 ToEffectsSpace(CISpyBoard& board, const Core::Vector2& position)
{
    const Core::Vector2 s = WindowScale();
    float dx = s.x * (position.x - kCentre.x);
    const float dy = s.y * (position.y - kCentre.y);
    if (IsShownMirrored(board))
        dx = -dx;
    return Core::Vector2(kCentre.x + dx, kCentre.y + dy);
}

// The points are copied, so a caller may change them without altering the database.
std::vector<Core::Vector2> NamedPathPoints(const std::string& name)
{
    const auto found = g_gameDatabase.motionPaths.find(name);
    return found == g_gameDatabase.motionPaths.end() ? std::vector<Core::Vector2>() : found->second.points;
}

Core::THolder<Core::CSprite> ObjectPicture(CISpyGameObject& object)
{
    const Core::THolder<Core::CContainer> visual = object.GetObjectChild();
    if (!visual)
        return Core::THolder<Core::CSprite>();
    for (const Core::THolder<Core::CComponent>& child : visual->GetChildren()) {
        // The conversion leaves the holder empty for a child that is not a sprite, and the search
        // moves on to the next one.
        if (Core::THolder<Core::CSprite> sprite = child)
            return sprite;
    }
    return Core::THolder<Core::CSprite>();
}

Core::THolder<Core::CComponent> CreateHintCursor(const std::string& cursorName)
{
    if (cursorName == "CustomCursor1")
        return Anims::CCustomCursorHint1::New();
    if (cursorName == "CustomCursor2")
        return Anims::CCustomCursorHint2::New();
    if (cursorName == "CustomCursor3")
        return Anims::CCustomCursorHint3::New();
    if (cursorName == "CustomCursorBonus")
        return Anims::CCustomCursorHint4::New();
    return Core::THolder<Core::CComponent>();
}

// These three return references into the profile, so assigning to the result changes the player's
// record directly; the profile must outlive the reference.
int& QuestReminderCounter(PlayerProfile& profile) { return profile.value75; }
int& HintCounter(PlayerProfile& profile) { return profile.statistics.values[StatCell::HintsUsed]; }
int& RiddleHintScene(PlayerProfile& profile) { return profile.value52; }

} // namespace ISpy
