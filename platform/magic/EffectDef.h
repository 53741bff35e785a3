#pragma once
// The loaded, read-only description of an effect's emitters, shared by every copy of an emitter.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Magic {

// A value over a particle's life: keys (t from 0 to 1, value), t ascending; linear between keys,
// constant before the first and after the last.
struct Curve {
    std::vector<std::pair<float, float>> keys;

    float At(float t) const;
};

// Colours over a particle's life as 0xRRGGBB keys, each channel interpolated linearly.
struct ColorCurve {
    std::vector<std::pair<float, std::uint32_t>> keys;

    std::uint32_t At(float t) const;
};

// One kind of particle of an emitter.
struct LayerDef {
    std::string imagePath; // as resolved against the effect file's folder
    int image = -1; // the manager's image index
    bool intense = false;
    float rate = 0.0f; // particles per second while emitting
    int burst = 0; // particles at the start of each emission cycle
    int maxParticles = 500;
    float lifeMin = 1000.0f; // milliseconds
    float lifeMax = 1000.0f;
    float speedMin = 0.0f; // pixels per second
    float speedMax = 0.0f;
    float angle = 0.0f; // degrees; 0 points right, 90 down
    float spread = 0.0f; // degrees either side of the angle
    float gravityX = 0.0f; // pixels per second squared
    float gravityY = 0.0f;
    Curve size; // pixels across the particle's width; empty: the image's width
    Curve alpha; // 0..1; empty: 1
    ColorCurve color; // empty: white
};

struct EmitterDef {
    std::string name;
    float duration = 1000.0f; // milliseconds of one emission cycle
    bool loop = true;
    float areaWidth = 0.0f; // particles start anywhere in this rectangle around the emitter's position
    float areaHeight = 0.0f;
    std::vector<LayerDef> layers;
};

}
