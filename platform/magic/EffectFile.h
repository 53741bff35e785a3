#pragma once
// Reading of effect files (".ptc"): a small XML format described in README.md beside this file.

#include "platform/magic/EffectDef.h"

#include <string>
#include <vector>

namespace Magic {

// Largest effect file read, in bytes.
constexpr std::size_t kMaxEffectFileBytes = 1u << 20;
constexpr std::size_t kMaxEmittersPerFile = 64;
constexpr std::size_t kMaxLayersPerEmitter = 8;
constexpr std::size_t kMaxCurveKeys = 32;
constexpr int kMaxParticlesPerLayer = 4096;
// Deepest element nesting read; effect files need four levels.
constexpr int kMaxEffectNesting = 64;

// Reads every emitter of the file into emitters (replacing its contents). False, with emitters empty,
// when the file is missing, too large, not well-formed XML, nested deeper than kMaxEffectNesting, or
// holds a value of the wrong type or out of range. Image paths come back resolved against the file's
// folder; their files are not read here.
bool ReadEffectFile(const std::string& path, std::vector<EmitterDef>& emitters);

// Reads an effect from XML text; imageFolder is put before every image name.
bool ParseEffect(const std::string& text, const std::string& imageFolder, std::vector<EmitterDef>& emitters);

}
