#pragma once

#include "CommandLine.h"

#include <ostream>

/** `inspect`: reads a collection file back and prints its name, its instrument, the
    number of its patches and, per patch, a tab-separated line: its number from 1,
    its metadata name and its number of PARAM entries.

    A file that is not a collection gets one line on err,
    "pellidor-sysex inspect: FILE: reason", and nothing on out.

    @returns exitSuccess when the file is a collection, exitFailure otherwise
*/
int runInspect (const InspectOptions& options, std::ostream& out, std::ostream& err);
