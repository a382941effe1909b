#pragma once

#include "CommandLine.h"

#include <ostream>

/** `list`: the rows an import of the paths makes, one a line, then the import's status.

    Each line holds, separated by tabs: the row's number from 1, its name, its kind as
    the list shows it ("Xpander Single", ...), its program number and its file's full
    path (control characters escaped). Progress goes to err when err is a terminal.

    @returns exitSuccess when the import made rows, exitFailure otherwise
*/
int runList (const ListOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal);
