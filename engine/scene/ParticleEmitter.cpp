/*
 * Turns a JSON particle file into a list of ParticleEmitter values and keeps each parsed list for
 * the life of the program. The read overloads pick the conversion by field type and fall back on
 * the value already in the field, so the struct's defaults double as the file format's defaults.
 */
#include "engine/scene/ParticleEmitter.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/render/FrameCache.h"

namespace engine {
namespace {

void read(const Json::Value& value, float& number) {
    number = json::number(value, number);
}

// The number passes through a float, so a fraction is cut off and whole numbers above 16777216 may
// be rounded.
void read(const Json::Value& value, int& count) {
    count = static_cast<int>(json::number(value, static_cast<float>(count)));
}

void read(const Json::Value& value, Vec2& point) {
    point = json::vec2(value, point);
}

// The range travels as a vector, with x as the least value and y as the most.
void read(const Json::Value& value, ParticleEmitter::Range& range) {
    const Vec2 ends = json::vec2(value, {range.least, range.most});
    range = {ends.x, ends.y};
}

// Starts from a default emitter, so a description without "endSize" keeps kStartSize and its
// particles don't change size. `path` is the particle file's own resolved path, against which the
// picture's name is taken.
ParticleEmitter readEmitter(const Json::Value& description, const std::string& path) {
    const auto member = [&](const char* key) -> const Json::Value& { return json::member(description, key); };
    ParticleEmitter emitter;
    emitter.picture = json::pathBeside(path, json::text(member("picture")));
    emitter.blend = json::flag(member("additive")) ? Blend::Additive : Blend::Normal;
    read(member("delay"), emitter.delay);
    read(member("duration"), emitter.duration);
    read(member("burst"), emitter.burst);
    read(member("rate"), emitter.rate);
    read(member("life"), emitter.life);
    read(member("offset"), emitter.offset);
    read(member("spread"), emitter.spread);
    read(member("angle"), emitter.angle);
    read(member("speed"), emitter.speed);
    read(member("gravity"), emitter.gravity);
    read(member("drag"), emitter.drag);
    read(member("startSize"), emitter.startSize);
    read(member("endSize"), emitter.endSize);
    read(member("rotation"), emitter.rotation);
    read(member("spin"), emitter.spin);
    read(member("startAlpha"), emitter.startAlpha);
    read(member("endAlpha"), emitter.endAlpha);
    for (const Json::Value& color : member("colors")) emitter.colors.push_back(json::color(color).rgb());
    return emitter;
}

}  // namespace

const std::vector<ParticleEmitter>* loadParticleFile(const std::string& file) {
    // A std::map never moves its elements, so pointers handed out earlier stay valid as more files
    // are added.
    static std::map<std::string, std::vector<ParticleEmitter>> loaded;
    if (const auto known = loaded.find(file); known != loaded.end()) return &known->second;

    const auto description = json::readFile(file);
    // A failed load returns before an entry is made in the map, so the next request for the same
    // file tries again and logs again. An empty "emitters" array is no failure: it gives a valid,
    // empty list.
    if (!description || !json::member(*description, "emitters").isArray()) {
        log::missingAsset("particle file", file);
        return nullptr;
    }
    // The sheets must be loaded before a stream is built from these emitters, since its
    // constructor looks the picture up among the loaded frames first.
    FrameCache::instance().loadSheets(json::member(*description, "sheets"));
    const std::string path = Files::instance().resolve(file);
    std::vector<ParticleEmitter>& emitters = loaded[file];
    for (const Json::Value& emitter : json::member(*description, "emitters")) {
        emitters.push_back(readEmitter(emitter, path));
    }
    return &emitters;
}

}  // namespace engine
