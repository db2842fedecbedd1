#pragma once

#include <functional>
#include <string>

#include "engine/action/Action.h"

namespace Brelith {

/// Counts the number shown by a Text or AtlasText widget from one value to another. On other nodes it only takes time.
class Lib_ContinuousGrowth : public engine::IntervalAction {
public:
    using Formatter = std::function<std::string(double)>;

    /// Without a formatter, the value is shown as a whole number if `isInteger`, else with six decimals.
    static engine::Ref<Lib_ContinuousGrowth> create(float seconds, double from, double to, bool isInteger = true,
                                                    Formatter formatter = {});
    virtual bool initWithDuration(float seconds, double from, double to);

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    void show(double value) const;

    // Doubles, since a float can't hold every coin of a large balance.
    double m_change = 0;
    double m_end = 0;
    double m_start = 0;
    Formatter m_formatter;
    bool m_isInteger = true;
};

}  // namespace Brelith
