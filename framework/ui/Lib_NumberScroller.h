#pragma once

#include <string>
#include <vector>

#include "framework/ui/Lib_NumberColumn.h"

namespace Brelith {

/// A number shown as on an odometer: a row of digit wheels, clipped to one cell's height.
class Lib_NumberScroller : public engine::Node {
public:
    /// These are null when the wheels cannot be made.
    static engine::Ref<Lib_NumberScroller> create(int columnCount, int startDigit, int digitCount,
                                                  engine::Size cellSize, const Lib_NumberColumn::CellFactory& factory);
    static engine::Ref<Lib_NumberScroller> create(int columnCount, int startDigit, int digitCount,
                                                  engine::Size cellSize, const std::string& fontName, int fontSize);
    static engine::Ref<Lib_NumberScroller> create(int columnCount, int startDigit, int digitCount,
                                                  engine::Size cellSize, const std::string& charMapFile, int itemWidth,
                                                  int itemHeight, int firstCharacter);

    using Node::init;
    bool init(int columnCount, int startDigit, int digitCount, engine::Size cellSize,
              const Lib_NumberColumn::CellFactory& factory);

    /// At once for a duration of 0; otherwise every wheel rolls that long, with so many extra turns.
    void setNumber(int number, float duration, int turns);
    int getNumber() const { return m_number; }
    /// Follows the leftmost wheel.
    void setUpFunction(Lib_NumberColumn::UpFunction function);

private:
    void addClipped(engine::Node* content, engine::Size size);

    /// Leftmost first.
    std::vector<engine::Ref<Lib_NumberColumn>> m_columns;
    int m_number = 0;
};

}  // namespace Brelith
