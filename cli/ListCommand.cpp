/*
 * Prints one tab-separated row per imported item, then the import's status. Text taken from files
 * goes through the escaper, so a tab or line break in a name cannot add a field or a row.
 */
#include "ListCommand.h"

#include "ProgressLine.h"
#include "TerminalText.h"

#include <import/SysexImport.h>

namespace
{

std::string escaped (const juce::String& text)
{
    return escapeControlCharacters (text.toStdString());
}

void printRow (std::ostream& out, int index, const PatchItem& row)
{
    out << index + 1 << '\t' << escaped (row.name) << '\t' << escaped (SysexImport::describeKind (row)) << '\t'
        << row.program << '\t' << escaped (row.file.getFullPathName()) << '\n';
}

} // namespace

int runList (const ListOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    ProgressLine progress (err, errIsTerminal);
    const auto import = SysexImport::importFiles (resolvePaths (options.paths), progress.reporter ("reading"));
    // Erased before the first row goes out, since out and err may be the same terminal.
    progress.clear();

    for (int i = 0; i < import.rows.size(); ++i)
        printRow (out, i, import.rows.getReference (i));

    // The status is printed for an empty import too; the exit status depends on the outcome alone.
    out << escaped (import.getStatusText (import.rows.size())) << '\n';
    return import.outcome == SysexImport::Result::Outcome::added ? exitSuccess : exitFailure;
}
