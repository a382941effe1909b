// Writes the seed corpora of the fuzz targets: small dumps of valid singles,
// both kinds of multi, mixed files and a few broken ones.

#include <import/CollectionExporter.h>
#include <import/SysexImport.h>
#include <support/SysexFixtures.h>

#include <fstream>
#include <iostream>
#include <string>

using namespace fixtures;

namespace
{

// Writes the prefix directly in front of the dump. For the convert target it is the length byte 8
// and the eight characters of Bank.syx; for import it is empty and adds nothing. The folder has to
// exist already, since ofstream creates no directories.
void write (const std::string& folder, const std::string& name, const Bytes& prefix, const Bytes& bytes)
{
    std::ofstream out (folder + "/" + name, std::ios::binary);
    out.write (reinterpret_cast<const char*> (prefix.data()), (std::streamsize) prefix.size());
    out.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
}

/** Collections written by the real writer, one of them cut short, and a foreign file. */
int writeCollections (const std::string& folder)
{
    const auto dir = juce::File (folder);
    const auto dump = dir.getChildFile ("source.syx");
    const auto bytes = concat (
        { single (pellidor, 1, singleData ("BRASS 1", 1)), multi (pellidor, 2, multiData (pellidor, "SPLIT", { 1 })) });
    // The importer takes files, so the dump has to reach the disk before it can be turned into
    // rows.
    dump.replaceWithData (bytes.data(), bytes.size());

    const auto rows = SysexImport::importFiles ({ dump }).rows;
    juce::Array<PatchItem> one;
    one.add (rows.getFirst());

    const auto full = dir.getChildFile ("full.pellidorCol");
    const auto small = dir.getChildFile ("one.pellidorCol");
    CollectionExporter::exportCollection (rows, "Seeds", full);
    CollectionExporter::exportCollection (one, "One", small);
    // Removed once the rows are exported, so that the raw dump does not stay behind among the
    // collection seeds.
    dump.deleteFile();

    juce::MemoryBlock cut;
    small.loadFileAsData (cut);
    // Keeps the first half of a valid file: its start is intact, but the data ends too early.
    cut.setSize (cut.getSize() / 2);
    dir.getChildFile ("cut.pellidorCol").replaceWithData (cut.getData(), cut.getSize());
    dir.getChildFile ("foreign.pellidorCol").replaceWithText ("not a collection");
    return full.existsAsFile() && small.existsAsFile() ? 0 : 1;
}

} // namespace

int main (int argc, char** argv)
{
    // The program name counts as an argument, so the folder and the target make three.
    if (argc != 3)
    {
        std::cerr << "usage: make_fuzz_seeds FOLDER convert|import|inspect\n";
        return 2;
    }

    const std::string folder = argv[1], target = argv[2];

    // Inspect reads collection files, not dumps, so its seeds come from a separate function; the
    // code below serves the targets that read raw messages.
    if (target == "inspect")
        return writeCollections (folder);

    // The convert target reads a file name in front of the data.
    const Bytes prefix = target == "convert" ? Bytes { 8, 'B', 'a', 'n', 'k', '.', 's', 'y', 'x' } : Bytes {};

    const auto s1 = single (pellidor, 1, singleData ("BRASS 1", 1));
    const auto s2 = single (xpander, 2, singleData ("PAD", 2));
    const auto mx = multi (xpander, 3, multiData (xpander, "LAYER", { 1, 2 }));
    const auto mp = multi (pellidor, 4, multiData (pellidor, "SPLIT", { 2, 1, 2 }));
    auto truncated = s1;
    truncated.erase (truncated.begin() + 50);

    write (folder, "single.syx", prefix, s1);
    write (folder, "xpander-multi.syx", prefix, concat ({ s1, s2, mx }));
    write (folder, "pellidor-multi.syx", prefix, concat ({ s2, mp, s1 }));
    // Stray bytes come first, and the last two open a message that never reaches its end byte, so
    // a scan has to cope with junk on both sides of valid messages.
    write (folder, "mixed.syx", prefix, concat ({ { 0x00, 0x7f }, mp, truncated, s2, mx, { 0xf0, 0x10 } }));
    // Both kinds of multi, each built from an empty data block.
    write (folder, "erased.syx", prefix, concat ({ multi (pellidor, 5, {}), multi (xpander, 6, {}) }));
    return 0;
}
