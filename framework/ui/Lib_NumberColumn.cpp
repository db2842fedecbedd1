/*
 * Builds one wheel of digits and rolls it. init stacks the cells upwards on a strip, and sliding
 * the strip down brings the cell of m_currentIndex to the node's origin. setNumber chooses a
 * target index and a speed; update then moves the strip and counts m_currentIndex up cell by cell
 * until it meets the target. During a roll the indices may run past the digit count, and wrapped
 * brings them back to a real cell.
 */
#include "framework/ui/Lib_NumberColumn.h"

#include <cstdlib>

#include "engine/text/AtlasLabel.h"
#include "framework/core/Lib_StringTools.h"

using namespace engine;

namespace Brelith {

Ref<Lib_NumberColumn> Lib_NumberColumn::create(int startDigit, int digitCount, Size cellSize,
                                               const CellFactory& factory) {
    auto column = make<Lib_NumberColumn>(startDigit, digitCount, cellSize);
    return column->init(factory) ? column : nullptr;
}

Ref<Lib_NumberColumn> Lib_NumberColumn::create(int startDigit, int digitCount, Size cellSize,
                                               const std::string& fontName, int fontSize) {
    return create(startDigit, digitCount, cellSize, fontCells(fontName, fontSize));
}

Ref<Lib_NumberColumn> Lib_NumberColumn::create(int startDigit, int digitCount, Size cellSize,
                                               const std::string& charMapFile, int itemWidth, int itemHeight,
                                               int firstCharacter) {
    return create(startDigit, digitCount, cellSize, atlasCells(charMapFile, itemWidth, itemHeight, firstCharacter));
}

// The lambda owns copies of its arguments, because it is called after this function has returned.
Lib_NumberColumn::CellFactory Lib_NumberColumn::fontCells(std::string fontName, int fontSize) {
    return [fontName = std::move(fontName), fontSize](int digit, int, int, Size) -> Ref<Node> {
        auto label =
            Label::create(Lib_StringTools::VELDRIM_toKjhgfdString(digit), fontName, static_cast<float>(fontSize));
        // Centred on the cell's corner, three quarters of the digit would be clipped away.
        label->setAnchor({0, 0});
        return label;
    };
}

Lib_NumberColumn::CellFactory Lib_NumberColumn::atlasCells(std::string charMapFile, int itemWidth, int itemHeight,
                                                           int firstCharacter) {
    return [=, file = std::move(charMapFile)](int digit, int, int, Size) -> Ref<Node> {
        return AtlasLabel::create(Lib_StringTools::VELDRIM_toKjhgfdString(digit), file, {itemWidth, itemHeight},
                                  firstCharacter);
    };
}

Lib_NumberColumn::Lib_NumberColumn(int startDigit, int digitCount, Size cellSize)
    : m_startDigit(startDigit), m_digitCount(digitCount), m_cellSize(cellSize) {}

bool Lib_NumberColumn::init(const CellFactory& factory) {
    // A count of 0 would make the remainders below and in wrapped divide by zero.
    if (m_digitCount == 0 || !factory || !Node::init()) return false;
    setContentSize(m_cellSize);
    setIgnoreAnchorForPosition(false);
    setAnchor({0, 0});
    const auto strip = Node::create();
    addChild(strip);
    m_strip = strip;
    scheduleUpdate();

    // The last cell repeats the first, so that the strip can jump back unseen.
    for (int i = 0; i <= m_digitCount; ++i) {
        const auto cell = Node::create();
        cell->setContentSize(m_cellSize);
        cell->setPositionY(static_cast<float>(i) * m_cellSize.height);
        // With digits 0 to 9, i runs up to 10, and 10 % 10 = 0 puts the first digit into the last
        // cell again.
        cell->addChild(factory(m_startDigit + i % m_digitCount, m_startDigit, m_digitCount, m_cellSize));
        strip->addChild(cell);
        m_cells.push_back(cell);
    }
    return true;
}

bool Lib_NumberColumn::init(const std::string& fontName, int fontSize) {
    return init(fontCells(fontName, fontSize));
}

bool Lib_NumberColumn::init(const std::string& charMapFile, int itemWidth, int itemHeight, int firstCharacter) {
    return init(atlasCells(charMapFile, itemWidth, itemHeight, firstCharacter));
}

// A C++ remainder keeps the sign of the dividend, hence the added count: of 10 cells, -3 gives (-3
// + 10) % 10 = 7.
int Lib_NumberColumn::wrapped(int index) const {
    const int count = std::abs(m_digitCount);
    return (index % count + count) % count;
}

void Lib_NumberColumn::snapToCell() {
    // Index 10 of 10 wraps to 0, so the strip leaves the repeated cell for the first one, which
    // shows the same digit.
    m_strip->setPositionY(static_cast<float>(-wrapped(m_currentIndex)) * m_cellSize.height);
    m_offset = 0;
}

void Lib_NumberColumn::setNumber(int number, float duration, int turns) {
    const int index = wrapped(number % m_digitCount - m_startDigit);
    if (duration <= 0) {
        m_currentIndex = m_targetIndex = index;
        snapToCell();
        return;
    }
    m_offset = 0;
    // A finished roll can leave the index at 12, say; it becomes 2 here, so that the new distance
    // is counted from within one turn.
    m_currentIndex = wrapped(m_currentIndex);
    m_targetIndex = index + m_digitCount * turns;
    // From 7 to 2 on 10 cells without extra turns, the target 2 lies behind and becomes 7 +
    // wrapped(-5) = 12. With one turn it is 2 + 10 = 12 from the start and stays.
    if (m_targetIndex < m_currentIndex) m_targetIndex = m_currentIndex + wrapped(index - m_currentIndex);
    // Five cells of height 40 in 2 seconds make a speed of 100.
    m_speed = static_cast<float>(m_targetIndex - m_currentIndex) * m_cellSize.height / duration;
    // With nowhere to roll, a wheel that was interrupted would stay between two digits.
    if (m_targetIndex == m_currentIndex) snapToCell();
    if (m_upFunction) m_upFunction(number);
}

void Lib_NumberColumn::update(float dt) {
    if (m_currentIndex == m_targetIndex) return;
    m_strip->setPositionY(m_strip->position().y - dt * m_speed);
    m_offset += dt * m_speed;
    if (m_offset < m_cellSize.height) return;
    // An update passes one cell at most, so the up function hears each digit on the way.
    ++m_currentIndex;
    snapToCell();
    if (m_upFunction) m_upFunction(m_startDigit + wrapped(m_currentIndex));
}

}  // namespace Brelith
