// The command line: play in a window, headless script runs, and the tool subcommands.
#pragma once

namespace pn {

int RunCli(int argc, char** argv);

}  // namespace pn
