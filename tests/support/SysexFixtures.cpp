#include "SysexFixtures.h"

namespace fixtures
{

Bytes message (uint8_t model, uint8_t kind, uint8_t program, const Bytes& data)
{
    Bytes m { 0xf0, 0x10, model, 0x01, kind, program };

    for (auto d : data)
    {
        m.push_back ((uint8_t) (d & 0x7f));
        m.push_back ((uint8_t) (d >> 7));
    }

    m.push_back (0xf7);
    return m;
}

Bytes single (uint8_t model, uint8_t program, Bytes data)
{
    data.resize (196, 0);
    return message (model, 0x00, program, data);
}

void putName (Bytes& data, size_t offset, const std::string& name)
{
    for (size_t i = 0; i < 8; ++i)
        data[offset + i] = i < name.size() ? (uint8_t) name[i] : (uint8_t) ' ';
}

Bytes singleData (const std::string& name, uint8_t seed)
{
    Bytes d (196, 0);

    for (size_t i = 0; i < 188; ++i)
        d[i] = (uint8_t) ((i * 7 + seed * 13) % 64);

    // A few routings: LFO1 to VCO1 frequency, ENV1 to the filter.
    const uint8_t matrix[] = { 8, 0x20, 0, 17, 0x5f, 6, 3, 0x90, 46 };

    for (size_t k = 0; k < 20; ++k)
    {
        d[128 + 3 * k] = k < 3 ? matrix[3 * k] : 99;
        d[129 + 3 * k] = k < 3 ? matrix[3 * k + 1] : 0;
        d[130 + 3 * k] = k < 3 ? matrix[3 * k + 2] : 0;
    }

    putName (d, 188, name);
    return d;
}

Bytes multi (uint8_t model, uint8_t program, Bytes data)
{
    data.resize (model == xpander ? 58 : 118, 0);
    return message (model, 0x01, program, data);
}

Bytes multiData (uint8_t model, const std::string& name, const std::vector<int>& patchNumbers)
{
    if (model == xpander)
    {
        Bytes d (58, 0);

        for (size_t v = 0; v < 6; ++v)
        {
            d[6 + v] = 50;                 // volume
            d[12 + v] = (uint8_t) (v % 7); // pan
            d[26 + v] = (uint8_t) (v % 3); // zone
            d[44 + v] = (uint8_t) (v < patchNumbers.size() ? patchNumbers[v] : 0);
        }

        d[35] = 0;
        d[36] = 60;
        d[37] = 61;
        d[38] = 127;
        putName (d, 50, name);
        return d;
    }

    Bytes d (118, 0);

    for (size_t v = 0; v < 12; ++v)
    {
        const auto h = 30 * (v / 6), j = v % 6;
        d[h + 6 + j] = 40;
        d[h + 12 + j] = (uint8_t) (j % 7);
        d[h + 18 + j] = (uint8_t) (v * 3);
        d[h + 24 + j] = (uint8_t) (v % 6);
        d[98 + v] = (uint8_t) (v < patchNumbers.size() ? patchNumbers[v] : 0);
    }

    for (size_t z = 0; z < 6; ++z)
    {
        d[68 + 5 * z + 1] = (uint8_t) (z * 20);
        d[68 + 5 * z + 2] = (uint8_t) (z * 20 + 19);
    }

    putName (d, 110, name);
    return d;
}

Bytes concat (const std::vector<Bytes>& messages)
{
    Bytes all;

    for (const auto& m : messages)
        all.insert (all.end(), m.begin(), m.end());

    return all;
}

} // namespace fixtures
