/*
 * Looks up one ripple mesh by name and translates its frames, field by field and in stored order,
 * from the database's record type into the type the deform grid plays.
 */
#include "app/gamedata/DeformAnimations.h"

#include "app/GameDatabase.h"

std::vector<Core::CDeformFrame> FindDeformAnimation(const GameDatabase& database, const std::string& name)
{
    std::vector<Core::CDeformFrame> frames;
    const auto found = database.rippleMeshes.find(name);
    if (found == database.rippleMeshes.end())
        return frames;
    for (const AD::RippleMeshFrameData& stored : found->second.frames) {
        Core::CDeformFrame frame;
        frame.time = stored.time;
        frame.columns = stored.columns;
        frame.rows = stored.rows;
        frame.grid = stored.grid;
        frames.push_back(std::move(frame));
    }
    return frames;
}
