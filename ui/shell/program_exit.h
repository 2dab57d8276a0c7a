#pragma once
// Ending the program "at once": no question, no window asked to close,
// nothing saved. Every exit button calls end_program_now(); tests replace the
// ender to record the call instead of leaving their event loop.
#include <functional>
#include <utility>

using ProgramEnder = std::function<void()>;

void end_program_now();

// Installs another ender and returns the previous one; an empty ender
// restores the real one.
ProgramEnder replace_program_ender(ProgramEnder ender);

// Replaces the ender for the lifetime of the guard.
class ScopedProgramEnder {
public:
    explicit ScopedProgramEnder(ProgramEnder ender) : previous_(replace_program_ender(std::move(ender))) {}
    ~ScopedProgramEnder() { replace_program_ender(std::move(previous_)); }
    ScopedProgramEnder(const ScopedProgramEnder&) = delete;
    ScopedProgramEnder& operator=(const ScopedProgramEnder&) = delete;

private:
    ProgramEnder previous_;
};
