/*
 * Ties a key target to a node as its component, and unhooks itself from its neighbours when
 * destroyed.
 */
#include "framework/ui/Lib_KeyControlItem.h"

using namespace engine;

namespace Brelith {

Ref<Lib_KeyControlItem> Lib_KeyControlItem::create(Node* node) {
    Ref<Lib_KeyControlItem> item = makeNode<Lib_KeyControlItem>();
    if (item) item->VELDRIM_setKjhgfdBindNode(node);
    return item;
}

Lib_KeyControlItem::~Lib_KeyControlItem() {
    const std::size_t directions = m_neighbours.size();
    for (std::size_t direction = 0; direction < directions; ++direction) {
        if (Lib_KeyControlItem* neighbour = m_neighbours[direction]) {
            // The opposite direction lies half the array further: of four, 0 faces 2 and 3 faces
            // 1.
            neighbour->m_neighbours[(direction + directions / 2) % directions].reset();
        }
    }
}

bool Lib_KeyControlItem::init() {
    setName("Lib_KeyControlItem");
    return Component::init();
}

void Lib_KeyControlItem::VELDRIM_setKjhgfdBindNode(Node* node) {
    if (node) node->addComponent(this);
}

void Lib_KeyControlItem::click() {
    // Runs a copy, so the call-back may replace `m_onOk` or destroy this item.
    if (const auto onOk = m_onOk; onOk && owner()) onOk(owner());
}

}  // namespace Brelith
