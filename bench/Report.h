#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ostrel::bench {

struct Summary {
    std::size_t count = 0;
    double median = 0;
    double p95 = 0; // nearest rank
    double max = 0;
    double min = 0;
};

Summary summarise(std::vector<double> values);

// Least-squares slope of values against their index: how much lateness
// grows per transition along a round.
double slopePerStep(const std::vector<double>& values);

// Values that were not measured are skipped.
std::vector<double> present(const std::vector<std::optional<double>>& values);

// "label   n   median   p95   max" with milliseconds to two decimals.
void printSummaryRow(std::ostream& out, const std::string& label, const Summary& summary);
void printSummaryHeader(std::ostream& out, const std::string& label);

} // namespace ostrel::bench
