// varnaby-calc: the program entry, on the process's standard streams.
#include <cstdio>
#include <exception>

#include "CalcCommand.h"
#include "StdStreams.h"

int main(int argc, char** argv) {
    platform::UseBinaryStandardStreams();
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
