#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace Brelith {

/// One wheel of a Lib_NumberScroller: a strip of digit cells that rolls through the node's own cell-sized content.
class Lib_NumberColumn : public engine::Node {
public:
    /// Makes what a cell shows. It is added to the cell as it comes.
    using CellFactory =
        std::function<engine::Ref<engine::Node>(int digit, int startDigit, int digitCount, engine::Size cellSize)>;
    using UpFunction = std::function<void(int)>;

    /// These are null for a digit count of 0.
    static engine::Ref<Lib_NumberColumn> create(int startDigit, int digitCount, engine::Size cellSize,
                                                const CellFactory& factory);
    static engine::Ref<Lib_NumberColumn> create(int startDigit, int digitCount, engine::Size cellSize,
                                                const std::string& fontName, int fontSize);
    static engine::Ref<Lib_NumberColumn> create(int startDigit, int digitCount, engine::Size cellSize,
                                                const std::string& charMapFile, int itemWidth, int itemHeight,
                                                int firstCharacter);
    static CellFactory fontCells(std::string fontName, int fontSize);
    static CellFactory atlasCells(std::string charMapFile, int itemWidth, int itemHeight, int firstCharacter);

    Lib_NumberColumn(int startDigit, int digitCount, engine::Size cellSize);
    using Node::init;
    bool init(const CellFactory& factory);
    bool init(const std::string& fontName, int fontSize);
    bool init(const std::string& charMapFile, int itemWidth, int itemHeight, int firstCharacter);

    /// Shows the number's last digit at once, or rolls to it in `duration` seconds with so many extra turns. A wheel
    /// only rolls forwards: a digit that lies behind takes one more turn.
    void setNumber(int number, float duration, int turns);
    /// Hears the number when a roll starts, then each digit that comes into view.
    void setUpFunction(UpFunction function) { m_upFunction = std::move(function); }
    /// The first digit's cell comes first, and once more at the end.
    std::deque<engine::Node*>& getNumRenders() { return m_cells; }

    void update(float dt) override;

private:
    int wrapped(int index) const;
    void snapToCell();

    engine::Node* m_strip = nullptr;
    int m_currentIndex = 0;
    int m_targetIndex = 0;
    /// How far the strip has rolled since the last whole cell.
    float m_offset = 0;
    float m_speed = 0;
    int m_startDigit;
    int m_digitCount;
    engine::Size m_cellSize;
    std::deque<engine::Node*> m_cells;
    UpFunction m_upFunction;
};

}  // namespace Brelith
