#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One measured number. Its name ends in its unit.
struct Figure {
    std::string name;
    double value = 0;
    /// The most that we allow ourselves.
    std::optional<double> budget = std::nullopt;
};
using Figures = std::vector<Figure>;

/// Registers a benchmark that shows the figures as its counters, and names in its label those that are over budget.
///
/// A process can launch the game only once and has only one peak of memory, so each run gets a process of its own.
struct Case {
    Case(const char* name, std::function<Figures()> measure);
};

/// The value below which that share of the samples lies: 0.5 is the median and 1 the largest.
double quantile(std::vector<double> samples, double share);

}  // namespace bench
