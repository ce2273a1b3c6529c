/*
 * Turns lists of measured values into figures and prints them as aligned table rows. Lists with
 * gaps go through present first, since summarise and slopePerStep take plain numbers. The header
 * and row printers share the label width and column widths, so a change to one must be made in the
 * other.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace ostrel::bench {

namespace {

constexpr int kLabelWidth = 34;

// Pads by characters, not bytes: labels are in Russian.
std::string padded(const std::string& text, int width)
{
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte Cyrillic letter
    // counts once. std::setw would count both bytes and shift the columns.
    int characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    // At least one space follows, even when the label is wider than the column.
    return text + std::string(static_cast<std::size_t>(std::max(1, width - characters)), ' ');
}

} // namespace

Summary summarise(std::vector<double> values)
{
    Summary summary;
    summary.count = values.size();
    // An empty list keeps count 0, which printSummaryRow shows as dashes; the indexing below needs
    // at least one value.
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    summary.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // The rank counts from 1: 30 values give ceil(28.5) = 29, so index 28. With 10 values it is
    // 10, the maximum.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    summary.p95 = values[std::max<std::size_t>(rank, 1) - 1];
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

double slopePerStep(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    // One point has no slope: the divisor below would be zero.
    if (values.size() < 2)
        return 0;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += values[i];
        sumXY += x * values[i];
        sumXX += x * x;
    }
    // For 1, 3, 5 the sums are 3, 9, 13 and 5, giving (39 - 27) / (15 - 9) = 2 per step.
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

// Order is kept but gaps close up, so an index in the result may no longer match the original one.
std::vector<double> present(const std::vector<std::optional<double>>& values)
{
    std::vector<double> result;
    for (const auto& value : values)
        if (value)
            result.push_back(*value);
    return result;
}

void printSummaryHeader(std::ostream& out, const std::string& label)
{
    out << std::setfill(' ') << "  " << padded(label, kLabelWidth) << std::setw(5) << "n" << std::setw(10) << "min" << std::setw(10)
        << "median" << std::setw(10) << "p95" << std::setw(10) << "max" << '\n';
}

void printSummaryRow(std::ostream& out, const std::string& label, const Summary& summary)
{
    out << std::setfill(' ') << "  " << padded(label, kLabelWidth) << std::setw(5) << summary.count << std::fixed << std::setprecision(2);
    if (summary.count == 0) {
        out << std::setw(10) << "-" << std::setw(10) << "-" << std::setw(10) << "-" << std::setw(10) << "-" << '\n';
        return;
    }
    out << std::setw(10) << summary.min << std::setw(10) << summary.median << std::setw(10) << summary.p95
        << std::setw(10) << summary.max << '\n';
    out.unsetf(std::ios::floatfield);
}

} // namespace ostrel::bench
