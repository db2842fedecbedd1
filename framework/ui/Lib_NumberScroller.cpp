/*
 * Sets digit wheels side by side behind a window one cell high and splits a number among them. The
 * create overloads for fonts and atlases turn their arguments into a cell factory and join the
 * general one, so that init builds every kind alike. setNumber deals the digits out from the
 * right; from there each wheel rolls by its own update.
 */
#include "framework/ui/Lib_NumberScroller.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace Brelith {

Ref<Lib_NumberScroller> Lib_NumberScroller::create(int columnCount, int startDigit, int digitCount, Size cellSize,
                                                   const Lib_NumberColumn::CellFactory& factory) {
    return makeNode<Lib_NumberScroller>(columnCount, startDigit, digitCount, cellSize, factory);
}

Ref<Lib_NumberScroller> Lib_NumberScroller::create(int columnCount, int startDigit, int digitCount, Size cellSize,
                                                   const std::string& fontName, int fontSize) {
    return create(columnCount, startDigit, digitCount, cellSize, Lib_NumberColumn::fontCells(fontName, fontSize));
}

Ref<Lib_NumberScroller> Lib_NumberScroller::create(int columnCount, int startDigit, int digitCount, Size cellSize,
                                                   const std::string& charMapFile, int itemWidth, int itemHeight,
                                                   int firstCharacter) {
    return create(columnCount, startDigit, digitCount, cellSize,
                  Lib_NumberColumn::atlasCells(charMapFile, itemWidth, itemHeight, firstCharacter));
}

bool Lib_NumberScroller::init(int columnCount, int startDigit, int digitCount, Size cellSize,
                              const Lib_NumberColumn::CellFactory& factory) {
    if (digitCount == 0 || !Node::init()) return false;
    const auto container = Node::create();
    for (int i = 0; i < columnCount; ++i) {
        auto column = Lib_NumberColumn::create(startDigit, digitCount, cellSize, factory);
        // One wheel that cannot be made fails the whole scroller.
        if (!column) return false;
        column->setPositionX(static_cast<float>(i) * cellSize.width);
        container->addChild(column);
        m_columns.push_back(std::move(column));
    }
    // Four columns of 30 by 40 give a window of 120 by 40.
    addClipped(container, {static_cast<float>(columnCount) * cellSize.width, cellSize.height});
    return true;
}

void Lib_NumberScroller::addClipped(Node* content, Size size) {
    const auto stencil = DrawNode::create();
    // The rectangle is a stencil: it only marks where the strips, which are taller than a cell,
    // may show.
    stencil->drawSolidRect({position(), size}, withAlpha(kBlack));
    const auto clip = ClippingNode::create(stencil);
    clip->addChild(content);
    addChild(clip);
}

void Lib_NumberScroller::setNumber(int number, float duration, int turns) {
    constexpr int kRadix = 10;
    m_number = number;
    // For 472 at once, three wheels get 2, 7 and 4 from the right. In a roll they get 472, 47 and
    // 4, and each wheel takes the remainder itself. Leading digits beyond the last wheel are not
    // shown.
    for (auto column = m_columns.rbegin(); column != m_columns.rend(); ++column, number /= kRadix) {
        (*column)->setNumber(duration == 0 ? number % kRadix : number, duration, turns);
    }
}

void Lib_NumberScroller::setUpFunction(Lib_NumberColumn::UpFunction function) {
    // Without wheels the function is dropped.
    if (!m_columns.empty()) m_columns.front()->setUpFunction(std::move(function));
}

}  // namespace Brelith
