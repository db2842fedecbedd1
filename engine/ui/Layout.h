#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Builds the tree of a layout file (docs/formats.md), after loading the sheets that it lists. Null, with a line in the
/// log, when the file is missing or malformed or its root is no widget.
Ref<Widget> loadLayout(const std::string& file);

}  // namespace engine
