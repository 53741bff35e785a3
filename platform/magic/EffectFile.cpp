/*
 * Turns an effect's XML text into checked EmitterDef values. ReadEffectFile loads the bytes and
 * works out the image folder, and ParseEffect walks the tree through ReadEmitter and ReadLayer
 * down to the attribute readers. Every reader returns false on bad input, and one false anywhere
 * rejects the whole effect. Optional attributes and elements that are absent count as success and
 * leave the struct's default, so required ones are checked separately.
 */
#include "platform/magic/EffectFile.h"

#include "platform/ticpp/NestingCheck.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <tinyxml.h>

namespace Magic {

namespace {

    // A missing attribute keeps out's default; a present one must be a finite number in [lo, hi] and
    // nothing else ("12px" is refused).
    bool ReadFloat(const TiXmlElement* e, const char* name, float& out, float lo, float hi)
    {
        const char* text = e->Attribute(name);
        if (!text)
            return true;
        const char* end = text + std::strlen(text);
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(text, end, value);
        // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. It
        // does parse "nan" and "inf", which is why isfinite is needed: NaN would pass both range
        // comparisons.
        if (ec != std::errc() || ptr != end || ptr == text || !std::isfinite(value) || value < lo
            || value > hi)
            return false;
        // Assigned only after all checks, so a refused value leaves the default in place.
        out = value;
        return true;
    }

    bool ReadInt(const TiXmlElement* e, const char* name, int& out, int lo, int hi)
    {
        const char* text = e->Attribute(name);
        if (!text)
            return true;
        const char* end = text + std::strlen(text);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text, end, value);
        // "1.5" is refused here: parsing stops at the point, so ptr is not at the end.
        if (ec != std::errc() || ptr != end || ptr == text || value < lo || value > hi)
            return false;
        out = value;
        return true;
    }

    // Only these four spellings count; "True", "yes" or an empty value is an error, not false.
    bool ReadBool(const TiXmlElement* e, const char* name, bool& out)
    {
        const char* text = e->Attribute(name);
        if (!text)
            return true;
        const std::string value = text;
        if (value == "1" || value == "true")
            out = true;
        else if (value == "0" || value == "false")
            out = false;
        else
            return false;
        return true;
    }

    bool ReadColor(const char* text, std::uint32_t& out)
    {
        if (!text || std::strlen(text) != 6)
            return false;
        // Six hexadecimal digits without a prefix: "FF8000" gives 0xFF8000, while "0x12ab" stops
        // at the x and is refused. The length test above makes text + 6 the true end.
        const auto [ptr, ec] = std::from_chars(text, text + 6, out, 16);
        return ec == std::errc() && ptr == text + 6;
    }

