// libFuzzer target: reading a collection file back (what `pellidor-sysex inspect` does).

#include <import/CollectionReader.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto result = CollectionReader::readData (data, size);

    if (result.ok != result.error.isEmpty())
        std::abort();

    if (result.ok && !result.tree.hasType ("QUORRIN_COLLECTION"))
        std::abort();

    return 0;
}
