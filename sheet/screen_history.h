#pragma once
// The corrections a design screen made on the way to its current run. A
// screen that stops on a depth check writes the raised thickness into its box
// and the user designs again; the next sheet then carries the stopped run as
// a history entry. Any other change of the inputs starts a new history; a
// bar pick (the same inputs) keeps it.
#include <optional>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace footing {

class ScreenHistory {
public:
    // Follows the screen to `sheet` and writes the corrections before it into
    // its history, ahead of any the builder wrote.
    void follow(Sheet& sheet);

    const std::vector<SheetTry>& entries() const { return entries_; }

private:
    std::string design_;
    std::vector<InputRow> inputs_;
    std::optional<SheetCorrection> correction_;
    std::vector<SheetTry> entries_;
};

}  // namespace footing
