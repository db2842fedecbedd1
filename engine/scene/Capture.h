#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// An upright picture of a node and its children, of exactly the node's content size and as sharp as the screen. The
/// node's own position, scale and rotation don't count, and it need not be in a scene. The picture is finished on
/// return and depends on nothing that was drawn into it: it keeps a copy of its pixels in main memory, to come back
/// from on a new graphics device. Null for a node without area. An opaque picture of a node that covers all its area,
/// such as a screen, takes less memory, on the device and in that copy.
Ref<Texture> captureNode(Node& node, Opacity opacity = Opacity::Translucent);

}  // namespace engine
