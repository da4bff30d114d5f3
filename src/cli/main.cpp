// varnaby-calc: the program entry, on the process's standard streams.
#include <cstdio>
#include <exception>

#include "CalcCommand.h"
#include "Catalog.h"
#include "StdStreams.h"
#include "UiLanguage.h"

int main(int argc, char** argv) {
    platform::UseBinaryStandardStreams();
    // Messages and help in the user's language; what machines read (JSON, CSV) stays as it is.
    language::UseLanguage(language::UiLanguageFromEnvironment());
    FdSource input(0, language::translate("Command", "standard input"));
    FdSink output(1, language::translate("Command", "standard output"));
    FdSink errors(2, language::translate("Command", "standard error"));
    try {
        return RunCalcCommand(argc, argv, {input, output, errors});
    } catch (const std::exception& error) {
        // Standard error itself may be what failed; then the status alone tells.
        std::fprintf(stderr, "varnaby-calc: %s\n", error.what());
        return kExitStream;
    }
}
