/*
 * Decodes a Theora stream into a texture and draws that texture over a widget, driven by the times
 * passed to Update. Attach must come first: it opens the reader, makes the frame sprite and
 * derives the frame duration. Update then asks for one packet when a frame is due, has the picture
 * copied into the locked texture and draws the sprite whether or not a new frame came. The end of
 * the stream or a decoding error clears the playing flag, which stops decoding but not drawing.
 */
#include "widgets/CVideoPlayerAnimator.h"

#include "core/ApplicationLookup.h"
#include "graphics/CSpriteStandalone.h"
#include "resources/IResourcePack.h"
#include "widgets/CTheoraReader.h"
#include "widgets/IWidget.h"
#include "widgets/WidgetQuad.h"
#include "widgets/YuvConversion.h"

#include <ITexture.h>
#include <cstring>

namespace Zell
{
namespace
{
// The texture's pixels while it is locked for writing; none when it is not a 32-bit A8R8G8B8 texture or
// cannot be locked.
class CTextureWrite
{
  public:
    explicit CTextureWrite(irr::video::ITexture* texture)
    {
        if (texture == nullptr || texture->getColorFormat() != irr::video::ECF_A8R8G8B8)
            return;
        m_Pixels = static_cast<u8*>(texture->lock(irr::video::ETLM_WRITE_ONLY, 0));
        // Set only after a successful lock, so the destructor unlocks exactly what was locked. The
        // size and pitch getters go through this pointer and may be called only when GetPixels is
        // not null.
        if (m_Pixels != nullptr)
            m_Texture = texture;
    }
    CTextureWrite(const CTextureWrite&) = delete;
    CTextureWrite& operator=(const CTextureWrite&) = delete;
    ~CTextureWrite()
    {
        if (m_Texture != nullptr)
            m_Texture->unlock();
    }

    u8* GetPixels() const { return m_Pixels; }
    u32 GetPitch() const { return m_Texture->getPitch(); }
    u32 GetWidth() const { return m_Texture->getSize().Width; }
    u32 GetHeight() const { return m_Texture->getSize().Height; }

  private:
    irr::video::ITexture* m_Texture = nullptr;
    u8* m_Pixels = nullptr;
};
} // namespace

CVideoPlayerAnimator::CVideoPlayerAnimator(const TResourcePath& path) : m_Path(path) {}

// Defined here because destroying the unique_ptr needs the full CTheoraReader type, which the
// header only declares.
CVideoPlayerAnimator::~CVideoPlayerAnimator() = default;

bool CVideoPlayerAnimator::HasStream() const
{
    return m_Reader && m_Reader->HasStream();
}

std::unique_ptr<ISprite> CVideoPlayerAnimator::MakeFrameSprite(const std::string& textureName, u32 width,
                                                               u32 height) const
{
    return std::make_unique<CSpriteStandalone>(textureName, width, height);
}

void CVideoPlayerAnimator::Attach(IWidget* widget)
{
    m_Widget = widget;
    m_LastFrameTime = 0;
    TResourceBuffer data;
    u32 length = 0;
    if (const IResourcePack* pack = CurrentResourcePack())
        pack->GetResourceData(m_Path, data, length);
    m_Reader = std::make_unique<Internal::CTheoraReader>();
    if (!m_Reader->Open(data.get(), data ? length : 0))
        return;
    const theora_info& info = m_Reader->GetInfo();
    m_FrameWidth = info.frame_width;
    m_FrameHeight = info.frame_height;
    m_FrameSprite = MakeFrameSprite(m_Path.GetPath(), m_FrameWidth, m_FrameHeight);
    m_FrameSprite->SetSourceRect(0, 0, static_cast<s32>(m_FrameWidth), static_cast<s32>(m_FrameHeight));
    // Nothing shows until the first frame is in: a new texture holds whatever its memory held.
    const CTextureWrite target(m_FrameSprite->GetTexture());
    // The pitch rather than the frame width gives the row length, so padding at the row ends is
    // cleared too.
    if (target.GetPixels() != nullptr)
        std::memset(target.GetPixels(), 0, static_cast<std::size_t>(target.GetPitch()) * target.GetHeight());
    // Whole milliseconds, rounded down: 25/1 gives 40, and 30000/1001 gives 1001000 / 30000 = 33.
    m_FrameDuration = static_cast<u64>(info.fps_denominator) * 1000 / info.fps_numerator;
    m_GranulePosition = -1;
}

bool CVideoPlayerAnimator::Update(u32 time)
{
    if (!HasStream())
        return true;
    // Late updates are not made up: the next frame is due one duration after this one.
    if (time >= m_LastFrameTime + m_FrameDuration)
    {
        // With 40 ms frames and updates every 16 ms, decoding happens at 48, 96 and 144, since
        // each wait starts from the actual update time.
        m_LastFrameTime = time;
        DecodeNextFrame();
    }
    if (m_Widget != nullptr && m_FrameSprite)
    {
        const std::array<irr::core::vector3df, 4> quad = WidgetScreenQuad(*m_Widget);
        m_FrameSprite->DrawQuad(irr::video::SColor(0xFFFFFFFFu), quad.data());
    }
    return true;
}

void CVideoPlayerAnimator::DecodeNextFrame()
{
    if (!HasStream() || !m_Playing || m_FrameReady)
        return;
    if (!m_Reader->DecodeNextPacket())
    {
        m_Playing = false;
        return;
    }
    m_GranulePosition = m_Reader->GetGranulePosition();
    m_FrameTime = m_Reader->GetGranuleTime();
    m_FrameReady = true;
    CopyFrame();
}

void CVideoPlayerAnimator::CopyFrame()
{
    TYuvPlanes planes;
    if (!m_Reader->GetPicture(planes))
    {
        // The video stops on its last picture; the game goes on.
        LogErrorLine("VideoPlayer.CopyFrame: Decode YUV error");
        m_Playing = false;
        m_FrameReady = false;
        return;
    }
    if (!m_FrameSprite || !m_FrameSprite->IsValid())
        return;
    {
        // The smaller of frame and texture size bounds the copy, so a smaller texture is not
        // overrun. The inner block ends the lock as soon as the copy is done.
        const CTextureWrite target(m_FrameSprite->GetTexture());
        if (target.GetPixels() != nullptr)
            ConvertYuv420ToBgra(planes, std::min(m_FrameWidth, target.GetWidth()),
                                std::min(m_FrameHeight, target.GetHeight()), target.GetPixels(), target.GetPitch());
    }
    m_FrameReady = false;
}
} // namespace Zell
