#pragma once

#include <string>
#include <vector>

namespace fixtures
{

/** What a run of a command-line program produced. */
struct ToolRun
{
    int exitCode = -1; ///< the exit status, or -1 when the program did not exit normally
    std::string out, err;
};

/** Runs program with args in workingDirectory (empty: the current one) and
    collects its exit status and both output streams. No shell is involved.
*/
ToolRun runTool (const std::string& program, const std::vector<std::string>& args,
                 const std::string& workingDirectory = {});

} // namespace fixtures
