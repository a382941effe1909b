// Writes dump files for the end-to-end and stress tests:
//   make_fixture_dumps FOLDER               three .syx files (seven patches) and files the
//                                           import must leave alone, for the window's test
//   make_fixture_dumps --noise FILE MB N    MB megabytes of noise with N singles buried in it
//   make_fixture_dumps --many FOLDER N      N small dump files of one single each

#include "SysexFixtures.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace fixtures;

namespace
{

void write (const std::filesystem::path& file, const Bytes& bytes)
{
    std::ofstream out (file, std::ios::binary);
    out.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
}

int writeNoise (const std::filesystem::path& file, size_t megabytes, size_t count)
{
    SeededRandom random (20261222);
    std::ofstream out (file, std::ios::binary);
    const auto gap = megabytes * 1024 * 1024 / (count + 1);
    Bytes noise (gap);

    for (size_t m = 0; m <= count; ++m)
    {
        // No F0 in the noise, so the buried messages are exactly what a scan can find.
        for (auto& b : noise)
            b = (uint8_t) (random.next() % 0xf0);

        out.write (reinterpret_cast<const char*> (noise.data()), (std::streamsize) noise.size());

        if (m < count)
        {
            const auto message = single (pellidor, (uint8_t) (m % 128), randomSingleData (random));
            out.write (reinterpret_cast<const char*> (message.data()), (std::streamsize) message.size());
        }
    }

    return out ? 0 : 1;
}

int writeMany (const std::filesystem::path& folder, size_t count)
{
    SeededRandom random (42);
    std::filesystem::create_directories (folder);

    for (size_t i = 0; i < count; ++i)
        write (folder / ("dump" + std::to_string (100000 + i) + ".syx"),
               single (xpander, (uint8_t) (i % 100), randomSingleData (random)));

    return 0;
}

} // namespace

int main (int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";

    if (mode == "--noise" && argc == 5)
        return writeNoise (argv[2], std::stoul (argv[3]), std::stoul (argv[4]));

    if (mode == "--many" && argc == 4)
        return writeMany (argv[2], std::stoul (argv[3]));

    if (argc != 2)
    {
        std::cerr << "usage: make_fixture_dumps FOLDER | --noise FILE MB COUNT | --many FOLDER COUNT\n";
        return 2;
    }

    const std::filesystem::path folder (argv[1]);
    std::filesystem::create_directories (folder / "older");

    write (folder / "Brass Bank.syx",
           concat ({ single (pellidor, 1, singleData ("BRASS 1", 1)), single (pellidor, 2, singleData ("SOFT PAD", 2)),
                     multi (pellidor, 3, multiData (pellidor, "SPLIT", { 1, 2 })) }));
    write (folder / "Leads.SYX",
           concat ({ single (xpander, 4, singleData ("LEAD", 3)), single (xpander, 5, singleData ("SYNC", 4)),
                     multi (xpander, 6, multiData (xpander, "STACK", { 4, 5 })) }));
    write (folder / "Pad.syx", single (xpander, 7, singleData ("WARM", 5)));
    write (folder / "notes.txt", { 'h', 'i' });
    write (folder / "older" / "Old.syx", single (xpander, 8, singleData ("OLD", 6)));
    return 0;
}
