/*
 * Loads skeletal animations by a shared file naming, so "hero" needs "hero0.png", "hero0.plist"
 * and "hero.ExportJson", and scales them by an answer that the game supplies.
 */
#include "framework/core/ZUVOArmaturesHelper.h"

#include "engine/scene/SkeletonCache.h"

using namespace engine;

namespace {

constexpr float kTabletScale = 1.14f;

std::function<bool()>& tabletQuery() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

Ref<Skeleton> ZUVOArmaturesHelper::createArmature(const std::string& name) {
    SkeletonCache::instance().load(name + "0.png", name + "0.plist", name + ".ExportJson");
    Ref<Skeleton> armature = Skeleton::create(name);
    // Calling an empty std::function throws, so the query is tested before it is asked.
    if (armature && tabletQuery() && tabletQuery()()) armature->setScale(kTabletScale);
    return armature;
}

void ZUVOArmaturesHelper::setTabletQuery(std::function<bool()> isTablet) {
    tabletQuery() = std::move(isTablet);
}
