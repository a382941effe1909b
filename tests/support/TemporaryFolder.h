#pragma once

#include "SysexFixtures.h"

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <stdexcept>

namespace fixtures
{

/** A fresh folder in the system's temporary folder, removed with everything in it
    when the object goes.
*/
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp picks and creates the name in one step, so tests run in parallel
        // processes never share a folder.
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("pellidor-test-XXXXXX")
                           .getFullPathName()
                           .toStdString();

        if (mkdtemp (pattern.data()) == nullptr)
            throw std::runtime_error ("could not create a folder " + pattern);

        folder = juce::File (pattern);
    }

    ~TemporaryFolder()
    {
        // Folders a test made read-only must be writable again to be emptied.
        for (const auto& f : folder.findChildFiles (juce::File::findDirectories, true))
            f.setReadOnly (false);

        folder.deleteRecursively();
    }

    const juce::File& get() const noexcept { return folder; }

    juce::File operator/ (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

    /** Writes bytes to a file under the folder, creating the folders on the way. Written
        directly, since a name near the file system's limit leaves no room for the
        temporary name that replaceWithData would use.
    */
    juce::File write (const juce::String& relativePath, const Bytes& bytes) const
    {
        auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (!bytes.empty())
            stream.write (bytes.data(), bytes.size());

        return file;
    }

    /** The names of everything directly in a folder, sorted. */
    static juce::StringArray namesIn (const juce::File& directory)
    {
        juce::StringArray names;

        for (const auto& f :
             directory.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no))
            names.add (f.getFileName());

        names.sort (false);
        return names;
    }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

} // namespace fixtures
