// palettenest: entry point; everything else lives in the library.
#include "app/Cli.h"

int main(int argc, char** argv) {
    return pn::RunCli(argc, argv);
}
