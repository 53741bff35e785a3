#pragma once
// The particle library's C-style functions on emitters by handle. Every function answers MAGIC_ERROR
// (or false, or null) for an unknown handle and changes nothing then.

#include "platform/magic/MagicTypes.h"

// Position mode 1: live particles move along with the emitter; 0: they stay where they were emitted.
bool Magic_GetEmitterPositionMode(HM_EMITTER emitter);
int Magic_SetEmitterPositionMode(HM_EMITTER emitter, bool mode);
// Loop mode 1 repeats the effect's emission cycle for ever; 0 plays it once. Other values: MAGIC_ERROR.
int Magic_SetLoopMode(HM_EMITTER emitter, int mode);
// In random mode every start of the effect differs; otherwise each start repeats the same particles.
int Magic_SetRandomMode(HM_EMITTER emitter, bool mode);
int Magic_SetEmitterPosition(HM_EMITTER emitter, const MAGIC_POSITION* position);
// The emitter's own scale: its particles' sizes and their distances from the emitter's position are
// drawn that many times larger. Not above 0: MAGIC_ERROR.
int Magic_SetScale(HM_EMITTER emitter, double scale);
double Magic_GetScale(HM_EMITTER emitter);
// True while the emitter plays and so has something to draw.
bool Magic_InInterval(HM_EMITTER emitter);

// Particle lists for drawing: the first list of the emitter, then the following ones until a list with
// count 0. Each list's particles come from Magic_GetNextParticleVertexes, which returns null after the
// last; the quad stays valid until the next call of one of these three functions.
int Magic_CreateFirstRenderedParticlesList(HM_EMITTER emitter, MAGIC_RENDERING* rendering);
int Magic_CreateNextRenderedParticlesList(MAGIC_RENDERING* rendering);
const MAGIC_PARTICLE_VERTEXES* Magic_GetNextParticleVertexes();

// Makes a width × height picture the emitter's emission area: particles start on its non-black pixels,
// the picture centred on the emitter's position. index -1 names the emitter itself (the only index
// accepted); bytesPerPixel is 1, 3 or 4; each side at most 2048. The bytes are copied.
int Magic_ChangeImage(
    HM_EMITTER emitter, int index, int width, int height, const unsigned char* data, int bytesPerPixel);
