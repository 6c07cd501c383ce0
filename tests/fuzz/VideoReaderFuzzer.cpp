// Reads each input as a video of the game data the way a widget plays it: through the resource pack into
// the video animator, whose frames are decoded and converted into a texture in memory, smaller than the
// frames when they are large, until the stream ends. Each input is played twice: as it is, and with the
// checksums of its pages made right again, so that changes inside pages reach the headers and packets.
#include "BufferTexture.h"
#include "FuzzEnvironment.h"
#include "VideoFixtures.h"
#include "core/TIrrPtr.h"
#include "graphics/CSpriteStandalone.h"
#include "resources/CFileSystemResourcePack.h"
#include "widgets/CVideoPlayerAnimator.h"
#include "widgets/CWidget.h"
#include "widgets/XVideoError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{
constexpr Zell::u32 MAX_TEXTURE_SIDE = 96;
constexpr int MAX_UPDATES = 200;

class FuzzedVideo : public Zell::CVideoPlayerAnimator
{
  public:
    using Zell::CVideoPlayerAnimator::CVideoPlayerAnimator;

  protected:
    std::unique_ptr<Zell::ISprite> MakeFrameSprite(const std::string&, Zell::u32 width, Zell::u32 height) const override
    {
        const Zell::u32 textureWidth = std::min(width, MAX_TEXTURE_SIDE);
        const Zell::u32 textureHeight = std::min(height, MAX_TEXTURE_SIDE);
        const Zell::TIrrPtr<ZellTest::BufferTexture> texture(
            new ZellTest::BufferTexture(textureWidth, textureHeight, textureWidth * 4 + 8));
        return std::make_unique<Zell::CSpriteStandalone>(texture.Get());
    }
};

void Play(const std::string& bytes)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    environment.WriteInput("video/input.ogv", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Zell::CWidget widget(nullptr, nullptr, "");
    widget.SetWidth(32);
    widget.SetHeight(32);
    auto video = std::make_shared<FuzzedVideo>(Zell::TResourcePath("video/input.ogv"));
    try
    {
        widget.AddRenderAnimator(video);
    }
    catch (const Zell::XVideoError&)
    {
        return;
    }
    Zell::u32 time = 0;
    for (int i = 0; i < MAX_UPDATES && video->IsPlaying(); ++i)
    {
        time += static_cast<Zell::u32>(std::min<Zell::u64>(video->GetFrameDuration(), 1000000));
        widget.RunRenderAnimators(0, time);
    }
    widget.ClearRenderAnimators();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    if (!environment.App().pack)
        environment.App().pack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(environment.File(""));
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Play(bytes);
    Play(ZellTest::ResealOggPages(bytes));
    return 0;
}
