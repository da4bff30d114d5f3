// varnaby-calc: the program entry, on the process's standard streams.
#include <cstdio>
#include <exception>

#include "CalcCommand.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes in and out as on Linux: CSV keeps its own line ends, none is added.
    for (int fd : {0, 1, 2})
        _setmode(fd, _O_BINARY);
#endif
    FdSource input(0, "standard input");
    FdSink output(1, "standard output");
    FdSink errors(2, "standard error");
    try {
        return RunCalcCommand(argc, argv, {input, output, errors});
    } catch (const std::exception& error) {
        // Standard error itself may be what failed; then the status alone tells.
        std::fprintf(stderr, "varnaby-calc: %s\n", error.what());
        return kExitStream;
    }
}
