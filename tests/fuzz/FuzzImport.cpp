// libFuzzer target: the import's message scan and name rule on fuzzed file contents.

#include <import/SysexImport.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

namespace
{

void require (bool condition)
{
    // Aborts instead of using assert, so the check also works in builds that define NDEBUG, and
    // libFuzzer reports the input as a crash.
    if (!condition)
        std::abort();
}

bool isPrintableAscii (const juce::String& text)
{
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // Control characters, DEL (0x7f) and everything beyond ASCII fail. An empty text passes,
        // so the caller tests for that separately.
        if (c < 0x20 || c > 0x7e)
            return false;
    }

    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::File file ("/fuzz/dump.syx");

    for (const auto& row : SysexImport::scanFile (file, data, size))
    {
        const auto n = row.sysex.getSize();
        // A single has 399 bytes for every model; only the size of a multi depends on it.
        require (n == (row.isMulti == 1 ? (row.model == 1 ? 243u : 123u) : 399u));
        require (static_cast<const uint8_t*> (row.sysex.getData())[0] == 0xf0);
        require (row.name.isNotEmpty() && isPrintableAscii (row.name));
        require (row.program >= 0 && row.program <= 0xff);
        require (row.file == file);
    }

    return 0;
}
