/*
 * Counts the rows of each kind and keeps only the first ten names per kind. line() joins the
 * counts and names into one closing sentence, or gives nothing when no row stopped, was not
 * adequate or was warned.
 */
#include "cli/run_summary.h"

#include "cli/message_text.h"

namespace footing::cli {
namespace {

constexpr std::size_t kNamedMarks = 10;  // per kind; the rest are counted

}  // namespace

void RunSummary::add(Kind kind, const std::string& mark, std::size_t row) {
    Marks& marks = kinds_[static_cast<std::size_t>(kind)];
    // Every row is counted but only the first ten are named; an empty mark becomes "row N", and
    // any other mark is made printable.
    if (++marks.count <= kNamedMarks) marks.first.push_back(mark.empty() ? "row " + std::to_string(row) : printable(mark));
}

std::optional<std::string> RunSummary::line(std::size_t rows) const {
    if (count(Kind::Stopped) + count(Kind::NotAdequate) + count(Kind::Warned) == 0) return std::nullopt;
    constexpr const char* kWords[] = {"stopped", "not adequate", "warned"};
    std::string text = "of " + std::to_string(rows) + " rows, ";
    // Each of the three kinds is written, even at a count of 0, as in "0 stopped".
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const Marks& marks = kinds_[kind];
        if (kind > 0) text += "; ";
        text += std::to_string(marks.count) + " " + kWords[kind];
        for (std::size_t k = 0; k < marks.first.size(); ++k) text += (k == 0 ? ": " : ", ") + marks.first[k];
        // With 13 rows not adequate, ten marks are followed by " and 3 more".
        if (marks.count > marks.first.size()) text += " and " + std::to_string(marks.count - marks.first.size()) + " more";
    }
    return text + "; see their outcome, verdict and warnings";
}

}  // namespace footing::cli
