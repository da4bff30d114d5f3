// varnaby-calc: the fee calculation from the command line, for one engagement or a whole file.
#pragma once

#include "Streams.h"

// The exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1; // the engagement, or some rows of a batch, failed
inline constexpr int kExitUsage = 2;  // unknown options, unreadable arguments, an unusable file
inline constexpr int kExitStream = 3; // reading or writing failed part way

struct CalcStreams {
    ByteSource& Input; // the batch "-"
    ByteSink& Output;
    ByteSink& Errors;
};

// Runs the command with its arguments (argv[0] the program) and returns its exit status.
int RunCalcCommand(int argc, const char* const* argv, const CalcStreams& streams);
