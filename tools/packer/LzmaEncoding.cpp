/*
 * Packs a byte string into the stand-alone LZMA layout: a 13-byte header, then the stream, in one
 * string. The encoder writes the properties and the stream straight into that string, and the size
 * field between them is filled in by hand.
 */
#include "packer/LzmaEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <lzma/LzmaEnc.h>
#include <stdexcept>

namespace Zell::Tools
{
namespace
{
void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}
} // namespace

std::string CompressLzma(const std::string& bytes, bool endMarker)
{
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.reduceSize = static_cast<UInt32>(bytes.size());
    props.numThreads = 1;
    ISzAlloc heap = {&LzmaAlloc, &LzmaFree};

    // Incompressible data grows by a little; the output is enlarged until it fits.
    for (std::size_t capacity = bytes.size() + bytes.size() / 8 + 1024;; capacity *= 2)
    {
        std::string packed(13 + capacity, '\0');
        auto* out = reinterpret_cast<Byte*>(packed.data());
        SizeT propsSize = LZMA_PROPS_SIZE;
        // streamSize goes in as the room for the stream and comes back as the bytes written, so it
        // is set anew for each attempt.
        SizeT streamSize = capacity;
        const SRes result = LzmaEncode(out + 13, &streamSize, reinterpret_cast<const Byte*>(bytes.data()), bytes.size(),
                                       &props, out, &propsSize, endMarker ? 1 : 0, nullptr, &heap, &heap);
        if (result == SZ_ERROR_OUTPUT_EOF)
            continue;
        if (result != SZ_OK || propsSize != LZMA_PROPS_SIZE)
            throw std::runtime_error("LZMA encoding failed with code " + std::to_string(result));
        const std::uint64_t size = bytes.size();
        // Lowest byte first: a size of 300 gives 2C 01 and six zeros.
        for (int i = 0; i < 8; ++i)
            packed[static_cast<std::size_t>(LZMA_PROPS_SIZE + i)] = static_cast<char>(size >> (8 * i) & 0xFF);
        packed.resize(13 + streamSize);
        return packed;
    }
}
} // namespace Zell::Tools