    // An image name is a relative path of plain segments: no root, no "..", no backslashes.
    bool IsSafeImageName(const std::string& name)
    {
        // The colon is refused as well, which rules out drive prefixes such as "C:".
        if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos
            || name.find(':') != std::string::npos)
            return false;
        std::size_t start = 0;
        // The <= lets a trailing slash yield one last, empty segment: for "a/" start becomes 2,
        // equal to the size, and the name is refused. After a normal last segment start is size +
        // 1 and the loop ends.
        while (start <= name.size()) {
            std::size_t slash = name.find('/', start);
            if (slash == std::string::npos)
                slash = name.size();
            const std::string segment = name.substr(start, slash - start);
            if (segment.empty() || segment == "." || segment == "..")
                return false;
            start = slash + 1;
        }
        return true;
    }

    // Reads the keys of a curve element; times must be in [0, 1] and not decreasing.
    template <typename Keys, typename ReadValue>
    bool ReadKeys(const TiXmlElement* curve, Keys& keys, ReadValue readValue)
    {
        // No element leaves the keys empty, and the curve's At then returns its fallback.
        if (!curve)
            return true;
        for (const TiXmlElement* key = curve->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            if (keys.size() >= kMaxCurveKeys)
                return false;
            // ReadFloat also succeeds when the attribute is missing, so -1, outside the allowed
            // range, reveals a key without a time.
            float t = -1.0f;
            if (!ReadFloat(key, "t", t, 0.0f, 1.0f) || t < 0.0f)
                return false;
            // Equal times pass, which allows a sudden step in a curve. Sample relies on this
            // order.
            if (!keys.empty() && t < keys.back().first)
                return false;
            typename Keys::value_type::second_type value {};
            if (!readValue(key, value))
                return false;
            keys.emplace_back(t, value);
        }
        return true;
    }

    bool ReadRange(
        const TiXmlElement* parent, const char* element, float& lo, float& hi, float min, float max)
    {
        const TiXmlElement* e = parent->FirstChildElement(element);
        if (!e)
            return true;
        if (!ReadFloat(e, "min", lo, min, max) || !ReadFloat(e, "max", hi, min, max))
            return false;
        // A single given bound sets both: min="500" alone makes the range 500 to 500 instead of
        // pairing it with the default maximum.
        if (!e->Attribute("max"))
            hi = lo;
        else if (!e->Attribute("min"))
            lo = hi;
        return lo <= hi;
    }

    bool ReadLayer(const TiXmlElement* e, const std::string& imageFolder, LayerDef& layer)
    {
        const char* image = e->Attribute("image");
        if (!image || !IsSafeImageName(image))
            return false;
        // Plain concatenation: imageFolder must be empty or end in a slash.
        layer.imagePath = imageFolder + image;

        if (!ReadBool(e, "intense", layer.intense) || !ReadFloat(e, "rate", layer.rate, 0.0f, 10000.0f)
            || !ReadInt(e, "max", layer.maxParticles, 1, kMaxParticlesPerLayer)
            || !ReadInt(e, "burst", layer.burst, 0, kMaxParticlesPerLayer))
            return false;
        if (!ReadRange(e, "life", layer.lifeMin, layer.lifeMax, 1.0f, 600000.0f)
            || !ReadRange(e, "speed", layer.speedMin, layer.speedMax, 0.0f, 100000.0f))
            return false;
        if (const TiXmlElement* direction = e->FirstChildElement("direction")) {
            if (!ReadFloat(direction, "angle", layer.angle, -3600.0f, 3600.0f)
                || !ReadFloat(direction, "spread", layer.spread, 0.0f, 180.0f))
                return false;
        }
        if (const TiXmlElement* gravity = e->FirstChildElement("gravity")) {
            if (!ReadFloat(gravity, "x", layer.gravityX, -100000.0f, 100000.0f)
                || !ReadFloat(gravity, "y", layer.gravityY, -100000.0f, 100000.0f))
                return false;
        }
        // The -1 marks a missing value, as with the key times; without it a key lacking its value
        // would silently count as 0.
        const auto readSize = [](const TiXmlElement* key, float& v) {
            v = -1.0f;
            return ReadFloat(key, "value", v, 0.0f, 4096.0f) && v >= 0.0f;
        };
        const auto readAlpha = [](const TiXmlElement* key, float& v) {
            v = -1.0f;
            return ReadFloat(key, "value", v, 0.0f, 1.0f) && v >= 0.0f;
        };
        // Needs no such marker, because ReadColor refuses a null text.
        const auto readColor
            = [](const TiXmlElement* key, std::uint32_t& v) { return ReadColor(key->Attribute("value"), v); };
        return ReadKeys(e->FirstChildElement("size"), layer.size.keys, readSize)
            && ReadKeys(e->FirstChildElement("alpha"), layer.alpha.keys, readAlpha)
            && ReadKeys(e->FirstChildElement("color"), layer.color.keys, readColor);
    }

    bool ReadEmitter(const TiXmlElement* e, const std::string& imageFolder, EmitterDef& emitter)
    {
        // Required, because ParseEffect tells emitters apart by name.
        const char* name = e->Attribute("name");
        if (!name || !*name)
            return false;
        emitter.name = name;
        if (!ReadFloat(e, "duration", emitter.duration, 1.0f, 3600000.0f)
            || !ReadBool(e, "loop", emitter.loop))
            return false;
        if (const TiXmlElement* area = e->FirstChildElement("area")) {
            if (!ReadFloat(area, "width", emitter.areaWidth, 0.0f, 16384.0f)
                || !ReadFloat(area, "height", emitter.areaHeight, 0.0f, 16384.0f))
                return false;
        }
        for (const TiXmlElement* p = e->FirstChildElement("particles"); p;
             p = p->NextSiblingElement("particles")) {
            // Tested before the next layer is read, so exactly kMaxLayersPerEmitter layers still
            // pass.
            if (emitter.layers.size() >= kMaxLayersPerEmitter)
                return false;
            LayerDef layer;
            if (!ReadLayer(p, imageFolder, layer))
                return false;
            emitter.layers.push_back(std::move(layer));
        }
        // An emitter without a single particles element is an error.
        return !emitter.layers.empty();
    }

}

bool ParseEffect(const std::string& text, const std::string& imageFolder, std::vector<EmitterDef>& emitters)
{
    // Cleared first, so every failure below leaves the caller an empty list, not its former
    // contents.
    emitters.clear();
    // The parser descends one call per nested element: deep nesting would overflow the stack.
    if (ticpp::detail::NestsDeeperThan(text.c_str(), kMaxEffectNesting))
        return false;
    // The parser steps over a UTF-8 sequence as a whole, even one cut short by the end of the text, and
    // would then read past the terminating zero; the zero bytes added here stop it.
    std::string padded = text;
    padded.append(4, '\0');
    TiXmlDocument doc;
    doc.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error())
        return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Value(), "effect") != 0)
        return false;

    // Emitters collect here and move to the output only when the whole effect has passed, so a
    // partial result never gets out.
    std::vector<EmitterDef> read;
    std::set<std::string> names;
    for (const TiXmlElement* e = root->FirstChildElement("emitter"); e;
         e = e->NextSiblingElement("emitter")) {
        if (read.size() >= kMaxEmittersPerFile)
            return false;
        EmitterDef emitter;
        // insert reports false in second for a name already in the set, so duplicate names reject
        // the effect.
        if (!ReadEmitter(e, imageFolder, emitter) || !names.insert(emitter.name).second)
            return false;
        read.push_back(std::move(emitter));
    }
    if (read.empty())
        return false;
    emitters = std::move(read);
    return true;
}

bool ReadEffectFile(const std::string& path, std::vector<EmitterDef>& emitters)
{
    emitters.clear();
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text;
    char buffer[4096];
    // The last, short block makes read fail although it delivered bytes, so gcount is asked too. A
    // 5000-byte file gives 4096, then 904 with a failed read, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so an oversized file is dropped at most 4096 bytes past the
        // limit rather than loaded whole.
        if (text.size() > kMaxEffectFileBytes)
            return false;
    }
    // A NUL inside the text would silently cut what TinyXML sees.
    if (text.find('\0') != std::string::npos)
        return false;
    const std::size_t slash = path.find_last_of('/');
    // Keeps the slash for the concatenation in ReadLayer: "effects/fire.xml" gives "effects/". A
    // path without a slash gives an empty folder, so images resolve against the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return ParseEffect(text, folder, emitters);
}

}
