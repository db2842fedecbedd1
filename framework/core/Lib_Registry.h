#pragma once

#include <map>
#include <string>

namespace Brelith {

/// Records by class name; each has a `className` and a `factory`. A registry is held by a pointer that the first
/// registration fills, so the order of static initialisers doesn't matter, and is never freed.
template <class Info>
using Lib_Registry = std::map<std::string, const Info*>;

/// False for null. The first registration of a name stays.
template <class Info>
bool registerInfo(Lib_Registry<Info>*& registry, const Info* info) {
    if (!registry) registry = new Lib_Registry<Info>;
    if (info) registry->emplace(info->className, info);
    return info != nullptr;
}

/// What the name's factory makes, or null.
template <class Info>
auto makeRegistered(const Lib_Registry<Info>* registry, const std::string& className) -> decltype(Info{}.factory()) {
    if (!registry || !registry->contains(className)) return nullptr;
    return registry->at(className)->factory();
}

}  // namespace Brelith
