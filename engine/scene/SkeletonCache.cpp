/*
 * Turns skeletal animation files into SkeletonData and keeps the results by name. The one-argument
 * load() does the parsing: it brings in the sheets first, then goes down from movements to parts
 * to keys, and the frames are looked up on the way. Files already read are remembered by path,
 * while find() goes by the name inside the file.
 */
#include "engine/scene/SkeletonCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using json::member;

// Leaves `frame` as it was when the description names none, so a key inherits the frame before it.
void readFrame(const Json::Value& description, Ref<SpriteFrame>& frame) {
    const Json::Value& name = member(description, "frame");
    if (name.isString()) frame = FrameCache::instance().frame(name.asString());
}

// `key` comes in as the previous key and each omitted field keeps its value. If one key sets
// rotation 90 and the next gives only a time, the next is at 90 too. An unknown ease is inherited
// likewise.
SkeletonData::Key readKey(const Json::Value& description, SkeletonData::Key key) {
    key.time = json::number(member(description, "time"), key.time);
    key.position = json::vec2(member(description, "position"), key.position);
    key.scale = json::vec2(member(description, "scale"), key.scale);
    key.rotation = json::number(member(description, "rotation"), key.rotation);
    key.opacity = json::number(member(description, "opacity"), key.opacity);
    readFrame(description, key.frame);
    const std::string ease = json::text(member(description, "ease"));
    if (ease == "linear") key.ease = SkeletonData::Ease::Linear;
    if (ease == "sine") key.ease = SkeletonData::Ease::Sine;
    if (ease == "step") key.ease = SkeletonData::Ease::Step;
    return key;
}

SkeletonData::Part readPart(const Json::Value& description, int index) {
    SkeletonData::Part part;
    part.anchor = json::vec2(member(description, "anchor"), part.anchor);
    const auto parent = static_cast<int>(json::number(member(description, "parent"), -1));
    // A part may hang only from one read before it: part 2 naming 2 or 5 as its parent becomes a
    // root. This rules out cycles.
    part.parent = parent < index ? parent : -1;
    part.blend = json::flag(member(description, "additive")) ? Blend::Additive : Blend::Normal;
    SkeletonData::Key key;
    // The part's own frame seeds the first key.
    readFrame(description, key.frame);
    for (const Json::Value& next : member(description, "keys")) {
        key = readKey(next, key);
        part.keys.push_back(key);
    }
    // Upholds the rule of at least one key: a part without keys stands still with its own frame
    // and the default values.
    if (part.keys.empty()) part.keys.push_back(key);
    return part;
}

SkeletonData::Movement readMovement(const Json::Value& description) {
    SkeletonData::Movement movement;
    movement.name = json::text(member(description, "name"));
    movement.duration = json::number(member(description, "duration"), 1);
    movement.loop = json::flag(member(description, "loop"), true);
    for (const Json::Value& part : member(description, "parts")) {
        movement.parts.push_back(readPart(part, static_cast<int>(movement.parts.size())));
    }
    return movement;
}

}  // namespace

SkeletonCache& SkeletonCache::instance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static SkeletonCache& cache = *new SkeletonCache;
    return cache;
}

bool SkeletonCache::load(const std::string& file) {
    if (m_loadedFiles.contains(file)) return true;
    const auto description = json::readFile(file);
    if (!description || member(*description, "movements").empty()) {
        log::missingAsset("skeletal animation", file);
        return false;
    }
    // Must come before the movements are read, since readFrame() looks frames up at once and keeps
    // what it gets.
    FrameCache::instance().loadSheets(member(*description, "sheets"));
    const auto data = make<SkeletonData>();
    data->name = json::text(member(*description, "name"));
    const Vec2 size = json::vec2(member(*description, "size"));
    data->size = {size.x, size.y};
    for (const Json::Value& movement : member(*description, "movements")) {
        data->movements.push_back(readMovement(movement));
    }
    // A later file with the same inner name replaces this entry; nodes that hold the old data by
    // Ref keep it.
    m_skeletons[data->name] = data;
    // Reached only on success, so a failed file is tried and reported again on the next call.
    m_loadedFiles.insert(file);
    return true;
}

bool SkeletonCache::load(const std::string& picture, const std::string& sheet, const std::string& file) {
    // Tested here as well, so that a repeated call doesn't load the picture and sheet again.
    if (m_loadedFiles.contains(file)) return true;
    if (Files::instance().exists(picture)) TextureCache::instance().load(picture);
    if (Files::instance().exists(sheet)) FrameCache::instance().loadSheet(sheet);
    return load(file);
}

// The cache keeps ownership; hold the result in a Ref to outlast a replaced entry.
SkeletonData* SkeletonCache::find(const std::string& name) const {
    const auto found = m_skeletons.find(name);
    return found == m_skeletons.end() ? nullptr : found->second.get();
}

}  // namespace engine
