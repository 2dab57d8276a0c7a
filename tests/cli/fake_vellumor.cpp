// The program's command line over the stand-in design, so the batch's sheet
// output is tried end to end (application, platform, PDF writer) before the
// real designs are registered.
#include "app/command_line.h"
#include "cli/design_registry.h"
#include "fake_design.h"

int main(int argc, char* argv[]) {
    footing::cli::DesignRegistry designs;
    designs.add(footing::cli::testing::fake_pad_sheet_design());
    return run_command_line(argc, argv, designs);
}
