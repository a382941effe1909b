#pragma once

#include "CommandLine.h"

#include <ostream>

/** `convert`: imports the paths exactly as the window's import does, then writes the
    collection of all the rows it made.

    The collection name is options.name, or else the one the window would propose
    after that import; the destination is options.out, or else NAME.pellidorCol in the
    working directory. The writer's status text goes to out; to err go the import's
    status when it found nothing, and progress when err is a terminal.

    @returns exitSuccess when the collection was written, exitFailure otherwise
*/
int runConvert (const ConvertOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal);
