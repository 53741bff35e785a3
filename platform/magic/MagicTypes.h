#pragma once
// Plain types of the particle library's C-style interface: handles, states, result codes and the
// records handed to the drawing side (particle lists, particle quads, atlas changes).

// Emitter handle; 0 is never a valid emitter.
using HM_EMITTER = int;
// Handle of an effect file opened in a manager; 0 means the file could not be opened.
using HM_FILE = int;

enum MAGIC_RESULT_ENUM { MAGIC_ERROR = -1, MAGIC_SUCCESS = 0 };

enum MAGIC_STATE_ENUM { MAGIC_STATE_STOP = 0, MAGIC_STATE_UPDATE = 1 };

struct MAGIC_POSITION {
    float x = 0.0f;
    float y = 0.0f;
};

// One particle list of an emitter: the particles of one layer, drawn from one atlas with one blend mode.
// A list with count 0 ends the iteration.
struct MAGIC_RENDERING {
    int count = 0;
    int texture_id = -1; // index of the atlas in the manager
    bool intense = false; // additive blending
};

struct MAGIC_VERTEX {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f; // 0..1 across the atlas
    float v = 0.0f;
};

// One particle as a quad. Corners go clockwise from the top left of the image: top left, top right,
// bottom right, bottom left. Positions are world pixels; colour is ARGB, alpha in bits 24-31.
struct MAGIC_PARTICLE_VERTEXES {
    MAGIC_VERTEX vertex1;
    MAGIC_VERTEX vertex2;
    MAGIC_VERTEX vertex3;
    MAGIC_VERTEX vertex4;
    unsigned int color = 0;
};

enum MAGIC_CHANGE_ATLAS_ENUM {
    MAGIC_CHANGE_ATLAS_CREATE = 0,
    MAGIC_CHANGE_ATLAS_DELETE = 1,
    MAGIC_CHANGE_ATLAS_LOAD = 2,
    MAGIC_CHANGE_ATLAS_CLEAN = 3
};

// One change of an atlas. For a load, data holds an encoded picture (PNG) of length bytes whose pixels
// belong at (x, y) with the size width × height; file names the picture's file.
struct MAGIC_CHANGE_ATLAS {
    MAGIC_CHANGE_ATLAS_ENUM type = MAGIC_CHANGE_ATLAS_LOAD;
    int index = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const char* file = nullptr;
    const char* data = nullptr;
    unsigned int length = 0;
};
