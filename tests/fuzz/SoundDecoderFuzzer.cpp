// Reads each input as a sound file of the game data the way the sound kit does: through the resource
// pack's file factory into memory, checked and decoded to the end, then round again; and played on the
// kit's virtual driver.
#include "FuzzEnvironment.h"
#include "core/TIrrPtr.h"
#include "platform/CSystemClock.h"
#include "platform/soundkit/CVirtualSoundEngine.h"
#include "platform/soundkit/CVorbisDecoder.h"
#include "platform/soundkit/IFileReader.h"
#include "platform/soundkit/ISound.h"
#include "resources/CFileSystemResourcePack.h"
#include "sound/CResourcePackFileFactory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
// Frames decoded per call; a frame is one left and one right sample.
constexpr std::size_t BLOCK_FRAMES = 4096;

// Gives the whole file as the factory's reader delivers it, or no bytes if the factory has no
// reader for the name.
std::vector<Zell::u8> ReadThroughFactory(Zell::CResourcePackFileFactory& factory, const char* name)
{
    const Zell::TIrrPtr<Zell::SoundKit::IFileReader> reader(factory.createFileReader(name));
    std::vector<Zell::u8> bytes;
    if (!reader)
        return bytes;
    bytes.resize(static_cast<std::size_t>(reader->getSize()));
    reader->seek(0, false);
    // The buffer is first sized by what the reader claims and then cut to what it really
    // delivered.
    bytes.resize(static_cast<std::size_t>(reader->read(bytes.data(), static_cast<Zell::s32>(bytes.size()))));
    return bytes;
}

// Decodes block by block until a call gives zero frames, which ends the loop.
std::size_t DecodeAll(Zell::SoundKit::CVorbisDecoder& decoder)
{
    // Two samples per frame: 2 * 4096 = 8192 values.
    std::vector<std::int16_t> block(2 * BLOCK_FRAMES);
    std::size_t frames = 0;
    while (const std::size_t decoded = decoder.ReadStereo(block.data(), BLOCK_FRAMES, 0.7f, 1.0f))
        frames += decoded;
    return frames;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    // The pack outlives this call, so only the first input creates it. It must be in place before
    // the factory or the kit opens a file.
    if (!environment.App().pack)
        environment.App().pack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(environment.File(""));
    environment.WriteInput("sound/input.ogg", data, size);

    const Zell::TIrrPtr<Zell::CResourcePackFileFactory> factory(new Zell::CResourcePackFileFactory());
    Zell::SoundKit::CVorbisDecoder decoder;
    // The backslash sends the name through the path handling of the pack; the kit below gets the
    // same file with a forward slash.
    if (decoder.Open(ReadThroughFactory(*factory, "sound\\input.ogg")) ==
        Zell::SoundKit::CVorbisDecoder::EOpenResult::OK)
    {
        DecodeAll(decoder);
        // The second pass decodes from the state that rewinding leaves, not from a fresh decoder.
        if (decoder.Rewind())
            DecodeAll(decoder);
    }

    const Zell::TIrrPtr<Zell::SoundKit::CVirtualSoundEngine> kit(
        new Zell::SoundKit::CVirtualSoundEngine(std::make_shared<Zell::Platform::CSystemClock>()));
    // Has to come before play2D, which opens the file by name.
    kit->addFileFactory(factory.Get());
    const Zell::TIrrPtr<Zell::SoundKit::ISound> sound(kit->play2D("sound/input.ogg", true, false, true));
    if (sound)
        sound->getPlayLength();
    return 0;
}
