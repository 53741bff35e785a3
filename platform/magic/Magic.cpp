/*
 * Looks each handle up through MP_Emitter::Find and passes the request on to the emitter, turning
 * a missing emitter or a refused argument into an error result. Drawing works through one cursor
 * shared by the whole process: the first-list call points it at an emitter, NextList fills it with
 * the quads of one layer, and the vertex call hands those out one by one. Starting a list for
 * another emitter therefore ends the walk in progress.
 */
#include "platform/magic/Magic.h"

#include "platform/magic/MP_Emitter.h"

#include <vector>

namespace {

// The particle list being handed out. Main thread only.
struct RenderCursor {
    // Kept as a handle and looked up again for each list, so no emitter pointer is held between
    // calls.
    HM_EMITTER emitter = 0;
    // The next layer to try, not the one whose quads are held.
    std::size_t layer = 0;
    std::vector<MAGIC_PARTICLE_VERTEXES> quads;
    std::size_t next = 0;
};

RenderCursor& Cursor()
{
    static RenderCursor cursor;
    return cursor;
}

// Fills rendering with the first layer from the cursor's layer on that has something to draw.
int NextList(MAGIC_RENDERING* rendering)
{
    if (!rendering)
        return MAGIC_ERROR;
    *rendering = MAGIC_RENDERING {};
    RenderCursor& cursor = Cursor();
    // Emptied before the lookup, so an unknown handle leaves no quads of the previous list to be
    // handed out.
    cursor.quads.clear();
    cursor.next = 0;
    const MP_Emitter* emitter = MP_Emitter::Find(cursor.emitter);
    if (!emitter)
        return MAGIC_ERROR;
    while (cursor.layer < emitter->GetLayerCount()) {
        // Moves on before building. If layer 0 has nothing to draw and layer 1 has, this call
        // returns layer 1 and leaves the cursor at 2.
        const std::size_t layer = cursor.layer++;
        if (emitter->BuildQuads(layer, *rendering, cursor.quads))
            return MAGIC_SUCCESS;
    }
    cursor.quads.clear();
    *rendering = MAGIC_RENDERING {};
    return MAGIC_SUCCESS;
}

}

bool Magic_GetEmitterPositionMode(HM_EMITTER emitter)
{
    const MP_Emitter* e = MP_Emitter::Find(emitter);
    return e && e->GetPositionMode();
}

int Magic_SetEmitterPositionMode(HM_EMITTER emitter, bool mode)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    if (!e)
        return MAGIC_ERROR;
    e->SetPositionMode(mode);
    return MAGIC_SUCCESS;
}

int Magic_SetLoopMode(HM_EMITTER emitter, int mode)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    if (!e || (mode != 0 && mode != 1))
        return MAGIC_ERROR;
    e->SetLoop(mode == 1);
    return MAGIC_SUCCESS;
}

int Magic_SetRandomMode(HM_EMITTER emitter, bool mode)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    if (!e)
        return MAGIC_ERROR;
    e->SetRandomMode(mode);
    return MAGIC_SUCCESS;
}

int Magic_SetEmitterPosition(HM_EMITTER emitter, const MAGIC_POSITION* position)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    if (!e || !position)
        return MAGIC_ERROR;
    e->SetPosition(position->x, position->y);
    return MAGIC_SUCCESS;
}

int Magic_SetScale(HM_EMITTER emitter, double scale)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    // Written as a negated comparison so that NaN is refused too.
    if (!e || !(scale > 0.0))
        return MAGIC_ERROR;
    e->SetScale(static_cast<float>(scale));
    return MAGIC_SUCCESS;
}

double Magic_GetScale(HM_EMITTER emitter)
{
    const MP_Emitter* e = MP_Emitter::Find(emitter);
    return e ? e->GetScale() : 1.0;
}

bool Magic_InInterval(HM_EMITTER emitter)
{
    const MP_Emitter* e = MP_Emitter::Find(emitter);
    return e && e->InInterval();
}

int Magic_CreateFirstRenderedParticlesList(HM_EMITTER emitter, MAGIC_RENDERING* rendering)
{
    RenderCursor& cursor = Cursor();
    cursor.emitter = emitter;
    cursor.layer = 0;
    return NextList(rendering);
}

int Magic_CreateNextRenderedParticlesList(MAGIC_RENDERING* rendering) { return NextList(rendering); }

const MAGIC_PARTICLE_VERTEXES* Magic_GetNextParticleVertexes()
{
    RenderCursor& cursor = Cursor();
    if (cursor.next >= cursor.quads.size())
        return nullptr;
    // Points into the cursor's vector, which the next list clears and refills.
    return &cursor.quads[cursor.next++];
}

int Magic_ChangeImage(
    HM_EMITTER emitter, int index, int width, int height, const unsigned char* data, int bytesPerPixel)
{
    MP_Emitter* e = MP_Emitter::Find(emitter);
    // The index is tested before SetEmissionImage runs, so a wrong one leaves the emission area
    // unchanged.
    if (!e || index != -1 || !e->SetEmissionImage(width, height, data, bytesPerPixel))
        return MAGIC_ERROR;
    return MAGIC_SUCCESS;
}
