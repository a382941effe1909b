/*
 * Runs a program with fork and execv, its output going to two temporary files that are read once
 * it has ended. Unlike pipes, files can't fill up and stall the child.
 */
#include "ToolRunner.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fixtures
{
namespace
{

std::string slurp (FILE* file)
{
    std::string text;
    // The child's writes moved the file offset, which both processes share.
    std::rewind (file);

    char buffer[4096];

    for (size_t n; (n = std::fread (buffer, 1, sizeof (buffer), file)) > 0;)
        text.append (buffer, n);

    return text;
}

} // namespace

ToolRun runTool (const std::string& program, const std::vector<std::string>& args, const std::string& workingDirectory)
{
    ToolRun run;
    auto* out = std::tmpfile();
    auto* err = std::tmpfile();

    if (out == nullptr || err == nullptr)
        return run;

    std::vector<char*> argv;
    argv.push_back (const_cast<char*> (program.c_str()));

    for (const auto& a : args)
        argv.push_back (const_cast<char*> (a.c_str()));

    // execv needs the closing null; the other pointers borrow from program and args.
    argv.push_back (nullptr);

    const auto pid = fork();

    if (pid == 0)
    {
        dup2 (fileno (out), STDOUT_FILENO);
        dup2 (fileno (err), STDERR_FILENO);

        // _exit skips the exit handlers and stdio buffers copied from the parent.
        if (!workingDirectory.empty() && chdir (workingDirectory.c_str()) != 0)
            _exit (127);

        execv (program.c_str(), argv.data());
        _exit (127);
    }

    int status = 0;

    // A child killed by a signal leaves exitCode at -1.
    if (pid > 0 && waitpid (pid, &status, 0) == pid && WIFEXITED (status))
        run.exitCode = WEXITSTATUS (status);

    run.out = slurp (out);
    run.err = slurp (err);
    std::fclose (out);
    std::fclose (err);
    return run;
}

} // namespace fixtures
