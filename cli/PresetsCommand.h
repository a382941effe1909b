#pragma once

#include "CommandLine.h"

#include <ostream>

/** `presets`: converts each file and writes every preset as DIR/<name>.xml.

    Report lines go to out (control characters escaped), errors to err as
    "<file>: <error>". A file's presets are written only when all of them can be.

    @returns exitSuccess when every file converted and was written, exitFailure otherwise
*/
int runPresets (const PresetsOptions& options, std::ostream& out, std::ostream& err);

/** A file called name directly inside folder; name is never read as a path. */
juce::File childNamed (const juce::File& folder, const juce::String& name);
