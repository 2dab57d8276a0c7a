#include "ui/shell/program_exit.h"

#include <QCoreApplication>

namespace {

// Leaves every running event loop, a modal message box's included, without
// sending close events, so no screen gets a say.
void leave_event_loops() { QCoreApplication::exit(0); }

ProgramEnder& current_ender() {
    static ProgramEnder ender = leave_event_loops;
    return ender;
}

}  // namespace

void end_program_now() { current_ender()(); }

ProgramEnder replace_program_ender(ProgramEnder ender) {
    ProgramEnder previous = std::move(current_ender());
    current_ender() = ender ? std::move(ender) : ProgramEnder(leave_event_loops);
    return previous;
}
